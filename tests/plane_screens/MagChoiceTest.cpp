// The magazine rack in its frame, worked through the mouse as a user works
// it: covers dragged into a new order (the 40-pixel rule on both sides,
// across the shelves, back onto their own slot), a short press opening the
// magazine and a click closing it, the tip tour that clears the rack's tip
// flag, the covers' pixels after a move, and a cover that cannot be had.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "app/screens/TestLauncher.h"
#include "framework/PointingCursor.h"
#include "framework/Sprite.h"
#include "framework/TipBalloonDlg.h"
#include "framework/TipGuide.h"
#include "plane/Magazine.h"
#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/IntroViewPlaneMags.h"
#include "plane/screens/MagChoice.h"
#include "plane/screens/PlaneArtwork.h"
#include "plane/screens/PlaneFrame.h"
#include "plane/screens/PlaneScreens.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "resources/PlaneIds.h"
#include "tests/framework/ComponentFrameHost.h"
#include "tests/plane/PlaneImage.h"

namespace {

using namespace planetest;

// Where a cover is grabbed: its middle, above the shelf front.
const CPoint kGrab(56, 70);

CPoint Slot(int slot) { return CMagChoice::kSlotPos[slot]; }

class MagChoiceTest : public testing::Test {
protected:
    MagChoiceTest()
    {
        RegisterPlaneScreens();
        CTestLauncher::RegisterResources();
    }

    // The rack as the frame shows it, its tips seen before.
    CMagChoice* OpenRack()
    {
        PlaneImage image;
        image.tips = {0, 0, 0};
        TempDir::WriteAll(m_host.File("plane.dat"), image.Build());
        m_frame = m_host.Open<CPlaneFrame>(IDR_PLANE_FRAME, RUNTIME_CLASS(CMagChoice));
        harness::DeliverPosted();
        return Rack();
    }
    CMagChoice* Rack() const { return m_frame ? dynamic_cast<CMagChoice*>(m_frame->GetActiveView()) : nullptr; }
    CWnd* Picture() const { return Rack()->GetPictureWnd(); }

    // The interests of the rack's magazines in list order.
    std::vector<int> Interests() const
    {
        std::vector<int> ids;
        for (CObject* object : m_frame->GetMagazines())
            ids.push_back(static_cast<CMagazine*>(object)->m_nInterest);
        return ids;
    }
    static std::vector<int> DefaultInterestsIn(std::initializer_list<int> rows)
    {
        std::vector<int> ids;
        for (int row : rows)
            ids.push_back(static_cast<int>(kDefaultRows[static_cast<std::size_t>(row)].interest));
        return ids;
    }
    // The rack back in the default order, nothing changed.
    void ResetOrder()
    {
        CObList& list = m_frame->GetMagazines();
        std::vector<CObject*> sorted(10, nullptr);
        for (CObject* object : list)
            for (int row = 0; row < 10; ++row)
                if (static_cast<int>(kDefaultRows[static_cast<std::size_t>(row)].interest) ==
                    static_cast<CMagazine*>(object)->m_nInterest)
                    sorted[static_cast<std::size_t>(row)] = object;
        list.RemoveAll();
        for (CObject* object : sorted)
            list.AddTail(object);
        Rack()->ShowRack(FALSE);
        m_frame->GetExercise().m_bMagazinesChanged = FALSE;
    }
    // Grabs the cover of a slot and lets it go with its top-left corner at
    // drop (picture coordinates).
    void DragCover(int slot, CPoint drop) { harness::Drag(Picture(), Slot(slot) + kGrab, drop + kGrab, 4); }
    QImage SlotPixels(int slot) const
    {
        // The cover above the shelf front that overlaps its lower edge.
        return harness::GrabClient(Picture()).copy(Slot(slot).x, Slot(slot).y, 112, 130);
    }

