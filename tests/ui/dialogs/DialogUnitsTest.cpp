/*
 * Checks how dialog units turn into pixels. The plain tests ask GetDialogBaseUnits for a font's
 * base units and pass them to the conversion functions, or convert a whole rectangle through a
 * template. The fixture tests register a module of three templates, load them by id into a
 * CDialogTemplate and read back size and font. Results for the classic font are written out as
 * numbers, while the expected Arial size is computed from the units measured at run time.
 */
#include <gtest/gtest.h>

#include "platform/base/ResourceTables.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/dialogs/DialogUnits.h"

namespace {

constexpr DialogTemplate kClassic{7001, "Classic", 314, 200, "MS Sans Serif", 8, 0x80C800C0u, nullptr, 0};
// The empty face and zero size make the lookup fall back to the default dialog font.
constexpr DialogTemplate kNoFont{7002, "No font", 100, 50, "", 0, 0x80C800C0u, nullptr, 0};
constexpr DialogTemplate kArial{7003, "Arial", 100, 80, "Arial", 10, 0x80C800C0u, nullptr, 0};
constexpr DialogTemplate kDialogs[] = {kClassic, kNoFont, kArial};
// The count 3 must follow kDialogs, and the other tables are null with a count of 0.
constexpr CResourceModule kModule{"dialog units test", kDialogs, 3, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

class DialogTemplateTest : public testing::Test {
protected:
    // Templates are found by id only while the module is registered, so registration brackets each
    // fixture test.
    void SetUp() override { CResourceTables::Register(&kModule); }
    void TearDown() override { CResourceTables::Unregister(&kModule); }
};

TEST(DialogUnitsTest, ClassicDialogFontHasFixedBaseUnitsWhateverTheLetterCase)
{
    for (const char* face : {"MS Sans Serif", "ms sans serif", "MS SANS SERIF"}) {
        SCOPED_TRACE(face);
        const DialogBaseUnits units = GetDialogBaseUnits(face, 8);
        EXPECT_EQ(units.cx, 6);
        EXPECT_EQ(units.cy, 13);
    }
    // No face or size is the classic font too.
    EXPECT_EQ(GetDialogBaseUnits(nullptr, 0).cx, 6);
    EXPECT_EQ(GetDialogBaseUnits("", 0).cy, 13);
}

TEST(DialogUnitsTest, ConversionRoundsHalvesAwayFromZero)
{
    // Worked by hand: 5 units across are 30 / 4 = 7.5, so 8; -4 units down are -52 / 8 = -6.5, so
    // -7 and not -6.
    struct Case {
        int du;
        int x;   // du * 6 / 4
        int y;   // du * 13 / 8
    };
    const Case cases[] = {
        {0, 0, 0},    {1, 2, 2},    {2, 3, 3},       {3, 5, 5},       {4, 6, 7},    {5, 8, 8},
        {12, 18, 20}, {14, 21, 23}, {200, 300, 325}, {314, 471, 510}, {-1, -2, -2}, {-4, -6, -7},
    };
    const DialogBaseUnits units{6, 13};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.du);
        EXPECT_EQ(DialogUnitsToPixelsX(units, c.du), c.x);
        EXPECT_EQ(DialogUnitsToPixelsY(units, c.du), c.y);
    }
}

TEST(DialogUnitsTest, MapDialogRectConvertsEachEdge)
{
    RECT rect{5, 5, 247, 17};
    MapDialogRect(kClassic, &rect);
    // The left edge is 5 * 6 / 4 = 7.5, the top 5 * 13 / 8 = 8.125; both come to 8.
    EXPECT_EQ(rect.left, 8);
    EXPECT_EQ(rect.top, 8);
    EXPECT_EQ(rect.right, 371);   // 370.5
    EXPECT_EQ(rect.bottom, 28);   // 27.625
}

TEST(DialogUnitsTest, OtherFontsAreMeasuredAndKeepTheirUnits)
{
    const DialogBaseUnits arial10 = GetDialogBaseUnits("Arial", 10);
    const DialogBaseUnits sans10 = GetDialogBaseUnits("MS Sans Serif", 10);
    // A bigger font has bigger units than the classic 6 x 13, and asking
    // again gives the same answer.
    EXPECT_GT(arial10.cx, 6);
    EXPECT_GT(arial10.cy, 13);
    EXPECT_LT(arial10.cx, 12);
    EXPECT_LT(arial10.cy, 25);
    EXPECT_EQ(GetDialogBaseUnits("Arial", 10).cx, arial10.cx);
    EXPECT_EQ(GetDialogBaseUnits("arial", 10).cy, arial10.cy);
    EXPECT_GT(sans10.cy, 13);
}

TEST_F(DialogTemplateTest, SizeInPixelsComesFromTheTemplateFont)
{
    CDialogTemplate tmpl;
    // The -1 values show that a failed call leaves the caller's size alone.
    CSize size(-1, -1);
    EXPECT_FALSE(tmpl.GetSizeInPixels(&size));
    EXPECT_EQ(size.cx, -1);

    ASSERT_TRUE(tmpl.Load(7001));
    ASSERT_TRUE(tmpl.GetSizeInPixels(&size));
    // 314 * 6 / 4 = 471 and 200 * 13 / 8 = 325, both without a remainder.
    EXPECT_EQ(size.cx, 471);
    EXPECT_EQ(size.cy, 325);

    ASSERT_TRUE(tmpl.Load(7003));
    ASSERT_TRUE(tmpl.GetSizeInPixels(&size));
    const DialogBaseUnits arial = GetDialogBaseUnits("Arial", 10);
    EXPECT_EQ(size.cx, DialogUnitsToPixelsX(arial, 100));
    EXPECT_EQ(size.cy, DialogUnitsToPixelsY(arial, 80));
}

TEST_F(DialogTemplateTest, FontDefaultsToClassicDialogFont)
{
    CDialogTemplate tmpl;
    CString face;
    WORD points = 0;
    EXPECT_FALSE(tmpl.GetFont(face, points));

    ASSERT_TRUE(tmpl.Load(7002));
    ASSERT_TRUE(tmpl.GetFont(face, points));
    EXPECT_STREQ(face, "MS Sans Serif");
    EXPECT_EQ(points, 8);
    CSize size;
    ASSERT_TRUE(tmpl.GetSizeInPixels(&size));
    EXPECT_EQ(size.cx, 150);
    EXPECT_EQ(size.cy, 81);   // 81.25

    ASSERT_TRUE(tmpl.Load(7003));
    ASSERT_TRUE(tmpl.GetFont(face, points));
    EXPECT_STREQ(face, "Arial");
    EXPECT_EQ(points, 10);
}

TEST_F(DialogTemplateTest, UnknownTemplateLoadsNothing)
{
    CDialogTemplate tmpl;
    ASSERT_TRUE(tmpl.Load(7001));
    // A failed load also drops the template loaded just before, so the object ends up empty rather
    // than stale.
    EXPECT_FALSE(tmpl.Load(7999));
    EXPECT_FALSE(tmpl.IsLoaded());
    CSize size;
    EXPECT_FALSE(tmpl.GetSizeInPixels(&size));
}

}   // namespace
