/*
 * Keeps one month's day pages in the order they were added and moves them to and from an archive.
 * Look-ups walk the list, so order carries no meaning and sorted views are built on request.
 * FindDay supports both page creation and the duplicate check in loading.
 */
#include "analyzer/MonthEntry.h"

#include <algorithm>

#include "analyzer/OwnedObjectReader.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CMonthEntry, CObject, 1)

CMonthEntry::~CMonthEntry() = default;

CDayEntry* CMonthEntry::FindDay(int day, JournalFindMode mode)
{
    for (const auto& page : m_days)
        if (page->GetDay() == day)
            return page.get();
    return mode == FIND_CREATE ? AddDay(day) : nullptr;
}

CDayEntry* CMonthEntry::AddDay(int day)
{
    // No check for an existing page is made here; FindDay with FIND_CREATE makes it first, which
    // keeps day numbers unique.
    m_days.push_back(std::make_unique<CDayEntry>(day));
    return m_days.back().get();
}

void CMonthEntry::RemoveDay(CDayEntry* day)
{
    auto it = std::find_if(m_days.begin(), m_days.end(), [day](const auto& page) { return page.get() == day; });
    // Erasing destroys the page, so the caller's pointer is dead afterwards.
    if (it != m_days.end())
        m_days.erase(it);
}

void CMonthEntry::RemoveAllDays() { m_days.clear(); }

int CMonthEntry::GetSortedDays(std::vector<int>& days) const
{
    days.clear();
    for (const auto& page : m_days)
        days.push_back(page->GetDay());
    std::sort(days.begin(), days.end());
    return static_cast<int>(days.size());
}

int CMonthEntry::GetFirstDay() const
{
    int first = 0;
    // Zero means nothing found yet, which works because day numbers start at 1: pages 14, 3, 20
    // give 14, then 3, then 3 again.
    for (const auto& page : m_days)
        if (first == 0 || page->GetDay() < first)
            first = page->GetDay();
    return first;
}

int CMonthEntry::GetLastDay() const
{
    int last = 0;
    for (const auto& page : m_days)
        last = std::max(last, page->GetDay());
    return last;
}

void CMonthEntry::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_nMonth);
        ar.WriteCount(static_cast<DWORD>(m_days.size()));
        for (const auto& page : m_days)
            ar.WriteObject(page.get());
        return;
    }
    m_nMonth = ar.ReadWord();
    if (m_nMonth < 1 || m_nMonth > 12) {
        CString detail;
        detail.Format("month %d out of range 1-12", m_nMonth);
        throw CArchiveException(CArchiveException::genericException, detail);
    }
    const DWORD count = ar.ReadCount();
    // The count is checked against the remaining data before the old pages are dropped, so an
    // impossible count throws with them still in place.
    EnsureObjectsAvailable(ar, count);
    m_days.clear();
    for (DWORD i = 0; i < count; ++i) {
        std::unique_ptr<CDayEntry> page = ReadOwnedObject<CDayEntry>(ar, RUNTIME_CLASS(CDayEntry), "a day page");
        // The day is known only once the page is read; on a throw, the unique_ptr frees the
        // rejected page.
        if (FindDay(page->GetDay(), FIND_ONLY)) {
            CString detail;
            detail.Format("day %d twice in month %d", page->GetDay(), m_nMonth);
            throw CArchiveException(CArchiveException::genericException, detail);
        }
        m_days.push_back(std::move(page));
    }
}
