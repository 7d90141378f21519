#pragma once
// The journal's dates as the Life Analyzer writes and lists them: the month
// names, a page date in words ("March 5, 1998"), and the toolbar's three
// date boxes, filled from the journal's tree and read back.
#include "platform/base/Types.h"

class CComboBox;
class CDayEntry;
class CMonthEntry;
class CYearEntry;

// Index 0 is empty; 1 to 12 are "January" to "December".
extern const char* const g_MonthNames[13];

// "%s %d, %d" with the month's name, the day and the year, in one buffer
// that the next call overwrites.
const char* FormatDate(int year, int month, int day);
// The number 1-12 of the first month name equal to name; 13 when none is.
int MonthFromName(const char* name);

// The selected item of a box read as a number (as atoi reads it: 0 for no
// selection) or as a month's name (13 for no selection).
int GetComboNumber(const CComboBox& combo);
int GetComboMonth(const CComboBox& combo);

// The year's month names in ascending order; month 0 selects the first
// item and takes its month. Returns the year's month of that number, or
// null.
CMonthEntry* FillMonthCombo(CYearEntry& year, CComboBox& combo, int month);
// The month's day numbers in ascending order; day 0 selects the first item
// and takes its day. Returns the month's page of that day, or null.
CDayEntry* FillDayCombo(CMonthEntry& month, CComboBox& combo, int day);
