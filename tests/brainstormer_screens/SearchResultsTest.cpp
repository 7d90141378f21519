// The Career Brainstormer's results screen: the ranked career list with its
// bars and stars, its sorts, the criteria check buttons in basic and
// advanced mode, New Search, Career Categories and a click on a career.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/CareerDatabase.h"
#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerSearch.h"
#include "brainstormer/CareerTable.h"
#include "brainstormer/screens/CareerCategoriesDlg.h"
#include "brainstormer/screens/CareerInfoDlg.h"
#include "brainstormer/screens/CareerList.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchResults.h"
#include "framework/StockBrushes.h"
#include "generated/BrainstormerPictures.h"
#include "generated/BrainstormerResources.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

namespace {

// Activity ids the careers and the user's ratings share.
constexpr int kHelping = 10;
// The ids only have to agree between the career specs and RateActivities(): a career matches a
// rating when both carry the same id.
constexpr int kTeaching = 11;
constexpr int kRepairing = 12;

// Description and crosswalk are the same for all the careers made here, so title and activities
// are the only inputs that can tell two of them apart in a test.
CareerSpec Career(const char* title, std::vector<int> activities)
{
    CareerSpec career;
    career.title = title;
    career.description = "Works.";
    career.crosswalk1 = "11-1011.00";
    career.activityIds = std::move(activities);
    return career;
}

// Two pairs of careers with the same activities (ties that title order
// must settle), one career in between and one the user rated down. No
// title has a letter that reaches below the line, so a row's bottom pixel
// row shows the bar alone.
std::vector<CareerSpec> Careers()
{
    // The order of entry matters: both tied pairs stand here against the alphabet, Teacher before
    // Counselor and Mechanic before Electrician. A stable sort by match alone would leave them
    // that way round, so the expected A to Z order under equal matches proves that titles were
    // compared.
    return {Career("Teacher", {kHelping, kTeaching}),
            Career("Counselor", {kHelping, kTeaching}),
            Career("Nurse", {kHelping}),
            Career("Mechanic", {kRepairing}),
            Career("Electrician", {kRepairing}),
            Career("Librarian", {kTeaching})};
}

// A frame that notes which criteria pages the results ask for, and stays on
// the results (the real frame would go to the criteria screen).
class CNotingSearchFrame : public CSearchFrame {
public:
    // Holds the WPARAM of the page requests in order of arrival, which is the criteria id of the
    // page; the advanced mode test compares it with CRITERIA_ACTIVITIES and CRITERIA_FILTER.
    std::vector<WPARAM> shownPages;

