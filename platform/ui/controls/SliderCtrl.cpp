/*
 * Keeps a position within a range, draws it as a thumb over a channel with optional ticks, and
 * reports the user's changes to the parent as WM_HSCROLL. PositionToX and XToPosition convert
 * between positions and client pixels for painting, hit testing and dragging. Mouse and keyboard
 * input goes through StepTo, which clamps, stores and notifies only on a real change; a finished
 * action then sends TB_ENDTRACK. SetPos and SetRange change the position without telling the
 * parent.
 */
#include "platform/ui/controls/SliderCtrl.h"

#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Brush.h"
#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/draw/SysColors.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

BEGIN_MESSAGE_MAP(CSliderCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

constexpr int kThumbHalfWidth = 5;
constexpr int kThumbTop = 2;
constexpr int kThumbMaxHeight = 20;
constexpr int kTipHeight = 5;   // the thumb's point towards the ticks
constexpr int kTickGap = 2;
constexpr int kTickLength = 3;

}   // namespace

CSliderCtrl::CSliderCtrl() = default;

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID)
{
    return CWnd::Create("", style | WS_CHILD, rect, parent, nID);
}

QWidget* CSliderCtrl::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    QWidget* widget = CWnd::CreateWidget(cs, parentWidget);
    widget->setFocusPolicy((cs.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    return widget;
}

// std::clamp needs a low bound no greater than the high one, so a reversed range such as 10 to 5
// yields 10 for any input.
int CSliderCtrl::Clamp(int pos) const { return std::clamp(pos, m_nMin, std::max(m_nMin, m_nMax)); }

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    m_nMin = nMin;
    m_nMax = nMax;
    // Until SetPageSize is called the page follows the range: 0 to 100 gives 20, 0 to 3 gives the
    // minimum of 1.
    if (!m_bPageSizeSet)
        m_nPageSize = std::max(1, (m_nMax - m_nMin) / 5);
    m_nPos = Clamp(m_nPos);
    if (bRedraw && GetSafeHwnd())
        Invalidate();
}

void CSliderCtrl::SetPos(int nPos)
{
    m_nPos = Clamp(nPos);
    if (GetSafeHwnd())
        Invalidate();
}

int CSliderCtrl::SetPageSize(int nSize)
{
    const int previous = m_nPageSize;
    m_nPageSize = std::max(1, nSize);
    m_bPageSizeSet = true;
    return previous;
}

int CSliderCtrl::PositionToX(int nPos) const
{
    CRect client;
    GetClientRect(&client);
    const int span = std::max(0, client.Width() - 2 * kChannelInset);
    const int range = m_nMax - m_nMin;
    if (range <= 0)
        return kChannelInset;
    // Adding half the range rounds to the nearest pixel: with range 0 to 100 and span 190,
    // position 3 gives (570 + 50) / 100 = 6 pixels past the inset. The product is 64-bit because a
    // wide range times the span can exceed an int.
    return kChannelInset +
           static_cast<int>((static_cast<std::int64_t>(Clamp(nPos) - m_nMin) * span + range / 2) / range);
}

int CSliderCtrl::XToPosition(int x) const
{
    CRect client;
    GetClientRect(&client);
    const int span = client.Width() - 2 * kChannelInset;
    const int range = m_nMax - m_nMin;
    if (span <= 0 || range <= 0)
        return m_nMin;
    // A point beyond either end counts as that end, so a drag past the channel stops at the limit.
    // With the numbers used in PositionToX, 6 pixels give (600 + 95) / 190 = 3 again.
    const std::int64_t offset = std::clamp(x - kChannelInset, 0, span);
    return Clamp(m_nMin + static_cast<int>((offset * range + span / 2) / span));
}

CRect CSliderCtrl::GetThumbRect() const
{
    CRect client;
    GetClientRect(&client);
    const bool ticks = (GetStyle() & TBS_NOTICKS) == 0;
    const int below = ticks ? kTickGap + kTickLength + 1 : 1;
    // In a client 30 high with ticks, below is 6 and the height cap wins with 22. In one 12 high
    // the floor of 11 wins, which keeps 4 rows of body above the tip.
    const int bottom =
        std::max(kThumbTop + kTipHeight + 4, std::min(client.Height() - below, kThumbTop + kThumbMaxHeight));
    const int x = PositionToX(m_nPos);
    return CRect(x - kThumbHalfWidth, kThumbTop, x + kThumbHalfWidth + 1, bottom);
}

void CSliderCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush* brush = CBrush::FromHandle(SendCtlColor(this, &dc, CTLCOLOR_STATIC));
    if (brush && !brush->IsNull())
        dc.FillRect(&client, brush);

    const CRect thumb = GetThumbRect();
    const int bodyBottom = thumb.bottom - kTipHeight;
    const int channelMiddle = (thumb.top + bodyBottom) / 2;
    // The channel runs half a thumb past both end positions, so its left end lines up with the
    // thumb's left edge at the minimum.
    CRect channel(kChannelInset - kThumbHalfWidth, channelMiddle - 2, client.Width() - kChannelInset + kThumbHalfWidth,
                  channelMiddle + 2);
    dc.DrawEdge(&channel, EDGE_SUNKEN, BF_RECT);
    dc.FillSolidRect(channel.left + 2, channel.top + 2, channel.Width() - 4, channel.Height() - 4,
                     GetSysColor(COLOR_WINDOW));

    if ((GetStyle() & TBS_NOTICKS) == 0) {
        const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
        const int top = thumb.bottom + kTickGap;
        const auto tick = [&](int pos) { dc.FillSolidRect(PositionToX(pos), top, 1, kTickLength, ink); };
        tick(m_nMin);
        if (GetStyle() & TBS_AUTOTICKS)
            for (int pos = m_nMin + 1; pos < m_nMax; ++pos)
                tick(pos);
        tick(m_nMax);
    }

    // The thumb: a raised face that narrows to a point towards the ticks.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    const int width = thumb.Width();
    dc.FillSolidRect(thumb.left, thumb.top, width, bodyBottom - thumb.top, face);
    dc.FillSolidRect(thumb.left, thumb.top, width - 1, 1, light);
    dc.FillSolidRect(thumb.left, thumb.top, 1, bodyBottom - thumb.top, light);
    dc.FillSolidRect(thumb.right - 1, thumb.top, 1, bodyBottom - thumb.top, dark);
    dc.FillSolidRect(thumb.right - 2, thumb.top + 1, 1, bodyBottom - thumb.top - 1, shadow);
    const int middle = thumb.left + kThumbHalfWidth;
    for (int row = 0; row < kTipHeight; ++row) {
        // The half-widths run 5, 4, 3, 2, 1, so the rows shrink from 11 pixels to 3.
        const int half = kThumbHalfWidth * (kTipHeight - row) / kTipHeight;
        const int y = bodyBottom + row;
        dc.FillSolidRect(middle - half, y, 2 * half + 1, 1, face);
        dc.SetPixel(middle - half, y, light);
        dc.SetPixel(middle + half, y, dark);
        if (half > 0)
            dc.SetPixel(middle + half - 1, y, shadow);
    }
}

void CSliderCtrl::Notify(UINT code)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    // The position is cut to 16 bits, so 70000 arrives as 4464; the other codes carry 0.
    const WORD pos = (code == TB_THUMBTRACK || code == TB_THUMBPOSITION) ? static_cast<WORD>(m_nPos) : 0;
    parent->SendMessage(WM_HSCROLL, MAKEWPARAM(static_cast<WORD>(code), pos),
                        static_cast<LPARAM>(static_cast<std::intptr_t>(m_hWnd)));
}

void CSliderCtrl::StepTo(int pos, UINT code)
{
    const int clamped = Clamp(pos);
    if (clamped == m_nPos)
        return;
    // Stored before Notify, so a handler that asks for the position gets the new one.
    m_nPos = clamped;
    Invalidate();
    Notify(code);
}

void CSliderCtrl::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    if (GetThumbRect().PtInRect(point)) {
        m_bTracking = true;
        SetCapture();
        return;
    }
    // The parent's handler may destroy the slider, so the handle is copied first and checked with
    // IsWindow before the next message.
    const HWND self = m_hWnd;
    // A page step stops at the mouse: from 50 with page 20, a click at position 40 moves to 40,
    // and one at 10 moves to 30.
    if (point.x < PositionToX(m_nPos))
        StepTo(std::max(m_nPos - m_nPageSize, XToPosition(point.x)), TB_PAGEUP);
    else
        StepTo(std::min(m_nPos + m_nPageSize, XToPosition(point.x)), TB_PAGEDOWN);
    if (IsWindow(self))
        Notify(TB_ENDTRACK);
}

void CSliderCtrl::OnMouseMove(UINT, CPoint point)
{
    if (m_bTracking)
        StepTo(XToPosition(point.x), TB_THUMBTRACK);
}

void CSliderCtrl::OnLButtonUp(UINT, CPoint)
{
    if (!m_bTracking)
        return;
    // Cleared before the parent is told, so moves arriving during its handler no longer drag.
    m_bTracking = false;
    ReleaseCapture();
    const HWND self = m_hWnd;
    Notify(TB_THUMBPOSITION);
    if (IsWindow(self))
        Notify(TB_ENDTRACK);
}

void CSliderCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    int pos = m_nPos;
    UINT code = 0;
    switch (nChar) {
    case VK_LEFT:
    case VK_UP: pos -= 1, code = TB_LINEUP; break;
    case VK_RIGHT:
    case VK_DOWN: pos += 1, code = TB_LINEDOWN; break;
    case VK_PRIOR: pos -= m_nPageSize, code = TB_PAGEUP; break;
    case VK_NEXT: pos += m_nPageSize, code = TB_PAGEDOWN; break;
    case VK_HOME: pos = m_nMin, code = TB_TOP; break;
    case VK_END: pos = m_nMax, code = TB_BOTTOM; break;
    default: Default(); return;
    }
    const HWND self = m_hWnd;
    // StepTo clamps, so Page Down from 95 in 0 to 100 stops at 100. At a limit nothing changes,
    // but TB_ENDTRACK still goes out.
    StepTo(pos, code);
    if (IsWindow(self))
        Notify(TB_ENDTRACK);
}
