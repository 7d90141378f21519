/*
 * Keeps one scroll position for a view larger than its window and brings the child windows, the
 * scroll bars and the drawing into line with it. SetScrollSizes and OnSize lead to UpdateBars,
 * which decides which bars show and pulls the position back into range. Bar movements and scroll
 * messages pass through the virtual OnScrollBy. All paths end in ScrollBy, the one place that
 * changes m_scroll. While the code itself sets the bars, m_bUpdatingBars keeps their signals from
 * being taken for the user's scrolling.
 */
#include "platform/ui/frames/ScrollView.h"

#include <QScrollBar>
#include <QWidget>
#include <algorithm>

#include "platform/ui/desktop/Screen.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/PaintDC.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_HSCROLL, OnHScrollMsg)
    ON_MESSAGE(WM_VSCROLL, OnVScrollMsg)
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault{0, 0};

CScrollView::CScrollView() = default;

QWidget* CScrollView::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    // The view's widget holds the viewport (its client area) and the two
    // scroll bars beside it.
    QWidget* widget = CView::CreateWidget(cs, parentWidget);
    m_pViewport = new QWidget(widget);
    m_pViewport->show();
    m_pHorz = new QScrollBar(Qt::Horizontal, widget);
    m_pVert = new QScrollBar(Qt::Vertical, widget);
    m_pHorz->hide();
    m_pVert->hide();
    // The user drags a bar. The widget may outlive the view by a moment
    // (its deletion waits for Qt), so the view is looked up first.
    QObject::connect(m_pHorz, &QScrollBar::valueChanged, widget, [this, widget](int value) {
        // Qt sends valueChanged for values set by the code too, hence the flag. The bar reports a
        // position, which is turned into a distance for OnScrollBy.
        if (CWnd::FromWidget(widget) == this && !m_bUpdatingBars)
            OnScrollBy(CSize(value - m_scroll.x, 0));
    });
    QObject::connect(m_pVert, &QScrollBar::valueChanged, widget, [this, widget](int value) {
        if (CWnd::FromWidget(widget) == this && !m_bUpdatingBars)
            OnScrollBy(CSize(0, value - m_scroll.y));
    });
    return widget;
}

// The viewport is a child of the view's widget and is deleted with it, so its pointer counts only
// while that widget exists.
QWidget* CScrollView::GetClientWidget() const { return m_pViewport && GetWidget() ? m_pViewport : GetWidget(); }

void CScrollView::LayOutNonClientArea()
{
    QWidget* widget = GetWidget();
    if (!widget || !m_pViewport)
        return;
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const int barH = GetSystemMetrics(SM_CYHSCROLL);
    const bool horz = (m_dwScrollStyle & WS_HSCROLL) != 0;
    const bool vert = (m_dwScrollStyle & WS_VSCROLL) != 0;
    // With both bars 16 pixels thick, a 200 by 100 widget leaves a viewport of 184 by 84. A widget
    // smaller than a bar gives 0, not a negative size.
    const int width = std::max(widget->width() - (vert ? bar : 0), 0);
    const int height = std::max(widget->height() - (horz ? barH : 0), 0);
    m_pViewport->setGeometry(0, 0, width, height);
    m_pHorz->setVisible(horz);
    m_pVert->setVisible(vert);
    if (horz)
        m_pHorz->setGeometry(0, height, width, barH);
    if (vert)
        m_pVert->setGeometry(width, 0, bar, height);
}

// A zero page or line picks the default for that axis alone. A total of 1000 gives a page of 100
// and a line of 10; a total of 50 gives a page of 5 and a line of 1, the least a default line can
// be. A negative total counts as 0.
void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line)
{
    m_nMapMode = mapMode;
    m_totalLog = CSize(std::max(total.cx, 0), std::max(total.cy, 0));
    m_pageDev = CSize(page.cx ? page.cx : m_totalLog.cx / 10, page.cy ? page.cy : m_totalLog.cy / 10);
    m_lineDev =
        CSize(line.cx ? line.cx : std::max(m_pageDev.cx / 10, 1), line.cy ? line.cy : std::max(m_pageDev.cy / 10, 1));
    UpdateBars();
}