    // No main toolbar here, and no data file.
    BOOL SetupToolbar() override { return TRUE; }
    BOOL LoadData() override { return TRUE; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Returning here without the base class is what keeps the results window open, so a test
        // can go on clicking in it after a page was asked for. Other messages must still reach
        // CSearchFrame.
        if (message == WM_SEARCH_SHOW_PAGE) {
            shownPages.push_back(wParam);
            return 0;
        }
        return CSearchFrame::WindowProc(message, wParam, lParam);
    }
};

// dynamic_cast gives null both for a missing control and for one of another class. Either way the
// caller gets a readable mismatch in the test output and no crash.
std::string Caption(CWnd* view, UINT id)
{
    auto* panel = dynamic_cast<CSSPNCtrl*>(view->GetDlgItem(static_cast<int>(id)));
    return panel ? panel->GetCaption().GetString() : "(no panel)";
}

// A QRgb keeps red in the high colour byte (0xAARRGGBB), a COLORREF in the lowest (0x00BBGGRR), so
// the channels are taken apart and put together again: 0xFFFF0000, opaque red, becomes 0x000000FF.
// The point must lie inside the image.
COLORREF Color(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// A shared colour as the screen shows it (without its palette flag).
COLORREF Stock(int index) { return g_StockColors[index] & 0x00FFFFFF; }
// The match is exact, so a pixel that text smoothing has tinted only slightly already counts as
// ink.
bool IsWhite(COLORREF c) { return c == Stock(SC_WHITE); }

// Gives each test a fresh career table, main window and application object; Open() then adds a
// search frame with the results in it. The constructor loads the careers before a window exists,
// and the destructor goes the other way, windows first and the database last, because the list
// reads its rows from the career records.
class SearchResultsTest : public testing::Test {
protected:
    // Runs once before the first test of this suite, and the fixture's destructor undoes none of
    // it. The plain TEST at the end belongs to another suite and does not get this set-up, so it
    // must do without pictures and brushes.
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        RegisterBrainstormerResources();
        RegisterBrainstormerPictures();
        GetStockBrushes().CreateBrushes();
    }

    SearchResultsTest()
    {
        LoadCareers(Careers());
        // The window is a member of the fixture, not a heap object, so it must not delete itself
        // when DestroyWindow() runs in the destructor.
        m_main.m_bAutoDelete = FALSE;
        m_main.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 1000, 720});
        m_main.ShowWindow(SW_SHOW);
        m_app.m_pMainWnd = &m_main;
    }
    ~SearchResultsTest() override
    {
        // The opener is static and outlives a test. The one set in the row click test captures
        // that test's locals by reference, and they are gone by the time this destructor runs.
        CSearchResults::SetDescriptionOpener(nullptr);
        if (m_main.GetSafeHwnd())
            m_main.DestroyWindow();
        // Members go in reverse order of declaration, so m_main dies before m_app. Without this
        // line the application would keep a pointer to a dead window.
        m_app.m_pMainWnd = nullptr;
        // Messages still in the queue are handled while the career records exist; the table is
        // freed only after that.
        harness::DeliverPosted();
        FreeCareerDatabase();
    }

    // Called by the constructor, and again by a test that wants another set of careers, which must
    // happen before Open() so that the first search sees them. A failed ASSERT_TRUE leaves only
    // this function: the failure is recorded, PrepareCareerData() is skipped and the caller
    // carries on.
    void LoadCareers(const std::vector<CareerSpec>& careers)
    {
        m_db = WriteCareerDb(careers);
        DWORD version = 0;
        ASSERT_TRUE(TheCareerTable().LoadFromBytes(m_db.data(), m_db.size(), "occ.db", &version));
        PrepareCareerData();
    }

    // The user's activity ratings: helping +2, teaching +1, repairing -2,
    // included; the character traits included but all neutral, that is
    // not yet defined.
    static void RateActivities(CSearchFrame& frame)
    {
        const RatingItem activities[] = {{kHelping, 2}, {kTeaching, 1}, {kRepairing, -2}};
        // The last argument is the length of the array and has to follow it when ratings are
        // added.
        frame.GetCriteriaList(CRITERIA_ACTIVITIES).SetItems(activities, 3);
        frame.SetIncluded(CRITERIA_ACTIVITIES, TRUE);
        // Two entries, both rated 0: the list is not empty, yet it counts as undefined. This makes
        // "included" and "used by the search" differ, which several tests build on.
        const RatingItem traits[] = {{35, 0}, {44, 0}};
        frame.GetCriteriaList(CRITERIA_TRAITS).SetItems(traits, 2);
        frame.SetIncluded(CRITERIA_TRAITS, TRUE);
    }

    // Opens the results in a Career Brainstormer frame whose criteria the
    // set-up gave.
    CSearchResults* Open(const std::function<void(CSearchFrame&)>& setUp = RateActivities)
    {
        m_frame = new CNotingSearchFrame;
        // The criteria go in before the view is created. The tests find a finished ranking as soon
        // as Open() returns, without a press of New Search, so ratings set any later would miss
        // that first search.
        setUp(*m_frame);
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CSearchResults);
        if (!m_frame->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, &m_main, &context))
            return nullptr;
        // LoadFrame() creates the view; this call sends it its initial update, with no document,
        // and shows the frame. Work that was posted meanwhile is then delivered, so callers see
        // the settled screen.
        m_frame->InitialUpdateFrame(nullptr, TRUE);
        harness::DeliverPosted();
        // The view fills the frame's client area under the standard pane id. A view of another
        // class comes back as null, which callers catch with ASSERT_NE.
        return dynamic_cast<CSearchResults*>(m_frame->GetDlgItem(AFX_IDW_PANE_FIRST));
    }

    // Reads the titles back from the list control and not from the frame's result list, so a
    // comparison covers the order and also the step from row to career.
    static std::vector<std::string> Titles(CSearchResults* view)
    {
        std::vector<std::string> titles;
        CCareerList* list = view->GetCareerList();
        for (int row = 0; row < list->GetItemCount(); ++row)
            titles.push_back(list->GetItemText(row, 0).GetString());
        return titles;
    }

    static int SortArrow(CSearchResults* view, int column)
    {
        // lParam starts at -2, which is neither arrow value, so a GetItem() that fills in nothing
        // cannot pass for 0 or 1. In the tests 1 goes with a column's first direction (A to Z, or
        // highest match first) and 0 with the reverse.
        HDITEM item{HDI_LPARAM, 0, nullptr, 0, 0, -2};
        view->GetCareerList()->GetHeaderCtrl()->GetItem(column, &item);
        return static_cast<int>(item.lParam);
    }

    // The centre of a check button's face or check box, in its client area.
    static CPoint FaceOf(CCriteriaCheckButton* button) { return button->GetFaceRect().CenterPoint(); }
    // In basic mode a click on either point toggles the button. In advanced mode only this one
    // does, so tests there must choose the point with care.
    static CPoint CheckOf(CCriteriaCheckButton* button) { return button->GetCheckRect().CenterPoint(); }

    CWinApp m_app;
    CMDIFrameWnd m_main;
    std::vector<std::uint8_t> m_db;
    // Set by Open() and null before it. The fixture never deletes the frame; its window is a child
    // of m_main and goes down with it.
    CNotingSearchFrame* m_frame = nullptr;
};

