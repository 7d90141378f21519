// The Career Brainstormer's own pictures, as its screens load them once
// the component is registered.
#include <gtest/gtest.h>

#include "brainstormer/screens/BrainstormerScreens.h"
#include "framework/DIB.h"
#include "resources/BrainstormerIds.h"
#include "tests/framework/PictureTest.h"

namespace {

// Loads the Brainstormer's bitmaps by resource id and checks their sizes and a few telling pixels,
// chosen where one state or symbol differs from another. The suite registers the component once
// before the first test, and the loads depend on that. Each test then loads its own CDIB objects,
// so the tests share nothing else and can run in any order. Colours are compared exactly, so a
// slightly shifted palette entry fails just as a wrong picture does.
constexpr COLORREF kFace = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBlack = RGB(0x00, 0x00, 0x00);
constexpr COLORREF kShadow = RGB(0x80, 0x80, 0x80);

class BrainstormerPicturesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBrainstormerScreens(); }
};

TEST_F(BrainstormerPicturesTest, EachLoadsAsAnEightBitPictureOfItsSize)
{
    // Each row gives the id, the width and the height. The stars' 51 by 15 is the size the rating
    // test counts on when it cuts the strip into three thirds of 17 pixels.
    ExpectPicturesOfSize({
        {IDB_WEIGHT_ELIMINATES, 20, 20},
        {IDB_WEIGHT_REQUIRED, 20, 20},
        {IDB_CHECK_UNCHECKED, 13, 13},
        {IDB_CHECK_CHECKED, 13, 13},
        {IDB_CHECK_CHECKED_PRESSED, 13, 13},
        {IDB_CHECK_PRESSED, 13, 13},
        {IDB_TAB_INCLUDED, 16, 16},
        {IDB_TAB_INCLUDED_PRESSED, 16, 16},
        {IDB_TAB_EXCLUDED, 16, 16},
        {IDB_TAB_EXCLUDED_PRESSED, 16, 16},
        {IDB_CAREER_STARS, 51, 15},
        {IDB_CRITERIA_PAGE_MARK, 10, 10},
        {IDB_CAREER_QUESTION_MARK, 12, 13},
    });
}

