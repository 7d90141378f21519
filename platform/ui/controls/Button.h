#pragma once
// CButton: push buttons, check boxes, radio buttons, group boxes and
// owner-drawn buttons, by style. A click (mouse released over the button,
// or the space bar) sends its parent WM_COMMAND with MAKEWPARAM(id,
// BN_CLICKED) and the button's handle in lParam. An automatic check box
// toggles before it tells; an automatic radio button checks itself and
// clears the other automatic radio buttons of its group (the siblings from
// the last WS_GROUP control before it up to the next one). Check boxes,
// radio buttons and group boxes ask their parent for colours (WM_CTLCOLOR,
// CTLCOLOR_BTN) before they paint.
//
// An owner-drawn button (BS_OWNERDRAW) paints through DrawItem with a
// DRAWITEMSTRUCT; CButton's DrawItem sends it to the parent as
// WM_DRAWITEM (wParam the control ID, lParam the record), a class that
// draws itself (CBitmapButton) overrides DrawItem. The record's action is
// ODA_SELECT when the pressed state changed, ODA_FOCUS when the focus did,
// ODA_DRAWENTIRE otherwise; its DC draws on the button.
//
// A push button with BS_BITMAP shows the bitmap given with SetBitmap in
// the middle of its face instead of its caption (which it keeps).
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/draw/Dc.h"

// Button styles (the low bits of the window style).
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_CHECKBOX = 0x0002;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_RADIOBUTTON = 0x0004;
constexpr DWORD BS_3STATE = 0x0005;
constexpr DWORD BS_AUTO3STATE = 0x0006;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_OWNERDRAW = 0x000B;
constexpr DWORD BS_TYPEMASK = 0x000F;
constexpr DWORD BS_LEFTTEXT = 0x0020;
constexpr DWORD BS_BITMAP = 0x0080;
constexpr DWORD BS_LEFT = 0x0100;
constexpr DWORD BS_RIGHT = 0x0200;
constexpr DWORD BS_CENTER = 0x0300;
constexpr DWORD BS_PUSHLIKE = 0x1000;
constexpr DWORD BS_MULTILINE = 0x2000;
constexpr DWORD BS_NOTIFY = 0x4000;
constexpr DWORD BS_FLAT = 0x8000;

// Check and push states.
constexpr int BST_UNCHECKED = 0x0000;
constexpr int BST_CHECKED = 0x0001;
constexpr int BST_INDETERMINATE = 0x0002;
constexpr int BST_PUSHED = 0x0004;
constexpr int BST_FOCUS = 0x0008;

// Button notifications beside BN_CLICKED (Messages.h).
constexpr UINT BN_DOUBLECLICKED = 5;
constexpr UINT BN_SETFOCUS = 6;
constexpr UINT BN_KILLFOCUS = 7;

// Owner drawing.
constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;

struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    CDC* hDC;      // draws on the control
    RECT rcItem;   // the control's client rectangle (an item's, for lists)
    DWORD_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;   // the parent answers here
    DWORD_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton();

    // A child button (WS_CHILD is added); rect in the parent's client
    // coordinates.
    BOOL Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT nID);

    // BST_CHECKED, BST_UNCHECKED or BST_INDETERMINATE; always unchecked
    // for push buttons and group boxes.
    int GetCheck() const;
    void SetCheck(int nCheck);
    // The check state with BST_PUSHED while the button is held down and
    // BST_FOCUS while it has the focus.
    UINT GetState() const;
    // Shows the button held down (TRUE) or released, without clicking.
    void SetState(BOOL bHighlight);
    // The window style's button bits with the button's current kind.
    UINT GetButtonStyle() const;
    // Changes the kind (BS_DEFPUSHBUTTON <-> BS_PUSHBUTTON, as dialogs do
    // when the default button moves).
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);

    CString GetCaption() const;
    void SetCaption(const char* text);

    // The picture of a BS_BITMAP push button (not owned: the caller keeps
    // it alive); returns the previous one. Null shows the caption again.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;

    // Owner drawing: sends WM_DRAWITEM to the parent.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnPaint();
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void ClearGroupSiblings();
    UINT m_nPendingAction = ODA_DRAWENTIRE;
};

// WM_DRAWITEM and WM_MEASUREITEM in a parent's message map:
//   void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
//   void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
namespace OwnerDrawThunks {

template <auto Pmf>
LRESULT DrawItem(CCmdTarget* target, const MessageCall& call)
{
    (MessageThunks::Self<Pmf>(target)->*Pmf)(static_cast<int>(call.wParam),
                                             reinterpret_cast<LPDRAWITEMSTRUCT>(call.lParam));
    return TRUE;
}

template <auto Pmf>
LRESULT MeasureItem(CCmdTarget* target, const MessageCall& call)
{
    (MessageThunks::Self<Pmf>(target)->*Pmf)(static_cast<int>(call.wParam),
                                             reinterpret_cast<LPMEASUREITEMSTRUCT>(call.lParam));
    return TRUE;
}

}   // namespace OwnerDrawThunks

#define ON_WM_DRAWITEM() {WM_DRAWITEM, 0, 0, 0, &OwnerDrawThunks::DrawItem<&ThisClass::OnDrawItem>},
#define ON_WM_MEASUREITEM() {WM_MEASUREITEM, 0, 0, 0, &OwnerDrawThunks::MeasureItem<&ThisClass::OnMeasureItem>},
