#pragma once
// CNoClickListBox: a list box that only displays. Left presses and double
// clicks are swallowed, so the mouse never changes its selection or caret,
// and it never takes the focus.
#include "platform/ui/controls/ListBox.h"

class CNoClickListBox : public CListBox {
public:
    CNoClickListBox() = default;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()
};