TEST_F(SearchResultsTest, TheFirstSearchRanksTheCareersWithBarsStarsAndTheCount)
{
    harness::CScriptedMessageBoxes boxes;
    CSearchResults* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(boxes.Count(), 0);   // every picture loaded
    EXPECT_EQ(view->GetHelpID(), 777);

    // The traits are included but not defined: left out of the search.
    const CSearchCriteria& criteria = m_frame->GetCriteria();
    EXPECT_TRUE(criteria.m_ActivitySummary.m_bEnabled);
    EXPECT_FALSE(criteria.m_TraitSummary.m_bEnabled);
    EXPECT_TRUE(view->GetCheckButton(CRITERIA_TRAITS)->IsDisabled());

    // Best match first; equal matches A to Z.
    const std::vector<std::string> ranked = {"Nurse", "Counselor", "Teacher", "Librarian", "Electrician", "Mechanic"};
    // A plain sum of ratings would put Teacher (2 + 1 = 3) above Nurse (2). Nurse is expected
    // first, so an extra activity with a weaker rating has to lower a match, not raise it.
    EXPECT_EQ(Titles(view), ranked);
    EXPECT_EQ(Caption(view, IDC_RESULTS_COUNT), "6 careers listed");
    EXPECT_EQ(view->GetCareersListed(), 6);
    EXPECT_TRUE(view->GetDlgItem(IDC_RESULTS_CATEGORIES)->IsWindowEnabled());
    EXPECT_FALSE(view->GetDlgItem(IDC_RESULTS_CORNER_ANCHOR)->IsWindowVisible());
    EXPECT_FALSE(view->GetDlgItem(IDC_RESULTS_CORNER_END)->IsWindowVisible());
    EXPECT_EQ(SortArrow(view, CCareerList::kMatchColumn), 1);

    CCareerList* list = view->GetCareerList();
    // One picture serves all the rows, so nothing may change the list between this line and the
    // end of the loop.
    const QImage image = harness::GrabClient(list);
    const int w0 = list->GetColumnWidth(0);
    for (int row = 0; row < list->GetItemCount(); ++row) {
        SCOPED_TRACE(ranked[static_cast<std::size_t>(row)]);
        const CareerRecord* record = list->GetRecord(row);
        ASSERT_NE(record, nullptr);
        CRect r;
        ASSERT_TRUE(list->GetItemRect(row, &r, LVIR_BOUNDS));
        const int bar = CCareerList::BarWidth(w0, record->score);
        const int y = r.bottom - 1;
        // The bar is light blue with a dark last pixel. At a width of 2 the middle (2 / 2 = 1) is
        // also the last pixel (2 - 1 = 1), and the two colour checks would contradict each other;
        // from 3 on they are distinct.
        if (bar > 2) {
            EXPECT_EQ(Color(image, r.left + bar / 2, y), Stock(SC_LT_BLUE));
            EXPECT_EQ(Color(image, r.left + bar - 1, y), Stock(SC_DK_TURQUOISE));
        }
        // The pixel looked at is bar + 1, and the guard keeps it inside the title cell. With a
        // cell of 200 and a bar of 197 it is pixel 198; at 198 the check is skipped, as it would
        // read the rating column.
        if (bar + 2 < w0) {
            EXPECT_TRUE(IsWhite(Color(image, r.left + bar + 1, y)));
        }

        // Stars by display value: three for the best, a question mark for
        // the weakest, in the rating cell at (6, 1).
        const int level = list->RatingLevel(record->score);
        const int x0 = r.left + w0 + 6;
        bool inked = false, inkedPastFirstStar = false, inkedThirdStar = false;
        // The picture area is three stars of 17 pixels each, 51 in all. Ink at or beyond 17 means
        // a second star, at or beyond 34 a third. The row's bottom limits the scan so that a low
        // row does not pick up ink from the one beneath.
        for (int py = r.top + 1; py < r.top + 14 && py < r.bottom; ++py) {
            for (int px = x0; px < x0 + 51; ++px) {
                const bool ink = !IsWhite(Color(image, px, py));
                inked |= ink;
                inkedPastFirstStar |= ink && px >= x0 + 17;
                inkedThirdStar |= ink && px >= x0 + 34;
            }
        }
        // Level -1 is the question mark. It is not 0, so ink is expected, but only within the
        // first 17 pixels, and the next two checks must come out false.
        EXPECT_EQ(inked, level != 0);
        EXPECT_EQ(inkedPastFirstStar, level >= 2);
        EXPECT_EQ(inkedThirdStar, level == 3);
    }
    EXPECT_EQ(list->RatingLevel(list->GetRecord(0)->score), 3);
    EXPECT_EQ(list->RatingLevel(list->GetRecord(5)->score), -1);
}

