#include "BkgndFrame.h"

#include "framework/MainFrame.h"
#include "framework/ToolbarSetups.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNCREATE(CBkgndFrame, CSerialFrame)

CBkgndFrame::CBkgndFrame() { SetFrameInfo(kBackgroundFrameName, "", "", kLogOutCommand); }

BOOL CBkgndFrame::SetupToolbar()
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!mainFrame)
        return FALSE;
    return ApplyToolbarSetup(mainFrame->GetToolBar(), TOOLBAR_SETUP_MAIN_SCREEN, this);
}
