/*
 * Checks an owner-drawn report list and its header through real windows: column widths while
 * dragging and scrolling, click forwarding, caption and arrow pixels, text cutting and row hit
 * tests. Before each fixture test a host window and a child list are created without columns, and
 * a test that needs the usual three calls Build first. Simulated mouse input then goes to the
 * header or list, and the results are read back as column widths, pixels, the list's own state or
 * the clicks logged by the host. The last test runs in a separate process because picture
 * registration lasts as long as the process does.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/ItemHitTest.h"
#include "framework/ListCellDrawing.h"
#include "framework/ListCtrlEx.h"
#include "generated/FrameworkResources.h"
#include "platform/base/BitmapResources.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "tests/framework/BmpImage.h"
#include "vocabulary/AttrTables.h"

namespace {

constexpr UINT kListId = 353;
// The three column widths add up to exactly this: 150 + 150 + 63 = 363. The expected drag limits
// and widths below depend on that sum.
constexpr int kListWidth = 363;
constexpr COLORREF kTitleFace = RGB(0, 200, 0);

// The columns of the journal's list: "Activity" 150 (its divider may be
// dragged, sorted), "Attributes" 150 (the stretch column, not sortable),
// "Rating" 63 (sorted).
class CThreeColumnList : public CListCtrlEx {
public:
    bool drawTitle = false;

    // Takes one flag per column, nonzero where the divider on that column's right may be dragged.
    // A null pointer locks the whole header.
    void Build(const int* resizable)
    {
        // 213 is the room of the two fixed columns, 150 + 63, which leaves 363 - 213 = 150 for the
        // stretch column.
        const int stretch = kListWidth - 213;
        m_nStretchColumn = 1;
        m_nStretchWidthNoScroll = stretch;
        m_nStretchWidthWithScroll = stretch - GetSystemMetrics(SM_CXVSCROLL);
        InsertColumn(0, "Activity", LVCFMT_LEFT, 150);
        InsertColumn(1, "Attributes", LVCFMT_LEFT, stretch);
        InsertColumn(2, "Rating", LVCFMT_CENTER, 63);
        SetResizableColumns(resizable);
        // The last argument is the sort state: 0 and 1 choose the left or right half of the arrows
        // picture, and -1 means no arrow and no click passed on.
        SetColumnCaption(0, "Activity", 1);
        SetColumnCaption(1, "Attributes", -1);
        SetColumnCaption(2, "Rating", 0);
    }

    // Returning TRUE tells the header that the caption has been painted here. With the flag off,
    // the base class decides, so the other tests see the normal drawing.
    BOOL DrawTitleHeader(CDC* pDC, const CRect& rect) override
    {
        if (!drawTitle)
            return CListCtrlEx::DrawTitleHeader(pDC, rect);
        pDC->FillSolidRect(&rect, kTitleFace);
        return TRUE;
    }
};

// The parent: logs the column clicks the list passes on.
class CListHost : public CWnd {
public:
    std::vector<int> columnClicks;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The click is recorded and answered here without reaching the base class; every other
        // message takes the normal route. The vector keeps the order of the clicks, and repeated
        // clicks would show up as repeated entries.
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == LVN_COLUMNCLICK) {
            columnClicks.push_back(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A sort arrows picture whose left half is one colour and right half
// another, registered only while no picture of that number is: the tests
// compare with whatever picture the number names.
BmpImage SortArrowsImage()
{
    BmpImage image;
    image.width = 18;
    image.height = 9;
    // The 18 pixel width splits into two 9 pixel halves: x from 0 to 8 gives 30, x from 9 to 17
    // gives 200.
    image.pixel = [](int x, int) { return static_cast<std::uint8_t>(x < 9 ? 30 : 200); };
    return image;
}

class ListCtrlExTest : public testing::Test {
protected:
    // Runs once, before the first test of this fixture. The picture and its table are static
    // because the table entry points into the vector's storage, which has to outlive this
    // function.
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        if (!FindBitmapResource(IDB_SORT_ARROWS)) {
            static const std::vector<std::uint8_t> dib = SortArrowsImage().Resource();
            static const BitmapResource table[] = {{IDB_SORT_ARROWS, nullptr, dib.data(), dib.size()}};
            CBitmapResources::Register(table, 1);
        }
    }

    void SetUp() override
    {
        // The host comes first because the list is created as its child. If either creation fails,
        // the test body is skipped, but TearDown still runs.
        ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, RECT{0, 0, 420, 320}, nullptr));
        ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL,
                                RECT{10, 10, 10 + kListWidth, 10 + 200}, &host, kListId));
    }

    void TearDown() override
    {
        // The child goes before its parent, and the pending controls are deleted once both windows
        // are gone.
        list.DestroyWindow();
        host.DestroyWindow();
        DeletePendingDialogControls();
    }

    std::vector<int> Widths() { return {list.GetColumnWidth(0), list.GetColumnWidth(1), list.GetColumnWidth(2)}; }

    // Gives the right edge of a header item at mid height, in header coordinates. With the usual
    // widths, column 0 yields x = 150, which the header counts as column 0's divider.
    CPoint DividerOf(int column)
    {
        CRect item;
        EXPECT_TRUE(list.GetHeaderCtrl()->GetItemRect(column, &item));
        return CPoint(item.right, item.CenterPoint().y);
    }

    CListHost host;
    CThreeColumnList list;
};

TEST_F(ListCtrlExTest, RowsAreTheFontsHeightAndFourPixels)
{
    CFont font;
    ASSERT_TRUE(font.CreateFont(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    list.Build(nullptr);
    list.InsertItem(0, "one");
    // The font is set after the row exists, so the row already in the list has to take the new
    // height: 12 + 4 = 16.
    list.SetFont(&font);
    CRect row;
    ASSERT_TRUE(list.GetItemRect(0, &row, LVIR_BOUNDS));
    EXPECT_EQ(row.Height(), 16);
    CRect header;
    list.GetHeader().GetClientRect(&header);
    // The fitted height is the whole rows of a page, the header and one more pixel. It is worked
    // out before the call, since the call resizes the window; the width must stay as it was.
    const int expected = list.GetCountPerPage() * 16 + header.Height() + 1;
    EXPECT_EQ(list.FitHeightToRows(), expected);
    CRect window;
    list.GetWindowRect(&window);
    EXPECT_EQ(window.Height(), expected);
    EXPECT_EQ(window.Width(), kListWidth);
}

TEST_F(ListCtrlExTest, TheStretchColumnGivesUpTheScrollBarsRoomWhileItShows)
{
    const int flags[] = {1, 0, 0};
    list.Build(flags);
    // Exactly one page of rows needs no scroll bar. Writing to the row just past the end adds it,
    // so the loop fills the page and the next call overflows it.
    const int page = list.GetCountPerPage();
    for (int i = 0; i < page; ++i)
        list.SetCellText(i, 0, "row", i);
    EXPECT_EQ(Widths(), (std::vector<int>{150, 150, 63}));
    list.SetCellText(page, 0, "one too many", page);
    ASSERT_TRUE(list.GetStyle() & WS_VSCROLL);
    EXPECT_EQ(Widths(), (std::vector<int>{150, 150 - GetSystemMetrics(SM_CXVSCROLL), 63}));
    // Back to a full page, the bar goes and the stretch column must regain its 150 pixels.
    list.DeleteItem(page);
    EXPECT_EQ(Widths(), (std::vector<int>{150, 150, 63}));
}

TEST_F(ListCtrlExTest, DraggingADividerMovesOnlyTheBorderWithTheNextColumn)
{
    const int flags[] = {1, 0, 0};
    list.Build(flags);
    struct Case {
        const char* name;
        int column;
        int dx;
        std::vector<int> widths;
    };
    // The first two columns share 300 pixels, so a drag moves width between them: +20 gives 170
    // and 130. A drag of 400 would reach 550 but stops at 300, leaving the neighbour 0 wide.
    // Columns 1 and 2 have a zero flag, so their drags change nothing.
    const Case cases[] = {
        {"widened by 20", 0, 20, {170, 130, 63}},
        {"narrowed by 30", 0, -30, {120, 180, 63}},
        {"stopped at the next column's right edge", 0, 400, {300, 0, 63}},
        {"a column whose divider is fixed", 1, -40, {150, 150, 63}},
        {"the last column, fixed too", 2, -20, {150, 150, 63}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one list, so the widths are put back before the divider's position is
        // read.
        list.SetColumnWidth(0, 150);
        list.SetColumnWidth(1, 150);
        const CPoint from = DividerOf(c.column);
        ASSERT_TRUE(harness::Drag(list.GetHeaderCtrl(), from, CPoint(from.x + c.dx, from.y)));
        EXPECT_EQ(Widths(), c.widths);
        // No tracking state may be left over, or it would carry into the next case.
        EXPECT_FALSE(list.IsTrackEnded());
        EXPECT_FALSE(list.GetHeader().IsTracking());
    }
}

TEST_F(ListCtrlExTest, ALockedHeaderRefusesEveryDragAndShowsTheArrowOverItsDividers)
{
    list.Build(nullptr);
    EXPECT_TRUE(list.GetHeader().IsLocked());
    const CPoint from = DividerOf(0);
    ASSERT_TRUE(harness::Drag(list.GetHeaderCtrl(), from, CPoint(from.x + 20, from.y)));
    EXPECT_EQ(Widths(), (std::vector<int>{150, 150, 63}));

    CHeaderCtrlEx& header = list.GetHeader();
    // WM_SETCURSOR carries no coordinates, so the mouse has to be placed on the divider first for
    // the header to know what lies under it.
    ASSERT_TRUE(harness::MoveMouse(&header, from));
    EXPECT_TRUE(header.SendMessage(WM_SETCURSOR, static_cast<WPARAM>(header.GetSafeHwnd()),
                                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursorResourceId(GetCursor()), IDC_ARROW.id);

    // Unlocked, the resizable divider shows the sizing arrow.
    const int flags[] = {1, 0, 0};
    list.SetResizableColumns(flags);
    ASSERT_TRUE(harness::MoveMouse(&header, from));
    header.SendMessage(WM_SETCURSOR, static_cast<WPARAM>(header.GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursorResourceId(GetCursor()), IDC_SIZEWE.id);
}

TEST_F(ListCtrlExTest, TrackLimitsRunFromTheColumnsLeftEdgeToTheNextColumnsRightEdge)
{
    const int flags[] = {1, 1, 0};
    list.Build(flags);
    // Starting a track on column 1 gives its left edge, 150, and the right edge of column 2, 150 +
    // 150 + 63 = 363. The second start, on column 0, replaces these with 0 and 300.
    list.GetHeader().BeginTrack(1);
    EXPECT_EQ(list.GetHeader().GetTrackLimits().left, 150);
    EXPECT_EQ(list.GetHeader().GetTrackLimits().right, 363);
    list.GetHeader().BeginTrack(0);
    EXPECT_EQ(list.GetHeader().GetTrackLimits().left, 0);
    EXPECT_EQ(list.GetHeader().GetTrackLimits().right, 300);
    EXPECT_EQ(list.GetHeader().DividerAtPoint(CPoint(150, 5)), 0);
    // 75 is the middle of column 0, far from either edge, so no divider is found.
    EXPECT_EQ(list.GetHeader().DividerAtPoint(CPoint(75, 5)), -1);
}

TEST_F(ListCtrlExTest, OnlySortableCaptionsPassTheirClicksOn)
{
    list.Build(nullptr);
    CHeaderCtrl* header = list.GetHeaderCtrl();
    for (int column = 0; column < 3; ++column) {
        CRect item;
        header->GetItemRect(column, &item);
        ASSERT_TRUE(harness::Click(header, item.CenterPoint()));
    }
    // The header is locked here, yet clicks still pass: the lock concerns dragging only. Column 1
    // is left out because its sort state is -1.
    EXPECT_EQ(host.columnClicks, (std::vector<int>{0, 2}));
    EXPECT_TRUE(list.GetHeader().IsSortable(0));
    EXPECT_FALSE(list.GetHeader().IsSortable(1));
    EXPECT_EQ(list.GetHeader().GetCaption(1), "Attributes");
}

TEST_F(ListCtrlExTest, CaptionsAreDrawnGreyWithTheArrowHalfOfTheirSortState)
{
    list.Build(nullptr);
    list.SetSortArrow(0, 0);
    list.SetSortArrow(2, 1);
    CBitmap arrows;
    ASSERT_TRUE(arrows.LoadBitmap(IDB_SORT_ARROWS));
    BITMAP info{};
    arrows.GetBitmap(&info);
    CDC picture;
    picture.CreateCompatibleDC(nullptr);
    picture.SelectObject(&arrows);

    CHeaderCtrl* header = list.GetHeaderCtrl();
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    // The arrow's position follows the width of the caption text, so it must be measured in the
    // font the header draws with.
    measure.SelectObject(header->GetFont() ? header->GetFont() : GetDefaultControlFont());
    for (const int column : {0, 2}) {
        SCOPED_TRACE(column);
        CRect item;
        header->GetItemRect(column, &item);
        const char* word = column == 0 ? "Activity" : "Rating";
        // The text starts 3 pixels in and the arrow follows 7 pixels after it. Both columns are
        // measured from the left edge, although "Rating" was inserted as centred.
        const int x = item.left + 3 + measure.GetTextExtent(word, static_cast<int>(std::strlen(word))).cx + 7;
        const int y = item.top + 1 + 4;
        const int half = column == 0 ? 0 : info.bmWidth / 2;
        // Two points near opposite corners of the arrow are compared with the same points in the
        // chosen half. For an 18 by 9 picture these are (1, 1) and (7, 7), moved right by 9 for
        // state 1.
        EXPECT_EQ(harness::PixelAt(header, CPoint(x + 1, y + 1)), picture.GetPixel(half + 1, 1));
        EXPECT_EQ(harness::PixelAt(header, CPoint(x + info.bmWidth / 2 - 2, y + info.bmHeight - 2)),
                  picture.GetPixel(half + info.bmWidth / 2 - 2, info.bmHeight - 2));
    }
    // No arrow on the caption without a sort state: grey after the text.
    CRect middle;
    header->GetItemRect(1, &middle);
    EXPECT_EQ(harness::PixelAt(header, CPoint(middle.right - 10, middle.top + 8)), g_StockColors[SC_GRAY]);
}

TEST_F(ListCtrlExTest, TheTitleCaptionIsDrawnByTheListWhenItSaysSo)
{
    list.Build(nullptr);
    list.drawTitle = true;
    CHeaderCtrl* header = list.GetHeaderCtrl();
    CRect first;
    header->GetItemRect(0, &first);
    CRect second;
    header->GetItemRect(1, &second);
    // Only the first column counts as the title, so the second must keep its ordinary face.
    EXPECT_EQ(harness::PixelAt(header, CPoint(first.left + 5, first.bottom - 3)), kTitleFace);
    EXPECT_NE(harness::PixelAt(header, CPoint(second.left + 5, second.bottom - 3)), kTitleFace);
}

TEST_F(ListCtrlExTest, TextsAreCutWithDotsToTheirWidth)
{
    CBitmap bitmap;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(100, 20, 1, 32, nullptr);
    dc.SelectObject(&bitmap);
    dc.SelectObject(GetDefaultControlFont());
    char text[64] = "Attributes";
    ASSERT_TRUE(FitTextToWidth(&dc, text, sizeof text, 36, 0, nullptr));
    const std::string cut(text);
    // Guards the substr calls below, which need at least three characters, and demands that some
    // text remains before the dots.
    ASSERT_GT(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // kept part is a prefix of the original.
    EXPECT_EQ(std::string("Attributes").rfind(cut.substr(0, cut.size() - 3), 0), 0u);
    EXPECT_LE(dc.GetTextExtent(text, static_cast<int>(cut.size())).cx, 36);

    char fits[64] = "Rating";
    EXPECT_TRUE(FitTextToWidth(&dc, fits, sizeof fits, 200, 0, nullptr));
    EXPECT_STREQ(fits, "Rating");
    char narrow[64] = "Attributes";
    // Four pixels are too few for a cut text, so the call fails and must leave the buffer
    // untouched.
    EXPECT_FALSE(FitTextToWidth(&dc, narrow, sizeof narrow, 4, 0, nullptr));
    EXPECT_STREQ(narrow, "Attributes");
    // A buffer too small for a longer cut keeps to what it holds.
    char small[6] = "Abcde";
    ASSERT_TRUE(FitTextToWidth(&dc, small, sizeof small, dc.GetTextExtent("Abc", 3).cx + 1, 0, nullptr));
    // Five characters and the terminator fill the six bytes, so the dots have to replace letters
    // rather than extend the text.
    EXPECT_LE(std::strlen(small), 5u);

    // Drawn: clipped to the cell, on the background colour when opaque.
    dc.FillSolidRect(0, 0, 100, 20, RGB(255, 255, 255));
    dc.SetBkColor(RGB(0, 0, 255));
    dc.SetTextColor(RGB(0, 0, 0));
    DrawCellText(&dc, "Attributes", CRect(0, 0, 40, 20), TRUE);
    // The cell's right and bottom edges are exclusive, so (39, 19) is its last pixel and must be
    // filled, while x = 41 lies outside and stays white.
    EXPECT_EQ(dc.GetPixel(39, 19), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(41, 10), RGB(255, 255, 255));
}

TEST_F(ListCtrlExTest, TheRowUnderTheLatestMouseMessageIsFoundAndSelected)
{
    list.Build(nullptr);
    for (int i = 0; i < 3; ++i)
        list.SetCellText(i, 0, "row", i);
    // Writing to another column of an existing row also replaces the row's data, here 1 with 11.
    list.SetCellText(1, 1, "second", 11);
    EXPECT_EQ(list.GetItemText(1, 1), "second");
    EXPECT_EQ(list.GetItemData(1), 11u);
    CRect row;
    list.GetItemRect(2, &row, LVIR_BOUNDS);
    ASSERT_TRUE(harness::MoveMouse(&list, row.CenterPoint()));
    // With TRUE the row found is also selected; with FALSE it is only looked up.
    EXPECT_EQ(list.ItemAtCursor(TRUE), 2);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    // This point lies inside the list but below its three rows, so no row is found.
    ASSERT_TRUE(harness::MoveMouse(&list, CPoint(20, 190)));
    EXPECT_EQ(list.ItemAtCursor(FALSE), -1);
    list.DeleteAllItems();
    EXPECT_EQ(list.ItemAtCursor(FALSE), -1);
    // With no rows there is no row height to fit to, and the result is -1.
    EXPECT_EQ(list.FitHeightToRows(), -1);
}

TEST_F(ListCtrlExTest, AHeaderNotificationBeforeTheHeaderIsBoundIsReported)
{
    harness::CScriptedMessageBoxes boxes;
    boxes.Expect("InitHeaderCtrl() needs to be called", IDOK);
    // Build is skipped on purpose: a plain InsertColumn leaves the header unbound. The click must
    // then raise exactly one message box and never reach the host.
    list.InsertColumn(0, "Only", LVCFMT_LEFT, 100);
    CRect item;
    list.GetHeaderCtrl()->GetItemRect(0, &item);
    ASSERT_TRUE(harness::Click(list.GetHeaderCtrl(), item.CenterPoint()));
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(boxes.HadUnexpected());
    EXPECT_TRUE(host.columnClicks.empty());
}

// In a program of its own, where no picture has been registered.
TEST(ListCtrlExDeathTest, AMissingSortArrowPictureIsReportedOnceAndTheArrowLeftOut)
{
    // The threadsafe style starts the program afresh for the child instead of continuing in a copy
    // of this process. Together with the plain TEST, which skips the fixture's suite setup, this
    // keeps pictures registered by other tests out of the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Both sort states are drawn, but only one box may appear. The child exits with 0 only if that
    // box has the expected text and the sampled pixel keeps its fill colour.
    EXPECT_EXIT(
        {
            RegisterFrameworkResources();
            harness::CScriptedMessageBoxes boxes;
            CBitmap bitmap;
            CDC dc;
            dc.CreateCompatibleDC(nullptr);
            bitmap.CreateBitmap(40, 20, 1, 32, nullptr);
            dc.SelectObject(&bitmap);
            dc.FillSolidRect(0, 0, 40, 20, RGB(1, 2, 3));
            DrawSortArrow(&dc, CRect(0, 0, 40, 20), 0);
            DrawSortArrow(&dc, CRect(0, 0, 40, 20), 1);
            const bool reported =
                boxes.Count() == 1 && std::strstr(boxes.TextOf(0), "insufficient memory to load a required bitmap");
            // _Exit: the child's libraries are not torn down (nor checked for leaks).
            std::_Exit(reported && dc.GetPixel(5, 10) == RGB(1, 2, 3) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}   // namespace
