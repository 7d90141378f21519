#pragma once
// CObList: an ordered list of objects stored with class tags. The list does
// not own its objects unless the owner says so (DeleteAll).
#include <vector>

#include "platform/base/Object.h"

class CObList : public CObject {
public:
    CObList() = default;
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    CObject* GetAt(int index) const { return m_items[static_cast<std::size_t>(index)]; }
    CObject* GetHead() const { return m_items.front(); }
    CObject* GetTail() const { return m_items.back(); }
    void AddTail(CObject* obj) { m_items.push_back(obj); }
    void AddHead(CObject* obj) { m_items.insert(m_items.begin(), obj); }
    void InsertAt(int index, CObject* obj) { m_items.insert(m_items.begin() + index, obj); }
    void RemoveAt(int index) { m_items.erase(m_items.begin() + index); }
    void RemoveAll() { m_items.clear(); }
    // Deletes every object and empties the list.
    void DeleteAll();

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // The count (WORD, or 0xFFFF + DWORD) and each object with its tag. On
    // loading the objects are appended and owned by whoever owns the list;
    // a failed load leaves the objects read so far in the list.
    void Serialize(CArchive& ar) override;

private:
    std::vector<CObject*> m_items;
};
