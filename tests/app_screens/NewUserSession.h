#pragma once
// The whole program in a program folder of its own (ProgramFolder.h) with
// a new user logged in, as the walks through a component need it: the
// login answered with a new name and its password typed twice, the
// definition pop-ups kept quiet, and the program closed as the user closes
// it when the test is over.
#include <gtest/gtest.h>

#include <string>

#include "app/AppPaths.h"
#include "app/UserInfo.h"
#include "app/UserRecord.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/UserLoginDlg.h"
#include "app/screens/VocatrixApp.h"
#include "framework/CurrentAccount.h"
#include "framework/DefinitionPopupShow.h"
#include "framework/MainFrame.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/ShellIds.h"
#include "tests/app_screens/ProgramFolder.h"

class NewUserSessionTest : public testing::Test {
protected:
    // careerDatabase: the program folder's occ.db (null: one career).
    NewUserSessionTest(const char* user, const char* password, const char* careerDatabase = nullptr)
        : m_folder(careerDatabase), m_user(user), m_password(password)
    {
    }

    // Logs the new user in; the account is open afterwards.
    void SetUp() override
    {
        m_previousPopup = SetDefinitionPopupPresenter(&NoPopup);
        m_dialogs.AnswerOnce(CUserLoginDlg::IDD, [this](CDialog& dlg) {
            dlg.GetDialogItem(IDC_LOGIN_NAME)->SetWindowText(m_user.c_str());
            dlg.GetDialogItem(IDC_LOGIN_PASSWORD)->SetWindowText(m_password.c_str());
            harness::ClickControl(&dlg, IDOK);
            dlg.GetDialogItem(IDC_LOGIN_PASSWORD)->SetWindowText(m_password.c_str());
            harness::ClickControl(&dlg, IDOK);
            return dlg.GetPendingModalResult().value_or(kStayed);
        });
        ASSERT_TRUE(m_app.InitInstance());
        ASSERT_NE(GetCurrentAccount(), nullptr);
    }
    // Closes the program as the user does; it must really go.
    void TearDown() override
    {
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_CLOSE);
        harness::DeliverPosted();
        EXPECT_EQ(AfxGetMainWnd(), nullptr) << "the program closed";
        if (CWnd* main = AfxGetMainWnd())
            main->DestroyWindow();
        CMessageQueue::TakeQuit();
        m_app.ExitInstance();
        SetDefinitionPopupPresenter(m_previousPopup);
    }

    CMainFrame* Main() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }
    // A file of the user's folder.
    std::string UserFile(const char* name) const
    {
        CUserInfo info;
        if (!info.Load())
            return "";
        const CUserRecord* record = info.FindUser(m_user.c_str());
        return record ? std::string(GetDataPath(record->GetFolder())) + "/" + name : std::string();
    }
    // Presses one of the main screen's component buttons; the frame that
    // is active afterwards.
    CMDIChildWnd* PressMainScreenButton(UINT button)
    {
        auto* background = dynamic_cast<CBkgndFrame*>(Main()->GetBackgroundFrame());
        CView* mainScreen = background ? background->GetActiveView() : nullptr;
        if (!mainScreen || !harness::ClickControl(mainScreen, button))
            return nullptr;
        harness::DeliverPosted();
        return Main()->MDIGetActive();
    }

    CVocatrixApp m_app;
    TestProgramFolder m_folder;
    harness::CScriptedMessageBoxes m_boxes;
    harness::CScriptedDialogs m_dialogs;

private:
    static constexpr int kStayed = 4242;   // a dialog that did not close itself
    static void NoPopup(const char*, int, int, CPoint, BOOL) {}

    std::string m_user;
    std::string m_password;
    DefinitionPopupPresenter m_previousPopup = nullptr;
};
