/*
 * Compares the window handle in wParam with the main frame's background frame and stops a match;
 * under another kind of parent, or without a background frame, requests go to Default().
 */
#include "framework/MDIClient.h"

#include "framework/MainFrame.h"
#include "framework/SerialFrame.h"

IMPLEMENT_DYNAMIC(CMDIClient, CWnd)

BEGIN_MESSAGE_MAP(CMDIClient, CWnd)
    ON_MESSAGE(WM_MDIMAXIMIZE, OnMDIMaximize)
END_MESSAGE_MAP()

CMDIClient::CMDIClient() = default;

CMDIClient::~CMDIClient() = default;

LRESULT CMDIClient::OnMDIMaximize(WPARAM wParam, LPARAM)
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(GetParent());
    CSerialFrame* background = mainFrame ? mainFrame->GetBackgroundFrame() : nullptr;
    if (background && static_cast<HWND>(wParam) == background->GetSafeHwnd())
        return 0;
    return Default();
}
