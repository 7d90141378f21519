#pragma once
// CDefinitionListBox: a list box of attribute names that shows a name's
// definition pop-up on a double click, and with show-on-click already on a
// left press. With text-after-tab the items are "number.\tname" lines
// and the name after the first tab is looked up. Over an item it shows the
// pointing cursor.
#include "platform/ui/controls/ListBox.h"
#include "vocabulary/AttrTables.h"

class CDefinitionListBox : public CListBox {
public:
    CDefinitionListBox() = default;

    // table: not owned. focus: the window given the focus before a pop-up
    // shows (null: none).
    void Setup(const AttrEntry* table, CWnd* focus, BOOL bShowOnClick, BOOL bTextAfterTab);

    const AttrEntry* GetAttrTable() const { return m_pTable; }

protected:
    // Notes the position of each mouse message (see ItemHitTest.h) and shows
    // the pointing cursor over an item.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    // The platform's double click (it selects the item and tells the
    // parent) and then, from the loop, the definition of the item it left
    // selected.
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LRESULT OnShowAfterDblClk(WPARAM wParam, LPARAM lParam);
    static constexpr UINT kShowAfterDblClk = WM_USER + 0x0500;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    const AttrEntry* m_pTable = nullptr;
    CWnd* m_pFocusWnd = nullptr;
    BOOL m_bMultipleSel = FALSE;
    BOOL m_bShowOnClick = FALSE;
    BOOL m_bTextAfterTab = FALSE;
};
