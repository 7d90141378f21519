#pragma once
// CListCtrl: a report list (window class "SysListView32"): rows of cells
// under a header (CHeaderCtrl, its own child window at the top of its
// client area) that holds the columns' captions and widths. Each row has
// a text per column and a value of the program's (item data), and may be
// selected and focused; rows are all one height.
//
// - Rows: the font's height + 2 pixels; an owner-drawn list
//   (LVS_OWNERDRAWFIXED) asks MeasureItem instead (CListCtrl's sends
//   WM_MEASUREITEM to the parent), again after a change of font or of its
//   window (WM_SETFONT, WM_WINDOWPOSCHANGED). It paints each row through
//   DrawItem (DRAWITEMSTRUCT: ODT_LISTVIEW, the row, the row's whole
//   rectangle, ODS_SELECTED for a selected row shown as such, ODS_FOCUS for
//   the focused row while the list has the focus, the item data);
//   CListCtrl's DrawItem sends it to the parent as WM_DRAWITEM.
// - Scrolling: a vertical scroll bar, outside the client area, shows while
//   more rows are there than the page holds (WS_VSCROLL in the style tells
//   it); when it comes or goes the client area changes and the list hears
//   WM_SIZE. The list scrolls by whole rows; it has no horizontal bar.
// - The mouse: a press on a row selects and focuses it (a press below the
//   rows clears the selection), its release tells the parent NM_CLICK, a
//   double click NM_DBLCLK (WM_NOTIFY with an NMITEMACTIVATE naming the row
//   under the mouse, -1 for none). Up, Down, Home, End, Page Up and Page
//   Down move the selection.
// - The header: a click on a caption tells the parent LVN_COLUMNCLICK
//   (an NMLISTVIEW with the column in iSubItem), unless the style has
//   LVS_NOSORTHEADER; a drag of a divider changes that column's width.
//   The header's notifications reach the list first (WM_NOTIFY from its
//   child), where a derived list may answer them.
//
// The rows and columns belong to the window, so an object that takes the
// control over (SubclassWindow, a template's "SysListView32" item) finds
// them as they were.
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Size.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Button.h"   // DRAWITEMSTRUCT, MEASUREITEMSTRUCT
#include "platform/ui/controls/HeaderCtrl.h"
#include "platform/ui/core/Wnd.h"

constexpr UINT ODT_LISTVIEW = 102;

// Styles.
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;

// Column alignment.
constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;

// Item states and the GetNextItem relations.
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr int LVNI_ALL = 0x0000;
constexpr int LVNI_FOCUSED = 0x0001;
constexpr int LVNI_SELECTED = 0x0002;

// GetItemRect parts: the whole row, or column 0's cell.
constexpr UINT LVIR_BOUNDS = 0;
constexpr UINT LVIR_LABEL = 2;

// HitTest flags.
constexpr UINT LVHT_NOWHERE = 0x0001;
constexpr UINT LVHT_ONITEM = 0x000E;
constexpr UINT LVHT_ABOVE = 0x0008;
constexpr UINT LVHT_BELOW = 0x0010;

// LVITEM mask.
constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;

// Notifications (WM_NOTIFY code).
constexpr UINT NM_FIRST = 0u;
constexpr UINT NM_CLICK = NM_FIRST - 2;
constexpr UINT NM_DBLCLK = NM_FIRST - 3;
constexpr UINT LVN_FIRST = 0u - 100u;
constexpr UINT LVN_COLUMNCLICK = LVN_FIRST - 8;

struct LVITEM {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    const char* pszText;
    LPARAM lParam;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};

// NM_CLICK and NM_DBLCLK: ptAction is the mouse position in client
// coordinates.
struct NMITEMACTIVATE : NMLISTVIEW {
    UINT uKeyFlags;
};

// SortItems' comparison: the two rows' item data and the caller's value;
// negative when the first goes first.
using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    CListCtrl();

    // A child list (WS_CHILD is added), with its header.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);

    // The list's header window; null without a window.
    CHeaderCtrl* GetHeaderCtrl() const;

    // Columns (the header's items). width -1: 100 pixels. The index, -1
    // without a window.
    int InsertColumn(int nCol, const char* heading, int nFormat = LVCFMT_LEFT, int nWidth = -1);
    BOOL DeleteColumn(int nCol);
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);

    // Rows. InsertItem answers the new row's index (past the end: the
    // end), -1 without a window.
    int GetItemCount() const;
    int InsertItem(int nItem, const char* text);
    int InsertItem(const LVITEM* item);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemText(int nItem, int nSubItem, const char* text);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR data);

    // Selection and focus. nItem -1 in SetItemState is every row; in a
    // list with LVS_SINGLESEL selecting a row deselects the others, and
    // only one row has the focus.
    UINT GetItemState(int nItem, UINT mask) const;
    BOOL SetItemState(int nItem, UINT state, UINT mask);
    // The first row after nItem (-1: from the top) with the flags' states.
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;

    // Geometry in client coordinates: rows scrolled away lie above the
    // header or below the client area.
    BOOL GetItemRect(int nItem, RECT* rect, UINT nCode) const;
    // The row under the point, -1 when none; flags as LVHT_.
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int GetTopIndex() const;
    // Rows wholly visible below the header.
    int GetCountPerPage() const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    // Scrolls by size.cy pixels, in whole rows (size.cx is ignored: no
    // horizontal scrolling).
    BOOL Scroll(CSize size);
    BOOL RedrawItems(int nFirst, int nLast);

    // Reorders the rows by the comparison; rows that compare equal keep
    // their order.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR data);

    // Owner drawing: WM_DRAWITEM / WM_MEASUREITEM to the parent.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

protected:
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;
    QWidget* GetClientWidget() const override;
    void LayOutNonClientArea() override;
    // The header takes the list's font; rows are measured again.
    void ApplyFont(CFont* font) override;

private:
    static LRESULT ClassProc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled);
};
