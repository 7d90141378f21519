/*
 * Exercises sprites alone and in a Z-ordered list: stacking order, dirty rectangles, clipped
 * rendering, the transparent index and hit tests. Sprites built by MakeSprite are mostly inserted
 * into the fixture's list, whose sink becomes their notifier. A change of Z or position then
 * travels from the sprite through the sink to the list order and, once SetView has been called, to
 * the view's dirty rectangles. Tests that count rectangles therefore attach the view first and
 * discard or avoid earlier marks.
 */
#include <gtest/gtest.h>

#include "framework/DIBPalette.h"
#include "framework/FormViewEx.h"
#include "framework/Sprite.h"
#include "tests/framework/SpritePictures.h"

namespace {

class SpriteTest : public testing::Test {
protected:
    // No test deletes the sprites it inserts, so the list has to free them here; only sprites from
    // new may still be in it. This body runs before the members are destroyed, so the view still
    // exists while the list empties.
    ~SpriteTest() override { list.DeleteAll(); }

    CSpriteZList list;
    CFormViewEx view;   // no window: only its dirty list is used
};

TEST_F(SpriteTest, ListKeepsAscendingZAndPutsEqualZInFrontOfEarlierOnes)
{
    CSprite* first = MakeSprite(4, 4, 1, 0, 50);
    CSprite* front = MakeSprite(4, 4, 1, 0, 40);
    CSprite* second = MakeSprite(4, 4, 1, 0, 50);
    list.Insert(first);
    list.Insert(front);
    list.Insert(second);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetSprite(0), front);
    EXPECT_EQ(list.GetSprite(1), second);
    EXPECT_EQ(list.GetSprite(2), first);
    // Inserting hooks the sprite to the list's sink, which is how a later SetZ or SetPosition
    // reaches the list.
    EXPECT_EQ(first->GetNotifier(), list.GetSink());
}

TEST_F(SpriteTest, NewZResortsTheListAndMarksTheSpriteDirtyButTheSameZDoesNothing)
{
    list.GetSink()->SetView(&view);
    CSprite* a = MakeSprite(4, 4, 1, 0, 10);
    CSprite* b = MakeSprite(5, 6, 1, 0, 20);
    list.Insert(a);
    list.Insert(b);
    b->SetPosition(30, 40);
    // Drops the marks left by the setup, so the counts below come from SetZ alone.
    view.ClearDirtyRects();

    b->SetZ(20);
    EXPECT_EQ(view.GetDirtyRectCount(), 0);
    EXPECT_EQ(list.GetSprite(0), a);

    b->SetZ(0);   // a dragged sprite comes to the front
    EXPECT_EQ(list.GetSprite(0), b);
    ASSERT_EQ(view.GetDirtyRectCount(), 1);
    EXPECT_EQ(view.GetDirtyRect(0), CRect(30, 40, 35, 46));
}

TEST_F(SpriteTest, MovingMarksTheOldAndTheNewRectangle)
{
    RecordingNotify notify;
    CSprite* sprite = MakeSprite(10, 8, 1, 0);
    list.Insert(sprite);
    // Attached only after the insert, so the count below covers nothing but the move.
    list.GetSink()->SetView(&view);

    sprite->SetPosition(50, 60);
    ASSERT_EQ(view.GetDirtyRectCount(), 2);
    EXPECT_EQ(view.GetDirtyRect(0), CRect(50, 60, 60, 68));   // the head: the new place
    EXPECT_EQ(view.GetDirtyRect(1), CRect(0, 0, 10, 8));

    // A short move overlaps the newest rectangle and merges into it.
    sprite->SetPosition(53, 61);
    // The old place (50, 60, 60, 68) and the new one (53, 61, 63, 69) unite to (50, 60, 63, 69),
    // so the count stays at 2.
    ASSERT_EQ(view.GetDirtyRectCount(), 2);
    EXPECT_EQ(view.GetDirtyRect(0), CRect(50, 60, 63, 69));

    // Replaces the list's sink, so this move goes to the recorder: rect1 is the place left, rect2
    // the place taken.
    sprite->SetNotifier(&notify);
    sprite->SetPosition(0, 0);
    ASSERT_EQ(notify.calls.size(), 1u);
    EXPECT_EQ(notify.calls[0].flags, static_cast<UINT>(CSpriteNotify::Moved));
    EXPECT_EQ(notify.calls[0].rect1, CRect(53, 61, 63, 69));
    EXPECT_EQ(notify.calls[0].rect2, CRect(0, 0, 10, 8));
}

TEST_F(SpriteTest, RenderCopiesOnlyTheOpaquePixelsInsideTheClip)
{
    CDIB target;
    target.Create(12, 10);   // all pixels 0
    CSprite* sprite = MakeSprite(4, 3, 9, 7);
    *sprite->GetPixelAddress(2, 1) = 7;   // a transparent pixel inside
    list.Insert(sprite);
    sprite->SetPosition(3, 2);

    // The sprite covers x 3 to 6 and the clip's right edge is exclusive, so column 6 stays
    // undrawn.
    const CRect clip(0, 0, 6, 10);   // cuts the sprite's last column
    EXPECT_TRUE(sprite->Render(&target, &clip));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const bool inSprite = x >= 3 && x < 6 && y >= 2 && y < 5;
            // Sprite pixels (0, 0) and (2, 1) land here after the offset (3, 2).
            const bool transparent = (x == 3 && y == 2) || (x == 5 && y == 3);
            EXPECT_EQ(*target.GetPixelAddress(x, y), inSprite && !transparent ? 9 : 0);
        }

    const CRect apart(8, 0, 12, 10);
    EXPECT_FALSE(sprite->Render(&target, &apart));
}

