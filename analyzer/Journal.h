#pragma once
// CJournal: the Life Analyzer's journal as its frame keeps it: the years
// (each with its months and day pages), the date of the page being shown,
// the two tip flags of the data file's header, the file images of
// analyzer.dat and InitAnalyzer.dat, the analysis over the whole journal
// and its hand-over to the account.
//
// analyzer.dat: BYTE format version (1), BYTE entries-screen tip flag,
// BYTE analysis-screen tip flag, then the body: the years as an object
// list of tagged CYearEntry objects. A file that ends after the header
// starts a new journal. InitAnalyzer.dat: the years, then the WORD year,
// month and day of the page to show.
//
// Loading checks what the tree relies on: months 1-12, days 1-31, no year,
// month or day twice in its parent, every object present and stored in
// one place only. A load that fails leaves the journal as it was.
#include <memory>
#include <vector>

#include "analyzer/JournalFindMode.h"
#include "analyzer/YearEntry.h"
#include "platform/base/Types.h"

class CAccountDoc;
class CArchive;

// The current local date (as CClock reports the time): four-digit year,
// month 1-12, day 1-31.
void GetToday(int& year, int& month, int& day);

class CJournal {
public:
    // The size of the data file's header: the version and the two flags.
    static constexpr int kHeaderSize = 3;

    CJournal() = default;
    ~CJournal();
    CJournal(const CJournal&) = delete;
    CJournal& operator=(const CJournal&) = delete;
    CJournal(CJournal&&) noexcept;
    CJournal& operator=(CJournal&&) noexcept;

    // --- the tree

    // The year with that number; when there is none, null (FIND_ONLY) or
    // a new year appended at the end (FIND_CREATE).
    CYearEntry* FindYear(int year, JournalFindMode mode);
    CYearEntry* AddYear(int year);
    // Deletes the year with its months; nothing when the journal does not
    // hold it.
    void RemoveYear(CYearEntry* year);
    // Looks up the current page date level by level with the mode; FALSE
    // as soon as one level is missing (FIND_ONLY). On success fills the
    // out pointers that are given.
    BOOL FindPage(CYearEntry** year, CMonthEntry** month, CDayEntry** day, JournalFindMode mode);
    // Deletes the current page, then its month when that is empty, then
    // its year when that is empty.
    void RemoveCurrentPage();
    void RemoveAllPages();
    // Deletes every page without entries except today's, then every month
    // and year left empty.
    void PruneEmptyPages();
    // Current page date := today; today's page is made when missing.
    void SelectToday();
    // Entries of all pages; the 16-bit count keeps the low 16 bits.
    WORD CountEntries() const;

    int GetYearCount() const { return static_cast<int>(m_years.size()); }
    CYearEntry* GetYearAt(int index) const { return m_years[static_cast<std::size_t>(index)].get(); }

    // --- the page being shown

    // Previous date := current date; current date := the date.
    void SetPageDate(int year, int month, int day);
    // Current date := the date before the last SetPageDate.
    void RestorePageDate();
    int GetYear() const { return m_nYear; }
    int GetMonth() const { return m_nMonth; }
    int GetDay() const { return m_nDay; }

    // --- files

    // The two tip flags after the component header's version byte, one
    // byte each (on loading each byte becomes the flag's value); returns
    // their size, 2.
    int SerializeTipFlags(CArchive& ar);
    // The years as they stand in the file: storing writes them; loading
    // replaces the journal's years once the whole list has been read.
    void SerializeYears(CArchive& ar);
    // The body of analyzer.dat: the years; loading then prunes the empty
    // pages and selects today's page.
    void Serialize(CArchive& ar);
    // A journal without a body in its file: today's page, empty.
    void InitNewData();

    // The whole of analyzer.dat: the header, and the body when full.
    void StoreDataFile(CArchive& ar, BOOL full);
    // Reads analyzer.dat (any version byte is accepted). An empty file, or
    // one that holds no more than the header, gives a new journal
    // (InitNewData) and FALSE; a body gives TRUE. On a failure the journal
    // stays as it was.
    BOOL LoadDataFile(CArchive& ar);

    // InitAnalyzer.dat: the years and the current page date.
    void StoreInitData(CArchive& ar);
    // Replaces the journal's years and current page date by the
    // demonstration journal's, unpruned; the tip flags stay. The page to
    // show must be one of the file's pages. On a failure the journal stays
    // as it was.
    void LoadInitData(CArchive& ar);

    // --- analysis

    // Refills g_ActivityRatings, g_TraitRatings and g_ContextRatings from
    // every attribute of every entry, walking the journal in list order.
    void GatherRatings() const;
    // GatherRatings, then the averages and the sort of each array.
    void RunAnalysis() const;
    // The analysis into the account: its entry count, its three Life
    // Analyzer rating lists and three score arrays; then the account is
    // saved (its result is not looked at).
    void HandOverToAccount(CAccountDoc& account) const;
    // The end of the frame's save question: answer is what the save
    // returned (1 saved, 0 changes dropped, -1 cancelled). Only a save
    // (1) hands the analysis over, to the account when there is one.
    // Returns answer.
    int HandOverIfSaved(int answer, CAccountDoc* account) const;

    // --- the data file's header

    BOOL m_bEntriesTip = TRUE;    // the journal view starts its tip tour by itself
    BOOL m_bAnalysisTip = TRUE;   // the same for the analysis view

private:
    std::vector<std::unique_ptr<CYearEntry>> m_years;
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDay = 0;
    int m_nPrevYear = 0;
    int m_nPrevMonth = 0;
    int m_nPrevDay = 0;
};
