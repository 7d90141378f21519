#pragma once
// Texts of the results screen that its pop-ups and notes show.
#include "platform/base/String.h"

// The RTF document of a scale's pop-up, pair 0..3 in the order E/I, S/N,
// T/F, J/P (MS Sans Serif 10 points): "The <scale name, bold> scale
// measures ...", then a paragraph per style of the pair, each opening with
// the style's name in bold. Null for any other pair.
const char* ScaleText(int pair);

// The note that explains the X's of a type code: which pairs showed no
// preference, joined "A", "A or B", "A, B or C" ... in pair order, with the
// singular opening for one X and the plural one otherwise.
CString FormatXTypeNote(const char* code);
