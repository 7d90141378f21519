#pragma once
// What the sprite tests share: small pictures painted pixel by pixel, a
// notifier that records what a sprite tells, and readable rectangles.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "framework/DIBPalette.h"
#include "framework/Sprite.h"
#include "tests/framework/BmpImage.h"

inline void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

// Gives dib a new w x h picture whose pixel (x, y) is pixel(x, y).
inline void PaintPicture(CDIB& dib, int w, int h, const std::function<BYTE(int, int)>& pixel)
{
    ASSERT_TRUE(dib.Create(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            *dib.GetPixelAddress(x, y) = pixel(x, y);
}

// A sprite of w x h whose pixels are all `fill`, with the top-left pixel
// `corner` (which becomes the transparent index).
inline CSprite* MakeSprite(int w, int h, BYTE fill, BYTE corner, int z = CSprite::kDefaultZ)
{
    auto* sprite = new CSprite;
    PaintPicture(*sprite, w, h, [&](int x, int y) { return x == 0 && y == 0 ? corner : fill; });
    sprite->InitPicture();
    sprite->SetZ(z);
    return sprite;
}

// The pixels of a picture, row by row from the top.
inline std::vector<std::vector<int>> PixelRows(CDIB& dib)
{
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(dib.GetDibHeight()));
    for (int y = 0; y < dib.GetDibHeight(); ++y)
        for (int x = 0; x < dib.GetDibWidth(); ++x)
            rows[static_cast<std::size_t>(y)].push_back(*dib.GetPixelAddress(x, y));
    return rows;
}

// Records what a sprite tells.
class RecordingNotify : public CSpriteNotify {
public:
    struct Call {
        CSprite* sprite;
        UINT flags;
        CRect rect1;
        CRect rect2;
    };
    void Change(CSprite* sprite, UINT flags, const CRect* rect1, const CRect* rect2) override
    {
        calls.push_back({sprite, flags, rect1 ? *rect1 : CRect(), rect2 ? *rect2 : CRect()});
    }
    std::vector<Call> calls;
};

// Serves one bitmap resource to CDIB::Load while it lives.
class ScopedBitmap {
public:
    ScopedBitmap(UINT id, const BmpImage& image)
    {
        s_id = id;
        s_bytes = image.Resource();
        CDIB::SetBitmapFinder(&Find);
    }
    ~ScopedBitmap() { CDIB::SetBitmapFinder(nullptr); }
    ScopedBitmap(const ScopedBitmap&) = delete;
    ScopedBitmap& operator=(const ScopedBitmap&) = delete;

private:
    static bool Find(UINT id, const BYTE** data, std::size_t* size)
    {
        if (id != s_id)
            return false;
        *data = s_bytes.data();
        *size = s_bytes.size();
        return true;
    }
    static inline UINT s_id = 0;
    static inline std::vector<BYTE> s_bytes;
};

// A palette that holds BmpImage's colours backwards, so that mapping a
// loaded BmpImage turns every index i into 255 - i.
inline void MakeReversedBmpPalette(CDIBPalette& palette)
{
    CDIB reversed;
    for (std::uint32_t i = 0; i < 256; ++i) {
        const std::uint32_t c = BmpImage::Color(255 - i);
        reversed.GetColorTable()[i] = RGBQUAD{BYTE(c), BYTE(c >> 8), BYTE(c >> 16), 0};
    }
    ASSERT_TRUE(palette.CreateFromDIB(&reversed));
}