TEST_F(SpriteTest, RenderCutsTheCopyToTheTarget)
{
    // A 4 x 3 sprite of 9 with its transparent corner 7 over a 5 x 4 target
    // of 0s.
    struct Case {
        const char* name;
        int x, y;
        const RECT* clip;
        BOOL drawn;
        std::vector<std::vector<int>> pixels;
    };
    // Overlaps the sprite at x 5 and 6, but the target ends at x 4, so clip and target together
    // leave nothing to draw.
    const RECT beyondTarget = {5, 0, 10, 10};
    const std::vector<std::vector<int>> untouched(4, std::vector<int>(5, 0));
    const Case cases[] = {
        {"hanging off the top-left",
         -2,
         -1,
         nullptr,
         TRUE,
         {{9, 9, 0, 0, 0}, {9, 9, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
        {"hanging off the bottom-right",
         3,
         2,
         nullptr,
         TRUE,
         {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 9}, {0, 0, 0, 9, 9}}},
        {"just right of the target", 5, 0, nullptr, FALSE, untouched},
        {"just above the target", 0, -3, nullptr, FALSE, untouched},
        {"a clip over the sprite outside the target", 3, 2, &beyondTarget, FALSE, untouched},
    };
    CSprite* sprite = MakeSprite(4, 3, 9, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new target for each case keeps one case's pixels out of the next.
        CDIB target;
        target.Create(5, 4);
        sprite->SetPosition(c.x, c.y);
        EXPECT_EQ(sprite->Render(&target, c.clip), c.drawn);
        EXPECT_EQ(PixelRows(target), c.pixels);
    }
    // Never inserted into the list, so the fixture's destructor does not free it.
    delete sprite;
}

TEST_F(SpriteTest, TheTransparentIndexFollowsTheTopLeftPixelAfterEveryLoadAndMapping)
{
    constexpr UINT kPicture = 4101;
    BmpImage image;   // 5 x 3
    // Index 7 at the corner and inside at (2, 2).
    image.pixel = [](int x, int y) { return static_cast<std::uint8_t>(x == y && x % 2 == 0 ? 7 : 20 + x); };
    CSprite sprite;
    {
        ScopedBitmap bitmap(kPicture, image);
        ASSERT_TRUE(sprite.Load(kPicture));
    }
    EXPECT_EQ(sprite.GetTransparentIndex(), 7);

    CDIBPalette palette;
    MakeReversedBmpPalette(palette);
    ASSERT_TRUE(sprite.MapColorsToPalette(&palette));
    // The reversed palette turns index 7 into 255 - 7 = 248, and the transparent index has to
    // follow.
    EXPECT_EQ(sprite.GetTransparentIndex(), 248);
    EXPECT_FALSE(sprite.HitTest(2, 2));
    EXPECT_TRUE(sprite.HitTest(1, 1));

    image.pixel = [](int, int) { return std::uint8_t{3}; };
    // ScopedBitmap takes the image's bytes when constructed, so the changed pixel function needs a
    // new one.
    ScopedBitmap bitmap(kPicture, image);
    ASSERT_TRUE(sprite.Load(kPicture));
    EXPECT_EQ(sprite.GetTransparentIndex(), 3);
    // A failed load keeps the picture and its index.
    EXPECT_FALSE(sprite.Load(kPicture + 1));
    EXPECT_EQ(sprite.GetTransparentIndex(), 3);
}

TEST_F(SpriteTest, TransparentIndex255IsNotCopied)
{
    CDIB target;
    target.Create(4, 4);
    // Fill and corner are both 255, the highest index a byte holds; only the 3 painted below is
    // opaque.
    CSprite* sprite = MakeSprite(4, 4, 255, 255);
    *sprite->GetPixelAddress(1, 1) = 3;
    list.Insert(sprite);
    sprite->Render(&target, nullptr);
    EXPECT_EQ(*target.GetPixelAddress(0, 0), 0);
    EXPECT_EQ(*target.GetPixelAddress(2, 2), 0);
    EXPECT_EQ(*target.GetPixelAddress(1, 1), 3);
}

TEST_F(SpriteTest, HitsNeedAnOpaquePixelOffTheFirstRowAndColumn)
{
    CSprite* back = MakeSprite(10, 10, 4, 0, 30);
    CSprite* front = MakeSprite(10, 10, 5, 0, 10);
    *front->GetPixelAddress(4, 4) = 0;   // a hole in the front sprite
    list.Insert(back);
    list.Insert(front);
    back->SetPosition(20, 20);
    front->SetPosition(24, 24);

    struct Case {
        int x, y;
        CSprite* expected;
    };
    // The back sprite covers 20 to 29 and the front one 24 to 33 on both axes. At (20, 25) the
    // back pixel is an opaque 4, so the miss comes from the first-column rule, not from
    // transparency. At (28, 28) the front sprite's own pixel is (4, 4), the hole, and the search
    // goes on to the back sprite.
    const Case cases[] = {
        {20, 25, nullptr},                   // the back sprite's first column
        {25, 20, nullptr},                   // its first row
        {21, 21, back},    {24, 26, back},   // the front sprite's first column lies over the back one
        {26, 26, front},                     // both under the point: the front one (lower Z)
        {28, 28, back},                      // the hole shows the back sprite
        {32, 32, front},                     // beyond the back sprite
        {34, 34, nullptr},                   // one past the front sprite's right edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(list.HitTest(c.x, c.y), c.expected);
    }
}

}   // namespace
