/*
 * Sends the administration command to the application first without and then with administrator
 * rights, and counts the dialogs it opens.
 */
#include <gtest/gtest.h>

#include "app/screens/AdminDlg.h"
#include "app/screens/VocatrixApp.h"
#include "generated/ShellResources.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/harness/TestHarness.h"

namespace {

TEST(AdministrationCommand, OpensOnlyForTheAdministratorWhateverTheMenuShows)
{
    RegisterShellResources();
    CVocatrixApp app;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerAlways(CAdminDlg::IDD, IDOK);

    // A command that arrives while the menu item is grey (an accelerator,
    // a stale menu) does nothing.
    CCmdUI state(33097);
    state.DoUpdate(&app, TRUE);
    EXPECT_EQ(state.m_bEnabled, std::optional<BOOL>(FALSE));
    // The refused command still counts as handled, so TRUE proves nothing by itself; the count of
    // 0 below shows that no dialog opened.
    EXPECT_TRUE(app.OnCmdMsg(33097, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(dialogs.OpenCount(CAdminDlg::IDD), 0);

    app.SetAdministrator(TRUE);
    CCmdUI enabled(33097);
    enabled.DoUpdate(&app, TRUE);
    EXPECT_EQ(enabled.m_bEnabled, std::optional<BOOL>(TRUE));
    EXPECT_TRUE(app.OnCmdMsg(33097, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(dialogs.OpenCount(CAdminDlg::IDD), 1);
}

}   // namespace
