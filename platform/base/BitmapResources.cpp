#include "platform/base/BitmapResources.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

struct Table {
    const BitmapResource* entries;
    int count;
};

std::vector<Table>& Tables()
{
    static std::vector<Table> tables;
    return tables;
}

bool SameName(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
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

void CBitmapResources::Register(const BitmapResource* table, int count)
{
    if (!table || count <= 0)
        return;
    auto& tables = Tables();
    if (std::none_of(tables.begin(), tables.end(), [table](const Table& t) { return t.entries == table; }))
        tables.push_back(Table{table, count});
}

void CBitmapResources::Unregister(const BitmapResource* table)
{
    auto& tables = Tables();
    std::erase_if(tables, [table](const Table& t) { return t.entries == table; });
}

const BitmapResource* FindBitmapResource(UINT id)
{
    for (const Table& t : Tables())
        for (int i = 0; i < t.count; ++i)
            if (t.entries[i].id == id)
                return &t.entries[i];
    return nullptr;
}

const BitmapResource* FindBitmapResource(const char* name)
{
    if (!name)
        return nullptr;
    UINT id = 0;
    if (ParseNumberName(name, &id))
        return FindBitmapResource(id);
    for (const Table& t : Tables())
        for (int i = 0; i < t.count; ++i)
            if (t.entries[i].name && SameName(t.entries[i].name, name))
                return &t.entries[i];
    return nullptr;
}
