/*
 * Checks the integer rectangle and point classes: hit tests, emptiness, intersection, union,
 * normalizing, moving and resizing. Tables drive the hit tests and the set operations, while the
 * moving test takes one rectangle through a chain of changes in which a step usually starts from
 * the result before it. A rectangle contains its left and top sides but not its right and bottom
 * ones, which is why rectangles that only touch do not overlap.
 */
#include <gtest/gtest.h>

#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Size.h"

// For failure messages (found by argument lookup, so outside the unnamed
// namespace; without it a CRect would print as its RECT pointer).
static std::ostream& operator<<(std::ostream& os, const CRect& r)
{
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

TEST(Rect, PtInRectExcludesRightAndBottomEdges)
{
    const CRect r(10, 20, 30, 40);
    struct Case {
        CPoint point;
        BOOL inside;
    };
    // With right at 30 and bottom at 40, the last point inside is (29, 39); x = 30 or y = 40 is
    // already outside.
    const Case cases[] = {
        {{10, 20}, TRUE},  {{29, 39}, TRUE},  {{20, 30}, TRUE}, {{30, 20}, FALSE},
        {{10, 40}, FALSE}, {{30, 40}, FALSE}, {{9, 20}, FALSE}, {{10, 19}, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(r.PtInRect(c.point), c.inside);
    }
    // With left and right both 5, no x satisfies 5 <= x < 5, so even the rectangle's own corner is
    // outside.
    EXPECT_FALSE(CRect(5, 5, 5, 10).PtInRect(CPoint(5, 5)));
}

TEST(Rect, EmptyMeansNoAreaAndNullMeansAllZero)
{
    struct Case {
        CRect rect;
        BOOL empty, null;
    };
    // One side without positive length is enough to be empty, while null needs all four
    // coordinates to be zero. (5, 5, 5, 10) has width 0, so it is empty but not null.
    const Case cases[] = {
        {CRect(0, 0, 0, 0), TRUE, TRUE},   {CRect(5, 5, 5, 10), TRUE, FALSE},
        {CRect(5, 5, 10, 5), TRUE, FALSE}, {CRect(10, 0, 5, 5), TRUE, FALSE},   // reversed
        {CRect(0, 0, 1, 1), FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect);
        EXPECT_EQ(c.rect.IsRectEmpty(), c.empty);
        EXPECT_EQ(c.rect.IsRectNull(), c.null);
    }
}

TEST(Rect, IntersectionIsEmptyWhenRectanglesOnlyTouch)
{
    struct Case {
        CRect a, b, expected;
        BOOL overlaps;
    };
    // The overlap runs from the larger left and top to the smaller right and bottom: the first row
    // gives (5, 5, 10, 10). With a shared right edge that would be left 10 and right 10, which has
    // no width, so the result is set to all zeros.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, TRUE},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, TRUE},        // contained
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, FALSE},    // shared right edge
        {{0, 0, 10, 10}, {0, 10, 10, 20}, {0, 0, 0, 0}, FALSE},    // shared bottom edge
        {{0, 0, 10, 10}, {30, 30, 40, 40}, {0, 0, 0, 0}, FALSE},   // apart
        {{0, 0, 10, 10}, {3, 3, 3, 8}, {0, 0, 0, 0}, FALSE},       // empty inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " & " << c.b);
        // Starts with an area, so a result left unwritten would show in the rows that expect
        // zeros.
        CRect r(99, 99, 100, 100);
        EXPECT_EQ(r.IntersectRect(&c.a, &c.b), c.overlaps);
        EXPECT_EQ(r, c.expected);
    }
}

TEST(Rect, UnionIgnoresEmptyRectanglesWhereverTheyLie)
{
    struct Case {
        CRect a, b, expected;
        BOOL nonEmpty;
    };
    // Taking plain minima and maxima in the second row would stretch the result to (-50, -50, 10,
    // 100); the empty operand must be left out instead. When both are empty, the result is zeroed
    // and the call returns FALSE.
    const Case cases[] = {
        {{0, 0, 10, 10}, {20, 5, 30, 15}, {0, 0, 30, 15}, TRUE},
        {{0, 0, 10, 10}, {-50, -50, -50, 100}, {0, 0, 10, 10}, TRUE},   // empty b far away
        {{100, 100, 90, 90}, {1, 2, 3, 4}, {1, 2, 3, 4}, TRUE},         // reversed a
        {{5, 5, 5, 5}, {7, 7, 7, 9}, {0, 0, 0, 0}, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " | " << c.b);
        CRect r(99, 99, 100, 100);
        EXPECT_EQ(r.UnionRect(&c.a, &c.b), c.nonEmpty);
        EXPECT_EQ(r, c.expected);
    }
}

