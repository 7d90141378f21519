#pragma once
// CIntroViewJournal: the Life Analyzer's introduction: one block of text with
// its title.
#include "framework/IntroView.h"

class CIntroViewJournal : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewJournal)
public:
    static constexpr UINT kDialogId = 802;
    static const char* const kRtfText;

    CIntroViewJournal();
    int GetHelpID() override;
};
