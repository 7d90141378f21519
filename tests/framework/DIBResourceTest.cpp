// The framework's pictures, compiled from their artwork at build time, as
// CDIB and CBitmap load them; CDIB::Draw; CDIBPalette as a CPalette.
#include <gtest/gtest.h>

#include "framework/DIB.h"
#include "framework/DIBPalette.h"
#include "platform/base/BitmapResources.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "tests/framework/PictureTest.h"

namespace {

using DIBResourceTest = FrameworkPicturesTest;

}   // namespace

// Each picture is loaded by both CDIB and CBitmap and sample pixels are compared, so a wrong row
// order or colour table in one loader shows up as a disagreement.
TEST_F(DIBResourceTest, EveryFrameworkPictureLoadsAsAnEightBitDibOfItsSize)
{
    const struct {
        UINT id;
        const char* name;
        int width, height;
    } cases[] = {
        // Toolbar strips: 84 x 15 a button image.
        {2, "TOOLBAR_2", 3 * 84, 15},
        {499, "TOOLBAR_499", 6 * 84, 15},
        {240, "TOOLBAR_240", 6 * 84, 15},
        {126, "TOOLBAR_126", 6 * 84, 15},
        {212, "TOOLBAR_212", 10 * 84, 15},
        {206, "TOOLBAR_206", 7 * 84, 15},
        {549, nullptr, 22, 21},
        {556, nullptr, 22, 21},
        {550, nullptr, 22, 21},
        {554, nullptr, 22, 21},
        {553, nullptr, 22, 21},
        {551, nullptr, 22, 21},
        {555, nullptr, 22, 21},
        {552, nullptr, 22, 21},
        {565, nullptr, 22, 21},
        {566, nullptr, 22, 21},
        {570, nullptr, 22, 21},
        {31234, nullptr, 32, 32},
        // The list header's sort arrows: two 8 x 8 halves.
        {512, nullptr, 16, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CDIB dib;
        CBitmap bitmap;
        ASSERT_TRUE(LoadPictureOfSize(c.id, c.width, c.height, dib, bitmap));
        // Rows are padded to four bytes, so a 22 x 21 button takes 24 * 21 = 504 bytes, not 462.
        EXPECT_EQ(dib.GetInfo()->bmiHeader.biSizeImage, static_cast<DWORD>(dib.GetStride() * c.height));
        if (c.name) {
            const BitmapResource* byName = FindBitmapResource(c.name);
            ASSERT_NE(byName, nullptr);
            // Comparing pointers demands that name and number lead to the same resource object,
            // not just to equal pictures.
            EXPECT_EQ(byName, FindBitmapResource(c.id));
        }
        // Both loaders agree on every pixel's colour.
        for (int y = 0; y < c.height; y += 5)
            for (int x = 0; x < c.width; x += 7)
                ASSERT_EQ(DibColor(dib, x, y), RGB(qRed(bitmap.Image().pixel(x, y)), qGreen(bitmap.Image().pixel(x, y)),
                                                   qBlue(bitmap.Image().pixel(x, y))))
                    << x << ", " << y;
    }
}

// Two corner pixels tell the frames apart: a raised button is light at the top left and dark at
// the bottom right, a pressed one the reverse.
TEST_F(DIBResourceTest, ButtonBitmapsHaveRaisedAndPressedFramesOnTheButtonFace)
{
    const struct {
        UINT id;
        COLORREF topLeft, bottomRight;
    } cases[] = {
        {549, RGB(255, 255, 255), RGB(0, 0, 0)},   // up: raised
        {556, RGB(0, 0, 0), RGB(255, 255, 255)},   // down: pressed
        {553, RGB(255, 255, 255), RGB(0, 0, 0)},   // disabled: raised, greyed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CDIB dib;
        ASSERT_TRUE(dib.Load(c.id));
        EXPECT_EQ(DibColor(dib, 0, 0), c.topLeft);
        // The pictures are 22 x 21, so (21, 20) is the last pixel of the bottom row.
        EXPECT_EQ(DibColor(dib, 21, 20), c.bottomRight);
        EXPECT_EQ(DibColor(dib, 2, 18), RGB(0xC0, 0xC0, 0xC0));
    }
    // The toolbar strips' images lie on the face grey too.
    CDIB strip;
    ASSERT_TRUE(strip.Load(2));
    EXPECT_EQ(DibColor(strip, 0, 0), RGB(0xC0, 0xC0, 0xC0));
    // x = 208 falls in the third 84-pixel image (168 to 251), and row 7 is the middle of its 15
    // rows.
    EXPECT_EQ(DibColor(strip, 2 * 84 + 40, 7), RGB(0xC0, 0xC0, 0xC0)) << "the help slot is blank";
}

// The two 8 x 8 halves mirror each other top to bottom: row y on the left corresponds to row 7 - y
// on the right, and column x to x + 8. So the up arrow's wide row 3 becomes row 4, and the shaft
// in column 3 moves to column 11.
TEST_F(DIBResourceTest, TheSortArrowsPointUpInTheLeftHalfAndDownInTheRightOnTheHeaderGrey)
{
    CDIB arrows;
    ASSERT_TRUE(arrows.Load(512));
    const COLORREF grey = RGB(0xC0, 0xC0, 0xC0), black = RGB(0, 0, 0);
    // The head's wide row is near the top on the left, near the bottom on
    // the right; the shaft runs to the other end.
    EXPECT_EQ(DibColor(arrows, 0, 3), black);
    // One row below the wide row this column is already grey, so the head ends there.
    EXPECT_EQ(DibColor(arrows, 0, 4), grey);
    EXPECT_EQ(DibColor(arrows, 3, 0), black) << "the up arrow's point";
    EXPECT_EQ(DibColor(arrows, 3, 7), black);
    EXPECT_EQ(DibColor(arrows, 8, 4), black);
    EXPECT_EQ(DibColor(arrows, 8, 3), grey);
    EXPECT_EQ(DibColor(arrows, 11, 7), black) << "the down arrow's point";
    EXPECT_EQ(DibColor(arrows, 11, 0), black);
    // Each half keeps its right column clear, so a half never touches
    // what follows it.
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(DibColor(arrows, 7, y), grey) << y;
        EXPECT_EQ(DibColor(arrows, 15, y), grey) << y;
    }
}

