#pragma once
// What the tests of the compiled pictures share: a fixture that registers
// the framework's pictures once, the check of a picture's size and depth,
// and the colour of one pixel of a picture through its colour table.
#include <gtest/gtest.h>

#include <initializer_list>

#include "framework/DIB.h"
#include "generated/FrameworkPictures.h"
#include "platform/ui/draw/Bitmap.h"

class FrameworkPicturesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterFrameworkPictures(); }
};

inline COLORREF DibColor(const CDIB& dib, int x, int y)
{
    const RGBQUAD& q = dib.GetColorTable()[*dib.GetPixelAddress(x, y)];
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

// Loads picture id both ways the program reads pictures and checks that it
// is an 8-bit picture with a full colour table, width x height; false when
// either way cannot load it.
inline bool LoadPictureOfSize(UINT id, int width, int height, CDIB& dib, CBitmap& bitmap)
{
    if (!dib.Load(id) || !bitmap.LoadBitmap(id))
        return false;
    EXPECT_EQ(dib.GetDibWidth(), width);
    EXPECT_EQ(dib.GetDibHeight(), height);
    EXPECT_EQ(dib.GetInfo()->bmiHeader.biBitCount, 8);
    EXPECT_EQ(dib.GetNumColors(), 256);
    EXPECT_EQ(bitmap.GetSize(), CSize(width, height));
    return true;
}

struct PictureSize {
    UINT id;
    int width, height;
};

// Checks each picture as LoadPictureOfSize does.
inline void ExpectPicturesOfSize(std::initializer_list<PictureSize> pictures)
{
    for (const PictureSize& p : pictures) {
        SCOPED_TRACE(p.id);
        CDIB dib;
        CBitmap bitmap;
        EXPECT_TRUE(LoadPictureOfSize(p.id, p.width, p.height, dib, bitmap));
    }
}
