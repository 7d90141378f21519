/*
 * Lays out the list's three columns, keeps its sort state and paints its rows. Setup needs an
 * existing window and must run first, since it stores the owner and resets the sort state.
 * ToggleSort then picks a key and direction and calls the owner's RefreshList, which reads both
 * back through the getters, reorders the page and refills the list. The list itself reorders
 * nothing.
 */
#include "analyzer/screens/JournalListCtrl.h"

#include "analyzer/screens/JournalView.h"
#include "framework/ListCellDrawing.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/SysColors.h"

IMPLEMENT_DYNCREATE(CJournalListCtrl, CListCtrlEx)

BEGIN_MESSAGE_MAP(CJournalListCtrl, CListCtrlEx)
END_MESSAGE_MAP()

namespace {

// A frame of every other pixel just inside the rectangle, in the colour of
// the row's text, marking the focused row.
void DrawFocusFrame(CDC* pDC, const CRect& rect, COLORREF color)
{
    if (rect.Width() < 2 || rect.Height() < 2)
        return;
    for (int x = rect.left; x < rect.right; x += 2) {
        pDC->SetPixel(x, rect.top, color);
        pDC->SetPixel(x, rect.bottom - 1, color);
    }
    for (int y = rect.top; y < rect.bottom; y += 2) {
        pDC->SetPixel(rect.left, y, color);
        pDC->SetPixel(rect.right - 1, y, color);
    }
}

}   // namespace

CJournalListCtrl::~CJournalListCtrl() = default;

void CJournalListCtrl::Setup(CJournalView* owner)
{
    m_pOwner = owner;
    m_bySortDirection[kSortByDescription] = 1;
    m_bySortDirection[kSortByRating] = 0;
    m_nSortKey = kSortByRating;
    // With the previous key set to the other one, the first ToggleSort(kSortByRating) counts as a
    // change of key and gives descending ratings; otherwise it would flip them to ascending.
    m_nPrevSortKey = kSortByDescription;

    CRect window;
    GetWindowRect(&window);
    const int width = window.Width();
    m_nStretchColumn = kAttributesColumn;
    // A list 600 wide leaves 600 - 213 = 387 for the attributes, or 370 beside a scroll bar of 17.
    m_nStretchWidthNoScroll = width - kFixedWidth;
    m_nStretchWidthWithScroll = width - kFixedWidth - GetSystemMetrics(SM_CXVSCROLL);

    DeleteAllItems();
    // Each deletion moves the next column to index 0, so the loop ends when none is left and a
    // repeated Setup doesn't double the columns.
    while (DeleteColumn(0)) {
    }
    InsertColumn(kActivityColumn, "Activity", LVCFMT_LEFT, kActivityWidth);
    InsertColumn(kAttributesColumn, "Attributes", LVCFMT_LEFT, m_nStretchWidthNoScroll);
    InsertColumn(kRatingColumn, "Rating", LVCFMT_CENTER, kRatingWidth);
    ModifyStyle(0, LVS_SHOWSELALWAYS);

    // Only the divider right of "Activity" can be dragged.
    static const int kResizable[] = {1, 0, 0};
    SetResizableColumns(kResizable);
    SetColumnCaption(kActivityColumn, "Activity", m_bySortDirection[kSortByDescription]);
    SetColumnCaption(kAttributesColumn, "Attributes", -1);
    SetColumnCaption(kRatingColumn, "Rating", m_bySortDirection[kSortByRating]);
}

BYTE CJournalListCtrl::ToggleSort(int key)
{
    if (key != kSortByDescription && key != kSortByRating)
        return 0;
    m_nSortKey = key;
    // The comparison needs the key of the sort before, so m_nPrevSortKey changes only at the end;
    // the key and direction must be set before RefreshList reads them. From descending ratings,
    // key 1 again gives ascending ones, while key 0 and then key 1 gives descending ones again.
    if (key == m_nPrevSortKey)
        m_bySortDirection[key] = m_bySortDirection[key] ? 0 : 1;
    else
        m_bySortDirection[key] = key == kSortByDescription ? 1 : 0;
    if (m_pOwner)
        m_pOwner->RefreshList();
    m_nPrevSortKey = key;
    return m_bySortDirection[key];
}

void CJournalListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct || !lpDrawItemStruct->hDC)
        return;
    CDC* pDC = lpDrawItemStruct->hDC;
    const int row = static_cast<int>(lpDrawItemStruct->itemID);
    const CRect item(lpDrawItemStruct->rcItem);
    const BOOL selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const int widths[3] = {GetColumnWidth(kActivityColumn), GetColumnWidth(kAttributesColumn),
                           GetColumnWidth(kRatingColumn)};

    const COLORREF back = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    const COLORREF text = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    pDC->FillSolidRect(&item, back);
    pDC->SetBkColor(back);
    pDC->SetTextColor(text);
    pDC->SetBkMode(TRANSPARENT);

    const int left0 = item.left + 3;
    const int right0 = item.left + widths[0];
    const int right1 = right0 + widths[1];
    // With widths 150, 387 and 63 from 0, the rating's cell spans 553 to 616: it moves right by
    // the indent and keeps its full width.
    const int left2 = right1 + kRatingIndent;
    const CRect cells[3] = {CRect(left0, item.top, right0, item.bottom), CRect(right0, item.top, right1, item.bottom),
                            CRect(left2, item.top, left2 + widths[2], item.bottom)};
    for (int column = 0; column < 3; ++column) {
        const CString cell = GetItemText(row, column);
        DrawCellText(pDC, cell.GetString(), cells[column], FALSE);
    }
    if (lpDrawItemStruct->itemState & ODS_FOCUS)
        DrawFocusFrame(pDC, item, text);
}
