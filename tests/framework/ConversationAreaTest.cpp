/*
 * Checks that a conversation area starts and stops its two animators together. The fixture wires
 * the chain: the area points to the animators and their scripts, each animator changes the row of
 * its sprite, and the list that holds the sprites is tied to the view that collects dirty
 * rectangles. The tests then start the area, advance the animators or stop them, and read back
 * rows, positions and rectangles.
 */
#include <gtest/gtest.h>

#include "framework/CellSprite.h"
#include "framework/ConversationArea.h"
#include "framework/FormViewEx.h"
#include "framework/SpriteAnimator.h"
#include "tests/framework/SpritePictures.h"

namespace {

TEST(ConversationArea, ANewAreaIsAnAmbientLeftSideOneWithNothingToAnimate)
{
    CConversationArea area;
    EXPECT_TRUE(area.m_bAmbient);
    EXPECT_TRUE(area.m_bLeftSide);
    EXPECT_EQ(area.m_rect, CRect(0, 0, 0, 0));
    EXPECT_EQ(area.m_region.GetSafeHandle(), nullptr);
    EXPECT_TRUE(area.m_fileName.IsEmpty());
    EXPECT_FALSE(area.IsAnimating());
    CFormViewEx view;
    area.StartAnimation(&view);   // no animators yet: nothing happens
    area.StopAnimation();
    EXPECT_FALSE(area.IsAnimating());
    EXPECT_EQ(view.GetDirtyRectCount(), 0);
}

// Two passengers of 3 rows of 2 x 2 beside a seat, in a scene's list.
class ConversationAreaTest : public testing::Test {
protected:
    ConversationAreaTest()
    {
        list.GetSink()->SetView(&view);
        for (int i = 0; i < 2; ++i) {
            PaintPicture(passengers[i], 2, 6, [](int, int) { return BYTE{1}; });
            passengers[i].InitPicture();
            EXPECT_TRUE(passengers[i].SetRows(3));
            list.Insert(&passengers[i]);
            area.m_pAnimators[i] = &animators[i];
        }
        animators[0].Init(&passengers[0], 10, 20, 30);
        animators[1].Init(&passengers[1], 50, 20, 30);
        area.m_pScripts[0] = scriptA;
        area.m_pScripts[1] = scriptB;
        passengers[0].SetPosition(10, 20);   // at rest on row 0
        passengers[1].SetPosition(50, 20);
    }
    // The view is declared after the list and so destroyed before it; the list is emptied while
    // both still exist.
    ~ConversationAreaTest() override { list.RemoveAll(); }

    // A script is a run of row numbers ended by -1. Neither starts with row 0, where the
    // passengers rest, so a start is visible on both.
    const int scriptA[3] = {1, 2, -1};
    const int scriptB[4] = {2, 0, 1, -1};
    CCellSprite passengers[2];
    CSpriteAnimator animators[2];
    CSpriteZList list;
    CFormViewEx view;   // no window: only its dirty list is used
    CConversationArea area;
};

TEST_F(ConversationAreaTest, StartingRunsBothPassengersFromTheirFirstStep)
{
    view.ClearDirtyRects();
    area.StartAnimation(&view);
    EXPECT_TRUE(area.IsAnimating());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(animators[i].IsRunning());
        EXPECT_EQ(animators[i].GetOwner(), &area);
    }
    EXPECT_EQ(passengers[0].GetRow(), 1);
    EXPECT_EQ(passengers[1].GetRow(), 2);
    ASSERT_EQ(view.GetDirtyRectCount(), 2);
    // The second passenger's rectangle stands at index 0, so the order is checked too. Each is one
    // cell, 2 wide and 6 / 3 = 2 high.
    EXPECT_EQ(view.GetDirtyRect(0), CRect(50, 20, 52, 22));
    EXPECT_EQ(view.GetDirtyRect(1), CRect(10, 20, 12, 22));

    // One passenger still talking keeps the area animating.
    animators[0].Stop();
    EXPECT_TRUE(area.IsAnimating());
    animators[1].Stop();
    EXPECT_FALSE(area.IsAnimating());
}

TEST_F(ConversationAreaTest, StoppingRestsBothPassengersOnTheirFirstRow)
{
    area.StartAnimation(&view);
    for (CSpriteAnimator& animator : animators) {
        // One step on, scriptA goes from row 1 to 2 and scriptB from row 2 to 0.
        animator.Advance();
        animator.Update(&view);
    }
    // Moved off its place to show that stopping also restores the position given to Init, (50,
    // 20).
    passengers[1].SetPosition(70, 80);
    EXPECT_EQ(passengers[0].GetRow(), 2);
    EXPECT_EQ(passengers[1].GetRow(), 0);

    area.StopAnimation();
    EXPECT_FALSE(area.IsAnimating());
    // The rest row is the first entry of each script, 1 and 2, not row 0 of the picture.
    EXPECT_EQ(passengers[0].GetRow(), 1);
    EXPECT_EQ(passengers[1].GetRow(), 2);
    EXPECT_EQ(passengers[1].GetX(), 50);
    EXPECT_EQ(passengers[1].GetY(), 20);
}

}   // namespace
