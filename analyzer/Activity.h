#pragma once
// CActivity: an activity the entry involved (activity ids of g_ActivityTable).
#include "analyzer/Attribute.h"

class CActivity : public CAttribute {
    DECLARE_SERIAL(CActivity)
public:
    // Without a table: loading sets it.
    CActivity() = default;
    explicit CActivity(const AttrEntry* table) : CAttribute(table) {}

    // The id; loading also sets the table of the kind.
    void Serialize(CArchive& ar) override;
    // Adds the rating to g_ActivityRatings.
    void Accumulate(int rating) override;
    void SelectInList(IAttrListSelector& lists) const override;
};
