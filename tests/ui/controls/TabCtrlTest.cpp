/*
 * Checks a tab control's selection, layout and drawing. The host window intercepts WM_NOTIFY to
 * log and perhaps veto a change, and WM_DRAWITEM to paint owner-drawn tabs. A click on another tab
 * first asks with TCN_SELCHANGING and, if allowed, selects and sends TCN_SELCHANGE; a selection
 * made by the program sends neither. A derived control then takes over an existing window to show
 * that its tabs stay and that drawing moves to its own DrawItem.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls/TabCtrl.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT kTabId = 300;
constexpr COLORREF kSelectedFace = RGB(255, 0, 0);
constexpr COLORREF kOtherFace = RGB(0, 0, 255);

// A parent that logs the tab notifications, may refuse a change, and
// paints owner-drawn tabs red (selected) or blue.
class CTabHost : public CWnd {
public:
    Log log;
    // When set, the answer to TCN_SELCHANGING is TRUE, which keeps the old selection.
    bool refuseChange = false;
    // Copies of the structures, kept for their ids and states after painting; the device context
    // in them is meant for use during the message only.
    std::vector<DRAWITEMSTRUCT> draws;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == TCN_SELCHANGING) {
                log.push_back("changing");
                return refuseChange ? TRUE : FALSE;
            }
            if (header->code == TCN_SELCHANGE)
                log.push_back("change");
            return 0;
        }
        if (message == WM_DRAWITEM) {
            auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            draws.push_back(*dis);
            dis->hDC->FillSolidRect(&dis->rcItem, (dis->itemState & ODS_SELECTED) ? kSelectedFace : kOtherFace);
            return TRUE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Draws its tabs itself in green, and fills its background yellow.
class COwnTabCtrl : public CTabCtrl {
public:
    void DrawItem(LPDRAWITEMSTRUCT dis) override { dis->hDC->FillSolidRect(&dis->rcItem, RGB(0, 255, 0)); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ERASEBKGND) {
            CRect client;
            GetClientRect(&client);
            // wParam is used here as a CDC pointer, not as a raw handle. Returning TRUE says the
            // background is done, so the base class does not paint over the yellow.
            reinterpret_cast<CDC*>(wParam)->FillSolidRect(&client, RGB(255, 255, 0));
            return TRUE;
        }
        return CTabCtrl::WindowProc(message, wParam, lParam);
    }
};

class TabCtrlTest : public UiTest {
protected:
    void SetUp() override { ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, Rect(0, 0, 400, 200), nullptr)); }

    void Make(DWORD style, int width = 300)
    {
        ASSERT_TRUE(tab.Create(style | WS_VISIBLE, Rect(10, 10, width, 150), &host, kTabId));
        // Inserting at the current count appends, so the titles get the indexes 0, 1 and 2.
        for (const char* title : {"First", "Second", "Third"})
            tab.InsertItem(tab.GetItemCount(), title);
    }

    CPoint CentreOf(int item)
    {
        CRect rect;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(tab.GetItemRect(item, &rect));
        return rect.CenterPoint();
    }

    // Declared before the tab control, so the control is destroyed while its parent still exists.
    CTabHost host;
    CTabCtrl tab;
};

TEST_F(TabCtrlTest, ClickOnATabAsksTheParentThenSelectsAndTells)
{
    Make(0);
    // Nothing has been selected yet, so the first tab is selected by default.
    EXPECT_EQ(tab.GetCurSel(), 0);
    EXPECT_EQ(tab.GetItemText(1), "Second");

    ASSERT_TRUE(harness::Click(&tab, CentreOf(1)));
    EXPECT_EQ(tab.GetCurSel(), 1);
    EXPECT_EQ(host.log, (Log{"changing", "change"}));

    host.log.clear();
    host.refuseChange = true;
    ASSERT_TRUE(harness::Click(&tab, CentreOf(2)));
    // After the refusal the selection stays at 1 and no "change" follows the question.
    EXPECT_EQ(tab.GetCurSel(), 1);
    EXPECT_EQ(host.log, (Log{"changing"}));

    // The selected tab and the display area below the tabs change nothing.
    host.log.clear();
    ASSERT_TRUE(harness::Click(&tab, CentreOf(1)));
    ASSERT_TRUE(harness::Click(&tab, CPoint(150, 100)));
    EXPECT_TRUE(host.log.empty());

    // SetCurSel returns the index selected before, here 1. Index 3 is one past the last tab and
    // gives -1.
    EXPECT_EQ(tab.SetCurSel(2), 1);
    EXPECT_EQ(tab.GetCurSel(), 2);
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(tab.SetCurSel(3), -1);
}

TEST_F(TabCtrlTest, DisplayAreaLiesBelowTheTabsAndAdjustRectGoesBothWays)
{
    Make(0);
    CRect item;
    ASSERT_TRUE(tab.GetItemRect(0, &item));
    // The control's place in its parent: 10 + 300 = 310 across and 10 + 150 = 160 down.
    const CRect window(10, 10, 310, 160);
    CRect area = window;
    tab.AdjustRect(FALSE, &area);
    // The tab's rectangle is relative to the control, so the window's top is added before the two
    // are compared.
    EXPECT_GT(area.top, window.top + item.bottom);
    EXPECT_GT(area.left, window.left);
    EXPECT_LT(area.right, window.right);
    EXPECT_LT(area.bottom, window.bottom);
    // TRUE goes from the display area back to the window, and must undo the first call to the
    // pixel.
    tab.AdjustRect(TRUE, &area);
    EXPECT_EQ(area, window);
}

TEST_F(TabCtrlTest, TabsWrapOntoRowsOnlyWhenMultiline)
{
    for (const DWORD style : {DWORD(0), TCS_MULTILINE}) {
        SCOPED_TRACE(style);
        CTabCtrl narrow;
        ASSERT_TRUE(narrow.Create(style | WS_VISIBLE, Rect(0, 0, 70, 100), &host, kTabId + 1));
        for (const char* title : {"One tab", "Another tab", "A third tab"})
            narrow.InsertItem(narrow.GetItemCount(), title);
        // At 70 pixels wide each title needs a row of its own when wrapping is on, which gives
        // three rows; without the style all stay in one.
        EXPECT_EQ(narrow.GetRowCount(), style ? 3 : 1);
        CRect first;
        CRect last;
        narrow.GetItemRect(0, &first);
        narrow.GetItemRect(2, &last);
        EXPECT_EQ(last.top > first.top, style != 0);
    }
}

TEST_F(TabCtrlTest, OwnerDrawnTabsAreDrawnByTheParentWithTheSelectedState)
{
    Make(TCS_OWNERDRAWFIXED);
    tab.SetCurSel(1);
    harness::GrabClient(&tab);
    // At least one draw for each tab; more are allowed, since the control may paint more than
    // once.
    ASSERT_GE(host.draws.size(), 3u);
    const DRAWITEMSTRUCT& last = host.draws.back();   // the selected tab comes last
    EXPECT_EQ(last.CtlType, ODT_TAB);
    EXPECT_EQ(last.CtlID, kTabId);
    EXPECT_EQ(last.itemID, 1u);
    EXPECT_EQ(last.itemState, ODS_SELECTED);
    EXPECT_EQ(harness::PixelAt(&tab, CentreOf(1)), kSelectedFace);
    EXPECT_EQ(harness::PixelAt(&tab, CentreOf(0)), kOtherFace);
    EXPECT_EQ(harness::PixelAt(&tab, CentreOf(2)), kOtherFace);
}

TEST_F(TabCtrlTest, AnObjectThatTakesTheControlOverKeepsItsTabsAndDrawsThem)
{
    Make(TCS_OWNERDRAWFIXED);
    tab.SetCurSel(2);
    COwnTabCtrl own;
    ASSERT_TRUE(own.SubclassWindow(tab.GetSafeHwnd()));
    // Count, selection and titles were set through the first object and must be readable through
    // the one that took over.
    EXPECT_EQ(own.GetItemCount(), 3);
    EXPECT_EQ(own.GetCurSel(), 2);
    EXPECT_EQ(own.GetItemText(0), "First");

    // Cleared so that only painting after the takeover counts. The parent must now receive no
    // WM_DRAWITEM, although the style is still owner-drawn.
    host.draws.clear();
    harness::GrabClient(&own);
    EXPECT_TRUE(host.draws.empty());
    CRect item;
    own.GetItemRect(0, &item);
    EXPECT_EQ(harness::PixelAt(&own, item.CenterPoint()), RGB(0, 255, 0));
    // A point below the tabs, where the yellow comes from the derived class's WM_ERASEBKGND.
    EXPECT_EQ(harness::PixelAt(&own, CPoint(150, 100)), RGB(255, 255, 0));
    // The window is destroyed through the object now attached to it, before that object leaves
    // scope.
    own.DestroyWindow();
}

}   // namespace
