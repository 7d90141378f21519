/*
 * Draws on a window's client image; the destructor looks the window up again by handle, since it
 * may be gone, before asking for a repaint.
 */
#include "platform/ui/draw/ClientDC.h"

#include <QWidget>

#include "platform/ui/core/Wnd.h"

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(CWnd::GetSafeHwnd(wnd))
{
    if (QImage* image = wnd ? wnd->GetClientImage() : nullptr)
        AttachSurface(image);
}

CClientDC::~CClientDC()
{
    CWnd* wnd = CWnd::FromHandle(m_hWnd);
    if (!GetSurface() || !wnd || !wnd->GetWidget() || GetSurface() != wnd->m_pClientImage.get())
        return;
    wnd->m_bClientDrawn = true;
    wnd->GetClientWidget()->update();
}
