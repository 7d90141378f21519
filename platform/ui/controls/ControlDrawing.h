#pragma once
// Drawing that the controls painting themselves share.
#include "platform/ui/draw/Dc.h"

// A one-pixel line in the colour, from (x1, y1) up to but not including
// (x2, y2); the DC's pen is left as it was.
inline void DrawControlLine(CDC& dc, int x1, int y1, int x2, int y2, COLORREF color)
{
    CPen pen(PS_SOLID, 1, color);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectObject(old);
}
