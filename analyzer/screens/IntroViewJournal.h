#pragma once
// CIntroViewJournal: the Life Analyzer's introduction: one block of text with
// its title.
#include "framework/IntroView.h"
#include "resources/AnalyzerIds.h"

class CIntroViewJournal : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewJournal)
public:
    static constexpr UINT kDialogId = IDD_INTRO_JOURNAL;
    static const char* const kRtfText;

    CIntroViewJournal();
    int GetHelpID() override;
};
