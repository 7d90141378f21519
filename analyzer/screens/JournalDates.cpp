/*
 * Turns dates into text and back, and fills the month and day boxes from the journal tree. The
 * fill functions rebuild a box from the sorted numbers of a year or month, select an item and
 * return the tree entry for that number. An item holds nothing but its text, so a selection is
 * read back by parsing it with atoi or matching it against g_MonthNames.
 */
#include "analyzer/screens/JournalDates.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "analyzer/MonthEntry.h"
#include "analyzer/YearEntry.h"
#include "platform/base/String.h"
#include "platform/ui/controls/ComboBox.h"

const char* const g_MonthNames[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                      "July", "August",  "September", "October", "November", "December"};

const char* FormatDate(int year, int month, int day)
{
    static char buffer[64];
    // The range test matters because MonthFromName returns 13 for an unknown name, which would
    // index past the table.
    const char* name = month >= 1 && month <= 12 ? g_MonthNames[month] : "";
    std::snprintf(buffer, sizeof buffer, "%s %d, %d", name, day, year);
    return buffer;
}

int MonthFromName(const char* name)
{
    int month = 1;
    // The search starts at 1, so entry 0 never matches; a null name is compared as an empty string
    // and ends at 13.
    while (month <= 12 && std::strcmp(g_MonthNames[month], name ? name : "") != 0)
        ++month;
    return month;
}

namespace {

CString SelectedText(const CComboBox& combo)
{
    CString text;
    const int selection = combo.GetCurSel();
    if (selection != CB_ERR)
        combo.GetLBText(selection, text);
    return text;
}

// The box shows the selection it was given at once.
void Repaint(CComboBox& combo)
{
    combo.Invalidate();
    combo.UpdateWindow();
}

}   // namespace

int GetComboNumber(const CComboBox& combo) { return std::atoi(SelectedText(combo)); }

int GetComboMonth(const CComboBox& combo) { return MonthFromName(SelectedText(combo)); }

CMonthEntry* FillMonthCombo(CYearEntry& year, CComboBox& combo, int month)
{
    combo.ResetContent();
    std::vector<int> months;
    const int count = year.GetSortedMonths(months);
    for (int i = 0; i < count; ++i)
        combo.AddString(g_MonthNames[months[static_cast<std::size_t>(i)]]);
    if (month != 0) {
        combo.SelectString(-1, month >= 1 && month <= 12 ? g_MonthNames[month] : "");
    } else {
        combo.SetCurSel(0);
        // The caller left the choice open, so the month is read back from the box for the lookup
        // below. An empty box reads as 13.
        month = GetComboMonth(combo);
    }
    Repaint(combo);
    return year.FindMonth(month, FIND_ONLY);
}

CDayEntry* FillDayCombo(CMonthEntry& month, CComboBox& combo, int day)
{
    combo.ResetContent();
    std::vector<int> days;
    const int count = month.GetSortedDays(days);
    for (int i = 0; i < count; ++i)
        combo.AddString(std::to_string(days[static_cast<std::size_t>(i)]).c_str());
    if (day != 0) {
        combo.SelectString(-1, std::to_string(day).c_str());
    } else {
        combo.SetCurSel(0);
        // As with the months, the lookup needs the day that was really selected; an empty box
        // reads as 0.
        day = GetComboNumber(combo);
    }
    Repaint(combo);
    return month.FindDay(day, FIND_ONLY);
}
