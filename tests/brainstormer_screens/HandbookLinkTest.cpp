// The link to a career's page of the Occupational Outlook Handbook: the
// frameset page written into the system folder, the browser it is handed
// to, the change of the handbook's base address and the installation value
// that switches the link off.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "app/HandbookBaseUrl.h"
#include "app/RegistryHelpers.h"
#include "brainstormer/screens/HandbookLink.h"
#include "brainstormer/screens/OOHUrlDlg.h"
#include "generated/BrainstormerResources.h"
#include "generated/FrameworkResources.h"
#include "platform/base/Registry.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/desktop/Shell.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/BrainstormerIds.h"
#include "tests/brainstormer_screens/CareerTableFixture.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Follows the link from a career's stored path to an opened browser, working on real files in a
// temporary program folder. Base address and path are joined into a frame page, which is compared
// byte for byte with ExpectedPage, and a shell hook records the address that would have gone to
// the browser. The base address lives in two places, the Url_OOH setting in the registry and the
// value set by SetOohBaseUrl, so the fixture sets both and the tests check both after a change.
// Answers to dialogs and message boxes are queued before the call that opens them.
constexpr const char* kHandbook = "https://www.bls.gov/ooh/";

// The page as the program must write it, around the main frame's address.
std::string ExpectedPage(const std::string& mainFrameSrc)
{
    // The whole page is spelled out, CRLF line ends included, because the tests compare complete
    // files. mainFrameSrc goes in as given, so a caller has to pass it already escaped.
    return "<html>\r\n"
           "<head>\r\n"
           "<title>Vocatrix Internet Link</title>\r\n"
           "</head>\r\n"
           "<frameset rows=\"67,*\">\r\n"
           "<frame name=\"header\" scrolling=\"no\" noresize target=\"main\" src=\"FrameTop.html\">\r\n"
           "<frame name=\"main\" scrolling=\"auto\" src=\"" +
           mainFrameSrc +
           "\">\r\n"
           "<noframes>\r\n"
           "<body>\r\n"
           "<p>This page uses frames, but your browser doesn't support them.</p>\r\n"
           "</body>\r\n"
           "</noframes>\r\n"
           "</frameset>\r\n"
           "</html>\r\n";
}

// Reads the stored address from the registry, not the one in use that GetOohBaseUrl returns, so
// that a test can tell the two apart.
std::string ReadUrlSetting()
{
    // If the read leaves the buffer alone, the result is this marker, which no test expects,
    // instead of uninitialised bytes.
    char buffer[512] = "(unreadable)";
    ReadRegString("Installation", "Url_OOH", buffer, sizeof buffer);
    return buffer;
}

