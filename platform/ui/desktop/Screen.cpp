/*
 * Answers classic metric and work area queries from fixed numbers and the geometry of Qt's primary
 * screen. WorkArea and ScreenRect look first at the rectangle set by SetWorkAreaForTesting, then
 * at the screen, and fall back to 640 by 480 when there is neither. Nothing is cached here, so a
 * query sees the geometry Qt reports at that moment.
 */
#include "platform/ui/desktop/Screen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <optional>

namespace {

std::optional<RECT>& TestWorkArea()
{
    static std::optional<RECT> area;
    return area;
}

RECT WorkArea()
{
    if (const auto& area = TestWorkArea())
        return *area;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        // QRect::right() is left + width - 1, while a RECT's right is one past the last pixel, so
        // the edges are summed: left 0 and width 1920 give 1920, not 1919.
        return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    return RECT{0, 0, 640, 480};
}

RECT ScreenRect()
{
    // The test screen starts at 0,0 and reaches to the area's far corner: an area of {10, 20, 810,
    // 620} makes an 810 by 620 screen.
    if (const auto& area = TestWorkArea())
        return RECT{0, 0, area->right, area->bottom};
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    return RECT{0, 0, 640, 480};
}

}   // namespace

int GetSystemMetrics(int nIndex)
{
    constexpr int frame = 4;
    constexpr int caption = 19;
    switch (nIndex) {
    case SM_CXSCREEN: return ScreenRect().right - ScreenRect().left;
    case SM_CYSCREEN: return ScreenRect().bottom - ScreenRect().top;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYCAPTION: return caption;
    case SM_CYMENU: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return frame;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXFULLSCREEN: return WorkArea().right - WorkArea().left;
    // With a work area 600 high this gives 600 - 19 = 581, and the maximized height below gives
    // 600 + 2 * 4 = 608.
    case SM_CYFULLSCREEN: return WorkArea().bottom - WorkArea().top - caption;
    case SM_CXMAXIMIZED: return WorkArea().right - WorkArea().left + 2 * frame;
    case SM_CYMAXIMIZED: return WorkArea().bottom - WorkArea().top + 2 * frame;
    default: return 0;
    }
}

BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT)
{
    if (uiAction != SPI_GETWORKAREA || !pvParam)
        return FALSE;
    *static_cast<RECT*>(pvParam) = WorkArea();
    return TRUE;
}

void SetWorkAreaForTesting(const RECT* rect)
{
    if (rect)
        TestWorkArea() = *rect;
    else
        TestWorkArea().reset();
}
