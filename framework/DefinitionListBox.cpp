/*
 * Turns mouse messages on a list into definition pop-ups. WindowProc notes each mouse position
 * before dispatch, and the handlers then ask which item lies under it. With show-on-click a press
 * looks the item up at once; a double click goes through a posted message, so the lookup reads the
 * selection the list has settled on. Setup must supply the table, since without one no pop-up
 * appears.
 */
#include "framework/DefinitionListBox.h"

#include "framework/DefinitionPopupShow.h"
#include "framework/ItemHitTest.h"
#include "framework/PointingCursor.h"

BEGIN_MESSAGE_MAP(CDefinitionListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
    ON_MESSAGE(kShowAfterDblClk, OnShowAfterDblClk)
END_MESSAGE_MAP()

LRESULT CDefinitionListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (NoteMouseMessage(this, message, lParam) && message == WM_MOUSEMOVE)
        UpdatePointingCursor(ListBoxItemAtCursor(this) >= 0 ? TRUE : FALSE);
    return CListBox::WindowProc(message, wParam, lParam);
}

void CDefinitionListBox::Setup(const AttrEntry* table, CWnd* focus, BOOL bShowOnClick, BOOL bTextAfterTab)
{
    m_pTable = table;
    m_pFocusWnd = focus;
    m_bShowOnClick = bShowOnClick;
    m_bTextAfterTab = bTextAfterTab;
}

void CDefinitionListBox::OnLButtonDown(UINT, CPoint)
{
    if (!m_bShowOnClick) {
        Default();
        return;
    }
    // In this mode Default is not called, so the press never reaches the list's own selecting; a
    // press on empty space does nothing.
    const int item = ListBoxItemAtCursor(this);
    if (item < 0)
        return;
    CString text;
    GetText(item, text);
    if (m_bTextAfterTab) {
        // For "12.\tStrength" the tab is at 3 and Mid(4) gives "Strength"; a line without a tab
        // shows nothing.
        const int tab = text.Find('\t');
        if (tab < 0)
            return;
        SetCurSel(-1);
        ShowDefinitionPopup(text.Mid(tab + 1), nullptr, m_pTable);
    } else {
        ShowDefinitionPopup(text, m_pFocusWnd, m_pTable);
    }
}

void CDefinitionListBox::OnLButtonUp(UINT, CPoint) { Default(); }

void CDefinitionListBox::OnLButtonDblClk(UINT, CPoint)
{
    // The platform's list selects the item and tells the parent once this
    // handler has returned; the definition follows that.
    Default();
    PostMessage(kShowAfterDblClk);
}

LRESULT CDefinitionListBox::OnShowAfterDblClk(WPARAM, LPARAM)
{
    m_bMultipleSel = (GetStyle() & LBS_MULTIPLESEL) ? TRUE : FALSE;
    // A multiple-selection list has no single current selection, so the caret marks the item that
    // was double-clicked.
    const int item = m_bMultipleSel ? GetCaretIndex() : GetCurSel();
    if (item < 0)
        return 0;
    CString text;
    GetText(item, text);
    ShowDefinitionPopup(text, m_pFocusWnd, m_pTable);
    // The double click's own selecting is taken back: the list only asked
    // for the definition.
    if (m_bMultipleSel)
        SetSel(item, GetSel(item) > 0 ? FALSE : TRUE);
    else
        SetCurSel(-1);
    return 0;
}

BOOL CDefinitionListBox::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (ListBoxItemAtCursor(this) >= 0) {
        SetPointingCursor();
        // TRUE ends the cursor handling, so the default cursor does not replace the pointing one.
        return TRUE;
    }
    return CListBox::OnSetCursor(pWnd, nHitTest, message);
}
