/*
 * Holds one day's entries and stores and loads them. The page owns its entries through unique
 * pointers, so removing one also deletes it and ends the pointers handed out for it. Loading
 * checks the day before it replaces the old entries.
 */
#include "analyzer/DayEntry.h"

#include <utility>

#include "analyzer/OwnedObjectReader.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CDayEntry, CObject, 1)

CDayEntry::~CDayEntry() = default;

CEntryInfo* CDayEntry::AddNewEntry()
{
    m_entries.push_back(std::make_unique<CEntryInfo>());
    return m_entries.back().get();
}

void CDayEntry::AddEntry(CEntryInfo* entry) { m_entries.emplace_back(entry); }

void CDayEntry::RemoveEntry(CEntryInfo* entry)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].get() == entry) {
            // The erase deletes the entry, so the caller's pointer must not be used afterwards.
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void CDayEntry::RemoveEntryAt(int index) { m_entries.erase(m_entries.begin() + index); }

void CDayEntry::RemoveAllEntries() { m_entries.clear(); }

void CDayEntry::SwapEntries(int first, int second)
{
    // Only the owning pointers change places, so pointers to either entry stay valid.
    std::swap(m_entries[static_cast<std::size_t>(first)], m_entries[static_cast<std::size_t>(second)]);
}

void CDayEntry::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_nDay);
        ar.WriteCount(static_cast<DWORD>(m_entries.size()));
        for (const auto& entry : m_entries)
            ar.WriteObject(entry.get());
        return;
    }
    m_nDay = ar.ReadWord();
    if (m_nDay < 1 || m_nDay > 31) {
        CString detail;
        detail.Format("day %d out of range 1-31", m_nDay);
        throw CArchiveException(CArchiveException::genericException, detail);
    }
    const DWORD count = ar.ReadCount();
    EnsureObjectsAvailable(ar, count);
    // If a later read throws, the page keeps the entries read so far, not the old ones.
    m_entries.clear();
    for (DWORD i = 0; i < count; ++i)
        m_entries.push_back(ReadOwnedObject<CEntryInfo>(ar, RUNTIME_CLASS(CEntryInfo), "an entry"));
}
