#pragma once
// Constant tables of entries that the subsystems register at start-up,
// searched in registration order (bitmaps, typed resources). The tables
// stay their owners' and must outlive their registration; registering the
// same table twice registers it once. Not thread-safe.
#include <algorithm>
#include <vector>

template <class Entry>
class CRegisteredTables {
public:
    static void Register(const Entry* table, int count)
    {
        if (!table || count <= 0)
            return;
        auto& tables = Tables();
        if (std::none_of(tables.begin(), tables.end(), [table](const Table& t) { return t.entries == table; }))
            tables.push_back(Table{table, count});
    }

    static void Unregister(const Entry* table)
    {
        std::erase_if(Tables(), [table](const Table& t) { return t.entries == table; });
    }

    // The first entry that match accepts; null when none does.
    template <class Match>
    static const Entry* Find(Match match)
    {
        for (const Table& t : Tables())
            for (int i = 0; i < t.count; ++i)
                if (match(t.entries[i]))
                    return &t.entries[i];
        return nullptr;
    }

private:
    struct Table {
        const Entry* entries;
        int count;
    };

    static std::vector<Table>& Tables()
    {
        static std::vector<Table> tables;
        return tables;
    }
};
