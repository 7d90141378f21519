#pragma once
// CAttributesEnd: the Attribute Ratings' summary, the three rated lists as
// the account holds them (the criteria the Career Brainstormer takes over)
// under a sentence that names any list not rated yet.
#include "framework/FormViewEx.h"
#include "framework/NoClickListBox.h"
#include "framework/RichSummaryCtrl.h"
#include "resources/AttributesIds.h"

class CAttributesEnd : public CFormViewEx {
    DECLARE_DYNCREATE(CAttributesEnd)
public:
    static constexpr UINT IDD = IDD_ATTRIBUTES_END;
    // The sentences: every list rated, none rated, and the lists named
    // (%s) that are not rated yet.
    static const char* const kAllRatedText;
    static const char* const kNoneRatedText;
    static const char* const kSomeUnratedFormat;

    CAttributesEnd();
    ~CAttributesEnd() override;

    int GetHelpID() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    // The screen's grey, behind the panels.
    void OnDraw(CDC* pDC) override;

    CRichSummaryCtrl& GetSummaryText() { return m_summaryText; }
    // The text the summary shows (inside the summary template).
    const CString& GetSummarySentence() const { return m_strSentence; }

    CNoClickListBox m_lbTraits;
    CNoClickListBox m_lbActivities;
    CNoClickListBox m_lbContexts;

protected:
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
    CRichSummaryCtrl m_summaryText;
    CString m_strSentence;
};
