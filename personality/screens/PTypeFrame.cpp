#include "personality/screens/PTypeFrame.h"

#include <iterator>

#include "personality/screens/IntroViewPType.h"
#include "personality/screens/IntroViewPType2.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CPTypeFrame, CIntroScreensFrame)

namespace {

const CIntroScreensFrame::IntroScreen kScreens[] = {
    {RUNTIME_CLASS(CIntroViewPType), ID_VIEW_PTYPE_INTRO},
    {RUNTIME_CLASS(CIntroViewPType2), ID_VIEW_PTYPE_TEST_INTRO},
};

}   // namespace

BEGIN_MESSAGE_MAP(CPTypeFrame, CIntroScreensFrame)
    ON_COMMAND(kCloseCommand, OnCloseComponent)
    ON_COMMAND_RANGE(ID_VIEW_PTYPE_INTRO, ID_VIEW_PTYPE_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PTYPE_INTRO, OnUpdateViewIntro)
    ON_COMMAND_RANGE(ID_VIEW_PTYPE_TEST_INTRO, ID_VIEW_PTYPE_TEST_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PTYPE_TEST_INTRO, OnUpdateViewIntro)
    ON_MESSAGE(WM_PTYPE_BASE, OnBaseMessage)
END_MESSAGE_MAP()

CPTypeFrame::CPTypeFrame()
    : CIntroScreensFrame(kFrameName, kCloseCommand, TOOLBAR_SETUP_PTYPE, kScreens,
                         static_cast<int>(std::size(kScreens)))
{
}
