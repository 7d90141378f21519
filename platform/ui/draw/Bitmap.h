#pragma once
// CBitmap: a picture in memory that a memory DC draws into. Colour bitmaps
// are 32 bits per pixel; a monochrome bitmap (CreateBitmap with one bit per
// pixel) keeps its pixels black or white, and drawing it into a colour
// bitmap turns black into the text colour and white into the background
// colour, as a monochrome bitmap does on the screen.
//
// A DIB section (CreateDIBSection) is an 8-bit picture whose indexed pixels
// and colour table the bitmap owns; code may write the pixels directly.
// A DC that has it selected draws into it as into any bitmap, and every
// pixel it draws becomes the colour table's nearest index to the colour;
// copying from it shows the pixels through the colour table as it is at
// the moment of copying, so a new colour table (SetDIBColorTable) changes
// what the next copy shows without touching the pixels.
#include <QImage>
#include <cstddef>
#include <memory>

#include "platform/base/BitmapInfo.h"
#include "platform/base/Size.h"
#include "platform/ui/draw/GdiObject.h"

class CDC;
class CDibSection;

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};

class CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;

    // A colour bitmap of that size, every pixel black. The display's
    // depth is 32 bits whatever the DC.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // A bitmap from packed rows, top row first: one bit per pixel (rows
    // padded to 16 bits, the most significant bit leftmost, 1 = white) or
    // 32 bits per pixel (0x00RRGGBB). bits may be null: all black.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);

    // The bitmap resource of that number or name (FindBitmapResource; "#n"
    // names number n) as a colour bitmap: 1-, 4-, 8- and 24-bit
    // uncompressed pictures, bottom-up or top-down, packed or with a file
    // header. FALSE when there is no such bitmap or it cannot be read, or
    // the bitmap is already made.
    BOOL LoadBitmap(UINT id);
    BOOL LoadBitmap(const char* name);

    // An 8-bit DIB section of the header's width and height (a negative
    // height: rows top-down), pixels all 0. usage DIB_RGB_COLORS takes the
    // header's colour table (biClrUsed entries, 0 = 256); DIB_PAL_COLORS
    // reads it as WORD indexes into the palette selected in dc. *bits (when
    // bits is not null) gets the pixels: rows padded to 4 bytes, in the
    // header's row order. FALSE for any other bit count, a compressed
    // header or a size outside 1..16384.
    BOOL CreateDIBSection(CDC* dc, const BITMAPINFO* info, UINT usage, void** bits);
    bool IsDIBSection() const { return m_dib != nullptr; }
    // The DIB section's colour table from start (at most count entries,
    // within its colour count); the number of entries set or read. 0 when
    // the bitmap is no DIB section.
    UINT SetDIBColorTable(UINT start, UINT count, const RGBQUAD* colors);
    UINT GetDIBColorTable(UINT start, UINT count, RGBQUAD* colors) const;
    // The DIB section behind the bitmap; null for other bitmaps.
    CDibSection* GetDibSection() const { return m_dib.get(); }

    int GetBitmap(BITMAP* info) const;
    CSize GetSize() const { return CSize(m_image.width(), m_image.height()); }
    bool IsMonochrome() const { return m_mono; }

    // The pixels, for the DCs that draw into them. For a DIB section this
    // is its 32-bit working copy, which the DCs refresh from the indexed
    // pixels before they read it and write back after they drew.
    QImage& Image() { return m_image; }
    // Read-only users (pattern brushes, picture copies) get a DIB section's
    // working copy refreshed as a whole.
    const QImage& Image() const;

    static CBitmap* FromHandle(HBITMAP h) { return static_cast<CBitmap*>(CGdiObject::FromHandle(h)); }

protected:
    void Release() override;

private:
    BOOL LoadFromResource(const BYTE* data, std::size_t size);

    mutable QImage m_image;
    bool m_mono = false;
    std::unique_ptr<CDibSection> m_dib;
};

// The colour table of the DIB section selected into the memory DC; 0 when
// it has none.
UINT SetDIBColorTable(CDC* dc, UINT start, UINT count, const RGBQUAD* colors);
UINT GetDIBColorTable(CDC* dc, UINT start, UINT count, RGBQUAD* colors);
// Drawing is never deferred: a DIB section's pixels hold what was drawn as
// soon as the drawing call returns. TRUE.
BOOL GdiFlush();
