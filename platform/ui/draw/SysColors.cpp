/*
 * Keeps one table of system colours with a matching solid brush for each, and serves both by
 * index. The table is built from the classic scheme on first use, and changes go through
 * SysColorTable::Set, which keeps a colour and its brush in step. Index checks are made by the
 * public functions, not by Set, so a new caller of Set must check first.
 */
#include "platform/ui/draw/SysColors.h"

#include <array>

#include "platform/ui/draw/Brush.h"

namespace {

// The position in the list is the index, so the order must match the COLOR_ constants. The filler
// at 25 keeps COLOR_HOTLIGHT at 26; without it the entries after it would move down by one and the
// last would become 0.
constexpr std::array<COLORREF, COLOR_COUNT> kClassicScheme = {
    RGB(0xC0, 0xC0, 0xC0),   // COLOR_SCROLLBAR
    RGB(0x00, 0x80, 0x80),   // COLOR_BACKGROUND
    RGB(0x00, 0x00, 0x80),   // COLOR_ACTIVECAPTION
    RGB(0x80, 0x80, 0x80),   // COLOR_INACTIVECAPTION
    RGB(0xC0, 0xC0, 0xC0),   // COLOR_MENU
    RGB(0xFF, 0xFF, 0xFF),   // COLOR_WINDOW
    RGB(0x00, 0x00, 0x00),   // COLOR_WINDOWFRAME
    RGB(0x00, 0x00, 0x00),   // COLOR_MENUTEXT
    RGB(0x00, 0x00, 0x00),   // COLOR_WINDOWTEXT
    RGB(0xFF, 0xFF, 0xFF),   // COLOR_CAPTIONTEXT
    RGB(0xC0, 0xC0, 0xC0),   // COLOR_ACTIVEBORDER
    RGB(0xC0, 0xC0, 0xC0),   // COLOR_INACTIVEBORDER
    RGB(0x80, 0x80, 0x80),   // COLOR_APPWORKSPACE
    RGB(0x00, 0x00, 0x80),   // COLOR_HIGHLIGHT
    RGB(0xFF, 0xFF, 0xFF),   // COLOR_HIGHLIGHTTEXT
    RGB(0xC0, 0xC0, 0xC0),   // COLOR_BTNFACE
    RGB(0x80, 0x80, 0x80),   // COLOR_BTNSHADOW
    RGB(0x80, 0x80, 0x80),   // COLOR_GRAYTEXT
    RGB(0x00, 0x00, 0x00),   // COLOR_BTNTEXT
    RGB(0xC0, 0xC0, 0xC0),   // COLOR_INACTIVECAPTIONTEXT
    RGB(0xFF, 0xFF, 0xFF),   // COLOR_BTNHIGHLIGHT
    RGB(0x00, 0x00, 0x00),   // COLOR_3DDKSHADOW
    RGB(0xDF, 0xDF, 0xDF),   // COLOR_3DLIGHT
    RGB(0x00, 0x00, 0x00),   // COLOR_INFOTEXT
    RGB(0xFF, 0xFF, 0xE1),   // COLOR_INFOBK
    RGB(0xC0, 0xC0, 0xC0),   // 25: no element
    RGB(0x00, 0x00, 0xFF),   // COLOR_HOTLIGHT
    RGB(0x10, 0x84, 0xD0),   // COLOR_GRADIENTACTIVECAPTION
    RGB(0xB4, 0xB4, 0xB4),   // COLOR_GRADIENTINACTIVECAPTION
};

struct SysColorTable {
    // Must stay declared and filled before the constructor body runs, which makes the brushes from
    // it.
    std::array<COLORREF, COLOR_COUNT> colors = kClassicScheme;
    std::array<CBrush, COLOR_COUNT> brushes;

    SysColorTable()
    {
        for (int i = 0; i < COLOR_COUNT; ++i)
            brushes[i].CreateSolidBrush(colors[i]);
    }
    void Set(int index, COLORREF color)
    {
        colors[index] = color;
        // The brush object stays, so handles handed out keep working.
        brushes[index].DeleteObject();
        brushes[index].CreateSolidBrush(color);
    }
};

SysColorTable& Table()
{
    // Allocated once and not deleted, so the brushes do not go away in the destruction of statics
    // at program exit.
    static SysColorTable* table = new SysColorTable;
    return *table;
}

bool InTable(int index) { return index >= 0 && index < COLOR_COUNT; }

}   // namespace

COLORREF GetSysColor(int index) { return InTable(index) ? Table().colors[index] : RGB(0, 0, 0); }

HBRUSH GetSysColorBrush(int index) { return InTable(index) ? Table().brushes[index].GetSafeHandle() : nullptr; }

BOOL SetSysColors(int count, const int* elements, const COLORREF* colors)
{
    // Null arrays are accepted when count is zero or less; nothing is set then and the result is
    // TRUE.
    if (count > 0 && (!elements || !colors))
        return FALSE;
    for (int i = 0; i < count; ++i) {
        if (!InTable(elements[i]))
            return FALSE;
        // Keeps the three colour bytes and drops the top one: 0x02C0C0C0 is stored as 0x00C0C0C0.
        Table().Set(elements[i], colors[i] & 0x00FFFFFFu);
    }
    return TRUE;
}

void ResetSysColors()
{
    for (int i = 0; i < COLOR_COUNT; ++i)
        Table().Set(i, kClassicScheme[i]);
}
