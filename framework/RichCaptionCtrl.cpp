/*
 * Places a rich text strip across a control's top edge and swallows clicks and typing, so the
 * caption only displays.
 */
#include "framework/RichCaptionCtrl.h"

#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CRichCaptionCtrl, CRichTextCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

CRichCaptionCtrl::CRichCaptionCtrl() = default;

BOOL CRichCaptionCtrl::CreateAbove(CWnd* parent, CWnd* control, const char* rtfText)
{
    if (!parent || !control)
        return FALSE;
    RECT rect;
    control->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    // A control whose top is at 100 gets a strip from 82 to 107.
    const int bottom = rect.top + kOverlap;
    const RECT strip{rect.left, bottom - kHeight, rect.right, bottom};
    if (!Create(strip, parent, 0))
        return FALSE;
    // The flags leave position and size alone; only the z-order and visibility change.
    SetWindowPos(control, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    return SetRtfText(rtfText, SC_GRAY);
}

void CRichCaptionCtrl::OnLButtonDown(UINT, CPoint) {}
void CRichCaptionCtrl::OnRButtonDown(UINT, CPoint) {}
void CRichCaptionCtrl::OnKeyDown(UINT, UINT, UINT) {}
void CRichCaptionCtrl::OnChar(UINT, UINT, UINT) {}
