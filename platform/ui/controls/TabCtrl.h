#pragma once
// CTabCtrl: a row of tabs over a framed display area. A click on a tab
// that is not the selected one asks the parent first (WM_NOTIFY with
// TCN_SELCHANGING; a non-zero answer keeps the selection), then selects it
// and tells the parent (TCN_SELCHANGE). SetCurSel selects without telling.
//
// The tabs lie on one row from the left; with TCS_MULTILINE they wrap onto
// further rows, the first row on top, when the control is too narrow.
// Rows are never stretched to the control's width, so TCS_RAGGEDRIGHT
// changes nothing. The selected tab stands out 2 pixels to each side and
// above the others and joins the display area. AdjustRect turns the
// control's rectangle into its display area (FALSE) and back (TRUE).
//
// A control with TCS_OWNERDRAWFIXED draws the frames itself and each tab's
// inside through DrawItem (DRAWITEMSTRUCT: ODT_TAB, the tab's index,
// ODS_SELECTED for the selected tab, its rectangle inside the frame, the
// tab's parameter); CTabCtrl's DrawItem sends it to the parent as
// WM_DRAWITEM. Before painting the control sends itself WM_ERASEBKGND
// (wParam: the CDC*); unhandled, it fills its client area with the button
// face. Tabs are measured and drawn in the control's font.
//
// The items and the selection belong to the window, so an object that
// takes the control over (SubclassWindow) finds them as they were.
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/core/Wnd.h"

constexpr DWORD TCS_MULTILINE = 0x0200;
constexpr DWORD TCS_RAGGEDRIGHT = 0x0800;
constexpr DWORD TCS_OWNERDRAWFIXED = 0x2000;

constexpr UINT TCM_FIRST = 0x1300;
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
constexpr UINT TCM_GETITEM = TCM_FIRST + 5;      // wParam: index, lParam: TCITEM*
constexpr UINT TCM_SETITEM = TCM_FIRST + 6;      // wParam: index, lParam: const TCITEM*
constexpr UINT TCM_INSERTITEM = TCM_FIRST + 7;   // wParam: index, lParam: const TCITEM*; answers the index or -1
constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;   // wParam: index, lParam: RECT* (client coordinates)
constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;    // answers the previous selection
constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;   // wParam: TRUE display area -> window, lParam: RECT*
constexpr UINT TCM_GETROWCOUNT = TCM_FIRST + 44;

constexpr UINT TCN_SELCHANGE = 0u - 551u;
constexpr UINT TCN_SELCHANGING = 0u - 552u;

constexpr UINT ODT_TAB = 101;

constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_PARAM = 0x0008;

// One tab: its text (pszText; TCM_GETITEM copies at most cchTextMax - 1
// characters and a 0 into it) and its parameter, as mask says.
struct TCITEM {
    UINT mask;
    char* pszText;
    int cchTextMax;
    LPARAM lParam;
};

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CTabCtrl();

    // A child tab control (WS_CHILD is added).
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);

    int InsertItem(int nItem, const char* text, LPARAM lParam = 0);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    CString GetItemText(int nItem) const;
    BOOL SetItemText(int nItem, const char* text);
    LPARAM GetItemData(int nItem) const;
    int GetCurSel() const;
    int SetCurSel(int nItem);
    BOOL GetItemRect(int nItem, RECT* rect) const;
    int GetRowCount() const;
    void AdjustRect(BOOL bLarger, RECT* rect);

    // Owner drawing: sends WM_DRAWITEM to the parent.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

private:
    static LRESULT ClassProc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
};
