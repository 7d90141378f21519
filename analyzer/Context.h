#pragma once
// CContext: a work context of the entry (work context ids of g_ContextTable).
#include "analyzer/Attribute.h"

class CContext : public CAttribute {
    DECLARE_SERIAL(CContext)
public:
    // Without a table: loading sets it.
    CContext() = default;
    explicit CContext(const AttrEntry* table) : CAttribute(table) {}

    // The id; loading also sets the table of the kind.
    void Serialize(CArchive& ar) override;
    // Adds the rating to g_ContextRatings.
    void Accumulate(int rating) override;
    void SelectInList(IAttrListSelector& lists) const override;
};
