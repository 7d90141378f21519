#pragma once
// How Qt's mouse input reads as the program's messages: the MK_ flags of
// the buttons held and the keys pressed, and a client point packed into
// lParam.
#include <QPoint>
#include <Qt>

#include "platform/ui/Messages.h"

inline WPARAM MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

inline LPARAM PointParam(const QPoint& p)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x())), static_cast<WORD>(static_cast<short>(p.y())));
}

// A mouse event that a control's inner widget (a list's viewport) took:
// the cursor position the program reads (GetCursorPos) follows it, as it
// follows the events of the windows themselves.
void NoteMousePositionFromQt(const QPoint& global);
// Before a mouse move or press reaches a window (no capture): asks it for
// its cursor with WM_SETCURSOR. FALSE when the window went meanwhile.
bool AskForCursorFromQt(HWND target, UINT mouseMessage);
