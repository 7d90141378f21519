/*
 * Supplies do-nothing defaults, so a derived class overrides only what it needs.
 */
#include "analyzer/ArrObj.h"

IMPLEMENT_DYNAMIC(CArrObj, CObject)

void CArrObj::Serialize(CArchive&) {}

const char* CArrObj::GetName() const { return nullptr; }

int CArrObj::GetIndex() const { return 12; }

void CArrObj::Accumulate(int) {}
