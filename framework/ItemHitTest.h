#pragma once
// Which item of a list lies under the mouse position of the latest
// message: the position the program was last told (GetCursorPos), or the
// position of a mouse message a list box noted since, whichever is newer.
// List boxes hear the mouse over their item area through their own path,
// so the lists of the framework note each mouse message they receive.
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/ui/core/Wnd.h"

class CListBox;

// Notes the position of a mouse message wnd received (client point). A
// window that changes the cursor confinement while handling the message
// notes it again afterwards: the confinement changes what GetCursorPos
// answers.
void NoteMouseMessagePos(const CWnd* wnd, CPoint client);
// The same for any message: mouse messages (client point in lParam) are
// noted, others ignored. TRUE for a mouse message.
BOOL NoteMouseMessage(const CWnd* wnd, UINT message, LPARAM lParam);
// The screen position of the latest mouse message.
void GetLatestMessagePos(POINT* point);

// The first item, in index order, whose rectangle holds the latest mouse
// position (the list's client coordinates); -1 when none.
int ListBoxItemAtCursor(CListBox* list);

// The same over the bounds of a report list's items. Any list control
// type with GetItemCount() and GetItemRect(index, RECT*, code) serves;
// code 0 asks for an item's whole bounds.
template <class ListCtrl>
int ListCtrlItemAtCursor(ListCtrl* list)
{
    if (!list)
        return -1;
    POINT pt{};
    GetLatestMessagePos(&pt);
    list->ScreenToClient(&pt);
    const int count = list->GetItemCount();
    for (int i = 0; i < count; ++i) {
        RECT rc{};
        if (list->GetItemRect(i, &rc, 0) && CRect(rc).PtInRect(CPoint(pt.x, pt.y)))
            return i;
    }
    return -1;
}
