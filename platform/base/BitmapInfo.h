#pragma once
// The headers of device-independent bitmaps and logical palettes, laid out
// as bitmap files and bitmap resources store them (little-endian, no
// padding). Shared by the picture classes, the device contexts and the
// picture compiler.
#include "platform/base/Types.h"

// The bitmap header (40 bytes).
struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;   // positive: rows stored bottom-up; negative: top-down
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;   // BI_RGB only
    DWORD biSizeImage;     // bytes of pixels; may be 0 in a file
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;   // 0: as many colours as the bit count allows
    DWORD biClrImportant;
};

// The older 12-byte header; its colour table has 3-byte entries.
struct BITMAPCOREHEADER {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
};

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// A header with room for the whole colour table. Pictures of fewer colours
// use the first entries only.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
};

// The 14 bytes in front of the header in a .bmp file.
#pragma pack(push, 2)
struct BITMAPFILEHEADER {
    WORD bfType;    // 'BM' = 0x4D42
    DWORD bfSize;   // bytes of the whole file
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;   // from the file's start to the pixels
};
#pragma pack(pop)

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// A logical palette: palNumEntries entries follow the two words (the array
// is declared with one).
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};

static_assert(sizeof(BITMAPINFOHEADER) == 40);
static_assert(sizeof(BITMAPCOREHEADER) == 12);
static_assert(sizeof(RGBQUAD) == 4);
static_assert(sizeof(BITMAPINFO) == 1064);
static_assert(sizeof(BITMAPFILEHEADER) == 14);
static_assert(sizeof(PALETTEENTRY) == 4);
static_assert(sizeof(LOGPALETTE) == 8);

constexpr DWORD BI_RGB = 0;
constexpr WORD BITMAP_FILE_TYPE = 0x4D42;   // "BM"

// Colour-table usage of the DIB functions.
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;

// Palette entry flags.
constexpr BYTE PC_RESERVED = 0x01;
constexpr BYTE PC_EXPLICIT = 0x02;
constexpr BYTE PC_NOCOLLAPSE = 0x04;

// The index of the colour nearest to (red, green, blue) among count
// colours, by the least squared distance; of equally near colours the
// first. rgbOf(i) gives colour i as 0x00RRGGBB. 0 when count is 0.
template <class RgbOf>
int NearestColorIndex(int count, int red, int green, int blue, RgbOf rgbOf)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < count; ++i) {
        const unsigned c = rgbOf(i);
        const long dr = static_cast<long>((c >> 16) & 0xFF) - red;
        const long dg = static_cast<long>((c >> 8) & 0xFF) - green;
        const long db = static_cast<long>(c & 0xFF) - blue;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0)
                break;
        }
    }
    return best;
}