TEST_F(BrainstormerPicturesTest, TheCheckBoxesAreSunkenWellsThatShowTheirStateAndPress)
{
    // The box's top left pixel of each picture: the results' check boxes
    // fill their picture, the tabs' sit one pixel in on the tab's grey.
    const struct {
        UINT id;
        int x, y;
        // The two flags are independent, so four combinations for two kinds of box make the eight
        // rows.
        BOOL checked, pressed;
    } cases[] = {
        {IDB_CHECK_UNCHECKED, 0, 0, FALSE, FALSE},     {IDB_CHECK_CHECKED, 0, 0, TRUE, FALSE},
        {IDB_CHECK_PRESSED, 0, 0, FALSE, TRUE},        {IDB_CHECK_CHECKED_PRESSED, 0, 0, TRUE, TRUE},
        {IDB_TAB_EXCLUDED, 1, 1, FALSE, FALSE},        {IDB_TAB_INCLUDED, 1, 1, TRUE, FALSE},
        {IDB_TAB_EXCLUDED_PRESSED, 1, 1, FALSE, TRUE}, {IDB_TAB_INCLUDED_PRESSED, 1, 1, TRUE, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CDIB dib;
        // A failed load ends the whole test here, so the later pictures are not looked at and no
        // pixel is read from an empty CDIB.
        ASSERT_TRUE(dib.Load(c.id));
        // All points below are offsets from the box's corner, which lets one set of checks serve
        // both kinds of picture.
        const int x = c.x, y = c.y;
        // Sunken: shadow and dark shadow at the top left, light at the
        // bottom right.
        EXPECT_EQ(DibColor(dib, x, y), kShadow);
        EXPECT_EQ(DibColor(dib, x + 1, y + 1), kBlack);
        // The box is 13 pixels wide and high, so offset 12 is its last pixel: (12, 12) in a
        // results picture and (13, 13) in a tab's.
        EXPECT_EQ(DibColor(dib, x + 12, y + 12), kWhite);
        // The well is white, grey while pressed.
        EXPECT_EQ(DibColor(dib, x + 2, y + 2), c.pressed ? kFace : kWhite);
        // The check mark's foot and its tip, or none.
        EXPECT_EQ(DibColor(dib, x + 5, y + 7), c.checked ? kBlack : DibColor(dib, x + 2, y + 2));
        // Without a mark, the point must match the well's own colour read from the same picture.
        // That is grey in a pressed box and white otherwise, so no third expected colour is
        // needed.
        EXPECT_EQ(DibColor(dib, x + 9, y + 3), c.checked ? kBlack : DibColor(dib, x + 2, y + 2));
        // Only a tab's picture has a margin to check. In a results picture (0, 0) is already the
        // box's shadow, and 15 would lie outside its 13 pixels.
        if (c.x > 0) {
            EXPECT_EQ(DibColor(dib, 0, 0), kFace);
            EXPECT_EQ(DibColor(dib, 15, 15), kFace);
        }
    }
}

TEST_F(BrainstormerPicturesTest, TheGroupDisplaysAreARedCrossAndAGreenCheckOnThePageGrey)
{
    CDIB eliminates;
    ASSERT_TRUE(eliminates.Load(IDB_WEIGHT_ELIMINATES));
    CDIB required;
    ASSERT_TRUE(required.Load(IDB_WEIGHT_REQUIRED));
    // Opposite corners of the 20 by 20 pictures must be grey, so the symbol ends before the edge
    // and blends into the page.
    for (const CDIB* dib : {&eliminates, &required}) {
        EXPECT_EQ(DibColor(*dib, 0, 0), kFace);
        EXPECT_EQ(DibColor(*dib, 19, 19), kFace);
    }
    EXPECT_EQ(DibColor(eliminates, 10, 3), RGB(0xFF, 0x00, 0x00));
    EXPECT_EQ(DibColor(eliminates, 9, 9), kWhite) << "the cross's middle";
    EXPECT_EQ(DibColor(eliminates, 6, 6), kWhite);
    // The mirror image of (6, 6), as 6 and 13 lie equally far from the two edges: together they
    // show both upper arms of the cross.
    EXPECT_EQ(DibColor(eliminates, 13, 6), kWhite);
    EXPECT_EQ(DibColor(required, 10, 3), RGB(0x00, 0x99, 0x00));
    EXPECT_EQ(DibColor(required, 8, 14), kWhite) << "the check mark's foot";
    EXPECT_EQ(DibColor(required, 15, 5), kWhite) << "and its tip";
    // The same point is white in the cross, so this one tells the two symbols apart even if their
    // colours were ignored.
    EXPECT_NE(DibColor(required, 6, 6), kWhite);
}

TEST_F(BrainstormerPicturesTest, TheRatingPicturesStandOnTheListWhiteThatTheMaskedDrawingLeavesOut)
{
    CDIB stars;
    ASSERT_TRUE(stars.Load(IDB_CAREER_STARS));
    // Each 17-pixel third holds one star with a yellow middle and an olive
    // outline, the thirds parted by white.
    for (int third = 0; third < 3; ++third) {
        SCOPED_TRACE(third);
        // The thirds start at columns 0, 17 and 34, so the last column probed is 34 + 16 = 50, the
        // strip's final one.
        const int left = third * 17;
        EXPECT_EQ(DibColor(stars, left + 8, 8), RGB(0xFF, 0xFF, 0x00));
        EXPECT_EQ(DibColor(stars, left + 8, 0), RGB(0x80, 0x80, 0x00)) << "the top point";
        EXPECT_EQ(DibColor(stars, left, 6), kWhite);
        EXPECT_EQ(DibColor(stars, left + 16, 6), kWhite);
        EXPECT_EQ(DibColor(stars, left + 8, 14), kWhite) << "between the legs";
    }
    CDIB question;
    ASSERT_TRUE(question.Load(IDB_CAREER_QUESTION_MARK));
    EXPECT_EQ(DibColor(question, 0, 0), kWhite);
    EXPECT_EQ(DibColor(question, 5, 12), RGB(0x80, 0x00, 0x00)) << "the dot";
    EXPECT_EQ(DibColor(question, 5, 10), kWhite) << "under the hook";
    EXPECT_EQ(DibColor(question, 9, 4), RGB(0x80, 0x00, 0x00)) << "the hook";
}

TEST_F(BrainstormerPicturesTest, TheCriteriaPageMarkPointsRightOnTheFaceGrey)
{
    CDIB mark;
    ASSERT_TRUE(mark.Load(IDB_CRITERIA_PAGE_MARK));
    EXPECT_EQ(DibColor(mark, 0, 4), kBlack);
    EXPECT_EQ(DibColor(mark, 8, 4), kBlack) << "the point";
    // Row 4 reaches column 8 while row 1 does not, which shows that the head narrows towards the
    // right.
    EXPECT_EQ(DibColor(mark, 8, 1), kFace);
    EXPECT_EQ(DibColor(mark, 4, 0), kBlack) << "the head's back";
    EXPECT_EQ(DibColor(mark, 0, 0), kFace);
    EXPECT_EQ(DibColor(mark, 9, 9), kFace);
}

}   // namespace
