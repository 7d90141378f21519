#pragma once
// CIntroViewPlaneMags: the magazine selection's introduction, with a framed
// picture of the magazine rack.
#include "framework/IntroView.h"
#include "resources/PlaneIds.h"

class CIntroViewPlaneMags : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewPlaneMags)
public:
    static constexpr UINT kDialogId = IDD_INTRO_PLANE_MAGS;
    static const char* const kRtfText;

    CIntroViewPlaneMags();
    int GetHelpID() override;
    // The introduction, then the pictures and titles.
    void OnInitialUpdate() override;
};
