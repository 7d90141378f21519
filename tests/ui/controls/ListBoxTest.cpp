/*
 * Exercises CListBox through its own calls and through mouse events and grabbed images of the Qt
 * widget behind it. The shared fixture creates the host window first, then Make puts a filled list
 * into it, so that what the list sends its parent ends up in the host's codes. Small subclasses
 * record the presses, cursor requests and draw calls that reach them through message maps or an
 * override. The colour case builds its own host instead, since that host has to answer the list's
 * request for colours.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <string>
#include <vector>

#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/core/MessageMap.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Brush.h"
#include "platform/ui/draw/Dc.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// A parent that keeps the high word of each WM_COMMAND, the notification code, in order of
// arrival. The control's id is dropped, so codes from two lists on one host could not be told
// apart, and a case that checks several steps has to clear codes between them.
class CNotifyHost : public CWnd {
public:
    std::vector<UINT> codes;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Commands end here and are not passed to CWnd; everything else must go on to it, or the
        // window would lose its ordinary handling.
        if (message == WM_COMMAND) {
            codes.push_back(HIWORD(wParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A list that hears the left press first and keeps it from the list
// unless told to pass it on.
class CPressListBox : public CListBox {
public:
    // With false the press ends in this class. The base handler is the step that selects, so
    // leaving it out leaves the selection as it was.
    bool m_bPassOn = false;
    std::vector<CPoint> presses;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point)
    {
        // Noted before the choice is made, so a press is recorded with either setting.
        presses.push_back(point);
        if (m_bPassOn)
            CListBox::OnLButtonDown(nFlags, point);
    }
    DECLARE_MESSAGE_MAP()
};

// The map is what routes the press to the handler. Naming CListBox as the base lets messages not
// listed here still find their handlers there.
BEGIN_MESSAGE_MAP(CPressListBox, CListBox)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// A list that notes where the cursor was when it was asked for one.
class CCursorListBox : public CListBox {
public:
    std::vector<CPoint> asked;

protected:
    BOOL OnSetCursor(CWnd*, UINT, UINT)
    {
        // The position is read while the request is being handled, so the entry shows whether it
        // was already up to date when the list asked.
        POINT at{};
        GetCursorPos(&at);
        asked.push_back(CPoint(at.x, at.y));
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CCursorListBox, CListBox)
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

// Colours every list box that asks with a brush of its own.
class CColorListHost : public CNotifyHost {
public:
    // The brush is a member because OnCtlColor hands out its handle, which must stay valid after
    // that call returns.
    CColorListHost() { m_brush.CreateSolidBrush(RGB(255, 255, 225)); }
    int asked = 0;

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd*, UINT ctlType)
    {
        // Controls of other kinds get no brush and are not counted in asked.
        if (ctlType != CTLCOLOR_LISTBOX)
            return nullptr;
        ++asked;
        // The brush fills the empty area, while the background colour goes behind the text; both
        // have to match for an even surface.
        dc->SetBkColor(RGB(255, 255, 225));
        return m_brush;
    }
    DECLARE_MESSAGE_MAP()

private:
    CBrush m_brush;
};
BEGIN_MESSAGE_MAP(CColorListHost, CNotifyHost)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class ListBoxTest : public UiTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the cases can rely on the host
    // being there.
    void SetUp() override { ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, Rect(0, 0, 300, 300), nullptr)); }

    // Creates the list 150 by 150 at (10, 10) in the host and appends the items in order; with
    // LBS_SORT the list chooses their places itself. The check on Create is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    CListBox* Make(CListBox& list, DWORD style, const std::vector<const char*>& items)
    {
        EXPECT_TRUE(list.Create(style | WS_VISIBLE | WS_BORDER | WS_VSCROLL, Rect(10, 10, 150, 150), &host, 1001));
        for (const char* item : items)
            list.AddString(item);
        return &list;
    }

    // Clicks the middle of an item with Qt events. visualItemRect answers in viewport coordinates,
    // so the events go to the viewport and not to the list widget. The index must name an existing
    // item.
    static void ClickItem(CListBox& list, int index, bool twice = false)
    {
        auto* widget = static_cast<QListWidget*>(list.GetWidget());
        const QPoint at = widget->visualItemRect(widget->item(index)).center();
        // A double click is a click and then the second press.
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, at);
    }

    CNotifyHost host;
};

// Sorting ignores case, so "Alpha" comes before "bravo" whatever the order of adding.
TEST_F(ListBoxTest, ItemsSortedTextsAndData)
{
    CListBox list;
    Make(list, LBS_NOTIFY | LBS_SORT, {"delta", "Alpha", "charlie", "bravo"});
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        EXPECT_EQ(list.GetText(i, text), list.GetTextLen(i));
        texts.emplace_back(text.GetString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Alpha", "bravo", "charlie", "delta"}));
    // InsertString puts the text where it is told even in a sorted list, giving Alpha, zulu,
    // bravo, charlie, delta. The indexes below count on this order.
    EXPECT_EQ(list.InsertString(1, "zulu"), 1);
    EXPECT_EQ(list.SetItemData(1, 77), LB_OKAY);
    EXPECT_EQ(list.GetItemData(1), 77u);
    EXPECT_EQ(list.FindStringExact(-1, "ZULU"), 1);
    // The search begins after the given index and matches a prefix without regard to case: from 1
    // it looks at "bravo" at 2, then finds "charlie" at 3.
    EXPECT_EQ(list.FindString(1, "CH"), 3);
    // The result is the number of items left, 4 of 5. "bravo" moves up to index 1 and brings its
    // own data, 0, so the 77 went with "zulu".
    EXPECT_EQ(list.DeleteString(1), 4);
    EXPECT_EQ(list.GetItemData(1), 0u);
    CString missing;
    EXPECT_EQ(list.GetText(9, missing), LB_ERR);
}

TEST_F(ListBoxTest, UserSelectionAndDoubleClicksNotifyTheProgramsSelectionDoesNot)
{
    CListBox list;
    Make(list, LBS_NOTIFY, {"one", "two", "three"});
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    // Selecting by call returns the new index and must not reach the parent; only the user's
    // clicks do.
    EXPECT_EQ(list.SetCurSel(2), 2);
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_TRUE(host.codes.empty());

    ClickItem(list, 0);
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(host.codes, std::vector<UINT>{LBN_SELCHANGE});
    host.codes.clear();
    // The first click of the pair may report a selection change as well, so only the last code is
    // compared.
    ClickItem(list, 1, true);
    ASSERT_FALSE(host.codes.empty());
    EXPECT_EQ(host.codes.back(), LBN_DBLCLK);

    // An index of -1 clears the selection. LB_ERR is the ordinary answer here and does not mean
    // that the call failed.
    EXPECT_EQ(list.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
}

// Without LBS_NOTIFY the click still selects; just the message to the parent is left out.
TEST_F(ListBoxTest, ListWithoutNotifyStyleKeepsQuiet)
{
    CListBox list;
    Make(list, 0, {"one", "two"});
    ClickItem(list, 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_TRUE(host.codes.empty());
}

// Runs the same click with the handler keeping the press and with it passing the press on.
// Selection and notification must go together: both absent in the first round, both present in the
// second.
TEST_F(ListBoxTest, PressesTheHandlerKeepsDoNotSelect)
{
    for (const bool passOn : {false, true}) {
        SCOPED_TRACE(passOn);
        CPressListBox list;
        list.m_bPassOn = passOn;
        Make(list, LBS_NOTIFY, {"one", "two", "three"});
        // The host outlives the list of each round, so its codes are emptied before the click.
        host.codes.clear();
        ClickItem(list, 1);
        RECT item;
        ASSERT_EQ(list.GetItemRect(1, &item), LB_OKAY);
        ASSERT_EQ(list.presses.size(), 1u);
        // The press arrives in the list's client coordinates.
        EXPECT_TRUE(CRect(item).PtInRect(list.presses[0]));
        EXPECT_EQ(list.GetCurSel(), passOn ? 1 : LB_ERR);
        EXPECT_EQ(host.codes.empty(), !passOn);
    }
}

// Sends a move event to the viewport and checks two effects: GetCursorPos reports the event's
// global position, and the list asks for a cursor when that position is already set.
TEST_F(ListBoxTest, TheMouseOverItemsMovesTheCursorPositionAndAsksForTheCursor)
{
    CCursorListBox list;
    Make(list, LBS_NOTIFY, {"one", "two", "three"});
    RECT item;
    ASSERT_EQ(list.GetItemRect(2, &item), LB_OKAY);
    const QPoint inItem((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    QWidget* viewport = static_cast<QListWidget*>(list.GetWidget())->viewport();
    // GetItemRect answers in the list's coordinates but the event goes to the viewport, so the
    // point is converted first.
    const QPoint inViewport = viewport->mapFrom(list.GetWidget(), inItem);
    QMouseEvent move(QEvent::MouseMove, QPointF(inViewport), QPointF(viewport->mapToGlobal(inViewport)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    ASSERT_FALSE(list.asked.empty());
    POINT at{};
    ASSERT_TRUE(GetCursorPos(&at));
    const QPoint global = viewport->mapToGlobal(inViewport);
    EXPECT_EQ(CPoint(at.x, at.y), CPoint(global.x(), global.y()));
    EXPECT_EQ(list.asked.back(), CPoint(global.x(), global.y()));
}

// Setting the height through item 0 applies to the whole list, as item 2 reports 20 too, and
// neighbouring items touch without a gap.
TEST_F(ListBoxTest, ItemGeometryAndHitTests)
{
    CListBox list;
    Make(list, 0, {"one", "two", "three"});
    ASSERT_EQ(list.SetItemHeight(0, 20), LB_OKAY);
    EXPECT_EQ(list.GetItemHeight(2), 20);
    RECT first;
    RECT second;
    ASSERT_EQ(list.GetItemRect(0, &first), LB_OKAY);
    ASSERT_EQ(list.GetItemRect(1, &second), LB_OKAY);
    EXPECT_EQ(second.bottom - second.top, 20);
    EXPECT_EQ(second.top, first.bottom);
    // Valid indexes are 0 to 2. The hit test below still uses second, so the failed call has to
    // leave the rectangle of item 1 in it.
    EXPECT_EQ(list.GetItemRect(3, &second), LB_ERR);

    BOOL outside = TRUE;
    EXPECT_EQ(list.ItemFromPoint(CPoint(second.left + 5, second.top + 5), outside), 1u);
    EXPECT_FALSE(outside);
    // A point outside the items still yields the nearest one, here the last, so callers must look
    // at outside before using the index.
    EXPECT_EQ(list.ItemFromPoint(CPoint(5, 140), outside), 2u);   // below the last item
    EXPECT_TRUE(outside);
    EXPECT_EQ(list.GetTopIndex(), 0);
}

// Covers the calls that belong to multiple selection, and shows that the same calls answer LB_ERR
// on a single-selection list.
TEST_F(ListBoxTest, MultipleSelectionByItem)
{
    CListBox list;
    Make(list, LBS_MULTIPLESEL, {"one", "two", "three"});
    EXPECT_EQ(list.SetSel(0), LB_OKAY);
    EXPECT_EQ(list.SetSel(2), LB_OKAY);
    EXPECT_EQ(list.GetSelCount(), 2);
    EXPECT_EQ(list.GetSel(1), 0);
    EXPECT_GT(list.GetSel(2), 0);
    // An index of -1 addresses all items at once, so this clears the whole selection.
    EXPECT_EQ(list.SetSel(-1, FALSE), LB_OKAY);
    EXPECT_EQ(list.GetSelCount(), 0);
    // The caret moves on its own: the item under it does not become selected.
    EXPECT_EQ(list.SetCaretIndex(1), LB_OKAY);
    EXPECT_EQ(list.GetCaretIndex(), 1);
    EXPECT_EQ(list.GetSelCount(), 0);

    CListBox single;
    Make(single, 0, {"one"});
    EXPECT_EQ(single.SetSel(0), LB_ERR);
    EXPECT_EQ(single.GetSelCount(), LB_ERR);
}

// Draws a tab followed by "MM" and looks for the first column of pixels that differs from the
// background.
TEST_F(ListBoxTest, TabsMoveTheTextToTheStops)
{
    struct Case {
        std::vector<int> stops;   // dialog units
        int firstPixel;           // where the text after the tab begins
    };
    // Stops are scaled by 1.5 here: 16 units are 24 pixels and 10 units are 15. With one tab in
    // the text the second stop, 40, plays no part. With no stops the default of 32 units applies,
    // giving 48 pixels.
    const Case cases[] = {{{16}, 24}, {{10, 40}, 15}, {{}, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstPixel);
        CListBox list;
        Make(list, LBS_USETABSTOPS, {"\tMM"});
        ASSERT_TRUE(list.SetTabStops(static_cast<int>(c.stops.size()), c.stops.data()));
        RECT item;
        ASSERT_EQ(list.GetItemRect(0, &item), LB_OKAY);
        const QImage image = list.GetWidget()->grab().toImage();
        const QRgb background = image.pixel(item.left + 1, item.top + 1);
        int left = -1;
        // Goes column by column, so the first hit is the leftmost ink. If nothing is drawn, left
        // stays -1 and the lower bound below fails.
        for (int x = item.left; x < item.right && left < 0; ++x)
            for (int y = item.top; y < item.bottom && left < 0; ++y)
                if (image.pixel(x, y) != background)
                    left = x - item.left;
        EXPECT_GE(left, c.firstPixel);
        // The letter's own left margin may put its first ink a little after the stop, hence the
        // three pixels of room.
        EXPECT_LE(left, c.firstPixel + 3);
    }
}

}   // namespace

namespace {

// An owner-drawn list that notes what it was asked to draw and fills each
// item's rectangle with a colour of the item's index.
class CDrawnListBox : public CListBox {
public:
    struct Drawn {
        UINT item;
        CRect rect;
        // Holds whether the call was for a list box and asked for the entire item to be drawn.
        bool sameDc;
    };
    std::vector<Drawn> drawn;

    // Even items are blue and odd ones red, so neighbours differ and a drawing in the wrong row
    // shows up.
    static COLORREF ColourOf(UINT item) { return item % 2 ? RGB(255, 0, 0) : RGB(0, 0, 255); }

    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        drawn.push_back(
            {dis->itemID, CRect(dis->rcItem), dis->CtlType == ODT_LISTBOX && dis->itemAction == ODA_DRAWENTIRE});
        CRect inner(dis->rcItem);
        // Leaves a margin of two pixels unpainted, where the test looks for the list's own
        // background.
        inner.DeflateRect(2, 2);
        dis->hDC->FillSolidRect(&inner, ColourOf(dis->itemID));
    }
};

TEST_F(ListBoxTest, AnOwnerDrawnListDrawsEachItemInItsRectangleThroughDrawItem)
{
    CDrawnListBox list;
    Make(list, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, {"first", "second", "third"});
    ASSERT_EQ(list.SetItemHeight(0, 20), LB_OKAY);
    const QImage image = list.GetWidget()->grab().toImage();

    ASSERT_FALSE(list.drawn.empty());
    for (UINT item = 0; item < 3; ++item) {
        SCOPED_TRACE(item);
        RECT expected;
        ASSERT_EQ(list.GetItemRect(static_cast<int>(item), &expected), LB_OKAY);
        bool seen = false;
        // An item may have been drawn more than once, so each record of it has to carry the right
        // rectangle, not just the first.
        for (const CDrawnListBox::Drawn& d : list.drawn) {
            if (d.item == item) {
                seen = true;
                EXPECT_EQ(d.rect, CRect(expected));
                EXPECT_TRUE(d.sameDc);
            }
        }
        EXPECT_TRUE(seen);
        // The DC draws in the list's client coordinates.
        const CPoint centre = CRect(expected).CenterPoint();
        const QRgb pixel = image.pixel(centre.x, centre.y);
        EXPECT_EQ(RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)), CDrawnListBox::ColourOf(item));
        // Around the drawing the list's background shows.
        const QRgb edge = image.pixel(expected.left + 1, expected.top);
        EXPECT_EQ(RGB(qRed(edge), qGreen(edge), qBlue(edge)), RGB(255, 255, 255));
    }
}

}   // namespace

namespace {

TEST(ListBoxColorTest, AListWithoutABorderTakesItsParentsColoursToo)
{
    // The frame must make no difference, so the same checks run without and with WS_BORDER.
    for (const DWORD border : {DWORD(0), WS_BORDER}) {
        SCOPED_TRACE(border);
        CColorListHost host;
        ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, uitest::Rect(0, 0, 200, 200), nullptr));
        CListBox list;
        ASSERT_TRUE(list.Create(WS_VISIBLE | border, uitest::Rect(10, 10, 150, 150), &host, 1001));
        list.AddString("Artistic");
        // The first paint asks; what it answers shows from the next one on.
        list.GetWidget()->grab();
        QCoreApplication::processEvents();
        const QImage image = list.GetWidget()->grab().toImage();
        EXPECT_GT(host.asked, 0);
        // Below the line, inside any frame: the parent's colour.
        const QRgb below = image.pixel(image.width() / 2, image.height() - 6) & 0xFFFFFF;
        // RGB(255, 255, 225) from the host, written in Qt's order with blue in the low byte: 225
        // is 0xE1. The mask above has removed the alpha byte.
        EXPECT_EQ(below, QRgb(0xFFFFE1));
        // Each round takes its window down and delivers what is still posted before the next round
        // creates a new host.
        host.DestroyWindow();
        uitest::DeliverPosted();
    }
}

}   // namespace
