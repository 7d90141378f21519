#pragma once
// CPTypeEnd: the summary of the Personality Type Inventory: the type used
// for the career search, the saved tests (another evaluated one can be
// made the active one) and the criteria the active type gives. With
// exactly one evaluated test, opening the summary makes it the active one.
#include "framework/FormViewEx.h"
#include "framework/RichSummaryCtrl.h"
#include "personality/screens/TestLister.h"
#include "platform/ui/controls/ListBox.h"
#include "resources/PersonalityIds.h"

class CPTypeEnd : public CFormViewEx, public CTestLister {
    DECLARE_DYNCREATE(CPTypeEnd)
public:
    static constexpr UINT IDD = IDD_PTYPE_END;
    // The sentence that names the active type (%s: the code, underlined).
    static const char* const kTypeSentenceFormat;
    static const char* const kNotCompletedText;
    static const char* const kChooseTypeText;
    static constexpr const char* kNoSelectionMessage =
        "First select the type you'd like to use\n when finding your career matches.";

    CPTypeEnd();
    ~CPTypeEnd() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    int GetHelpID() override;
    // The screen's grey, behind the panels.
    void OnDraw(CDC* pDC) override;

    // Chooses the text for the active type and fills both lists.
    void BuildSummary();

    CRichSummaryCtrl& GetSummaryText() { return m_summaryText; }
    // The text the summary shows (inside the summary template).
    const CString& GetSummarySentence() const { return m_strSentence; }
    CListBox& GetTestList() { return m_lbTests; }
    CListBox& GetCriteriaList() { return m_lbCriteria; }

    // "Use This Type" and a double click on the test list.
    void OnUseThisType();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
    void EnableUseThisType(BOOL enable);
    void MoveHeadersToTabStops();

    CRichSummaryCtrl m_summaryText;
    CListBox m_lbTests;
    CListBox m_lbCriteria;
    CString m_strSentence;
};
