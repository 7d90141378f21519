#pragma once
// CMouseRelayListBox: a list box that leaves the mouse to its parent. Left
// presses, left releases and moves are sent on to the parent as the same
// message with the same key flags, the point turned into the parent's
// client coordinates; the list itself neither selects nor takes the focus.
#include "platform/ui/controls/ListBox.h"

class CMouseRelayListBox : public CListBox {
public:
    CMouseRelayListBox() = default;

protected:
    // Notes the position of each mouse message (see ItemHitTest.h).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);

    // Sends message to the parent with point (client coordinates of this
    // list) converted into the parent's client coordinates.
    void RelayToParent(UINT message, UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
