/*
 * Checks a property sheet hosting pages built from small dialog templates. The fixture adds three
 * pages to a sheet, and the tests create the sheet in a host window, switch pages by clicking tabs
 * or by SetActivePage, and look at which page windows exist and where they lie. The pages write
 * their activation calls to one shared log, so the order of leaving and entering can be compared
 * as a list. Two tests build a sheet of their own, for the tab style and for the background brush.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/support/ScopedResourceModule.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr DWORD kChildVisible = 0x50000000;
// The caption bits are set on purpose for the check that a page loses its caption once it sits in
// the sheet.
constexpr DWORD kPageStyle = 0x40C00000 | DS_SETFONT;   // a child with a caption
constexpr UINT kSmallPage = 7201;
constexpr UINT kLargePage = 7202;
constexpr UINT kThirdPage = 7203;
constexpr UINT kCaptionString = 7210;
constexpr UINT kEditId = 101;

constexpr DialogItemTemplate kPageItems[] = {
    {DialogControlKind::Edit, "", kEditId, "", 5, 5, 60, 12, kChildVisible | WS_BORDER, {}},
};
constexpr DialogTemplate kDialogs[] = {
    {kSmallPage, "Small", 100, 60, "MS Sans Serif", 8, kPageStyle, kPageItems, 1},
    {kLargePage, "Large", 160, 90, "MS Sans Serif", 8, kPageStyle, kPageItems, 1},
    {kThirdPage, "Third", 80, 40, "MS Sans Serif", 8, kPageStyle, nullptr, 0},
};
constexpr StringTableEntry kStrings[] = {{kCaptionString, "Captioned"}};
constexpr CResourceModule kModule{
    "property sheet test", kDialogs, int(std::size(kDialogs)), nullptr, 0, nullptr, 0, kStrings, 1, nullptr, 0};

// Writes its title to the log when it is activated or asked to leave, and can be told to refuse
// leaving. It holds a reference to the log, so the log must outlive the page.
class CLoggingPage : public CPropertyPage {
public:
    CLoggingPage(UINT id, Log& log, UINT caption = 0) : CPropertyPage(id, caption), m_log(log) {}
    bool refuseToGo = false;

    BOOL OnSetActive() override
    {
        m_log.push_back("set " + std::string(GetTitle()));
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        // Logged before the decision, so a refused attempt to leave shows up as well.
        m_log.push_back("kill " + std::string(GetTitle()));
        // A refusal returns before the base class is told, so the base never treats the page as
        // left.
        return refuseToGo ? FALSE : CPropertyPage::OnKillActive();
    }

private:
    Log& m_log;
};

class PropertySheetTest : public UiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, Rect(0, 0, 600, 400), nullptr));
        for (CLoggingPage* page : {&small, &large, &third})
            sheet.AddPage(page);
    }
    // The sheet is a child of the host, so it goes first. The call is made even when a test never
    // created the sheet, as in the brush test.
    void TearDown() override
    {
        sheet.DestroyWindow();
        host.DestroyWindow();
    }

    CPoint TabCentre(int index)
    {
        CRect rect;
        // EXPECT is used because ASSERT cannot return from a function with a result. The point is
        // in the tab control's own coordinates, as the clicks need.
        EXPECT_TRUE(sheet.GetTabControl()->GetItemRect(index, &rect));
        return rect.CenterPoint();
    }

    // The area below the tabs in the sheet's client coordinates: the control's screen rectangle is
    // moved into the sheet, and AdjustRect with FALSE then cuts off tabs and borders.
    CRect DisplayArea()
    {
        CRect area;
        sheet.GetTabControl()->GetWindowRect(&area);
        sheet.ScreenToClient(&area);
        sheet.GetTabControl()->AdjustRect(FALSE, &area);
        return area;
    }

    static CRect RectIn(CWnd& wnd, CWnd& parent)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        parent.ScreenToClient(&rect);
        return rect;
    }

    // Members are destroyed from last to first: the sheet goes before its pages, the pages before
    // the log, and the templates stay registered until the end.
    ScopedResourceModule registration{&kModule};
    Log log;
    CWnd host;
    CLoggingPage small{kSmallPage, log};
    CLoggingPage large{kLargePage, log, kCaptionString};
    CLoggingPage third{kThirdPage, log};
    CPropertySheet sheet{"Sheet", &host, 0};
};

TEST_F(PropertySheetTest, PagesAreMadeWhenFirstShownAndPlacedOnTheDisplayArea)
{
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE));
    CTabCtrl* tab = sheet.GetTabControl();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetDlgCtrlID(), AFX_IDC_TAB_CONTROL);
    EXPECT_EQ(tab->GetItemCount(), 3);
    // Titles: the caption string when given, else the template's caption.
    EXPECT_EQ(tab->GetItemText(0), "Small");
    EXPECT_EQ(tab->GetItemText(1), "Captioned");

    // Only the start page has a window after creation; the others wait until they are first
    // chosen.
    EXPECT_NE(small.GetSafeHwnd(), HWND());
    EXPECT_EQ(large.GetSafeHwnd(), HWND());
    EXPECT_EQ(third.GetSafeHwnd(), HWND());
    EXPECT_EQ(small.GetParent(), &sheet);
    EXPECT_FALSE(small.GetStyle() & WS_CAPTION);
    EXPECT_EQ(RectIn(small, sheet), DisplayArea());
    EXPECT_NE(small.GetDlgItem(kEditId), nullptr);

    // Drops the entry made when the start page was activated, so that the list below holds the
    // click alone.
    log.clear();
    ASSERT_TRUE(harness::Click(tab, TabCentre(1)));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.GetActivePage(), &large);
    // The old page is asked to leave before the new one is activated. The second title is the
    // caption string, not the template's "Large".
    EXPECT_EQ(log, (Log{"kill Small", "set Captioned"}));
    ASSERT_NE(large.GetSafeHwnd(), HWND());
    EXPECT_TRUE(large.IsWindowVisible());
    EXPECT_FALSE(small.IsWindowVisible());
    EXPECT_EQ(RectIn(large, sheet), DisplayArea());
    EXPECT_EQ(third.GetSafeHwnd(), HWND());

    // Back to a page made before: the same window again.
    const HWND smallWindow = small.GetSafeHwnd();
    ASSERT_TRUE(harness::Click(tab, TabCentre(0)));
    EXPECT_EQ(small.GetSafeHwnd(), smallWindow);
    EXPECT_TRUE(small.IsWindowVisible());
}

TEST_F(PropertySheetTest, TheSheetAndItsTabControlEncloseTheLargestPage)
{
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE));
    CSize largest;
    // 160 x 90 dialog units in the classic font are 240 x 146 pixels, the height rounded from
    // 146.25.
    ASSERT_TRUE(CDialogTemplate(FindDialogTemplate(kLargePage)).GetSizeInPixels(&largest));
    const CRect area = DisplayArea();
    EXPECT_EQ(area.Width(), largest.cx);
    EXPECT_EQ(area.Height(), largest.cy);
    CRect client;
    sheet.GetClientRect(&client);
    const CRect tabRect = RectIn(*sheet.GetTabControl(), sheet);
    EXPECT_TRUE(client.left < tabRect.left && tabRect.right < client.right);
    EXPECT_TRUE(client.top < tabRect.top && tabRect.bottom < client.bottom);
}

TEST_F(PropertySheetTest, APageChosenBeforeTheWindowIsTheStartPage)
{
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_TRUE(sheet.SetActivePage(2));
    // Three pages have indexes 0 to 2, so 3 is refused and the earlier choice stays.
    EXPECT_FALSE(sheet.SetActivePage(3));
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    ASSERT_TRUE(sheet.Create(&host));
    EXPECT_EQ(sheet.GetActivePage(), &third);
    EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 2);
    EXPECT_EQ(small.GetSafeHwnd(), HWND());
    // The first page is neither activated nor asked to leave on the way to the chosen one.
    EXPECT_EQ(log, (Log{"set Third"}));
}

TEST_F(PropertySheetTest, APageThatRefusesToGoStaysShown)
{
    ASSERT_TRUE(sheet.Create(&host));
    small.refuseToGo = true;
    // The click itself succeeds; it is the change of page that is refused, so the tab selection
    // has to end at 0 again.
    ASSERT_TRUE(harness::Click(sheet.GetTabControl(), TabCentre(2)));
    EXPECT_EQ(sheet.GetActivePage(), &small);
    EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 0);
    EXPECT_FALSE(sheet.SetActivePage(1));
    // A refused change makes no window for the page that was asked for.
    EXPECT_EQ(third.GetSafeHwnd(), HWND());
    EXPECT_EQ(large.GetSafeHwnd(), HWND());
}

TEST_F(PropertySheetTest, TabsAreStackedUnlessSwitchedOffBeforeCreation)
{
    CPropertySheet flat("Flat", &host);
    // A page of its own, as the fixture's pages already belong to the other sheet.
    CLoggingPage page(kThirdPage, log);
    flat.AddPage(&page);
    // The style is settled when the tab control is made, so this call comes before Create.
    flat.EnableStackedTabs(FALSE);
    ASSERT_TRUE(flat.Create(&host));
    EXPECT_FALSE(flat.GetTabControl()->GetStyle() & TCS_MULTILINE);
    flat.DestroyWindow();

    ASSERT_TRUE(sheet.Create(&host));
    EXPECT_TRUE(sheet.GetTabControl()->GetStyle() & TCS_MULTILINE);
}

// Paints its background in the colour it answers for itself.
class CGreenSheet : public CPropertySheet {
public:
    using CPropertySheet::CPropertySheet;

protected:
    // Answers the colour request with a brush handle and leaves all other messages to the base
    // class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CTLCOLOR) {
            // Static, because the handle is still used after this function has returned.
            static CBrush green(RGB(0, 128, 0));
            return reinterpret_cast<LRESULT>(green.GetSafeHandle());
        }
        return CPropertySheet::WindowProc(message, wParam, lParam);
    }
};

TEST_F(PropertySheetTest, TheSheetPaintsWithTheBrushItAnswersItself)
{
    CGreenSheet green("Green", &host);
    CLoggingPage page(kThirdPage, log);
    green.AddPage(&page);
    ASSERT_TRUE(green.Create(&host));
    EXPECT_EQ(harness::PixelAt(&green, CPoint(2, 2)), RGB(0, 128, 0));
    green.DestroyWindow();
}

}   // namespace