CPoint CScrollView::GetScrollPosition() const { return m_scroll; }

CPoint CScrollView::GetDeviceScrollPosition() const { return m_scroll; }

// Goes straight to ScrollBy, so an override of OnScrollBy does not see it.
void CScrollView::ScrollToPosition(POINT pt) { ScrollBy(pt.x - m_scroll.x, pt.y - m_scroll.y); }

// With a total of 500 and a client width of 200 the position runs from 0 to 300: at 280 a request
// for 50 more ends at 300 and answers TRUE, and at 300 it answers FALSE. With bDoScroll off
// nothing moves and only the answer counts.
BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const int clientW = m_pViewport ? m_pViewport->width() : 0;
    const int clientH = m_pViewport ? m_pViewport->height() : 0;
    const int x = std::clamp<int>(m_scroll.x + sizeScroll.cx, 0, std::max(m_totalLog.cx - clientW, 0));
    const int y = std::clamp<int>(m_scroll.y + sizeScroll.cy, 0, std::max(m_totalLog.cy - clientH, 0));
    if (x == m_scroll.x && y == m_scroll.y)
        return FALSE;
    if (bDoScroll)
        ScrollBy(x - m_scroll.x, y - m_scroll.y);
    return TRUE;
}

void CScrollView::UpdateBars()
{
    QWidget* widget = GetWidget();
    // Changing the style or the layout may resize the view and lead back here; the nested call is
    // turned away.
    if (!widget || m_bUpdatingBars)
        return;
    m_bUpdatingBars = true;
    // Which bars are needed depends on the other: a bar takes room from
    // the client area, which may make the other one needed.
    const int fullW = widget->width();
    const int fullH = widget->height();
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const int barH = GetSystemMetrics(SM_CYHSCROLL);
    bool horz = m_totalLog.cx > fullW;
    bool vert = m_totalLog.cy > fullH;
    // With 16 pixel bars, a total of 190 by 120 in a 200 by 100 widget needs the vertical bar at
    // once; that leaves 184 pixels of width, so the horizontal one is needed as well. One pass is
    // enough, as after it either both bars show or the second still is not needed.
    if (horz && !vert)
        vert = m_totalLog.cy > fullH - barH;
    if (vert && !horz)
        horz = m_totalLog.cx > fullW - bar;
    m_dwScrollStyle = (horz ? WS_HSCROLL : 0) | (vert ? WS_VSCROLL : 0);
    ModifyStyle(horz ? 0 : WS_HSCROLL, horz ? WS_HSCROLL : 0);
    ModifyStyle(vert ? 0 : WS_VSCROLL, vert ? WS_VSCROLL : 0);
    LayOutNonClientArea();
    const int clientW = m_pViewport->width();
    const int clientH = m_pViewport->height();
    const int maxX = std::max(m_totalLog.cx - clientW, 0);
    const int maxY = std::max(m_totalLog.cy - clientH, 0);
    // Narrowing the range can change a bar's value, so the flag must still be set here.
    m_pHorz->setRange(0, maxX);
    m_pHorz->setPageStep(std::max(m_pageDev.cx, 1));
    m_pHorz->setSingleStep(std::max(m_lineDev.cx, 1));
    m_pVert->setRange(0, maxY);
    m_pVert->setPageStep(std::max(m_pageDev.cy, 1));
    m_pVert->setSingleStep(std::max(m_lineDev.cy, 1));
    m_bUpdatingBars = false;
    // A smaller total or a larger window may leave the view scrolled past
    // its end.
    ScrollBy(std::clamp<int>(m_scroll.x, 0, maxX) - m_scroll.x, std::clamp<int>(m_scroll.y, 0, maxY) - m_scroll.y);
    // ScrollBy returns before it reaches the bars when the position stays the same, so their
    // values are set here in any case.
    m_bUpdatingBars = true;
    m_pHorz->setValue(m_scroll.x);
    m_pVert->setValue(m_scroll.y);
    m_bUpdatingBars = false;
}

