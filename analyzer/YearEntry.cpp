/*
 * Holds the months of one year as the middle level of the journal tree, and stores or loads them
 * together with their pages. Months stay in insertion order; the sorted list and the first and
 * last month are worked out from the numbers when asked for. Storing and loading must keep the
 * same sequence: year, count, months.
 */
#include "analyzer/YearEntry.h"

#include <algorithm>

#include "analyzer/OwnedObjectReader.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CYearEntry, CObject, 1)

CYearEntry::~CYearEntry() = default;

CMonthEntry* CYearEntry::FindMonth(int month, JournalFindMode mode)
{
    for (const auto& entry : m_months)
        if (entry->GetMonth() == month)
            return entry.get();
    return mode == FIND_CREATE ? AddMonth(month) : nullptr;
}

CMonthEntry* CYearEntry::AddMonth(int month)
{
    // The vector holds owning pointers, so growing it moves the pointers and not the months: a
    // month handed out earlier stays valid until it is removed. Calling this directly skips the
    // uniqueness check of FindMonth.
    m_months.push_back(std::make_unique<CMonthEntry>(month));
    return m_months.back().get();
}

void CYearEntry::RemoveMonth(CMonthEntry* month)
{
    auto it =
        std::find_if(m_months.begin(), m_months.end(), [month](const auto& entry) { return entry.get() == month; });
    if (it != m_months.end())
        m_months.erase(it);
}

void CYearEntry::RemoveAllMonths() { m_months.clear(); }

int CYearEntry::GetSortedMonths(std::vector<int>& months) const
{
    months.clear();
    for (const auto& entry : m_months)
        months.push_back(entry->GetMonth());
    std::sort(months.begin(), months.end());
    return static_cast<int>(months.size());
}

CMonthEntry* CYearEntry::GetFirstMonth() const
{
    // The list need not be in calendar order, so every month is compared: for 9, 4, 11 the result
    // moves from 9 to 4 and stays there.
    CMonthEntry* first = nullptr;
    for (const auto& entry : m_months)
        if (!first || entry->GetMonth() < first->GetMonth())
            first = entry.get();
    return first;
}

CMonthEntry* CYearEntry::GetLastMonth() const
{
    CMonthEntry* last = nullptr;
    for (const auto& entry : m_months)
        if (!last || entry->GetMonth() > last->GetMonth())
            last = entry.get();
    return last;
}

void CYearEntry::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_nYear);
        ar.WriteCount(static_cast<DWORD>(m_months.size()));
        for (const auto& entry : m_months)
            ar.WriteObject(entry.get());
        return;
    }
    m_nYear = ar.ReadWord();
    const DWORD count = ar.ReadCount();
    EnsureObjectsAvailable(ar, count);
    // From here on the old months are gone; a throw in the loop leaves only the months read so
    // far.
    m_months.clear();
    for (DWORD i = 0; i < count; ++i) {
        std::unique_ptr<CMonthEntry> month = ReadOwnedObject<CMonthEntry>(ar, RUNTIME_CLASS(CMonthEntry), "a month");
        // FIND_ONLY matters: FIND_CREATE would append an empty month here and report every month
        // as a duplicate.
        if (FindMonth(month->GetMonth(), FIND_ONLY)) {
            CString detail;
            detail.Format("month %d twice in year %d", month->GetMonth(), m_nYear);
            throw CArchiveException(CArchiveException::genericException, detail);
        }
        m_months.push_back(std::move(month));
    }
}
