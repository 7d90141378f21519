#pragma once
// CPlaneEnd: the Plane Flight exercise's summary, the criteria it hands to
// the Career Brainstormer as the account holds them: the occupational
// personality code with its types, and the interests, each with its
// weight.
#include "framework/FormViewEx.h"
#include "framework/NoClickListBox.h"
#include "framework/RichSummaryCtrl.h"
#include "platform/base/String.h"
#include "resources/PlaneIds.h"

class CPlaneEnd : public CFormViewEx {
    DECLARE_DYNCREATE(CPlaneEnd)
public:
    static constexpr UINT IDD = IDD_PLANE_END;
    static const char* const kNothingText;
    static const char* const kNoCodeText;
    static const char* const kNoInterestsText;
    static const char* const kBothText;

    CPlaneEnd();
    ~CPlaneEnd() override;

    int GetHelpID() override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The grey of the summary screens behind the controls.
    void OnDraw(CDC* pDC) override;

    const CString& GetSentence() const { return m_strSentence; }
    CListBox& GetCodeList() { return m_lbCode; }
    CListBox& GetInterestsList() { return m_lbInterests; }
    CRichSummaryCtrl& GetSummaryText() { return m_summaryText; }

    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CNoClickListBox m_lbCode;        // 494: the code's types
    CNoClickListBox m_lbInterests;   // 493
    CRichSummaryCtrl m_summaryText;
    CString m_strSentence;
};
