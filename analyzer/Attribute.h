#pragma once
// CAttribute: one attribute an entry names, an id of the attribute table of
// its kind. Only the three kinds (CActivity, CTrait, CContext) are created
// and stored; a bare CAttribute cannot be created by name, so a file that
// names one is refused.
#include "analyzer/ArrObj.h"
#include "vocabulary/AttrTable.h"

class IAttrListSelector;

class CAttribute : public CArrObj {
    DECLARE_DYNAMIC(CAttribute)
public:
    // Without a table (loading sets the table of the kind).
    CAttribute() : m_table(nullptr) {}
    explicit CAttribute(const AttrEntry* table) : m_table(table) {}
    ~CAttribute() override = default;

    // The id as 16 bits, read back without sign.
    void Serialize(CArchive& ar) override;
    // The table's name of the id; null without a table or for an id the
    // table does not hold.
    const char* GetName() const override;
    // Selects the name in the entry dialog's list of the kind; the base
    // does nothing.
    virtual void SelectInList(IAttrListSelector& lists) const;

    // id := the table's id of the name (ATTR_END when the name is unknown
    // or there is no table).
    void SetName(const char* name);

    int GetId() const { return m_nId; }
    void SetId(int id) { m_nId = id; }
    const AttrEntry* GetTable() const { return m_table.GetTable(); }

protected:
    void SetTable(const AttrEntry* table) { m_table = CAttrTable(table); }

private:
    CAttrTable m_table;
    int m_nId = ATTR_END;
};

// The attribute kinds of the entry dialog: 0 activity, 2 character trait,
// 3 work context (the test kinds of the exercises whose lists they are).
enum AttributeKind {
    KIND_ACTIVITY = 0,
    KIND_TRAIT = 2,
    KIND_CONTEXT = 3,
};

// A new attribute of the kind on its table (the caller owns it); null for
// any other kind.
CAttribute* CreateAttribute(int kind);
