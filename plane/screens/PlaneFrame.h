#pragma once
// CPlaneFrame: the frame of the Plane Flight exercise, for now only its introduction
// screens (CIntroViewPlane -> CIntroViewPlaneMags -> CIntroViewPlaneSeats).
#include "framework/IntroScreensFrame.h"
#include "resources/PlaneIds.h"

class CPlaneFrame : public CIntroScreensFrame {
    DECLARE_DYNCREATE(CPlaneFrame)
public:
    static constexpr const char* kFrameName = "Plane Flight Exercise";
    // Closes the component; the first button of its toolbar.
    static constexpr UINT kCloseCommand = ID_PLANE_CLOSE;

    CPlaneFrame();

protected:
    DECLARE_MESSAGE_MAP()
};
