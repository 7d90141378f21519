/*
 * Finds the item under a point for two purposes: the pointing cursor while the mouse moves, and
 * the definition popup when the parent asks for it. Setup must run once the window exists, since
 * it measures the window and gives the table that the popup looks names up in.
 */
#include "framework/PointDefinitionListBox.h"

#include "framework/DefinitionPopupShow.h"
#include "framework/ItemHitTest.h"
#include "framework/PointingCursor.h"

BEGIN_MESSAGE_MAP(CPointDefinitionListBox, CMouseRelayListBox)
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

LRESULT CPointDefinitionListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // NoteMouseMessage stands first so that every message reaches it, not just moves, and the
    // position is noted before the item is looked up.
    if (NoteMouseMessage(this, message, lParam) && message == WM_MOUSEMOVE)
        UpdatePointingCursor(ListBoxItemAtCursor(this) >= 0 ? TRUE : FALSE);
    return CMouseRelayListBox::WindowProc(message, wParam, lParam);
}

void CPointDefinitionListBox::Setup(const AttrEntry* table)
{
    m_pTable = table;
    RECT rc{};
    GetWindowRect(&rc);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&rc);
    m_rcOwn = CRect(rc);
    ResetContent();
    SetCurSel(-1);
}

void CPointDefinitionListBox::ShowDefinitionAt(CPoint screenPoint)
{
    POINT pt{screenPoint.x, screenPoint.y};
    ScreenToClient(&pt);
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        RECT rc{};
        if (GetItemRect(i, &rc) != LB_ERR && CRect(rc).PtInRect(pt)) {
            CString text;
            GetText(i, text);
            ShowDefinitionPopup(text, nullptr, m_pTable);
            break;
        }
    }
    SetCurSel(-1);
}

BOOL CPointDefinitionListBox::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Returning TRUE ends the handling here; the base class could otherwise set its own cursor
    // over the pointing one.
    if (ListBoxItemAtCursor(this) >= 0) {
        SetPointingCursor();
        return TRUE;
    }
    return CMouseRelayListBox::OnSetCursor(pWnd, nHitTest, message);
}
