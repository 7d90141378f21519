#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/AppPaths.h"
#include "app/UserInfo.h"
#include "app/UserRecord.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/UserLoginDlg.h"
#include "app/screens/VocatrixApp.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/MessageBoxPresenter.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/app_screens/ProgramFolder.h"
#include "tests/support/TempDir.h"

namespace {

// The program in a program folder of its own (ProgramFolder.h), its
// message boxes shown for real: the end of the desktop session (SIGTERM)
// reaches it while a box is up, as it reaches a program that a person left
// with a question open.
class SessionEndFlowTest : public testing::Test {
protected:
    void SetUp() override
    {
        CUserInfo info;
        ASSERT_TRUE(info.Load());
        BOOL reported = FALSE;
        ASSERT_TRUE(info.AddUser("ann", "pw1", reported));
        m_folder = std::string(GetDataPath(info.FindUser("ann")->GetFolder()));
        // Every box that opens: its text is kept and the session ends.
        CMessageBoxPresenter::SetShownHook([this](QWidget*) {
            m_shown.push_back(CMessageBoxPresenter::GetShownText().GetString());
            ASSERT_EQ(std::raise(SIGTERM), 0);
        });
        // A program that does not end fails the test instead of hanging it.
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, [] {
            PostQuitMessage(-1);
            CMessageBoxPresenter::PressDefaultButton();
        });
        m_watchdog.start(10000);
    }
    void TearDown() override { CMessageBoxPresenter::SetShownHook(nullptr); }

    void ScriptLogin()
    {
        m_dialogs.AnswerOnce(CUserLoginDlg::IDD, [](CDialog& dlg) {
            dlg.GetDialogItem(IDC_LOGIN_NAME)->SetWindowText("ann");
            dlg.GetDialogItem(IDC_LOGIN_PASSWORD)->SetWindowText("pw1");
            EXPECT_TRUE(harness::ClickControl(&dlg, IDOK));
            return dlg.GetPendingModalResult().value_or(-1);
        });
    }

    static bool UserIsKept()
    {
        CUserInfo info;
        return info.Load() && info.FindUser("ann") != nullptr;
    }

    TestProgramFolder m_program;
    std::string m_folder;
    std::vector<std::string> m_shown;
    harness::CScriptedDialogs m_dialogs;
    QTimer m_watchdog;
};

// The box answers none of its buttons, which is no Yes: the user stays,
// and the program closes as a close does, saving the account, with exit
// status 0.
TEST_F(SessionEndFlowTest, TheSessionEndDuringTheDeleteQuestionDeletesNothingAndEndsTheProgram)
{
    ScriptLogin();
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(GetCurrentAccount(), nullptr);
    const auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    ASSERT_NE(main, nullptr);
    GetCurrentAccount()->m_strTypeCode = "ENFP";
    GetCurrentAccount()->SetModifiedFlag();

    EXPECT_TRUE(harness::SendCommand(main->GetBackgroundFrame(), CBkgndFrame::kDeleteCommand));
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].rfind("Deleting user 'ann' will permanently", 0), 0u);
    EXPECT_NE(AfxGetMainWnd(), nullptr) << "the close waits for the box's loop to return";

    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_TRUE(UserIsKept());
    EXPECT_TRUE(std::filesystem::exists(m_folder + "/user.act"));
    CAccountDoc saved;
    saved.m_bAutoDelete = false;
    ASSERT_TRUE(saved.OnOpenDocument((m_folder + "/user.act").c_str()));
    EXPECT_EQ(saved.m_strTypeCode, "ENFP");
}

// A damaged account shows its box during the start-up's login; the session
// ends meanwhile. The next login dialog ends at once, and the program's
// loop runs the close: exit status 0, nothing removed, nothing rewritten.
TEST_F(SessionEndFlowTest, TheSessionEndWithTheStartUpsBoxOpenEndsTheProgramCleanly)
{
    const std::string account = m_folder + "/user.act";
    TempDir::WriteAll(account, std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', 'n', ' ', 'a', 'c', 'c'});
    ScriptLogin();
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance()) << "the program's loop takes the close";
    // The account's own message comes up no more once the session ends.
    EXPECT_EQ(m_shown, std::vector<std::string>{"Unexpected file format."});
    EXPECT_EQ(m_dialogs.OpenCount(CUserLoginDlg::IDD), 1) << "the second login asks nobody";
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_TRUE(UserIsKept());
    EXPECT_EQ(TempDir::ReadAll(account).size(), 10u);
}

}   // namespace
