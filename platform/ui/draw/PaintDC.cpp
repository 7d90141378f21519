/*
 * Lets a paint handler draw into the window's client image, then brings the result to the widget
 * in the destructor. The constructor records whether a paint event is running, and that choice
 * decides between drawing at once and asking for an update.
 */
#include "platform/ui/draw/PaintDC.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/ui/core/Wnd.h"

CPaintDC::CPaintDC(CWnd* wnd) : m_pWnd(wnd), m_hWnd(CWnd::GetSafeHwnd(wnd)), m_bInPaint(CWnd::s_pPaintRegion != nullptr)
{
    QImage* image = wnd ? wnd->GetClientImage() : nullptr;
    if (!image)
        return;
    AttachSurface(image);
    QRect area = m_bInPaint ? CWnd::s_pPaintRegion->boundingRect() : image->rect();
    area &= image->rect();
    m_ps.hdc = GetSafeHdc();
    m_ps.fErase = FALSE;
    // RECT edges are exclusive but QRect::right() is inclusive, so left 10 and width 5 must give
    // 15.
    m_ps.rcPaint = RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    IntersectClipRect(&m_ps.rcPaint);
}

CPaintDC::~CPaintDC()
{
    // The handler may have destroyed the window while the DC was alive.
    CWnd* wnd = CWnd::FromHandle(m_hWnd);
    // Also stops if the window has a different client image by now.
    if (!GetSurface() || wnd != m_pWnd || !wnd->GetWidget() || GetSurface() != wnd->m_pClientImage.get())
        return;
    wnd->m_bClientDrawn = false;
    if (m_bInPaint) {
        QPainter painter(wnd->GetClientWidget());
        // Clips to the exact region, which may be smaller than the bounding rectangle in rcPaint.
        painter.setClipRegion(*CWnd::s_pPaintRegion);
        painter.drawImage(0, 0, *GetSurface());
        wnd->m_bPaintedByDC = true;
    } else {
        wnd->m_bClientDrawn = true;
        wnd->GetClientWidget()->update();
    }
}