TEST_F(SearchResultsTest, BarsStayInsideTheirCellAndEliminatedOrZeroScoresShowNone)
{
    CSearchResults* view = Open();
    ASSERT_NE(view, nullptr);
    CCareerList* list = view->GetCareerList();
    const int w0 = list->GetColumnWidth(0);

    // Width by score in a 200-pixel cell.
    struct BarCase {
        float score;
        int width;
    };
    // The width is the score as a percentage of the cell, cut down to whole pixels and held
    // between 0 and the cell: 0.4 gives 0.8 and so 0, 50 gives 100, 150 would give 300 and stops
    // at 200. NAN compares false with everything, so a simple pair of range checks would let it
    // through.
    for (const BarCase& c : {BarCase{-5.0f, 0}, BarCase{SCORE_ELIMINATED, 0}, BarCase{0.0f, 0}, BarCase{0.4f, 0},
                             BarCase{50.0f, 100}, BarCase{100.0f, 200}, BarCase{150.0f, 200}, BarCase{NAN, 0}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(CCareerList::BarWidth(200, c.score), c.width);
    }

    // Scores a search never gives, straight into the records: each row on
    // its own, so that no bar joins a neighbour's.
    const float scores[] = {150.0f, -5.0f, 40.0f, SCORE_ELIMINATED, 0.0f, 100.0f};
    CareerTable& table = TheCareerTable();
    // The scores array has one entry for each of the six careers; with a larger career set this
    // loop would read past its end.
    for (int i = 0; i < table.GetCount(); ++i)
        table.GetRecord(i).score = scores[i];
    // A result list holds record indices and ends with -1. Naming the records in their own order
    // bypasses the ranking, so bars of 150, 40 and 100 are kept apart by rows that have none.
    m_frame->GetResultList() = {0, 1, 2, 3, 4, 5, -1};
    m_frame->SetDisplayScale(1.0f, 0.0f);
    view->UpdateCount();
    harness::DeliverPosted();
    const QImage image = harness::GrabClient(list);
    for (int row = 0; row < list->GetItemCount(); ++row) {
        const float score = list->GetRecord(row)->score;
        SCOPED_TRACE(score);
        CRect r;
        ASSERT_TRUE(list->GetItemRect(row, &r, LVIR_BOUNDS));
        const int y = r.bottom - 1;
        // Nothing of the bar in the rating column, before its picture.
        for (int x = r.left + w0; x < r.left + w0 + 6; ++x)
            EXPECT_TRUE(IsWhite(Color(image, x, y))) << x;
        const bool bar = score > 0.0f;
        EXPECT_EQ(IsWhite(Color(image, r.left, y)), !bar);
        if (score >= 100.0f) {
            // From 100 up the bar fills the cell, so its dark end must sit on the cell's very last
            // pixel. The 150 case shows that the limit moves the end as well and does not merely
            // cut the bar off.
            EXPECT_EQ(Color(image, r.left + w0 - 1, y), Stock(SC_DK_TURQUOISE));
        }
        // An eliminated career shows its title alone.
        if (score == SCORE_ELIMINATED) {
            // Scans 63 pixels, beyond the 6 + 51 that the stars can take, and stops at the image's
            // edge. ASSERT_TRUE ends the test at the first inked pixel, where EXPECT_TRUE could
            // report hundreds.
            for (int x = r.left + w0; x < r.left + w0 + 63 && x < image.width(); ++x)
                for (int py = r.top; py < r.bottom; ++py)
                    ASSERT_TRUE(IsWhite(Color(image, x, py))) << x << "," << py;
        }
    }
}

TEST_F(SearchResultsTest, TheRatingsStayInSightBesideTheScrollBarOfALongList)
{
    std::vector<CareerSpec> careers;
    // Sized at the start and kept until after the load, so the strings do not move and the c_str()
    // pointers stay good however a spec holds its title.
    std::vector<std::string> titles(60);
    for (int i = 0; i < 60; ++i) {
        titles[static_cast<std::size_t>(i)] = "Career " + std::to_string(100 + i);
        careers.push_back(Career(titles[static_cast<std::size_t>(i)].c_str(), {i % 2 ? kHelping : kTeaching}));
    }
    LoadCareers(careers);
    CSearchResults* view = Open();
    ASSERT_NE(view, nullptr);
    CCareerList* list = view->GetCareerList();
    ASSERT_EQ(list->GetItemCount(), 60);
    // Without a vertical scroll bar the width check below would prove nothing, so the test stops
    // here if 60 rows happen to fit.
    ASSERT_TRUE(list->GetStyle() & WS_VSCROLL);
    CRect client;
    list->GetClientRect(&client);
    // The client width leaves out the scroll bar. Equal sums mean that the title column alone gave
    // up the space and that the rating column is neither cut off nor pushed out of view.
    EXPECT_EQ(list->GetColumnWidth(0) + list->GetColumnWidth(1), client.Width());
    EXPECT_EQ(list->GetColumnWidth(1), CCareerList::kRatingColumnWidth);
}

TEST_F(SearchResultsTest, SortsByTitleAndByMatchBothWaysKeepingEqualMatchesInTitleOrder)
{
    CSearchResults* view = Open();
    ASSERT_NE(view, nullptr);
    CCareerList* list = view->GetCareerList();
    CHeaderCtrl* header = list->GetHeaderCtrl();
    // Posted messages are delivered before the lambda returns, so titles and arrows can be read
    // straight after a call.
    const auto clickHeader = [&](int column) {
        CRect item;
        ASSERT_TRUE(header->GetItemRect(column, &item));
        harness::Click(header, item.CenterPoint());
        harness::DeliverPosted();
    };

    // Match again: lowest first, ties still A to Z.
    clickHeader(CCareerList::kMatchColumn);
    // Turning the whole list upside down would put Mechanic before Electrician and Teacher before
    // Counselor. Only the match order may flip; the title order within a tie stays.
    EXPECT_EQ(Titles(view),
              (std::vector<std::string>{"Electrician", "Mechanic", "Librarian", "Counselor", "Teacher", "Nurse"}));
    EXPECT_EQ(SortArrow(view, CCareerList::kMatchColumn), 0);
    EXPECT_EQ(list->GetSortFlag(CCareerList::kMatchColumn), 0);

    // Title: A to Z whatever its flag was, then Z to A.
    clickHeader(CCareerList::kTitleColumn);
    EXPECT_EQ(Titles(view),
              (std::vector<std::string>{"Counselor", "Electrician", "Librarian", "Mechanic", "Nurse", "Teacher"}));
    EXPECT_EQ(SortArrow(view, CCareerList::kTitleColumn), 1);
    EXPECT_TRUE(harness::UpdateCommand(view, ID_VIEW_SORT_TITLE).m_nCheck == 1);
    EXPECT_FALSE(harness::UpdateCommand(view, ID_VIEW_SORT_MATCH).m_nCheck == 1);
    // Choosing the column that is already sorted reverses it, from the menu just as from the
    // header.
    ASSERT_TRUE(harness::SendCommand(view, ID_VIEW_SORT_TITLE));
    EXPECT_EQ(Titles(view),
              (std::vector<std::string>{"Teacher", "Nurse", "Mechanic", "Librarian", "Electrician", "Counselor"}));
    EXPECT_EQ(SortArrow(view, CCareerList::kTitleColumn), 0);

    // Match from the menu: highest first, and equal matches keep the
    // reversed title order the user chose.
    ASSERT_TRUE(harness::SendCommand(view, ID_VIEW_SORT_MATCH));
    // The match flag was left at 0 by the earlier header click, yet coming back from another
    // column starts at highest first again.
    EXPECT_EQ(Titles(view),
              (std::vector<std::string>{"Nurse", "Teacher", "Counselor", "Librarian", "Mechanic", "Electrician"}));
    EXPECT_EQ(SortArrow(view, CCareerList::kMatchColumn), 1);
    EXPECT_TRUE(harness::UpdateCommand(view, ID_VIEW_SORT_MATCH).m_nCheck == 1);

    // A new search keeps the sort: Z to A under equal matches.
    ASSERT_TRUE(harness::ClickControl(view, IDC_RESULTS_NEW_SEARCH));
    EXPECT_EQ(Titles(view),
              (std::vector<std::string>{"Nurse", "Teacher", "Counselor", "Librarian", "Mechanic", "Electrician"}));
}

TEST_F(SearchResultsTest, CheckButtonsToggleOnTheFaceInBasicModeAndLeadToThePagesInAdvancedMode)
{
    harness::CScriptedMessageBoxes boxes;
    CSearchResults* view = Open();
    ASSERT_NE(view, nullptr);
    CCriteriaCheckButton* activities = view->GetCheckButton(CRITERIA_ACTIVITIES);
    CCriteriaCheckButton* traits = view->GetCheckButton(CRITERIA_TRAITS);
    CCriteriaCheckButton* filter = view->GetCheckButton(CRITERIA_FILTER);
    EXPECT_TRUE(activities->IsChecked());
    EXPECT_FALSE(filter->IsWindowVisible());
    EXPECT_FALSE(m_frame->IsModified());

    // Basic: the face toggles, and the search is not run yet.
    harness::Click(activities, FaceOf(activities));
    EXPECT_FALSE(activities->IsChecked());
    // The check is only a pending choice. The frame's own flag stays as it was until New Search
    // takes the checks over, which the end of this test confirms for the same button.
    EXPECT_TRUE(m_frame->IsIncluded(CRITERIA_ACTIVITIES));
    EXPECT_TRUE(m_frame->IsModified());
    harness::Click(activities, CheckOf(activities));
    EXPECT_TRUE(activities->IsChecked());

    // Criteria not yet defined cannot be checked.
    const BOOL traitsChecked = traits->IsChecked();
    harness::Click(traits, FaceOf(traits));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_GE(boxes.Boxes()[0].text.Find("You have not yet defined your character traits career-suitability "
                                         "criteria.\r\n\r\nPlease complete the Attribute Ratings Exercise to "
                                         "define this criteria."),
              0);
    EXPECT_EQ(traits->IsChecked(), traitsChecked);
    // The message box comes up in the middle of the click. The button must not be left held down
    // afterwards, or later mouse input would still go to it.
    EXPECT_EQ(view->GetPressedButton(), nullptr);

    // Advanced: the filter shows, the face leads to the page and leaves
    // the check alone; only the check box toggles.
    ASSERT_TRUE(harness::ClickControl(view, IDC_RESULTS_ADVANCED));
    EXPECT_TRUE(m_frame->IsAdvancedMode());
    EXPECT_TRUE(filter->IsWindowVisible());
    CString caption;
    view->GetDlgItem(IDC_RESULTS_ADVANCED)->GetWindowText(caption);
    EXPECT_STREQ(caption, "Basic <<");
    harness::Click(activities, FaceOf(activities));
    harness::DeliverPosted();
    EXPECT_TRUE(activities->IsChecked());
    // Exactly one entry: the basic mode clicks before the switch must not have asked for a page
    // either.
    EXPECT_EQ(m_frame->shownPages, std::vector<WPARAM>{CRITERIA_ACTIVITIES});
    harness::Click(filter, FaceOf(filter));
    harness::DeliverPosted();
    EXPECT_EQ(m_frame->shownPages, (std::vector<WPARAM>{CRITERIA_ACTIVITIES, CRITERIA_FILTER}));
    // The set-up gave the filter no items, yet its box can be checked; the refusal seen for the
    // traits does not apply to it.
    harness::Click(filter, CheckOf(filter));
    EXPECT_TRUE(filter->IsChecked());
    harness::Click(activities, CheckOf(activities));
    EXPECT_FALSE(activities->IsChecked());
    EXPECT_EQ(m_frame->shownPages.size(), 2u);

    // Back to basic: the filter's check goes, and the next search leaves
    // it out.
    ASSERT_TRUE(harness::ClickControl(view, IDC_RESULTS_ADVANCED));
    EXPECT_FALSE(m_frame->IsAdvancedMode());
    EXPECT_FALSE(filter->IsWindowVisible());
    EXPECT_FALSE(filter->IsChecked());
    // Leaving advanced mode cleared the button, so the frame's flag is set by hand here. Otherwise
    // New Search would have nothing to leave out and the checks below would pass for the wrong
    // reason.
    m_frame->SetIncluded(CRITERIA_FILTER, TRUE);
    ASSERT_TRUE(harness::ClickControl(view, IDC_RESULTS_NEW_SEARCH));
    EXPECT_FALSE(m_frame->IsIncluded(CRITERIA_FILTER));
    EXPECT_FALSE(m_frame->GetCriteria().m_Filter.m_bEnabled);
    // The activities were unchecked by their box in advanced mode, and that choice survives the
    // switch back and takes effect with this search.
    EXPECT_FALSE(m_frame->IsIncluded(CRITERIA_ACTIVITIES));
    EXPECT_FALSE(m_frame->GetCriteria().m_ActivitySummary.m_bEnabled);
    // Without attribute criteria the categories have nothing to show.
    EXPECT_FALSE(view->GetDlgItem(IDC_RESULTS_CATEGORIES)->IsWindowEnabled());
    EXPECT_FALSE(view->GetDlgItem(IDC_RESULTS_CATEGORIES_CAPTION)->IsWindowEnabled());
}

TEST_F(SearchResultsTest, NewSearchLeavesOutIncludedListsThatAreNotDefined)
{
    CSearchResults* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(harness::ClickControl(view, IDC_RESULTS_NEW_SEARCH));
    const CSearchCriteria& criteria = m_frame->GetCriteria();
    EXPECT_TRUE(criteria.m_ActivitySummary.m_bEnabled);
    EXPECT_FALSE(criteria.m_TraitSummary.m_bEnabled);
    EXPECT_TRUE(m_frame->IsIncluded(CRITERIA_TRAITS));   // the user's choice stands
    CCareerList* list = view->GetCareerList();
    ASSERT_EQ(list->GetItemCount(), 6);
    // Ratings that are all 0 have no spread, and a score or scale derived from them could end up
    // as NaN or infinity. Finite values show that the undefined traits stayed out of the
    // arithmetic.
    for (int row = 0; row < list->GetItemCount(); ++row)
        EXPECT_TRUE(std::isfinite(list->GetRecord(row)->score));
    EXPECT_TRUE(std::isfinite(m_frame->GetDisplayFactor()));
}

TEST_F(SearchResultsTest, TheCountNamesOneCareerInTheSingularAndNoneInThePlural)
{
    CSearchResults* view = Open();
    ASSERT_NE(view, nullptr);
    struct CountCase {
        std::vector<int> results;
        const char* caption;
    };
    for (const CountCase& c : {CountCase{{2, -1}, "1 career listed"}, CountCase{{-1}, "0 careers listed"},
                               CountCase{{0, 1, -1}, "2 careers listed"}}) {
        SCOPED_TRACE(c.caption);
        m_frame->GetResultList() = c.results;
        view->UpdateCount();
        EXPECT_EQ(Caption(view, IDC_RESULTS_COUNT), c.caption);
        // The closing -1 is part of the vector but not a career, so {2, -1} has size 2 and counts
        // 1, and {-1} counts 0.
        EXPECT_EQ(view->GetCareersListed(), static_cast<int>(c.results.size()) - 1);
    }
}

TEST_F(SearchResultsTest, AClickOnARowOpensThatCareersDescription)
{
    CSearchResults* view = Open();
    ASSERT_NE(view, nullptr);
    std::vector<int> opened;
    CSearchResults::SetDescriptionOpener([&](CSearchResults* from, int row) {
        EXPECT_EQ(from, view);
        // The row's selection has to be gone already when the opener is called, not just after it
        // returns.
        EXPECT_EQ(from->GetCareerList()->GetSelectedCount(), 0u);
        opened.push_back(row);
    });
    CCareerList* list = view->GetCareerList();
    CRect row;
    ASSERT_TRUE(list->GetItemRect(2, &row, LVIR_BOUNDS));
    harness::Click(list, row.CenterPoint());
    ASSERT_EQ(opened, std::vector<int>{2});
    EXPECT_STREQ(TheCareerTable().GetTitle(view->FindCareer(2)), "Teacher");
    // Rows run from 0 to 5 here, so these are the nearest values outside on both sides; -1 is the
    // answer for no career.
    EXPECT_EQ(view->FindCareer(-1), -1);
    EXPECT_EQ(view->FindCareer(6), -1);

    // Below the last row, and in an empty list, a click does nothing.
    CRect last;
    ASSERT_TRUE(list->GetItemRect(5, &last, LVIR_BOUNDS));
    CRect client;
    list->GetClientRect(&client);
    // Makes sure that the click three pixels under the last row still lands inside the list. If
    // the rows filled the window, the click would miss the list and the test would say nothing.
    ASSERT_LT(last.bottom + 4, client.bottom);
    harness::Click(list, CPoint(last.CenterPoint().x, last.bottom + 3));
    m_frame->GetResultList() = {-1};
    view->UpdateCount();
    // The same point opened Teacher above, so only the emptied list can explain why nothing opens
    // now.
    harness::Click(list, row.CenterPoint());
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SearchResultsTest, ByDefaultAClickOnARowShowsTheCareerDescriptionOfThatCareer)
{
    CSearchResults* view = Open();
    ASSERT_NE(view, nullptr);
    // Null selects the built-in behaviour, which opens the real description dialog.
    CSearchResults::SetDescriptionOpener(nullptr);
    harness::CScriptedDialogs dialogs;
    CString caption;
    bool registered = false;
    // Runs while the dialog is open, the only time its caption and its registration with the view
    // can be seen. The returned IDCANCEL closes it, and the click below returns after that.
    dialogs.AnswerOnce(CCareerInfoDlg::IDD, [&](CDialog& dlg) {
        dlg.GetWindowText(caption);
        registered = view->GetOpenDescription() == &dlg;
        return IDCANCEL;
    });
    CRect row;
    ASSERT_TRUE(view->GetCareerList()->GetItemRect(2, &row, LVIR_BOUNDS));
    harness::Click(view->GetCareerList(), row.CenterPoint());
    EXPECT_EQ(dialogs.OpenCount(CCareerInfoDlg::IDD), 1);
    EXPECT_EQ(caption, TheCareerTable().GetTitle(view->FindCareer(2)));
    EXPECT_TRUE(registered);
    // The pointer must be cleared once the dialog has closed, or the view would keep the address
    // of a dialog that is gone.
    EXPECT_EQ(view->GetOpenDescription(), nullptr);
}

TEST_F(SearchResultsTest, CareerCategoriesOpensTheCategoriesOfTheAttributeCriteria)
{
    CSearchResults* view = Open();
    ASSERT_NE(view, nullptr);
    harness::CScriptedDialogs dialogs;
    bool shown = false;
    dialogs.AnswerOnce(CCareerCategoriesDlg::IDD, [&](CDialog&) {
        shown = true;
        return IDOK;
    });
    // The button works here because the activities are part of the search; without attribute
    // criteria it is disabled.
    ASSERT_TRUE(harness::ClickControl(view, IDC_RESULTS_CATEGORIES));
    EXPECT_TRUE(shown);
}

TEST(SearchResultsText, TheCategoriesExplanationNamesTheEnabledAttributeCriteria)
{
    // Rich text: the name is set in bold underline, then \plain resets the format and \b brings
    // back bold for the words that follow. The blank after the last control word only ends it and
    // does not print.
    const std::string a = R"(\plain\f4\fs22\ul\b activity\plain\f4\fs22\b )";
    const std::string t = R"(\plain\f4\fs22\ul\b character trait\plain\f4\fs22\b )";
    const std::string w = R"(\plain\f4\fs22\ul\b work context\plain\f4\fs22\b )";
    struct TextCase {
        BOOL activities, traits, contexts;
        std::string named;
    };
    // One name stands alone, two are joined by "and", three take commas with a last ", and". The
    // case without activities shows that the joining depends on how many are enabled, not on which
    // comes first.
    for (const TextCase& c :
         {TextCase{TRUE, FALSE, FALSE, a}, TextCase{TRUE, FALSE, TRUE, a + " and " + w},
          TextCase{TRUE, TRUE, TRUE, a + ", " + t + ", and " + w}, TextCase{FALSE, TRUE, TRUE, t + " and " + w}}) {
        SCOPED_TRACE(c.named);
        const std::string text = CSearchResults::BuildCategoriesText(c.activities, c.traits, c.contexts).GetString();
        EXPECT_NE(text.find("based on analysis of your " + c.named + " criteria.\\par \\par Click on a category"),
                  std::string::npos);
        // The closing brace ends the rich text group and so must be the very last character.
        EXPECT_TRUE(text.ends_with(R"(suited to careers in the category\par })"));
    }
}

}   // namespace
