/*
 * Keeps two tables in step, handle to window and widget to handle, behind static functions. A
 * widget lookup goes through both, so the handle table decides whether a window is still there.
 * Lists come out in order of creation because the numbers only rise.
 */
#include "platform/ui/core/HandleMap.h"

#include <QWidget>
#include <map>
#include <unordered_map>

namespace {

struct Entry {
    CWnd* wnd;
    const QObject* widget;
};

struct Tables {
    std::map<HWND, Entry> byHandle;   // ordered: handles rise with age
    std::unordered_map<const QObject*, HWND> byWidget;
    // Handles start above the range of control and command IDs (16 bits),
    // so an ID passed where a handle belongs finds no window.
    std::uintptr_t lastHandle = 0xFFFF;
};

Tables& GetTables()
{
    static Tables tables;
    return tables;
}

}   // namespace

HWND CHandleMap::Add(CWnd* wnd, QWidget* widget)
{
    Tables& t = GetTables();
    // Raised before use, so the first window gets 0xFFFF + 1 = 0x10000.
    ++t.lastHandle;
    const HWND hWnd(t.lastHandle);
    const QObject* object = widget;
    t.byHandle[hWnd] = Entry{wnd, object};
    if (object)
        t.byWidget[object] = hWnd;
    return hWnd;
}

void CHandleMap::Remove(HWND hWnd)
{
    Tables& t = GetTables();
    auto it = t.byHandle.find(hWnd);
    if (it == t.byHandle.end())
        return;
    // The widget's address serves only as a key and is not followed, so this works even when the
    // widget has been destroyed.
    if (it->second.widget)
        t.byWidget.erase(it->second.widget);
    t.byHandle.erase(it);
}

CWnd* CHandleMap::Lookup(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    const Tables& t = GetTables();
    auto it = t.byHandle.find(hWnd);
    return it == t.byHandle.end() ? nullptr : it->second.wnd;
}

CWnd* CHandleMap::LookupWidget(const QObject* widget)
{
    const Tables& t = GetTables();
    auto it = t.byWidget.find(widget);
    return it == t.byWidget.end() ? nullptr : Lookup(it->second);
}

std::vector<CWnd*> CHandleMap::Windows()
{
    std::vector<CWnd*> windows;
    for (const auto& [hWnd, entry] : GetTables().byHandle)
        windows.push_back(entry.wnd);
    return windows;
}
