#pragma once
// The two options of the main frame that the application keeps in the
// settings: the frame's normal (restored) rectangle in screen coordinates
// and whether it is maximised. The start-up fills them before the main
// frame is made; the frame reads the rectangle when it is created and
// writes both as the user sizes and moves it; the exit writes them back.
#include "platform/base/Rect.h"
#include "platform/base/Types.h"

struct CMainFrameOptions {
    CRect rcFrame;   // empty: no rectangle stored
    BOOL bMaximized = FALSE;
};
