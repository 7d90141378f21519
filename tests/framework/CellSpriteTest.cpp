/*
 * Checks a sprite that shows one cell of a picture divided into rows and columns: how the division
 * is set, how a cell is chosen, drawn and hit, and what survives a palette change or a new load.
 * Most tests paint a small picture, call InitPicture and only then divide it, and read the result
 * back through the getters or by rendering into a small target. The pixel values of the grid
 * picture name their cell, so a wrong cell offset shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/CellSprite.h"
#include "framework/FormViewEx.h"
#include "tests/framework/SpritePictures.h"

namespace {

// A 6 x 9 picture of 2 columns x 3 rows of 3 x 3 cells: cell (row r,
// column c) is all 10 r + c + 1, except the transparent corner 0 of the
// picture and a hole (0) in the middle of cell (1, 1).
std::uint8_t GridPixel(int x, int y)
{
    if ((x == 0 && y == 0) || (x == 4 && y == 4))
        return 0;
    // Integer division finds the cell: x = 4, y = 7 lies in row 2, column 1 and gives 10 * 2 + 1 +
    // 1 = 22.
    return static_cast<std::uint8_t>(10 * (y / 3) + x / 3 + 1);
}

// A failed ASSERT leaves only this helper, not the calling test, which goes on with the sprite as
// it then is.
void MakeGrid(CCellSprite& sprite)
{
    PaintPicture(sprite, 6, 9, GridPixel);
    sprite.InitPicture();
    ASSERT_TRUE(sprite.SetRows(3));
    ASSERT_TRUE(sprite.SetColumns(2));
}

TEST(CellSprite, DividingThePictureSetsTheCellSizeAndRefusesCellsUnderOnePixel)
{
    CCellSprite sprite;
    // Neither 4 rows nor 2 columns divide this picture evenly, so the steps also show that the
    // cell size is rounded down: 30 / 4 gives 7 and 7 / 2 gives 3.
    PaintPicture(sprite, 7, 30, [](int, int) { return BYTE{1}; });
    sprite.InitPicture();
    EXPECT_EQ(sprite.GetWidth(), 7);
    EXPECT_EQ(sprite.GetHeight(), 30);

    struct Step {
        const char* name;
        bool rows;   // SetRows, else SetColumns
        int n;
        BOOL result;
        int count, cell;   // rows (columns) and cell height (width) afterwards
    };
    // The steps run in order on one sprite. A refused division must keep the last accepted one, so
    // the three refusals after "4 rows" still expect 4 rows of 7 pixels.
    const Step steps[] = {
        {"4 rows of 30 pixels", true, 4, TRUE, 4, 7},
        {"40 rows", true, 40, FALSE, 4, 7},
        {"no rows", true, 0, FALSE, 4, 7},
        {"negative rows", true, -3, FALSE, 4, 7},
        {"one-pixel rows", true, 30, TRUE, 30, 1},
        {"7 columns of 7 pixels", false, 7, TRUE, 7, 1},
        {"8 columns", false, 8, FALSE, 7, 1},
        {"2 columns", false, 2, TRUE, 2, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.rows ? sprite.SetRows(s.n) : sprite.SetColumns(s.n), s.result);
        EXPECT_EQ(s.rows ? sprite.GetRows() : sprite.GetColumns(), s.count);
        EXPECT_EQ(s.rows ? sprite.GetHeight() : sprite.GetWidth(), s.cell);
    }
    // The size of the whole picture stays as it was; only GetWidth and GetHeight follow the
    // division.
    EXPECT_EQ(sprite.GetDibWidth(), 7);
    EXPECT_EQ(sprite.GetDibHeight(), 30);
    sprite.SetPosition(10, 20);
    CRect rect;
    sprite.GetRect(&rect);
    // The rectangle is one cell at the position: 7 / 2 = 3 wide and 30 / 30 = 1 high, hence 10 + 3
    // and 20 + 1.
    EXPECT_EQ(rect, CRect(10, 20, 13, 21));

    // A new division starts again at the first row.
    ASSERT_TRUE(sprite.SetRow(5));
    // Row 5 exists among 30 rows but not among 3, so a row kept from before would lie outside the
    // new grid.
    ASSERT_TRUE(sprite.SetRows(3));
    EXPECT_EQ(sprite.GetRow(), 0);
}

TEST(CellSprite, AnotherCellIsToldAndTheSameOrAMissingOneIsRefused)
{
    CCellSprite sprite;
    MakeGrid(sprite);
    sprite.SetPosition(4, 5);
    RecordingNotify notify;
    sprite.SetNotifier(&notify);

    struct Step {
        const char* name;
        bool row;   // SetRow, else SetColumn
        int value;
        BOOL result;
    };
    // The steps build on each other from row 0, column 0: a repeat is refused because the step
    // before it made that cell current. Row 3 and column 2 are one past the last of 3 rows and 2
    // columns.
    const Step steps[] = {
        {"row 2", true, 2, TRUE},      {"row 2 again", true, 2, FALSE}, {"row 3", true, 3, FALSE},
        {"row -1", true, -1, FALSE},   {"column 1", false, 1, TRUE},    {"column 1 again", false, 1, FALSE},
        {"column 2", false, 2, FALSE}, {"column -1", false, -1, FALSE},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Emptied before each step, so that the count below covers this one call.
        notify.calls.clear();
        EXPECT_EQ(s.row ? sprite.SetRow(s.value) : sprite.SetColumn(s.value), s.result);
        if (s.result) {
            ASSERT_EQ(notify.calls.size(), 1u);
            EXPECT_EQ(notify.calls[0].sprite, &sprite);
            EXPECT_EQ(notify.calls[0].flags, static_cast<UINT>(CSpriteNotify::CellChanged));
            // The notice carries the area of one 3 x 3 cell at the sprite's position, and the
            // second rectangle stays empty.
            EXPECT_EQ(notify.calls[0].rect1, CRect(4, 5, 7, 8));
            EXPECT_EQ(notify.calls[0].rect2, CRect());
        } else {
            EXPECT_TRUE(notify.calls.empty());
        }
    }
    // The refused steps have left the last accepted row and column in place.
    EXPECT_EQ(sprite.GetRow(), 2);
    EXPECT_EQ(sprite.GetColumn(), 1);

    // In a list the change marks nothing: whoever changes the cell does.
    CSpriteZList list;
    CFormViewEx view;
    list.GetSink()->SetView(&view);
    list.Insert(&sprite);
    // Cleared right before the change, so that nothing from setting up the list is counted as its
    // effect.
    view.ClearDirtyRects();
    // The sprite is on row 2 here, so this is a real change and not a refused repeat.
    EXPECT_TRUE(sprite.SetRow(0));
    EXPECT_EQ(view.GetDirtyRectCount(), 0);
    // The view is declared last and so destroyed first; the sprite leaves the list while both
    // still exist.
    list.Remove(&sprite);
}

TEST(CellSprite, RenderCopiesTheCurrentCellCutToTheClipOrTheWholeTarget)
{
    struct Case {
        const char* name;
        int row, column, x, y;
        const RECT* clip;
        BOOL drawn;
        std::vector<std::vector<int>> pixels;   // the 5 x 4 target, 99 where nothing is drawn
    };
    // The clips are in target coordinates. This one reaches down to 5, one row below the target's
    // 4.
    const RECT leftColumn = {0, 0, 1, 5};
    const RECT rightHalf = {3, 0, 5, 4};
    const std::vector<std::vector<int>> untouched(4, std::vector<int>(5, 99));
    // In the one-column case the cell at (-1, -1) covers columns and rows -1 to 1. The target
    // keeps 0 and 1 of each and the clip only column 0, so two pixels of value 21 remain. A sprite
    // at x = 0 ends before column 3, where the other clip begins, so nothing is drawn and Render
    // returns FALSE.
    const Case cases[] = {
        {"the first cell, its transparent corner left out",
         0,
         0,
         1,
         0,
         nullptr,
         TRUE,
         {{99, 99, 1, 1, 99}, {99, 1, 1, 1, 99}, {99, 1, 1, 1, 99}, {99, 99, 99, 99, 99}}},
        {"a middle cell with its hole",
         1,
         1,
         1,
         1,
         nullptr,
         TRUE,
         {{99, 99, 99, 99, 99}, {99, 12, 12, 12, 99}, {99, 12, 99, 12, 99}, {99, 12, 12, 12, 99}}},
        {"no clip: hanging off the target's bottom-right",
         2,
         1,
         3,
         2,
         nullptr,
         TRUE,
         {{99, 99, 99, 99, 99}, {99, 99, 99, 99, 99}, {99, 99, 99, 22, 22}, {99, 99, 99, 22, 22}}},
        {"a clip of one column, hanging off the top-left",
         2,
         0,
         -1,
         -1,
         &leftColumn,
         TRUE,
         {{21, 99, 99, 99, 99}, {21, 99, 99, 99, 99}, {99, 99, 99, 99, 99}, {99, 99, 99, 99, 99}}},
        {"a clip beside the sprite", 0, 1, 0, 0, &rightHalf, FALSE, untouched},
        {"no clip, beyond the target", 0, 1, 5, 0, nullptr, FALSE, untouched},
    };
    CCellSprite sprite;
    MakeGrid(sprite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDIB target;
        // The grid has no 99, so a pixel that still holds it was left alone, either transparent or
        // cut off.
        PaintPicture(target, 5, 4, [](int, int) { return BYTE{99}; });
        // The results are not checked: choosing the cell that is already current returns FALSE, as
        // in the first case.
        sprite.SetRow(c.row);
        sprite.SetColumn(c.column);
        sprite.SetPosition(c.x, c.y);
        EXPECT_EQ(sprite.Render(&target, c.clip), c.drawn);
        EXPECT_EQ(PixelRows(target), c.pixels);
    }
}

TEST(CellSprite, HitsAreTestedOnTheCurrentCellInsideItsFirstRowAndColumn)
{
    CCellSprite sprite;
    MakeGrid(sprite);
    sprite.SetPosition(10, 20);
    struct Case {
        int row, column, x, y;
        BOOL hit;
    };
    // The cell at (10, 20) covers x 10 to 12 and y 20 to 22, but its first column and row miss
    // even where the pixel is opaque: (10, 21) falls on a 12 and is still no hit. That leaves x 11
    // to 12 and y 21 to 22, where the pixel must also not be transparent.
    const Case cases[] = {
        {1, 1, 11, 21, FALSE},                                                // the cell's hole
        {1, 1, 12, 21, TRUE},  {1, 1, 11, 22, TRUE}, {1, 1, 10, 21, FALSE},   // the first column
        {1, 1, 11, 20, FALSE},                                                // the first row
        {1, 1, 13, 21, FALSE},   // one past the cell's width, inside the picture's
        {1, 1, 11, 23, FALSE},   // one past the cell's height
        {0, 0, 11, 21, TRUE},    // the same point on a cell without a hole
        {2, 0, 12, 22, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.column << " at " << c.x << "," << c.y);
        sprite.SetRow(c.row);
        sprite.SetColumn(c.column);
        EXPECT_EQ(sprite.HitTest(c.x, c.y), c.hit);
    }
}

// Rows, columns, row, column, cell width and height.
std::vector<int> Grid(const CCellSprite& sprite)
{
    return {sprite.GetRows(),   sprite.GetColumns(), sprite.GetRow(),
            sprite.GetColumn(), sprite.GetWidth(),   sprite.GetHeight()};
}

TEST(CellSprite, ALoadMakesOneCellAgainButMappingKeepsTheGrid)
{
    constexpr UINT kPicture = 4102;
    BmpImage image;
    image.width = 6;
    image.height = 9;
    image.pixel = GridPixel;
    ScopedBitmap bitmap(kPicture, image);

    CCellSprite sprite;
    // The sprite can be divided straight after Load, without a call to InitPicture.
    ASSERT_TRUE(sprite.Load(kPicture));
    ASSERT_TRUE(sprite.SetRows(3));
    ASSERT_TRUE(sprite.SetColumns(2));
    ASSERT_TRUE(sprite.SetRow(2));
    ASSERT_TRUE(sprite.SetColumn(1));
    EXPECT_EQ(sprite.GetTransparentIndex(), 0);

    CDIBPalette palette;
    MakeReversedBmpPalette(palette);
    // The mapping changes pixel indexes, so the transparent index must move with them, here from 0
    // to 255, while the division and the current cell stay.
    ASSERT_TRUE(sprite.MapColorsToPalette(&palette));
    EXPECT_EQ(sprite.GetTransparentIndex(), 255);
    EXPECT_EQ(Grid(sprite), (std::vector<int>{3, 2, 2, 1, 3, 3}));

    // Loading even the same picture drops the grid, so a caller has to set rows, columns and the
    // current cell again afterwards.
    ASSERT_TRUE(sprite.Load(kPicture));
    EXPECT_EQ(Grid(sprite), (std::vector<int>{1, 1, 0, 0, 6, 9}));
    EXPECT_EQ(sprite.GetTransparentIndex(), 0);
}

}   // namespace
