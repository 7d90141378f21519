#pragma once
// CReorderListBox: a list of "number.\tname" lines the user reorders by
// dragging an item over the others. After a drag that moved something the
// owner hears WM_CONTENT_CHANGED (wParam: this list, lParam 0) and
// renumbers the lines; a click without movement shows the definition of
// the name after the tab. Over an item it shows the pointing cursor.
#include "platform/ui/controls/ListBox.h"
#include "vocabulary/AttrTables.h"

class CReorderListBox : public CListBox {
public:
    CReorderListBox() = default;

    // table: not owned; owner: hears the change message; focus: given the
    // focus before a definition shows (null: none).
    void Setup(const AttrEntry* table, CWnd* owner, CWnd* focus);

    BOOL IsDragging() const { return m_bDragging; }
    int GetDraggedItem() const { return m_nDragItem; }

protected:
    // Notes the position of each mouse message (see ItemHitTest.h) and shows
    // the pointing cursor over an item.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    // The first item whose rectangle holds the client point; -1 for none.
    int ItemAt(CPoint point) const;

    const AttrEntry* m_pTable = nullptr;
    CWnd* m_pFocusWnd = nullptr;
    CWnd* m_pOwnerWnd = nullptr;
    BOOL m_bMoved = FALSE;
    BOOL m_bDragging = FALSE;
    int m_nDragItem = -1;
    int m_nPressY = 0;
};
