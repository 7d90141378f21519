/*
 * Catches left presses before the static handles them and sends them to the parent; other
 * messages, and presses without a parent, go to CStatic.
 */
#include "framework/ClickThroughStatic.h"

#include "platform/ui/core/Messages.h"

LRESULT CClickThroughStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* parent = GetParent();
    if (message != WM_LBUTTONDOWN || !parent)
        return CStatic::WindowProc(message, wParam, lParam);
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    MapWindowPoints(parent, &point, 1);
    return parent->SendMessage(WM_LBUTTONDOWN, wParam, MAKELPARAM(point.x, point.y));
}
