#pragma once
// CEntryInfo: one journal entry: what the user did, the attributes it
// involved (owned, in the order the entry dialog added them) and how much
// the user liked it (1 disliked .. 5 liked, 3 neutral).
#include <memory>
#include <vector>

#include "analyzer/Attribute.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

class CEntryInfo : public CObject {
    DECLARE_SERIAL(CEntryInfo)
public:
    // The rating of an entry the entry dialog has not stored yet.
    static constexpr int kRatingUnset = 0;

    CEntryInfo() = default;
    ~CEntryInfo() override;
    CEntryInfo(const CEntryInfo&) = delete;
    CEntryInfo& operator=(const CEntryInfo&) = delete;

    // Description, a plain 16-bit attribute count and the tagged
    // attributes, the rating, then two reserved DWORDs and a reserved
    // string (written 0, 0 and empty).
    void Serialize(CArchive& ar) override;

    // Takes ownership and appends.
    void AddAttribute(CAttribute* attribute);
    int GetAttributeCount() const { return static_cast<int>(m_attributes.size()); }
    CAttribute* GetAttributeAt(int index) const { return m_attributes[static_cast<std::size_t>(index)].get(); }
    // Deletes every attribute object and empties the array.
    void RemoveAllAttributes();

    CString m_strDescription;
    int m_nRating = kRatingUnset;

    // The reserved fields as the file held them. Nothing reads them; they
    // are kept so that the file dumper can show them, and a save writes
    // 0, 0 and an empty string whatever they hold.
    DWORD m_dwReserved1 = 0;
    DWORD m_dwReserved2 = 0;
    CString m_strReserved;

    // Loading: see CArrObj::IsOwned.
    bool IsOwned() const { return m_bOwned; }
    void SetOwned() { m_bOwned = true; }

private:
    std::vector<std::unique_ptr<CAttribute>> m_attributes;
    bool m_bOwned = false;
};
