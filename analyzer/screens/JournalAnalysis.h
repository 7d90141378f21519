#pragma once
// CJournalAnalysis: the Life Analyzer's analysis screen, the attributes of
// the whole journal sorted into liked, neutral and disliked on three tabs
// (character traits, activities, work contexts) under a caption strip,
// with a summary beside them that says what the result is good for, or why
// there is none, and a button that goes on to the Attribute Ratings.
#include <memory>

#include "framework/EmbeddedSheet.h"
#include "framework/FormViewEx.h"
#include "framework/RichCaptionCtrl.h"
#include "framework/RichSummaryCtrl.h"
#include "framework/TabCtrlPlus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Static.h"
#include "resources/AnalyzerIds.h"

class CDIB;
class CJournalAnalysisPage;
class CJournalAnalysisPropSheet;
class CJournalFrame;

class CJournalAnalysis : public CFormViewEx {
    DECLARE_DYNCREATE(CJournalAnalysis)
public:
    static constexpr UINT IDD = IDD_JOURNAL_ANALYSIS;
    // The tips: the three lists of the page shown, then the end record.
    static constexpr int kTipCount = 3;
    // The summaries: the result (A), entries without attributes (B), no
    // entries (C). RTF fragments set in the summary's template.
    static const char* const kResultText;
    static const char* const kNoAttributesText;
    static const char* const kNoEntriesText;
    static const char* const kCaptionRtf;

    CJournalAnalysis();
    ~CJournalAnalysis() override;

    int GetHelpID() override;
    // Places the sheet and its caption strip, runs the analysis and shows
    // the summary that fits it.
    void OnInitialUpdate() override;
    // The screen's light green behind its controls.
    void OnDraw(CDC* pDC) override;
    void SetupTipGuide() override;

    // Leaving the screen: the sheet's window goes and the caption strip is
    // hidden.
    void DestroySheet();

    // The sheet while its window lives, else null.
    CJournalAnalysisPropSheet* GetSheet() const;
    // The page shown; null without a sheet.
    CJournalAnalysisPage* GetActiveAnalysisPage() const;
    CRichCaptionCtrl& GetCaptionStrip() { return m_caption; }
    CRichSummaryCtrl& GetSummary() { return m_summary; }
    CTabCtrlPlus& GetTabs() { return m_tabCtrl; }
    TipEntry* GetTips() { return m_tips; }
    // The summary chosen at the initial update (one of the three texts).
    const char* GetSummaryText() const { return m_pSummaryText; }
    CDIB* GetBackgroundPicture() const { return m_pDib.get(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Every control on LT_GREEN, in the view's palette.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnTips();
    // Asks the frame to close and open the Attribute Ratings.
    void OnRateAttributes();
    DECLARE_MESSAGE_MAP()

private:
    CEmbeddedSheet m_sheet;
    CTabCtrlPlus m_tabCtrl;
    CRichCaptionCtrl m_caption;
    CRichSummaryCtrl m_summary;
    CJournalFrame* m_pFrame = nullptr;
    std::unique_ptr<CDIB> m_pDib;
    CButton m_btnRateAttributes;
    CStatic m_summaryPlace;
    CStatic m_sheetPlace;
    const char* m_pSummaryText = nullptr;
    TipEntry m_tips[kTipCount + 1] = {};
};
