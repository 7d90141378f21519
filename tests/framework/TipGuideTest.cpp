/*
 * Tests the tip guide's logic without a screen or a message loop: stepping through a tip table,
 * finding a tip by point, choosing the button strip, building the introduction and drawing the
 * arrow with a transparent colour. The fixture hands its table to CTipGuide once, and the tests
 * then move the current index or extend the table. The remaining tests call static or free
 * functions directly, with the drawing done on a memory DC.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/OverlayBitmapWnd.h"
#include "framework/TipBalloonDlg.h"
#include "framework/TipGuide.h"

namespace {

// Records without a text are skipped; the table ends with direction 4.
TipEntry MakeTip(const char* text, RECT first = RECT{0, 0, 0, 0})
{
    TipEntry tip{};
    tip.direction = 0;
    tip.text = text;
    tip.rects[0] = first;
    return tip;
}

class TipGuideTest : public testing::Test {
protected:
    void SetUp() override
    {
        // This record has a rectangle but no text, so a point inside it shows whether hit testing
        // skips textless records.
        tips[0] = MakeTip(nullptr, RECT{0, 0, 50, 50});
        tips[1] = MakeTip("A", RECT{10, 10, 20, 20});
        tips[2] = MakeTip(nullptr);
        tips[3] = MakeTip("B", RECT{15, 15, 40, 40});
        tips[4] = MakeTip("C", RECT{100, 100, 120, 110});
        tips[5] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
        guide.SetTipList(nullptr, tips, "Title", "continue");
    }
    // Declared before guide, the table is destroyed after it, so the guide never outlives the
    // records it was given.
    TipEntry tips[6];
    CTipGuide guide;
};

TEST_F(TipGuideTest, MovingStepsOverTipsWithoutTextAndEndsPastEitherEnd)
{
    // The search begins at the current record itself: forward from 1 stays on 1, while forward
    // from 2 passes the textless record and stops on 3. Backward from 0 finds no text and gives
    // -1, as does starting on the end record 5.
    struct Case {
        int from;
        BOOL forward;
        int expected;
    } const cases[] = {
        {0, TRUE, 1},  {1, TRUE, 1},  {2, TRUE, 3},   {4, TRUE, 4},
        {5, TRUE, -1}, {2, FALSE, 1}, {0, FALSE, -1}, {-1, TRUE, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << (c.forward ? " forward" : " backward"));
        guide.SetCurrentTip(c.from);
        guide.MoveToTip(c.forward);
        EXPECT_EQ(guide.GetCurrentTip(), c.expected);
    }
}

TEST_F(TipGuideTest, FirstAndLastTipLookOnlyAtTipsWithText)
{
    // Being first means that no earlier record has a text, so the textless record 0 counts as
    // first just like record 1. Record 2 has A before it and B after it, so it is neither.
    struct Case {
        int current;
        BOOL first;
        BOOL last;
    } const cases[] = {{0, TRUE, FALSE}, {1, TRUE, FALSE}, {2, FALSE, FALSE}, {3, FALSE, FALSE}, {4, FALSE, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        guide.SetCurrentTip(c.current);
        EXPECT_EQ(guide.IsFirstTip(), c.first);
        EXPECT_EQ(guide.IsLastTip(), c.last);
    }
}

TEST_F(TipGuideTest, APointFindsTheFirstTipWithTextWhoseRectangleHoldsIt)
{
    const RECT second{200, 200, 210, 210};
    // The rectangle is added after SetTipList, so the point (205,205) is found only if the guide
    // reads this table in place.
    AddTipRect(tips[4].rects, &second);
    struct Case {
        int x, y, expected;
    } const cases[] = {
        {5, 5, -1},                     // only the record without a text covers it
        {15, 15, 1},                    // both A and B: table order wins
        {30, 30, 3},    {40, 40, -1},   // right and bottom edges lie outside
        {205, 205, 4},                  // the second rectangle of C
        {500, 500, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(guide.TipAtPoint(c.x, c.y), c.expected);
    }
}

TEST(TipRectsTest, AddingFillsTheFirstEmptySlotAndAFullListTakesNoMore)
{
    RECT rects[TipEntry::kRectCount] = {};
    for (int i = 0; i < TipEntry::kRectCount + 2; ++i) {
        // The left edge carries the index, which tells later which rectangle landed in which slot.
        // Top 1 and bottom 2 + i keep every rectangle non-empty, since an empty one would leave
        // its slot looking free.
        const RECT r{i, 1, i + 5, 2 + i};
        AddTipRect(rects, &r);
    }
    EXPECT_EQ(rects[0].left, 0);
    EXPECT_EQ(rects[TipEntry::kRectCount - 1].left, TipEntry::kRectCount - 1);
}

TEST(TipStripTest, TheStripShowsWhichButtonsWork)
{
    // In these cases picked makes the difference on a last tip: 684 becomes 681, and for a tip
    // that is both first and last 685 becomes 686.
    struct Case {
        BOOL intro, first, last, picked;
        UINT strip;
    } const cases[] = {
        {TRUE, TRUE, TRUE, FALSE, 683},   {FALSE, TRUE, TRUE, TRUE, 686},  {FALSE, TRUE, TRUE, FALSE, 685},
        {FALSE, TRUE, FALSE, FALSE, 680}, {FALSE, FALSE, TRUE, TRUE, 681}, {FALSE, FALSE, TRUE, FALSE, 684},
        {FALSE, FALSE, FALSE, TRUE, 583},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip);
        EXPECT_EQ(CTipBalloonDlg::ChooseStrip(c.intro, c.first, c.last, c.picked), c.strip);
    }
}

TEST(TipTextTest, TheIntroductionNamesTheScreenAndTheActionInsideTheWrapper)
{
    const std::string text(CTipGuide::WrapText(CTipGuide::BuildIntroduction("Rating", "start the test")));
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    EXPECT_EQ(text.rfind("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl", 0), 0u);
    EXPECT_NE(text.find("The {\\b\\cf1 Rating} screen"), std::string::npos);
    EXPECT_NE(text.find("Please complete viewing all the tips before you start the test."), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 6), "\\par }");
}

TEST(TipArrowTest, WhitePixelsOfTheArrowLeaveTheScreenBelowUntouched)
{
    // A 3 x 1 picture: white, red, black.
    const std::uint32_t pixels[] = {0xFFFFFF, 0xFF0000, 0x000000};
    CBitmap arrow;
    ASSERT_TRUE(arrow.CreateBitmap(3, 1, 1, 32, pixels));
    CDC target;
    target.CreateCompatibleDC(nullptr);
    CBitmap surface;
    ASSERT_TRUE(surface.CreateCompatibleBitmap(&target, 5, 1));
    CBitmap* old = target.SelectObject(&surface);
    target.FillSolidRect(0, 0, 5, 1, RGB(0, 0, 255));
    // Colours the target had must not leak into the result.
    target.SetTextColor(RGB(0, 255, 0));
    // GDI applies the text and background colours when it copies between monochrome and colour
    // bitmaps. Green and magenta occur in neither picture nor surface, so a leak would be visible.
    target.SetBkColor(RGB(255, 0, 255));

    // Drawn at x = 1, the picture covers pixels 1 to 3: white leaves 1 blue, 2 turns red and 3
    // black, while 0 and 4 lie outside it.
    DrawTransparentBitmap(&target, &arrow, 1, 0, RGB(255, 255, 255));
    const COLORREF expected[] = {RGB(0, 0, 255), RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 0, 0), RGB(0, 0, 255)};
    for (int x = 0; x < 5; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(target.GetPixel(x, 0), expected[x]);
    }
    EXPECT_EQ(target.GetTextColor(), RGB(0, 255, 0));
    target.SelectObject(old);
}

}   // namespace
