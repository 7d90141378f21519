/*
 * Paints the header's items and filters the mouse over them by per-column flags. WindowProc notes
 * a mouse message's position before dispatching it, and OnSetCursor reads the latest position back
 * to decide whether a divider keeps the plain arrow. BeginTrack and SetTwoWidths supply the limits
 * and width changes of a divider drag and leave m_bTracking as it is.
 */
#include "framework/HeaderCtrlEx.h"

#include <cstring>
#include <string>

#include "framework/ItemHitTest.h"
#include "framework/ListCellDrawing.h"
#include "framework/ListCtrlEx.h"
#include "framework/StockBrushes.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/draw/Dc.h"
#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CHeaderCtrlEx, CHeaderCtrl)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// The first word of a caption that the sort arrow follows: up to the
// first blank, at most this many characters.
constexpr size_t kFirstWordMax = 20;
constexpr int kArrowGap = 7;

int ItemWidth(const CHeaderCtrl& header, int column)
{
    HDITEM item{HDI_WIDTH, 0, nullptr, 0, 0, 0};
    return header.GetItem(column, &item) ? item.cxy : 0;
}

}   // namespace

CHeaderCtrlEx::CHeaderCtrlEx() = default;

CHeaderCtrlEx::~CHeaderCtrlEx() = default;

BOOL CHeaderCtrlEx::IsResizable(int column) const
{
    // The range test comes first, so -1 from a hit test, or column 6, gives FALSE without touching
    // the array.
    return column >= 0 && column < kMaxColumns && m_nResizable[column] ? TRUE : FALSE;
}

BOOL CHeaderCtrlEx::IsSortable(int column) const
{
    return column >= 0 && column < kMaxColumns && m_nSortable[column] ? TRUE : FALSE;
}

CString CHeaderCtrlEx::GetCaption(int column) const
{
    return column >= 0 && column < kMaxColumns ? m_strCaptions[column] : CString();
}

int CHeaderCtrlEx::DividerAtPoint(CPoint point) const
{
    HDHITTESTINFO hit{{point.x, point.y}, 0, -1};
    const int item = HitTest(&hit);
    return item >= 0 && (hit.flags & HHT_ONDIVIDER) ? item : -1;
}

void CHeaderCtrlEx::BeginTrack(int column)
{
    CRect client;
    GetClientRect(&client);
    int low = client.left;
    // The widths are added in index order, so the columns must stand in that order. With widths
    // 50, 80 and 60 and client.left 0, column 1 gets the limits 50 to 190 and the last column 130
    // to 190.
    for (int i = 0; i < column; ++i)
        low += ItemWidth(*this, i);
    // The last column has no neighbour to take from: it can only shrink.
    const int next = column + 1 < GetItemCount() ? ItemWidth(*this, column + 1) : 0;
    m_rectTrackLimits = CRect(low, client.top, low + ItemWidth(*this, column) + next, client.bottom);
}

void CHeaderCtrlEx::SetTwoWidths(int column, int width, int nextColumn, int nextWidth)
{
    // The shrinking one first, so that the two never overlap the columns
    // beyond.
    HDITEM first{HDI_WIDTH, width, nullptr, 0, 0, 0};
    HDITEM second{HDI_WIDTH, nextWidth, nullptr, 0, 0, 0};
    // Going from 80 and 60 to 100 and 40, the next column is set first: the sum runs 140, 120, 140
    // and never reaches 180.
    if (width < ItemWidth(*this, column)) {
        SetItem(column, &first);
        SetItem(nextColumn, &second);
    } else {
        SetItem(nextColumn, &second);
        SetItem(column, &first);
    }
}

LRESULT CHeaderCtrlEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A drag's start asks where the press was.
    NoteMouseMessage(this, message, lParam);
    return CHeaderCtrl::WindowProc(message, wParam, lParam);
}

BOOL CHeaderCtrlEx::OnSetCursor(CWnd*, UINT, UINT)
{
    POINT pt{};
    GetLatestMessagePos(&pt);
    ScreenToClient(&pt);
    const int divider = DividerAtPoint(CPoint(pt.x, pt.y));
    // TRUE ends the cursor handling here; Default() would let the control choose its own divider
    // cursor.
    if (divider >= 0 && (m_bLocked || !IsResizable(divider))) {
        ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return TRUE;
    }
    return static_cast<BOOL>(Default());
}

void CHeaderCtrlEx::OnLButtonDown(UINT, CPoint point)
{
    if (!m_bTracking) {
        HDHITTESTINFO hit{{point.x, point.y}, 0, -1};
        const int item = HitTest(&hit);
        // A press on a divider carries HHT_ONDIVIDER instead of HHT_ONHEADER, so it still reaches
        // Default(). Columns past the sixth count as not sortable, so their captions ignore the
        // press too.
        if (item >= 0 && (hit.flags & HHT_ONHEADER) && !IsSortable(item))
            return;
    }
    Default();
}

void CHeaderCtrlEx::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = lpDrawItemStruct->hDC;
    const int column = static_cast<int>(lpDrawItemStruct->itemID);
    CRect rect(lpDrawItemStruct->rcItem);
    pDC->FillRect(&rect, GetStockBrushes().GetBrush(SC_GRAY));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetBkColor(g_StockColors[SC_GRAY]);
    pDC->SetTextColor(g_StockColors[SC_BLACK]);
    rect.left += 3;
    rect.top += 1;

    auto* list = dynamic_cast<CListCtrlEx*>(GetParent());
    const CString caption = GetCaption(column);
    // Only column 0 offers its space to the list; its caption is drawn here when the list
    // declines.
    if (column != 0 || !list || !list->DrawTitleHeader(pDC, rect))
        DrawCellText(pDC, caption, rect, TRUE);

    const auto state = static_cast<int>(static_cast<LPARAM>(lpDrawItemStruct->itemData));
    if (state == -1)
        return;
    std::string firstWord(static_cast<const char*>(caption));
    // Without a blank, find() gives npos and substr keeps the whole caption.
    firstWord = firstWord.substr(0, firstWord.find(' '));
    firstWord = firstWord.substr(0, kFirstWordMax);
    CDC measure;
    measure.CreateCompatibleDC(pDC);
    measure.SelectObject(GetFont() ? GetFont() : GetDefaultControlFont());
    const int x =
        rect.left + measure.GetTextExtent(firstWord.c_str(), static_cast<int>(firstWord.size())).cx + kArrowGap;
    // With rect.left at 3 and a first word 40 wide, x is 3 + 40 + 7 = 50, and the arrow is left
    // out unless rect.right is beyond 50.
    if (x < rect.right)
        DrawSortArrow(pDC, CRect(x, rect.top, rect.right, rect.bottom), state);
}
