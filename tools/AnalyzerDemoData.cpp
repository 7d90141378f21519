/*
 * Turns the text source of a demonstration journal into a CJournal. ParseAnalyzerDemoJournal cuts
 * the text into lines, splits off the keyword and hands both parts to CSourceReader, which
 * remembers the open page and the open entry. Attribute names are first gathered as ids and become
 * attributes when the entry ends, that is at the next entry or page line or in Finish, so Finish
 * must run after the last line. The first fault stops the reading, and the caller's journal
 * receives the result only when there was none.
 */
#include "tools/AnalyzerDemoData.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "analyzer/Attribute.h"
#include "analyzer/DayEntry.h"
#include "analyzer/Journal.h"
#include "analyzer/MonthEntry.h"
#include "tools/DemoDataTool.h"
#include "vocabulary/AttrTable.h"

namespace {

// The attribute lines of an entry, in the order the entry dialog stores
// the kinds.
struct KindLine {
    const char* keyword;
    int kind;
    const AttrEntry* table;
    const char* noun;
};
// The row number k also indexes m_selected, and EndEntry stores the kinds in row order, so moving
// a row changes the stored order.
const KindLine kKinds[] = {
    {"traits", KIND_TRAIT, g_TraitTable, "character trait"},
    {"activities", KIND_ACTIVITY, g_ActivityTable, "activity"},
    {"contexts", KIND_CONTEXT, g_ContextTable, "work context"},
};
// Must equal the number of rows in kKinds: it bounds the loops over them and sizes m_selected.
constexpr int kKindCount = 3;

// YYYY-M-D with a four-digit year, month 1-12 and day 1-31.
bool ParseDate(const std::string& text, int& year, int& month, int& day)
{
    std::istringstream in(text);
    char dash1 = 0;
    char dash2 = 0;
    std::string rest;
    // Extraction reads decimal numbers, so 09 gives 9. The last test tries to read one more word
    // and refuses the text when something follows the day.
    if (!(in >> year >> dash1 >> month >> dash2 >> day) || dash1 != '-' || dash2 != '-' || (in >> rest))
        return false;
    // Extraction would also skip blanks and accept a plus sign, as in "2025 - 10 - +6"; the
    // character test refuses these. A doubled dash, as in 2025--1-6, reads as month -1 and fails
    // the range.
    return text.size() >= 8 && text.find_first_not_of("0123456789-") == std::string::npos && year >= 1000 &&
           year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool IsPrintableAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

class CSourceReader {
public:
    explicit CSourceReader(CJournal& journal) : m_journal(journal) {}

    // The fault of the line, or empty.
    std::string Line(const std::string& keyword, const std::string& rest)
    {
        // A show line may stand anywhere, even inside an entry: unlike page and entry lines it
        // does not end the open entry.
        if (keyword == "show")
            return Show(rest);
        if (keyword == "page")
            return Page(rest);
        if (keyword == "entry")
            return Entry(rest);
        for (int k = 0; k < kKindCount; ++k)
            if (keyword == kKinds[k].keyword)
                return Attributes(k, rest);
        return "expected show, page, entry, traits, activities or contexts";
    }

    // The faults of the whole text once every line was read.
    std::string Finish()
    {
        // The last entry has no following line to end it, so its attributes are stored and checked
        // here.
        std::string fault = EndEntry();
        if (!fault.empty())
            return fault;
        if (!m_bShow)
            return "no show line names the page to show";
        // The date set here is left in place when the reading succeeds, so the journal ends up on
        // the page to show.
        m_journal.SetPageDate(m_nShowYear, m_nShowMonth, m_nShowDay);
        if (!m_journal.FindPage(nullptr, nullptr, nullptr, FIND_ONLY))
            return "line " + std::to_string(m_nShowLine) + ": the page to show is not in the journal";
        return "";
    }

    int m_nLine = 0;

private:
    std::string Show(const std::string& rest)
    {
        if (m_bShow)
            return "a second show line";
        if (!ParseDate(rest, m_nShowYear, m_nShowMonth, m_nShowDay))
            return "expected a date YYYY-MM-DD (month 1-12, day 1-31)";
        m_bShow = true;
        m_nShowLine = m_nLine;
        return "";
    }

    std::string Page(const std::string& rest)
    {
        std::string fault = EndEntry();
        if (!fault.empty())
            return fault;
        int year = 0;
        int month = 0;
        int day = 0;
        if (!ParseDate(rest, year, month, day))
            return "expected a date YYYY-MM-DD (month 1-12, day 1-31)";
        // FindPage works on the date set just before, so SetPageDate has to come first, for the
        // search for a duplicate as well as for the creation.
        m_journal.SetPageDate(year, month, day);
        if (m_journal.FindPage(nullptr, nullptr, nullptr, FIND_ONLY))
            return "a second page " + rest;
        m_journal.FindPage(nullptr, nullptr, &m_pPage, FIND_CREATE);
        return "";
    }

    std::string Entry(const std::string& rest)
    {
        std::string fault = EndEntry();
        if (!fault.empty())
            return fault;
        if (!m_pPage)
            return "an entry before the first page";
        // For "4 Led the study group" the rating is "4" and the description the trimmed rest;
        // without a blank the whole text is the rating and the description stays empty.
        const std::string rating = rest.substr(0, rest.find_first_of(" \t"));
        const std::string description = TrimBlanks(rest.substr(rating.size()));
        if (rating.size() != 1 || rating[0] < '1' || rating[0] > '5')
            return "expected a rating of 1 to 5 and the description";
        if (description.empty())
            return "the entry has no description";
        if (!IsPrintableAscii(description))
            return "the description holds a character other than printable ASCII";
        // The checks come before AddNewEntry, so a refused line adds no entry.
        m_pEntry = m_pPage->AddNewEntry();
        m_pEntry->m_strDescription = description.c_str();
        m_pEntry->m_nRating = rating[0] - '0';
        m_nEntryLine = m_nLine;
        return "";
    }

    std::string Attributes(int k, const std::string& rest)
    {
        // Also true right after a page line, since Page has closed the entry before it.
        if (!m_pEntry)
            return std::string(kKinds[k].keyword) + " before the first entry";
        std::istringstream names(rest);
        int count = 0;
        // getline gives no further piece after a closing semicolon, so "patient/persevering;"
        // counts as one name.
        for (std::string name; std::getline(names, name, ';');) {
            name = TrimBlanks(name);
            const int id = CAttrTable(kKinds[k].table).IdFromName(name.c_str());
            if (id == ATTR_END)
                return "no " + std::string(kKinds[k].noun) + " \"" + name + "\"";
            // The set lasts until the entry ends, so a repeat is found even when the keyword comes
            // on two lines of the same entry.
            if (!m_selected[k].insert(id).second)
                return "\"" + name + "\" twice in the entry";
            ++count;
        }
        if (count == 0)
            return std::string(kKinds[k].keyword) + " without a name";
        return "";
    }

    // The attributes of the entry read last, in the entry dialog's order.
    std::string EndEntry()
    {
        if (!m_pEntry)
            return "";
        CEntryInfo* entry = m_pEntry;
        // Cleared first, so a second call before the next entry line does nothing.
        m_pEntry = nullptr;
        for (int k = 0; k < kKindCount; ++k) {
            // Walking the table and not the set gives list order, whatever the order of the names
            // in the source.
            for (const AttrEntry* row = kKinds[k].table; row->name; ++row) {
                if (!m_selected[k].count(row->id))
                    continue;
                CAttribute* attribute = CreateAttribute(kKinds[k].kind);
                attribute->SetId(row->id);
                entry->AddAttribute(attribute);
            }
            m_selected[k].clear();
        }
        if (entry->GetAttributeCount() == 0)
            return "line " + std::to_string(m_nEntryLine) + ": the entry names no attribute";
        return "";
    }

    CJournal& m_journal;
    CDayEntry* m_pPage = nullptr;
    CEntryInfo* m_pEntry = nullptr;
    int m_nEntryLine = 0;
    std::set<int> m_selected[kKindCount];
    bool m_bShow = false;
    int m_nShowYear = 0;
    int m_nShowMonth = 0;
    int m_nShowDay = 0;
    int m_nShowLine = 0;
};

}   // namespace

bool ParseAnalyzerDemoJournal(const std::string& text, CJournal& journal, std::string* error)
{
    CJournal demo;
    CSourceReader reader(demo);
    std::string fault;
    std::istringstream in(text);
    for (std::string line; fault.empty() && NextSourceLine(in, line, reader.m_nLine);) {
        line = TrimBlanks(line);
        if (line.empty())
            continue;
        const std::string keyword = line.substr(0, line.find_first_of(" \t"));
        fault = reader.Line(keyword, TrimBlanks(line.substr(keyword.size())));
        // A fault found at the end of an entry names the entry's own line.
        if (!fault.empty() && fault.rfind("line ", 0) != 0)
            fault = "line " + std::to_string(reader.m_nLine) + ": " + fault;
    }
    if (fault.empty())
        fault = reader.Finish();
    if (!fault.empty()) {
        // Pages the caller's journal held before the call are dropped too.
        journal.RemoveAllPages();
        if (error)
            *error = fault;
        return false;
    }
    // reader still refers to demo, so it must not be used after the move.
    journal = std::move(demo);
    return true;
}

int CountJournalPages(const CJournal& journal)
{
    int pages = 0;
    for (int y = 0; y < journal.GetYearCount(); ++y) {
        const CYearEntry* year = journal.GetYearAt(y);
        for (int m = 0; m < year->GetMonthCount(); ++m)
            pages += year->GetMonthAt(m)->GetDayCount();
    }
    return pages;
}
