#pragma once
// Dialog units: a dialog template measures its controls in quarters of the
// dialog font's average character width (x) and eighths of its height (y).
// The base units are fixed per font, computed at the program's logical
// 96 dpi from the font table's metrics, so a template's pixel layout is
// the same on every desktop. The classic dialog font, 8-point
// "MS Sans Serif", has the base units 6 x 13. Conversions round to the
// nearest pixel, halves away from zero, as the dialog manager's MulDiv does.
#include "platform/base/Rect.h"
#include "platform/base/ResourceTables.h"
#include "platform/base/Types.h"

struct DialogBaseUnits {
    int cx;   // average character width, pixels
    int cy;   // character height, pixels
};

// The base units of a dialog font: 6 x 13 for 8-point MS Sans Serif (any
// letter case); for any other face or size, the average width of the 52
// letters A-Z and a-z (rounded) and the cell height of the font at
// pointSize points and 96 dpi.
DialogBaseUnits GetDialogBaseUnits(const char* fontName, int pointSize);
// The template's font, or 8-point MS Sans Serif when it names none.
DialogBaseUnits GetDialogBaseUnits(const DialogTemplate& tmpl);

// Dialog units to pixels.
int DialogUnitsToPixelsX(const DialogBaseUnits& units, int du);
int DialogUnitsToPixelsY(const DialogBaseUnits& units, int du);

// Converts a rectangle in dialog units into pixels in place: left and
// right by the width, top and bottom by the height.
void MapDialogRect(const DialogBaseUnits& units, RECT* rect);
void MapDialogRect(const DialogTemplate& tmpl, RECT* rect);
