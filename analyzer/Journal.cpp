/*
 * Keeps the journal as a tree of years, months, days and entries, with a page date that selects
 * one day in it. LoadDataFile and LoadInitData read into a temporary journal and take it over only
 * once everything was read, so an exception leaves the old content in place. The analysis walks
 * the entries into the three global rating arrays, then averages and sorts them; the hand-over
 * copies the results to the account and saves it.
 */
#include "analyzer/Journal.h"

#include <algorithm>

#include "analyzer/AttrRatingArray.h"
#include "analyzer/OwnedObjectReader.h"
#include "app/AccountDoc.h"
#include "platform/base/Archive.h"
#include "platform/base/Time.h"

void GetToday(int& year, int& month, int& day)
{
    // One clock reading serves all three parts, so they cannot straddle midnight.
    const CTime now = CTime::GetCurrentTime();
    year = now.GetYear();
    month = now.GetMonth();
    day = now.GetDay();
}

CJournal::~CJournal() = default;
CJournal::CJournal(CJournal&&) noexcept = default;
CJournal& CJournal::operator=(CJournal&&) noexcept = default;

CYearEntry* CJournal::FindYear(int year, JournalFindMode mode)
{
    for (const auto& entry : m_years)
        if (entry->GetYear() == year)
            return entry.get();
    return mode == FIND_CREATE ? AddYear(year) : nullptr;
}

CYearEntry* CJournal::AddYear(int year)
{
    m_years.push_back(std::make_unique<CYearEntry>(year));
    return m_years.back().get();
}

void CJournal::RemoveYear(CYearEntry* year)
{
    auto it = std::find_if(m_years.begin(), m_years.end(), [year](const auto& entry) { return entry.get() == year; });
    if (it != m_years.end())
        m_years.erase(it);
}

BOOL CJournal::FindPage(CYearEntry** year, CMonthEntry** month, CDayEntry** day, JournalFindMode mode)
{
    // A miss at any level returns before the output pointers are set, so after FALSE the caller's
    // variables are unchanged.
    CYearEntry* y = FindYear(m_nYear, mode);
    if (!y)
        return FALSE;
    CMonthEntry* m = y->FindMonth(m_nMonth, mode);
    if (!m)
        return FALSE;
    CDayEntry* d = m->FindDay(m_nDay, mode);
    if (!d)
        return FALSE;
    if (year)
        *year = y;
    if (month)
        *month = m;
    if (day)
        *day = d;
    return TRUE;
}

void CJournal::RemoveCurrentPage()
{
    CYearEntry* year = nullptr;
    CMonthEntry* month = nullptr;
    CDayEntry* day = nullptr;
    if (!FindPage(&year, &month, &day, FIND_ONLY))
        return;
    // Works from the bottom up: the month is tested once its day is gone and the year after that,
    // so no empty parent stays behind.
    month->RemoveDay(day);
    if (month->IsEmpty())
        year->RemoveMonth(month);
    if (year->IsEmpty())
        RemoveYear(year);
}

void CJournal::RemoveAllPages() { m_years.clear(); }

void CJournal::PruneEmptyPages()
{
    int todayYear = 0, todayMonth = 0, todayDay = 0;
    GetToday(todayYear, todayMonth, todayDay);
    // The index advances only when the year stays, because erase moves the next year into the same
    // position; the inner loops follow the same pattern.
    for (std::size_t y = 0; y < m_years.size();) {
        CYearEntry* year = m_years[y].get();
        for (int m = 0; m < year->GetMonthCount();) {
            CMonthEntry* month = year->GetMonthAt(m);
            for (int d = 0; d < month->GetDayCount();) {
                CDayEntry* day = month->GetDayAt(d);
                // Today's page survives even when it has no entries.
                const bool today =
                    year->GetYear() == todayYear && month->GetMonth() == todayMonth && day->GetDay() == todayDay;
                if (day->IsEmpty() && !today)
                    month->RemoveDay(day);
                else
                    ++d;
            }
            // A month that held no page to begin with goes as well.
            if (month->IsEmpty())
                year->RemoveMonth(month);
            else
                ++m;
        }
        if (year->IsEmpty())
            m_years.erase(m_years.begin() + static_cast<std::ptrdiff_t>(y));
        else
            ++y;
    }
}

