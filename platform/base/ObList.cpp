#include "platform/base/ObList.h"

#include <algorithm>

#include "platform/base/Archive.h"

void CObList::DeleteAll()
{
    // A loaded list may hold one object twice (a back-reference).
    std::sort(m_items.begin(), m_items.end());
    m_items.erase(std::unique(m_items.begin(), m_items.end()), m_items.end());
    for (CObject* obj : m_items)
        delete obj;
    m_items.clear();
}

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_items.size()));
        for (CObject* obj : m_items)
            ar.WriteObject(obj);
        return;
    }
    DWORD count = ar.ReadCount();
    // Every object needs at least its two-byte tag.
    ar.EnsureAvailable(static_cast<std::uint64_t>(count) * 2);
    for (DWORD i = 0; i < count; ++i)
        m_items.push_back(ar.ReadObject(RUNTIME_CLASS(CObject)));
}
