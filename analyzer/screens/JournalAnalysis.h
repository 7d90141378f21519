#pragma once
// CJournalAnalysis: the Life Analyzer's analysis screen, the attributes of
// the whole journal sorted into liked, neutral and disliked on three tabs.
#include "framework/FormViewEx.h"
#include "resources/AnalyzerIds.h"

class CJournalAnalysis : public CFormViewEx {
    DECLARE_DYNCREATE(CJournalAnalysis)
public:
    static constexpr UINT IDD = IDD_JOURNAL_ANALYSIS;

    CJournalAnalysis();
    ~CJournalAnalysis() override;

    // Leaving the screen: the sheet's window goes and the caption strip is
    // hidden.
    void DestroySheet();
};
