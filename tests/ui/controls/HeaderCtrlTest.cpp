/*
 * Checks the header control with simulated drags, clicks and pointer moves over three columns. The
 * parent's answers steer a divider drag: it may refuse the start, rewrite the tracked width, or
 * refuse the change, and its log shows the order in which it was asked. Afterwards the width is
 * read back from the header, as the log alone does not prove that it was applied. The rest covers
 * hit tests, items painted by the parent and the cursor over a divider.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/controls/HeaderCtrl.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT kHeaderId = 320;
// A colour the header is not expected to paint itself, so finding it proves that the parent drew
// there.
constexpr COLORREF kOwnerFace = RGB(0, 160, 0);

// A parent that logs the header's notifications ("begin 0", "track 0
// 170" ...) and may refuse a drag, hold the tracked width to a most, or
// refuse a change.
class CHeaderHost : public CWnd {
public:
    Log log;
    bool refuseBegin = false;
    bool refuseChange = false;
    // Without a value the tracked width is not limited.
    std::optional<int> widest;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            // The cast works because the notification header is the first member of NMHEADER.
            auto* nm = reinterpret_cast<NMHEADER*>(lParam);
            const std::string item = " " + std::to_string(nm->iItem);
            // Not every notification carries an item, so the width is left out when pitem is null.
            const std::string width = nm->pitem ? " " + std::to_string(nm->pitem->cxy) : std::string();
            switch (nm->hdr.code) {
            // A non-zero answer stops the drag before it starts.
            case HDN_BEGINTRACK: log.push_back("begin" + item); return refuseBegin ? 1 : 0;
            case HDN_TRACK:
                // Writing to the sender's structure is how the parent limits the drag: the header
                // goes on with the changed width. Nothing is logged here, so the log does not
                // depend on how many moves a drag is made of.
                if (widest && nm->pitem->cxy > *widest)
                    nm->pitem->cxy = *widest;
                return 0;
            case HDN_ENDTRACK: log.push_back("end" + item + width); return 0;
            // Non-zero refuses the new width, and then no "changed" follows.
            case HDN_ITEMCHANGING: log.push_back("changing" + item + width); return refuseChange ? 1 : 0;
            case HDN_ITEMCHANGED: log.push_back("changed" + item); return 0;
            case HDN_ITEMCLICK: log.push_back("click" + item); return 0;
            case HDN_DIVIDERDBLCLICK: log.push_back("divider dblclk" + item); return 0;
            default: return 0;
            }
        }
        if (message == WM_DRAWITEM) {
            auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            dis->hDC->FillSolidRect(&dis->rcItem, kOwnerFace);
            return TRUE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class HeaderCtrlTest : public UiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, Rect(0, 0, 400, 100), nullptr));
        ASSERT_TRUE(header.Create(WS_VISIBLE, Rect(0, 0, 400, 20), &host, kHeaderId));
        // The dividers end up at 150, 300 and 363, which leaves 37 pixels of the 400 free at the
        // right. The tests' coordinates rest on these numbers.
        for (const int width : {150, 150, 63}) {
            HDITEM item{HDI_WIDTH | HDI_TEXT, width, const_cast<char*>("Caption"), 0, 0, 0};
            header.InsertItem(header.GetItemCount(), &item);
        }
    }

    int Width(int column)
    {
        // The mask asks for the width alone, so the text pointer may stay null.
        HDITEM item{HDI_WIDTH, 0, nullptr, 0, 0, 0};
        EXPECT_TRUE(header.GetItem(column, &item));
        return item.cxy;
    }

    CHeaderHost host;
    CHeaderCtrl header;
};

TEST_F(HeaderCtrlTest, ADividerDragTracksThenChangesTheWidthAfterAsking)
{
    ASSERT_TRUE(harness::Drag(&header, CPoint(150, 10), CPoint(170, 10)));
    EXPECT_EQ(host.log, (Log{"begin 0", "end 0 170", "changing 0 170", "changed 0"}));
    EXPECT_EQ(Width(0), 170);
    // The neighbour keeps its width and is merely moved along.
    EXPECT_EQ(Width(1), 150);
    // The drag must give the mouse capture back when it ends.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(HeaderCtrlTest, TheParentMayRefuseOrLimitADrag)
{
    struct Case {
        const char* name;
        bool refuseBegin;
        bool refuseChange;
        std::optional<int> widest;
        int width;
        Log log;
    };
    // The further the parent lets a drag go, the longer the log: refusal at the start leaves one
    // entry, a refused change lacks just "changed".
    const Case cases[] = {
        {"refused at the start", true, false, std::nullopt, 150, {"begin 0"}},
        {"held to a width", false, false, 160, 160, {"begin 0", "end 0 160", "changing 0 160", "changed 0"}},
        {"change refused", false, true, std::nullopt, 150, {"begin 0", "end 0 200", "changing 0 200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.log.clear();
        host.refuseBegin = c.refuseBegin;
        host.refuseChange = c.refuseChange;
        host.widest = c.widest;
        // The press is a pixel beside the divider, yet the unlimited width ends at 200, not 199:
        // it follows the pointer's position, not the distance moved.
        ASSERT_TRUE(harness::Drag(&header, CPoint(151, 10), CPoint(200, 10)));
        EXPECT_EQ(host.log, c.log);
        EXPECT_EQ(Width(0), c.width);
        HDITEM reset{HDI_WIDTH, 150, nullptr, 0, 0, 0};
        // Lifted before the width is put back, so that the host cannot refuse the reset. What the
        // reset logs is cleared by the next row.
        host.refuseChange = false;
        header.SetItem(0, &reset);
    }
}

TEST_F(HeaderCtrlTest, HitTestsTellDividersFromCaptions)
{
    struct Case {
        int x;
        UINT flags;
        int item;
    };
    // A divider is hit from both sides: 147 and 153 are each 3 pixels from 150. 390 lies beyond
    // the last column, which ends at 363, and gives no item.
    const Case cases[] = {{10, HHT_ONHEADER, 0},  {147, HHT_ONDIVIDER, 0}, {153, HHT_ONDIVIDER, 0},
                          {200, HHT_ONHEADER, 1}, {300, HHT_ONDIVIDER, 1}, {362, HHT_ONDIVIDER, 2},
                          {390, HHT_TORIGHT, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        HDHITTESTINFO hit{{c.x, 10}, 0, -1};
        EXPECT_EQ(header.HitTest(&hit), c.item);
        EXPECT_EQ(hit.flags, c.flags);
        EXPECT_EQ(hit.iItem, c.item);
    }
}

TEST_F(HeaderCtrlTest, ACaptionClickAndADividerDoubleClickReachTheParent)
{
    ASSERT_TRUE(harness::Click(&header, CPoint(200, 10)));
    // A press taken off its caption before the release is no click.
    ASSERT_TRUE(harness::Drag(&header, CPoint(60, 10), CPoint(200, 10)));
    ASSERT_TRUE(harness::DoubleClick(&header, CPoint(300, 10)));
    EXPECT_EQ(host.log.front(), "click 1");
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "click 0"), 0);
    // Searched for instead of compared by position, since the presses on the divider may log
    // tracking entries as well.
    EXPECT_NE(std::find(host.log.begin(), host.log.end(), "divider dblclk 1"), host.log.end());
}

TEST_F(HeaderCtrlTest, OwnerDrawnItemsAreDrawnByTheParentInsideTheirEdges)
{
    // The mask names the format and lParam, so the zero width given here is not applied.
    HDITEM item{HDI_FORMAT | HDI_LPARAM, 0, nullptr, 0, HDF_OWNERDRAW, 5};
    ASSERT_TRUE(header.SetItem(1, &item));
    HDITEM read{HDI_FORMAT | HDI_LPARAM, 0, nullptr, 0, 0, 0};
    header.GetItem(1, &read);
    EXPECT_EQ(read.fmt, HDF_OWNERDRAW);
    EXPECT_EQ(read.lParam, 5);
    // 225 is the middle of column 1, the owner-drawn one; 75 is the middle of column 0, which the
    // header still paints.
    EXPECT_EQ(harness::PixelAt(&header, CPoint(225, 10)), kOwnerFace);
    EXPECT_NE(harness::PixelAt(&header, CPoint(75, 10)), kOwnerFace);
    // The edge is drawn over the owner's drawing.
    EXPECT_EQ(harness::PixelAt(&header, CPoint(299, 10)), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(HeaderCtrlTest, TheCursorOverADividerIsTheSizingArrow)
{
    // WM_SETCURSOR carries no position, so the pointer has to be over the divider before the
    // message is sent.
    ASSERT_TRUE(harness::MoveMouse(&header, CPoint(150, 10)));
    EXPECT_TRUE(header.SendMessage(WM_SETCURSOR, static_cast<WPARAM>(header.GetSafeHwnd()),
                                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursorResourceId(GetCursor()), IDC_SIZEWE.id);
    ASSERT_TRUE(harness::MoveMouse(&header, CPoint(60, 10)));
    // Over a caption the header sets no cursor of its own and says so by returning FALSE.
    EXPECT_FALSE(header.SendMessage(WM_SETCURSOR, static_cast<WPARAM>(header.GetSafeHwnd()),
                                    MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
}

}   // namespace
