#include "framework/NoClickListBox.h"

BEGIN_MESSAGE_MAP(CNoClickListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

// Doing nothing keeps the message from the platform's list box, so its
// selection, caret and focus stay as the program set them.
void CNoClickListBox::OnLButtonDown(UINT, CPoint) {}

void CNoClickListBox::OnLButtonDblClk(UINT, CPoint) {}

void CNoClickListBox::OnSetFocus(CWnd*) {}
