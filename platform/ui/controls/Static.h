#pragma once
// CStatic: a label, a picture or a frame, by style. A text static paints
// its background with the brush its parent answers to WM_CTLCOLOR
// (CTLCOLOR_STATIC) and its text in the DC's text colour and background
// mode: left, centred or right, wrapped at words (SS_LEFTNOWORDWRAP and
// SS_SIMPLE do not wrap), with '&' marking the next letter unless
// SS_NOPREFIX. SS_BITMAP shows the bitmap set with SetBitmap at the top
// left. The frame styles draw a one-pixel frame in the system colours
// (black: window frame, grey: shadow, white: window), SS_ETCHEDFRAME an
// etched edge, and SS_SUNKEN adds a sunken outer edge. With SS_NOTIFY a
// left click (pressed and released over the control) sends the parent
// WM_COMMAND with STN_CLICKED, and a double click STN_DBLCLK. The text's
// font is the one WM_SETFONT gave it, else 8-point MS Sans Serif.
#include "platform/base/String.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/draw/Bitmap.h"

// Static styles.
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD SS_BLACKRECT = 0x0004;
constexpr DWORD SS_GRAYRECT = 0x0005;
constexpr DWORD SS_WHITERECT = 0x0006;
constexpr DWORD SS_BLACKFRAME = 0x0007;
constexpr DWORD SS_GRAYFRAME = 0x0008;
constexpr DWORD SS_WHITEFRAME = 0x0009;
constexpr DWORD SS_SIMPLE = 0x000B;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;
constexpr DWORD SS_OWNERDRAW = 0x000D;
constexpr DWORD SS_BITMAP = 0x000E;
constexpr DWORD SS_ETCHEDHORZ = 0x0010;
constexpr DWORD SS_ETCHEDVERT = 0x0011;
constexpr DWORD SS_ETCHEDFRAME = 0x0012;
constexpr DWORD SS_TYPEMASK = 0x001F;
constexpr DWORD SS_NOPREFIX = 0x0080;
constexpr DWORD SS_NOTIFY = 0x0100;
constexpr DWORD SS_CENTERIMAGE = 0x0200;
constexpr DWORD SS_RIGHTJUST = 0x0400;
constexpr DWORD SS_SUNKEN = 0x1000;

// Static notifications (WM_COMMAND, high word of wParam).
constexpr UINT STN_CLICKED = 0;
constexpr UINT STN_DBLCLK = 1;

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic();

    // A child static (WS_CHILD is added).
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT nID = 0xFFFF);

    CString GetText() const;
    void SetText(const char* text);

    // The picture of an SS_BITMAP static (not owned; the bitmap must
    // outlive its use); answers the previous one.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    bool m_bPressed = false;
};
