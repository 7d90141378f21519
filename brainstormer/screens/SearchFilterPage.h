#pragma once
// CSearchFilterPage: the criteria sheet's last page, which edits the
// frame's career filter: the search text and the texts it searches, the
// acceptable education, and the outlook levels a career must reach. The
// headings show what they ask for when clicked; an education row shows
// its explanation on a double click.
#include "framework/DefinitionListBox.h"
#include "framework/PropertyPagePlus.h"
#include "framework/TipGuide.h"
#include "platform/base/Rect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "resources/BrainstormerIds.h"
#include "vocabulary/AttrTables.h"

class CCareerFilter;
class CSearchFrame;
class CSearchView;

class CSearchFilterPage : public CPropertyPagePlus {
    DECLARE_DYNCREATE(CSearchFilterPage)
public:
    // The clickable headings, in the order of their label rectangles.
    enum Heading : int { kEarnings = 0, kOpenings, kPartTime, kSelfEmployed, kUnemployment, kEducation, kHeadingCount };
    static constexpr int kEducationRows = 10;
    static constexpr int kPopupWidth = 210;

    CSearchFilterPage();
    // frame: whose filter the page edits (not owned); view: the criteria
    // screen (may be null); type: the criteria type, 6.
    CSearchFilterPage(CSearchFrame* frame, CSearchView* view, const char* name, int type);

    // The controls from the frame's filter: a drop-down whose stored value
    // has no item shows no selection.
    void FillControls();
    // The frame's filter from the controls; FALSE after a syntax error in
    // the search text (reported; nothing is taken over then). A drop-down
    // without a selection stores its threshold's reset value.
    BOOL SaveControls();
    // The filter is never undefined: nothing to clear on the tab.
    void UpdateTabState() {}
    // The six headings' window rectangles in page client coordinates, once
    // the page's controls exist.
    void UpdateLabelRects();
    const CRect& GetLabelRect(int heading) const { return m_rcLabels[heading]; }
    const char* GetPageName() const { return m_szName; }
    int GetCriteriaType() const { return m_nType; }

    // The page's tips for the criteria screen's tip guide, anchored at the
    // search edit, the three search boxes, the headings, the education
    // list and the five drop-downs (window rectangles, screen
    // coordinates); the tab's check box tip, which the screen anchors,
    // follows them in its table.
    static constexpr int kTipCount = 11;
    static const char* const kTabTip;
    void FillTips(TipEntry* tips) const;

    // The education rows: label, the career education index each stands
    // for and its explanation; ended by a row without a name.
    static const AttrEntry* EducationTable();
    // A heading's definition in RTF, framed for the pop-up.
    static CString HeadingDefinitionRtf(int heading);

    // Buttons and headings.
    void OnResetCriteria();
    void OnNewSearch();
    void OnSyntaxHelp();
    void OnHeadingClicked(int heading);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    LRESULT OnParentNotify(WPARAM wParam, LPARAM lParam);
    // Every change of a control changes the Career Brainstormer's data.
    void OnControlChanged();
    void OnEarningsHeading() { OnHeadingClicked(kEarnings); }
    void OnOpeningsHeading() { OnHeadingClicked(kOpenings); }
    void OnPartTimeHeading() { OnHeadingClicked(kPartTime); }
    void OnSelfEmployedHeading() { OnHeadingClicked(kSelfEmployed); }
    void OnUnemploymentHeading() { OnHeadingClicked(kUnemployment); }
    void OnEducationHeading() { OnHeadingClicked(kEducation); }

    DECLARE_MESSAGE_MAP()

    CButton m_checkTitle;
    CButton m_checkDescription;
    CButton m_checkCrosswalks;
    CEdit m_editText;
    CComboBox m_comboEarnings;
    CComboBox m_comboOpenings;
    CComboBox m_comboPartTime;
    CComboBox m_comboSelfEmployed;
    CComboBox m_comboUnemployment;
    CDefinitionListBox m_listEducation;
    CRect m_rcLabels[kHeadingCount];
    CSearchView* m_pView = nullptr;
    CSearchFrame* m_pFrame = nullptr;
    int m_nType = 6;
    char m_szName[40] = {};
    CCareerFilter* m_pFilter = nullptr;

private:
    void SetModified();
    // Set while FillControls shows the stored filter: the controls'
    // change notices then are not the user's changes.
    BOOL m_bFilling = FALSE;
};