// Gives each test its own program folder, a registry backed by a file in that folder, and a base
// address that is the same in the registry and in use. A later difference between the two
// therefore comes from the test itself.
class HandbookLinkTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        RegisterBrainstormerResources();
    }
    void SetUp() override
    {
        // Has to be read before SetProgramFolder replaces it; TearDown puts it back, since the
        // folder is a setting of the whole process.
        m_oldFolder = GetProgramFolder();
        fs::create_directories(m_dir / "system");
        SetProgramFolder(m_dir.c_str());
        // The reset comes before the hive file is named and the setting written, so that it cannot
        // undo either.
        RegResetForTests();
        // The hive gets a subfolder of its own, so a test can make saving fail by replacing that
        // folder without disturbing the page's folder.
        m_hive = m_dir / "registry" / "machine.reg";
        RegSetHiveFile(HKEY_LOCAL_MACHINE, m_hive.c_str());
        ASSERT_TRUE(WriteRegString("Installation", "Url_OOH", kHandbook, TRUE));
        SetOohBaseUrl(kHandbook);
        // Stands in for the browser start: it notes the address and reports success.
        SetShellOpenHook([this](const char* url) -> BOOL {
            m_opened.push_back(url);
            return TRUE;
        });
    }
    void TearDown() override
    {
        // The hook captured this fixture and must not outlive it.
        SetShellOpenHook({});
        SetOohBaseUrl("");
        // Counted before the reset, which could hide a key left open. A test that opens a key
        // itself has to close it too.
        EXPECT_EQ(RegCountOpenKeys(), 0);
        RegResetForTests();
        SetProgramFolder(m_oldFolder.c_str());
    }

    // The page names FrameTop.html by a relative address, so both files belong in this folder.
    std::string PagePath() const { return (m_dir / "system" / "InternetFrame.html").string(); }

    // A table of two careers: one with a handbook page, one without.
    void LoadCareers()
    {
        CareerSpec accountant;
        accountant.title = "Accountants and Auditors";
        accountant.description = "Prepare and examine financial records.";
        accountant.crosswalk1 = "13-2011\tAccountants and Auditors";
        accountant.oohPath = "business-and-financial/accountants-and-auditors.htm";
        CareerSpec astronomer;
        astronomer.title = "Astronomers";
        astronomer.description = "Study the sky.";
        astronomer.crosswalk1 = "19-2011";
        // The tests address careers by position: 0 is the accountant with a page, 1 the
        // astronomer, whose oohPath is left unset.
        m_careers.LoadCareers({accountant, astronomer});
    }

    // The Change OOH Url dialog answered with OK after typing over the
    // address; the address it showed and whether its edit had the focus
    // are kept.
    void AnswerUrlDialog(const char* entered)
    {
        // The script runs when the dialog opens, so this has to be called first. Only the pointer
        // entered is captured, and its text must live until then; the callers pass literals.
        m_dialogs.AnswerOnce(IDD_OOH_URL, [this, entered](CDialog& dlg) {
            CWnd* edit = dlg.GetDialogItem(IDC_OOH_URL);
            EXPECT_NE(edit, nullptr);
            // An ASSERT cannot be used in a lambda that returns a value, so the missing edit needs
            // its own way out.
            if (!edit)
                return IDCANCEL;
            // Address, focus and caption are read before the new text and the click change what
            // the dialog first showed.
            edit->GetWindowText(m_shownUrl);
            m_bEditHadFocus = CWnd::GetFocus() == edit;
            dlg.GetWindowText(m_dialogCaption);
            edit->SetWindowText(entered);
            EXPECT_TRUE(harness::ClickControl(&dlg, IDOK));
            // If OK left no result the script returns -1, which is neither IDOK nor IDCANCEL.
            return dlg.GetPendingModalResult().value_or(-1);
        });
    }

    // Must stay ahead of m_dir, whose initialiser calls path() on it.
    TempDir m_tempDir;
    const fs::path m_dir = m_tempDir.path();
    fs::path m_hive;
    std::string m_oldFolder;
    // Addresses in the order they were opened; empty means that the browser was not started.
    std::vector<std::string> m_opened;
    CareerTableFixture m_careers;
    harness::CScriptedDialogs m_dialogs;
    CString m_shownUrl;
    CString m_dialogCaption;
    bool m_bEditHadFocus = false;
};

// Joining leaves the slashes to the data: a base ending in "ooh" runs straight into "ocos001.htm",
// while a trailing and a leading slash both stay and give two.
TEST_F(HandbookLinkTest, FramePageJoinsBaseAndPathAsTheyStandEscapedForTheAttribute)
{
    // Ampersand, double quote and angle brackets are replaced in base and path alike. Apostrophe,
    // space, percent sign and the byte E9 stay, as none of them ends a double-quoted attribute.
    const struct {
        const char* name;
        const char* base;
        const char* path;
        std::string src;
    } cases[] = {
        {"the installation's address", kHandbook, "business-and-financial/accountants-and-auditors.htm",
         "https://www.bls.gov/ooh/business-and-financial/accountants-and-auditors.htm"},
        {"no separator is added", "https://www.bls.gov/ooh", "ocos001.htm", "https://www.bls.gov/oohocos001.htm"},
        {"none is removed", kHandbook, "/ocos001.htm", "https://www.bls.gov/ooh//ocos001.htm"},
        {"an address that would end the attribute", "https://www.bls.gov/ooh/?a=1&b=\"><script>x</script><x y=\"",
         "p&q.htm",
         "https://www.bls.gov/ooh/?a=1&amp;b=&quot;&gt;&lt;script&gt;x&lt;/script&gt;&lt;x y=&quot;p&amp;q.htm"},
        {"other bytes stay", "https://www.bls.gov/ooh/%7Ejob's page/", "caf\xE9.htm",
         "https://www.bls.gov/ooh/%7Ejob's page/caf\xE9.htm"},
        {"an empty base", "", "ocos001.htm", "ocos001.htm"},
    };
    // A longer page first: every write replaces the whole file.
    std::ofstream(PagePath(), std::ios::binary) << std::string(4000, 'x');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so the count covers this write alone.
        harness::CScriptedMessageBoxes boxes;
        ASSERT_TRUE(WriteInternetFrameFile(c.base, c.path, PagePath().c_str()));
        EXPECT_EQ(TempDir::ReadText(PagePath()), ExpectedPage(c.src));
        EXPECT_EQ(boxes.Count(), 0);
    }
}