void CJournal::SelectToday()
{
    GetToday(m_nYear, m_nMonth, m_nDay);
    // No pointers are wanted; the call is made to create today's page when it is missing.
    FindPage(nullptr, nullptr, nullptr, FIND_CREATE);
}

WORD CJournal::CountEntries() const
{
    unsigned total = 0;
    for (const auto& year : m_years)
        for (int m = 0; m < year->GetMonthCount(); ++m)
            for (int d = 0; d < year->GetMonthAt(m)->GetDayCount(); ++d)
                total += static_cast<unsigned>(year->GetMonthAt(m)->GetDayAt(d)->GetEntryCount());
    return static_cast<WORD>(total);
}

void CJournal::SetPageDate(int year, int month, int day)
{
    // Only one earlier date is kept, so a second call before RestorePageDate overwrites it. The
    // new date is not checked and no page is created for it.
    m_nPrevYear = m_nYear;
    m_nPrevMonth = m_nMonth;
    m_nPrevDay = m_nDay;
    m_nYear = year;
    m_nMonth = month;
    m_nDay = day;
}

void CJournal::RestorePageDate()
{
    m_nYear = m_nPrevYear;
    m_nMonth = m_nPrevMonth;
    m_nDay = m_nPrevDay;
}

int CJournal::SerializeTipFlags(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>(m_bEntriesTip) << static_cast<BYTE>(m_bAnalysisTip);
    } else {
        m_bEntriesTip = ar.ReadByte();
        m_bAnalysisTip = ar.ReadByte();
    }
    return 2;
}

void CJournal::SerializeYears(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_years.size()));
        for (const auto& year : m_years)
            ar.WriteObject(year.get());
        return;
    }
    // Read aside, so that a damaged list leaves the journal whole (and
    // what was read of it is freed).
    const DWORD count = ar.ReadCount();
    EnsureObjectsAvailable(ar, count);
    CJournal loaded;
    for (DWORD i = 0; i < count; ++i) {
        std::unique_ptr<CYearEntry> year = ReadOwnedObject<CYearEntry>(ar, RUNTIME_CLASS(CYearEntry), "a year");
        // FindYear returns the first match, so a second object for the same year could not be
        // reached by date; the list is refused instead.
        if (loaded.FindYear(year->GetYear(), FIND_ONLY)) {
            CString detail;
            detail.Format("year %d twice", year->GetYear());
            throw CArchiveException(CArchiveException::genericException, detail);
        }
        loaded.m_years.push_back(std::move(year));
    }
    // Only the years are replaced; the tip flags and page date stay as they were.
    m_years = std::move(loaded.m_years);
}

void CJournal::Serialize(CArchive& ar)
{
    SerializeYears(ar);
    if (ar.IsStoring())
        return;
    // Pruning drops pages without entries except today's; SelectToday then makes sure today's page
    // exists and is the current one.
    PruneEmptyPages();
    SelectToday();
}

void CJournal::InitNewData() { SelectToday(); }

void CJournal::StoreDataFile(CArchive& ar, BOOL full)
{
    ar << static_cast<BYTE>(1);
    SerializeTipFlags(ar);
    // Without the years the data is three bytes, version and two flags; LoadDataFile then finds
    // nothing left and starts a new journal.
    if (full)
        Serialize(ar);
}

BOOL CJournal::LoadDataFile(CArchive& ar)
{
    CJournal loaded;
    BOOL body = FALSE;
    if (ar.BytesRemaining() > 0) {
        ar.ReadByte();   // the format version: any value is accepted
        loaded.SerializeTipFlags(ar);
        body = ar.BytesRemaining() > 0;
    }
    if (body)
        loaded.Serialize(ar);
    else
        loaded.InitNewData();
    *this = std::move(loaded);
    return body;
}

