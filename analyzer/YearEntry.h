#pragma once
// CYearEntry: the months of one calendar year that hold journal pages, in
// the order they were made (or read); month numbers are unique within the
// year.
#include <memory>
#include <vector>

#include "analyzer/JournalFindMode.h"
#include "analyzer/MonthEntry.h"
#include "platform/base/Object.h"

class CYearEntry : public CObject {
    DECLARE_SERIAL(CYearEntry)
public:
    CYearEntry() = default;   // loading reads the year
    explicit CYearEntry(int year) : m_nYear(year) {}
    ~CYearEntry() override;
    CYearEntry(const CYearEntry&) = delete;
    CYearEntry& operator=(const CYearEntry&) = delete;

    // The year as 16 bits, then the months as an object list. Loading
    // refuses a month that comes twice.
    void Serialize(CArchive& ar) override;

    int GetYear() const { return m_nYear; }

    // The month with that number; when there is none, null (FIND_ONLY) or
    // a new month appended at the end (FIND_CREATE).
    CMonthEntry* FindMonth(int month, JournalFindMode mode);
    CMonthEntry* AddMonth(int month);
    // Deletes the month with its pages; nothing when the year does not
    // hold it.
    void RemoveMonth(CMonthEntry* month);
    void RemoveAllMonths();
    bool IsEmpty() const { return m_months.empty(); }

    int GetMonthCount() const { return static_cast<int>(m_months.size()); }
    CMonthEntry* GetMonthAt(int index) const { return m_months[static_cast<std::size_t>(index)].get(); }

    // The month numbers in ascending order; returns how many.
    int GetSortedMonths(std::vector<int>& months) const;
    // The month of the smallest and of the largest number; null for an
    // empty year.
    CMonthEntry* GetFirstMonth() const;
    CMonthEntry* GetLastMonth() const;

    // Loading: see CArrObj::IsOwned.
    bool IsOwned() const { return m_bOwned; }
    void SetOwned() { m_bOwned = true; }

private:
    int m_nYear = 0;
    std::vector<std::unique_ptr<CMonthEntry>> m_months;
    bool m_bOwned = false;
};