// Each blocked path is tried twice, directly and through OpenHandbookPage, which finds the same
// path from the program folder. Both must return FALSE after one message.
TEST_F(HandbookLinkTest, PageThatCannotBeWrittenIsReportedAndTheBrowserNotStarted)
{
    LoadCareers();
    const struct {
        const char* name;
        void (*block)(const std::string& path);
    } cases[] = {
        {"a folder in the page's place", [](const std::string& path) { fs::create_directory(path); }},
        {"a read-only page",
         [](const std::string& path) {
             std::ofstream(path) << "old";
             fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares pointers, not texts: c refers into cases, so they match for the second entry.
        // The read-only case has to stay at index 1.
        if (c.name == cases[1].name && geteuid() == 0)
            continue;   // the superuser writes read-only files
        // Clears what the case before left behind; otherwise the read-only case would try to write
        // to a folder.
        fs::remove_all(PagePath());
        c.block(PagePath());
        harness::CScriptedMessageBoxes boxes;
        boxes.Expect("Unable to write", IDOK);
        EXPECT_FALSE(WriteInternetFrameFile(kHandbook, "ocos001.htm", PagePath().c_str()));
        boxes.Expect("Unable to write", IDOK);
        EXPECT_FALSE(OpenHandbookPage(m_careers.Table(), 0));
        ASSERT_EQ(boxes.Count(), 2);
        EXPECT_FALSE(boxes.HadUnexpected());
        const std::string message =
            "Unable to write the html file:\n" + PagePath() + "\nMake sure this file is not read-only.";
        // Expect was given only the beginning; here the whole text counts, path and line breaks
        // included, and is the same for both calls.
        for (const auto& box : boxes.Boxes()) {
            EXPECT_STREQ(box.text, message.c_str());
            EXPECT_EQ(box.type, static_cast<UINT>(MB_OK));
        }
        // In the read-only case an old page does exist, and it must not be shown in place of the
        // one asked for.
        EXPECT_TRUE(m_opened.empty());
        EXPECT_FALSE(IsWaitCursorShown());
    }
}

TEST_F(HandbookLinkTest, MoreInfoWritesTheCareersPageAndOpensItInTheBrowser)
{
    LoadCareers();
    SetOohBaseUrl("https://www.bls.gov/ooh/");
    EXPECT_TRUE(OpenHandbookPage(m_careers.Table(), 0));
    EXPECT_EQ(TempDir::ReadText(PagePath()),
              ExpectedPage("https://www.bls.gov/ooh/business-and-financial/accountants-and-auditors.htm"));
    // Comparing the whole vector checks the address and also that the browser was started just
    // once.
    EXPECT_EQ(m_opened, std::vector<std::string>{"file://" + PagePath()});
    EXPECT_FALSE(IsWaitCursorShown());

    // A career without a page reaches neither the file nor the browser.
    fs::remove(PagePath());
    EXPECT_FALSE(OpenHandbookPage(m_careers.Table(), 1));
    EXPECT_FALSE(fs::exists(PagePath()));
    EXPECT_EQ(m_opened.size(), 1u);

    // The header frame's page is part of the built program folder.
    EXPECT_TRUE(fs::is_regular_file(fs::path(VX_BINARY_DIR) / "system" / "FrameTop.html"));
}

// Yes to the first question accepts at once; No leads to the second, whose answer decides. Return
// value, stored setting and address in use have to agree in each case.
TEST_F(HandbookLinkTest, ChangeOohUrlAsksOnlyForAChangedAddressAndWritesWhatItAccepts)
{
    constexpr const char* kInstructed = "Were you instructed to make this change by Quorvane?";
    constexpr const char* kOwnRisk =
        "Since changing this URL can cause parts of Vocatrix\rto stop working, changes should only be made by\r"
        "instruction from Quorvane.\r\rDo you want to make this change at your own risk?";
    constexpr const char* kNew = "https://www.bls.gov/ooh/new/";
    // answers holds the replies in the order asked, and its size is the expected number of boxes,
    // so an empty list means no question. The last row differs only in the case of the scheme and
    // still asks: the comparison is by exact text.
    const struct {
        const char* name;
        const char* entered;
        std::vector<int> answers;
        BOOL changed;
    } cases[] = {
        {"instructed", kNew, {IDYES}, TRUE},
        {"not instructed, at own risk", kNew, {IDNO, IDYES}, TRUE},
        {"not instructed, not at own risk", kNew, {IDNO, IDNO}, FALSE},
        {"the same address", kHandbook, {}, FALSE},
        {"the same address in other letters asks", "HTTPS://www.bls.gov/ooh/", {IDYES}, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both copies are put back each round, because an accepted change leaves the new address
        // in them.
        ASSERT_TRUE(WriteRegString("Installation", "Url_OOH", kHandbook, TRUE));
        SetOohBaseUrl(kHandbook);
        harness::CScriptedMessageBoxes boxes;
        for (const int answer : c.answers)
            boxes.Expect(answer);
        AnswerUrlDialog(c.entered);

        EXPECT_EQ(ChangeOOHUrlSetting(), c.changed);

        EXPECT_STREQ(m_shownUrl, kHandbook);
        EXPECT_TRUE(m_bEditHadFocus);
        EXPECT_STREQ(m_dialogCaption, "Change Occupation Outlook Handbook URL");
        ASSERT_EQ(boxes.Count(), static_cast<int>(c.answers.size()));
        for (int i = 0; i < boxes.Count(); ++i) {
            EXPECT_STREQ(boxes.TextOf(i), i == 0 ? kInstructed : kOwnRisk);
            EXPECT_EQ(boxes.Boxes()[static_cast<std::size_t>(i)].type, static_cast<UINT>(MB_YESNO));
        }
        const std::string expected = c.changed ? c.entered : kHandbook;
        EXPECT_EQ(ReadUrlSetting(), expected);
        EXPECT_STREQ(GetOohBaseUrl(), expected.c_str());
    }
    // m_dialogs spans the rounds, unlike boxes, so one check at the end is enough.
    EXPECT_FALSE(m_dialogs.HadUnexpected());
}

TEST_F(HandbookLinkTest, ChangeOohUrlCancelledOrStartedWithoutASettingChangesNothingUntilAccepted)
{
    {
        m_dialogs.AnswerOnce(IDD_OOH_URL, IDCANCEL);
        harness::CScriptedMessageBoxes boxes;
        EXPECT_FALSE(ChangeOOHUrlSetting());
        EXPECT_EQ(boxes.Count(), 0);
        EXPECT_EQ(ReadUrlSetting(), kHandbook);
    }
    // No setting to start from: the dialog shows an empty address, and
    // an empty entry is then no change.
    HKEY key = nullptr;
    // Deletes the value and keeps its key, so what is tested is a missing value, not a missing
    // key.
    ASSERT_TRUE(OpenRegKey("Installation", &key, FALSE));
    ASSERT_EQ(RegDeleteValue(key, "Url_OOH"), ERROR_SUCCESS);
    RegCloseKey(key);
    {
        harness::CScriptedMessageBoxes boxes;
        AnswerUrlDialog("");
        EXPECT_FALSE(ChangeOOHUrlSetting());
        EXPECT_STREQ(m_shownUrl, "");
        EXPECT_EQ(boxes.Count(), 0);
    }
    {
        harness::CScriptedMessageBoxes boxes;
        boxes.Expect(IDYES);
        // The address in use is still kHandbook, yet entering it counts as a change: the dialog
        // starts from the stored setting, which is now empty.
        AnswerUrlDialog(kHandbook);
        EXPECT_TRUE(ChangeOOHUrlSetting());
        EXPECT_EQ(ReadUrlSetting(), kHandbook);
    }
}

TEST_F(HandbookLinkTest, ChangedAddressHoldsForTheRunWhereTheSettingsCannotBeWritten)
{
    LoadCareers();
    // A file where the settings' folder was: every save of them fails.
    fs::remove_all(m_hive.parent_path());
    // With a plain file in the folder's place the hive below it can be neither opened nor created,
    // whatever rights the user has.
    std::ofstream(m_hive.parent_path()) << "x";
    harness::CScriptedMessageBoxes boxes;
    boxes.Expect(IDYES);
    AnswerUrlDialog("https://www.bls.gov/ooh/mirror/");

    // TRUE says that the change was accepted, not that it was saved.
    EXPECT_TRUE(ChangeOOHUrlSetting());

    EXPECT_EQ(boxes.Count(), 1) << "the failed write is not reported";
    EXPECT_EQ(ReadUrlSetting(), kHandbook);
    EXPECT_STREQ(GetOohBaseUrl(), "https://www.bls.gov/ooh/mirror/");
    // The next More Info... uses it at once.
    EXPECT_TRUE(OpenHandbookPage(m_careers.Table(), 0));
    EXPECT_EQ(TempDir::ReadText(PagePath()),
              ExpectedPage("https://www.bls.gov/ooh/mirror/business-and-financial/accountants-and-auditors.htm"));
}

TEST_F(HandbookLinkTest, UrlEditTakesNoMoreThanTheStartUpReadsBack)
{
    m_dialogs.AnswerOnce(IDD_OOH_URL, [](CDialog& dlg) {
        auto* edit = dynamic_cast<CEdit*>(dlg.GetDialogItem(IDC_OOH_URL));
        EXPECT_NE(edit, nullptr);
        if (edit) {
            // The dialog opens with kHandbook in the edit; without this its characters would count
            // towards the limit.
            edit->SetWindowText("");
            harness::TypeText(edit, std::string(COOHUrlDlg::kMaxUrlLength + 5, 'u').c_str());
            EXPECT_EQ(edit->GetTextLength(), COOHUrlDlg::kMaxUrlLength);
        }
        return IDCANCEL;
    });
    COOHUrlDlg dlg(kHandbook, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// Being readable is what counts, not the content: even a text of a single zero byte switches the
// link off, and only the missing value checked first leaves it on.
TEST_F(HandbookLinkTest, DisableOohCountsWhenItsValueCanBeRead)
{
    EXPECT_FALSE(IsOOHDisabled());
    HKEY key = nullptr;
    ASSERT_TRUE(OpenRegKey("Installation", &key, FALSE));
    const DWORD one = 1;
    const struct {
        const char* name;
        DWORD type;
        std::vector<BYTE> data;
    } cases[] = {
        {"a number", REG_DWORD, {reinterpret_cast<const BYTE*>(&one), reinterpret_cast<const BYTE*>(&one) + 4}},
        {"a text", REG_SZ, {'y', 'e', 's', 0}},
        {"an empty text", REG_SZ, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each write replaces the type and data of the case before under the same name.
        ASSERT_EQ(RegSetValueEx(key, "DisableOOH", 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size())),
                  ERROR_SUCCESS);
        EXPECT_TRUE(IsOOHDisabled());
    }
    RegCloseKey(key);
}

}   // namespace
