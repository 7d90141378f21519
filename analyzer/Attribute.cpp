/*
 * Stores an attribute as a bare id and translates between id and name through its table; a factory
 * picks the class and table by kind.
 */
#include "analyzer/Attribute.h"

#include "analyzer/Activity.h"
#include "analyzer/Context.h"
#include "analyzer/Trait.h"
#include "platform/base/Archive.h"

IMPLEMENT_DYNAMIC(CAttribute, CArrObj)

void CAttribute::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << static_cast<WORD>(m_nId);
    else
        m_nId = ar.ReadWord();
}

// A default-constructed attribute has no table until loading sets it, hence the check.
const char* CAttribute::GetName() const { return m_table.GetTable() ? m_table.NameFromId(m_nId) : nullptr; }

void CAttribute::SelectInList(IAttrListSelector&) const {}

void CAttribute::SetName(const char* name) { m_nId = m_table.GetTable() && name ? m_table.IdFromName(name) : ATTR_END; }

CAttribute* CreateAttribute(int kind)
{
    switch (kind) {
    case KIND_ACTIVITY: return new CActivity(g_ActivityTable);
    case KIND_TRAIT: return new CTrait(g_TraitTable);
    case KIND_CONTEXT: return new CContext(g_ContextTable);
    default: return nullptr;
    }
}
