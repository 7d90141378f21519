#pragma once
// CBitmap: a picture in memory that a memory DC draws into. Colour bitmaps
// are 32 bits per pixel; a monochrome bitmap (CreateBitmap with one bit per
// pixel) keeps its pixels black or white, and drawing it into a colour
// bitmap turns black into the text colour and white into the background
// colour, as a monochrome bitmap does on the screen.
#include <QImage>

#include "platform/base/Size.h"
#include "platform/ui/GdiObject.h"

class CDC;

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
    CBitmap() : CGdiObject(Kind::Bitmap) {}

    // A colour bitmap of that size, every pixel black. The display's
    // depth is 32 bits whatever the DC.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // A bitmap from packed rows, top row first: one bit per pixel (rows
    // padded to 16 bits, the most significant bit leftmost, 1 = white) or
    // 32 bits per pixel (0x00RRGGBB). bits may be null: all black.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);

    int GetBitmap(BITMAP* info) const;
    CSize GetSize() const { return CSize(m_image.width(), m_image.height()); }
    bool IsMonochrome() const { return m_mono; }

    // The pixels, for the DCs that draw into them.
    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

    static CBitmap* FromHandle(HBITMAP h) { return static_cast<CBitmap*>(CGdiObject::FromHandle(h)); }

protected:
    void Release() override;

private:
    QImage m_image;
    bool m_mono = false;
};
