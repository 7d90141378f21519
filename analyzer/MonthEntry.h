#pragma once
// CMonthEntry: the pages of one month of a year, in the order they were
// made (or read); day numbers are unique within the month.
#include <memory>
#include <vector>

#include "analyzer/DayEntry.h"
#include "analyzer/JournalFindMode.h"
#include "platform/base/Object.h"

class CMonthEntry : public CObject {
    DECLARE_SERIAL(CMonthEntry)
public:
    CMonthEntry() = default;   // loading reads the month
    explicit CMonthEntry(int month) : m_nMonth(month) {}
    ~CMonthEntry() override;
    CMonthEntry(const CMonthEntry&) = delete;
    CMonthEntry& operator=(const CMonthEntry&) = delete;

    // The month as 16 bits, then the pages as an object list. Loading
    // refuses a month outside 1-12 and a day that comes twice.
    void Serialize(CArchive& ar) override;

    int GetMonth() const { return m_nMonth; }

    // The page of that day; when there is none, null (FIND_ONLY) or a new
    // page appended at the end (FIND_CREATE).
    CDayEntry* FindDay(int day, JournalFindMode mode);
    CDayEntry* AddDay(int day);
    // Deletes the page with its entries; nothing when the month does not
    // hold it.
    void RemoveDay(CDayEntry* day);
    void RemoveAllDays();
    bool IsEmpty() const { return m_days.empty(); }

    int GetDayCount() const { return static_cast<int>(m_days.size()); }
    CDayEntry* GetDayAt(int index) const { return m_days[static_cast<std::size_t>(index)].get(); }

    // The day numbers in ascending order; returns how many.
    int GetSortedDays(std::vector<int>& days) const;
    // The smallest and largest day number; 0 for an empty month.
    int GetFirstDay() const;
    int GetLastDay() const;

    // Loading: see CArrObj::IsOwned.
    bool IsOwned() const { return m_bOwned; }
    void SetOwned() { m_bOwned = true; }

private:
    int m_nMonth = 0;
    std::vector<std::unique_ptr<CDayEntry>> m_days;
    bool m_bOwned = false;
};
