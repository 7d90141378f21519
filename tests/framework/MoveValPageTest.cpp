/*
 * Drives a page of five weight lists with mouse events and compares the lists, and the ratings the
 * page saves, with expected contents. The fixture puts the page into a sheet on a host window and
 * resets it, so each test starts with the table's four entries in the list of weight 0, the pool.
 * PostDrag only queues the events; Settled delivers them and waits for the drag to end, so results
 * are checked after it. What holds only while an item is carried is checked in a callback that
 * runs in the middle of the drag. Definition popups are counted by a replacement presenter.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/DefinitionPopupShow.h"
#include "framework/MoveValPage.h"
#include "framework/PropertySheetPlus.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "tests/framework/QueuedListMouse.h"
#include "tests/support/ScopedResourceModule.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/RatingList.h"

namespace {

constexpr DWORD kChildVisible = 0x50000000;
constexpr DWORD kPageStyle = 0x40C00000 | DS_SETFONT;
// LBS_SORT makes the order of texts within a list predictable; the expected contents in the tests
// are written in that sorted order.
constexpr DWORD kListStyle = kChildVisible | WS_BORDER | LBS_SORT;
constexpr UINT kWeightsPage = 7401;

// Five lists side by side with gaps between them, -2 at the right.
constexpr DialogItemTemplate kWeightItems[] = {
    {DialogControlKind::ListBox, "", IDC_WEIGHT_PLUS2, "", 5, 10, 36, 60, kListStyle, {}},
    {DialogControlKind::ListBox, "", IDC_WEIGHT_PLUS1, "", 46, 10, 36, 60, kListStyle, {}},
    {DialogControlKind::ListBox, "", IDC_WEIGHT_ZERO, "", 87, 10, 36, 60, kListStyle, {}},
    {DialogControlKind::ListBox, "", IDC_WEIGHT_MINUS1, "", 128, 10, 36, 60, kListStyle, {}},
    {DialogControlKind::ListBox, "", IDC_WEIGHT_MINUS2, "", 169, 10, 36, 60, kListStyle, {}},
};
constexpr DialogTemplate kDialogs[] = {
    {kWeightsPage, "Weights", 210, 80, "MS Sans Serif", 8, kPageStyle, kWeightItems, int(std::size(kWeightItems))},
};
constexpr CResourceModule kModule{
    "weight list test", kDialogs, int(std::size(kDialogs)), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

// The rows are out of order and one begins with a lower-case letter, so the expected lists also
// show that sorting ignores case: by byte value "careful" would come after "Daring". The row with
// a null name and ATTR_END closes the table.
constexpr AttrEntry kTable[] = {
    {"careful", 11, "Paying close attention to details."},
    {"Bold", 12, "Ready to take risks."},
    {"Artistic", 13, "Creative with shapes, colours and sounds."},
    {"Daring", 14, "Eager to try what others fear."},
    {nullptr, ATTR_END, nullptr},
};

// Reads the texts by index from the top line down, so a comparison checks the order within a list
// as well as its contents.
std::vector<std::string> Lines(CListBox& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        lines.emplace_back(static_cast<const char*>(text));
    }
    return lines;
}

using Lists = std::vector<std::vector<std::string>>;

// Outlives the fixture of a single test, so SetUp sets it back to zero.
int g_popups = 0;
void CountPopup(const char*, int, int, CPoint, BOOL) { ++g_popups; }

class MoveValPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_popups = 0;
        // The presenter is process-wide state: the earlier one is kept here and put back in
        // TearDown, so that later tests do not count into g_popups.
        previous = SetDefinitionPopupPresenter(&CountPopup);
        ASSERT_TRUE(host.Create("view", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr));
        sheet = new CPropertySheetPlus("Weights", &host, 0);
        sheet->AddPage(&page);
        ASSERT_TRUE(sheet->Create(&host, WS_CHILD | WS_VISIBLE));
        page.ResetValues();
    }
    void TearDown() override
    {
        // The sheet is a child of host, so it is destroyed before its parent.
        sheet->DestroyWindow();
        host.DestroyWindow();
        SetDefinitionPopupPresenter(previous);
    }

    CPointDefinitionListBox& List(int weight) { return page.ListOfWeight(weight); }
    Lists All()
    {
        // Runs from +2 down to -2, so weight w stands at index 2 - w: +2 at 0, the pool at 2 and
        // -2 at 4. The expected Lists are written in this order.
        Lists all;
        for (int weight = 2; weight >= -2; --weight)
            all.push_back(Lines(List(weight)));
        return all;
    }
    CPoint LineCentre(CListBox& list, int line) { return queued_mouse::LineCentre(list, line); }
    CPoint PageToList(CListBox& list, CPoint point) { return queued_mouse::ToList(page, list, point); }
    void Post(CListBox& list, QEvent::Type type, CPoint client, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        queued_mouse::Post(list, type, client, button, buttons);
    }
    // With release false the button never goes up, so something else has to end the drag, such as
    // a lost capture or a quit request made in the callback.
    void PostDrag(CListBox& list, int line, CPoint dropInPage, bool release = true,
                  std::function<void()> during = nullptr)
    {
        queued_mouse::PostDrag(page, list, line, dropInPage, release, std::move(during));
    }
    static void Deliver() { queued_mouse::Deliver(); }
    bool Settled()
    {
        Deliver();
        // The condition also holds when no dragger was ever made, so a true result does not prove
        // that a drag took place; the tests show that by the lists or by checks in the callback.
        return harness::PumpUntil([&] { return !page.GetDragger() || !page.GetDragger()->IsTracking(); });
    }

    // Members are destroyed in reverse order: the page goes before the ratings whose address it
    // holds, and the registered dialog templates outlive both.
    ScopedResourceModule registration{&kModule};
    DefinitionPopupPresenter previous = nullptr;
    CWnd host;
    CRatingList ratings;
    CMoveValPage page{kWeightsPage, 0, "Character traits", kTable, &ratings, nullptr};
    CPropertySheetPlus* sheet = nullptr;
};

TEST_F(MoveValPageTest, ResetPutsTheTableSortedIntoThePoolAndSavesItAtWeightZero)
{
    EXPECT_EQ(All(), (Lists{{}, {}, {"Artistic", "Bold", "careful", "Daring"}, {}, {}}));
    page.SaveValues(nullptr);
    ASSERT_EQ(ratings.GetCount(), 4);
    // The ids in the sorted order of the names: Artistic 13, Bold 12, careful 11, Daring 14.
    const int ids[] = {13, 12, 11, 14};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ratings.GetItem(i).id, ids[i]);
        EXPECT_EQ(ratings.GetItem(i).value, 0);
    }
}

TEST_F(MoveValPageTest, DraggedItemsGoToTheListUnderTheReleaseOrTheNearest)
{
    struct Case {
        const char* what;
        int weight;   // the list the drop point is taken from
        int dx;       // pixels right of that list's right edge (0: its centre)
        Lists after;
    };
    // "Bold" (second in the pool) goes where it is dropped.
    const Case cases[] = {
        {"onto +2", 2, 0, {{"Bold"}, {}, {"Artistic", "careful", "Daring"}, {}, {}}},
        {"onto -1", -1, 0, {{}, {}, {"Artistic", "careful", "Daring"}, {"Bold"}, {}}},
        {"back onto its own list", 0, 0, {{}, {}, {"Artistic", "Bold", "careful", "Daring"}, {}, {}}},
        // Just right of +1, in the gap: +1's centre is nearer than 0's.
        {"into the gap after +1", 1, 2, {{}, {"Bold"}, {"Artistic", "careful", "Daring"}, {}, {}}},
        // Far below every list, under -2: the nearest centre is -2's.
        {"below -2", -2, -1, {{}, {}, {"Artistic", "careful", "Daring"}, {}, {"Bold"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page.ResetValues();
        const CRect& own = List(c.weight).GetOwnRect();
        CPoint drop = own.CenterPoint();
        // In dialog units +1 spans 46 to 82 with its centre at 64, and the pool's centre is at
        // 105. A drop just past 82 is thus about 18 from the one and 23 from the other, and goes
        // to +1.
        if (c.dx > 0)
            drop.x = own.right + c.dx;
        // A negative dx means below the list: x stays at the centre and y goes 20 pixels under the
        // bottom edge.
        if (c.dx < 0)
            drop.y = own.bottom + 20;
        PostDrag(List(0), 1, drop);
        ASSERT_TRUE(Settled());
        EXPECT_EQ(All(), c.after);
        // An item that arrives in another list is not left selected there. The round that drops it
        // back onto the pool is exempt from this check.
        if (c.weight != 0) {
            EXPECT_EQ(List(c.weight).GetCurSel(), LB_ERR);
        }
    }
    // The last round left "Bold" in -2. Saving goes from +2 down to -2, so it comes fourth, after
    // the three pool entries.
    page.SaveValues(nullptr);
    ASSERT_EQ(ratings.GetCount(), 4);
    EXPECT_EQ(ratings.GetItem(3).id, 12);
    EXPECT_EQ(ratings.GetItem(3).value, -2);
}

TEST_F(MoveValPageTest, TheDraggedTextFollowsThePointerInsideTheProgramsWindow)
{
    const CPoint drop = List(-2).GetOwnRect().CenterPoint();
    int dark = 0;
    int white = 0;
    // Set in the callback and checked at the end. A failed ASSERT inside the lambda leaves only
    // the lambda, and a drag that never started would not run it at all.
    bool shown = false;
    PostDrag(List(0), 0, drop, true, [&] {
        CListItemDragger* dragger = page.GetDragger();
        ASSERT_TRUE(dragger && dragger->IsTracking());
        ASSERT_TRUE(dragger->GetImageWnd());
        shown = true;
        // The item is out of every list while it is carried.
        EXPECT_EQ(List(0).GetCount(), 3);
        // The image's rectangle is in screen coordinates, so the drop point is converted to the
        // screen for the hit test. The rectangle is then converted to the host's client area,
        // where it can index the grabbed pixels.
        CRect image = dragger->GetImageRect();
        POINT centre{drop.x, drop.y};
        page.ClientToScreen(&centre);
        // The image lies under the pointer.
        EXPECT_TRUE(image.PtInRect(CPoint(centre.x, centre.y)));
        host.ScreenToClient(&image);
        const QImage pixels = harness::GrabClient(&host);
        // The outermost pixel on each side is left out, so the black frame does not count as
        // letters. Greys from 80 to 254 count as neither dark nor white.
        for (int y = image.top + 1; y < image.bottom - 1; ++y)
            for (int x = image.left + 1; x < image.right - 1; ++x) {
                const QRgb rgb = pixels.pixel(x, y);
                if (qGray(rgb) < 80)
                    ++dark;
                else if (qGray(rgb) == 255)
                    ++white;
            }
        // The white strip left of the text, inside the frame.
        EXPECT_EQ(pixels.pixel(image.left + 1, image.top + image.Height() / 2) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(qGray(pixels.pixel(image.left, image.top)), 0);
    });
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(shown);
    EXPECT_GT(dark, 5);     // the letters
    EXPECT_GT(white, 20);   // the white ground
    EXPECT_EQ(page.GetDragger()->GetImageWnd(), nullptr);
    EXPECT_EQ(All(), (Lists{{}, {}, {"Bold", "careful", "Daring"}, {}, {"Artistic"}}));
}

TEST_F(MoveValPageTest, ADragThatEndsWithoutADropPutsTheItemBack)
{
    const Lists before = All();
    // Another window takes the capture in the middle of the drag.
    PostDrag(List(0), 2, List(2).GetOwnRect().CenterPoint(), false, [&] {
        // The page holds the mouse capture while an item is carried; when host takes it, the drag
        // ends without a drop.
        ASSERT_EQ(CWnd::GetCapture(), &page);
        EXPECT_EQ(List(0).GetCount(), 3);
        host.SetCapture();
    });
    ASSERT_TRUE(Settled());
    // The host still has the capture from the callback. Left there, it would keep the next drag
    // from starting, as the last part of this test shows.
    ReleaseCapture();
    EXPECT_EQ(All(), before);
    EXPECT_EQ(page.GetDragger()->GetImageWnd(), nullptr);

    // The program is asked to quit in the middle of the drag: the request
    // stays for the application's loop, the item goes home.
    PostDrag(List(0), 0, List(-1).GetOwnRect().CenterPoint(), false, [&] {
        EXPECT_EQ(List(0).GetCount(), 3);
        PostQuitMessage(0);
    });
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(CMessageQueue::IsQuitPending());
    // Takes the pending quit away once it has been seen, so that it does not reach the message
    // pumping that follows.
    CMessageQueue::TakeQuit();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(All(), before);

    // The release that comes later finds no drag and changes nothing.
    Post(List(2), QEvent::MouseButtonRelease, CPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    Deliver();
    EXPECT_EQ(All(), before);

    // A capture held before the drag would start: the item stays.
    host.SetCapture();
    CPoint press = LineCentre(List(0), 1);
    // Starts the drag by direct calls, with the press point converted to screen coordinates for
    // Track. With the capture held elsewhere Track returns 0 and "Bold" stays in the pool.
    page.StartDrag(&List(0), 1);
    List(0).ClientToScreen(&press);
    EXPECT_EQ(page.GetDragger()->Track(press), 0);
    ReleaseCapture();
    EXPECT_EQ(All(), before);
}

TEST_F(MoveValPageTest, AClickOrASmallMoveShowsTheDefinitionAndMovesNothing)
{
    const Lists before = All();
    ASSERT_TRUE(harness::Click(&List(0), LineCentre(List(0), 0)));
    EXPECT_EQ(g_popups, 1);
    const CPoint start = LineCentre(List(0), 1);
    // A move of two pixels each way is still a click: the definition shows, and no dragger is even
    // created.
    ASSERT_TRUE(harness::Drag(&List(0), start, start + CPoint(2, 2)));
    EXPECT_EQ(g_popups, 2);
    EXPECT_FALSE(page.IsPressPending());
    EXPECT_EQ(page.GetDragger(), nullptr);
    // Below the last line: nothing.
    ASSERT_TRUE(harness::Click(&List(0), CPoint(start.x, List(0).GetOwnRect().Height() - 6)));
    EXPECT_EQ(g_popups, 2);
    EXPECT_EQ(All(), before);
}

TEST_F(MoveValPageTest, APressWhoseButtonWentUpElsewhereLiftsNothing)
{
    const Lists before = All();
    const CPoint start = LineCentre(List(0), 0);
    // The release was lost: the next move comes without the button.
    Post(List(0), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // The pointer moves 20 pixels, far more than the small move that counts as a click, but no
    // button is reported down, so the page drops the pending press.
    Post(List(0), QEvent::MouseMove, start + CPoint(20, 0), Qt::NoButton, Qt::NoButton);
    Deliver();
    EXPECT_EQ(page.GetDragger(), nullptr);
    EXPECT_FALSE(page.IsPressPending());
    EXPECT_EQ(All(), before);

    // A release outside the page ends the press without a definition.
    Post(List(0), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // The point lies 30 pixels left of and above the page's origin; it is converted because the
    // event is posted to the list.
    Post(List(0), QEvent::MouseButtonRelease, PageToList(List(0), CPoint(-30, -30)), Qt::LeftButton, Qt::NoButton);
    Deliver();
    EXPECT_FALSE(page.IsPressPending());
    EXPECT_EQ(g_popups, 0);
    EXPECT_EQ(All(), before);
}

TEST_F(MoveValPageTest, LoadingPlacesEveryItemAndAWeightOutOfRangeInThePool)
{
    // Weights 5 and -7 lie outside -2 to 2, so ids 13 and 14 land in the pool. Id 77 is not in the
    // table and appears in +1 as a line with empty text.
    const RatingItem items[] = {{12, 2}, {13, 5}, {14, -7}, {11, -1}, {77, 1}};
    ratings.SetItems(items, int(std::size(items)));
    page.ResetOrLoadValues();
    EXPECT_EQ(All(), (Lists{{"Bold"}, {""}, {"Artistic", "Daring"}, {"careful"}, {}}));
    page.SaveValues(nullptr);
    // Saved from +2 down to -2, sorted within a list. The weights out of range come back as 0, and
    // the line with empty text comes back as ATTR_END with the weight of its list.
    const RatingItem saved[] = {{12, 2}, {ATTR_END, 1}, {13, 0}, {14, 0}, {11, -1}};
    ASSERT_EQ(ratings.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ratings.GetItem(i).id, saved[i].id);
        EXPECT_EQ(ratings.GetItem(i).value, saved[i].value);
    }

    // Moving: a name that stands nowhere is added, one in place stays.
    page.ResetValues();
    List(0).DeleteString(0);   // "Artistic" nowhere
    // "Artistic" is in no list and is added to -2. "Bold" already stands at 0, "Daring" stays in
    // the pool with its weight of 9 out of range, and "careful", which is not named, does not
    // move.
    const RatingItem moves[] = {{13, -2}, {12, 0}, {14, 9}};
    CRatingList move;
    move.SetItems(moves, int(std::size(moves)));
    page.MoveValues(&move);
    EXPECT_EQ(All(), (Lists{{}, {}, {"Bold", "careful", "Daring"}, {}, {"Artistic"}}));
}

}   // namespace
