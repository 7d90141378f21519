#pragma once
// CIntroViewPType2: the second Personality Type screen: advice on taking the
// inventory.
#include "framework/IntroView.h"

class CIntroViewPType2 : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewPType2)
public:
    static constexpr UINT kDialogId = 796;
    static const char* const kRtfText;

    CIntroViewPType2();
    int GetHelpID() override;
};
