/*
 * Keeps tables of typed resources in a registry shared by registration and lookup, and finds an
 * entry by its number and type name together.
 */
#include "platform/base/TypedResources.h"

#include <strings.h>

#include "platform/base/RegisteredTables.h"

namespace {

using Tables = CRegisteredTables<TypedResource>;

}   // namespace

void CTypedResources::Register(const TypedResource* table, int count) { Tables::Register(table, count); }

void CTypedResources::Unregister(const TypedResource* table) { Tables::Unregister(table); }

const TypedResource* FindTypedResource(UINT id, const char* type)
{
    if (!type)
        return nullptr;
    return Tables::Find([id, type](const TypedResource& entry) {
        // Entries with a null type are skipped, since strcasecmp needs two valid strings.
        return entry.id == id && entry.type && ::strcasecmp(entry.type, type) == 0;
    });
}