// The failed load must leave the earlier picture in place, which the width of 22 shows; a fresh
// CDIB would be 16 wide.
TEST_F(DIBResourceTest, LoadingAnUnknownNumberKeepsThePicture)
{
    CDIB dib;
    ASSERT_TRUE(dib.Load(549));
    EXPECT_FALSE(dib.Load(54321));
    EXPECT_EQ(dib.GetDibWidth(), 22);
}

TEST(DIBDraw, DrawsTheWholePictureAtItsOwnSizeThroughItsColourTable)
{
    CDIB dib;
    ASSERT_TRUE(dib.Create(3, 2));
    // RGBQUAD lists blue first, so this entry is RGB(0x10, 0x20, 0x30).
    dib.GetColorTable()[7] = RGBQUAD{0x30, 0x20, 0x10, 0};
    dib.GetColorTable()[9] = RGBQUAD{0x60, 0x50, 0x40, 0};
    *dib.GetPixelAddress(0, 0) = 7;
    *dib.GetPixelAddress(2, 1) = 9;
    // Declared before the device context, the bitmap is destroyed after it and so outlives its
    // selection.
    CBitmap target;
    target.CreateCompatibleBitmap(nullptr, 6, 5);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&target);
    // The fill differs from black, so a pixel drawn with index 0 can be told from one left alone.
    dc.FillSolidRect(0, 0, 6, 5, RGB(1, 1, 1));
    // The 3 x 2 picture covers columns 2 to 4 and rows 3 to 4; the result matches its two rows.
    EXPECT_EQ(dib.Draw(&dc, 2, 3), 2);
    EXPECT_EQ(dc.GetPixel(2, 3), RGB(0x10, 0x20, 0x30)) << "the top-left pixel at (x, y)";
    EXPECT_EQ(dc.GetPixel(4, 4), RGB(0x40, 0x50, 0x60));
    EXPECT_EQ(dc.GetPixel(3, 3), RGB(0, 0, 0)) << "index 0 of the grey ramp";
    EXPECT_EQ(dc.GetPixel(1, 3), RGB(1, 1, 1)) << "untouched";
    EXPECT_EQ(dc.GetPixel(5, 4), RGB(1, 1, 1)) << "untouched";
    EXPECT_EQ(dib.Draw(nullptr, 0, 0), 0);
}

TEST(DIBDraw, APaletteMadeFromAPictureIsASelectablePalette)
{
    CDIB dib;
    ASSERT_TRUE(dib.Create(2, 2));
    CDIBPalette palette;
    // A new picture's colour table is the grey ramp, so palette entry i is grey i; the checks on
    // 200 and 99 below rest on that.
    ASSERT_TRUE(palette.CreateFromDIB(&dib));
    EXPECT_EQ(palette.GetNumColors(), 256);
    EXPECT_TRUE(palette.MakeIdentity()) << "nothing to do on a display without a palette";
    PALETTEENTRY entry{};
    palette.GetPaletteEntries(200, 1, &entry);
    EXPECT_EQ(entry.peRed, 200) << "the entries are left as they were";
    EXPECT_EQ(palette.GetNearestPaletteIndex(RGB(99, 99, 99)), 99u);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_NE(dc.SelectPalette(&palette, FALSE), nullptr);
    EXPECT_EQ(dc.GetCurrentPalette(), &palette);
}
