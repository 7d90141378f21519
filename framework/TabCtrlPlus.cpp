/*
 * Paints a tab control in flat grey: one handler covers the control's own background, and DrawItem
 * then draws a tab over it with a title asked from the attached sheet.
 */
#include "framework/TabCtrlPlus.h"

#include "framework/PropertySheetPlus.h"
#include "framework/StockBrushes.h"
#include "platform/base/Rect.h"
#include "platform/ui/draw/Dc.h"
#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CTabCtrlPlus, CTabCtrl)
    ON_MESSAGE(WM_ERASEBKGND, OnEraseBkgnd)
END_MESSAGE_MAP()

CTabCtrlPlus::CTabCtrlPlus() = default;

CTabCtrlPlus::~CTabCtrlPlus() = default;

// wParam is read as a CDC pointer, not a raw HDC; a null one answers FALSE so that the erase
// counts as not done.
LRESULT CTabCtrlPlus::OnEraseBkgnd(WPARAM wParam, LPARAM)
{
    auto* dc = reinterpret_cast<CDC*>(wParam);
    if (!dc)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    dc->FillRect(&client, GetStockBrushes().GetBrush(SC_GRAY));
    return TRUE;
}

void CTabCtrlPlus::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = lpDrawItemStruct->hDC;
    CRect rect = lpDrawItemStruct->rcItem;
    // The fill leaves GRAY as the background colour the title is drawn on.
    dc->FillSolidRect(&rect, g_StockColors[SC_GRAY]);
    if (lpDrawItemStruct->itemState & ODS_SELECTED) {
        rect.top += 2;
        rect.left += 4;
        rect.right -= 4;
    }
    dc->SetTextColor(g_StockColors[SC_BLACK]);
    // Without a sheet the tab stays grey and blank.
    if (m_pSheet)
        dc->TextOut(rect.left + 4, rect.top + 1, CString(m_pSheet->GetPageTitle(lpDrawItemStruct->itemID, FALSE)));
}
