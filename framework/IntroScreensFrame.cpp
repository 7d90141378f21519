/*
 * Moves a frame through a fixed table of screens, with the active view's runtime class as the only
 * record of the current place. The command handlers ask GetIntroIndex where they are and pass a
 * target to ShowIntroScreen, which checks its range before the view is changed. The update
 * handlers work from the same lookup, so the menu follows whichever view is active.
 */
#include "framework/IntroScreensFrame.h"

#include "framework/MainFrame.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/View.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNAMIC(CIntroScreensFrame, CSerialFrame)

BEGIN_MESSAGE_MAP(CIntroScreensFrame, CSerialFrame)
    ON_COMMAND(ID_VIEW_NEXT_SCREEN, OnNextScreen)
    ON_UPDATE_COMMAND_UI(ID_VIEW_NEXT_SCREEN, OnUpdateNextScreen)
    ON_COMMAND(ID_VIEW_PREV_SCREEN, OnPrevScreen)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PREV_SCREEN, OnUpdatePrevScreen)
END_MESSAGE_MAP()

CIntroScreensFrame::CIntroScreensFrame(const char* frameName, UINT closeCommand, ToolbarSetupKind toolbarSetup,
                                       const IntroScreen* screens, int count)
    : m_toolbarSetup(toolbarSetup), m_pScreens(screens), m_nScreenCount(count)
{
    SetFrameInfo(frameName, "", "", closeCommand);
}

BOOL CIntroScreensFrame::SetupToolbar()
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!mainFrame)
        return FALSE;
    return ApplyToolbarSetup(mainFrame->GetToolBar(), m_toolbarSetup, this);
}

int CIntroScreensFrame::GetIntroIndex() const
{
    const CView* view = GetActiveView();
    if (!view)
        return -1;
    // The class must match exactly: a view of a class derived from a listed one gives -1.
    for (int i = 0; i < m_nScreenCount; ++i)
        if (view->GetRuntimeClass() == m_pScreens[i].viewClass)
            return i;
    return -1;
}

BOOL CIntroScreensFrame::ShowIntroScreen(int index)
{
    if (index < 0 || index >= m_nScreenCount)
        return FALSE;
    // The second argument is true for the last screen only: index 2 of 3.
    return ShowView(m_pScreens[index].viewClass, index == m_nScreenCount - 1);
}

void CIntroScreensFrame::OnCloseComponent() { QueryClose(); }

void CIntroScreensFrame::OnViewIntro(UINT id)
{
    for (int i = 0; i < m_nScreenCount; ++i)
        if (m_pScreens[i].command == id) {
            // Choosing the screen already showing leaves its view untouched.
            if (i != GetIntroIndex())
                ShowIntroScreen(i);
            return;
        }
}

void CIntroScreensFrame::OnUpdateViewIntro(CCmdUI* cmdUI)
{
    const int index = GetIntroIndex();
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(index >= 0 && m_pScreens[index].command == cmdUI->m_nID ? 1 : 0);
}

void CIntroScreensFrame::OnNextScreen()
{
    const int index = GetIntroIndex();
    // Without this test -1 would become 0 and open the first screen. At the other end
    // ShowIntroScreen refuses index + 1, such as 3 of 3.
    if (index >= 0)
        ShowIntroScreen(index + 1);
}

void CIntroScreensFrame::OnPrevScreen()
{
    const int index = GetIntroIndex();
    if (index > 0)
        ShowIntroScreen(index - 1);
}

void CIntroScreensFrame::OnUpdateNextScreen(CCmdUI* cmdUI)
{
    const int index = GetIntroIndex();
    // The first test matters for -1, since -1 + 1 would pass the second.
    cmdUI->Enable(index >= 0 && index + 1 < m_nScreenCount);
}

void CIntroScreensFrame::OnUpdatePrevScreen(CCmdUI* cmdUI) { cmdUI->Enable(GetIntroIndex() > 0); }

LRESULT CIntroScreensFrame::OnBaseMessage(WPARAM, LPARAM) { return 0; }
