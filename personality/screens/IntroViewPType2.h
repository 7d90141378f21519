#pragma once
// CIntroViewPType2: the second Personality Type screen: advice on taking the
// inventory.
#include "framework/IntroView.h"
#include "resources/PersonalityIds.h"

class CIntroViewPType2 : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewPType2)
public:
    static constexpr UINT kDialogId = IDD_INTRO_PTYPE2;
    static const char* const kRtfText;

    CIntroViewPType2();
    int GetHelpID() override;
};
