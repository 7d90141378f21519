#pragma once
// CSSPNCtrl: the 3-D panel, a child window that shows a caption centred on
// its background colour, in its text colour, inside a bevel of a given
// width (raised: light top and left, shadow bottom and right, one ring per
// pixel of width). Screens use it as a label, cell or frame.
//
// What the panel tells its parent, by the panel's control ID:
// - MouseDown (a left or right press on the panel): WM_NOTIFY with an
//   NMSSPNMOUSE record, code SPN_MOUSEDOWN, the button (1 left, 2 right),
//   the shift state (1 Shift, 2 Ctrl) and the point in the panel's client
//   coordinates. It comes first.
// - Click (a left press released over the panel): WM_COMMAND with
//   SPN_CLICKED in the high word of wParam, the ID in the low word and the
//   panel's handle in lParam; map it with ON_CONTROL(SPN_CLICKED, id, fn).
//
// Properties by dispatch ID, as the screens read and write them:
// DISPID_CAPTION (text), DISPID_BACKCOLOR and DISPID_FORECOLOR (colours;
// a palette-relative colour draws as its RGB), 7 (16-bit: the bevel width)
// and 18 (32-bit: kept and reported back; it does not change the look).
#include "platform/base/Point.h"
#include "platform/base/String.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/draw/Font.h"

// Notification codes of the panel.
constexpr UINT SPN_CLICKED = 0x0A00;     // WM_COMMAND, high word of wParam
constexpr UINT SPN_MOUSEDOWN = 0x0A01;   // WM_NOTIFY code

struct NMSSPNMOUSE {
    NMHDR hdr;
    short nButton;   // 1 left, 2 right
    short nShift;    // 1 Shift, 2 Ctrl
    POINT pt;        // panel client coordinates
};

using DISPID = long;
constexpr DISPID DISPID_BACKCOLOR = -501;
constexpr DISPID DISPID_FORECOLOR = -513;
constexpr DISPID DISPID_CAPTION = -518;
constexpr DISPID SSPN_DISPID_BEVELWIDTH = 7;
constexpr DISPID SSPN_DISPID_18 = 18;

class CSSPNCtrl : public CWnd {
    DECLARE_DYNAMIC(CSSPNCtrl)
public:
    CSSPNCtrl();

    CString GetCaption() const { return m_strCaption; }
    void SetCaption(const char* caption);
    COLORREF GetBackColor() const { return m_crBack; }
    void SetBackColor(COLORREF color);
    COLORREF GetForeColor() const { return m_crFore; }
    void SetForeColor(COLORREF color);
    short GetBevelWidth() const { return m_nBevelWidth; }
    void SetBevelWidth(short width);

    // The integer properties by dispatch ID: 7 is 16-bit, 18 is 32-bit.
    // FALSE (and nothing set) for another ID.
    BOOL SetShortProperty(DISPID dispid, short value);
    BOOL GetShortProperty(DISPID dispid, short* value) const;
    BOOL SetLongProperty(DISPID dispid, long value);
    BOOL GetLongProperty(DISPID dispid, long* value) const;

    // The caption's font; null (the default) is the dialog font, 8-point
    // MS Sans Serif through the font table. The font must outlive its use.
    void SetFont(CFont* font);
    CFont* GetFont() const { return m_pFont; }

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void NotifyMouseDown(short button, UINT nFlags, CPoint point);

    CString m_strCaption;
    COLORREF m_crBack = RGB(192, 192, 192);
    COLORREF m_crFore = RGB(0, 0, 0);
    short m_nBevelWidth = 0;
    long m_nProperty18 = 0;
    CFont* m_pFont = nullptr;
    CFont m_defaultFont;
    bool m_bPressed = false;
};
