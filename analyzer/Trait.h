#pragma once
// CTrait: a character trait the entry required (character trait ids of g_TraitTable).
#include "analyzer/Attribute.h"

class CTrait : public CAttribute {
    DECLARE_SERIAL(CTrait)
public:
    // Without a table: loading sets it.
    CTrait() = default;
    explicit CTrait(const AttrEntry* table) : CAttribute(table) {}

    // The id; loading also sets the table of the kind.
    void Serialize(CArchive& ar) override;
    // Adds the rating to g_TraitRatings.
    void Accumulate(int rating) override;
    void SelectInList(IAttrListSelector& lists) const override;
};
