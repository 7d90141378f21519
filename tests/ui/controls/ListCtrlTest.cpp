/*
 * Checks CListCtrl in report view: its rows, columns and item data, painting, clicks and keys,
 * sorting, scrolling and creation from a dialog template. The fixture creates a host and Make
 * fills a list in it; the host answers the measuring and drawing messages of owner-drawn rows and
 * logs clicks as short texts. Painting is judged by pixels of the client area, with positions
 * taken from the list's own item rectangles. Cases that look at the log more than once have to
 * clear it in between, since the host lasts for the whole test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT kListId = 310;
// The height the host gives when asked to measure. The expected row rectangles and scroll
// distances are computed from it.
constexpr int kOwnerRowHeight = 20;
constexpr COLORREF kSelectedRow = RGB(255, 0, 0);
constexpr COLORREF kOtherRow = RGB(0, 0, 255);

// A parent that logs the list's notifications with the row or column they
// name, answers the owner-drawn rows' height and paints them red
// (selected) or blue.
class CListHost : public CWnd {
public:
    // Holds entries such as "click 1", "dblclk 2" or "column 1"; a click that hits no row gives
    // "click -1".
    Log log;
    // Copies in painting order, one for each WM_DRAWITEM. The tests read the ids, data and state
    // from them after the painting is over.
    std::vector<DRAWITEMSTRUCT> draws;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            // Each notification structure starts with an NMHDR, so the code is read first and
            // decides which structure lParam really points to. Codes not named here are answered
            // with 0 and not logged.
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == NM_CLICK || header->code == NM_DBLCLK) {
                const auto* nm = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
                log.push_back((header->code == NM_CLICK ? "click " : "dblclk ") + std::to_string(nm->iItem));
            } else if (header->code == LVN_COLUMNCLICK) {
                log.push_back("column " + std::to_string(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem));
            }
            return 0;
        }
        if (message == WM_MEASUREITEM) {
            // The answer travels back through the structure, and TRUE says that the message was
            // handled.
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kOwnerRowHeight;
            return TRUE;
        }
        if (message == WM_DRAWITEM) {
            auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            draws.push_back(*dis);
            // Fills the row completely, so a pixel anywhere in it tells whether the list reported
            // it as selected.
            dis->hDC->FillSolidRect(&dis->rcItem, (dis->itemState & ODS_SELECTED) ? kSelectedRow : kOtherRow);
            return TRUE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Logs the sizes its client area is given.
class CSizeLoggingList : public CListCtrl {
public:
    std::vector<int> widths;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The low word of lParam is the new client width. It is noted before the base class
        // reacts, so sizes appear in the order they were sent.
        if (message == WM_SIZE)
            widths.push_back(LOWORD(lParam));
        return CListCtrl::WindowProc(message, wParam, lParam);
    }
};

class ListCtrlTest : public UiTest {
protected:
    void SetUp() override { ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, Rect(0, 0, 400, 300), nullptr)); }

    // A list of two columns 150 and 100 wide and the rows given.
    void Make(CListCtrl& list, DWORD style, const std::vector<const char*>& rows, int height = 200)
    {
        // A failed ASSERT leaves only Make, not the test that called it; the test is marked as
        // failed but goes on.
        ASSERT_TRUE(list.Create(style | WS_VISIBLE | LVS_REPORT, Rect(10, 10, 300, height), &host, kListId));
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 150);
        list.InsertColumn(1, "Value", LVCFMT_LEFT, 100);
        // Inserting at the current count appends, so the rows keep the order given.
        for (const char* text : rows)
            list.InsertItem(list.GetItemCount(), text);
    }

    // The bounds cover both columns, 0 to 250, so x is 125 and the point lies in the first column,
    // which is 150 wide.
    CPoint CentreOf(const CListCtrl& list, int row)
    {
        CRect rect;
        EXPECT_TRUE(list.GetItemRect(row, &rect, LVIR_BOUNDS));
        return rect.CenterPoint();
    }

    CListHost host;
};

// Follows the row "beta" and its data while rows and columns are added and removed around it.
TEST_F(ListCtrlTest, RowsKeepTheirCellsAndDataAsRowsAndColumnsComeAndGo)
{
    CListCtrl list;
    Make(list, 0, {"alpha", "gamma"});
    EXPECT_EQ(list.InsertItem(1, "beta"), 1);
    // An index past the end is cut back to the end: with three rows present the new one gets index
    // 3.
    EXPECT_EQ(list.InsertItem(99, "delta"), 3);
    EXPECT_TRUE(list.SetItemText(1, 1, "two"));
    EXPECT_TRUE(list.SetItemData(1, 42));
    EXPECT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(1, 0), "beta");
    EXPECT_EQ(list.GetItemText(1, 1), "two");
    EXPECT_EQ(list.GetItemText(0, 1), "");
    EXPECT_EQ(list.GetItemData(1), 42u);
    // Rows run from 0 to 3 at this point. Unlike inserting, setting a text does not adjust the
    // index, and the call fails.
    EXPECT_FALSE(list.SetItemText(4, 0, "none"));

    // A column put in front moves the cells after it along.
    EXPECT_EQ(list.InsertColumn(1, "Middle", LVCFMT_CENTER, 40), 1);
    EXPECT_EQ(list.GetItemText(1, 2), "two");
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 3);
    EXPECT_EQ(list.GetColumnWidth(1), 40);
    // Removing the column takes its cells away and moves "two" back from column 2 to column 1.
    EXPECT_TRUE(list.DeleteColumn(1));
    EXPECT_EQ(list.GetItemText(1, 1), "two");

    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemText(0, 0), "beta");
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);

    char name[32] = {};
    // The result is the length of the name without its terminator: "SysListView32" has 13
    // characters.
    EXPECT_EQ(GetClassName(list.GetSafeHwnd(), name, sizeof name), 13);
    EXPECT_STREQ(name, "SysListView32");
    GetClassName(list.GetHeaderCtrl()->GetSafeHwnd(), name, sizeof name);
    EXPECT_STREQ(name, "SysHeader32");
}

// The list asks the parent for the row height and sends it each row to paint. LVS_SHOWSELALWAYS
// matters because the list is not given the focus here, and the selected row must still be
// reported as selected.
TEST_F(ListCtrlTest, OwnerDrawnRowsTakeTheirHeightFromTheParentAndPaintThroughIt)
{
    CListCtrl list;
    Make(list, LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS, {"one", "two", "three"});
    list.SetItemData(2, 7);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);

    CRect header;
    list.GetHeaderCtrl()->GetClientRect(&header);
    CRect row;
    ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_BOUNDS));
    // Rows start under the header, so row 1 begins one row height below it and ends after two. The
    // width is the sum of the columns, 150 + 100 = 250, and not the 300 of the client area.
    EXPECT_EQ(row, CRect(0, header.bottom + kOwnerRowHeight, 250, header.bottom + 2 * kOwnerRowHeight));
    // The label is the first column alone, so its right edge is that column's width.
    ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_LABEL));
    EXPECT_EQ(row.right, 150);

    harness::GrabClient(&list);
    // One painting must ask for each row exactly once, which also makes the index into draws equal
    // to the row.
    ASSERT_EQ(host.draws.size(), 3u);
    EXPECT_EQ(host.draws[2].CtlType, ODT_LISTVIEW);
    EXPECT_EQ(host.draws[2].CtlID, kListId);
    EXPECT_EQ(host.draws[2].itemID, 2u);
    EXPECT_EQ(host.draws[2].itemData, 7u);
    // Compared as a whole and not by a single bit, so the row must carry no other state such as
    // the focus.
    EXPECT_EQ(host.draws[1].itemState, ODS_SELECTED);
    EXPECT_EQ(harness::PixelAt(&list, CentreOf(list, 1)), kSelectedRow);
    EXPECT_EQ(harness::PixelAt(&list, CentreOf(list, 0)), kOtherRow);
    EXPECT_EQ(harness::PixelAt(&list, CentreOf(list, 2)), kOtherRow);
    // Right of the columns and below the rows: the window colour.
    EXPECT_EQ(harness::PixelAt(&list, CPoint(270, row.top + 2)), GetSysColor(COLOR_WINDOW));
    // The three rows cover 60 pixels below the header, which leaves y = 180 in the empty part of
    // the 200 high list.
    EXPECT_EQ(harness::PixelAt(&list, CPoint(20, 180)), GetSysColor(COLOR_WINDOW));
}

// Without owner drawing the row height comes from the font, so a larger font set later must make
// existing rows taller and keep the first one directly under the header.
TEST_F(ListCtrlTest, PlainRowsFollowTheFontAndShowTheirTexts)
{
    CListCtrl list;
    Make(list, LVS_SHOWSELALWAYS, {"one", "two"});
    CFont big;
    // A negative height asks for characters of 24 pixels, not for a line of that height.
    ASSERT_TRUE(big.CreateFont(-24, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    CRect before;
    list.GetItemRect(0, &before, LVIR_BOUNDS);
    list.SetFont(&big);
    CRect after;
    list.GetItemRect(0, &after, LVIR_BOUNDS);
    EXPECT_GT(after.Height(), before.Height());
    CRect header;
    list.GetHeaderCtrl()->GetClientRect(&header);
    EXPECT_EQ(after.top, header.bottom);

    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    const QImage image = harness::GrabClient(&list);
    CRect second;
    list.GetItemRect(1, &second, LVIR_BOUNDS);
    // The selected row is highlighted; the other row shows dark text on
    // the window colour somewhere in its first cell.
    EXPECT_EQ(harness::PixelAt(&list, CPoint(140, second.CenterPoint().y)), GetSysColor(COLOR_HIGHLIGHT));
    bool text = false;
    // Looks for a single pixel of exactly the text colour, so the check depends neither on the
    // letters' shapes nor on their exact place.
    for (int x = 0; x < 60 && !text; ++x)
        for (int y = after.top; y < after.bottom && !text; ++y)
            text = harness::PixelAt(&list, CPoint(x, y)) == GetSysColor(COLOR_WINDOWTEXT);
    EXPECT_TRUE(text);
}

// Takes one single-selection list through a click, a click beside the rows, a double click and the
// keys; each step starts from the selection the one before it left.
TEST_F(ListCtrlTest, ClicksSelectTheRowAndTellTheParentWhichRow)
{
    CListCtrl list;
    Make(list, LVS_SINGLESEL | LVS_OWNERDRAWFIXED, {"one", "two", "three"});
    ASSERT_TRUE(harness::Click(&list, CentreOf(list, 1)));
    EXPECT_EQ(host.log, (Log{"click 1"}));
    // A start of -1 searches from the first row, so the answer is the first row with that state.
    // The click sets both selection and focus.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 1);
    EXPECT_EQ(CWnd::GetFocus(), &list);

    // Below the rows: nothing selected, the parent hears of no row.
    host.log.clear();
    ASSERT_TRUE(harness::Click(&list, CPoint(20, 170)));
    EXPECT_EQ(host.log, (Log{"click -1"}));
    EXPECT_EQ(list.GetSelectedCount(), 0u);

    host.log.clear();
    ASSERT_TRUE(harness::DoubleClick(&list, CentreOf(list, 2)));
    ASSERT_FALSE(host.log.empty());
    // Other entries may come before the double click, so only the last one is compared. The check
    // for an empty log comes first because back() needs an element.
    EXPECT_EQ(host.log.back(), "dblclk 2");
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);

    // The keys move the selection; the last row stays the last.
    ASSERT_TRUE(harness::PressKey(&list, VK_UP));
    // The double click left row 2 selected. Up goes to 1, End returns to 2, and Down has nowhere
    // further to go.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    ASSERT_TRUE(harness::PressKey(&list, VK_END));
    ASSERT_TRUE(harness::PressKey(&list, VK_DOWN));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_EQ(list.HitTest(CentreOf(list, 0)), 0);
    UINT flags = 0;
    // x = 270 lies within the client area but right of the columns, which end at 250, so no row is
    // hit even at a row's height.
    EXPECT_EQ(list.HitTest(CPoint(270, CentreOf(list, 0).y), &flags), -1);
    EXPECT_EQ(flags, LVHT_NOWHERE);
}

TEST_F(ListCtrlTest, ACaptionClickIsAColumnClickUnlessTheHeaderDoesNotSort)
{
    for (const DWORD style : {DWORD(0), LVS_NOSORTHEADER}) {
        SCOPED_TRACE(style);
        // The host is shared by both rounds, so an entry from the first would spoil the second.
        host.log.clear();
        CListCtrl list;
        Make(list, style, {"one"});
        CHeaderCtrl* header = list.GetHeaderCtrl();
        CRect second;
        ASSERT_TRUE(header->GetItemRect(1, &second));
        ASSERT_TRUE(harness::Click(header, second.CenterPoint()));
        // The entry names the column by its index, so the second caption gives 1. With
        // LVS_NOSORTHEADER the click must leave the log empty.
        EXPECT_EQ(host.log, style ? Log{} : Log{"column 1"});
        list.DestroyWindow();
    }
}

// Three rows share the key 2, so their order after sorting shows whether equal rows keep their
// places.
TEST_F(ListCtrlTest, SortingIsStableAndTakesTheRowsStatesAlong)
{
    CListCtrl list;
    Make(list, 0, {"b1", "a", "b2", "c", "b3"});
    // These become the item data, which is what the comparison receives in place of row numbers or
    // texts.
    const LPARAM keys[] = {2, 1, 2, 3, 2};
    for (int i = 0; i < 5; ++i)
        list.SetItemData(i, static_cast<DWORD_PTR>(keys[i]));
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    // The third argument is the value handed to SortItems. Negating the order leaves 0 as it is,
    // so equal rows stay equal in descending order too.
    const auto byKey = [](LPARAM a, LPARAM b, LPARAM descending) {
        const int order = a < b ? -1 : a > b ? 1 : 0;
        return descending ? -order : order;
    };
    ASSERT_TRUE(list.SortItems(byKey, 0));
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetItemCount(); ++i)
        texts.emplace_back(list.GetItemText(i, 0));
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b1", "b2", "b3", "c"}));
    // The selected row is "b2", which stands behind "a" and "b1" after the sort and so has index
    // 2.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);

    ASSERT_TRUE(list.SortItems(byKey, 1));
    texts.clear();
    for (int i = 0; i < list.GetItemCount(); ++i)
        texts.emplace_back(list.GetItemText(i, 0));
    // Only the groups change places: c with key 3, the three rows with key 2 still in the order
    // b1, b2, b3, then a.
    EXPECT_EQ(texts, (std::vector<std::string>{"c", "b1", "b2", "b3", "a"}));
}

// Fills the list to exactly one page, adds a row and later removes one, watching the scroll bar,
// the client width and the top row. One row more than a page means that the top index can only be
// 0 or 1.
TEST_F(ListCtrlTest, TheScrollBarComesWithMoreRowsThanThePageAndNarrowsTheClientArea)
{
    CSizeLoggingList list;
    Make(list, LVS_OWNERDRAWFIXED, {}, 120);
    CRect client;
    list.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 300);
    const int perPage = list.GetCountPerPage();
    ASSERT_GT(perPage, 0);
    for (int i = 0; i < perPage; ++i)
        list.InsertItem(i, "row");
    // A full page needs no scroll bar; it takes one row more.
    EXPECT_FALSE(list.GetStyle() & WS_VSCROLL);

    // Drops the sizes sent during creation, so the comparison below proves that the bar's arrival
    // sends exactly one WM_SIZE.
    list.widths.clear();
    list.InsertItem(0, "one more");
    EXPECT_TRUE(list.GetStyle() & WS_VSCROLL);
    list.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 300 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(list.widths, (std::vector<int>{client.Width()}));
    CRect header;
    list.GetHeaderCtrl()->GetClientRect(&header);
    EXPECT_EQ(header.Width(), client.Width());

    // Scrolling goes by rows and stops at the last page.
    EXPECT_EQ(list.GetTopIndex(), 0);
    // The index perPage is the last row. To show it the list moves by one row, which puts row 1
    // right under the header.
    ASSERT_TRUE(list.EnsureVisible(perPage, FALSE));
    EXPECT_EQ(list.GetTopIndex(), 1);
    CRect top;
    list.GetItemRect(1, &top, LVIR_BOUNDS);
    EXPECT_EQ(top.top, header.bottom);
    ASSERT_TRUE(list.EnsureVisible(0, FALSE));
    EXPECT_EQ(list.GetTopIndex(), 0);
    // The distance is in pixels: 100 row heights would be 100 rows, but the list stops at the last
    // page, with row 1 on top.
    list.Scroll(CSize(0, 100 * kOwnerRowHeight));
    EXPECT_EQ(list.GetTopIndex(), 1);
    list.Scroll(CSize(0, -kOwnerRowHeight));
    EXPECT_EQ(list.GetTopIndex(), 0);

    // The wheel over the rows scrolls them.
    const CPoint over = CentreOf(list, 1);
    // The event has to go to the child widget that shows the rows, found here by position.
    QWidget* rows = list.GetWidget()->childAt(over.x, over.y);
    ASSERT_NE(rows, nullptr);
    // An angle of -120 is one notch towards the user, which scrolls down; however many rows a
    // notch moves, the last page limits it to 1.
    QWheelEvent wheel(QPointF(over.x, over.y), QPointF(rows->mapToGlobal(QPoint(over.x, over.y))), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(rows, &wheel);
    EXPECT_EQ(list.GetTopIndex(), 1);

    // Back to exactly one page: the bar goes, the client area gets its full 300 again, and the top
    // index returns to 0 because nothing is left to scroll.
    list.DeleteItem(0);
    EXPECT_FALSE(list.GetStyle() & WS_VSCROLL);
    EXPECT_EQ(list.GetTopIndex(), 0);
    list.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 300);
    EXPECT_EQ(list.widths.back(), 300);
}

// The class name in the template decides what is created, so the result must be a real CListCtrl
// with a header ready to take columns.
TEST_F(ListCtrlTest, ATemplateItemOfTheListClassBecomesAListWithItsHeader)
{
    DialogItemTemplate item{};
    item.kind = DialogControlKind::Custom;
    item.className = "SysListView32";
    item.text = "";
    item.id = kListId;
    item.style = WS_VISIBLE | LVS_REPORT;
    CWnd* made = CreateDialogControl(&host, item, RECT{0, 0, 200, 100}, nullptr);
    auto* list = dynamic_cast<CListCtrl*>(made);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetHeaderCtrl(), nullptr);
    EXPECT_EQ(list->InsertColumn(0, "Only"), 0);

    // An object that takes the window over finds the columns and rows.
    list->InsertItem(0, "kept");
    CListCtrl own;
    // The new object attaches to the existing window, so it must see the contents made through the
    // first one.
    ASSERT_TRUE(own.SubclassWindow(list->GetSafeHwnd()));
    EXPECT_EQ(own.GetItemText(0, 0), "kept");
    // The column was inserted without a width, so this is the default.
    EXPECT_EQ(own.GetColumnWidth(0), 100);
    own.DestroyWindow();
}

}   // namespace
