#pragma once
// CHeaderCtrl: the row of column captions over a report list (window class
// "SysHeader32"). Items lie side by side from the left, each with its
// width, caption, alignment and a value of the program's (lParam).
//
// The parent hears (WM_NOTIFY with an NMHEADER):
// - a press and release on one caption: HDN_ITEMCLICK;
// - a drag of an item's right divider: HDN_BEGINTRACK (a non-zero answer
//   refuses the drag), HDN_TRACK at every move with the proposed width in
//   pitem->cxy, which the handler may change (the header keeps what it
//   leaves there), and HDN_ENDTRACK on release; then the width is set as
//   by SetItem;
// - before any change of an item (SetItem, the end of a drag):
//   HDN_ITEMCHANGING with the new values (non-zero refuses the change),
//   after it HDN_ITEMCHANGED;
// - a double click on a divider: HDN_DIVIDERDBLCLICK.
// Over a divider the cursor is the east-west arrow (WM_SETCURSOR).
//
// Items with HDF_OWNERDRAW are drawn through DrawItem (DRAWITEMSTRUCT:
// ODT_HEADER, the item's index and whole rectangle, ODS_SELECTED while it
// is pressed, its lParam); CHeaderCtrl's DrawItem sends it to the parent
// as WM_DRAWITEM. The raised edges of the items are drawn over it.
//
// The items belong to the window, so an object that takes the control
// over (SubclassWindow) finds them as they were.
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Button.h"   // DRAWITEMSTRUCT
#include "platform/ui/core/Wnd.h"

constexpr UINT ODT_HEADER = 100;

// HDITEM mask.
constexpr UINT HDI_WIDTH = 0x0001;
constexpr UINT HDI_TEXT = 0x0002;
constexpr UINT HDI_FORMAT = 0x0004;
constexpr UINT HDI_LPARAM = 0x0008;

// HDITEM fmt.
constexpr int HDF_LEFT = 0x0000;
constexpr int HDF_RIGHT = 0x0001;
constexpr int HDF_CENTER = 0x0002;
constexpr int HDF_JUSTIFYMASK = 0x0003;
constexpr int HDF_STRING = 0x4000;
constexpr int HDF_OWNERDRAW = 0x8000;

// Notifications (WM_NOTIFY code).
constexpr UINT HDN_FIRST = 0u - 300u;
constexpr UINT HDN_ITEMCHANGING = HDN_FIRST - 0;
constexpr UINT HDN_ITEMCHANGED = HDN_FIRST - 1;
constexpr UINT HDN_ITEMCLICK = HDN_FIRST - 2;
constexpr UINT HDN_DIVIDERDBLCLICK = HDN_FIRST - 5;
constexpr UINT HDN_BEGINTRACK = HDN_FIRST - 6;
constexpr UINT HDN_ENDTRACK = HDN_FIRST - 7;
constexpr UINT HDN_TRACK = HDN_FIRST - 8;
constexpr UINT HDN_LAST = 0u - 399u;

// HitTest flags.
constexpr UINT HHT_NOWHERE = 0x0001;
constexpr UINT HHT_ONHEADER = 0x0002;
constexpr UINT HHT_ONDIVIDER = 0x0004;
constexpr UINT HHT_TORIGHT = 0x0400;

// One item: what mask names. GetItem copies at most cchTextMax - 1
// characters and a 0 into pszText.
struct HDITEM {
    UINT mask;
    int cxy;
    char* pszText;
    int cchTextMax;
    int fmt;
    LPARAM lParam;
};

struct NMHEADER {
    NMHDR hdr;
    int iItem;
    int iButton;   // 0: the left button
    HDITEM* pitem;
};

struct HDHITTESTINFO {
    POINT pt;   // in, client coordinates
    UINT flags;
    int iItem;
};

class CHeaderCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    CHeaderCtrl();

    // A child header (WS_CHILD is added).
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);

    int GetItemCount() const;
    // At nPos (past the end: appended); the index, -1 without a window.
    int InsertItem(int nPos, const HDITEM* item);
    BOOL DeleteItem(int nPos);
    BOOL GetItem(int nPos, HDITEM* item) const;
    // Asks the parent first (HDN_ITEMCHANGING); FALSE when it refused.
    BOOL SetItem(int nPos, const HDITEM* item);
    // The item's rectangle in client coordinates.
    BOOL GetItemRect(int nPos, RECT* rect) const;
    // The item under info->pt and how (HHT_ONDIVIDER: within a few pixels
    // of its right edge, the nearest divider winning); -1 when none.
    int HitTest(HDHITTESTINFO* info) const;

    // Owner drawing: sends WM_DRAWITEM to the parent.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;

private:
    static LRESULT ClassProc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled);
};
