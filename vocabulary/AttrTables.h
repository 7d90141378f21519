#pragma once
// The fixed attribute vocabulary: six read-only tables of attributes, each
// row a display name, an id and the text of its description pop-up, and the
// 25 shared colours. Ids are unique across all six tables, so a rating list
// or an id list can be read without knowing which table it came from.
//
// This header is kept free of anything but constants and declarations:
// other model libraries include it for ATTR_NONE/ATTR_END alone.
#include "platform/base/Types.h"

struct AttrEntry {
    const char* name;          // display name; null in the end row
    int id;                    // the attribute's id
    const char* description;   // pop-up text (form depends on the table); null in the end row
};

// No choice (an empty seat choice in Plane Flight); in no table.
constexpr int ATTR_NONE = 97;
// Ends every table and every id list; IdFromName's answer for an unknown name.
constexpr int ATTR_END = 98;

// Descriptions of these four are one plain sentence (at most 247 characters).
extern const AttrEntry g_InterestTable[];   // ids 81-90
extern const AttrEntry g_ActivityTable[];
extern const AttrEntry g_TraitTable[];     // character traits
extern const AttrEntry g_ContextTable[];   // work contexts
// Preference styles E I S N T F J P (ids 63-70): RTF fragments that go
// inside the plain description template, which declares font 1 as Symbol
// and font 4 as MS Sans Serif.
extern const AttrEntry g_StyleTable[];
// Occupational personality types (ids 91-96): "name Type|summary|values|
// preferred work|preferred environment", laid out by
// CAttrTable::FormatTypeDescriptionRtf.
extern const AttrEntry g_TypeTable[];

// Indexes into g_StockColors; brush i of the shared brushes has colour i.
// Index 15 has no name.
enum StockColor : int {
    SC_BLACK = 0,
    SC_DK_GRAY = 1,
    SC_GRAY = 2,
    SC_WHITE = 3,
    SC_OFFWHITE = 4,
    SC_LT_BLUE = 5,
    SC_LT_YELLOW = 6,
    SC_WHITE_YELLOW = 7,
    SC_YELLOW = 8,
    SC_LT_GREEN = 9,
    SC_RED = 10,
    SC_GREEN = 11,
    SC_DK_RED = 12,
    SC_BLUE = 13,
    SC_PURPLE = 14,
    SC_ROSE = 16,
    SC_DK_TURQUOISE = 17,
    SC_PAL_BROWN = 18,
    SC_PAL_PINK = 19,
    SC_PAL_BLUE = 20,
    SC_PAL_RED = 21,
    SC_PAL_YELLOW = 22,
    SC_PAL_GREEN = 23,
    SC_PAL_ORANGE = 24,
};

constexpr int STOCK_COLOR_COUNT = 25;
extern const COLORREF g_StockColors[STOCK_COLOR_COUNT];
