// The "New Date" dialog: the date of a new journal page.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "analyzer/screens/AnalyzerScreens.h"
#include "analyzer/screens/NewDateDlg.h"
#include "platform/base/Clock.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/draw/ClientDC.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/support/ComboBoxTexts.h"

namespace {

// Gives the text of the selected item, or an empty string when nothing is selected. An empty list
// and a list without a selection therefore look the same to the caller.
std::string Selection(CComboBox& combo)
{
    CString text;
    // GetCurSel is -1 without a selection, and -1 is no index that GetLBText could read.
    if (combo.GetCurSel() >= 0)
        combo.GetLBText(combo.GetCurSel(), text);
    return text.GetString();
}

// The dialog reads today from CClock, so a test calls SetToday before it constructs or runs one.
// TearDown puts the clock back, because the fixed time is shared by the whole process and would
// otherwise reach later tests.
class NewDateDlgTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterAnalyzerScreens(); }
    void TearDown() override { CClock::Reset(); }

    // Today (noon; the tests run in UTC).
    static void SetToday(int year, int month, int day)
    {
        std::tm tm{};
        // tm counts years from 1900 and months from 0: 15 January 2026 is stored as 126, 0, 15.
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = 12;
        // timegm reads the fields as UTC, where mktime would apply the local time zone.
        CClock::SetFixed(timegm(&tm));
    }

    // Runs the dialog with the steps; the result it ended with.
    static int Run(CNewDateDlg& dlg, const std::function<int(CNewDateDlg&)>& steps)
    {
        // The script has to outlive DoModal, which runs the steps while the dialog is open. The
        // cast is sound because the answer is bound to this dialog's own IDD.
        harness::CScriptedDialogs dialogs;
        dialogs.AnswerOnce(CNewDateDlg::IDD, [&](CDialog& dialog) { return steps(static_cast<CNewDateDlg&>(dialog)); });
        return dlg.DoModal();
    }
};

TEST_F(NewDateDlgTest, OffersThisYearAndTheLastEveryMonthAndDaysOneToThirtyOneWithTodaySelected)
{
    // The dates sit at the ends of the lists: first month and first day, a leap day, last month
    // and last day. The year 2000 also makes the two offered years differ in every digit.
    const struct {
        int year, month, day;
        const char* years[2];
        const char* monthName;
        const char* dayText;
    } cases[] = {
        {2026, 1, 1, {"2025", "2026"}, "January", "1"},
        {2024, 2, 29, {"2023", "2024"}, "February", "29"},
        {2000, 12, 31, {"1999", "2000"}, "December", "31"},
    };
    const std::vector<std::string> months = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
    std::vector<std::string> days;
    for (int d = 1; d <= 31; ++d)
        days.push_back(std::to_string(d));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        SetToday(c.year, c.month, c.day);
        CNewDateDlg dlg;
        Run(dlg, [&](CNewDateDlg& d) {
            CString caption;
            d.GetWindowText(caption);
            EXPECT_EQ(caption, "New Date");
            EXPECT_EQ(ComboBoxTexts(d.GetYearCombo()), (std::vector<std::string>{c.years[0], c.years[1]}));
            EXPECT_EQ(Selection(d.GetYearCombo()), std::to_string(c.year));
            // Sorting is by text, which for four-digit years is also the order of time.
            EXPECT_NE(d.GetYearCombo().GetStyle() & CBS_SORT, 0u);
            EXPECT_EQ(ComboBoxTexts(d.GetMonthCombo()), months);
            EXPECT_EQ(Selection(d.GetMonthCombo()), c.monthName);
            // The list holds all 31 days in February too; it does not follow the selected month.
            EXPECT_EQ(ComboBoxTexts(d.GetDayCombo()), days);
            EXPECT_EQ(Selection(d.GetDayCombo()), c.dayText);
            return IDCANCEL;
        });
    }
}

