#pragma once
// CBrush: what fills areas. A solid brush has one colour; a pattern brush
// repeats an 8 x 8 corner of a bitmap, aligned to the device's pixel grid
// (the pattern's pixel (0, 0) lies at every device position that is a
// multiple of 8), so neighbouring fills join seamlessly. A monochrome
// pattern draws black as the DC's text colour and white as its background
// colour at the moment of drawing.
#include <array>

#include "platform/ui/draw/GdiObject.h"

class CBitmap;

enum : int { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = BS_NULL, BS_PATTERN = 3 };

class CBrush : public CGdiObject {
public:
    CBrush() : CGdiObject(Kind::Brush) {}
    explicit CBrush(COLORREF color) : CBrush() { CreateSolidBrush(color); }

    BOOL CreateSolidBrush(COLORREF color);
    // Takes a copy of the bitmap's top-left 8 x 8 pixels (repeated when the
    // bitmap is smaller); the bitmap may be deleted afterwards.
    BOOL CreatePatternBrush(const CBitmap* bitmap);
    // The hollow brush: fills nothing.
    BOOL CreateHollowBrush();

    int GetStyle() const { return m_style; }
    COLORREF GetColor() const { return m_color; }
    bool IsNull() const { return m_style == BS_NULL; }

    // The brush's colour at device position (x, y) as 0x00RRGGBB, with
    // the DC's text and background colours for a monochrome pattern.
    unsigned PixelAt(int x, int y, unsigned textRgb, unsigned bkRgb) const;

    static CBrush* FromHandle(HBRUSH h) { return static_cast<CBrush*>(CGdiObject::FromHandle(h)); }

private:
    int m_style = BS_SOLID;
    COLORREF m_color = RGB(0, 0, 0);
    bool m_mono = false;
    std::array<unsigned, 64> m_pattern{};   // 0x00RRGGBB; for mono 0 or 1 (white)
};

// A colour as 0x00RRGGBB; a palette-relative colour draws as its RGB, since
// the display has no palette.
inline unsigned ColorToRgb(COLORREF c)
{
    return (static_cast<unsigned>(GetRValue(c)) << 16) | (static_cast<unsigned>(GetGValue(c)) << 8) |
           static_cast<unsigned>(GetBValue(c));
}
