#pragma once
// CDIB: an 8-bit device-independent bitmap in memory. The header block is
// always the full 1064 bytes (a 40-byte BITMAPINFOHEADER and room for 256
// colours); the pixels are one byte each, rows bottom-up, every row padded
// to a multiple of 4 bytes. The pixels are either this object's own or
// someone else's (the DIB section behind a view's buffer), which the
// owns-pixels flag tells apart.
//
// Every pixel operation checks its coordinates against the picture, so a
// caller that forgets to clip gets a cut-down copy instead of a stray write.
#include <cstddef>

#include "platform/base/BitmapHeader.h"
#include "platform/base/BitmapInfo.h"
#include "platform/base/Object.h"
#include "platform/base/Rect.h"
#include "platform/base/Types.h"

class CDC;
class CDIBPalette;

static_assert(sizeof(BITMAPINFO) == 1064);

class CDIB : public CObject {
    DECLARE_DYNCREATE(CDIB)
public:
    static constexpr int kHeaderBlockSize = 1064;
    // Larger pictures are refused: nothing the program shows comes near it,
    // and it keeps stride x height far from overflowing.
    static constexpr int kMaxDimension = kMaxBitmapDimension;

    CDIB();   // a 16 x 16 picture
    ~CDIB() override;
    CDIB(const CDIB&) = delete;
    CDIB& operator=(const CDIB&) = delete;

    // A new owned picture: grey-ramp colour table, every pixel 0. FALSE for
    // a width or height outside 1..kMaxDimension (the old picture is kept)
    // or when memory runs out (then nothing is held).
    BOOL Create(int width, int height);

    // Copies the header and its colour table and shows the given pixels,
    // which stay the caller's. FALSE, and nothing changed, for a header
    // this class cannot address (not 8 bits per pixel, not BI_RGB, not
    // bottom-up, a size outside 1..kMaxDimension) or no pixels.
    BOOL Attach(const BITMAPINFO* header, BYTE* pixels);

    // Loads the bitmap resource named "#<bitmapId>" (FindBitmapResource),
    // or the one the bitmap finder gives when a finder is set; FALSE, and
    // the picture as it was, when there is none or it is not a picture
    // LoadFromMemory takes.
    virtual BOOL Load(UINT bitmapId);
    // Draws the whole picture at (x, y) in its own size (StretchDIBits,
    // DIB_RGB_COLORS, SRCCOPY); its result, 0 without a DC or picture.
    virtual int Draw(CDC* dc, int x, int y);

    // Loads a picture from the bytes of a .bmp file (BITMAPFILEHEADER
    // first) or of a bitmap resource (BITMAPINFOHEADER first, the pixels
    // right after the colour table). Only uncompressed, bottom-up 8-bit
    // pictures are taken; anything else, or any field that points outside
    // the bytes given, returns FALSE and leaves the current picture as it
    // was. An image-size field of 0 is computed.
    BOOL LoadFromMemory(const BYTE* data, std::size_t size);

    // Where Load finds bitmap resources by number instead of the registered
    // bitmap resources: data and size of the resource's bytes, or false when
    // there is no such bitmap. Null: the registered bitmap resources.
    using BitmapFinder = bool (*)(UINT bitmapId, const BYTE** data, std::size_t* size);
    static void SetBitmapFinder(BitmapFinder finder);

    // The picture's size. Sprites that show one cell of a grid answer the
    // cell's size here; the class itself always works with GetDibWidth and
    // GetDibHeight.
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    int GetDibWidth() const;
    int GetDibHeight() const;

    // The number of colours of a header: 2, 16 or 256 by the bit count
    // (1, 4, 8; 0 for any other), unless a BITMAPINFOHEADER's used-colours
    // field says otherwise. A 12-byte BITMAPCOREHEADER has no such field.
    // 0 when the bytes given are too few for the header.
    static int GetNumColors(const BYTE* header, std::size_t size);
    // This picture's number of colours, at most 256.
    int GetNumColors() const;

    BITMAPINFO* GetInfo() { return m_pInfo; }
    const BITMAPINFO* GetInfo() const { return m_pInfo; }
    RGBQUAD* GetColorTable() { return m_pInfo ? m_pInfo->bmiColors : nullptr; }
    const RGBQUAD* GetColorTable() const { return m_pInfo ? m_pInfo->bmiColors : nullptr; }
    BYTE* GetBits() { return m_pBits; }
    const BYTE* GetBits() const { return m_pBits; }
    int GetStride() const;
    BOOL OwnsBits() const { return m_bOwnsBits; }

    // The byte of pixel (x, y), y counted from the top; null outside the
    // picture (negative coordinates included).
    BYTE* GetPixelAddress(int x, int y);
    const BYTE* GetPixelAddress(int x, int y) const;

    // (0, 0, width, height).
    virtual void GetRect(CRect* rect) const;

    // Maps every colour index to the palette's nearest entry and takes the
    // palette's colours as the colour table. FALSE without a palette (or an
    // empty one) or a picture.
    virtual BOOL MapColorsToPalette(CDIBPalette* palette);

    // Copies the rectangle (sx, sy, width, height) of this picture to
    // (tx, ty) of target. transparent -1 copies every byte; any other value's
    // low byte is a colour index whose source pixels leave the target as it
    // was. The rectangle is cut to both pictures; the target may be this
    // picture, overlapping rectangles included.
    virtual void CopyBits(CDIB* target, int tx, int ty, int width, int height, int sx, int sy, int transparent);

    static int StrideFor(int width) { return (width + 3) & ~3; }

private:
    void Free();
    // Takes a new header block and pixels, freeing the old ones.
    void Replace(BITMAPINFO* info, BYTE* bits, BOOL ownsBits);
    bool HasPixels() const { return m_pInfo && m_pBits; }

    BITMAPINFO* m_pInfo = nullptr;   // the header block, owned
    BYTE* m_pBits = nullptr;
    BOOL m_bOwnsBits = FALSE;

    static BitmapFinder s_bitmapFinder;
};
