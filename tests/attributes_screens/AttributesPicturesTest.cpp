// The Attribute Ratings' own pictures, as the rating pages and the results
// screen load them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/DIB.h"
#include "platform/ui/draw/Bitmap.h"
#include "resources/AttributesIds.h"
#include "tests/framework/PictureTest.h"
#include "vocabulary/AttrTables.h"

namespace {

using AttributesPicturesTest = FrameworkPicturesTest;

constexpr COLORREF kPageGray = RGB(0xC0, 0xC0, 0xC0);

TEST_F(AttributesPicturesTest, EachLoadsAsAnEightBitPictureOfItsSize)
{
    ExpectPicturesOfSize({
        {IDB_RATE_TOWARD_POSITIVE, 24, 64},
        {IDB_RATE_TOWARD_NEGATIVE, 24, 64},
        {IDB_RESULTS_BACKGROUND, 10, 10},
    });
}

TEST_F(AttributesPicturesTest, TheGapPicturesPointFromThePoolTowardTheirListsOnThePageGray)
{
    CDIB positive, negative;
    ASSERT_TRUE(positive.Load(IDB_RATE_TOWARD_POSITIVE));
    ASSERT_TRUE(negative.Load(IDB_RATE_TOWARD_NEGATIVE));
    for (const CDIB* dib : {&positive, &negative}) {
        // The corners show the page through.
        EXPECT_EQ(DibColor(*dib, 0, 0), kPageGray);
        EXPECT_EQ(DibColor(*dib, 23, 63), kPageGray);
    }
    // The arrow's tip lies toward the lists: left in the positive picture,
    // right in the negative one, which mirrors it.
    EXPECT_NE(DibColor(positive, 3, 44), kPageGray);
    EXPECT_EQ(DibColor(positive, 20, 35), kPageGray);
    EXPECT_NE(DibColor(negative, 20, 44), kPageGray);
    EXPECT_EQ(DibColor(negative, 3, 35), kPageGray);
    // Green for the liked side, red for the disliked one.
    EXPECT_EQ(DibColor(positive, 16, 44), RGB(0x00, 0xCC, 0x00));
    EXPECT_EQ(DibColor(negative, 7, 44), RGB(0xFF, 0x00, 0x00));
    // A plus sign above the one arrow, a minus sign above the other.
    EXPECT_EQ(DibColor(positive, 11, 8), DibColor(positive, 11, 19)) << "the plus has its upright";
    EXPECT_EQ(DibColor(negative, 11, 8), kPageGray);
    EXPECT_EQ(DibColor(negative, 11, 19), kPageGray);
    EXPECT_NE(DibColor(negative, 11, 13), kPageGray);
}

TEST_F(AttributesPicturesTest, TheBackgroundTileReadsAsTheScreensLightGreen)
{
    CDIB tile;
    ASSERT_TRUE(tile.Load(IDB_RESULTS_BACKGROUND));
    const COLORREF green = g_StockColors[SC_LT_GREEN] & 0xFFFFFF;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const COLORREF c = DibColor(tile, x, y);
            EXPECT_LE(std::abs(GetRValue(c) - GetRValue(green)), 64) << x << ", " << y;
            EXPECT_LE(std::abs(GetGValue(c) - GetGValue(green)), 32) << x << ", " << y;
            EXPECT_LE(std::abs(GetBValue(c) - GetBValue(green)), 64) << x << ", " << y;
        }
}

}   // namespace
