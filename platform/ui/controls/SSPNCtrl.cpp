/*
 * Draws a flat panel with an optional bevel and caption, and turns mouse input on it into messages
 * to the parent. The setters for the look store a value and call Invalidate, so OnPaint picks up
 * the change at the next paint. A left press sets m_bPressed and goes out as a notification; the
 * release clears the flag and sends a click only when a press came before it and the point is
 * still inside. A right press is notified but makes no click.
 */
#include "platform/ui/controls/SSPNCtrl.h"

#include <algorithm>

#include "platform/ui/draw/PaintDC.h"

IMPLEMENT_DYNAMIC(CSSPNCtrl, CWnd)

BEGIN_MESSAGE_MAP(CSSPNCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kBevelLight = RGB(255, 255, 255);
constexpr COLORREF kBevelShadow = RGB(128, 128, 128);

}   // namespace

CSSPNCtrl::CSSPNCtrl() { m_defaultFont.CreatePointFont(80, "MS Sans Serif"); }

void CSSPNCtrl::SetCaption(const char* caption)
{
    // Null is stored as an empty caption, for which OnPaint stops after the bevel.
    m_strCaption = caption ? caption : "";
    Invalidate();
}

void CSSPNCtrl::SetBackColor(COLORREF color)
{
    m_crBack = color;
    Invalidate();
}

void CSSPNCtrl::SetForeColor(COLORREF color)
{
    m_crFore = color;
    Invalidate();
}

void CSSPNCtrl::SetBevelWidth(short width)
{
    m_nBevelWidth = width;
    Invalidate();
}

void CSSPNCtrl::SetFont(CFont* font)
{
    m_pFont = font;
    Invalidate();
}

BOOL CSSPNCtrl::SetShortProperty(DISPID dispid, short value)
{
    if (dispid != SSPN_DISPID_BEVELWIDTH)
        return FALSE;
    SetBevelWidth(value);
    return TRUE;
}

BOOL CSSPNCtrl::GetShortProperty(DISPID dispid, short* value) const
{
    if (dispid != SSPN_DISPID_BEVELWIDTH || !value)
        return FALSE;
    *value = m_nBevelWidth;
    return TRUE;
}

BOOL CSSPNCtrl::SetLongProperty(DISPID dispid, long value)
{
    if (dispid != SSPN_DISPID_18)
        return FALSE;
    // Needs no Invalidate, because OnPaint does not read this value.
    m_nProperty18 = value;
    return TRUE;
}

BOOL CSSPNCtrl::GetLongProperty(DISPID dispid, long* value) const
{
    if (dispid != SSPN_DISPID_18 || !value)
        return FALSE;
    *value = m_nProperty18;
    return TRUE;
}

void CSSPNCtrl::OnPaint()
{
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_crBack);

    // One ring per pixel of bevel width, no wider than half the panel.
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    // A negative width gives no bevel. On a 100 by 31 panel a width of 20 is cut to 15, which
    // leaves a strip one pixel high inside.
    const int bevel = std::clamp<int>(m_nBevelWidth, 0, std::min(width, height) / 2);
    for (int i = 0; i < bevel; ++i) {
        const int w = width - 2 * i;
        const int h = height - 2 * i;
        dc.FillSolidRect(i, i, w, 1, kBevelLight);
        dc.FillSolidRect(i, i, 1, h, kBevelLight);
        // Drawn after the light lines, so the shadow takes the shared top-right and bottom-left
        // corner pixels.
        dc.FillSolidRect(i, i + h - 1, w, 1, kBevelShadow);
        dc.FillSolidRect(i + w - 1, i, 1, h, kBevelShadow);
    }

    if (m_strCaption.IsEmpty())
        return;
    RECT inner{bevel, bevel, width - bevel, height - bevel};
    CFont* old = dc.SelectObject(m_pFont ? m_pFont : &m_defaultFont);
    dc.SetTextColor(m_crFore);
    dc.SetBkMode(TRANSPARENT);
    // A caption wider than the panel wraps at words, the lines centred as
    // a block; one that fits stays on one centred line.
    RECT measured = inner;
    // DT_CALCRECT draws nothing and overwrites the rectangle, hence the copy of inner.
    dc.DrawText(m_strCaption, &measured, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    if (measured.bottom - measured.top > dc.GetTextExtent("Ag", 2).cy) {
        const int textHeight = measured.bottom - measured.top;
        RECT block = inner;
        // DT_VCENTER works only with DT_SINGLELINE, so wrapped text is centred by hand: 26 pixels
        // of text in 60 start 17 down. Text taller than the space starts at its top.
        block.top = inner.top + std::max(0, ((inner.bottom - inner.top) - textHeight) / 2);
        dc.DrawText(m_strCaption, &block, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    } else {
        dc.DrawText(m_strCaption, &inner, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (old)
        dc.SelectObject(old);
}

void CSSPNCtrl::NotifyMouseDown(short button, UINT nFlags, CPoint point)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    NMSSPNMOUSE info{};
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = GetDlgCtrlID();
    info.hdr.code = SPN_MOUSEDOWN;
    info.nButton = button;
    info.nShift = static_cast<short>(((nFlags & MK_SHIFT) ? 1 : 0) | ((nFlags & MK_CONTROL) ? 2 : 0));
    info.pt = point;
    // SendMessage returns only after the parent has handled it, so the record can live on the
    // stack; a handler that wants it later must copy it.
    parent->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&info));
}

void CSSPNCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bPressed = true;
    NotifyMouseDown(1, nFlags, point);
}

void CSSPNCtrl::OnLButtonUp(UINT, CPoint point)
{
    const bool pressed = m_bPressed;
    // Cleared before the inside test, so a release elsewhere also ends the press.
    m_bPressed = false;
    RECT client;
    GetClientRect(&client);
    const bool inside =
        point.x >= client.left && point.x < client.right && point.y >= client.top && point.y < client.bottom;
    if (!pressed || !inside)
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), static_cast<WORD>(SPN_CLICKED)),
                            static_cast<LPARAM>(static_cast<std::intptr_t>(m_hWnd)));
}

void CSSPNCtrl::OnRButtonDown(UINT nFlags, CPoint point) { NotifyMouseDown(2, nFlags, point); }
