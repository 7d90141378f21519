/*
 * Runs the program from login to exit in a program folder of its own and checks what the window
 * shows, what the current account holds and what reaches the disk. The answers to dialogs and
 * message boxes are queued before the call that opens them, because InitInstance and the menu
 * commands come back only after those have been answered. A test then sends commands or keys and
 * closes with Quit, or with ExpectEnded when the program is to end by itself. Stored values are
 * read back through newly loaded user lists and documents, so a change that exists only in memory
 * does not count as saved.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/AdminPassword.h"
#include "app/AppPaths.h"
#include "app/RegistryHelpers.h"
#include "app/UserInfo.h"
#include "app/UserRecord.h"
#include "app/program/ComponentScreens.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/MultiDocTemplateEx.h"
#include "app/screens/TestLauncher.h"
#include "app/screens/UserLoginDlg.h"
#include "app/screens/VocatrixApp.h"
#include "app/screens/WelcomeMsgDlg.h"
#include "brainstormer/CareerDbWriter.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/PlaneFrame.h"
#include "platform/base/Registry.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "resources/PlaneIds.h"
#include "tests/app_screens/ProgramFolder.h"

// A component that keeps its screen open whenever it is asked to close.
class CRefusingFrame : public CPlaneFrame {
    DECLARE_DYNCREATE(CRefusingFrame)
public:
    // The refusal covers the question only: DestroyWindow still takes the frame down, and the test
    // that uses it depends on that.
    BOOL QueryClose() override { return FALSE; }
};
// The template and the launcher receive the frame as a RUNTIME_CLASS and create it from there,
// which takes both dynamic-creation macros.
IMPLEMENT_DYNCREATE(CRefusingFrame, CPlaneFrame)

namespace {

constexpr int kStayed = 4242;   // what a scripted dialog ends with when it did not close itself

// What the user does in one opening of the login dialog; the result the
// dialog closed itself with, kStayed when it stayed open.
using Steps = std::function<void(CDialog&)>;

// A null name or password leaves that field as it stands, so a password can be confirmed without
// typing the name again.
void Type(CDialog& dlg, const char* name, const char* password)
{
    if (name)
        dlg.GetDialogItem(IDC_LOGIN_NAME)->SetWindowText(name);
    if (password)
        dlg.GetDialogItem(IDC_LOGIN_PASSWORD)->SetWindowText(password);
}

// The ASSERT ends only this function when it fails; the script that called it goes on with its
// next step.
void Press(CDialog& dlg, UINT id) { ASSERT_TRUE(harness::ClickControl(&dlg, id)); }

// Types name and password and presses OK ("Log In").
void LogIn(CDialog& dlg, const char* name, const char* password)
{
    Type(dlg, name, password);
    Press(dlg, IDOK);
}

// A new user: the password, then the same again to confirm it.
void Create(CDialog& dlg, const char* name, const char* password)
{
    // For a name not yet on record the first OK keeps the dialog open and waits for the
    // confirmation; the second OK closes it.
    LogIn(dlg, name, password);
    Type(dlg, nullptr, password);
    Press(dlg, IDOK);
}

// A null window gives an empty string, so a missing main window shows up as a failed comparison.
CString Caption(CWnd* wnd)
{
    CString text;
    if (wnd)
        wnd->GetWindowText(text);
    return text;
}

// The program in a program folder of its own (ProgramFolder.h).
class LoginFlowTest : public testing::Test {
protected:
    // Puts a user on record before the program starts. A login with that name is then an existing
    // user's: the password is typed once and has to match.
    void AddUser(const char* name, const char* password)
    {
        CUserInfo info;
        ASSERT_TRUE(info.Load());
        BOOL reported = FALSE;
        ASSERT_TRUE(info.AddUser(name, password, reported));
    }
    // Loads the user list at each call and so sees what the program has changed meanwhile. The
    // result is empty when the list cannot be loaded or has no such user; the deletion tests take
    // an empty result as the sign that the record is gone.
    static CString FolderOf(const char* name)
    {
        CUserInfo info;
        if (!info.Load())
            return "";
        const CUserRecord* record = info.FindUser(name);
        return record ? CString(GetDataPath(record->GetFolder())) : CString();
    }
    // What user.act of the user's folder holds: the name, the type code.
    static CString StoredName(const char* user) { return Stored(user, &CAccountDoc::m_strUserName); }
    static CString StoredTypeCode(const char* user) { return Stored(user, &CAccountDoc::m_strTypeCode); }
    // The member pointer picks the field to return. A missing or damaged file gives a text that
    // differs from the names and type codes the tests expect.
    static CString Stored(const char* user, CString CAccountDoc::*member)
    {
        CAccountDoc doc;
        // The document lives on the stack and must not delete itself when it is closed.
        doc.m_bAutoDelete = false;
        const CString path = FolderOf(user) + "/user.act";
        return doc.OnOpenDocument(path) ? doc.*member : CString("<unreadable>");
    }

    // Each opening of the login dialog takes the next steps.
    void ScriptLogins(std::vector<Steps> steps)
    {
        // Openings use up the queued steps in order, also across several calls. Each step is
        // copied into its answer, because the vector is gone by the time the dialog opens.
        // Whatever a step captures by reference has to live until then, which is why the tests
        // keep such flags and texts in their own locals.
        for (auto& step : steps)
            m_dialogs.AnswerOnce(CUserLoginDlg::IDD, [step](CDialog& dlg) {
                step(dlg);
                return dlg.GetPendingModalResult().value_or(kStayed);
            });
    }

    // Looked up at each call, since the window appears during InitInstance and is gone after the
    // end. Null without a main window.
    CMainFrame* Main() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }
    // To be called only while the main window exists.
    CBkgndFrame* Background() { return dynamic_cast<CBkgndFrame*>(Main()->GetBackgroundFrame()); }

    // The close the program asked for ends it, and the exit follows.
    static void ExpectEnded(CVocatrixApp& app)
    {
        // The close is still waiting in the message queue when the command returns; delivering it
        // destroys the main window and leaves the request to quit.
        harness::DeliverPosted();
        EXPECT_EQ(AfxGetMainWnd(), nullptr) << "the program ends";
        EXPECT_TRUE(CMessageQueue::TakeQuit().has_value());
        // The tests never enter the program's Run loop, which would otherwise call ExitInstance,
        // so they call it themselves.
        app.ExitInstance();
    }

    // Closes the program as the user does, then ends it.
    void Quit(CVocatrixApp& app)
    {
        // The main window may be missing here, as after a start-up that failed; then only the quit
        // request and ExitInstance remain.
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_CLOSE);
        harness::DeliverPosted();
        // Looked up again after the close: a main window that is still there is destroyed
        // outright, so that the next test starts without one.
        if (CWnd* main = AfxGetMainWnd())
            main->DestroyWindow();
        // The result is ignored, because Quit also serves runs in which nobody asked to quit.
        CMessageQueue::TakeQuit();
        app.ExitInstance();
    }

    // Declared first, so the folder is built before the scripts and removed after them. The
    // program object is a local of each test and is gone before all three.
    TestProgramFolder m_folder;
    harness::CScriptedMessageBoxes m_boxes;
    harness::CScriptedDialogs m_dialogs;
};

TEST_F(LoginFlowTest, ANewUserTypesThePasswordTwiceAndTheCaptionShowsTheStoredName)
{
    ScriptLogins({[](CDialog& dlg) {
        LogIn(dlg, "Pat Quinn", "secret");
        // Typed differently, the second entry has to be repeated.
        Type(dlg, nullptr, "other");
        Press(dlg, IDOK);
        Type(dlg, nullptr, "other");
        // This OK confirms the "other" typed in the round before. The mismatch dropped "secret",
        // so "other" is the password the user list must accept below.
        Press(dlg, IDOK);
    }});
    m_boxes.Expect("The password does not match your previous entry.\nPlease re-enter your password.", IDOK);
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());

    ASSERT_NE(GetCurrentAccount(), nullptr);
    const CString folder = FolderOf("Pat Quinn");
    ASSERT_FALSE(folder.IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(std::string(folder) + "/user.act"));
    EXPECT_EQ(StoredName("Pat Quinn"), "Pat Quinn");
    EXPECT_EQ(Caption(Main()), "Vocatrix <" + StoredName("Pat Quinn") + ">");
    EXPECT_EQ(GetCurrentAccount()->GetTitle(), "Pat Quinn");
    EXPECT_FALSE(app.IsAdministrator());
    {
        CUserInfo info;
        ASSERT_TRUE(info.Load());
        EXPECT_TRUE(info.CheckPassword("Pat Quinn", "other"));
    }
    Quit(app);
    EXPECT_EQ(GetCurrentAccount(), nullptr);
}

TEST_F(LoginFlowTest, AWrongPasswordKeepsTheDialogAndTheAdministratorPasswordLogsIn)
{
    AddUser("ann", "pw1");
    ASSERT_TRUE(SetAdministratorPassword("master key"));
    ScriptLogins({[](CDialog& dlg) {
        LogIn(dlg, "ann", "wrong");
        // Follows in the same opening, because the refused attempt left the dialog open. The
        // administrator password is accepted under ann's name, and the session then counts as the
        // administrator's while the caption shows ann.
        LogIn(dlg, "ann", "master key");
    }});
    m_boxes.Expect("The user name 'ann' is already being used with a different password.\r\n\r\nIf 'ann' is your "
                   "user name, please enter the correct password.\r\nIf you are creating a new user name, please "
                   "choose another name.",
                   IDOK);
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_TRUE(app.IsAdministrator());
    EXPECT_EQ(Caption(Main()), "Vocatrix <ann>");
    Quit(app);
}

TEST_F(LoginFlowTest, ModifyRefusesANameInUseAndRenamesToANewOne)
{
    AddUser("ann", "pw1");
    AddUser("bob", "pw2");
    ScriptLogins({[](CDialog& dlg) { LogIn(dlg, "ann", "pw1"); }});
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    const CString folder = FolderOf("ann");

    // Modify opens the login dialog again. The name bob is on record, so the message comes and the
    // dialog stays; Annie is free, so the second attempt renames the user and closes it.
    ScriptLogins({[](CDialog& dlg) {
        LogIn(dlg, "bob", "pw1");
        LogIn(dlg, "Annie", "pw1");
    }});
    m_boxes.Expect("'bob'", IDOK);
    EXPECT_TRUE(harness::SendCommand(Background(), CBkgndFrame::kModifyCommand));
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_EQ(Caption(Main()), "Vocatrix <Annie>");
    EXPECT_EQ(GetCurrentAccount()->m_strUserName, "Annie");
    EXPECT_EQ(GetCurrentAccount()->GetTitle(), "Annie");
    // The folder keeps its name; the account file gets the new one when the
    // user logs out.
    EXPECT_EQ(FolderOf("Annie"), folder);
    Quit(app);
    EXPECT_EQ(StoredName("Annie"), "Annie");
}

TEST_F(LoginFlowTest, LogOutSavesAndShowsTheLoginAgainWhoseCloseProgramEndsTheProgram)
{
    AddUser("ann", "pw1");
    ScriptLogins({[](CDialog& dlg) { LogIn(dlg, "ann", "pw1"); }});
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    // Set in memory only. The file read at the end can hold the code only if logging out saved the
    // account.
    GetCurrentAccount()->m_strTypeCode = "ENFP";

    CString captionAtLogin;
    ScriptLogins({[&](CDialog& dlg) {
        // Read while the login is open: by then the user's name must have left the caption, and
        // after the command the window is about to close.
        captionAtLogin = Caption(AfxGetMainWnd());
        Press(dlg, IDCANCEL);
    }});
    EXPECT_TRUE(harness::SendCommand(Background(), CBkgndFrame::kLogOutCommand));
    // One opening at the start and one after the log-out.
    EXPECT_EQ(m_dialogs.OpenCount(CUserLoginDlg::IDD), 2);
    EXPECT_EQ(GetCurrentAccount(), nullptr);
    EXPECT_EQ(captionAtLogin, "Vocatrix");
    ExpectEnded(app);
    EXPECT_EQ(StoredTypeCode("ann"), "ENFP");
}

TEST_F(LoginFlowTest, LogOutFromTheMenuOfAComponentClosesTheComponentFirst)
{
    AddUser("ann", "pw1");
    ScriptLogins({[](CDialog& dlg) { LogIn(dlg, "ann", "pw1"); }});
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    CSerialFrame* component = CTestLauncher::Get(LAUNCHER_PLANE)->Open();
    ASSERT_NE(component, nullptr);
    // The handle is kept because the frame object may be gone once the component has closed, while
    // IsWindow can still be asked about a handle.
    const HWND componentWnd = component->GetSafeHwnd();
    ASSERT_EQ(Main()->MDIGetActive(), component);

    // The main menu's commands reach the main screen from the component.
    CCmdUI state(CBkgndFrame::kLogOutCommand);
    // TRUE disables a command that finds no handler, so an enabled state shows that the command
    // got from the main frame to the main screen although a component is active.
    state.DoUpdate(Main(), TRUE);
    EXPECT_EQ(state.m_bEnabled, std::optional<BOOL>(TRUE));
    bool componentGoneAtLogin = false;
    ScriptLogins({[&](CDialog& dlg) {
        // Checked inside the login, because the order is the point: after the command, a component
        // closed too late would look the same.
        componentGoneAtLogin = !IsWindow(componentWnd);
        LogIn(dlg, "ann", "pw1");
    }});
    EXPECT_TRUE(harness::SendCommand(Main(), CBkgndFrame::kLogOutCommand));
    EXPECT_TRUE(componentGoneAtLogin);
    EXPECT_EQ(m_dialogs.OpenCount(CUserLoginDlg::IDD), 2);
    EXPECT_EQ(Caption(Main()), "Vocatrix <ann>");
    Quit(app);
}

TEST_F(LoginFlowTest, AComponentThatRefusesToCloseKeepsTheUserFromLoggingOutOrBeingDeleted)
{
    AddUser("ann", "pw1");
    ScriptLogins({[](CDialog& dlg) { LogIn(dlg, "ann", "pw1"); }});
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    // The refusing frame gets a template and a launcher of its own. Both are locals of this test,
    // so the frame has to be destroyed before the test ends.
    CMultiDocTemplateEx docTemplate(864, RUNTIME_CLASS(CRefusingFrame), RUNTIME_CLASS(CIntroViewPlane));
    CTestLauncher launcher(864, WM_PLANE_BASE, RUNTIME_CLASS(CRefusingFrame), RUNTIME_CLASS(CIntroViewPlane));
    launcher.SetTemplate(&docTemplate);
    CSerialFrame* component = launcher.Open();
    ASSERT_NE(component, nullptr);
    const std::string folder(FolderOf("ann"));

    // The last sentence of the question is enough to match the box. The user says yes, and still
    // the deletion must not happen while the component stays open.
    m_boxes.Expect("Are you sure you want to delete this user?", IDYES);
    EXPECT_TRUE(harness::SendCommand(Main(), CBkgndFrame::kDeleteCommand));
    // TRUE means that the command found its handler, not that the user was logged out; the checks
    // below show that nothing changed.
    EXPECT_TRUE(harness::SendCommand(Main(), CBkgndFrame::kLogOutCommand));
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_EQ(m_dialogs.OpenCount(CUserLoginDlg::IDD), 1) << "no second login";
    EXPECT_TRUE(std::filesystem::exists(folder));
    EXPECT_FALSE(FolderOf("ann").IsEmpty());
    ASSERT_NE(GetCurrentAccount(), nullptr);
    EXPECT_EQ(Caption(Main()), "Vocatrix <ann>");

    // QueryClose would go on refusing, so the frame is destroyed directly and its messages
    // delivered before Quit closes the program.
    component->DestroyWindow();
    harness::DeliverPosted();
    Quit(app);
}

TEST_F(LoginFlowTest, DeleteAsksFirstAndRemovesTheUserWithTheFolder)
{
    AddUser("ann", "pw1");
    ScriptLogins({[](CDialog& dlg) { LogIn(dlg, "ann", "pw1"); }});
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    // Taken while the user is on record; after the deletion FolderOf has only an empty string to
    // give.
    const std::string folder(FolderOf("ann"));
    ASSERT_TRUE(std::filesystem::exists(folder));

    const char* question = "Deleting user 'ann' will permanently\nremove all of the users data and test results.\n\n"
                           "Are you sure you want to delete this user?";
    // Answered with No first: the account must stay open and the folder in place.
    m_boxes.Expect(question, IDNO);
    EXPECT_TRUE(harness::SendCommand(Background(), CBkgndFrame::kDeleteCommand));
    EXPECT_NE(GetCurrentAccount(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder));
    // The type can carry icon and default-button flags too, so only the bits of MB_YESNO are
    // compared.
    EXPECT_EQ(m_boxes.Boxes().back().type & MB_YESNO, static_cast<UINT>(MB_YESNO));

    m_boxes.Expect(question, IDYES);
    bool folderGoneAtLogin = false;
    ScriptLogins({[&](CDialog& dlg) {
        // Folder and record must both be gone before the next user can log in, so they are looked
        // at from within the login.
        folderGoneAtLogin = !std::filesystem::exists(folder) && FolderOf("ann").IsEmpty();
        Create(dlg, "bea", "pw3");
    }});
    EXPECT_TRUE(harness::SendCommand(Background(), CBkgndFrame::kDeleteCommand));
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_TRUE(folderGoneAtLogin);
    EXPECT_TRUE(FolderOf("ann").IsEmpty());
    ASSERT_NE(GetCurrentAccount(), nullptr);
    EXPECT_EQ(Caption(Main()), "Vocatrix <bea>");
    Quit(app);
}

TEST_F(LoginFlowTest, AUserWhoseFolderIsGoneCannotLogInAndTheLoginReturns)
{
    AddUser("ann", "pw1");
    // Only the folder goes; the record stays in the user list, so the password is still accepted
    // and the login fails at the account.
    std::filesystem::remove_all(std::string(FolderOf("ann")));
    // Two openings: the first ends in the message about ann, the second is the login that comes
    // back and is closed with Close Program.
    ScriptLogins({[](CDialog& dlg) { LogIn(dlg, "ann", "pw1"); }, [](CDialog& dlg) { Press(dlg, IDCANCEL); }});
    m_boxes.Expect("Unable to access login information for user 'ann'.  Please contact Quorvane.", IDOK);
    CVocatrixApp app;
    EXPECT_FALSE(app.InitInstance()) << "Close Program at the start ends the start-up";
    EXPECT_EQ(m_dialogs.OpenCount(CUserLoginDlg::IDD), 2);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_EQ(GetCurrentAccount(), nullptr);
    Quit(app);
}

TEST_F(LoginFlowTest, CloseProgramOnTheUserMenuLogsOutAndEndsTheProgram)
{
    AddUser("ann", "pw1");
    ScriptLogins({[](CDialog& dlg) { LogIn(dlg, "ann", "pw1"); }});
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    GetCurrentAccount()->m_strTypeCode = "ENFP";
    // With a component open, the exit has to close that as well before the program can end.
    ASSERT_NE(CTestLauncher::Get(LAUNCHER_PLANE)->Open(), nullptr);

    EXPECT_EQ(harness::UpdateCommand(Main(), ID_APP_EXIT).m_bEnabled, std::optional<BOOL>(TRUE));
    EXPECT_TRUE(harness::SendCommand(Main(), ID_APP_EXIT));
    ExpectEnded(app);
    EXPECT_EQ(GetCurrentAccount(), nullptr);
    EXPECT_EQ(StoredTypeCode("ann"), "ENFP");
}

TEST_F(LoginFlowTest, CtrlSSavesTheAccountFromEveryScreen)
{
    AddUser("ann", "pw1");
    ScriptLogins({[](CDialog& dlg) { LogIn(dlg, "ann", "pw1"); }});
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    struct Case {
        const char* screen;
        const char* code;
    };
    // Both cases run in one session, and the component opened for the second stays open. The codes
    // differ, so the second check cannot pass on what the first one saved.
    for (const Case& c : {Case{"the main screen", "ISTJ"}, Case{"a component", "ENFP"}}) {
        SCOPED_TRACE(c.screen);
        if (std::string(c.screen) == "a component") {
            ASSERT_NE(CTestLauncher::Get(LAUNCHER_PLANE)->Open(), nullptr);
        }
        GetCurrentAccount()->m_strTypeCode = c.code;
        // The file must not hold the code yet, otherwise the comparison after the key would prove
        // nothing.
        ASSERT_NE(StoredTypeCode("ann"), c.code);
        EXPECT_TRUE(harness::PressKey(Main(), 'S', harness::KEY_CONTROL));
        EXPECT_EQ(StoredTypeCode("ann"), c.code);
    }
    EXPECT_FALSE(m_boxes.HadUnexpected());
    Quit(app);
}

// A component frame has no accelerator table of its own: keys pressed in it
// reach the main frame's table and its commands.
TEST_F(LoginFlowTest, KeysPressedInAComponentFrameUseTheMainFramesAccelerators)
{
    AddUser("ann", "pw1");
    ScriptLogins({[](CDialog& dlg) { LogIn(dlg, "ann", "pw1"); }});
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    CSerialFrame* frame = CTestLauncher::Get(LAUNCHER_PLANE)->Open();
    ASSERT_NE(frame, nullptr);
    // Makes sure that the component has no table of its own which could handle the key first.
    EXPECT_EQ(FindAcceleratorTable(IDR_PLANE_FRAME), nullptr);
    GetCurrentAccount()->m_strTypeCode = "ENFP";
    ASSERT_NE(StoredTypeCode("ann"), "ENFP");
    EXPECT_TRUE(harness::PressKey(frame, 'S', harness::KEY_CONTROL));
    EXPECT_EQ(StoredTypeCode("ann"), "ENFP");
    // Enter restores the minimised component.
    WINDOWPLACEMENT placement{};
    // Windows requires the length to be set before a placement is read or written.
    placement.length = sizeof(placement);
    frame->GetWindowPlacement(&placement);
    placement.showCmd = SW_SHOWMINIMIZED;
    frame->SetWindowPlacement(&placement);
    ASSERT_TRUE(frame->IsIconic());
    EXPECT_TRUE(harness::PressKey(frame, VK_RETURN));
    EXPECT_FALSE(frame->IsIconic());
    EXPECT_FALSE(m_boxes.HadUnexpected());
    Quit(app);
}

TEST_F(LoginFlowTest, ViewToolbarShowsAndHidesTheMainToolbarFromEveryScreen)
{
    AddUser("ann", "pw1");
    ScriptLogins({[](CDialog& dlg) { LogIn(dlg, "ann", "pw1"); }});
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    CWnd& bar = Main()->GetToolBar();
    for (const char* screen : {"the main screen", "a component"}) {
        SCOPED_TRACE(screen);
        if (std::string(screen) == "a component") {
            ASSERT_NE(CTestLauncher::Get(LAUNCHER_PLANE)->Open(), nullptr);
        }
        // Each screen starts with the bar shown: checked 1, then hidden by the command, then
        // checked 0 and shown again. Two switches leave the bar as the next screen expects it.
        for (BOOL shown : {TRUE, FALSE}) {
            SCOPED_TRACE(shown ? "shown" : "hidden");
            // A BOOL may be any non-zero value, so both sides are reduced to true or false before
            // they are compared.
            ASSERT_EQ(bar.IsWindowVisible() != FALSE, shown != FALSE);
            const CCmdUI state = harness::UpdateCommand(Main(), ID_VIEW_TOOLBAR);
            EXPECT_EQ(state.m_bEnabled, std::optional<BOOL>(TRUE));
            EXPECT_EQ(state.m_nCheck, std::optional<int>(shown ? 1 : 0));
            EXPECT_TRUE(harness::SendCommand(Main(), ID_VIEW_TOOLBAR));
            EXPECT_EQ(bar.IsWindowVisible() != FALSE, shown == FALSE);
        }
    }
    Quit(app);
}

TEST_F(LoginFlowTest, AStartUpThatStopsBeforeTheMainWindowWritesTheOptionsBackAsLoaded)
{
    const RECT workArea{0, 0, 1024, 768};
    struct Case {
        const char* what;
        bool stored;
        CRect frame;   // afterwards
        BOOL maximized;
    };
    const Case cases[] = {
        {"options stored", true, CRect(40, 30, 900, 700), TRUE},
        {"no options yet: the defaults", false, CRect(121, 76, 904, 693), FALSE},
    };
    HKEY installation = nullptr;
    ASSERT_TRUE(OpenRegKey("Installation", &installation, FALSE));
    // Without this value the start-up stops with the message expected below, before there is a
    // main window. It is not put back, so one deletion serves both cases.
    RegDeleteValue(installation, "Url_OOH");
    RegCloseKey(installation);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed for each case, so that the options stored by the first are not found by the
        // second, which needs none.
        RegDeleteKey(HKEY_LOCAL_MACHINE, (std::string(VX_REGISTRY_ROOT_PATH) + "Options").c_str());
        if (c.stored) {
            CAppOptions options;
            // Loaded before saving, so that the options this test does not set have proper values
            // as well.
            options.LoadOptions(workArea);
            options.m_rcFrame = c.frame;
            options.m_bMaximized = c.maximized;
            ASSERT_TRUE(options.SaveOptions());
        }
        harness::CScriptedMessageBoxes boxes;
        boxes.Expect("Unable to read a required registry entry.", IDOK);
        CVocatrixApp app;
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        // Called although InitInstance failed, as the framework does in a real run.
        app.ExitInstance();
        EXPECT_EQ(boxes.Count(), 1);
        CAppOptions after;
        after.LoadOptions(workArea);
        EXPECT_EQ(after.m_rcFrame, c.frame);
        EXPECT_EQ(after.m_bMaximized, c.maximized);
    }
}

TEST_F(LoginFlowTest, TheWelcomeMessageFollowsTheLoginWhenItIsOn)
{
    AddUser("ann", "pw1");
    {
        CAppOptions options;
        RECT workArea{0, 0, 1024, 768};
        // The stored options are loaded first, so that saving changes nothing but the welcome
        // message's switch.
        options.LoadOptions(workArea);
        options.m_bDisplayMsg = TRUE;
        options.SaveOptions();
    }
    ScriptLogins({[](CDialog& dlg) { LogIn(dlg, "ann", "pw1"); }});
    m_dialogs.AnswerOnce(CWelcomeMsgDlg::IDD, IDOK);
    CVocatrixApp app;
    ASSERT_TRUE(app.InitInstance());
    // The list keeps the order of opening, so it also shows that the welcome message came after
    // the login and that no other dialog appeared.
    EXPECT_EQ(m_dialogs.Opened(), (std::vector<UINT>{CUserLoginDlg::IDD, CWelcomeMsgDlg::IDD}));
    Quit(app);
}

}   // namespace
