/*
 * Checks the shared brushes and fonts by creating them and comparing colours, styles, sizes and
 * null results with fixed values. Attributes cannot show what the pattern brush paints, so
 * FilledBitmap fills a memory bitmap with it and the test reads the pixels back. The tests work on
 * local CStockBrushes objects. The last one also swaps the program-wide pointer, which outlives
 * the test, and therefore puts null back at its end.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/StockBrushes.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/SysColors.h"
#include "vocabulary/AttrTables.h"

namespace {

// Fills a w x h colour bitmap with the brush and answers the DC for
// reading the pixels back.
struct FilledBitmap {
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;

    FilledBitmap(CBrush* brush, int w, int h)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(w, h, 1, 32, nullptr);
        old = dc.SelectObject(&bitmap);
        const CRect all(0, 0, w, h);
        dc.FillRect(&all, brush);
    }
    // GDI does not delete a bitmap that is still selected into a DC. Members die in reverse order,
    // bitmap before dc, so the old bitmap has to go back here first.
    ~FilledBitmap() { dc.SelectObject(old); }
};

TEST(StockBrushesTest, ColourBrushesTakeTheSharedColoursAndTheWorkspaceColour)
{
    CStockBrushes brushes;
    ASSERT_TRUE(brushes.CreateBrushes());
    for (int i = 0; i < STOCK_COLOR_COUNT; ++i) {
        SCOPED_TRACE(i);
        CBrush* brush = brushes.GetBrush(i);
        ASSERT_NE(brush, nullptr);
        EXPECT_EQ(brush->GetStyle(), BS_SOLID);
        EXPECT_EQ(brush->GetColor(), g_StockColors[i]);
        EXPECT_EQ(brushes.GetBrushHandle(i), brush->GetSafeHandle());
    }
    // This brush follows a system colour instead of an entry of g_StockColors, so it is compared
    // apart from the loop.
    EXPECT_EQ(brushes.GetBrush(CStockBrushes::MDICLIENT_BKGND)->GetColor(), GetSysColor(COLOR_APPWORKSPACE));
}

TEST(StockBrushesTest, ShadowBrushIsAOnePixelCheckerboardInTheTextAndBackgroundColours)
{
    CStockBrushes brushes;
    ASSERT_TRUE(brushes.CreateBrushes());
    CBrush* shadow = brushes.GetBrush(CStockBrushes::SHADOW);
    ASSERT_EQ(shadow->GetStyle(), BS_PATTERN);

    // Default DC colours: black text, white background. Rows alternate
    // 0x55 and 0xAA, so the top-left pixel is black and its neighbours
    // white; the pattern repeats every 8 pixels.
    FilledBitmap filled(shadow, 12, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // The parity of x + y picks the colour: (0,0) and (1,1) are black, (1,0) and (0,1)
            // white. At 12 x 10 the area passes the 8-pixel period both ways, so a wrong repeat
            // would show.
            const COLORREF expected = (x + y) % 2 == 0 ? RGB(0, 0, 0) : RGB(255, 255, 255);
            EXPECT_EQ(filled.dc.GetPixel(x, y), expected);
        }
}

TEST(StockBrushesTest, FontsAreBoldAndMediumArialOfTheirHeights)
{
    CStockBrushes brushes;
    ASSERT_TRUE(brushes.CreateFonts());
    struct Case {
        int index;
        LONG height;
        LONG weight;
    };
    // In a LOGFONT a positive height means the cell height and a negative one the character
    // height, so 14 and -12 are different kinds of measure and the sign must be kept.
    const Case cases[] = {{0, 14, FW_MEDIUM}, {1, -12, FW_BOLD}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        LOGFONT lf{};
        ASSERT_GT(brushes.GetFont(c.index)->GetLogFont(&lf), 0);
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfWidth, 0);
        EXPECT_EQ(lf.lfItalic, 0);
        EXPECT_EQ(lf.lfUnderline, 0);
        EXPECT_STREQ(lf.lfFaceName, "Arial");
    }
}

TEST(StockBrushesTest, IndexesOutsideTheTablesGiveNothing)
{
    CStockBrushes brushes;
    // Both sets exist before the lookups, so a null answer below can only come from the index.
    brushes.CreateFonts();
    brushes.CreateBrushes();
    for (int index : {-1, CStockBrushes::kBrushCount}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(brushes.GetBrush(index), nullptr);
        EXPECT_EQ(brushes.GetBrushHandle(index), nullptr);
        EXPECT_EQ(CStockBrushes::GetBrushName(index), nullptr);
    }
    EXPECT_EQ(brushes.GetFont(CStockBrushes::kFontCount), nullptr);
    EXPECT_STREQ(CStockBrushes::GetBrushName(15), "NO COLOR MATCH");
    EXPECT_STREQ(CStockBrushes::GetBrushName(CStockBrushes::SHADOW), "SHADOW");
}

TEST(StockBrushesTest, CreatingAgainKeepsOneUsableSetAndDeletingForgetsIt)
{
    CStockBrushes brushes;
    ASSERT_TRUE(brushes.CreateBrushes());
    ASSERT_TRUE(brushes.CreateBrushes());
    ASSERT_TRUE(brushes.CreateFonts());
    ASSERT_TRUE(brushes.CreateFonts());
    EXPECT_TRUE(brushes.HasBrushes());
    EXPECT_TRUE(brushes.HasFonts());
    brushes.DeleteObjects();
    EXPECT_FALSE(brushes.HasBrushes());
    EXPECT_FALSE(brushes.HasFonts());
    EXPECT_EQ(brushes.GetBrushHandle(SC_GRAY), nullptr);
}

TEST(StockBrushesTest, ProgramWideInstanceIsReadyUntilTheApplicationInstallsItsOwn)
{
    // Null removes whatever instance was installed before, so the fallback is what the next call
    // returns.
    SetStockBrushes(nullptr);
    CStockBrushes& fallback = GetStockBrushes();
    EXPECT_TRUE(fallback.HasBrushes());
    EXPECT_TRUE(fallback.HasFonts());
    EXPECT_EQ(&GetStockBrushes(), &fallback);

    CStockBrushes own;
    SetStockBrushes(&own);
    EXPECT_EQ(&GetStockBrushes(), &own);
    // The installed instance is the application's to create.
    EXPECT_FALSE(GetStockBrushes().HasBrushes());
    // The program-wide pointer must let go of own before that local object is destroyed at the end
    // of the test.
    SetStockBrushes(nullptr);
    EXPECT_EQ(&GetStockBrushes(), &fallback);
}

}   // namespace
