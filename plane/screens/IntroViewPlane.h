#pragma once
// CIntroViewPlane: the Plane Flight exercise's introduction, with its title
// and a picture of the plane.
#include "framework/IntroView.h"
#include "resources/PlaneIds.h"

class CIntroViewPlane : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewPlane)
public:
    static constexpr UINT kDialogId = IDD_INTRO_PLANE;
    static const char* const kRtfText;

    CIntroViewPlane();
    int GetHelpID() override;
    // The introduction, then the pictures and titles.
    void OnInitialUpdate() override;
};
