/*
 * Records a pen's style, width and colour once; a created pen is refused.
 */
#include "platform/ui/draw/Pen.h"

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    if (IsCreated())
        return FALSE;
    m_style = style;
    m_width = width < 1 ? 1 : width;
    m_color = color;
    SetCreated(true);
    return TRUE;
}
