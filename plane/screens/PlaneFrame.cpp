#include "plane/screens/PlaneFrame.h"

#include <iterator>

#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/IntroViewPlaneMags.h"
#include "plane/screens/IntroViewPlaneSeats.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CPlaneFrame, CIntroScreensFrame)

namespace {

const CIntroScreensFrame::IntroScreen kScreens[] = {
    {RUNTIME_CLASS(CIntroViewPlane), ID_VIEW_PLANE_INTRO},
    {RUNTIME_CLASS(CIntroViewPlaneMags), ID_VIEW_PLANE_MAGS_INTRO},
    {RUNTIME_CLASS(CIntroViewPlaneSeats), ID_VIEW_PLANE_SEATS_INTRO},
};

}   // namespace

BEGIN_MESSAGE_MAP(CPlaneFrame, CIntroScreensFrame)
    ON_COMMAND(kCloseCommand, OnCloseComponent)
    ON_COMMAND_RANGE(ID_VIEW_PLANE_INTRO, ID_VIEW_PLANE_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PLANE_INTRO, OnUpdateViewIntro)
    ON_COMMAND_RANGE(ID_VIEW_PLANE_MAGS_INTRO, ID_VIEW_PLANE_MAGS_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PLANE_MAGS_INTRO, OnUpdateViewIntro)
    ON_COMMAND_RANGE(ID_VIEW_PLANE_SEATS_INTRO, ID_VIEW_PLANE_SEATS_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PLANE_SEATS_INTRO, OnUpdateViewIntro)
    ON_MESSAGE(WM_PLANE_BASE, OnBaseMessage)
END_MESSAGE_MAP()

CPlaneFrame::CPlaneFrame()
    : CIntroScreensFrame(kFrameName, kCloseCommand, TOOLBAR_SETUP_PLANE, kScreens,
                         static_cast<int>(std::size(kScreens)))
{
}
