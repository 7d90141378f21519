/*
 * Keeps one process-wide map from class name to class record, filled by the registrars during
 * static initialisation and read by the lookups by name. Creating by name goes through that map to
 * the record's factory, while kind checks follow the base pointers and do not use the map.
 */
#include "platform/base/Object.h"

#include <cstring>
#include <map>
#include <string>

namespace {
// Function-local so registration works whatever the order of static
// initialisation across translation units.
std::map<std::string, const CRuntimeClass*>& ClassRegistry()
{
    static std::map<std::string, const CRuntimeClass*> registry;
    return registry;
}
}   // namespace

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // The walk starts at this record, so a class counts as derived from itself; a null base gives
    // false.
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass)
        if (cls == base)
            return true;
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* name)
{
    if (!name)
        return nullptr;
    auto& registry = ClassRegistry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

CObject* CRuntimeClass::CreateObject(const char* name)
{
    const CRuntimeClass* cls = FromName(name);
    return cls ? cls->CreateObject() : nullptr;
}

// A later record with the same name replaces the earlier one.
CClassRegistrar::CClassRegistrar(const CRuntimeClass* cls) { ClassRegistry()[cls->m_lpszClassName] = cls; }
