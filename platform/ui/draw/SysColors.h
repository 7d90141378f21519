#pragma once
// The system colours: the classic grey colour scheme, which the program's
// screens were drawn against, whatever the desktop's own theme. Window and
// control painting (DrawEdge, buttons, menus, tips) takes its colours from
// here. The table can be changed at run time, as the control panel would.
#include "platform/base/Types.h"
#include "platform/ui/draw/GdiObject.h"

enum : int {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_DESKTOP = COLOR_BACKGROUND,
    COLOR_ACTIVECAPTION = 2,
    COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_MENUTEXT = 7,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_ACTIVEBORDER = 10,
    COLOR_INACTIVEBORDER = 11,
    COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_3DFACE = COLOR_BTNFACE,
    COLOR_BTNSHADOW = 16,
    COLOR_3DSHADOW = COLOR_BTNSHADOW,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_INACTIVECAPTIONTEXT = 19,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_BTNHILIGHT = COLOR_BTNHIGHLIGHT,
    COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT,
    COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
    COLOR_HOTLIGHT = 26,
    COLOR_GRADIENTACTIVECAPTION = 27,
    COLOR_GRADIENTINACTIVECAPTION = 28,
    COLOR_COUNT = 29,   // one past the last index
};

// The colour of that element; 0 (black) for an index outside the table.
COLORREF GetSysColor(int index);
// A solid brush of the element's colour, shared and never to be deleted;
// it follows changes of the colour. Null for an index outside the table.
HBRUSH GetSysColorBrush(int index);
// Sets count elements to the colours; FALSE when an index is outside the
// table (the elements before it are set).
BOOL SetSysColors(int count, const int* elements, const COLORREF* colors);
// Back to the classic scheme.
void ResetSysColors();
