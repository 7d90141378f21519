#pragma once
// CListBox: a list of text items with one selection. LBS_SORT keeps the
// strings added with AddString in alphabetical order (letter case
// ignored). Texts are Windows-1252. With LBS_NOTIFY the parent hears
// LBN_SELCHANGE when the user changed the selection and LBN_DBLCLK on a
// double click, as WM_COMMAND with the list's handle; the program's own
// SetCurSel notifies nothing. Before it paints it asks its parent for
// colours (CTLCOLOR_LISTBOX). An owner-drawn list (LBS_OWNERDRAWFIXED)
// paints each item through DrawItem over its background.
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Button.h"   // DRAWITEMSTRUCT
#include "platform/ui/core/Wnd.h"

// List box styles.
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOREDRAW = 0x0004;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_USETABSTOPS = 0x0080;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
constexpr DWORD LBS_NOSEL = 0x4000;

constexpr int LB_OKAY = 0;
constexpr int LB_ERR = -1;
constexpr int LB_ERRSPACE = -2;

// List box notifications (WM_COMMAND, high word of wParam).
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT LBN_SELCANCEL = 3;
constexpr UINT LBN_SETFOCUS = 4;
constexpr UINT LBN_KILLFOCUS = 5;

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox();

    // A child list box (WS_CHILD is added).
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);

    int AddString(const char* text);                  // sorted with LBS_SORT; the index
    int InsertString(int nIndex, const char* text);   // -1: at the end; never sorted
    int DeleteString(UINT nIndex);                    // the count left, LB_ERR for a bad index
    void ResetContent();
    int GetCount() const;

    int GetCurSel() const;        // LB_ERR when none
    int SetCurSel(int nSelect);   // -1 clears (answers LB_ERR)

    int GetText(int nIndex, CString& text) const;   // its length or LB_ERR
    int GetTextLen(int nIndex) const;

    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR data);

    int FindStringExact(int nIndexStart, const char* text) const;
    int FindString(int nStartAfter, const char* text) const;

    // The item's rectangle in the list's client coordinates (partly or
    // wholly outside the client area when scrolled away); LB_ERR for a bad
    // index.
    int GetItemRect(int nIndex, RECT* rect) const;
    // The item nearest to the client point; bOutside is TRUE when the
    // point lies on no item (then the nearest item, or 0 in an empty list).
    UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;
    // The first item shown at the top.
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    // Every item's height in pixels (the index is accepted and ignored:
    // all items have one height); the default is the font's height.
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;
    // The item with the focus rectangle (the caret); LB_ERR when none.
    int GetCaretIndex() const;
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);

    // Multiple selection (LBS_MULTIPLESEL, LBS_EXTENDEDSEL): the item's
    // selection state, changed without notifying; nIndex -1 is every item.
    int GetSel(int nIndex) const;   // > 0 selected, 0 not, LB_ERR
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;

    // Tab stops of a list with LBS_USETABSTOPS, in dialog units of the
    // classic dialog font (4 units = one average character width): none is
    // a stop every 32 units, one is a stop every that many units, more are
    // the stops themselves (then every 32 units on).
    BOOL SetTabStops();
    BOOL SetTabStops(const int& cxEachStop);
    BOOL SetTabStops(int nTabStops, const int* rgTabStops);

    // An owner-drawn list's item (ODA_DRAWENTIRE, its rectangle in client
    // coordinates): sends WM_DRAWITEM to the parent; a list that draws
    // itself overrides it.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Mouse messages the handlers keep do not reach the Qt control.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
