#pragma once
// CDibSection: the indexed pixels and colour table behind an 8-bit DIB
// section bitmap, and the reading of device-independent bitmaps in general
// (the pixel of a DIB of 1, 4, 8 or 24 bits, for loading bitmaps and for
// StretchDIBits).
//
// A DIB section bitmap keeps a 32-bit working copy of its pixels for the
// DCs: before a DC reads an area it is refreshed from the indexes through
// the colour table (Expand), after a DC drew into an area the drawn colours
// go back as the nearest indexes (Quantize). A pixel whose colour is still
// the colour of its index keeps its index, so entries of equal colour stay
// apart.
#include <QImage>
#include <QRect>
#include <cstddef>
#include <vector>

#include "platform/base/BitmapInfo.h"
#include "platform/base/Types.h"

class CDibSection {
public:
    // Rows of a DIB are padded to 4 bytes.
    static int StrideFor(int width, int bitCount) { return ((width * bitCount + 31) / 32) * 4; }

    // An 8-bit section of that size with the colour table (count entries,
    // the rest black), pixels 0. topDown: row 0 of the pixels is the top
    // row.
    CDibSection(int width, int height, bool topDown, const RGBQUAD* colors, int count);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Stride() const { return StrideFor(m_width, 8); }
    bool TopDown() const { return m_topDown; }
    BYTE* Bits() { return m_bits.data(); }
    const BYTE* Bits() const { return m_bits.data(); }
    // The byte of pixel (x, y), y counted from the top.
    BYTE* PixelAt(int x, int y);
    int ColorCount() const { return m_colorCount; }
    const RGBQUAD* ColorTable() const { return m_colors; }
    UINT SetColorTable(UINT start, UINT count, const RGBQUAD* colors);
    UINT GetColorTable(UINT start, UINT count, RGBQUAD* colors) const;

    // The working copy's area from the indexes, and back.
    void Expand(QImage& image, const QRect& area) const;
    void Quantize(const QImage& image, const QRect& area);
    // The colour table's nearest index to 0x00RRGGBB (least squared
    // distance, the first of equals).
    BYTE NearestIndex(unsigned rgb) const;

    // What a DIB's header says about its pixels. Parse checks the header
    // (40-byte or larger info header or 12-byte core header; 1, 4, 8 or
    // 24 bits; BI_RGB; a size of 1..16384) and reads its colour table
    // (3-byte entries after a core header) from headerBytes bytes.
    struct Layout {
        int width = 0;
        int height = 0;   // always positive
        bool topDown = false;
        int bitCount = 0;
        int stride = 0;
        int colorCount = 0;           // entries of the colour table
        std::size_t headerSize = 0;   // header and colour table
        RGBQUAD colors[256] = {};
    };
    static bool Parse(const void* header, std::size_t headerBytes, Layout* layout);
    // The colour 0x00RRGGBB of pixel (x, y) (y from the top) of a DIB's
    // pixels; indexes beyond the colour table are black.
    static unsigned PixelColor(const Layout& layout, const BYTE* bits, int x, int y);
    // A packed DIB (header, colour table, pixels) or the bytes of a .bmp
    // file as a 32-bit image; a null image when it cannot be read or its
    // pixels lie outside the bytes given.
    static QImage DecodePacked(const BYTE* data, std::size_t size);

private:
    int m_width;
    int m_height;
    bool m_topDown;
    int m_colorCount;
    RGBQUAD m_colors[256];
    std::vector<BYTE> m_bits;
};
