/*
 * Prints a journal as an indented tree of years, months, days and entries. DumpAnalyzer reads the
 * user's journal piece by piece, because it may end before the version byte or right after the tip
 * flags, and each of these ends gets its own message. DumpInitAnalyzer loads its file in one call
 * and adds the page to show. Both fill a local CJournal and hand it to DumpYears.
 */
#include <cstdio>
#include <string>

#include "analyzer/Journal.h"
#include "platform/base/Archive.h"
#include "platform/base/Cp1252.h"
#include "tools/ComponentDumpers.h"
#include "tools/DumpText.h"

namespace {

// The empty first name lets a month number be the index without subtracting one: month 3 gives
// "March".
const char* const kMonthNames[] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                   "July", "August",  "September", "October", "November", "December"};

// Only a count of exactly 1 takes the singular: 1 gives "1 page", 0 gives "0 pages".
std::string Plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

void DumpEntry(const CEntryInfo& entry, int number, std::ostream& out)
{
    out << "        entry " << number << ": " << Quoted(entry.m_strDescription) << "\n";
    out << "          rating: " << entry.m_nRating << "\n";
    out << "          attributes: " << entry.GetAttributeCount() << "\n";
    for (int a = 0; a < entry.GetAttributeCount(); ++a) {
        const CAttribute* attribute = entry.GetAttributeAt(a);
        // The name is null for an id that has none, and a null char pointer must not go to the
        // stream, so a fixed text replaces it.
        const char* name = attribute->GetName();
        out << "            " << attribute->GetRuntimeClass()->m_lpszClassName << " " << attribute->GetId() << " "
            << (name ? name : "(unknown id)") << "\n";
    }
    out << "          reserved: " << entry.m_dwReserved1 << ", " << entry.m_dwReserved2 << ", "
        << Quoted(entry.m_strReserved) << "\n";
}

// The years in file order, every page and entry as stored.
void DumpYears(const CJournal& journal, std::ostream& out)
{
    out << "years: " << journal.GetYearCount() << "\n";
    for (int y = 0; y < journal.GetYearCount(); ++y) {
        const CYearEntry* year = journal.GetYearAt(y);
        out << "  year " << year->GetYear() << ": " << Plural(year->GetMonthCount(), "month", "months") << "\n";
        for (int m = 0; m < year->GetMonthCount(); ++m) {
            const CMonthEntry* month = year->GetMonthAt(m);
            out << "    month " << month->GetMonth() << " " << kMonthNames[month->GetMonth()] << ": "
                << Plural(month->GetDayCount(), "page", "pages") << "\n";
            for (int d = 0; d < month->GetDayCount(); ++d) {
                const CDayEntry* day = month->GetDayAt(d);
                out << "      day " << day->GetDay() << ": " << Plural(day->GetEntryCount(), "entry", "entries")
                    << "\n";
                for (int e = 0; e < day->GetEntryCount(); ++e)
                    DumpEntry(*day->GetEntryAt(e), e + 1, out);
            }
        }
    }
}

const char* TipText(BOOL flag) { return flag ? " (starts by itself)" : ""; }

}   // namespace

void DumpAnalyzer(CArchive& ar, std::ostream& out)
{
    if (ar.BytesRemaining() == 0) {
        out << "empty: a new journal (today's page only)\n";
        return;
    }
    CJournal journal;
    // The version is read here only to be printed. It must be taken off the archive first, because
    // SerializeTipFlags continues at the byte after it.
    const int version = ar.ReadByte();
    journal.SerializeTipFlags(ar);
    out << "format version: " << version << "\n";
    out << "entries screen tip tour: " << journal.m_bEntriesTip << TipText(journal.m_bEntriesTip) << "\n";
    out << "analysis screen tip tour: " << journal.m_bAnalysisTip << TipText(journal.m_bAnalysisTip) << "\n";
    // The end is tested again, since a file may hold just the version and the flags. Reading years
    // from it would ask for bytes that aren't there.
    if (ar.BytesRemaining() == 0) {
        out << "no body: a new journal (today's page only)\n";
        return;
    }
    // As stored: loading would also drop the empty pages of other days.
    journal.SerializeYears(ar);
    DumpYears(journal, out);
    out << "entries in all: " << journal.CountEntries() << "\n";
}

void DumpInitAnalyzer(CArchive& ar, std::ostream& out)
{
    CJournal journal;
    journal.LoadInitData(ar);
    DumpYears(journal, out);
    char date[32];
    // Zero padding keeps the width constant: year 1999, month 3, day 5 prints as 1999-03-05.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", journal.GetYear(), journal.GetMonth(), journal.GetDay());
    out << "page to show: " << date << "\n";
}
