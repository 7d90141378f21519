/*
 * Hands left-button and move messages to the parent in place of the list box's own handling, after
 * noting each mouse message's position.
 */
#include "framework/MouseRelayListBox.h"

#include "framework/ItemHitTest.h"

BEGIN_MESSAGE_MAP(CMouseRelayListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LRESULT CMouseRelayListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Noted before dispatch, so the position is already recorded when the parent handles the
    // relayed message.
    NoteMouseMessage(this, message, lParam);
    return CListBox::WindowProc(message, wParam, lParam);
}

void CMouseRelayListBox::RelayToParent(UINT message, UINT nFlags, CPoint point)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    POINT pt{point.x, point.y};
    MapWindowPoints(parent, &pt, 1);
    // The WORD casts keep negative coordinates intact: -5 travels as 0xFFFB and reads back as -5
    // when taken as signed.
    parent->SendMessage(message, static_cast<WPARAM>(nFlags),
                        MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
}

void CMouseRelayListBox::OnLButtonDown(UINT nFlags, CPoint point) { RelayToParent(WM_LBUTTONDOWN, nFlags, point); }

void CMouseRelayListBox::OnLButtonUp(UINT nFlags, CPoint point) { RelayToParent(WM_LBUTTONUP, nFlags, point); }

void CMouseRelayListBox::OnMouseMove(UINT nFlags, CPoint point) { RelayToParent(WM_MOUSEMOVE, nFlags, point); }

void CMouseRelayListBox::OnSetFocus(CWnd*) {}
