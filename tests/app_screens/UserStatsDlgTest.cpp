/*
 * Runs the user statistics dialog, and the administration dialog that opens it, against user
 * database files written for the purpose. A test pins the clock, writes userinfo.dat under a
 * temporary program folder, scripts the answers to dialogs and message boxes, and then calls
 * DoModal. Script callbacks run while the dialog is open and copy what it shows into local
 * variables, which are compared after it has closed. The file, the clock and the scripts must
 * therefore be in place before DoModal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppPaths.h"
#include "app/screens/AdminDlg.h"
#include "app/screens/UserStatsDlg.h"
#include "generated/FrameworkResources.h"
#include "generated/ShellResources.h"
#include "platform/base/Clock.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Time.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"

namespace {

// Seconds since 1970 of a moment in local time (the tests run in UTC).
std::uint32_t At(int year, int month, int day)
{
    // Noon keeps the moment away from midnight, so a small shift in time cannot move it into
    // another day, month or year.
    return static_cast<std::uint32_t>(CTime(year, month, day, 12, 0, 0).GetTime());
}

// userinfo.dat of version 1.4 with users created at those times.
void WriteUsers(const std::string& path, const std::vector<std::uint32_t>& created)
{
    ByteWriter w;
    // The version holds 1 in its high word and 4 in its low word. The third field is the number of
    // user records that follow the header, so it must match the loop below.
    w.Dword(0x00010004).Word(30).Word(static_cast<unsigned>(created.size())).Dword(0).Dword(0);
    w.ShortString("").ShortString("");
    int n = 0;
    for (std::uint32_t t : created) {
        // The running number keeps the names distinct: the first record gets "user name 0" and
        // "user0".
        w.ShortString("user name " + std::to_string(n)).ShortString("pw").ShortString("user" + std::to_string(n));
        // The first value is the creation time, the one field of a record that differs by more
        // than its number.
        w.Dword(t).Dword(0).Dword(0).ShortString("").ShortString("").Dword(0);
        ++n;
    }
    TempDir::WriteAll(path, w.bytes());
}

CString Caption(CDialog& dlg, int id)
{
    // The cast gives null both for a missing control and for one of another class. The placeholder
    // text then makes the comparison fail readably instead of crashing the test.
    auto* panel = dynamic_cast<CSSPNCtrl*>(dlg.GetDialogItem(id));
    return panel ? panel->GetCaption() : CString("(no panel)");
}

CString Text(CDialog& dlg, int id)
{
    CString text;
    // The control is used unchecked, so the id must exist in the dialog.
    dlg.GetDialogItem(id)->GetWindowText(text);
    return text;
}

class UserStatsDlgTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        RegisterShellResources();
    }
    void SetUp() override
    {
        // The data folder must exist before a test writes the user file into it. Pointing the
        // program folder at the temporary directory makes the dialog read that file. The test
        // framework builds a new fixture for each test, so no test sees the users of another.
        std::filesystem::create_directories(m_dir.File("data"));
        SetProgramFolder(m_dir.path().c_str());
    }
    std::string UserFile() const { return m_dir.File("data/userinfo.dat"); }

    TempDir m_dir;
};

// What the dialog showed first.
struct Shown {
    int year = 0;
    CString yearCaption;
    CString allUsers;
    std::vector<CString> counts;   // total, September ... August
};

TEST_F(UserStatsDlgTest, ShowsTheCurrentYearElseTheNewestOfTheTenYearsBefore)
{
    struct Case {
        const char* name;
        std::vector<int> years;   // one user created in each
        int expected;             // 0: none recent enough
    };
    // With the clock in 2026 the oldest accepted year is 2026 - 10 = 2016, so 2016 and 2015 test
    // the two sides of the limit. The years are deliberately unsorted where the newest must be
    // found.
    const Case cases[] = {
        {"the current year has users", {2020, 2026, 2025}, 2026},
        {"the newest users are three years old", {2017, 2023, 2020}, 2023},
        {"ten years back is still looked at", {2016}, 2016},
        {"eleven years back is not", {2015, 2014}, 0},
    };
    const CClock::CFixedScope now(At(2026, 6, 15));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> created;
        for (int year : c.years)
            created.push_back(At(year, 3, 1));
        WriteUsers(UserFile(), created);

        harness::CScriptedMessageBoxes boxes;
        if (c.expected == 0)
            boxes.Expect("User Statictics error #505. Please contact Quorvane.", IDOK);
        // No case expects -1, so a callback that never ran would fail the check, even where 0 is
        // expected.
        int shownYear = -1;
        std::vector<CString> items;
        harness::CScriptedDialogs dialogs;
        // The callback has to run in the case without a recent year too, because the combo's items
        // are checked there as well.
        dialogs.AnswerAlways(CUserStatsDlg::IDD, [&](CDialog& dlg) {
            auto& stats = static_cast<CUserStatsDlg&>(dlg);
            shownYear = stats.GetShownYear();
            for (int i = 0; i < stats.m_cbYear.GetCount(); ++i) {
                CString item;
                stats.m_cbYear.GetLBText(i, item);
                items.push_back(item);
            }
            return IDOK;
        });
        CUserStatsDlg dlg;
        dlg.DoModal();

        EXPECT_EQ(boxes.Count(), c.expected == 0 ? 1 : 0);
        EXPECT_FALSE(boxes.HadUnexpected());
        EXPECT_EQ(shownYear, c.expected);
        // The combo lists the years in the order their first users came.
        ASSERT_EQ(items.size(), c.years.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(std::string(items[i].GetString()), std::to_string(c.years[i]));
    }
}

TEST_F(UserStatsDlgTest, NoRecentYearClosesTheDialogWithCancel)
{
    const CClock::CFixedScope now(At(2026, 6, 15));
    WriteUsers(UserFile(), {At(2001, 1, 1)});
    harness::CScriptedMessageBoxes boxes;
    // A fragment of the message is enough here. The box is answered with OK, yet the dialog itself
    // must return Cancel.
    boxes.Expect("#505", IDOK);
    CUserStatsDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(UserStatsDlgTest, AnUnreadableDatabaseClosesTheDialogWithCancel)
{
    ByteWriter w;
    // Same header layout as in WriteUsers with no users, but with 2 in the high word of the
    // version.
    w.Dword(0x00020004).Word(10).Word(0).Dword(0).Dword(0).ShortString("").ShortString("");   // version 2.4
    TempDir::WriteAll(UserFile(), w.bytes());
    harness::CScriptedMessageBoxes boxes;
    boxes.Expect("requires user database version", IDOK);
    CUserStatsDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(boxes.HadUnexpected());
}

TEST_F(UserStatsDlgTest, MonthsRunFromSeptemberToAugustAndAnotherYearCanBeChosen)
{
    const CClock::CFixedScope now(At(2026, 11, 20));
    // Years are calendar years although the columns begin with September. For 2026, 2 September
    // falls in column 0, 1 November in column 2, both January dates in column 4 and 31 August in
    // column 11, five in total. 24 December 2025 is alone in column 3 of its year.
    WriteUsers(UserFile(),
               {At(2026, 9, 2), At(2026, 1, 10), At(2026, 1, 31), At(2026, 8, 31), At(2025, 12, 24), At(2026, 11, 1)});
    struct Expected {
        int year;
        const char* total;
        const char* months[12];   // September ... August
    };
    const Expected first{2026, "5", {"1", "0", "1", "0", "2", "0", "0", "0", "0", "0", "0", "1"}};
    const Expected chosen{2025, "1", {"0", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0"}};

    std::vector<Shown> shown;
    const auto capture = [&shown](CDialog& dlg) {
        Shown s;
        s.year = static_cast<CUserStatsDlg&>(dlg).GetShownYear();
        s.yearCaption = Caption(dlg, IDC_STATS_YEAR_PANEL);
        s.allUsers = Caption(dlg, IDC_STATS_ALL_USERS);
        s.counts.push_back(Text(dlg, IDC_STATS_YEAR_TOTAL));
        // Relies on the twelve month controls having consecutive ids, beginning with September.
        for (int i = 0; i < 12; ++i)
            s.counts.push_back(Text(dlg, IDC_STATS_SEPTEMBER + i));
        shown.push_back(s);
    };
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CUserStatsDlg::IDD, [&](CDialog& dlg) {
        auto& stats = static_cast<CUserStatsDlg&>(dlg);
        capture(dlg);
        // The user picks 2025, the second year to appear.
        stats.m_cbYear.SetCurSel(1);
        // Selecting an item from code sends no change notification, so the message a real choice
        // would cause is sent by hand.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STATS_YEAR, CBN_SELCHANGE),
                        static_cast<LPARAM>(static_cast<std::intptr_t>(stats.m_cbYear.GetSafeHwnd())));
        capture(dlg);
        return IDOK;
    });
    CUserStatsDlg dlg;
    dlg.DoModal();

    ASSERT_EQ(shown.size(), 2u);
    int step = 0;
    for (const Expected& e : {first, chosen}) {
        SCOPED_TRACE(e.year);
        const Shown& s = shown[static_cast<std::size_t>(step++)];
        EXPECT_EQ(s.year, e.year);
        EXPECT_EQ(std::string(s.yearCaption.GetString()), "Total Users in " + std::to_string(e.year) + ":");
        // The overall count stays at 6 for both years; only the yearly figures follow the
        // selection.
        EXPECT_STREQ(s.allUsers, "6");
        EXPECT_STREQ(s.counts[0], e.total);
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            EXPECT_STREQ(s.counts[static_cast<std::size_t>(1 + i)], e.months[i]);
        }
    }
}

TEST_F(UserStatsDlgTest, AdministrationOpensTheWelcomeSettingsAndTheStatistics)
{
    const CClock::CFixedScope now(At(2026, 6, 15));
    WriteUsers(UserFile(), {At(2026, 1, 1)});
    CAppOptions options;
    COLORREF panelBack[3] = {};
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CAdminDlg::IDD, [&](CDialog& dlg) {
        int i = 0;
        for (int id : {IDC_ADMIN_WELCOME_PANEL, IDC_ADMIN_STATS_PANEL, IDC_ADMIN_SEPARATOR})
            panelBack[i++] = static_cast<CSSPNCtrl*>(dlg.GetDialogItem(id))->GetBackColor();
        EXPECT_TRUE(harness::ClickControl(&dlg, IDC_ADMIN_SET_WELCOME));
        EXPECT_TRUE(harness::ClickControl(&dlg, IDC_ADMIN_SHOW_STATS));
        return IDOK;
    });
    // The clicks above open these dialogs from inside the outer one's callback, so their answers
    // must be registered before the outer DoModal starts.
    dialogs.AnswerOnce(957, IDCANCEL);
    dialogs.AnswerOnce(CUserStatsDlg::IDD, IDOK);
    CAdminDlg dlg(options);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The list is in opening order: administration first, then the welcome settings, then the
    // statistics.
    EXPECT_EQ(dialogs.Opened(), (std::vector<UINT>{956, 957, 868}));
    EXPECT_FALSE(dialogs.HadUnexpected());
    for (COLORREF back : panelBack)
        EXPECT_EQ(back, GetSysColor(COLOR_BTNFACE));
}

}   // namespace
