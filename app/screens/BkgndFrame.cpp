/*
 * Carries out the User commands of the main screen's frame and keeps that frame maximised at the
 * bottom of the window. The commands work on the current account, fetched anew in each handler.
 * Logging out and deleting follow one order: close the component frames, save or delete, let the
 * account go, ask for a new login. A refusal or failure in the first two steps returns at once, so
 * the account stays open.
 */
#include "app/screens/BkgndFrame.h"

#include <memory>

#include "app/AccountDoc.h"
#include "app/UserInfo.h"
#include "app/screens/BkgndView.h"
#include "app/screens/UserLoginDlg.h"
#include "app/screens/VocatrixApp.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "framework/ToolbarSetups.h"
#include "platform/base/MessageBox.h"
#include "platform/base/WaitCursor.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/frames/MultiDocTemplate.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CBkgndFrame, CSerialFrame)

BEGIN_MESSAGE_MAP(CBkgndFrame, CSerialFrame)
    ON_WM_WINDOWPOSCHANGING()
    ON_COMMAND(kLogOutCommand, OnLogOut)
    ON_COMMAND(kModifyCommand, OnModifyUser)
    ON_COMMAND(kDeleteCommand, OnDeleteUser)
    ON_UPDATE_COMMAND_UI(kLogOutCommand, OnUpdateUserCommand)
    ON_UPDATE_COMMAND_UI(kModifyCommand, OnUpdateUserCommand)
    ON_UPDATE_COMMAND_UI(kDeleteCommand, OnUpdateUserCommand)
    ON_MESSAGE(WM_SHOW_BKGND_VIEW, OnShowBkgndView)
END_MESSAGE_MAP()

namespace {

// Null when there is no application object or it has another class; the commands below then work
// on the current account alone.
CVocatrixApp* App() { return dynamic_cast<CVocatrixApp*>(AfxGetApp()); }
CMainFrame* MainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

// Asks every component frame to close; FALSE when one refused.
BOOL CloseComponentFrames()
{
    // Without a main frame there is nothing to close, which counts as success.
    CMainFrame* mainFrame = MainFrame();
    return !mainFrame || mainFrame->CloseAllFrames(TRUE);
}

void PostCloseToMainFrame()
{
    // The message is posted, not sent, so the running command handler returns before the main
    // window deals with it.
    if (CWnd* mainWnd = AfxGetMainWnd())
        mainWnd->PostMessage(WM_CLOSE);
}

}   // namespace

CBkgndFrame::CBkgndFrame() { SetFrameInfo(kBackgroundFrameName, "", "", kLogOutCommand); }

BOOL CBkgndFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~WS_SYSMENU;
    cs.style |= WS_MAXIMIZE;
    cs.lpszName = "Vocatrix";
    return CSerialFrame::PreCreateWindow(cs);
}

void CBkgndFrame::ActivateFrame(int nCmdShow)
{
    (void)nCmdShow;
    CSerialFrame::ActivateFrame(SW_SHOWMAXIMIZED);
}

BOOL CBkgndFrame::SetupToolbar()
{
    auto* mainFrame = MainFrame();
    if (!mainFrame)
        return FALSE;
    return ApplyToolbarSetup(mainFrame->GetToolBar(), TOOLBAR_SETUP_MAIN_SCREEN, this);
}

void CBkgndFrame::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    lpwndpos->flags |= SWP_NOZORDER;
    CSerialFrame::OnWindowPosChanging(lpwndpos);
}

BOOL CBkgndFrame::Logout(BOOL exiting)
{
    if (!CloseComponentFrames())
        return FALSE;
    CAccountDoc* doc = GetCurrentAccount();
    if (!doc) {
        AfxMessageBox("No account is open.", MB_OK);
        return TRUE;
    }
    // Saving comes before CloseAccount, because a failed save must leave the account open for
    // another try.
    if (!doc->OnSaveDocument(doc->GetPathName())) {
        AfxMessageBox("Error saving user's data.", MB_OK);
        return FALSE;
    }
    CVocatrixApp* app = App();
    if (app)
        app->CloseAccount();
    else
        SetCurrentAccount(nullptr);
    // When exiting, the test stops at its first part: no login is offered during shutdown and no
    // further close is posted.
    if (!exiting && app && !app->ReLogin())
        PostCloseToMainFrame();
    return TRUE;
}

void CBkgndFrame::OnLogOut() { Logout(FALSE); }

void CBkgndFrame::OnModifyUser()
{
    CAccountDoc* doc = GetCurrentAccount();
    if (!doc)
        return;
    CUserLoginDlg dialog(FALSE, TRUE, AfxGetMainWnd());
    dialog.SetCurrentUserName(doc->m_strUserName);
    // The callback holds the plain document pointer, so the document must stay open for as long as
    // the dialog can call it.
    dialog.SetModifiedCallback([doc](const CString& newName) {
        doc->m_strUserName = newName;
        if (CVocatrixApp* app = App()) {
            app->SetTitleText(newName);
            app->ApplyTitle();
        }
        doc->SetTitle(newName);
    });
    dialog.DoModal();
}

void CBkgndFrame::OnDeleteUser()
{
    CAccountDoc* doc = GetCurrentAccount();
    if (!doc) {
        AfxMessageBox("First open the account to be deleted.", MB_OK);
        return;
    }
    // A copy, so the name stays usable while the frames close and the user is deleted.
    const CString name = doc->m_strUserName;
    CString question;
    question.Format("Deleting user '%s' will permanently\nremove all of the users data and test results.\n\nAre you "
                    "sure you want to delete this user?",
                    static_cast<const char*>(name));
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    // Nothing has been deleted yet, so a frame that refuses to close cancels the whole command.
    if (!CloseComponentFrames())
        return;
    CUserInfo users;
    if (!users.Load())
        return;
    if (!users.DeleteUser(name)) {
        AfxMessageBox("Unable to delete your login... please try again.", MB_OK);
        return;
    }
    CVocatrixApp* app = App();
    if (!app) {
        SetCurrentAccount(nullptr);
        return;
    }
    app->CloseAccount();
    if (!app->ReLogin())
        PostCloseToMainFrame();
}

void CBkgndFrame::OnUpdateUserCommand(CCmdUI* cmdUI) { cmdUI->Enable(GetCurrentAccount() != nullptr); }

LRESULT CBkgndFrame::OnShowBkgndView(WPARAM, LPARAM)
{
    CWaitCursor wait;
    ShowView(RUNTIME_CLASS(CBkgndView), FALSE);
    return 0;
}
