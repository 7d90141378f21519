/*
 * Finds the list item under the mouse by choosing between the cursor position and the last noted
 * message position. One note is shared by all windows, and each new one replaces it.
 */
#include "framework/ItemHitTest.h"

#include "platform/ui/controls/ListBox.h"

namespace {

struct NotedPos {
    bool valid = false;
    POINT screen{};       // the noted message's position
    POINT cursorThen{};   // what GetCursorPos answered when it was noted
};
NotedPos g_noted;

}   // namespace

void NoteMouseMessagePos(const CWnd* wnd, CPoint client)
{
    if (!wnd)
        return;
    POINT pt{client.x, client.y};
    wnd->ClientToScreen(&pt);
    g_noted.valid = true;
    g_noted.screen = pt;
    // Stored for comparison: if the note holds 200,150 while the cursor read 198,150,
    // GetLatestMessagePos answers 200,150 until GetCursorPos gives something other than 198,150.
    GetCursorPos(&g_noted.cursorThen);
}

BOOL NoteMouseMessage(const CWnd* wnd, UINT message, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: NoteMouseMessagePos(wnd, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); return TRUE;
    default: return FALSE;
    }
}

void GetLatestMessagePos(POINT* point)
{
    if (!point)
        return;
    GetCursorPos(point);
    // A position the program has been told since the note is newer.
    if (g_noted.valid && point->x == g_noted.cursorThen.x && point->y == g_noted.cursorThen.y)
        *point = g_noted.screen;
}

int ListBoxItemAtCursor(CListBox* list)
{
    if (!list)
        return -1;
    POINT pt{};
    GetLatestMessagePos(&pt);
    list->ScreenToClient(&pt);
    const int count = list->GetCount();
    for (int i = 0; i < count; ++i) {
        RECT rc{};
        // PtInRect leaves out the right and bottom edges, so a point on the border of two
        // adjoining items belongs to the lower one.
        if (list->GetItemRect(i, &rc) != LB_ERR && CRect(rc).PtInRect(pt))
            return i;
    }
    return -1;
}
