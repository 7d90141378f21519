#pragma once
// The screen as the program measures it: the system metrics of a classic
// desktop (fixed numbers, so that layouts computed from them do not move
// with a desktop's theme) and the work area, the part of the screen that
// windows may cover (the desktop's available geometry, or the one a test
// set).
#include "platform/base/Rect.h"
#include "platform/base/Types.h"

// GetSystemMetrics indexes.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;       // width of a vertical scroll bar: 16
constexpr int SM_CYHSCROLL = 3;       // height of a horizontal scroll bar: 16
constexpr int SM_CYCAPTION = 4;       // caption bar: 19
constexpr int SM_CXBORDER = 5;        // 1
constexpr int SM_CYBORDER = 6;        // 1
constexpr int SM_CXDLGFRAME = 7;      // 3
constexpr int SM_CYDLGFRAME = 8;      // 3
constexpr int SM_CYVTHUMB = 9;        // 16
constexpr int SM_CXHTHUMB = 10;       // 16
constexpr int SM_CXICON = 11;         // 32
constexpr int SM_CYICON = 12;         // 32
constexpr int SM_CXCURSOR = 13;       // 32
constexpr int SM_CYCURSOR = 14;       // 32
constexpr int SM_CYMENU = 15;         // menu bar: 19
constexpr int SM_CXFULLSCREEN = 16;   // work area width
constexpr int SM_CYFULLSCREEN = 17;   // work area height less a caption
constexpr int SM_CYVSCROLL = 20;      // 16
constexpr int SM_CXHSCROLL = 21;      // 16
constexpr int SM_CXMIN = 28;          // 112
constexpr int SM_CYMIN = 29;          // 27
constexpr int SM_CXSIZE = 30;         // 18
constexpr int SM_CYSIZE = 31;         // 18
constexpr int SM_CXFRAME = 32;        // sizing border: 4
constexpr int SM_CYFRAME = 33;        // 4
constexpr int SM_CXDOUBLECLK = 36;    // 4
constexpr int SM_CYDOUBLECLK = 37;    // 4
constexpr int SM_CXSMICON = 49;       // 16
constexpr int SM_CYSMICON = 50;       // 16
constexpr int SM_CXMAXIMIZED = 61;    // work area + 2 frames
constexpr int SM_CYMAXIMIZED = 62;

// The metric; 0 for an index not listed above.
int GetSystemMetrics(int nIndex);

// SystemParametersInfo actions.
constexpr UINT SPI_GETWORKAREA = 0x0030;

// SPI_GETWORKAREA: pvParam is a RECT* that receives the work area in
// screen coordinates. Other actions answer FALSE.
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);

// Tests set the work area (and with it the screen size the metrics
// report) to a fixed rectangle; null goes back to the desktop's.
void SetWorkAreaForTesting(const RECT* rect);
