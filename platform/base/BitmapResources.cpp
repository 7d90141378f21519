/*
 * Looks up bitmaps by number or by name in the tables registered through CRegisteredTables. A name
 * of the form "#123" is turned into a number first and takes the same path as a lookup by number.
 */
#include "platform/base/BitmapResources.h"

#include <cctype>

#include "platform/base/RegisteredTables.h"

namespace {

using Tables = CRegisteredTables<BitmapResource>;

bool SameName(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    // The loop stops where either name ends, so they match only if both end there: "ab" against
    // "abc" compares the terminator with 'c'.
    return *a == *b;
}

// "#123" -> 123; false for anything else ("#", "#12x", a number too big).
bool ParseNumberName(const char* name, UINT* id)
{
    if (name[0] != '#' || !name[1])
        return false;
    unsigned long value = 0;
    for (const char* p = name + 1; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        value = value * 10 + static_cast<unsigned long>(*p - '0');
        if (value > 0xFFFFFFFFul)
            return false;
    }
    *id = static_cast<UINT>(value);
    return true;
}

}   // namespace

void CBitmapResources::Register(const BitmapResource* table, int count) { Tables::Register(table, count); }

void CBitmapResources::Unregister(const BitmapResource* table) { Tables::Unregister(table); }

const BitmapResource* FindBitmapResource(UINT id)
{
    return Tables::Find([id](const BitmapResource& entry) { return entry.id == id; });
}

const BitmapResource* FindBitmapResource(const char* name)
{
    if (!name)
        return nullptr;
    UINT id = 0;
    // A number name is not compared with entry names, even if the number is not found; "#12x" is
    // searched as an ordinary name.
    if (ParseNumberName(name, &id))
        return FindBitmapResource(id);
    return Tables::Find([name](const BitmapResource& entry) { return entry.name && SameName(entry.name, name); });
}
