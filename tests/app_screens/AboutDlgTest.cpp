/*
 * Checks the version texts and the contents of the About and Product Support dialogs. The
 * formatting functions are called directly with tables of numbers and strings. The dialogs are run
 * modally with a scripted answer: a callback reads the controls while the dialog is open and
 * returns the button that closes it, and the test compares the copied values afterwards. The About
 * dialog takes the user database version from data/userinfo.dat in the program folder, so the
 * fixture points that folder at a temporary one before each of its tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AppPaths.h"
#include "app/screens/AboutDlg.h"
#include "app/screens/ProductSupportDlg.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "generated/ProgramVersion.h"
#include "generated/ShellResources.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"

namespace {

TEST(AboutVersionText, ShowsTheBuildAsAReleaseLetterOnlyWithAThirdNumber)
{
    struct Case {
        int a, b, c, d;
        const char* text;
    };
    // The third number follows the second without a dot, so 2, 10, 13 reads 2.1013. The fourth
    // becomes a letter, 1 to 4 giving a to d; 0 and 5 give none. If the third is 0, both are
    // dropped, whatever the fourth says.
    const Case cases[] = {
        {1, 4, 2, 1, "1.42a"}, {1, 4, 2, 2, "1.42b"}, {1, 4, 2, 3, "1.42c"},
        {1, 4, 2, 4, "1.42d"}, {1, 4, 2, 5, "1.42"},  {1, 4, 2, 0, "1.42"},
        {1, 4, 0, 1, "1.4"},   {1, 0, 0, 1, "1.0"},   {2, 10, 13, 2, "2.1013b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(CAboutDlg::FormatProgramVersion(c.a, c.b, c.c, c.d), c.text);
    }
}

TEST(AboutVersionText, ReadsTheProductVersionAsFourNumbers)
{
    struct Case {
        const char* version;
        const char* text;
    };
    // The parts are separated by commas. A null pointer or a text without four numbers gives an
    // empty string, not a partial version.
    const Case cases[] = {
        {"1,4,2,1", "1.42a"},
        {"1,0,0,1", "1.0"},
        {"3,1,0,0", "3.1"},
        {"1,4,2", ""},   // three numbers are not a version
        {"", ""},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version ? c.version : "(null)");
        EXPECT_STREQ(CAboutDlg::FormatProgramVersion(c.version), c.text);
    }
}

class AboutDlgTest : public testing::Test {
protected:
    // Dialogs are built from these registered resources, so registration comes before the first
    // test; once is enough for the suite.
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        RegisterShellResources();
    }
    void SetUp() override
    {
        std::filesystem::create_directories(m_dir.File("data"));
        SetProgramFolder(m_dir.path().c_str());
    }
    // An empty user database of that version.
    void WriteDatabase(std::uint32_t version)
    {
        ByteWriter w;
        // Header fields in file order, 18 bytes in all. The capacity is 10 and the count 0, so no
        // records follow.
        w.Dword(version).Word(10).Word(0).Dword(0).Dword(0).ShortString("").ShortString("");
        TempDir::WriteAll(m_dir.File("data/userinfo.dat"), w.bytes());
    }

    TempDir m_dir;
};

// Gives an empty text for a missing control, so a wrong number shows up as a failed comparison
// instead of a crash.
CString Text(CDialog& dlg, int id)
{
    CString text;
    if (CWnd* item = dlg.GetDialogItem(id))
        item->GetWindowText(text);
    return text;
}

TEST_F(AboutDlgTest, ShowsTheProgramCareerAndUserDatabaseVersions)
{
    struct Case {
        const char* name;
        std::uint32_t version;   // 0: no database file yet
        const char* shown;
    };
    // The low word is shown as a decimal number, so 0x0001000C reads 1.12. Without a file the
    // dialog shows the version a new database would get, 1.4.
    const Case cases[] = {
        {"database 1.4", 0x00010004, "1.4"},
        {"database 1.12", 0x0001000C, "1.12"},
        {"no database yet", 0, "1.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_dir.File("data/userinfo.dat"));
        if (c.version)
            WriteDatabase(c.version);
        CString program, userDb, careerDb;
        COLORREF legalBack = 0;
        harness::CScriptedDialogs dialogs;
        // The callback must be set before DoModal, which does not return until the dialog is
        // answered. It copies the values out while the controls can still be read.
        dialogs.AnswerOnce(CAboutDlg::IDD, [&](CDialog& dlg) {
            program = Text(dlg, IDC_ABOUT_PROGRAM_VERSION);
            userDb = Text(dlg, IDC_ABOUT_USERDB_VERSION);
            careerDb = Text(dlg, IDC_ABOUT_CAREERDB_VERSION);
            if (auto* legal = dynamic_cast<CSSPNCtrl*>(dlg.GetDialogItem(IDC_ABOUT_LEGAL)))
                legalBack = legal->GetBackColor();
            return IDOK;
        });
        // The career database version is handed in by the caller and shown as it is; no career
        // file is needed.
        CAboutDlg dlg("2.3");
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_STREQ(program, CAboutDlg::FormatProgramVersion(VX_PRODUCT_VERSION));
        // A malformed product version would format to an empty text on both sides of the
        // comparison above, so that comparison alone would not notice it.
        EXPECT_FALSE(program.IsEmpty());
        EXPECT_STREQ(userDb, c.shown);
        EXPECT_STREQ(careerDb, "2.3");
        EXPECT_EQ(legalBack, GetSysColor(COLOR_BTNFACE));
    }
}

TEST_F(AboutDlgTest, AnUnusableUserDatabaseClosesTheDialogWithCancel)
{
    // Major version 2 is refused on loading. The dialog then closes by itself, so no answer is
    // scripted for it, only for the message box that appears first.
    WriteDatabase(0x00020000);
    harness::CScriptedMessageBoxes boxes;
    boxes.Expect("requires user database version 1 but is using version 2", IDOK);
    CAboutDlg dlg("2.3");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(boxes.HadUnexpected());
}

TEST_F(AboutDlgTest, AboutAndProductSupportShowTheLogo)
{
    // The casts give both numbers the same type, which the braced list needs.
    for (UINT id : {UINT(CAboutDlg::IDD), UINT(CProductSupportDlg::IDD)}) {
        SCOPED_TRACE(id);
        bool hasLogo = false;
        harness::CScriptedDialogs dialogs;
        const int logoId = id == CAboutDlg::IDD ? int(IDC_ABOUT_LOGO) : int(IDC_SUPPORT_LOGO);
        dialogs.AnswerOnce(id, [&hasLogo, logoId](CDialog& dlg) {
            auto* logo = dynamic_cast<CStatic*>(dlg.GetDialogItem(logoId));
            // The control has to exist and to hold a picture; an empty frame would not count as a
            // logo.
            hasLogo = logo && logo->GetBitmap() != nullptr;
            return IDOK;
        });
        if (id == CAboutDlg::IDD) {
            CAboutDlg dlg("2.3");
            dlg.DoModal();
        } else {
            CProductSupportDlg dlg;
            dlg.DoModal();
        }
        EXPECT_TRUE(hasLogo);
        EXPECT_FALSE(dialogs.HadUnexpected());
    }
}

// Support comes from the program's own help and from the career office
// that runs it; the dialog names no address that nobody answers.
TEST_F(AboutDlgTest, ProductSupportSendsTheUserToTheHelpAndTheAdministrator)
{
    std::string shown;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CProductSupportDlg::IDD, [&shown](CDialog& dlg) {
        for (CWnd* item : GetChildWindowsInOrder(&dlg)) {
            CString text;
            // These panels keep their text as a caption, so it is asked for separately from the
            // ordinary window text.
            if (auto* panel = dynamic_cast<CSSPNCtrl*>(item))
                text = panel->GetCaption();
            else
                item->GetWindowText(text);
            // The line break keeps neighbouring texts apart, so a search cannot match across two
            // controls.
            shown += std::string(text.GetString()) + "\n";
        }
        return IDOK;
    });
    CProductSupportDlg dlg;
    dlg.DoModal();
    EXPECT_FALSE(dialogs.HadUnexpected());
    // Prints the whole collected text when one of the searches below fails.
    SCOPED_TRACE(shown);
    for (const char* part : {"Help Topics", "F1", "administrator", "career office"})
        EXPECT_NE(shown.find(part), std::string::npos) << part;
    for (const char* address : {"@", "http", "www.", ".com", ".org"})
        EXPECT_EQ(shown.find(address), std::string::npos) << address;
}

}   // namespace
