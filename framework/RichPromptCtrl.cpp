/*
 * Places a rich text strip on top of a control and swallows clicks and typing, so the prompt only
 * displays.
 */
#include "framework/RichPromptCtrl.h"

#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CRichPromptCtrl, CRichTextCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

CRichPromptCtrl::CRichPromptCtrl() = default;

BOOL CRichPromptCtrl::CreateAbove(CWnd* parent, CWnd* control, const char* rtfText)
{
    if (!parent || !control)
        return FALSE;
    RECT rect;
    control->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    // The strip ends where the control begins: a control at 100 gets one from 72 to 100.
    const RECT strip{rect.left, rect.top - kHeight, rect.right, rect.top};
    if (!Create(strip, parent, 0))
        return FALSE;
    return SetRtfText(rtfText, SC_GRAY);
}

void CRichPromptCtrl::OnLButtonDown(UINT, CPoint) {}
void CRichPromptCtrl::OnRButtonDown(UINT, CPoint) {}
void CRichPromptCtrl::OnKeyDown(UINT, UINT, UINT) {}
void CRichPromptCtrl::OnChar(UINT, UINT, UINT) {}
