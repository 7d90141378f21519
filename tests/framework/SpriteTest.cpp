#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "framework/FormViewEx.h"
#include "framework/Sprite.h"

// Readable failure messages for the geometry types.
[[maybe_unused]] static void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
[[maybe_unused]] static void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
[[maybe_unused]] static void PrintTo(const CSize& s, std::ostream* os) { *os << "(" << s.cx << " x " << s.cy << ")"; }

namespace {

// A sprite of w x h whose pixels are all `fill`, with the top-left pixel
// `corner` (which becomes the transparent index).
CSprite* MakeSprite(int w, int h, BYTE fill, BYTE corner, int z = CSprite::kDefaultZ)
{
    auto* sprite = new CSprite;
    sprite->Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            *sprite->GetPixelAddress(x, y) = fill;
    *sprite->GetPixelAddress(0, 0) = corner;
    sprite->InitPicture();
    sprite->SetZ(z);
    return sprite;
}

// Counts what a sprite tells.
class RecordingNotify : public CSpriteNotify {
public:
    void Change(CSprite*, UINT flags, const CRect* rect1, const CRect* rect2) override
    {
        calls.push_back({flags, rect1 ? *rect1 : CRect(), rect2 ? *rect2 : CRect()});
    }
    struct Call {
        UINT flags;
        CRect rect1;
        CRect rect2;
    };
    std::vector<Call> calls;
};

class SpriteTest : public testing::Test {
protected:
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
    list.GetSink()->SetView(&view);

    sprite->SetPosition(50, 60);
    ASSERT_EQ(view.GetDirtyRectCount(), 2);
    EXPECT_EQ(view.GetDirtyRect(0), CRect(50, 60, 60, 68));   // the head: the new place
    EXPECT_EQ(view.GetDirtyRect(1), CRect(0, 0, 10, 8));

    // A short move overlaps the newest rectangle and merges into it.
    sprite->SetPosition(53, 61);
    ASSERT_EQ(view.GetDirtyRectCount(), 2);
    EXPECT_EQ(view.GetDirtyRect(0), CRect(50, 60, 63, 69));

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

    const CRect clip(0, 0, 6, 10);   // cuts the sprite's last column
    EXPECT_TRUE(sprite->Render(&target, &clip));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const bool inSprite = x >= 3 && x < 6 && y >= 2 && y < 5;
            const bool transparent = (x == 3 && y == 2) || (x == 5 && y == 3);
            EXPECT_EQ(*target.GetPixelAddress(x, y), inSprite && !transparent ? 9 : 0);
        }

    const CRect apart(8, 0, 12, 10);
    EXPECT_FALSE(sprite->Render(&target, &apart));
}

TEST_F(SpriteTest, TransparentIndex255IsNotCopied)
{
    CDIB target;
    target.Create(4, 4);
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
