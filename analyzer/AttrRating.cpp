/*
 * Answers name and id through the attribute pointer, so the journal object must still exist.
 */
#include "analyzer/AttrRating.h"

#include "analyzer/Attribute.h"

const char* CAttrRating::GetName() const { return m_pAttribute->GetName(); }

int CAttrRating::GetIndex() const { return m_pAttribute->GetId(); }

BOOL CAttrRating::IsEqual(const CAttribute* attribute) const { return attribute->GetId() == m_pAttribute->GetId(); }
