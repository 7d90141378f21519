/*
 * Keeps one process-wide list of pointers to constant resource modules and answers lookups by id
 * from it. A typed finder picks the matching array and its count out of each module, and a shared
 * template binary-searches those arrays until one holds the id. Nothing is copied, so a registered
 * module and its arrays must outlive both its registration and the pointers handed out.
 */
#include "platform/base/ResourceTables.h"

#include <algorithm>

namespace {

std::vector<const CResourceModule*>& ModuleList()
{
    // Built on the first call, so the list exists however early a module registers.
    static std::vector<const CResourceModule*> modules;
    return modules;
}

// Binary search in one module's array, sorted by id.
template <typename T>
const T* FindIn(const T* items, int count, UINT id)
{
    if (items == nullptr || count <= 0)
        return nullptr;
    const T* end = items + count;
    // Finds the first id not below the key: with ids 10, 20, 30, key 25 stops at 30 and key 40 at
    // end, so both tests below are needed to reject a miss.
    const T* it = std::lower_bound(items, end, id, [](const T& item, UINT key) { return item.id < key; });
    return it != end && it->id == id ? it : nullptr;
}

template <typename T, typename Get>
const T* FindAny(UINT id, Get get)
{
    for (const CResourceModule* module : ModuleList()) {
        auto [items, count] = get(*module);
        if (const T* found = FindIn(items, count, id))
            return found;
    }
    return nullptr;
}

}   // namespace

void CResourceTables::Register(const CResourceModule* module)
{
    auto& modules = ModuleList();
    // Duplicates are recognised by address, not by name or content.
    if (module != nullptr && std::find(modules.begin(), modules.end(), module) == modules.end())
        modules.push_back(module);
}

void CResourceTables::Unregister(const CResourceModule* module)
{
    auto& modules = ModuleList();
    // Keeps the remaining modules in order, so their precedence holds; an unregistered pointer
    // changes nothing.
    modules.erase(std::remove(modules.begin(), modules.end(), module), modules.end());
}

const std::vector<const CResourceModule*>& CResourceTables::Modules() { return ModuleList(); }

const DialogTemplate* CResourceTables::FindDialog(UINT id)
{
    return FindAny<DialogTemplate>(id, [](const CResourceModule& m) { return std::pair(m.dialogs, m.dialogCount); });
}

const MenuTemplate* CResourceTables::FindMenu(UINT id)
{
    return FindAny<MenuTemplate>(id, [](const CResourceModule& m) { return std::pair(m.menus, m.menuCount); });
}

const AcceleratorTable* CResourceTables::FindAccelerators(UINT id)
{
    return FindAny<AcceleratorTable>(
        id, [](const CResourceModule& m) { return std::pair(m.accelerators, m.acceleratorCount); });
}

const StringTableEntry* CResourceTables::FindString(UINT id)
{
    return FindAny<StringTableEntry>(id, [](const CResourceModule& m) { return std::pair(m.strings, m.stringCount); });
}

const ToolbarTemplate* CResourceTables::FindToolbar(UINT id)
{
    return FindAny<ToolbarTemplate>(id, [](const CResourceModule& m) { return std::pair(m.toolbars, m.toolbarCount); });
}

const DialogTemplate* FindDialogTemplate(UINT id) { return CResourceTables::FindDialog(id); }

const MenuTemplate* FindMenuTemplate(UINT id) { return CResourceTables::FindMenu(id); }

const AcceleratorTable* FindAcceleratorTable(UINT id) { return CResourceTables::FindAccelerators(id); }

const ToolbarTemplate* FindToolbarTemplate(UINT id) { return CResourceTables::FindToolbar(id); }

CString LoadResourceString(UINT id)
{
    const StringTableEntry* entry = CResourceTables::FindString(id);
    return entry != nullptr ? CString(entry->text) : CString();
}
