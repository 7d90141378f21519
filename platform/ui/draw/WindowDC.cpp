/*
 * Lets a program draw over a whole window by giving it an off-screen image instead of the screen.
 * The constructor paints the image with the face colour, the menu band and the current client
 * picture, then attaches it as the drawing surface. The destructor hands the menu band's rows to
 * the frame, so what was drawn appears only once the DC is destroyed.
 */
#include "platform/ui/draw/WindowDC.h"

#include <QPainter>
#include <QWidget>

#include "platform/ui/core/Wnd.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/frames/FrameWnd.h"

namespace {

QColor ColorOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

}   // namespace

RECT CWindowDC::GetMenuBarBand(const CWnd* wnd)
{
    if (!wnd || !wnd->GetMenu() || (wnd->GetStyle() & WS_CHILD))
        return RECT{0, 0, 0, 0};
    RECT window{};
    wnd->GetWindowRect(&window);
    const int top = GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
    return RECT{GetSystemMetrics(SM_CXFRAME), top, window.right - window.left - GetSystemMetrics(SM_CXFRAME),
                top + GetSystemMetrics(SM_CYMENU)};
}

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(CWnd::GetSafeHwnd(wnd))
{
    if (!wnd || !wnd->GetWidget())
        return;
    RECT window{};
    wnd->GetWindowRect(&window);
    // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
    m_image =
        QImage(std::max(window.right - window.left, 1), std::max(window.bottom - window.top, 1), QImage::Format_RGB32);
    m_image.fill(ColorOf(GetSysColor(COLOR_BTNFACE)));
    const RECT band = GetMenuBarBand(wnd);
    QPainter painter(&m_image);
    if (band.right > band.left)
        painter.fillRect(QRect(band.left, band.top, band.right - band.left, band.bottom - band.top),
                         ColorOf(GetSysColor(COLOR_MENU)));
    // The client area shows what the window shows there.
    POINT origin{0, 0};
    wnd->ClientToScreen(&origin);
    if (QImage* client = wnd->GetClientImage())
        painter.drawImage(origin.x - window.left, origin.y - window.top, *client);
    // Ended before the image is attached, since Qt allows one active painter on an image at a
    // time.
    painter.end();
    AttachSurface(&m_image);
}

CWindowDC::~CWindowDC()
{
    // Looked up again by handle, because the window may have been destroyed while the DC was in
    // use.
    CWnd* wnd = CWnd::FromHandle(m_hWnd);
    if (!wnd || !wnd->GetWidget() || m_image.isNull())
        return;
    const RECT band = GetMenuBarBand(wnd);
    // The copy keeps the full window width, so its x is still a window x; the frame relies on that
    // when it picks the part to show.
    if (auto* frame = dynamic_cast<CFrameWnd*>(wnd); frame && band.bottom > band.top)
        frame->SetMenuBandImage(m_image.copy(0, band.top, m_image.width(), band.bottom - band.top));
}
