#pragma once
// CPointDefinitionListBox: a mouse-relaying list box whose parent decides
// when an item's definition is wanted (its parent hears the clicks) and
// asks with a screen point. Over an item it shows the pointing cursor.
#include "framework/MouseRelayListBox.h"
#include "vocabulary/AttrTables.h"

class CPointDefinitionListBox : public CMouseRelayListBox {
public:
    CPointDefinitionListBox() = default;

    // Keeps the table (not owned), records the list's window rectangle in
    // its parent's client coordinates, empties the list and clears the
    // selection.
    void Setup(const AttrEntry* table);
    // The first item whose rectangle holds the screen point shows its
    // definition (no focus window); the selection is cleared in any case.
    void ShowDefinitionAt(CPoint screenPoint);

    // The rectangle recorded by Setup (the parent's client coordinates).
    const CRect& GetOwnRect() const { return m_rcOwn; }
    const AttrEntry* GetAttrTable() const { return m_pTable; }

protected:
    // Notes the position of each mouse message (see ItemHitTest.h) and shows
    // the pointing cursor over an item.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    CRect m_rcOwn;
    const AttrEntry* m_pTable = nullptr;
};
