/*
 * Checks property sheets made as child windows, first in a plain host window and then inside a
 * form view. A resource module registered by the fixture supplies the dialog templates and
 * captions; a test adds pages to a sheet, creates its window and compares rectangles, fonts,
 * titles or painted pixels. The sheet deletes itself with its window, so a flag owned by the
 * fixture tells teardown whether the pointer may still be used. Where a local array of pages or a
 * local tab control is attached, the test destroys the sheet before it returns.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <iterator>
#include <memory>
#include <string>

#include "framework/ApplyDialogFont.h"
#include "framework/PropertyPagePlus.h"
#include "framework/PropertySheetPlus.h"
#include "framework/TabCtrlPlus.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/FormView.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "tests/support/ScopedResourceModule.h"
#include "vocabulary/AttrTables.h"

namespace {

constexpr DWORD kChildVisible = 0x50000000;
constexpr DWORD kPageStyle = 0x40C00000 | DS_SETFONT;
constexpr UINT kListPage = 7301;
constexpr UINT kArialPage = 7302;
constexpr UINT kPlainPage = 7303;
constexpr UINT kFilterCaption = 7310;
constexpr UINT kStepCaption = 7311;
constexpr UINT kListId = 101;
constexpr UINT kViewTemplate = 7304;
constexpr UINT kPlaceholder = 102;

constexpr DialogItemTemplate kListItems[] = {
    {DialogControlKind::ListBox, "", kListId, "", 10, 10, 80, 40, kChildVisible | WS_BORDER, {}},
};
constexpr DialogItemTemplate kViewItems[] = {
    {DialogControlKind::Static, "", kPlaceholder, "", 20, 30, 200, 120, kChildVisible, {}},
};
// The templates differ in face and size so that a font can be traced to the page it came from: a
// sheet whose first page is kArialPage reports Arial, while kListPage keeps MS Sans Serif. The
// last number of a row is the length of the item array before it.
constexpr DialogTemplate kDialogs[] = {
    {kListPage, "Lists", 160, 90, "MS Sans Serif", 8, kPageStyle, kListItems, 1},
    {kArialPage, "Arial", 120, 60, "Arial", 10, kPageStyle, nullptr, 0},
    {kPlainPage, "Plain", 100, 50, "MS Sans Serif", 8, kPageStyle, nullptr, 0},
    {kViewTemplate, "", 300, 200, "MS Sans Serif", 8, kChildVisible, kViewItems, 1},
};
constexpr StringTableEntry kStrings[] = {{kFilterCaption, "FilterXXX"},
                                         {kStepCaption, "   Step 2:  Rate Activities   "}};
// The dialog count follows its table, but the string count is written out as 2 and has to grow
// with kStrings.
constexpr CResourceModule kModule{
    "sheet plus test", kDialogs, int(std::size(kDialogs)), nullptr, 0, nullptr, 0, kStrings, 2, nullptr, 0};

// Tells when it is deleted.
class CWatchedSheet : public CPropertySheetPlus {
public:
    CWatchedSheet(CWnd* parent, bool* deleted) : CPropertySheetPlus("PropSheet Caption", parent, 0), m_deleted(deleted)
    {
    }
    ~CWatchedSheet() override { *m_deleted = true; }

private:
    // Points at the fixture's flag, not owned. It outlives the sheet, so it can be read after the
    // sheet has gone.
    bool* m_deleted;
};

// Goes by way of screen coordinates, so rectangles of windows with different parents can be
// compared in one client area.
CRect RectIn(const CWnd& wnd, const CWnd& parent)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

// The registration is the first member: the module is there before the pages that name its
// templates and captions are constructed, and it goes after they have been destroyed.
class PropertySheetPlusTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.Create("view", WS_POPUP | WS_VISIBLE, CRect(0, 0, 700, 500), nullptr)); }
    void TearDown() override
    {
        // Destroying the window also deletes the sheet. A test may have done so already, directly
        // or through the host, and then the pointer is stale though not null; a test that made no
        // sheet leaves it null.
        if (sheet && !deleted)
            sheet->DestroyWindow();
        host.DestroyWindow();
    }

    // A heap sheet with the pages, made a visible child of the host.
    void MakeSheet(std::initializer_list<CPropertyPage*> pages)
    {
        // Made with new because the sheet deletes itself. The order of the pages gives the tab
        // indices, and the first page decides the sheet's font.
        sheet = new CWatchedSheet(&host, &deleted);
        for (CPropertyPage* page : pages)
            sheet->AddPage(page);
        ASSERT_TRUE(sheet->Create(&host, WS_CHILD | WS_VISIBLE));
    }

    ScopedResourceModule registration{&kModule};
    CWnd host;
    CPropertyPagePlus lists{kListPage, kStepCaption};
    // A caption id of 0 leaves the page with the title of its template.
    CPropertyPagePlus arial{kArialPage, 0};
    CPropertyPagePlus filter{kPlainPage, kFilterCaption};
    CWatchedSheet* sheet = nullptr;
    bool deleted = false;
};

TEST_F(PropertySheetPlusTest, ASheetInItsPagesFontIsNarrowedHeightenedAndItsChildrenShrunk)
{
    // The same sheet without the rescaling, for the sizes before it.
    CPropertySheet plain("plain", &host, 0);
    // The plain sheet gets a page of its own with the same template and caption, so that lists
    // stays free for the sheet under test and the two differ in nothing but the rescaling.
    CPropertyPagePlus same(kListPage, kStepCaption);
    plain.AddPage(&same);
    ASSERT_TRUE(plain.Create(&host, WS_CHILD));
    CRect plainClient;
    plain.GetClientRect(&plainClient);
    const CRect plainTab = RectIn(*plain.GetTabControl(), plain);

    MakeSheet({&lists});
    CRect client;
    sheet->GetClientRect(&client);
    EXPECT_EQ(client.Width(), plainClient.Width() - 2 * GetSystemMetrics(SM_CXDLGFRAME));
    EXPECT_EQ(client.Height(), plainClient.Height() + 66);
    const CRect tab = RectIn(*sheet->GetTabControl(), *sheet);
    // The tab control keeps its left edge, starts 2 pixels lower and ends 3 pixels further left
    // and 2 higher, so it is 3 narrower and 4 shorter than in the plain sheet.
    EXPECT_EQ(tab, CRect(plainTab.left, plainTab.top + 2, plainTab.right - 3, plainTab.bottom - 2));

    // The pages go onto the tab control's display area.
    CRect area = tab;
    // AdjustRect with FALSE turns the control's outer rectangle into its display area, in place.
    sheet->GetTabControl()->AdjustRect(FALSE, &area);
    EXPECT_EQ(sheet->m_rectPage, area);
    EXPECT_EQ(RectIn(lists, *sheet), area);
    // The page was declared after its sheet and is destructed before it, so the window is taken
    // down while both are whole.
    plain.DestroyWindow();
}

TEST_F(PropertySheetPlusTest, PagesShownLaterOpenOnThePageRectangle)
{
    MakeSheet({&lists, &filter});
    // The rectangle is changed by hand so that the page can match it only by reading m_rectPage
    // when it is shown; an area worked out afresh from the tab control would be 66 pixels taller.
    sheet->m_rectPage.bottom -= 66;
    ASSERT_TRUE(harness::Click(sheet->GetTabControl(), [&] {
        CRect tab;
        sheet->GetTabControl()->GetItemRect(1, &tab);
        return tab.CenterPoint();
    }()));
    EXPECT_EQ(sheet->GetActivePage(), &filter);
    EXPECT_EQ(RectIn(filter, *sheet), sheet->m_rectPage);
}

TEST_F(PropertySheetPlusTest, ThePageFontComesFromTheFirstPageAndTheTabsStayOnOneRow)
{
    CPropertyPagePlus more[10];
    sheet = new CWatchedSheet(&host, &deleted);
    for (CPropertyPage* page : {&arial, &lists, &filter})
        sheet->AddPage(page);
    for (CPropertyPagePlus& page : more)
        sheet->AddPage(&page);
    // Thirteen pages, 3 named and 10 from the array, would need more than one row if the tabs
    // could wrap; the checks below want a single row without TCS_MULTILINE.
    ASSERT_TRUE(sheet->Create(&host, WS_CHILD | WS_VISIBLE));
    LOGFONT logFont{};
    ASSERT_NE(sheet->GetFont(), nullptr);
    sheet->GetFont()->GetLogFont(&logFont);
    EXPECT_STREQ(logFont.lfFaceName, "Arial");
    EXPECT_EQ(sheet->GetTabControl()->GetFont(), sheet->GetFont());
    // A page shown later keeps its own template's font.
    ASSERT_TRUE(sheet->SetActivePage(1));
    ASSERT_NE(lists.GetFont(), nullptr);
    lists.GetFont()->GetLogFont(&logFont);
    EXPECT_STREQ(logFont.lfFaceName, "MS Sans Serif");

    CTabCtrl* tab = sheet->GetTabControl();
    EXPECT_FALSE(tab->GetStyle() & TCS_MULTILINE);
    EXPECT_EQ(tab->GetItemCount(), 13);
    EXPECT_EQ(tab->GetRowCount(), 1);
    // The pages in the array are locals and go before TearDown runs, so the sheet is destroyed
    // here; the deleted flag then keeps TearDown away from it.
    sheet->DestroyWindow();
}

// GetPageTitle returns the same buffer each time, so a caller has to use or copy one title before
// asking for the next: after the second call the first pointer reads as the step caption. With
// TRUE the last three characters are dropped, "FilterXXX" giving "Filter"; with FALSE the title
// comes whole, outer spaces included.
TEST_F(PropertySheetPlusTest, PageTitlesAreCutByThreeIntoOneSharedBuffer)
{
    CPropertyPagePlus shortTitle(kPlainPage, 0);   // "Plain"
    MakeSheet({&filter, &lists, &shortTitle});
    const char* first = sheet->GetPageTitle(0, TRUE);
    EXPECT_STREQ(first, "Filter");
    const char* second = sheet->GetPageTitle(1, FALSE);
    EXPECT_EQ(second, first);
    EXPECT_STREQ(first, "   Step 2:  Rate Activities   ");
    EXPECT_STREQ(sheet->GetPageTitle(0, FALSE), "FilterXXX");
    EXPECT_STREQ(sheet->GetPageTitle(2, TRUE), "Pl");

    CPropertyPagePlus three;
    three.m_psp.strTitle = "XXX";
    CPropertyPagePlus two;
    // One character shorter than the cut: the result is empty, as for a title of exactly three,
    // and not a negative length.
    two.m_psp.strTitle = "XX";
    sheet->AddPage(&three);
    sheet->AddPage(&two);
    EXPECT_STREQ(sheet->GetPageTitle(3, TRUE), "");
    EXPECT_STREQ(sheet->GetPageTitle(4, TRUE), "");
}

TEST_F(PropertySheetPlusTest, SheetAndPagesPaintGreyWithWhiteLists)
{
    MakeSheet({&lists});
    EXPECT_EQ(harness::PixelAt(sheet, CPoint(2, 2)), g_StockColors[SC_GRAY]);
    EXPECT_EQ(harness::PixelAt(&lists, CPoint(2, 2)), g_StockColors[SC_GRAY]);
    CWnd* list = lists.GetDlgItem(kListId);
    ASSERT_NE(list, nullptr);
    CRect inside;
    list->GetClientRect(&inside);
    EXPECT_EQ(harness::PixelAt(list, inside.CenterPoint()), g_StockColors[SC_WHITE]);
    EXPECT_EQ(sheet->SendMessage(WM_PROPSHEET_RESERVED, 1, 2), 0);
}

TEST_F(PropertySheetPlusTest, TheTakenOverTabControlDrawsGreyTabsWithBlackTitles)
{
    MakeSheet({&arial, &filter});
    CTabCtrlPlus tabs;
    // Binds this object to the window the sheet already made. From then on GetTabControl finds the
    // object through the window and returns it.
    ASSERT_TRUE(tabs.SubclassWindow(sheet->GetTabControl()->GetSafeHwnd()));
    tabs.ModifyStyle(0, TCS_OWNERDRAWFIXED);
    tabs.SetSheet(sheet);
    EXPECT_EQ(sheet->GetTabControl(), &tabs);

    // The first black column of a tab's title.
    auto titleLeft = [&](int item) {
        const QImage image = harness::GrabClient(&tabs);
        CRect rect;
        tabs.GetItemRect(item, &rect);
        // Scans column by column from the left, starting 2 pixels outside the item's rectangle
        // because the selected tab is drawn larger than it.
        for (int x = rect.left - 2; x < rect.right + 2; ++x)
            for (int y = rect.top - 2; y < rect.bottom; ++y)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0)
                    return x - rect.left;
        // Cannot be taken for a real result, since the scan finds nothing lower than -2.
        return -100;
    };
    // A title starts 4 pixels into its tab's inside; the selected tab's
    // inside is 2 pixels wider on the left, and its title 4 further in.
    const int whenNot = titleLeft(1);
    tabs.SetCurSel(1);
    const int whenSelected = titleLeft(1);
    tabs.SetCurSel(0);
    EXPECT_GE(whenNot, 5);
    // The selected tab's inside begins 2 pixels further left and its title 4 further in, so the
    // title moves by -2 + 4 = 2.
    EXPECT_EQ(whenSelected, whenNot + 2);
    CRect other;
    tabs.GetItemRect(1, &other);
    // Grey round the titles, and behind the tabs.
    EXPECT_EQ(harness::PixelAt(&tabs, CPoint(other.left + 2, other.top + 2)), g_StockColors[SC_GRAY]);
    CRect client;
    tabs.GetClientRect(&client);
    EXPECT_EQ(harness::PixelAt(&tabs, CPoint(client.right - 3, 1)), g_StockColors[SC_GRAY]);
    // The tab control object is a local bound to the sheet's child window, so that window goes
    // first.
    sheet->DestroyWindow();
}

TEST_F(PropertySheetPlusTest, TheSheetDeletesItselfWithItsWindow)
{
    MakeSheet({&filter});
    EXPECT_FALSE(deleted);
    // The sheet is destroyed as a child of the host and deletes itself on the way. The page
    // belongs to the fixture: it survives and merely loses its window.
    host.DestroyWindow();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(filter.GetSafeHwnd(), HWND());
}

// A form view that embeds a sheet as the tabbed screens do: made with the
// view, placed over a placeholder, its tab control taken over.
class CTabbedView : public CFormView {
public:
    // The test holds the view in a unique_ptr, so the view must not delete itself with its window
    // as well.
    CTabbedView() : CFormView(kViewTemplate) { m_bAutoDelete = FALSE; }

    void OnInitialUpdate() override
    {
        CFormView::OnInitialUpdate();
        CWnd* placeholder = GetDlgItem(kPlaceholder);
        const CRect place = RectIn(*placeholder, *this);
        // SWP_NOSIZE makes the two zeros count for nothing, so the sheet keeps its size. Passing
        // the placeholder as the window to follow puts the sheet right behind it in the child
        // order.
        sheet->SetWindowPos(placeholder, place.left - 6, place.top - 7, 0, 0, SWP_NOSIZE);
        placeholder->ShowWindow(SW_HIDE);
        CTabCtrl* tab = sheet->GetTabControl();
        tab->ModifyStyle(0, TCS_OWNERDRAWFIXED | TCS_RAGGEDRIGHT);
        tabs.SubclassWindow(tab->GetSafeHwnd());
        tabs.SetSheet(sheet);
    }

    CPropertyPagePlus first{kListPage, kStepCaption};
    CPropertyPagePlus second{kPlainPage, kFilterCaption};
    // Not owned: once created, the sheet deletes itself with its window, which goes with the
    // view's.
    CPropertySheetPlus* sheet = nullptr;
    CTabCtrlPlus tabs;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_CREATE)
            return CFormView::WindowProc(message, wParam, lParam);
        // The base class goes first, so that its failure returns before a sheet has been
        // allocated. Returning -1 from WM_CREATE makes the creation of the view fail.
        if (CFormView::WindowProc(message, wParam, lParam) == -1)
            return -1;
        sheet = new CPropertySheetPlus("PropSheet Caption", this, 0);
        sheet->AddPage(&first);
        sheet->AddPage(&second);
        // Without a window the sheet has nothing that would make it delete itself, so it is
        // deleted here.
        if (!sheet->Create(this, WS_CHILD | WS_VISIBLE)) {
            delete sheet;
            sheet = nullptr;
            return -1;
        }
        return 0;
    }
};

TEST_F(PropertySheetPlusTest, AFormViewEmbedsASheetAndDrawsItsTabs)
{
    CFrameWnd frame;
    frame.m_bAutoDelete = FALSE;
    ASSERT_TRUE(frame.Create(nullptr, "Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
    auto view = std::make_unique<CTabbedView>();
    ASSERT_TRUE(view->Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 500), &frame, AFX_IDW_PANE_FIRST));
    frame.SetActiveView(view.get(), FALSE);
    view->OnInitialUpdate();
    CPropertySheetPlus* sheet = view->sheet;
    ASSERT_NE(sheet, nullptr);
    const CRect place = RectIn(*view->GetDlgItem(kPlaceholder), *view);
    EXPECT_EQ(RectIn(*sheet, *view).TopLeft(), CPoint(place.left - 6, place.top - 7));
    EXPECT_EQ(sheet->GetTabControl(), &view->tabs);

    CRect tab;
    view->tabs.GetItemRect(1, &tab);
    ASSERT_TRUE(harness::Click(&view->tabs, tab.CenterPoint()));
    EXPECT_EQ(sheet->GetActivePage(), &view->second);
    EXPECT_EQ(RectIn(view->second, *sheet), sheet->m_rectPage);
    EXPECT_FALSE(view->first.IsWindowVisible());

    // Grey tabs with black titles, over a grey sheet.
    const QImage image = harness::GrabClient(&view->tabs);
    int black = 0;
    for (int x = tab.left; x < tab.right; ++x)
        for (int y = tab.top; y < tab.bottom; ++y)
            black += (image.pixel(x, y) & 0xFFFFFF) == 0;
    EXPECT_GT(black, 10);
    EXPECT_EQ(harness::PixelAt(&view->tabs, CPoint(tab.left + 2, tab.top + 2)), g_StockColors[SC_GRAY]);
    EXPECT_EQ(harness::PixelAt(sheet, CPoint(1, 1)), g_StockColors[SC_GRAY]);
    // Takes down the view's and the sheet's windows while the view object, with its pages and tab
    // control, is still alive.
    frame.DestroyWindow();
}

}   // namespace