    harness::CScriptedMessageBoxes m_boxes;
    ComponentFrameHost m_host;
    CPlaneFrame* m_frame = nullptr;
};

TEST_F(MagChoiceTest, TheRackShowsTheTenCoversInTheirSlotsAndTheShelvesInFront)
{
    CMagChoice* rack = OpenRack();
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(rack->GetHelpID(), 804);
    EXPECT_EQ(rack->GetPictureState(), CMagChoice::stateRack);
    EXPECT_STREQ(rack->GetPromptText(), "Click on a magazine to read its table of contents");
    ASSERT_EQ(rack->GetMagazineCount(), 10);
    EXPECT_EQ(Interests(), DefaultInterestsIn({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int i = 0; i < 10; ++i) {
        const CSprite* cover = rack->GetMagazine(i)->m_pSprite;
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(CPoint(cover->GetX(), cover->GetY()), Slot(i));
        EXPECT_EQ(cover->GetZ(), 50);
    }
    // Ten covers and two shelf fronts, the shelves first (in front).
    CSpriteZList& sprites = m_frame->GetRackSprites();
    ASSERT_EQ(sprites.GetCount(), 12);
    EXPECT_EQ(sprites.GetSprite(0)->GetZ(), 40);
    EXPECT_EQ(sprites.GetSprite(1)->GetZ(), 40);
    EXPECT_EQ(rack->GetSpriteList(), &sprites);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(MagChoiceTest, DropsReorderByTheNearestMagazineAndTheFortyPixelRule)
{
    ASSERT_NE(OpenRack(), nullptr);
    struct Case {
        const char* name;
        int slot;                 // the cover dragged
        CPoint drop;              // its top-left corner when let go
        std::vector<int> order;   // default rows, rack order afterwards
        bool changed;
    } const cases[] = {
        {"first onto the third", 0, Slot(2), {1, 2, 0, 3, 4, 5, 6, 7, 8, 9}, true},
        {"third onto the first", 2, Slot(0), {2, 0, 1, 3, 4, 5, 6, 7, 8, 9}, true},
        {"first, 40 left of the third: takes its slot",
         0,
         Slot(2) + CPoint(-40, 0),
         {1, 2, 0, 3, 4, 5, 6, 7, 8, 9},
         true},
        {"first, 41 left of the third: goes before it",
         0,
         Slot(2) + CPoint(-41, 0),
         {1, 0, 2, 3, 4, 5, 6, 7, 8, 9},
         true},
        {"fourth, 40 right of the second: takes its slot",
         3,
         Slot(1) + CPoint(40, 0),
         {0, 3, 1, 2, 4, 5, 6, 7, 8, 9},
         true},
        {"fourth, 41 right of the second: goes after it",
         3,
         Slot(1) + CPoint(41, 0),
         {0, 1, 3, 2, 4, 5, 6, 7, 8, 9},
         true},
        {"first onto the bottom shelf's third", 0, Slot(7) + CPoint(5, 8), {1, 2, 3, 4, 5, 6, 7, 0, 8, 9}, true},
        {"last onto the first", 9, Slot(0), {9, 0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"first near its own slot", 0, Slot(0) + CPoint(30, 20), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetOrder();
        DragCover(c.slot, c.drop);
        CMagChoice* rack = Rack();
        std::vector<int> expected;
        for (int row : c.order)
            expected.push_back(static_cast<int>(kDefaultRows[static_cast<std::size_t>(row)].interest));
        EXPECT_EQ(Interests(), expected);
        EXPECT_EQ(m_frame->GetExercise().m_bMagazinesChanged, c.changed ? TRUE : FALSE);
        EXPECT_FALSE(rack->IsDragging());
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        // Every cover is back in the slot of its place, at its own Z.
        for (int i = 0; i < 10; ++i) {
            const CSprite* cover = rack->GetMagazine(i)->m_pSprite;
            EXPECT_EQ(CPoint(cover->GetX(), cover->GetY()), Slot(i)) << "slot " << i;
            EXPECT_EQ(cover->GetZ(), 50);
        }
        EXPECT_EQ(rack->GetPictureState(), CMagChoice::stateRack);
        EXPECT_EQ(harness::UpdateCommand(m_frame, ID_PLANE_SAVE).m_bEnabled, c.changed ? TRUE : FALSE);
    }
}

TEST_F(MagChoiceTest, AMovedCoverIsDrawnInItsNewSlotAndSavedInItsNewRow)
{
    ASSERT_NE(OpenRack(), nullptr);
    const QImage before[3] = {SlotPixels(0), SlotPixels(1), SlotPixels(2)};
    EXPECT_NE(before[0], before[1]);
    EXPECT_NE(before[1], before[2]);

    DragCover(0, Slot(2));
    EXPECT_EQ(SlotPixels(0), before[1]);
    EXPECT_EQ(SlotPixels(1), before[2]);
    EXPECT_EQ(SlotPixels(2), before[0]);

    // File Save writes the new order (the account has no interests yet, so
    // nothing is asked).
    harness::SendCommand(m_frame, ID_PLANE_SAVE);
    PlaneImage expected;
    expected.tips = {0, 0, 0};
    expected.rows = kDefaultRows;
    std::swap(expected.rows[0], expected.rows[1]);
    std::swap(expected.rows[1], expected.rows[2]);
    EXPECT_EQ(TempDir::ReadAll(m_host.File("plane.dat")), expected.Build());
    EXPECT_FALSE(m_frame->GetExercise().m_bMagazinesChanged);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(MagChoiceTest, ADraggedCoverIsDrawnInFrontOfEverythingWithTheCursorKeptOnThePicture)
{
    ASSERT_NE(OpenRack(), nullptr);
    // The cover's inside, as its slot shows it.
    const auto inside = [](const QImage& image, CPoint corner) {
        return image.copy(corner.x + 4, corner.y + 4, 104, 122);
    };
    const QImage cover = inside(harness::GrabClient(Picture()), Slot(2));

    // Pressed, then moved so that it overlaps two covers and the top
    // shelf's front; the button is still down.
    QWidget* widget = Picture()->GetClientWidget();
    const auto post = [widget](QEvent::Type type, CPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF local(p.x, p.y);
        QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::KeyboardModifiers());
        QApplication::sendEvent(widget, &event);
        harness::DeliverPosted();
    };
    const CPoint corner(175, 100);
    post(QEvent::MouseButtonPress, Slot(2) + kGrab, Qt::LeftButton, Qt::LeftButton);
    post(QEvent::MouseMove, Slot(2) + kGrab + CPoint(20, 20), Qt::NoButton, Qt::LeftButton);
    post(QEvent::MouseMove, corner + kGrab, Qt::NoButton, Qt::LeftButton);

    CMagChoice* rack = Rack();
    ASSERT_TRUE(rack->IsDragging());
    const CSprite* dragged = rack->GetMagazine(2)->m_pSprite;
    EXPECT_EQ(CPoint(dragged->GetX(), dragged->GetY()), corner);
    EXPECT_EQ(dragged->GetZ(), 0);
    EXPECT_EQ(GetCursor(), AfxLoadCursor(IDC_PLANE_DRAG));
    EXPECT_EQ(inside(harness::GrabClient(Picture()), corner), cover);
    CRect confine;
    Picture()->GetWindowRect(&confine);
    confine.InflateRect(15, 15);
    RECT clip{};
    ASSERT_TRUE(GetClipCursor(&clip));
    EXPECT_EQ(CRect(clip), confine);

    post(QEvent::MouseButtonRelease, corner + kGrab, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(rack->IsDragging());
    EXPECT_EQ(dragged->GetZ(), 50);
    ASSERT_TRUE(GetClipCursor(&clip));
    EXPECT_NE(CRect(clip), confine);
    // Let go nearest the second slot, 34 pixels right of it: it takes
    // that slot.
    EXPECT_EQ(Interests(), DefaultInterestsIn({0, 2, 1, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(MagChoiceTest, TheHandShowsOverCoversAndOverAnOpenMagazine)
{
    ASSERT_TRUE(RegisterPointingCursor());
    ASSERT_NE(OpenRack(), nullptr);
    const HCURSOR hand = AfxLoadCursor(IDC_POINTING_HAND);
    ASSERT_NE(hand, nullptr);
    const CPoint gap(10, 362);   // the rack's foot, under no cover
    struct Case {
        const char* name;
        CPoint point;
        bool hand;
    } const rackCases[] = {{"a cover", Slot(4) + kGrab, true}, {"the rack", gap, false}};
    for (const Case& c : rackCases) {
        SCOPED_TRACE(c.name);
        SetCursor(nullptr);
        harness::MoveMouse(Picture(), c.point);
        EXPECT_EQ(GetCursor() == hand, c.hand);
    }
    harness::Click(Picture(), Slot(4) + kGrab);
    ASSERT_EQ(Rack()->GetPictureState(), CMagChoice::stateMagazineOpen);
    SetCursor(nullptr);
    harness::MoveMouse(Picture(), gap);
    EXPECT_EQ(GetCursor(), hand);
}

TEST_F(MagChoiceTest, APressUnderThreePixelsOpensTheMagazineAndAClickClosesIt)
{
    ASSERT_NE(OpenRack(), nullptr);
    const QImage rackSlot = SlotPixels(3);
    struct Case {
        CPoint move;
        bool opens;
    } const cases[] = {{{2, 2}, true}, {{-2, 0}, true}, {{3, 0}, false}, {{0, -3}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "move " << c.move.x << ", " << c.move.y);
        const CPoint press = Slot(3) + kGrab;
        harness::Drag(Picture(), press, press + c.move, 1);
        CMagChoice* rack = Rack();
        EXPECT_EQ(Interests(), DefaultInterestsIn({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_FALSE(m_frame->GetExercise().m_bMagazinesChanged);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        if (!c.opens) {
            EXPECT_EQ(rack->GetPictureState(), CMagChoice::stateRack);
            const CSprite* cover = rack->GetMagazine(3)->m_pSprite;
            EXPECT_EQ(CPoint(cover->GetX(), cover->GetY()), Slot(3));
            continue;
        }
        // Finance's page fills the picture; no cover is drawn over it.
        EXPECT_EQ(rack->GetPictureState(), CMagChoice::stateMagazineOpen);
        EXPECT_EQ(rack->GetPrevPictureState(), CMagChoice::stateRack);
        EXPECT_EQ(rack->GetSpriteList(), nullptr);
        EXPECT_STREQ(rack->GetPromptText(), "Click anywhere on the magazine to close it");
        EXPECT_NE(SlotPixels(3), rackSlot);

        // A point off the picture leaves it open; a click anywhere on it
        // closes it.
        rack->CloseMagazine(CPoint(-3, 40));
        EXPECT_EQ(rack->GetPictureState(), CMagChoice::stateMagazineOpen);
        harness::Click(Picture(), CPoint(600, 350));
        EXPECT_EQ(rack->GetPictureState(), CMagChoice::stateRack);
        EXPECT_EQ(rack->GetSpriteList(), &m_frame->GetRackSprites());
        EXPECT_STREQ(rack->GetPromptText(), "Click on a magazine to read its table of contents");
        EXPECT_EQ(SlotPixels(3), rackSlot);
    }
}

TEST_F(MagChoiceTest, TheOpenPageIsTheMagazinesOwnPicture)
{
    ASSERT_NE(OpenRack(), nullptr);
    const QImage rackPixels = harness::GrabClient(Picture());
    harness::Click(Picture(), Slot(0) + kGrab);
    ASSERT_EQ(Rack()->GetPictureState(), CMagChoice::stateMagazineOpen);
    const QImage arts = harness::GrabClient(Picture());
    harness::Click(Picture(), CPoint(300, 200));
    EXPECT_EQ(harness::GrabClient(Picture()), rackPixels);
    harness::Click(Picture(), Slot(9) + kGrab);
    const QImage technology = harness::GrabClient(Picture());
    EXPECT_NE(arts, rackPixels);
    EXPECT_NE(technology, rackPixels);
    EXPECT_NE(arts, technology);
}

TEST_F(MagChoiceTest, TheTourStartsByItselfAndItsIntroductionClearsTheRackTipFlag)
{
    // The user comes on from the rack's introduction.
    PlaneImage image;
    TempDir::WriteAll(m_host.File("plane.dat"), image.Build());
    m_frame = m_host.Open<CPlaneFrame>(IDR_PLANE_FRAME, RUNTIME_CLASS(CIntroViewPlaneMags));
    ASSERT_NE(m_frame, nullptr);
    harness::SendCommand(m_frame, ID_VIEW_NEXT_SCREEN);
    harness::DeliverPosted();
    CMagChoice* rack = Rack();
    ASSERT_NE(rack, nullptr);
    CTipGuide* guide = rack->GetTipGuide();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->IsActive());
    ASSERT_TRUE(guide->IsIntroPending());
    CTipBalloonDlg* balloon = guide->GetBalloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_NE(std::string(guide->GetBalloonText()).find("Magazine Selection"), std::string::npos);

    harness::Click(balloon, CRect(balloon->GetStripRect()).CenterPoint());
    EXPECT_EQ(m_frame->GetExercise().m_bRackTip, FALSE);

    const char* const words[] = {"best", "worst", "drag a magazine to a new position"};
    for (int tip = 0; tip < 3; ++tip) {
        SCOPED_TRACE(tip);
        EXPECT_EQ(guide->GetCurrentTip(), tip);
        ASSERT_NE(guide->GetBalloonText(), nullptr);
        EXPECT_NE(std::string(guide->GetBalloonText()).find(words[tip]), std::string::npos);
        // The arrow's corner: its point is on the tip's point (directions
        // 1 and 3 point down, 2 and 3 to the right).
        const TipEntry& entry = rack->GetTips()[tip];
        const int right = entry.direction >= 2 ? CTipGuide::kArrowWidth : 0;
        const int down = entry.direction % 2 ? CTipGuide::kArrowHeight : 0;
        EXPECT_EQ(guide->GetArrowPos(), CPoint(entry.x - right, entry.y - down));
        if (tip < 2) {
            balloon = guide->GetBalloon();
            ASSERT_NE(balloon, nullptr);
            harness::Click(balloon, CRect(balloon->GetNextRect()).CenterPoint());
        }
    }
    // The last tip marks every cover, its arrow on the second one's top.
    CRect second;
    rack->GetMagazine(1)->m_pSprite->GetRect(&second);
    POINT corner{second.left, second.top};
    Picture()->ClientToScreen(&corner);
    EXPECT_EQ(CPoint(rack->GetTips()[2].x, rack->GetTips()[2].y), CPoint(corner.x + 56, corner.y + 149 / 4));
    int rects = 0;
    while (rects < TipEntry::kRectCount && rack->GetTips()[2].rects[rects].bottom != 0)
        ++rects;
    EXPECT_EQ(rects, 10);

    // The rack's tip seen, the frame lets the user on to the seats.
    balloon = guide->GetBalloon();
    ASSERT_NE(balloon, nullptr);
    harness::Click(balloon, CRect(balloon->GetCloseRect()).CenterPoint());
    EXPECT_FALSE(guide->IsActive());
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(MagChoiceTest, ACoverThatCannotBeHadLeavesItsMagazineOutAndTheTableKeepsAllTen)
{
    PlaneImage image;
    image.tips = {0, 0, 0};
    TempDir::WriteAll(m_host.File("plane.dat"), image.Build());
    m_frame = m_host.Open<CPlaneFrame>(IDR_PLANE_FRAME, RUNTIME_CLASS(CIntroViewPlane));
    ASSERT_NE(m_frame, nullptr);
    m_frame->GetExercise().m_Magazines[3].cover = 9999;   // no such picture
    ASSERT_TRUE(m_frame->ShowPlaneView(RUNTIME_CLASS(CMagChoice), FALSE));
    harness::DeliverPosted();
    CMagChoice* rack = Rack();
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(m_boxes.Count(), 0);   // nothing reported
    EXPECT_EQ(rack->GetMagazineCount(), 9);
    EXPECT_EQ(Interests(), DefaultInterestsIn({0, 1, 2, 4, 5, 6, 7, 8, 9}));

    DragCover(0, Slot(2));
    EXPECT_EQ(Interests(), DefaultInterestsIn({1, 2, 0, 4, 5, 6, 7, 8, 9}));
    // Leaving the rack: the nine in their new order, then the missing row.
    ASSERT_TRUE(m_frame->ShowPlaneView(RUNTIME_CLASS(CIntroViewPlane), FALSE));
    const Rows rows = RowsOf(m_frame->GetExercise());
    const int order[] = {1, 2, 0, 4, 5, 6, 7, 8, 9, 3};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].interest, kDefaultRows[static_cast<std::size_t>(order[i])].interest)
            << "row " << i;
    EXPECT_EQ(rows[9].cover, 9999u);
}

TEST_F(MagChoiceTest, ALaterVisitShowsTheFramesMagazinesInTheirOrder)
{
    ASSERT_NE(OpenRack(), nullptr);
    DragCover(2, Slot(0));
    const std::vector<CObject*> magazines(m_frame->GetMagazines().begin(), m_frame->GetMagazines().end());
    ASSERT_TRUE(m_frame->ShowPlaneView(RUNTIME_CLASS(CIntroViewPlane), FALSE));
    ASSERT_TRUE(m_frame->ShowPlaneView(RUNTIME_CLASS(CMagChoice), FALSE));
    harness::DeliverPosted();
    CMagChoice* rack = Rack();
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(std::vector<CObject*>(m_frame->GetMagazines().begin(), m_frame->GetMagazines().end()), magazines);
    EXPECT_EQ(m_frame->GetRackSprites().GetCount(), 12);
    EXPECT_EQ(Interests(), DefaultInterestsIn({2, 0, 1, 3, 4, 5, 6, 7, 8, 9}));
    // The covers still answer the mouse on the new view.
    DragCover(0, Slot(1));
    EXPECT_EQ(Interests(), DefaultInterestsIn({0, 2, 1, 3, 4, 5, 6, 7, 8, 9}));
}

}   // namespace
