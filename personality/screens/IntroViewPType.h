#pragma once
// CIntroViewPType: the Personality Type Inventory's introduction, with three
// titles and two pictures.
#include "framework/IntroView.h"
#include "resources/PersonalityIds.h"

class CIntroViewPType : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewPType)
public:
    static constexpr UINT kDialogId = IDD_INTRO_PTYPE;
    static const char* const kRtfText;

    CIntroViewPType();
    int GetHelpID() override;
    // The introduction, then the pictures and titles.
    void OnInitialUpdate() override;
};
