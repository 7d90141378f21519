/*
 * Gives a brush its fill, solid, pattern or hollow, and answers its colour pixel by pixel; each
 * Create call refuses a brush that is already created, so a fill is not replaced under a DC that
 * uses it.
 */
#include "platform/ui/draw/Brush.h"

#include "platform/ui/draw/Bitmap.h"

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    if (IsCreated())
        return FALSE;
    m_style = BS_SOLID;
    m_color = color;
    SetCreated(true);
    return TRUE;
}

BOOL CBrush::CreatePatternBrush(const CBitmap* bitmap)
{
    if (IsCreated() || !bitmap || bitmap->Image().isNull())
        return FALSE;
    const QImage& image = bitmap->Image();
    m_mono = bitmap->IsMonochrome();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The modulo tiles a smaller bitmap: at width 4, column 5 reads column 1.
            const unsigned rgb = image.pixel(x % image.width(), y % image.height()) & 0xFFFFFFu;
            m_pattern[static_cast<std::size_t>(y * 8 + x)] = m_mono ? (rgb ? 1u : 0u) : rgb;
        }
    m_style = BS_PATTERN;
    SetCreated(true);
    return TRUE;
}

BOOL CBrush::CreateHollowBrush()
{
    if (IsCreated())
        return FALSE;
    m_style = BS_NULL;
    SetCreated(true);
    return TRUE;
}

unsigned CBrush::PixelAt(int x, int y, unsigned textRgb, unsigned bkRgb) const
{
    if (m_style != BS_PATTERN)
        return ColorToRgb(m_color);
    // Masking with 7 keeps the tiling aligned left of zero too: x = -1 gives column 7.
    const unsigned p = m_pattern[static_cast<std::size_t>((y & 7) * 8 + (x & 7))];
    if (m_mono)
        return p ? bkRgb : textRgb;
    return p;
}