TEST(Rect, ResultMayBeOneOfTheOperands)
{
    // The result overwrites an operand, first as the left one and then as the right one, so the
    // operands must be read before they are written over.
    CRect r(0, 0, 10, 10);
    const CRect other(5, 5, 20, 20);
    EXPECT_TRUE(r.IntersectRect(&r, &other));
    EXPECT_EQ(r, CRect(5, 5, 10, 10));
    EXPECT_TRUE(r.UnionRect(&other, &r));
    EXPECT_EQ(r, CRect(5, 5, 20, 20));
}

TEST(Rect, NormalizeSwapsReversedSides)
{
    CRect r(30, 40, 10, 20);
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(10, 20, 30, 40));
    // Only top and bottom are reversed here: the two axes are put in order independently.
    CRect half(10, 40, 30, 20);
    half.NormalizeRect();
    EXPECT_EQ(half, CRect(10, 20, 30, 40));
}

TEST(Rect, MovingAndResizingKeepTheOtherSides)
{
    CRect r(10, 20, 30, 60);
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 40);
    EXPECT_EQ(r.Size(), CSize(20, 40));
    EXPECT_EQ(r.TopLeft(), CPoint(10, 20));
    EXPECT_EQ(r.BottomRight(), CPoint(30, 60));
    EXPECT_EQ(r.CenterPoint(), CPoint(20, 40));
    EXPECT_EQ(CRect(0, 0, 5, 5).CenterPoint(), CPoint(2, 2));   // rounds down

    // An offset moves opposite sides together, so the size stays 20 by 40 through the next three
    // steps.
    r.OffsetRect(5, -5);
    EXPECT_EQ(r, CRect(15, 15, 35, 55));
    r += CPoint(-15, -15);
    EXPECT_EQ(r, CRect(0, 0, 20, 40));
    r -= CPoint(1, 2);
    EXPECT_EQ(r, CRect(-1, -2, 19, 38));

    r.SetRect(10, 10, 20, 20);
    // Two arguments apply to both sides of an axis: 2 on the left and 2 on the right widen the
    // rectangle by 4.
    r.InflateRect(2, 3);
    EXPECT_EQ(r, CRect(8, 7, 22, 23));
    r.DeflateRect(2, 3);
    EXPECT_EQ(r, CRect(10, 10, 20, 20));
    // Four arguments go to left, top, right and bottom in that order: 10-1, 10-2, 20+3, 20+4.
    r.InflateRect(1, 2, 3, 4);
    EXPECT_EQ(r, CRect(9, 8, 23, 24));
    r.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(r, CRect(10, 10, 20, 20));
    EXPECT_NE(r, CRect(10, 10, 20, 21));

    r.SetRectEmpty();
    EXPECT_TRUE(r.IsRectNull());
    // Built from corner and size, so right is 3+5 and bottom is 4+6.
    EXPECT_EQ(CRect(CPoint(3, 4), CSize(5, 6)), CRect(3, 4, 8, 10));
}

TEST(Rect, PassesAsAPlainRectPointer)
{
    const CRect r(1, 2, 3, 4);
    // The conversion is implicit, which lets a CRect go to functions that take a RECT pointer.
    // Checking the first and last members shows that the layout matches.
    const RECT* plain = r;
    EXPECT_EQ(plain->left, 1);
    EXPECT_EQ(plain->bottom, 4);
}

TEST(Point, DifferenceOfPointsIsASize)
{
    const CPoint a(10, 20), b(3, 5);
    EXPECT_EQ(a - b, CSize(7, 15));
    // Adding the difference back to b returns a, so the subtraction keeps its sign on both axes.
    EXPECT_EQ(b + (a - b), a);
    CPoint p = a;
    p -= CSize(10, 20);
    EXPECT_EQ(p, CPoint(0, 0));
}

}   // namespace
