/*
 * Runs the login dialog, its modify form and the find-user dialog modally, with scripted steps in
 * place of the user. The fixture points the program at a new temporary folder for each test, so
 * the user database starts empty until AddUsers fills it. Run starts the dialog, carries out the
 * steps and reports either the result the dialog closed itself with or kStayed. Check and
 * UserCount load the database afresh, so they judge what was saved and not what the dialog holds
 * in memory. A message box must be announced before the step that raises it.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/AdminPassword.h"
#include "app/AppPaths.h"
#include "app/UserInfo.h"
#include "app/UserRecord.h"
#include "app/screens/FindUserDlg.h"
#include "app/screens/UserLoginDlg.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "generated/ShellResources.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTables.h"

namespace {

// Must differ from IDOK and IDCANCEL, or a dialog that stayed open would look like one that
// closed.
constexpr int kStayed = 4242;   // what a scripted dialog ends with when it did not close itself

const char* kInUseAnn =
    "The user name 'ann' is already being used with a different password.\r\n\r\nIf 'ann' is your user name, please "
    "enter the correct password.\r\nIf you are creating a new user name, please choose another name.";

// The login dialog with a record of how it closed itself.
class RecordingLoginDlg : public CUserLoginDlg {
public:
    using CUserLoginDlg::CUserLoginDlg;
    // The first result is kept. A later call does not overwrite it but still reaches the base
    // class, so the dialog ends as usual.
    void EndModalLoop(int nResult) override
    {
        if (!m_ended)
            m_ended = nResult;
        CUserLoginDlg::EndModalLoop(nResult);
    }
    // Empty for as long as the dialog has not tried to close. Tests read it between two presses,
    // where the result of DoModal() is not yet known.
    std::optional<int> m_ended;
};

// A missing control gives an empty text, just as an empty field does, so comparing with "" does
// not show that the control exists.
CString Text(CDialog& dlg, int id)
{
    CString text;
    if (CWnd* item = dlg.GetDialogItem(id))
        item->GetWindowText(text);
    return text;
}

// Gives null for an id the dialog lacks, and most callers use the result at once.
CWnd* Item(CDialog& dlg, int id) { return dlg.GetDialogItem(id); }

// A null argument leaves that field as it is, while "" empties it. The text is set in one go and
// not by keystrokes, so tests of what a field accepts use harness::TypeText or TypeUnicode
// instead.
void Type(CDialog& dlg, const char* name, const char* password)
{
    if (name)
        Item(dlg, IDC_LOGIN_NAME)->SetWindowText(name);
    if (password)
        Item(dlg, IDC_LOGIN_PASSWORD)->SetWindowText(password);
}

// A failed ASSERT leaves only this helper. The steps of the test that called it carry on, so later
// checks may fail as well.
void Press(CDialog& dlg, int id) { ASSERT_TRUE(harness::ClickControl(&dlg, static_cast<UINT>(id))); }

class UserLoginDlgTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the resources and pictures are registered
    // before any dialog is made.
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        RegisterShellResources();
    }
    void SetUp() override
    {
        // The subfolders are made first, so that they exist by the time the program folder is
        // switched to the temporary one.
        std::filesystem::create_directories(m_dir.File("data"));
        std::filesystem::create_directories(m_dir.File("system"));
        SetProgramFolder(m_dir.path().c_str());
    }
    // Adds the users in the order given. The tests of the find dialog depend on that, since they
    // choose names by their position in the list.
    void AddUsers(const std::vector<std::pair<const char*, const char*>>& users)
    {
        CUserInfo info;
        ASSERT_TRUE(info.Load());
        for (const auto& [name, password] : users) {
            BOOL reported = FALSE;
            ASSERT_TRUE(info.AddUser(name, password, reported));
        }
    }
    // False can mean a wrong password, an unknown name or a database that did not load. A test
    // that expects false therefore also checks a pair that must be true.
    static bool Check(const char* name, const char* password)
    {
        CUserInfo info;
        return info.Load() && info.CheckPassword(name, password);
    }
    // -1 stands for a database that could not be loaded, so that it is not mistaken for an empty
    // one, which gives 0.
    static int UserCount()
    {
        CUserInfo info;
        return info.Load() ? info.GetCount() : -1;
    }
    // Runs the dialog modally with steps as what the user does; the result
    // it closed itself with, kStayed when it was still open afterwards.
    int Run(RecordingLoginDlg& dlg, const std::function<void(RecordingLoginDlg&)>& steps)
    {
        // Lives only as long as this run. A test that must also answer the find dialog cannot use
        // Run and sets up a script of its own.
        harness::CScriptedDialogs dialogs;
        dialogs.AnswerOnce(CUserLoginDlg::IDD, [&](CDialog& d) {
            // The cast holds because the only dialog with this id that a run opens is the dlg
            // passed in.
            auto& login = static_cast<RecordingLoginDlg&>(d);
            steps(login);
            // What the script returns becomes the result of DoModal(). The dialog's own result
            // goes first, and kStayed is used only when there is none.
            return login.m_ended.value_or(kStayed);
        });
        const int result = dlg.DoModal();
        m_unexpectedDialogs = dialogs.HadUnexpected();
        return result;
    }

    TempDir m_dir;
    bool m_unexpectedDialogs = false;
};

// Checks captions, labels, buttons, focus and prompt colour in the four states: logging in or
// modifying, each before and during the confirmation of a password.
TEST_F(UserLoginDlgTest, ShowsTheTextsOfEachState)
{
    AddUsers({{"ann", "pw1"}});
    struct Case {
        const char* state;
        BOOL modify;
        const char* password;   // typed before OK to reach the state; null: the state the dialog opens in
        const char* caption;
        const char* prompt;
        const char* label;
        const char* ok;
        const char* cancel;
        bool nameReadOnly;
        bool findOffered;
        int focus;
        int colour;
    };
    const Case cases[] = {
        {"log in", FALSE, nullptr, "User Login", "(new users: create a password of your choice)", "Password:", "Log In",
         "Close Program", false, true, IDC_LOGIN_NAME, SC_BLACK},
        {"log in, confirming", FALSE, "secret", "User Login", "Creating a new user login...",
         "Re-enter Password:", "Log In", "<<  Back", true, false, IDC_LOGIN_PASSWORD, SC_BLUE},
        {"modify", TRUE, nullptr, "Modify User Login", "Change your user name and/or password:", "Password:", "OK",
         "Cancel", false, false, IDC_LOGIN_NAME, SC_BLACK},
        {"modify, confirming", TRUE, "newpw", "Modify User Login", "Verifying your new password...",
         "Re-enter Password:", "OK", "<<  Back", false, false, IDC_LOGIN_PASSWORD, SC_BLUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        RecordingLoginDlg dlg(FALSE, c.modify);
        // Set in both forms, although only the modify form is expected to show the name when it
        // opens.
        dlg.SetCurrentUserName("ann");
        const int result = Run(dlg, [&](RecordingLoginDlg& d) {
            if (c.password) {
                // Each entry is chosen to lead to the confirmation. "newcomer" is not in the
                // database, so it counts as a new user, and "newpw" differs from ann's "pw1". The
                // null name in the modify form keeps "ann" in the field.
                Type(d, c.modify ? nullptr : "newcomer", c.password);
                Press(d, IDOK);
            }
            CString caption;
            d.GetWindowText(caption);
            EXPECT_STREQ(caption, c.caption);
            EXPECT_STREQ(Text(d, IDC_LOGIN_PROMPT), c.prompt);
            EXPECT_STREQ(Text(d, IDC_LOGIN_LABEL), c.label);
            EXPECT_STREQ(Text(d, IDOK), c.ok);
            EXPECT_STREQ(Text(d, IDCANCEL), c.cancel);
            // The instruction and the Find button come and go together. Visible and enabled are
            // checked separately because one does not imply the other.
            for (int id : {int(IDC_LOGIN_INSTRUCTION), int(IDC_LOGIN_FIND_USER)}) {
                EXPECT_EQ(Item(d, id)->IsWindowVisible() != FALSE, c.findOffered) << id;
                EXPECT_EQ(Item(d, id)->IsWindowEnabled() != FALSE, c.findOffered) << id;
            }
            EXPECT_EQ(CWnd::GetFocus(), Item(d, c.focus));
            EXPECT_EQ(d.GetPromptColor(), c.colour);
            if (c.modify && !c.password) {
                EXPECT_STREQ(Text(d, IDC_LOGIN_NAME), "ann");
                EXPECT_STREQ(Text(d, IDC_LOGIN_PASSWORD), "");
            }
            // A read-only name refuses what is typed into it.
            const CString before = Text(d, IDC_LOGIN_NAME);
            // Sent as keystrokes, because setting the text directly would get past the read-only
            // state. The text must stay the same exactly in the state whose name is read-only.
            harness::TypeText(Item(d, IDC_LOGIN_NAME), "x");
            EXPECT_EQ(Text(d, IDC_LOGIN_NAME) == before, c.nameReadOnly);
        });
        // No state here ends the dialog: the single OK press only leads to the confirmation.
        EXPECT_EQ(result, kStayed);
    }
}

TEST_F(UserLoginDlgTest, TheStartUpLoginWelcomesUntilTheStateChanges)
{
    // The first argument marks the start-up login. The welcome caption is expected only until OK
    // moves the dialog to the confirmation, after which the caption is the ordinary one.
    RecordingLoginDlg dlg(TRUE, FALSE);
    CString opened, confirming;
    Run(dlg, [&](RecordingLoginDlg& d) {
        d.GetWindowText(opened);
        Type(d, "newcomer", "secret");
        Press(d, IDOK);
        d.GetWindowText(confirming);
    });
    EXPECT_STREQ(opened, "Welcome to the Vocatrix Career Guidance System");
    EXPECT_STREQ(confirming, "User Login");
}

// How many pixels of the control have exactly that colour.
int CountPixels(CWnd* control, COLORREF colour)
{
    // Only exact matches count, so a blended pixel at the edge of a letter belongs to none of the
    // colours.
    const QImage image = harness::GrabClient(control);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A QRgb and a COLORREF order their bytes differently, so the colour is put together
            // again from its parts before it is compared.
            count += RGB(qRed(p), qGreen(p), qBlue(p)) == colour ? 1 : 0;
        }
    }
    return count;
}

TEST_F(UserLoginDlgTest, ThePromptAndTheLabelTurnBlueWhileConfirming)
{
    RecordingLoginDlg dlg(FALSE, FALSE);
    // Pixel counts for one control. Index 0 of each array is the prompt and index 1 the label, in
    // the order of ids.
    struct Counts {
        int blue = 0, black = 0, face = 0;
    } before[2], during[2];
    const int ids[2] = {IDC_LOGIN_PROMPT, IDC_LOGIN_LABEL};
    auto count = [&](RecordingLoginDlg& d, Counts* out) {
        for (int i = 0; i < 2; ++i) {
            CWnd* control = Item(d, ids[i]);
            out[i] = {CountPixels(control, g_StockColors[SC_BLUE]), CountPixels(control, g_StockColors[SC_BLACK]),
                      CountPixels(control, GetSysColor(COLOR_BTNFACE))};
        }
    };
    Run(dlg, [&](RecordingLoginDlg& d) {
        count(d, before);
        // No user exists yet, so "bob" is new and OK leads to the confirmation.
        Type(d, "bob", "secret");
        Press(d, IDOK);
        count(d, during);
    });
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(ids[i]);
        // Black text without blue before OK, then blue text without a black pixel afterwards. The
        // count of face pixels shows that only the text changed colour and the background stayed.
        EXPECT_GT(before[i].black, 0);
        EXPECT_EQ(before[i].blue, 0);
        EXPECT_GT(during[i].blue, 0);
        EXPECT_EQ(during[i].black, 0);
        EXPECT_GT(during[i].face, 0);
    }
}

TEST_F(UserLoginDlgTest, ThePasswordEditIsMaskedAndBothFieldsTakeTwentyCharacters)
{
    RecordingLoginDlg dlg(FALSE, FALSE);
    Run(dlg, [](RecordingLoginDlg& d) {
        auto* password = dynamic_cast<CEdit*>(Item(d, IDC_LOGIN_PASSWORD));
        auto* name = dynamic_cast<CEdit*>(Item(d, IDC_LOGIN_NAME));
        // Both casts are checked before use. The ASSERT leaves only the lambda, and the dialog
        // then ends as one that stayed open.
        ASSERT_TRUE(password && name);
        EXPECT_NE(password->GetStyle() & ES_PASSWORD, 0u);
        EXPECT_EQ(name->GetStyle() & ES_PASSWORD, 0u);
        password->SetWindowText("abc");
        // One star for each character of "abc". The style bits above show that only the password
        // field is masked.
        EXPECT_STREQ(password->GetDisplayText(), "***");
        EXPECT_EQ(password->GetLimitText(), 20u);
        EXPECT_EQ(name->GetLimitText(), 20u);
    });
}

TEST_F(UserLoginDlgTest, ANewNameBecomesAUserOnceThePasswordIsTypedTwiceAlike)
{
    AddUsers({{"ann", "pw1"}});
    harness::CScriptedMessageBoxes boxes;
    // Expected once, for the one pair of entries that differ: "first" and then "second".
    boxes.Expect("The password does not match your previous entry.\nPlease re-enter your password.", IDOK);
    RecordingLoginDlg dlg(TRUE, FALSE);
    bool confirmedLatest = false;
    const int result = Run(dlg, [&](RecordingLoginDlg& d) {
        Type(d, "bob", "first");
        Press(d, IDOK);
        ASSERT_TRUE(d.IsConfirming());
        // The field is emptied for the second entry, so the first password cannot be confirmed by
        // pressing OK twice.
        EXPECT_STREQ(Text(d, IDC_LOGIN_PASSWORD), "");
        // A different second entry becomes the one to confirm.
        Type(d, nullptr, "second");
        Press(d, IDOK);
        // Noted between the presses, because after the last OK the dialog is closed and no longer
        // confirming. It shows that the mismatch neither closed the dialog nor sent it back to the
        // first entry.
        confirmedLatest = d.IsConfirming() && !d.m_ended;
        Type(d, nullptr, "second");
        Press(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(confirmedLatest);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(boxes.HadUnexpected());
    // "second" was typed twice running, so that is the password saved. "first" was replaced and
    // must not work.
    EXPECT_TRUE(Check("bob", "second"));
    EXPECT_FALSE(Check("bob", "first"));
    EXPECT_EQ(UserCount(), 2);
    // The dialog was opened as the start-up login, and that alone must not make the user an
    // administrator.
    EXPECT_FALSE(dlg.IsAdministrator());
    EXPECT_STREQ(dlg.GetUserName(), "bob");
}

TEST_F(UserLoginDlgTest, AnExistingNameLogsInOnlyWithItsOwnPassword)
{
    AddUsers({{"ann", "pw1"}});
    harness::CScriptedMessageBoxes boxes;
    boxes.Expect(kInUseAnn, IDOK);
    RecordingLoginDlg dlg(TRUE, FALSE);
    bool stayedAfterWrong = false;
    const int result = Run(dlg, [&](RecordingLoginDlg& d) {
        Type(d, "ann", "wrong");
        Press(d, IDOK);
        // A wrong password for an existing name must not be taken as the start of a new user, so
        // the dialog neither closes nor asks for a confirmation.
        stayedAfterWrong = !d.m_ended && !d.IsConfirming();
        // The name is left as it was, so the second try is again for "ann", now with her own
        // password.
        Type(d, nullptr, "pw1");
        Press(d, IDOK);
    });
    EXPECT_TRUE(stayedAfterWrong);
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_STREQ(boxes.TextOf(0), kInUseAnn);
    EXPECT_FALSE(dlg.IsAdministrator());
    // Still only ann: neither the wrong password nor the right one added a record.
    EXPECT_EQ(UserCount(), 1);
}

TEST_F(UserLoginDlgTest, TheAdministratorPasswordLogsInWithAnyNameAndSetsTheFlag)
{
    AddUsers({{"ann", "pw1"}});
    // Differs from ann's own password, so a login with "boss" can only succeed as the
    // administrator's.
    ASSERT_TRUE(SetAdministratorPassword("boss"));
    struct Case {
        const char* name;
        int users;   // afterwards
    };
    // A new name is created at once, with the administrator password as its own.
    const Case cases[] = {{"ann", 1}, {"carol", 2}};
    // The cases share one database and the counts build on each other. Ann exists already and
    // leaves it at 1, then carol is added and makes it 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::CScriptedMessageBoxes boxes;
        RecordingLoginDlg dlg(TRUE, FALSE);
        const int result = Run(dlg, [&](RecordingLoginDlg& d) {
            Type(d, c.name, "boss");
            Press(d, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(dlg.IsAdministrator());
        // A single OK is enough and no box appears, not even for ann, whose own password is a
        // different one.
        EXPECT_EQ(boxes.Count(), 0);
        EXPECT_EQ(UserCount(), c.users);
    }
    EXPECT_TRUE(Check("carol", "boss"));
    // Logging in as ann with the administrator password leaves her own password as it was.
    EXPECT_TRUE(Check("ann", "pw1"));
}

TEST_F(UserLoginDlgTest, BackTakesTheEntryBeingConfirmedBack)
{
    AddUsers({{"ann", "pw1"}});
    struct Case {
        BOOL modify;
        const char* typedName;
        const char* name;       // afterwards
        const char* password;   // afterwards
    };
    // When logging in, Back returns to what the user typed. When modifying, it drops the typed
    // "annie" and the password, and shows the current user again.
    const Case cases[] = {
        {FALSE, "bob", "bob", "first"},   // the first password returns
        {TRUE, "annie", "ann", ""},       // the current user's name returns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modify ? "modify" : "log in");
        RecordingLoginDlg dlg(FALSE, c.modify);
        dlg.SetCurrentUserName("ann");
        CString name, password, cancel;
        // Starts as true, so a run that stops before Back is pressed fails the check below.
        bool confirming = true;
        const int result = Run(dlg, [&](RecordingLoginDlg& d) {
            Type(d, c.typedName, "first");
            Press(d, IDOK);
            ASSERT_TRUE(d.IsConfirming());
            // The same button reads "<<  Back" while confirming, so here it must leave the dialog
            // open and not cancel it.
            Press(d, IDCANCEL);
            confirming = d.IsConfirming();
            name = Text(d, IDC_LOGIN_NAME);
            password = Text(d, IDC_LOGIN_PASSWORD);
            cancel = Text(d, IDCANCEL);
        });
        EXPECT_EQ(result, kStayed);
        EXPECT_FALSE(confirming);
        EXPECT_STREQ(name, c.name);
        EXPECT_STREQ(password, c.password);
        EXPECT_STREQ(cancel, c.modify ? "Cancel" : "Close Program");
    }
    // Neither case got past the confirmation, so nothing was saved and ann is still the only user.
    EXPECT_EQ(UserCount(), 1);
}

TEST_F(UserLoginDlgTest, CancelWhileNotConfirmingClosesTheDialog)
{
    RecordingLoginDlg dlg(TRUE, FALSE);
    // Outside the confirmation the same button does close the dialog, even with both fields empty.
    EXPECT_EQ(Run(dlg, [](RecordingLoginDlg& d) { Press(d, IDCANCEL); }), IDCANCEL);
}

TEST_F(UserLoginDlgTest, AnEmptyFieldIsAskedFor)
{
    struct Case {
        const char* name;
        const char* password;
        bool confirming;   // the empty entry is the second one
        const char* message;
        int focus;
    };
    // With both fields empty the name is asked for first. An empty second entry has a message of
    // its own, "a password" and not "your password".
    const Case cases[] = {
        {"", "secret", false, "Please enter your user name.", IDC_LOGIN_NAME},
        {"", "", false, "Please enter your user name.", IDC_LOGIN_NAME},
        {"bob", "", false, "Please enter your password.", IDC_LOGIN_PASSWORD},
        {"bob", "", true, "Please enter a password.", IDC_LOGIN_PASSWORD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        harness::CScriptedMessageBoxes boxes;
        boxes.Expect(c.message, IDOK);
        RecordingLoginDlg dlg(FALSE, FALSE);
        // Both pointers are taken while the dialog is open and only compared afterwards, never
        // followed.
        CWnd* focus = nullptr;
        CWnd* expected = nullptr;
        const int result = Run(dlg, [&](RecordingLoginDlg& d) {
            // A valid first entry leads to the confirmation, so that the empty password typed next
            // is the second one.
            if (c.confirming) {
                Type(d, c.name, "secret");
                Press(d, IDOK);
            }
            Type(d, c.name, c.password);
            Press(d, IDOK);
            focus = CWnd::GetFocus();
            expected = Item(d, c.focus);
        });
        EXPECT_EQ(result, kStayed);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_STREQ(boxes.TextOf(0), c.message);
        EXPECT_EQ(focus, expected);
        // No user was added, and the database loads even though none was ever saved: a failed load
        // would give -1.
        EXPECT_EQ(UserCount(), 0);
    }
}

TEST_F(UserLoginDlgTest, ModifyRenamesTheCurrentUserUnlessTheNameIsTaken)
{
    AddUsers({{"ann", "pw1"}, {"bob", "pw2"}});
    struct Case {
        const char* newName;
        const char* message;   // null: renamed
    };
    // The refused name comes first because it leaves ann in the database. After the rename to
    // "annie", no "ann" would be left for another case to modify.
    const Case cases[] = {
        {"bob", "The user name 'bob' is already being used by another user.\r\nPlease choose another name."},
        {"annie", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newName);
        harness::CScriptedMessageBoxes boxes;
        if (c.message)
            boxes.Expect(c.message, IDOK);
        std::vector<CString> renamed;
        RecordingLoginDlg dlg(FALSE, TRUE);
        dlg.SetCurrentUserName("ann");
        // Records each call, so the test can tell both that the callback ran and how often.
        dlg.SetModifiedCallback([&renamed](const CString& name) { renamed.push_back(name); });
        CWnd* focus = nullptr;
        CWnd* nameEdit = nullptr;
        const int result = Run(dlg, [&](RecordingLoginDlg& d) {
            // The current password: only the name changes, without confirmation.
            Type(d, c.newName, "pw1");
            Press(d, IDOK);
            focus = CWnd::GetFocus();
            nameEdit = Item(d, IDC_LOGIN_NAME);
        });
        EXPECT_EQ(boxes.Count(), c.message ? 1 : 0);
        EXPECT_FALSE(boxes.HadUnexpected());
        if (c.message) {
            EXPECT_EQ(result, kStayed);
            EXPECT_EQ(focus, nameEdit);
            EXPECT_TRUE(renamed.empty());
            EXPECT_TRUE(Check("ann", "pw1"));
        } else {
            EXPECT_EQ(result, IDOK);
            // The callback ran exactly once, with the new name. In the refused case it must not
            // run at all.
            EXPECT_EQ(renamed, std::vector<CString>{"annie"});
            EXPECT_TRUE(Check("annie", "pw1"));
            EXPECT_FALSE(Check("ann", "pw1"));
        }
        // The other user keeps name and password, whether the rename was refused or carried out.
        EXPECT_TRUE(Check("bob", "pw2"));
    }
}

TEST_F(UserLoginDlgTest, ModifyWithANewPasswordAsksForItAgain)
{
    AddUsers({{"ann", "pw1"}});
    RecordingLoginDlg dlg(FALSE, TRUE);
    dlg.SetCurrentUserName("ann");
    bool askedAgain = false;
    const int result = Run(dlg, [&](RecordingLoginDlg& d) {
        // The name stays the same and only the password differs from the current "pw1". That
        // difference is what calls for the second entry.
        Type(d, "ann", "pw9");
        Press(d, IDOK);
        askedAgain = d.IsConfirming() && !d.m_ended;
        Type(d, nullptr, "pw9");
        Press(d, IDOK);
    });
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(result, IDOK);
    // Loaded again from the file, so the new password was saved and not merely accepted by the
    // dialog.
    EXPECT_TRUE(Check("ann", "pw9"));
}

// Every save of the user database fails while it lives.
class FailingSaves {
public:
    FailingSaves()
    {
        // The hook is shared by the process and refuses every commit, whichever file is being
        // saved.
        CFile::SetCommitHookForTesting([](const char*) { return false; });
    }
    // Removes the hook, so a block around the object decides exactly which presses fail.
    ~FailingSaves() { CFile::SetCommitHookForTesting(nullptr); }
    // Not copyable, because a copy going out of scope would remove the hook while the first object
    // still counts on it.
    FailingSaves(const FailingSaves&) = delete;
    FailingSaves& operator=(const FailingSaves&) = delete;
};

TEST_F(UserLoginDlgTest, ANewUserWhoseSaveFailedIsAddedOnceWhenOKIsPressedAgain)
{
    AddUsers({{"ann", "pw1"}});
    ASSERT_TRUE(SetAdministratorPassword("boss"));
    struct Case {
        const char* what;
        const char* password;
        int entries;   // how often the password is typed before each OK
    };
    // The confirmed user needs two presses: the first leads to the confirmation and only the
    // second tries to save. The administrator password saves on the first press. Either way just
    // one press reaches the failing save, hence the single message box.
    const Case cases[] = {{"confirmed", "secret", 2}, {"administrator", "boss", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::CScriptedMessageBoxes boxes;
        boxes.Expect("Unable to save your login information... please try again.", IDOK);
        RecordingLoginDlg dlg(TRUE, FALSE);
        bool stayed = false;
        const int result = Run(dlg, [&](RecordingLoginDlg& d) {
            {
                // Saves fail only inside this block. The press after it finds them working again.
                FailingSaves failing;
                Type(d, std::string(c.what) == "confirmed" ? "bob" : "carol", c.password);
                for (int i = 0; i < c.entries; ++i) {
                    Type(d, nullptr, c.password);
                    Press(d, IDOK);
                }
            }
            stayed = !d.m_ended;
            // The password is typed again but the name is not, and one OK must now be enough. The
            // confirmed user does not have to go through both entries again.
            Type(d, nullptr, c.password);
            Press(d, IDOK);
        });
        EXPECT_TRUE(stayed);
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_FALSE(boxes.HadUnexpected());
        // Looks in the database object that the dialog itself used, to see that the user it
        // reports is there and has a folder on disk.
        ASSERT_TRUE(dlg.GetUserInfo());
        const CUserRecord* added = dlg.GetUserInfo()->FindUser(dlg.GetUserName());
        ASSERT_TRUE(added);
        EXPECT_TRUE(std::filesystem::exists(GetDataPath(added->GetFolder())));
    }
    // One record each, with folders of their own.
    CUserInfo info;
    ASSERT_TRUE(info.Load());
    // Ann, bob and carol make 3. A record left over from a failed attempt and saved by the next
    // one would push the count higher.
    ASSERT_EQ(info.GetCount(), 3);
    EXPECT_STREQ(info.GetUser(1)->GetName(), "bob");
    EXPECT_STREQ(info.GetUser(2)->GetName(), "carol");
    // Each user needs a separate folder, even though both were first added by an attempt that
    // failed.
    EXPECT_NE(info.GetUser(1)->GetFolder(), info.GetUser(2)->GetFolder());
    EXPECT_TRUE(Check("bob", "secret"));
    EXPECT_TRUE(Check("carol", "boss"));
}

TEST_F(UserLoginDlgTest, ARenameWhoseSaveFailedSucceedsWhenOKIsPressedAgain)
{
    AddUsers({{"ann", "pw1"}, {"bob", "pw2"}});
    harness::CScriptedMessageBoxes boxes;
    boxes.Expect("Unable to save your changes... please try again.", IDOK);
    std::vector<CString> renamed;
    RecordingLoginDlg dlg(FALSE, TRUE);
    dlg.SetCurrentUserName("ann");
    dlg.SetModifiedCallback([&renamed](const CString& name) { renamed.push_back(name); });
    bool stayed = false;
    CWnd* focus = nullptr;
    const int result = Run(dlg, [&](RecordingLoginDlg& d) {
        {
            FailingSaves failing;
            // "pw1" is ann's current password, so only the name changes and a single OK goes
            // straight to the save.
            Type(d, "annie", "pw1");
            Press(d, IDOK);
        }
        stayed = !d.m_ended;
        focus = CWnd::GetFocus();
        EXPECT_EQ(focus, Item(d, IDC_LOGIN_NAME));
        // Nothing is typed again: the name and password must still be in their fields after the
        // failure, or this press would be answered with another box.
        Press(d, IDOK);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(boxes.HadUnexpected());
    // One call for two presses, so the failed attempt did not announce a new name.
    EXPECT_EQ(renamed, std::vector<CString>{"annie"});
    EXPECT_TRUE(Check("annie", "pw1"));
    // The old name no longer works, and the count below shows that the record was renamed and not
    // added a second time.
    EXPECT_FALSE(Check("ann", "pw1"));
    EXPECT_TRUE(Check("bob", "pw2"));
    EXPECT_EQ(UserCount(), 2);
}

TEST_F(UserLoginDlgTest, AModifyWhoseFileCannotBeOpenedSaysSoAndCloses)
{
    AddUsers({{"ann", "pw1"}});
    harness::CScriptedMessageBoxes boxes;
    // Two boxes in this order: first the file that does not open, then the changes that could not
    // be saved.
    boxes.Expect("Error opening User Info file", IDOK);
    boxes.Expect("Unable to save your changes... please try again.", IDOK);
    RecordingLoginDlg dlg(FALSE, TRUE);
    dlg.SetCurrentUserName("ann");
    const int result = Run(dlg, [&](RecordingLoginDlg& d) {
        // Another instance holds the file once the dialog has read it.
        CFile holder;
        // Exclusive sharing keeps the dialog from opening the file for as long as holder is open.
        // The holder ends with the lambda and closes the file, so the check after the run can load
        // it again.
        ASSERT_TRUE(holder.Open(GetDataPath("userinfo.dat"), CFile::modeRead | CFile::shareExclusive));
        Type(d, "annie", "pw1");
        Press(d, IDOK);
    });
    // Nobody pressed Cancel. Unlike a failed save, which leaves the dialog open for another try, a
    // file that cannot be opened ends it.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_FALSE(boxes.HadUnexpected());
    // The rename was given up, so ann is stored as before.
    EXPECT_TRUE(Check("ann", "pw1"));
}

// Typed as a keyboard or an input method delivers it, beyond what the
// harness's Windows-1252 typing can send.
void TypeUnicode(CWnd* edit, const QString& text)
{
    QWidget* widget = edit->GetWidget();
    widget->setFocus();
    // Goes by code points, so a character such as U+1F600, which takes two UTF-16 units, arrives
    // as one key event and not as two halves.
    for (const char32_t ch : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&ch, 1);
        // The character travels only in the event's text, as no key code exists for most of them.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, typed, Qt::NoModifier);
    }
}

void Paste(CWnd* edit, const QString& text)
{
    // Replaces whatever the clipboard held.
    QGuiApplication::clipboard()->setText(text);
    QWidget* widget = edit->GetWidget();
    widget->setFocus();
    // Pasting with Ctrl+V hands the field the whole text at once, a different way in from single
    // keystrokes, so both are tested.
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

TEST_F(UserLoginDlgTest, TheFieldsTakeOnlyCharactersTheUserDatabaseCanStore)
{
    struct Case {
        const char* what;
        const char16_t* typed;
        const char16_t* pasted;
        const char* text;   // Windows-1252, afterwards
    };
    // Typing and pasting differ for a letter the code page lacks. Typed, only that letter is
    // dropped and "ukasz" remains. Pasted, the whole text is refused, or the field would hold
    // "ukaszukasz", which at 10 characters is well within the limit of 20. The first row has only
    // letters that can be stored, each of which ends up as one byte.
    const Case cases[] = {
        {"letters of the code page", u"Zo\u00eb \u20ac", u"-M\u00fcller", "Zo\xeb \x80-M\xfcller"},
        {"letters it lacks", u"\u0141ukasz", u"\u017bukasz", "ukasz"},
        {"a character beyond 16 bits", u"a\U0001F600b", u"\U0001F600", "ab"},
    };
    for (int id : {int(IDC_LOGIN_NAME), int(IDC_LOGIN_PASSWORD)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (id == IDC_LOGIN_NAME ? " (name)" : " (password)"));
            RecordingLoginDlg dlg(FALSE, FALSE);
            CString text;
            Run(dlg, [&](RecordingLoginDlg& d) {
                TypeUnicode(Item(d, id), QString::fromUtf16(c.typed));
                Paste(Item(d, id), QString::fromUtf16(c.pasted));
                // The password field must give its real text here and not the stars it shows,
                // since both fields are compared with the same expected text.
                text = Text(d, id);
            });
            EXPECT_STREQ(text, c.text);
        }
    }
}

TEST_F(UserLoginDlgTest, FindUserFillsTheNameWithTheChosenUser)
{
    AddUsers({{"zed", "a"}, {"amy", "b"}, {"kim", "c"}});
    struct Case {
        const char* what;
        int select;   // -1: none
        int result;   // of the find dialog
        const char* name;
        int focus;
    };
    // Position 2 in the order zed, amy, kim is "kim". After a choice the password is the next
    // thing to type, so the focus goes there. After a cancel the typed name stays and keeps the
    // focus.
    const Case cases[] = {
        {"a chosen name", 2, IDOK, "kim", IDC_LOGIN_PASSWORD},
        {"cancelled", 0, IDCANCEL, "typed", IDC_LOGIN_NAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CString> listed;
        harness::CScriptedDialogs dialogs;
        // The find dialog opens from inside the login dialog, while the script for that one is
        // still running. Both answers are therefore set up before DoModal() is called.
        dialogs.AnswerOnce(CFindUserDlg::IDD, [&](CDialog& find) {
            auto* list = dynamic_cast<CListBox*>(find.GetDialogItem(IDC_FIND_USER_LIST));
            // Without a list box nothing is collected, and the comparison of the names fails
            // instead of the test crashing.
            for (int i = 0; list && i < list->GetCount(); ++i) {
                CString text;
                list->GetText(i, text);
                listed.push_back(text);
            }
            if (c.result == IDOK && list) {
                list->SetCurSel(c.select);
                // Called directly so that the dialog takes over the selected name before it ends.
                // The cancelled case returns its result without selecting anything.
                find.OnOK();
            }
            return c.result;
        });
        CString name;
        CWnd* focus = nullptr;
        CWnd* expected = nullptr;
        dialogs.AnswerOnce(CUserLoginDlg::IDD, [&](CDialog& d) {
            Type(d, "typed", nullptr);
            Press(d, IDC_LOGIN_FIND_USER);
            name = Text(d, IDC_LOGIN_NAME);
            focus = CWnd::GetFocus();
            expected = Item(d, c.focus);
            return kStayed;
        });
        RecordingLoginDlg dlg(FALSE, FALSE);
        dlg.DoModal();
        EXPECT_EQ(listed, (std::vector<CString>{"zed", "amy", "kim"}));   // the database's order
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(focus, expected);
        EXPECT_FALSE(dialogs.HadUnexpected());
    }
}

TEST_F(UserLoginDlgTest, FindUserAsksForASelectionBeforeOK)
{
    AddUsers({{"zed", "a"}, {"amy", "b"}});
    harness::CScriptedMessageBoxes boxes;
    boxes.Expect("Please click on a login name\nto select it and then click OK.", IDOK);
    CString chosen;
    bool stayed = false;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CFindUserDlg::IDD, [&](CDialog& find) {
        // Nothing is selected yet, so OK must show the box and leave the dialog open for the
        // choice that follows.
        Press(find, IDOK);
        stayed = find.IsWindowVisible() != FALSE;
        auto* list = dynamic_cast<CListBox*>(find.GetDialogItem(IDC_FIND_USER_LIST));
        list->SetCurSel(1);
        find.OnOK();
        // Read after OnOK(), which takes the name over from the list. Position 1 is "amy".
        chosen = static_cast<CFindUserDlg&>(find).GetSelectedName();
        return IDOK;
    });
    CFindUserDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(boxes.HadUnexpected());
    EXPECT_STREQ(chosen, "amy");
}

TEST_F(UserLoginDlgTest, ADoubleClickedNameIsChosenAtOnce)
{
    AddUsers({{"zed", "a"}, {"amy", "b"}});
    harness::CScriptedMessageBoxes boxes;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CFindUserDlg::IDD, [&](CDialog& find) {
        auto* list = dynamic_cast<CListBox*>(find.GetDialogItem(IDC_FIND_USER_LIST));
        // The mouse is aimed at the middle of the second item, taken from the list itself, so the
        // test does not depend on the height of a row.
        RECT item{};
        list->GetItemRect(1, &item);
        const CPoint centre((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        // A single click comes before the double click, as it does with a real mouse.
        harness::Click(list, centre);
        harness::DoubleClick(list, centre);
        // The script supplies this IDOK, so it proves only that the second item is selected. What
        // shows that the double click chose the name is GetSelectedName() below, since the test
        // never calls OnOK() itself.
        return list->GetCurSel() == 1 ? IDOK : kStayed;
    });
    CFindUserDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.GetSelectedName(), "amy");
    EXPECT_EQ(boxes.Count(), 0);
}

}   // namespace
