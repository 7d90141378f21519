#pragma once
// CEdit: a text field. Single-line by default; ES_MULTILINE for several
// lines, ES_PASSWORD shows every character as '*', ES_READONLY lets the
// user select but not change the text, ES_AUTOHSCROLL scrolls the text
// rather than stopping at the right edge. Texts are the program's
// Windows-1252 both ways; a single-line field refuses what is typed or
// pasted with a character the code page lacks. The parent hears EN_CHANGE after the text
// changed (by the user or the program), EN_SETFOCUS and EN_KILLFOCUS as
// the focus arrives and goes, as WM_COMMAND with the edit's handle.
// Before it paints it asks its parent for colours (CTLCOLOR_EDIT).
#include "platform/base/String.h"
#include "platform/ui/core/Wnd.h"

// Edit styles.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;

// Edit notifications (WM_COMMAND, high word of wParam).
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EN_UPDATE = 0x0400;
constexpr UINT EN_MAXTEXT = 0x0501;

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit();

    // A child edit (WS_CHILD is added).
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);

    CString GetText() const;
    void SetText(const char* text);
    int GetTextLength() const;

    // The most characters the user may type (0: the largest); text the
    // program sets is not cut.
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax) { LimitText(static_cast<int>(nMax)); }
    UINT GetLimitText() const;

    // The selection as character positions, end after the last selected
    // character; start == end is the caret. SetSel(0, -1) selects all,
    // SetSel(-1) removes the selection.
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;   // start in the low word, end in the high word
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    // Replaces the selection (inserts at the caret when there is none).
    void ReplaceSel(const char* newText, BOOL bCanUndo = FALSE);

    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    // The character the field shows for each character (0: plain text).
    char GetPasswordChar() const;
    void SetPasswordChar(char ch);
    // The characters the field shows (masked for a password).
    CString GetDisplayText() const;

    int GetLineCount() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Mouse messages the handlers keep do not reach the Qt control.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnPaint();
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
