/*
 * Draws two stacked arrow buttons and turns a left press into one step of a bounded position. The
 * press handler records which half was hit in m_nPressed, asks for a repaint and calls Step, which
 * consults the parent before it changes the position or the buddy's text. Painting reads
 * m_nPressed to sink the held arrow, and the release clears it. SetRange and SetPos change the
 * same position directly, without telling the parent or the buddy.
 */
#include "platform/ui/controls/SpinButtonCtrl.h"

#include <algorithm>
#include <string>

#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/draw/SysColors.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

BEGIN_MESSAGE_MAP(CSpinButtonCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

// One arrow button: a raised (or, held down, sunken) face with a small
// solid triangle pointing up or down in its middle.
void PaintArrow(CDC& dc, const RECT& rc, bool up, bool pressed)
{
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;
    dc.FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(rc.left, rc.top, w, 1, pressed ? dark : light);
    dc.FillSolidRect(rc.left, rc.top, 1, h, pressed ? dark : light);
    dc.FillSolidRect(rc.left, rc.bottom - 1, w, 1, pressed ? light : dark);
    dc.FillSolidRect(rc.right - 1, rc.top, 1, h, pressed ? light : dark);
    // The triangle: rows of 1, 3, 5 ... pixels, as many as the face holds.
    const int rows = std::max(1, std::min((w - 4) / 2, (h - 4) / 2));
    // An even width has no middle pixel, so the left one of the middle pair is taken: a face 16
    // wide starting at 0 gives 8 - 1 = 7. A pressed face shifts its triangle one pixel right and
    // down.
    const int cx = rc.left + w / 2 - (w % 2 == 0 ? 1 : 0) + (pressed ? 1 : 0);
    const int top = rc.top + (h - rows) / 2 + (pressed ? 1 : 0);
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    for (int i = 0; i < rows; ++i) {
        const int half = up ? i : rows - 1 - i;
        dc.FillSolidRect(cx - half, top + i, 2 * half + 1, 1, ink);
    }
}

}   // namespace

CSpinButtonCtrl::CSpinButtonCtrl() = default;

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID)
{
    return CWnd::Create("", style | WS_CHILD, rect, parent, nID);
}

int CSpinButtonCtrl::Clamp(int pos) const
{
    // std::clamp needs its low bound not above its high one, so the ends are sorted first; a range
    // such as 100..0 is allowed.
    return std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    // Must follow both assignments: a position of 80 becomes 50 when the range shrinks to 0..50.
    m_nPos = Clamp(m_nPos);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    lower = m_nLower;
    upper = m_nUpper;
}

int CSpinButtonCtrl::SetPos(int pos)
{
    const int previous = m_nPos;
    m_nPos = Clamp(pos);
    return previous;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    CWnd* previous = m_pBuddy;
    m_pBuddy = buddy;
    return previous;
}

void CSpinButtonCtrl::Step(int delta)
{
    // Kept in a local because the parent's handler may destroy this window; the IsWindow test
    // after the send then stops the step before the position is touched.
    const HWND self = GetSafeHwnd();
    if (CWnd* parent = GetParent()) {
        NMUPDOWN info{};
        info.hdr.hwndFrom = self;
        info.hdr.idFrom = GetDlgCtrlID();
        info.hdr.code = UDN_DELTAPOS;
        info.iPos = m_nPos;
        info.iDelta = delta;
        if (parent->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&info)) || !IsWindow(self))
            return;
    }
    // A range written from the top down steps the other way round.
    const int step = m_nLower <= m_nUpper ? delta : -delta;
    // m_nPos is read after the parent has answered, so a position set inside its handler is the
    // one stepped from. With a range of 100..0, a delta of +1 takes 50 to 49.
    int pos = m_nPos + step;
    const int low = std::min(m_nLower, m_nUpper);
    const int high = std::max(m_nLower, m_nUpper);
    if (GetStyle() & UDS_WRAP)
        pos = pos > high ? low : pos < low ? high : pos;
    m_nPos = Clamp(pos);
    if ((GetStyle() & UDS_SETBUDDYINT) && m_pBuddy && m_pBuddy->GetSafeHwnd())
        m_pBuddy->SetWindowText(std::to_string(m_nPos).c_str());
}

void CSpinButtonCtrl::OnPaint()
{
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    // OnLButtonDown splits the height by the same formula, so the arrow that reacts is the one
    // drawn there. With a height of 21 the upper button gets 10 rows and the lower 11.
    const int middle = client.top + (client.bottom - client.top) / 2;
    PaintArrow(dc, RECT{client.left, client.top, client.right, middle}, true, m_nPressed > 0);
    PaintArrow(dc, RECT{client.left, middle, client.right, client.bottom}, false, m_nPressed < 0);
}

void CSpinButtonCtrl::OnLButtonDown(UINT, CPoint point)
{
    RECT client;
    GetClientRect(&client);
    m_nPressed = point.y < client.top + (client.bottom - client.top) / 2 ? 1 : -1;
    Invalidate();
    // Comes last because the parent may destroy the control during the step; the pressed look is
    // already recorded by then.
    Step(m_nPressed);
}

void CSpinButtonCtrl::OnLButtonUp(UINT, CPoint)
{
    if (!m_nPressed)
        return;
    m_nPressed = 0;
    Invalidate();
}
