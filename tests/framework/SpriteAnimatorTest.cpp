#include <gtest/gtest.h>

#include <vector>

#include "framework/CellSprite.h"
#include "framework/FormViewEx.h"
#include "framework/SpriteAnimator.h"
#include "tests/framework/SpritePictures.h"

namespace {

// A passenger of 4 rows x 2 columns of 3 x 3 cells in a scene's list,
// whose view collects the dirty rectangles.
class SpriteAnimatorTest : public testing::Test {
protected:
    SpriteAnimatorTest()
    {
        PaintPicture(sprite, 6, 12, [](int x, int y) { return static_cast<BYTE>(x == 0 && y == 0 ? 0 : 1); });
        sprite.InitPicture();
        EXPECT_TRUE(sprite.SetRows(4));
        EXPECT_TRUE(sprite.SetColumns(2));
        list.GetSink()->SetView(&view);
        list.Insert(&sprite);
        animator.Init(&sprite, 7, 8, 30);
    }
    ~SpriteAnimatorTest() override { list.RemoveAll(); }

    // Runs the animator as a scene's timer does, from its first step to the
    // end, and gives the row shown after each step with the count of dirty
    // rectangles it left.
    std::vector<std::pair<int, int>> Run(int maxSteps = 10)
    {
        std::vector<std::pair<int, int>> shown;
        view.ClearDirtyRects();
        animator.Update(&view);
        shown.push_back({sprite.GetRow(), view.GetDirtyRectCount()});
        for (int i = 0; i < maxSteps; ++i) {
            view.ClearDirtyRects();
            animator.Advance();
            if (animator.AtEnd())
                break;
            animator.Update(&view);
            shown.push_back({sprite.GetRow(), view.GetDirtyRectCount()});
        }
        return shown;
    }

    CCellSprite sprite;
    CSpriteZList list;
    CFormViewEx view;   // no window: only its dirty list is used
    CSpriteAnimator animator;
};

using Shown = std::vector<std::pair<int, int>>;

TEST_F(SpriteAnimatorTest, AScriptShowsItsRowsInTurnAndMarksOnlyChangedRows)
{
    EXPECT_FALSE(animator.IsRunning());
    const int script[] = {2, 3, -1};
    animator.Start(script);
    EXPECT_TRUE(animator.IsRunning());
    EXPECT_FALSE(animator.AtEnd());
    sprite.SetPosition(4, 5);
    EXPECT_EQ(Run(), (Shown{{2, 1}, {3, 1}}));
    EXPECT_TRUE(animator.AtEnd());
    EXPECT_TRUE(animator.IsRunning());   // the scene stops it
    view.ClearDirtyRects();
    animator.Update(&view);
    ASSERT_EQ(view.GetDirtyRectCount(), 0);

    // A repeated row, and the row the sprite shows already, mark nothing.
    const int repeats[] = {3, 3, 1, -1};
    animator.Start(repeats);
    EXPECT_EQ(Run(), (Shown{{3, 0}, {3, 0}, {1, 1}}));
    animator.Start(script);
    animator.Update(&view);
    EXPECT_EQ(view.GetDirtyRect(0), CRect(4, 5, 7, 8));

    // A row the sprite does not have is not shown either.
    const int tooFar[] = {4, 0, -1};
    animator.Start(tooFar);
    EXPECT_EQ(Run(), (Shown{{2, 0}, {0, 1}}));
}

TEST_F(SpriteAnimatorTest, TheScriptsTerminatorIsNeverPassed)
{
    // Rows after the terminator belong to nobody.
    const int script[] = {2, -1, 1, 0};
    animator.Start(script);
    EXPECT_EQ(Run(), (Shown{{2, 1}}));
    for (int i = 0; i < 3; ++i) {
        animator.Advance();
        EXPECT_TRUE(animator.AtEnd());
        animator.Update(&view);
        EXPECT_EQ(sprite.GetRow(), 2);
    }

    // An empty script ends at once; a stopped animator shows nothing.
    const int empty[] = {-1, 3};
    animator.Start(empty);
    EXPECT_TRUE(animator.AtEnd());
    animator.Advance();
    animator.Update(&view);
    EXPECT_EQ(sprite.GetRow(), 2);
    animator.Stop();
    EXPECT_FALSE(animator.IsRunning());
    EXPECT_TRUE(animator.AtEnd());
    animator.Advance();
    animator.Update(&view);
    EXPECT_EQ(sprite.GetRow(), 2);
}

TEST_F(SpriteAnimatorTest, ResettingRestsTheSpriteOnTheFirstRowSoThatTheScriptLoops)
{
    CSprite* front = MakeSprite(4, 4, 1, 0, 20);
    list.Insert(front);
    const int script[] = {2, 3, 1, -1};
    animator.Start(script);
    EXPECT_EQ(Run(), (Shown{{2, 1}, {3, 1}, {1, 1}}));
    sprite.SetColumn(1);
    sprite.SetPosition(40, 50);
    sprite.SetZ(10);
    ASSERT_EQ(list.GetSprite(0), &sprite);

    view.ClearDirtyRects();
    animator.StopAndReset();
    EXPECT_FALSE(animator.IsRunning());
    EXPECT_EQ(sprite.GetRow(), 2);
    EXPECT_EQ(sprite.GetColumn(), 0);
    EXPECT_EQ(sprite.GetX(), 7);
    EXPECT_EQ(sprite.GetY(), 8);
    EXPECT_EQ(sprite.GetZ(), 30);
    EXPECT_EQ(list.GetSprite(0), front);      // the list heard of the Z
    ASSERT_EQ(view.GetDirtyRectCount(), 2);   // the old and the rest place
    EXPECT_EQ(view.GetDirtyRect(0), CRect(7, 8, 10, 11));
    EXPECT_EQ(view.GetDirtyRect(1), CRect(40, 50, 43, 53));

    // Started again, the script runs as before: the first row is shown
    // already.
    animator.Start(script);
    EXPECT_EQ(Run(), (Shown{{2, 0}, {3, 1}, {1, 1}}));
    list.Remove(front);
    delete front;
}

TEST_F(SpriteAnimatorTest, ResettingBeforeAnyScriptKeepsTheRow)
{
    ASSERT_TRUE(sprite.SetRow(3));
    animator.Reset();
    EXPECT_EQ(sprite.GetRow(), 3);
    EXPECT_EQ(sprite.GetX(), 7);
    EXPECT_EQ(sprite.GetZ(), 30);
}

}   // namespace
