/*
 * Moves list items while the mouse drags them. A press on an item captures the mouse, each move
 * onto another item puts the dragged text there at once, and the release either reports the change
 * to the owner or, when nothing moved, opens the definition. m_bDragging gates the move and
 * release handlers, and m_bMoved tells a drag from a click.
 */
#include "framework/ReorderListBox.h"

#include "framework/DefinitionPopupShow.h"
#include "framework/ItemHitTest.h"
#include "framework/PointingCursor.h"
#include "resources/FrameworkIds.h"

BEGIN_MESSAGE_MAP(CReorderListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

LRESULT CReorderListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The position is noted before the base class dispatches the message to the handlers below.
    if (NoteMouseMessage(this, message, lParam) && message == WM_MOUSEMOVE)
        UpdatePointingCursor(ListBoxItemAtCursor(this) >= 0 ? TRUE : FALSE);
    return CListBox::WindowProc(message, wParam, lParam);
}

void CReorderListBox::Setup(const AttrEntry* table, CWnd* owner, CWnd* focus)
{
    m_pTable = table;
    m_pOwnerWnd = owner;
    m_pFocusWnd = focus;
}

int CReorderListBox::ItemAt(CPoint point) const
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        RECT rc{};
        if (GetItemRect(i, &rc) != LB_ERR && CRect(rc).PtInRect(point))
            return i;
    }
    return -1;
}

void CReorderListBox::OnLButtonDown(UINT, CPoint point)
{
    if (m_bDragging)
        return;
    const int item = ItemAt(point);
    if (item < 0)
        return;
    SetCapture();
    RECT rc{};
    GetWindowRect(&rc);
    // Keeps the cursor inside the list during the drag; OnLButtonUp must lift this together with
    // the capture.
    ClipCursor(&rc);
    m_bDragging = TRUE;
    m_nDragItem = item;
    m_nPressY = point.y;
}

void CReorderListBox::OnMouseMove(UINT, CPoint point)
{
    if (!m_bDragging)
        return;
    const int item = ItemAt(point);
    if (item < 0 || item == m_nDragItem)
        return;
    m_bMoved = TRUE;
    CString text;
    GetText(m_nDragItem, text);
    // Deleting first makes the target index the final one: in A B C D, dragging B from 1 to 3
    // leaves A C D, then gives A C D B.
    DeleteString(static_cast<UINT>(m_nDragItem));
    InsertString(item, text);
    SetCurSel(item);
    UpdateWindow();
    m_nDragItem = item;
}

void CReorderListBox::OnLButtonUp(UINT, CPoint point)
{
    if (m_bDragging) {
        ReleaseCapture();
        ClipCursor(nullptr);
        NoteMouseMessagePos(this, point);
        SetCurSel(-1);
        m_bDragging = FALSE;
        m_nDragItem = -1;
        if (m_bMoved) {
            // SendMessage returns only after the owner has handled it, so the drag state is reset
            // beforehand and the owner finds the list at rest.
            m_bMoved = FALSE;
            if (m_pOwnerWnd)
                m_pOwnerWnd->SendMessage(WM_CONTENT_CHANGED, reinterpret_cast<WPARAM>(this), 0);
        } else {
            const int item = ListBoxItemAtCursor(this);
            if (item >= 0) {
                CString text;
                GetText(item, text);
                const int tab = text.Find('\t');
                // A line without a tab has no name to look up and shows nothing.
                if (tab >= 0)
                    ShowDefinitionPopup(text.Mid(tab + 1), m_pFocusWnd, m_pTable);
            }
        }
    }
    Default();
}

BOOL CReorderListBox::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (ListBoxItemAtCursor(this) >= 0) {
        SetPointingCursor();
        return TRUE;
    }
    return CListBox::OnSetCursor(pWnd, nHitTest, message);
}
