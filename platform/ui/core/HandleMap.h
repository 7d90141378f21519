#pragma once
// CHandleMap: the table from window handles to the program's window
// objects (and from their Qt widgets back to them). A window is in the
// table from the moment its widget exists until DestroyWindow takes it out;
// everything that delivers a message looks the handle up at delivery, so a
// message for a window that has gone finds nothing and is dropped.
#include <vector>

#include "platform/ui/core/Hwnd.h"

class CWnd;
class QObject;
class QWidget;

class CHandleMap {
public:
    // Enters a new window and returns its handle, a number not used before.
    static HWND Add(CWnd* wnd, QWidget* widget);
    static void Remove(HWND hWnd);

    // The window object of a handle or widget; null when there is none.
    static CWnd* Lookup(HWND hWnd);
    static CWnd* LookupWidget(const QObject* widget);

    // Every window of the table, oldest first.
    static std::vector<CWnd*> Windows();
};
