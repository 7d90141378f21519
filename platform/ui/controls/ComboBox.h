#pragma once
// CComboBox: a selection field with a list that drops down. CBS_DROPDOWNLIST
// only selects from the list; CBS_DROPDOWN also lets the user type in the
// field; CBS_SORT keeps the strings added with AddString in alphabetical
// order (letter case ignored). Texts are the program's Windows-1252 both
// ways. The creation rectangle's height is the height of the control with
// its list dropped, and so is a height given to MoveWindow or
// SetWindowPos; the window itself is the selection field's height.
//
// The parent hears of the user's doings as WM_COMMAND with the code in the
// high word of wParam and the combo box's handle in lParam: CBN_DROPDOWN
// as the list is about to drop, CBN_CLOSEUP once it has closed,
// CBN_SELCHANGE when the user changed the selection, then CBN_SELENDOK for
// the selection the user picked. Changing the selection from the program
// (SetCurSel, SelectString) notifies nothing.
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/core/Wnd.h"

// Combo box styles.
constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;

// Answers of the combo box's operations.
constexpr int CB_OKAY = 0;
constexpr int CB_ERR = -1;
constexpr int CB_ERRSPACE = -2;

// Combo box notifications (WM_COMMAND, high word of wParam).
constexpr UINT CBN_ERRSPACE = static_cast<UINT>(-1) & 0xFFFF;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DBLCLK = 2;
constexpr UINT CBN_SETFOCUS = 3;
constexpr UINT CBN_KILLFOCUS = 4;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_EDITUPDATE = 6;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;
constexpr UINT CBN_SELENDOK = 9;
constexpr UINT CBN_SELENDCANCEL = 10;

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();

    // A child combo box (WS_CHILD is added); rect's height is the height
    // with the list dropped.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);

    // Adds at the end, or in sorted place with CBS_SORT; the new index.
    int AddString(const char* text);
    // Inserts at the index (-1: at the end), never sorted; the index.
    int InsertString(int nIndex, const char* text);
    // The count left; CB_ERR for a bad index.
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;

    // The selected index, CB_ERR when none; SetCurSel(-1) clears the
    // selection (and answers CB_ERR), a bad index clears it too.
    int GetCurSel() const;
    int SetCurSel(int nSelect);

    // The item's text; CB_ERR (text empty) for a bad index.
    int GetLBText(int nIndex, CString& text) const;
    // Copies the text with its terminator into buffer; its length or CB_ERR.
    int GetLBText(int nIndex, char* buffer) const;
    int GetLBTextLen(int nIndex) const;

    DWORD_PTR GetItemData(int nIndex) const;   // CB_ERR for a bad index
    int SetItemData(int nIndex, DWORD_PTR data);

    // The first item after nStartAfter (-1: from the top), going round to
    // the top, whose text equals text without regard to case
    // (FindStringExact) or starts with it (FindString); CB_ERR if none.
    int FindStringExact(int nIndexStart, const char* text) const;
    int FindString(int nStartAfter, const char* text) const;
    // Selects what FindString finds; its index, or CB_ERR and no change.
    int SelectString(int nStartAfter, const char* text);

    // nIndex -1: the selection field's height; otherwise the list's items.
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;

    // The dropped control's rectangle in screen coordinates: the window's
    // left, top and width, and the creation height.
    void GetDroppedControlRect(RECT* rect) const;
    // Its height in pixels.
    int GetDroppedHeight() const;
    BOOL GetDroppedState() const;
    void ShowDropDown(BOOL bShowIt = TRUE);

    // The text of the selection field (the selected item's for a drop-down
    // list).
    CString GetText() const;
    void SetText(const char* text);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // A new height is the height with the list dropped; the window keeps
    // the selection field's height.
    void ApplyWindowPos(const WINDOWPOS& pos) override;
    void OnPaint();
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    int m_nCreateDroppedHeight = 0;   // between PreCreateWindow and CreateWidget
};