void CScrollView::ScrollBy(int dx, int dy)
{
    if (!m_pViewport)
        return;
    // The limits are worked out again because ScrollToPosition passes its distance on unchecked.
    const int maxX = std::max(m_totalLog.cx - m_pViewport->width(), 0);
    const int maxY = std::max(m_totalLog.cy - m_pViewport->height(), 0);
    const int x = std::clamp<int>(m_scroll.x + dx, 0, maxX);
    const int y = std::clamp<int>(m_scroll.y + dy, 0, maxY);
    dx = x - m_scroll.x;
    dy = y - m_scroll.y;
    if (dx == 0 && dy == 0)
        return;
    // Stored before the children move, so their handlers already see the new position.
    m_scroll = CPoint(x, y);
    // The children move the other way by the distance scrolled.
    for (CWnd* child : GetChildWindows()) {
        // GetWindowRect answers in screen coordinates, while a child is placed in those of its
        // parent. A child at y 40 goes to 10 when the view scrolls down by 30.
        RECT r{};
        child->GetWindowRect(&r);
        ScreenToClient(&r);
        child->SetWindowPos(nullptr, r.left - dx, r.top - dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The former value is restored, not simply cleared, so a call made while the flag is set
    // leaves it set.
    const bool updating = std::exchange(m_bUpdatingBars, true);
    m_pHorz->setValue(m_scroll.x);
    m_pVert->setValue(m_scroll.y);
    m_bUpdatingBars = updating;
    Invalidate();
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    // The base class handles the new size first, then the bars are fitted to it.
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnPaint()
{
    CPaintDC dc(this);
    // Lets OnDraw use coordinates of the whole view: scrolled down by 30, what it draws at y 30
    // appears at the top edge.
    dc.SetViewportOrg(-m_scroll.x, -m_scroll.y);
    OnDraw(&dc);
}

namespace {

// The new position for a scroll request along one axis.
int ScrollTarget(UINT code, UINT pos, int current, int line, int page, int maximum)
{
    // The result may lie outside the range, as when a page up starts near the top; OnScrollBy
    // brings it back. Codes not listed, such as SB_ENDSCROLL, keep the position.
    switch (code) {
    case SB_LINEUP: return current - line;
    case SB_LINEDOWN: return current + line;
    case SB_PAGEUP: return current - page;
    case SB_PAGEDOWN: return current + page;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return static_cast<int>(pos);
    case SB_TOP: return 0;
    case SB_BOTTOM: return maximum;
    default: return current;
    }
}

}   // namespace

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CWnd*)
{
    // The whole total is passed as the maximum, so SB_RIGHT aims past the last position and is cut
    // back to the total less the client width.
    const int target = ScrollTarget(nSBCode, nPos, m_scroll.x, m_lineDev.cx, m_pageDev.cx, m_totalLog.cx);
    OnScrollBy(CSize(target - m_scroll.x, 0));
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CWnd*)
{
    const int target = ScrollTarget(nSBCode, nPos, m_scroll.y, m_lineDev.cy, m_pageDev.cy, m_totalLog.cy);
    OnScrollBy(CSize(0, target - m_scroll.y));
}

LRESULT CScrollView::OnHScrollMsg(WPARAM wParam, LPARAM lParam)
{
    // The thumb position comes from the high word of wParam, so it can be at most 65535.
    OnHScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(static_cast<HWND>(lParam)));
    return 0;
}

LRESULT CScrollView::OnVScrollMsg(WPARAM wParam, LPARAM lParam)
{
    OnVScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(static_cast<HWND>(lParam)));
    return 0;
}