void CJournal::StoreInitData(CArchive& ar)
{
    SerializeYears(ar);
    // Unlike StoreDataFile, this keeps the page date, as three WORDs after the years; LoadInitData
    // reads them in the same order.
    ar << static_cast<WORD>(m_nYear) << static_cast<WORD>(m_nMonth) << static_cast<WORD>(m_nDay);
}

void CJournal::LoadInitData(CArchive& ar)
{
    CJournal demo;
    demo.SerializeYears(ar);
    demo.m_nYear = ar.ReadWord();
    demo.m_nMonth = ar.ReadWord();
    demo.m_nDay = ar.ReadWord();
    // FIND_ONLY makes a date without a page an error instead of creating an empty page.
    if (!demo.FindPage(nullptr, nullptr, nullptr, FIND_ONLY)) {
        CString detail;
        detail.Format("the page to show, %d-%d-%d, is not in the journal", demo.m_nYear, demo.m_nMonth, demo.m_nDay);
        throw CArchiveException(CArchiveException::genericException, detail);
    }
    // The members are taken over singly, so the tip flags and the previous page date keep their
    // values.
    m_years = std::move(demo.m_years);
    m_nYear = demo.m_nYear;
    m_nMonth = demo.m_nMonth;
    m_nDay = demo.m_nDay;
}

void CJournal::GatherRatings() const
{
    // Clearing first keeps a second run from adding to the sums of the first, and drops pointers
    // to attributes that may be gone.
    g_ActivityRatings.RemoveAll();
    g_TraitRatings.RemoveAll();
    g_ContextRatings.RemoveAll();
    for (const auto& year : m_years) {
        for (int m = 0; m < year->GetMonthCount(); ++m) {
            const CMonthEntry* month = year->GetMonthAt(m);
            for (int d = 0; d < month->GetDayCount(); ++d) {
                const CDayEntry* day = month->GetDayAt(d);
                for (int e = 0; e < day->GetEntryCount(); ++e) {
                    const CEntryInfo* entry = day->GetEntryAt(e);
                    // Each attribute adds to the array of its own kind: an entry rated 4 with two
                    // different activities and one trait adds 4 to three elements. An entry
                    // without attributes adds nothing.
                    for (int a = 0; a < entry->GetAttributeCount(); ++a)
                        entry->GetAttributeAt(a)->Accumulate(entry->m_nRating);
                }
            }
        }
    }
}

void CJournal::RunAnalysis() const
{
    GatherRatings();
    for (CAttrRatingArray* array : {&g_ActivityRatings, &g_TraitRatings, &g_ContextRatings}) {
        array->ComputeAverages();
        array->SortByAverage();
    }
}

void CJournal::HandOverToAccount(CAccountDoc& account) const
{
    // The calls below read the global arrays, so they must be refilled from this journal first.
    RunAnalysis();
    // This counts entries without attributes too, although they leave no trace in the rating
    // arrays.
    account.m_wAnalyzerEntries = CountEntries();
    SetFromAnalysis(account.m_AnalyzerActivities, g_ActivityRatings);
    SetFromAnalysis(account.m_AnalyzerTraits, g_TraitRatings);
    SetFromAnalysis(account.m_AnalyzerContexts, g_ContextRatings);
    SetFromRatings(account.m_AnalyzerActivityScores, g_ActivityRatings);
    SetFromRatings(account.m_AnalyzerTraitScores, g_TraitRatings);
    SetFromRatings(account.m_AnalyzerContextScores, g_ContextRatings);
    // Saving comes last, once the count, the lists and the scores are all set.
    account.Save();
}

int CJournal::HandOverIfSaved(int answer, CAccountDoc* account) const
{
    // Any other answer, or a null account, skips the analysis too; the answer is returned
    // unchanged either way.
    if (answer == 1 && account)
        HandOverToAccount(*account);
    return answer;
}
