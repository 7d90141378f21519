#pragma once
// What the exercises' summary screens share in their painting: the screen
// filled with the dialog's grey behind its panels whatever the scroll
// position, and their controls' black text on one of the shared colours,
// WHITE_YELLOW drawn transparently so that the panels show through.
#include "platform/ui/draw/GdiObject.h"

class CDC;
class CWnd;

void FillSummaryBackground(CWnd* view, CDC* dc);
// Sets the colours for a control on the shared colour of that index and
// answers its brush.
HBRUSH SetSummaryControlColors(CDC* dc, int colorIndex);
