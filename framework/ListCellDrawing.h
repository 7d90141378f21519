#pragma once
// Drawing a report list's cells and captions: texts cut with "..." to fit
// their cell, and the sort arrow of a column caption.
#include "platform/base/Rect.h"
#include "platform/base/Types.h"

class CDC;

// When text is wider than maxWidth (with tab stops: measured with the
// tabs expanded), drops characters from its end until the rest and "..."
// fit and the buffer holds them, and writes that back. TRUE when the text
// fits, shortened or not; FALSE when not even "..." alone fits, and then
// the text is left whole.
BOOL FitTextToWidth(CDC* pDC, char* text, int bufferSize, int maxWidth, int tabCount, int* tabStops);

// Draws the text (at most 255 characters are used) cut to the rectangle's
// width less 4, at (left + 2, top + 1), clipped to the rectangle; with
// opaque the rectangle is first filled with the DC's background colour.
void DrawCellText(CDC* pDC, const char* text, const RECT& rect, BOOL opaque);

// Draws half of the sort arrows picture (IDB_SORT_ARROWS: the left half
// for state 0, the right half otherwise) at (left, top + 4), as wide as the
// half or the rectangle, whichever is less. A picture that cannot be
// loaded is reported (string IDS_NO_BITMAP_MEMORY) the first time and
// then leaves the arrow out: a box shown from inside painting would be
// painted over and asked for again.
void DrawSortArrow(CDC* pDC, const RECT& rect, int state);