TEST_F(NewDateDlgTest, OKGivesTheChosenDateEvenADayTheMonthLacks)
{
    SetToday(2026, 1, 15);
    CNewDateDlg dlg;
    const int result = Run(dlg, [&](CNewDateDlg& d) {
        // The keys a user presses in the lists: the year before, the next
        // month; the day picked from its list.
        d.GetYearCombo().SetFocus();
        // The years ascend, so Up moves from 2026 to 2025. The focus is set first because the key
        // is meant for the focused list.
        EXPECT_TRUE(harness::PressKey(&d.GetYearCombo(), VK_UP));
        d.GetMonthCombo().SetFocus();
        EXPECT_TRUE(harness::PressKey(&d.GetMonthCombo(), VK_DOWN));
        // A start of -1 searches from the first item; "31" is found at index 30.
        d.GetDayCombo().SetCurSel(d.GetDayCombo().FindStringExact(-1, "31"));
        EXPECT_TRUE(harness::ClickControl(&d, IDOK));
        // The click is handled while the steps are still running, so the result is read as
        // pending. If the click did not end the dialog, -1 comes back, which equals neither IDOK
        // nor IDCANCEL, and the test fails.
        return d.GetPendingModalResult().value_or(-1);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_nYear, 2025);
    // The month is counted from 1, although February has index 1 in its list. Together with day 31
    // this is no real date: the dialog hands over the three choices as picked.
    EXPECT_EQ(dlg.m_nMonth, 2);
    EXPECT_EQ(dlg.m_nDay, 31);
}

TEST_F(NewDateDlgTest, OKWithoutChangesGivesTodayAndCancelGivesNothing)
{
    SetToday(2026, 7, 4);
    CNewDateDlg ok;
    EXPECT_EQ(Run(ok,
                  [](CNewDateDlg& d) {
                      harness::ClickControl(&d, IDOK);
                      return d.GetPendingModalResult().value_or(-1);
                  }),
              IDOK);
    EXPECT_EQ(std::vector<int>({ok.m_nYear, ok.m_nMonth, ok.m_nDay}), std::vector<int>({2026, 7, 4}));

    CNewDateDlg cancelled;
    EXPECT_EQ(Run(cancelled,
                  [](CNewDateDlg& d) {
                      harness::ClickControl(&d, IDCANCEL);
                      return d.GetPendingModalResult().value_or(-1);
                  }),
              IDCANCEL);
    // The members stay 0 after Cancel, so a caller must look at the result before using them.
    EXPECT_EQ(std::vector<int>({cancelled.m_nYear, cancelled.m_nMonth, cancelled.m_nDay}), std::vector<int>({0, 0, 0}));
}

TEST_F(NewDateDlgTest, EveryLabelAndItemFitsItsControl)
{
    SetToday(2026, 9, 30);
    CNewDateDlg dlg;
    Run(dlg, [&](CNewDateDlg& d) {
        std::vector<std::string> labels;
        // Visits each direct child of the dialog; controls that are neither labels nor combo boxes
        // are passed over.
        for (CWnd* child = d.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            CString text;
            child->GetWindowText(text);
            CRect rect;
            child->GetClientRect(&rect);
            CClientDC dc(child);
            // Text must be measured in the control's own font, not the default font of the device
            // context. The old font goes back in before the context is destroyed.
            CFont* old = dc.SelectObject(child->GetFont());
            if (dynamic_cast<CStatic*>(child)) {
                labels.emplace_back(text.GetString());
                const CSize extent = dc.GetTextExtent(text, text.GetLength());
                EXPECT_LE(extent.cx, rect.Width()) << text;
                EXPECT_LE(extent.cy, rect.Height()) << text;
            } else if (auto* combo = dynamic_cast<CComboBox*>(child)) {
                // Beside the drop-down arrow.
                const int room = rect.Width() - GetSystemMetrics(SM_CXVSCROLL) - 4;
                // Every item is measured, not just the selected one, since the user can choose a
                // wider one.
                for (const std::string& item : ComboBoxTexts(*combo))
                    EXPECT_LE(dc.GetTextExtent(item.c_str(), static_cast<int>(item.size())).cx, room) << item;
            }
            dc.SelectObject(old);
        }
        // Sorted so that the order of the child windows does not matter; a missing, extra or
        // renamed label still fails.
        std::sort(labels.begin(), labels.end());
        EXPECT_EQ(labels, (std::vector<std::string>{"Day", "Month", "Year"}));
        return IDCANCEL;
    });
}

}   // namespace
