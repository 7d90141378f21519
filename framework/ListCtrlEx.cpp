/*
 * Sorts out the header's notifications and turns them into column sizing rules. OnNotify passes
 * the header's codes to OnHeaderNotify, which refuses or starts a drag, limits the width while it
 * moves, and at its end sets m_bTrackEnded so that the next item-changing notification resizes the
 * column and its right neighbour together. OnSize picks one of two widths for the stretch column
 * by whether the vertical scroll bar shows. Captions, sortable flags and locks live in m_header,
 * so it has to be bound before they can take effect.
 */
#include "framework/ListCtrlEx.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "framework/ItemHitTest.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Font.h"

IMPLEMENT_DYNCREATE(CListCtrlEx, CListCtrl)

BEGIN_MESSAGE_MAP(CListCtrlEx, CListCtrl)
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr int kClassNameMax = 100;
constexpr const char* kHeaderClass = "SysHeader32";
constexpr const char* kNoHeaderMessage = "InitHeaderCtrl() needs to be called for CListCtrlEx derived class.\n";

// Notification codes are negative numbers held in a UINT and count downwards, so HDN_FIRST is the
// largest of the range and HDN_LAST the smallest.
bool IsHeaderNotification(UINT code) { return code <= HDN_FIRST && code >= HDN_LAST; }

}   // namespace

CListCtrlEx::CListCtrlEx() = default;

CListCtrlEx::~CListCtrlEx() = default;

BOOL CListCtrlEx::InitHeaderCtrl()
{
    if (m_header.GetSafeHwnd())
        return TRUE;
    for (CWnd* child : GetChildWindows()) {
        char name[kClassNameMax + 1] = {};
        GetClassName(child->GetSafeHwnd(), name, kClassNameMax);
        if (std::strcmp(name, kHeaderClass) == 0)
            return m_header.SubclassWindow(child->GetSafeHwnd());
    }
    return FALSE;
}

// The columns must exist before this call, since the header's item count decides how many flags
// are read. Without a header no flag is read and only the overall lock changes.
void CListCtrlEx::SetResizableColumns(const int* flags)
{
    InitHeaderCtrl();
    if (!flags) {
        m_header.m_bLocked = TRUE;
        return;
    }
    m_header.m_bLocked = FALSE;
    const int count = m_header.GetSafeHwnd() ? m_header.GetItemCount() : 0;
    for (int i = 0; i < count && i < CHeaderCtrlEx::kMaxColumns; ++i)
        m_header.m_nResizable[i] = flags[i];
}

int CListCtrlEx::SetColumnCaption(int column, const char* caption, int sortState)
{
    if (column < 0 || column >= CHeaderCtrlEx::kMaxColumns || !m_header.GetSafeHwnd())
        return -1;
    HDITEM item{HDI_FORMAT | HDI_LPARAM, 0, nullptr, 0, 0, sortState};
    // The present format is read first and the owner-draw bit added to it, because setting
    // HDI_FORMAT replaces all format bits, the alignment included.
    HDITEM current{HDI_FORMAT, 0, nullptr, 0, 0, 0};
    m_header.GetItem(column, &current);
    item.fmt = current.fmt | HDF_OWNERDRAW;
    m_header.SetItem(column, &item);
    m_header.m_strCaptions[column] = caption ? caption : "";
    // Only -1 means failure: 0 comes back for a column without sorting and also for a sortable
    // column 0.
    if (sortState == -1)
        return m_header.m_nSortable[column] = 0;
    m_header.m_nSortable[column] = 1;
    return column;
}

void CListCtrlEx::SetSortArrow(int column, int state)
{
    // Only the data value is in the mask, so caption and format stay; whether the column is
    // sortable is not changed either.
    HDITEM item{HDI_LPARAM, 0, nullptr, 0, 0, state};
    if (CHeaderCtrl* header = GetHeaderCtrl())
        header->SetItem(column, &item);
}

// Column 0 must be filled first, because it creates the row the other columns write to; filling it
// again inserts another row. Each call also replaces the row's data, so pass the same data for all
// cells of a row.
void CListCtrlEx::SetCellText(int row, int column, const char* text, LPARAM data)
{
    if (column == 0) {
        LVITEM item{LVIF_TEXT | LVIF_PARAM, row, 0, 0, 0, text, data};
        InsertItem(&item);
        return;
    }
    SetItemText(row, column, text);
    SetItemData(row, static_cast<DWORD_PTR>(data));
}

int CListCtrlEx::ItemAtCursor(BOOL select)
{
    const int count = GetItemCount();
    if (count == 0)
        return -1;
    POINT pt{};
    GetLatestMessagePos(&pt);
    ScreenToClient(&pt);
    // With top row 5 and 10 whole rows to a page, rows 5 to 15 are tried in a long list; with 12
    // items the search stops at row 11.
    const int top = GetTopIndex();
    // The rows shown, the one cut off at the bottom included.
    const int last = std::min(top + GetCountPerPage(), count - 1);
    for (int i = top; i <= last; ++i) {
        CRect rect;
        if (GetItemRect(i, &rect, LVIR_BOUNDS) && rect.PtInRect(CPoint(pt.x, pt.y))) {
            if (select)
                SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            return i;
        }
    }
    return -1;
}

int CListCtrlEx::FitHeightToRows()
{
    if (GetItemCount() == 0)
        return -1;
    CRect row;
    GetItemRect(0, &row, LVIR_BOUNDS);
    CRect header;
    if (CHeaderCtrl* headerCtrl = GetHeaderCtrl())
        headerCtrl->GetClientRect(&header);
    // 10 rows of 17 pixels and a header of 20 give 191. Without a header its rectangle stays empty
    // and adds 0.
    const int height = GetCountPerPage() * row.Height() + header.Height() + 1;
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return height;
}

