#pragma once
// CDayEntry: one journal page, the entries written for one day of a month.
// The page owns its entries; their order is the order the journal view
// last sorted them into.
#include <memory>
#include <vector>

#include "analyzer/EntryInfo.h"
#include "platform/base/Object.h"

class CDayEntry : public CObject {
    DECLARE_SERIAL(CDayEntry)
public:
    CDayEntry() = default;   // loading reads the day
    explicit CDayEntry(int day) : m_nDay(day) {}
    ~CDayEntry() override;
    CDayEntry(const CDayEntry&) = delete;
    CDayEntry& operator=(const CDayEntry&) = delete;

    // The day as 16 bits, then the entries as an object list. Loading
    // refuses a day outside 1-31.
    void Serialize(CArchive& ar) override;

    int GetDay() const { return m_nDay; }

    // Appends a new entry (empty description, no attributes, rating not
    // set) and answers it; the page owns it.
    CEntryInfo* AddNewEntry();
    // Takes ownership of an entry and appends it.
    void AddEntry(CEntryInfo* entry);
    // Removes the entry from the page and deletes it; nothing when the
    // page does not hold it.
    void RemoveEntry(CEntryInfo* entry);
    void RemoveEntryAt(int index);
    void RemoveAllEntries();
    CEntryInfo* GetEntryAt(int index) const { return m_entries[static_cast<std::size_t>(index)].get(); }
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    // Exchanges two entries in place (the journal view's sort).
    void SwapEntries(int first, int second);

    // Loading: see CArrObj::IsOwned.
    bool IsOwned() const { return m_bOwned; }
    void SetOwned() { m_bOwned = true; }

private:
    int m_nDay = 0;
    std::vector<std::unique_ptr<CEntryInfo>> m_entries;
    bool m_bOwned = false;
};
