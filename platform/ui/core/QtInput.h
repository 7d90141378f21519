#pragma once
// How Qt's mouse input reads as the program's messages: the message of an
// event, the MK_ flags of the buttons held and the keys pressed, and a
// client point packed into lParam.
#include <QMouseEvent>
#include <QPoint>
#include <Qt>

#include "platform/ui/core/Messages.h"

// The message of a mouse event; 0 for buttons the program does not hear.
// The second press of a double click is the double-click message; a right
// double click is a second right press.
inline UINT MouseMessage(const QMouseEvent& e)
{
    switch (e.type()) {
    case QEvent::MouseMove: return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress:
        return e.button() == Qt::LeftButton ? WM_LBUTTONDOWN : e.button() == Qt::RightButton ? WM_RBUTTONDOWN : 0;
    case QEvent::MouseButtonRelease:
        return e.button() == Qt::LeftButton ? WM_LBUTTONUP : e.button() == Qt::RightButton ? WM_RBUTTONUP : 0;
    case QEvent::MouseButtonDblClick:
        return e.button() == Qt::LeftButton ? WM_LBUTTONDBLCLK : e.button() == Qt::RightButton ? WM_RBUTTONDOWN : 0;
    default: return 0;
    }
}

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
