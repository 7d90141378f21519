#pragma once
// CJournalAnalysisPage: one tab of the analysis screen. It sorts the
// attributes of one kind into three lists by their average rating: liked
// at the top, neutral in the middle, disliked at the bottom, each line the
// average minus 3 and the name. The lists only display: they take no
// clicks and no focus. CTraitsAnalysisPage, CActivitiesAnalysisPage and
// CContextsAnalysisPage are its three kinds.
#include "framework/NoClickListBox.h"
#include "framework/PropertyPagePlus.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/controls/Static.h"
#include "resources/AnalyzerIds.h"

class CAttrRatingArray;
class CFormViewEx;
class CJournalFrame;

// Moves the control, keeping its size and its horizontal place, so that
// the vertical centre of its window is the reference control's; both are
// children of parent.
void CenterVertically(CWnd* control, CWnd* reference, CWnd* parent);

class CJournalAnalysisPage : public CPropertyPagePlus {
    DECLARE_DYNCREATE(CJournalAnalysisPage)
public:
    static constexpr UINT IDD = IDD_JOURNAL_ANALYSIS_PAGE;
    // The lists' one tab stop, in dialog units: the value's column ends
    // there and the name begins.
    static constexpr int kTabStop = 16;

    CJournalAnalysisPage();
    // view, frame, ratings: not owned; ratings is the analysis of the
    // page's kind, read when the page first opens.
    CJournalAnalysisPage(CFormViewEx* view, CJournalFrame* frame, UINT captionId, const CAttrRatingArray* ratings);
    ~CJournalAnalysisPage() override;

    // The list of an analysis class: 1 (liked) the positive list, -1
    // (disliked) the negative one, 0 the neutral one.
    CListBox& ListForClass(int analysisClass);
    CNoClickListBox& GetPositiveList() { return m_listPositive; }
    CNoClickListBox& GetNeutralList() { return m_listNeutral; }
    CNoClickListBox& GetNegativeList() { return m_listNegative; }
    const CAttrRatingArray* GetRatings() const { return m_pRatings; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The lists' text in their colour (blue liked, red disliked, black
    // neutral); everything on grey.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

    CJournalFrame* m_pFrame = nullptr;
    CFormViewEx* m_pView = nullptr;
    const CAttrRatingArray* m_pRatings = nullptr;
    CNoClickListBox m_listPositive;
    CNoClickListBox m_listNegative;
    CNoClickListBox m_listNeutral;
    CStatic m_picturePositive;
    CStatic m_pictureNegative;
    CSSPNCtrl m_panelNegative;
    CSSPNCtrl m_panelPositive;
    CSSPNCtrl m_labelNegative;
    CSSPNCtrl m_labelNeutral;
    CSSPNCtrl m_labelPositive;
};

// The character traits' tab.
class CTraitsAnalysisPage : public CJournalAnalysisPage {
public:
    CTraitsAnalysisPage(CFormViewEx* view, CJournalFrame* frame);
};

// The activities' tab.
class CActivitiesAnalysisPage : public CJournalAnalysisPage {
public:
    CActivitiesAnalysisPage(CFormViewEx* view, CJournalFrame* frame);
};

// The work contexts' tab.
class CContextsAnalysisPage : public CJournalAnalysisPage {
public:
    CContextsAnalysisPage(CFormViewEx* view, CJournalFrame* frame);
};