void CListCtrlEx::RedrawList()
{
    // Windows repaint from the event loop, after the change is complete,
    // so the parent has nothing drawn half that would need validating.
    Invalidate(TRUE);
}

BOOL CListCtrlEx::DrawTitleHeader(CDC*, const CRect&) { return FALSE; }

LRESULT CListCtrlEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // ItemAtCursor asks where the latest mouse message was.
    NoteMouseMessage(this, message, lParam);
    return CListCtrl::WindowProc(message, wParam, lParam);
}

void CListCtrlEx::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    CFont* font = GetFont() ? GetFont() : GetDefaultControlFont();
    LOGFONT lf{};
    font->GetLogFont(&lf);
    // lfHeight is negative when it gives the character height, hence the absolute value: -13 makes
    // rows of 17.
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(std::abs(lf.lfHeight) + 4);
}

LRESULT CListCtrlEx::OnSetFont(WPARAM, LPARAM)
{
    // The default handling comes first so that GetFont answers the new font when MeasureItem is
    // asked again.
    const LRESULT result = Default();
    // The list measures its rows again when its window changes.
    CRect window;
    GetWindowRect(&window);
    // The size is the present one, but SWP_NOSIZE is left out so that the message reads as a size
    // change.
    WINDOWPOS pos{m_hWnd, HWND(), 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER};
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return result;
}

// Both widths are 0 and the column is 0 until a subclass sets them, so a size message before that
// asks for a column 0 of no width.
void CListCtrlEx::OnSize(UINT nType, int cx, int cy)
{
    CListCtrl::OnSize(nType, cx, cy);
    if (GetStyle() & WS_VSCROLL) {
        SetColumnWidth(m_nStretchColumn, m_nStretchWidthWithScroll);
        Scroll(CSize(0, 0));
    } else {
        SetColumnWidth(m_nStretchColumn, m_nStretchWidthNoScroll);
    }
    if (GetStyle() & WS_HSCROLL)
        Scroll(CSize(0, 0));
}

BOOL CListCtrlEx::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* nm = reinterpret_cast<NMHDR*>(lParam);
    if (!nm || !IsHeaderNotification(nm->code))
        return CListCtrl::OnNotify(wParam, lParam, pResult);
    if (!m_header.GetSafeHwnd()) {
        // A list class that forgot to bind its header: a programming fault.
        AfxMessageBox(kNoHeaderMessage);
        *pResult = 0;
        return TRUE;
    }
    BOOL handled = FALSE;
    const LRESULT result = OnHeaderNotify(reinterpret_cast<NMHEADER*>(lParam), &handled);
    if (handled) {
        *pResult = result;
        return TRUE;
    }
    // Header codes left unhandled still reach the base class, and *pResult is then its to set.
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

LRESULT CListCtrlEx::OnHeaderNotify(NMHEADER* nm, BOOL* handled)
{
    *handled = TRUE;
    switch (nm->hdr.code) {
    case HDN_BEGINTRACK: {
        POINT pt{};
        GetLatestMessagePos(&pt);
        m_header.ScreenToClient(&pt);
        // The divider under the mouse decides; nm->iItem serves only when the point is on none,
        // and then just the overall lock can refuse the drag. Returning 1 keeps the header from
        // tracking.
        const int divider = m_header.DividerAtPoint(CPoint(pt.x, pt.y));
        if (m_header.m_bLocked || (divider >= 0 && !m_header.IsResizable(divider)))
            return 1;
        m_header.m_bTracking = TRUE;
        m_header.BeginTrack(divider >= 0 ? divider : nm->iItem);
        break;
    }
    case HDN_TRACK:
        // Writing into the header's own item limits the drag as it runs: with limits 150 wide, 180
        // becomes 150 and -5 becomes 0.
        if (nm->pitem && (nm->pitem->mask & HDI_WIDTH))
            nm->pitem->cxy = std::clamp(nm->pitem->cxy, 0, m_header.GetTrackLimits().Width());
        break;
    case HDN_ENDTRACK:
        m_bTrackEnded = TRUE;
        m_header.m_bTracking = FALSE;
        break;
    // The default answer would fit the column to its content and so change the total width.
    case HDN_DIVIDERDBLCLICK: return 1;
    case HDN_ITEMCHANGING: {
        // Width changes that do not follow a drag, such as those OnSize makes, are let through
        // untouched.
        if (!m_bTrackEnded)
            return 0;
        const int column = nm->iItem;
        const int current = GetColumnWidth(column);
        const bool widthChanges = nm->pitem && (nm->pitem->mask & HDI_WIDTH) && nm->pitem->cxy != current;
        // Cleared before the widths are set, so that item-changing notifications raised by
        // SetTwoWidths leave at the test above instead of moving pixels again.
        m_bTrackEnded = FALSE;
        if (!widthChanges || column + 1 >= m_header.GetItemCount())
            break;
        // Dragging a column from 100 to 130 gives delta -30, so a neighbour of 80 becomes 50 and
        // the two still take 180. The last column has no neighbour and changes the default way.
        const int delta = current - nm->pitem->cxy;
        // Repaints wait for the event loop, so the two widths never show
        // half set.
        m_header.SetTwoWidths(column, nm->pitem->cxy, column + 1, GetColumnWidth(column + 1) + delta);
        RedrawList();
        // 1 refuses the header's own change, as both widths are already set.
        return 1;
    }
    default: break;
    }
    *handled = FALSE;
    return 0;
}
