// The criteria screen of the Career Brainstormer: its sheet of criteria
// pages in the frame, the tabs' check boxes, the weight editors, Reset
// Criteria, Open Test, the take-over of new results, the search it builds,
// the tip flag of the page shown, and the filter page's headings, refill
// and tips.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/CareerDatabase.h"
#include "app/screens/BkgndView.h"
#include "app/screens/MultiDocTemplateEx.h"
#include "app/screens/TestLauncher.h"
#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/screens/BrainstormerScreens.h"
#include "brainstormer/screens/IntroViewSearch.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchPage.h"
#include "brainstormer/screens/SearchPropSheet.h"
#include "brainstormer/screens/SearchView.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "framework/StockBrushes.h"
#include "framework/TipGuide.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/base/BitmapResources.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/brainstormer/CareerTestSupport.h"
#include "tests/framework/PictureTest.h"
#include "tests/support/ListDrag.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

// The Career Brainstormer's frame without a data file.
class CSearchTestFrame : public CSearchFrame {
    DECLARE_DYNCREATE(CSearchTestFrame)
public:
    // Reports success without reading anything, so the frame opens on an empty career table. A
    // test that needs careers loads them into the table itself before it calls Show.
    BOOL LoadData() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CSearchTestFrame, CSearchFrame)

// The main screen's frame, and a component's frame and view for the
// stand-in launchers of the exercises; the view notes the view class and
// start index its launcher was asked for.
class CMainScreenTestFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CMainScreenTestFrame)
public:
    CMainScreenTestFrame() { SetFrameInfo(kBackgroundFrameName, "", "", 33074); }
    BOOL LoadData() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CMainScreenTestFrame, CSerialFrame)

class CExerciseTestFrame : public CSerialFrame {
    // The launcher and the document template are given this class through RUNTIME_CLASS alone, so
    // it has to be creatable at run time, as does the view below.
    DECLARE_DYNCREATE(CExerciseTestFrame)
public:
    CExerciseTestFrame() { SetFrameInfo("Exercise", "", "", 32813); }
    BOOL LoadData() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CExerciseTestFrame, CSerialFrame)

class CExerciseTestView : public CIntroViewSearch {
    DECLARE_DYNCREATE(CExerciseTestView)
public:
    // Static because the framework creates the view and the test holds no pointer to it
    // beforehand. The start value -2 matches none of the expected indexes (-1, 0, 1, 2), so
    // finding it afterwards means that no launcher was read.
    static inline int s_startIndex = -2;
    // Goes through all launcher slots and keeps the index of the last one that is set. The Open
    // Test case fills at most one slot at a time, so this is the launcher that opened the view.
    // The index is read here, during the opening, because it is pending only for that launch.
    void OnInitialUpdate() override
    {
        CIntroViewSearch::OnInitialUpdate();
        for (int i = 0; i < LAUNCHER_COUNT; ++i)
            if (CTestLauncher* launcher = CTestLauncher::Get(i))
                s_startIndex = launcher->GetPendingIndex();
    }
};
IMPLEMENT_DYNCREATE(CExerciseTestView, CIntroViewSearch)

namespace {

// Which picture a tab box shows: two of its pixels tell, one in the box's
// well (white, or grey while pressed) and one on the check mark.
struct BoxLook {
    COLORREF well;
    COLORREF mark;
    // Two looks are equal when both pixels match, which is what lets EXPECT_EQ compare a drawn box
    // with a picture.
    bool operator==(const BoxLook&) const = default;
};
// Used by the test library to print a look when a comparison fails. The colours are easier to read
// in hex; the stream is set back to decimal so that numbers printed after it are not changed.
[[maybe_unused]] std::ostream& operator<<(std::ostream& out, const BoxLook& look)
{
    return out << std::hex << "{well " << look.well << ", mark " << look.mark << "}" << std::dec;
}
// Offsets from the top-left corner of a box. The same two offsets are used inside the stored
// picture and on the tab control, so both sides of a comparison read the same spot.
const CPoint kWellPixel(3, 5);
const CPoint kMarkPixel(7, 7);

// Loads the picture afresh and samples it at the two offsets. The expected colours thus come from
// the resources themselves, and no colour values need to be kept in the tests.
BoxLook LookOfPicture(UINT id)
{
    CDIB dib;
    if (!dib.Load(id)) {
        // A non-fatal failure, since the fatal ASSERT macros cannot be used in a function that
        // returns a value. The test goes on with a look whose two colours are 0.
        ADD_FAILURE() << "no picture " << id;
        return {};
    }
    return {DibColor(dib, kWellPixel.x, kWellPixel.y), DibColor(dib, kMarkPixel.x, kMarkPixel.y)};
}
BoxLook Checked() { return LookOfPicture(CCriteriaTabCtrl::kBoxChecked); }
BoxLook CheckedPressed() { return LookOfPicture(CCriteriaTabCtrl::kBoxCheckedPressed); }
BoxLook Empty() { return LookOfPicture(CCriteriaTabCtrl::kBoxEmpty); }
// An undefined type's box is drawn with the picture of an empty box held down. The pixels alone
// cannot tell those two states apart, so the tests ask IsUndefined as well.
BoxLook Undefined() { return LookOfPicture(CCriteriaTabCtrl::kBoxEmptyPressed); }
// A pixel of a group's picture, which the picture static shows from its
// top-left corner.
COLORREF PicturePixel(UINT id, CPoint point)
{
    CDIB dib;
    if (!dib.Load(id)) {
        ADD_FAILURE() << "no picture " << id;
        return 0;
    }
    return DibColor(dib, point.x, point.y);
}

[[maybe_unused]] std::vector<std::string> Lines(CListBox& list) { return list_drag::Lines(list); }

// A rating list of a table's first entries with the given values.
void Rate(CRatingList& list, const AttrEntry* table, std::vector<int> values)
{
    // Pairs values with table entries by position: {2, 1, 0} gives the first entry 2, the second 1
    // and the third 0. The table ends at an entry without a name, and values beyond that point are
    // dropped.
    std::vector<RatingItem> items;
    for (std::size_t i = 0; i < values.size() && table[i].name; ++i)
        items.push_back({table[i].id, values[i]});
    list.SetItems(items.data(), static_cast<int>(items.size()));
}

// Gives each test a main window, an account with results and, after Show, the criteria screen.
// Page, Tabs, DragLine and BoxPixel work on that screen, so a test has to call Show first and stop
// if it returns null.
class SearchViewTest : public testing::Test {
protected:
    // Resources and pictures are registered and the fonts and brushes made before LoadFrame, so
    // that they are in place when the first window is created and painted.
    SearchViewTest()
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        RegisterBrainstormerScreens();
        CBkgndView::RegisterResources();
        GetStockBrushes().CreateFonts();
        GetStockBrushes().CreateBrushes();
        m_main = new CMainFrame;
        m_main->SetOptions(&m_options);
        m_options.rcFrame = RECT{0, 0, 900, 700};
        m_main->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW);
        // The handle is kept beside the pointer because the destructor needs something it can look
        // up even when the window has already gone.
        m_hMain = m_main->GetSafeHwnd();
        m_main->ShowWindow(SW_SHOW);
        m_app.m_pMainWnd = m_main;
        // The account is a member of the fixture and not a heap object. In MFC a document with
        // this flag set deletes itself when its last view closes, which would be wrong for a
        // member.
        m_account.m_bAutoDelete = false;
        // Results of the Personality Type and the Plane Flight; none of
        // the Attribute Ratings.
        Rate(m_account.m_PTypeCriteria, g_StyleTable, {2, -1, 1, 0, 0, 1, -2, 0});
        m_account.m_strTypeCode = "ESFJ";
        Rate(m_account.m_OccCode, g_TypeTable, {2, 1, 0, 0, -1, -2});
        m_account.m_strOccCodeLetters = "RI";
        Rate(m_account.m_Interests, g_InterestTable, {1, 2, 0, 0, 0, -1, 0, 0, 0, 1});
        SetCurrentAccount(&m_account);
    }
    // Takes things down from the outside in: the windows first, then the messages their end has
    // posted, and last the global state that points at the account and the career table.
    ~SearchViewTest() override
    {
        // Looks the window up by its handle instead of using m_main, because an MFC frame object
        // deletes itself together with its window and the pointer may then be stale.
        if (CWnd* main = CWnd::FromHandle(m_hMain)) {
            // Clears the modified mark so that closing finds no changes to ask about. The scripted
            // message boxes are already gone here: those in a test body are locals, and the filter
            // fixture's member is destroyed before this base destructor runs.
            if (m_frame && IsWindow(m_hFrame))
                m_frame->SetModified(FALSE);
            main->DestroyWindow();
        }
        m_app.m_pMainWnd = nullptr;
        // Messages posted while the windows closed are handled now, while the fixture's members
        // still exist, and do not spill over into the next test.
        harness::DeliverPosted();
        // The main window's end asks the program to quit; the next test
        // starts without that request.
        CMessageQueue::TakeQuit();
        // The account is destroyed after this body, so the current account has to be cleared
        // first.
        SetCurrentAccount(nullptr);
        // The career table is shared by the whole program. One test fills it, and without this its
        // careers would still be there for the tests that follow.
        FreeCareerDatabase();
    }

    // The frame on its first introduction, then the criteria screen shown
    // as the frame shows screens; the results taken over as an exercise's
    // save brings them in.
    CSearchView* Show()
    {
        // The introduction is only the frame's first view; ShowView then replaces it with the
        // criteria screen. Null comes back when the frame cannot be loaded or the view cannot be
        // shown, and the callers assert on that.
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CIntroViewSearch);
        context.m_pCurrentDoc = &m_account;
        // Never deleted by the fixture: the frame is a child of the main window and goes when the
        // destructor destroys that window.
        m_frame = new CSearchTestFrame;
        if (!m_frame->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, m_main, &context))
            return nullptr;
        m_hFrame = m_frame->GetSafeHwnd();
        m_frame->InitialUpdateFrame(nullptr, TRUE);
        m_frame->ShowWindow(SW_SHOWMAXIMIZED);
        if (!m_frame->ShowView(RUNTIME_CLASS(CSearchView), TRUE))
            return nullptr;
        // Messages posted by the change of view are handled before the active view is asked for.
        harness::DeliverPosted();
        // The cast gives null if some other view is active, so a failed switch shows up as a null
        // result of Show and not as a wrong pointer.
        m_view = dynamic_cast<CSearchView*>(m_frame->GetActiveView());
        if (m_view)
            m_account.UpdateSearchView();
        harness::DeliverPosted();
        return m_view;
    }

    CSearchPage* Page(int type)
    {
        // The criteria type doubles as the page's index in the sheet. Selecting the page first
        // matters, since the tests go on to click its controls and ask whether they are visible,
        // which needs the page on display.
        m_view->GetSheet()->SetActivePage(type);
        harness::DeliverPosted();
        return m_view->GetCriteriaPage(type);
    }
    CCriteriaTabCtrl& Tabs() { return m_view->GetTabCtrl(); }
    // A drag of a list's line onto a point of the page, as the user's
    // mouse makes it; FALSE when it did not end.
    static bool DragLine(CSearchPage* page, CListBox& from, int line, CPoint drop)
    {
        // Remembers the dragger of the previous drag, or null before the first one. The wait below
        // ends when the page has a different dragger that is no longer tracking, so an earlier
        // finished drag is not taken for this one.
        const CListItemDragger* before = page->GetDragger();
        list_drag::PostDrag(from, line, *page, drop);
        list_drag::Deliver();
        return harness::PumpUntil([&] {
            const CListItemDragger* dragger = page->GetDragger();
            return dragger && dragger != before && !dragger->IsTracking();
        });
    }
    BoxLook BoxPixel(int tab)
    {
        // The corner is in the tab control's client coordinates. For a box at (100, 4) the pixels
        // read are (103, 9) for the well and (107, 11) for the mark.
        const CPoint corner = Tabs().GetCheckRect(tab).TopLeft();
        return {harness::PixelAt(&Tabs(), corner + kWellPixel), harness::PixelAt(&Tabs(), corner + kMarkPixel)};
    }
    // The cast is not checked and the result is dereferenced, so the id must name a list box that
    // exists on this page.
    static CListBox& List(CSearchPage* page, UINT id) { return *static_cast<CListBox*>(page->GetDlgItem(id)); }
    static CString Text(CWnd* wnd)
    {
        // Stays in place when the control does not exist, so a missing control is not mistaken for
        // one with an empty text.
        CString text("(none)");
        if (wnd)
            wnd->GetWindowText(text);
        return text;
    }
    // In Win32 a window counts as visible only if its parents are visible too. The page therefore
    // has to be the one on display, or this is false for all its controls.
    static bool Shown(CSearchPage* page, UINT id) { return page->GetDlgItem(id)->IsWindowVisible(); }
    // The tip under a client point of a window, by its screen point.
    static int TipAt(CTipGuide* guide, CWnd* wnd, CPoint client)
    {
        POINT pt{client.x, client.y};
        wnd->ClientToScreen(&pt);
        return guide->TipAtPoint(pt.x, pt.y);
    }
    // The centre in the window's own client coordinates, the form that TipAt expects for its
    // point.
    static CPoint Centre(CWnd* wnd)
    {
        CRect rc;
        wnd->GetClientRect(&rc);
        return rc.CenterPoint();
    }

    CWinApp m_app;
    // A member because the main frame is given a pointer to it; it has to live as long as the main
    // window does.
    CMainFrameOptions m_options;
    CMainFrame* m_main = nullptr;
    HWND m_hMain{};
    CAccountDoc m_account;
    // Null until Show has run. The destructor checks both this pointer and the window handle
    // before it touches the frame.
    CSearchFrame* m_frame = nullptr;
    HWND m_hFrame{};
    CSearchView* m_view = nullptr;
};

// Walks through the six criteria pages and compares three things for each: the fixed texts, the
// weight lists against the frame's list, and the results list against the exercise's list.
TEST_F(SearchViewTest, EachPageShowsTheFramesCriteriaAndTheResultsOfItsExercise)
{
    // Created ahead of Show so that a message box raised while the screen opens is counted as
    // well.
    harness::CScriptedMessageBoxes boxes;
    CSearchView* view = Show();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetSheet(), nullptr);
    // Six criteria pages and the filter page.
    EXPECT_EQ(view->GetSheet()->GetPageCount(), 7);
    EXPECT_EQ(view->GetHelpID(), 818);
    EXPECT_TRUE(view->GetCaptionStrip().IsWindowVisible());
    // The first included type opens: the personality type.
    EXPECT_EQ(view->GetSheet()->GetActiveIndex(), 0);

    struct Case {
        int type;
        const char* label;
        const char* text;
        const char* title;
        const char* tab;
        const AttrEntry* table;
    };
    // The result texts of the first two types are the letter codes set in the fixture's
    // constructor. The last three types share the Attribute Ratings, for which the account has no
    // results yet.
    const Case cases[] = {
        {0, "Style Results", "ESFJ", "Criteria from your Personality Type", "P Type", g_StyleTable},
        {1, "Type Results", "RI", "Criteria from your Plane Seat Selection", "OP Code", g_TypeTable},
        {2, "Interest Results", "", "Criteria from your Magazine Selection", "Interests", g_InterestTable},
        {3, "Trait Results", "", "Criteria from your Attribute Ratings", "Traits", g_TraitTable},
        {4, "Activity Results", "", "Criteria from your Attribute Ratings", "Activities", g_ActivityTable},
        {5, "Context Results", "", "Criteria from your Attribute Ratings", "Contexts", g_ContextTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CSearchPage* page = Page(c.type);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->GetSafeHwnd(), HWND());
        EXPECT_STREQ(view->GetSheet()->GetPageTitle(c.type, TRUE), c.tab);
        EXPECT_EQ(static_cast<CSSPNCtrl*>(page->GetDlgItem(IDC_SEARCH_RESULTS_LABEL))->GetCaption(), CString(c.label));
        EXPECT_EQ(static_cast<CSSPNCtrl*>(page->GetDlgItem(IDC_SEARCH_RESULTS_TEXT))->GetCaption(), CString(c.text));
        EXPECT_EQ(static_cast<CSSPNCtrl*>(page->GetDlgItem(IDC_SEARCH_PAGE_TITLE))->GetCaption(), CString(c.title));
        EXPECT_EQ(Text(page->GetDlgItem(IDC_SEARCH_REQUIRE_TOP)),
                  CString("Require a career to match on the top ") + g_CriteriaTypeNames[c.type].shortName);
        EXPECT_EQ(Text(page->GetDlgItem(IDC_SEARCH_ELIMINATE_BOTTOM)),
                  CString("Eliminate careers that match on the bottom ") + g_CriteriaTypeNames[c.type].shortName);

        // The weight lists hold the frame's list, each item in the list of
        // its weight; a type without results has every attribute unrated.
        CCriteriaList& list = m_frame->GetCriteriaList(c.type);
        const CAttrTable table(c.table);
        // Adds up the lines of all five weight lists. The sum must equal the frame's list, so that
        // no attribute is lost or shown twice. For a type without results, such as the traits, it
        // must equal the length of the whole table.
        int shown = 0;
        for (int weight : {2, 1, 0, -1, -2})
            shown += page->ListOfWeight(weight).GetCount();
        // The table carries no count of its own; it ends at the first entry without a name.
        int tableSize = 0;
        while (c.table[tableSize].name)
            ++tableSize;
        EXPECT_EQ(shown, list.IsEmpty() ? tableSize : list.GetCount());
        // The frame's list stores ids while the lists on the page show names, so each id is turned
        // into its name first. Comparing addresses then tells which of the five lists holds the
        // line.
        for (int i = 0; i < list.GetCount(); ++i) {
            int index = -1;
            EXPECT_EQ(page->FindItemList(table.NameFromId(list.GetItem(i).id), index),
                      &page->ListOfWeight(list.GetItem(i).value));
        }
        // The results list: every item of the exercise's list with its
        // weight, on the panel's colour.
        CListBox& results = List(page, IDC_SEARCH_RESULTS_LIST);
        EXPECT_EQ(results.GetCount(), page->GetResultsList()->GetCount());
        // Gives the list time to paint before a pixel is read from it.
        harness::PumpFor(20);
        CRect inside;
        results.GetClientRect(&inside);
        // A spot in the middle, three pixels above the lower edge, where the list's background is
        // expected and not the text of a line.
        EXPECT_EQ(harness::PixelAt(&results, CPoint(inside.Width() / 2, inside.bottom - 3)),
                  g_StockColors[SC_WHITE_YELLOW]);
        EXPECT_EQ(Tabs().IsUndefined(c.type), list.IsUndefined());
        // Types 0 to 2 have results from the fixture and start out included; types 3 to 5 have
        // none and start out excluded.
        EXPECT_EQ(Tabs().IsIncluded(c.type), c.type < 3);
    }
    EXPECT_EQ(boxes.Count(), 0);
}

// Covers the three ways a click on the tabs can go: refused with a message, toggling a box, or
// selecting a page. The modified mark is watched along the way, since a refused click must not set
// it.
TEST_F(SearchViewTest, AnUndefinedTypesBoxCannotBeCheckedAndADefinedOneToggles)
{
    harness::CScriptedMessageBoxes boxes;
    ASSERT_NE(Show(), nullptr);
    // The pictures by state: checked, empty, and the undefined box.
    EXPECT_EQ(BoxPixel(CRITERIA_STYLES), Checked());
    EXPECT_EQ(BoxPixel(CRITERIA_FILTER), Empty());
    EXPECT_TRUE(Tabs().IsUndefined(CRITERIA_TRAITS));
    EXPECT_EQ(BoxPixel(CRITERIA_TRAITS), Undefined());
    // Opening the screen may have set the mark, so it is cleared to show the effect of the next
    // click alone.
    m_frame->SetModified(FALSE);

    // The answer has to be waiting before the click, because the box opens while the click is
    // being handled.
    boxes.Expect(IDOK);
    ASSERT_TRUE(harness::Click(&Tabs(), Tabs().GetCheckRect(CRITERIA_TRAITS).CenterPoint()));
    ASSERT_EQ(boxes.Count(), 1);
    // The recorded text is the box's title and its message, joined by a bar.
    EXPECT_EQ(boxes.TextOf(0), CString("Career Brainstormer|You have not yet defined your character traits "
                                       "career-suitability criteria.\r\n\r\nPlease complete the Attribute Ratings "
                                       "Exercise to define this criteria."));
    EXPECT_FALSE(Tabs().IsIncluded(CRITERIA_TRAITS));
    EXPECT_EQ(BoxPixel(CRITERIA_TRAITS), Undefined());
    EXPECT_FALSE(m_frame->IsModified());
    EXPECT_EQ(m_view->GetSheet()->GetActiveIndex(), CRITERIA_STYLES);

    // Held down, a box shows its pressed picture; released, it toggles.
    // The page shown stays.
    const CPoint typesBox = Tabs().GetCheckRect(CRITERIA_TYPES).CenterPoint();
    // The position goes into one number, x in the low half and y in the high half. The casts to
    // WORD keep each part within its own half.
    const LPARAM at = MAKELPARAM(static_cast<WORD>(typesBox.x), static_cast<WORD>(typesBox.y));
    // The press and the release are sent one by one, since a whole click would leave no moment at
    // which the pressed picture can be read.
    Tabs().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    EXPECT_EQ(BoxPixel(CRITERIA_TYPES), CheckedPressed());
    // Pressing does not toggle the box yet; that happens on release. The modified mark, however,
    // is already set by the press.
    EXPECT_TRUE(Tabs().IsIncluded(CRITERIA_TYPES));
    EXPECT_TRUE(m_frame->IsModified());
    Tabs().SendMessage(WM_LBUTTONUP, 0, at);
    EXPECT_FALSE(Tabs().IsIncluded(CRITERIA_TYPES));
    EXPECT_EQ(BoxPixel(CRITERIA_TYPES), Empty());
    EXPECT_TRUE(m_frame->IsModified());
    ASSERT_TRUE(harness::Click(&Tabs(), Tabs().GetCheckRect(CRITERIA_FILTER).CenterPoint()));
    EXPECT_TRUE(Tabs().IsIncluded(CRITERIA_FILTER));
    EXPECT_EQ(BoxPixel(CRITERIA_FILTER), Checked());
    EXPECT_EQ(m_view->GetSheet()->GetActiveIndex(), CRITERIA_STYLES);
    EXPECT_EQ(boxes.Count(), 1);

    // A click beside the box selects the page; leaving the screen hands the
    // flags and the page to the frame.
    RECT tab{};
    // The tab's rectangle includes its check box, so the point has to stay near the left edge to
    // hit the tab and miss the box.
    Tabs().GetItemRect(CRITERIA_INTERESTS, &tab);
    ASSERT_TRUE(harness::Click(&Tabs(), CPoint(tab.left + 6, (tab.top + tab.bottom) / 2)));
    EXPECT_EQ(m_view->GetSheet()->GetActiveIndex(), CRITERIA_INTERESTS);
    // Until this call the flags live in the tab control. The values below follow from the clicks
    // above: the styles were not touched, the types were switched off, the traits were refused and
    // the filter was switched on.
    EXPECT_TRUE(m_view->CommitCriteria());
    EXPECT_TRUE(m_frame->IsIncluded(CRITERIA_STYLES));
    EXPECT_FALSE(m_frame->IsIncluded(CRITERIA_TYPES));
    EXPECT_FALSE(m_frame->IsIncluded(CRITERIA_TRAITS));
    EXPECT_TRUE(m_frame->IsIncluded(CRITERIA_FILTER));
    EXPECT_EQ(m_frame->GetActiveCriteriaPage(), CRITERIA_INTERESTS);
}

// Takes one page from basic to advanced mode and back. The weights are changed in between, so the
// labels at the end prove that both modes show the same stored numbers.
TEST_F(SearchViewTest, AdvancedModeEditsTheFourWeightsWithinFiveEitherWay)
{
    harness::CScriptedMessageBoxes boxes;
    ASSERT_NE(Show(), nullptr);
    CSearchPage* page = Page(CRITERIA_STYLES);
    CCriteriaList& list = m_frame->GetCriteriaList(CRITERIA_STYLES);
    // Basic: the weights as coloured labels.
    const struct {
        UINT label, edit, spin;
        // The label's caption in basic mode, without padding or a plus sign.
        const char* number;
        // The edit's text in advanced mode, with leading spaces and a sign for the positive
        // numbers too.
        const char* text;
        COLORREF color;
    } groups[] = {
        {IDC_SEARCH_LABEL_PLUS2, IDC_SEARCH_EDIT_PLUS2, IDC_SEARCH_SPIN_PLUS2, "2", "  +2", g_StockColors[SC_BLUE]},
        {IDC_SEARCH_LABEL_PLUS1, IDC_SEARCH_EDIT_PLUS1, IDC_SEARCH_SPIN_PLUS1, "1", "  +1", g_StockColors[SC_BLUE]},
        {IDC_SEARCH_LABEL_MINUS1, IDC_SEARCH_EDIT_MINUS1, IDC_SEARCH_SPIN_MINUS1, "-1", "   -1", g_StockColors[SC_RED]},
        {IDC_SEARCH_LABEL_MINUS2, IDC_SEARCH_EDIT_MINUS2, IDC_SEARCH_SPIN_MINUS2, "-2", "   -2", g_StockColors[SC_RED]},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.number);
        auto* label = static_cast<CSSPNCtrl*>(page->GetDlgItem(g.label));
        EXPECT_TRUE(label->IsWindowVisible());
        EXPECT_EQ(label->GetCaption(), CString(g.number));
        EXPECT_EQ(label->GetForeColor(), g.color);
        EXPECT_FALSE(Shown(page, g.edit));
        EXPECT_FALSE(Shown(page, g.spin));
    }
    m_frame->SetModified(FALSE);
    ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_ADVANCED));
    // The mode is stored in the frame, separately for each page.
    EXPECT_TRUE(m_frame->IsPageAdvanced(CRITERIA_STYLES));
    EXPECT_TRUE(m_frame->IsModified());
    for (const auto& g : groups) {
        SCOPED_TRACE(g.number);
        EXPECT_FALSE(Shown(page, g.label));
        EXPECT_TRUE(Shown(page, g.edit));
        EXPECT_TRUE(Shown(page, g.spin));
        EXPECT_EQ(Text(page->GetDlgItem(g.edit)), CString(g.text));
    }

    // One click on a spin control: two pixels below its top edge for a step up, three above its
    // height for a step down.
    auto step = [&](UINT spinId, bool up) {
        CWnd* spin = page->GetDlgItem(spinId);
        CRect client;
        spin->GetClientRect(&client);
        return harness::Click(spin, CPoint(client.Width() / 2, up ? 2 : client.Height() - 3));
    };
    // +2 goes up to +5 and no further; -2 down to -5; +1 down through 0.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(step(IDC_SEARCH_SPIN_PLUS2, true));
    // Four clicks are one more than needed: 2 goes to 3, 4 and 5, and the fourth click must leave
    // it at 5. The -2 group below is tested the same way down to -5.
    EXPECT_EQ(Text(page->GetDlgItem(IDC_SEARCH_EDIT_PLUS2)), CString("  +5"));
    EXPECT_EQ(list.m_nWeightPlus2, 5);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(step(IDC_SEARCH_SPIN_MINUS2, false));
    EXPECT_EQ(Text(page->GetDlgItem(IDC_SEARCH_EDIT_MINUS2)), CString("   -5"));
    EXPECT_EQ(list.m_nWeightMinus2, -5);
    // One step takes 1 to 0, which the edit shows without a sign.
    ASSERT_TRUE(step(IDC_SEARCH_SPIN_PLUS1, false));
    EXPECT_EQ(Text(page->GetDlgItem(IDC_SEARCH_EDIT_PLUS1)), CString("    0"));
    EXPECT_EQ(list.m_nWeightPlus1, 0);
    // The largest weight follows the edits, from 2 to the 5 that the outer groups now carry.
    EXPECT_EQ(list.m_nMaxWeight, 5);
    // Each edit writes its number in the colour of its sign.
    auto holds = [&](UINT id, COLORREF color) {
        // Grabs the control as an image and looks for at least one pixel of exactly this colour.
        // Blended pixels at the edges of letters do not match, so a hit means solid text in that
        // colour.
        const QImage image = harness::GrabClient(page->GetDlgItem(id));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (RGB(qRed(p), qGreen(p), qBlue(p)) == color)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(holds(IDC_SEARCH_EDIT_PLUS2, g_StockColors[SC_BLUE]));
    EXPECT_FALSE(holds(IDC_SEARCH_EDIT_PLUS2, g_StockColors[SC_RED]));
    EXPECT_TRUE(holds(IDC_SEARCH_EDIT_MINUS2, g_StockColors[SC_RED]));
    // The +1 edit now reads 0, which has no sign, so its blue must be gone.
    EXPECT_FALSE(holds(IDC_SEARCH_EDIT_PLUS1, g_StockColors[SC_BLUE]));

    // Back to basic: the labels show the new weights.
    ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_ADVANCED));
    EXPECT_FALSE(m_frame->IsPageAdvanced(CRITERIA_STYLES));
    auto* plus2 = static_cast<CSSPNCtrl*>(page->GetDlgItem(IDC_SEARCH_LABEL_PLUS2));
    EXPECT_EQ(plus2->GetCaption(), CString("5"));
    auto* plus1 = static_cast<CSSPNCtrl*>(page->GetDlgItem(IDC_SEARCH_LABEL_PLUS1));
    EXPECT_EQ(plus1->GetCaption(), CString("0"));
    // The colour goes by the number and not by the group: blue above zero, red below it and black
    // at zero, even in the +1 group.
    EXPECT_EQ(plus1->GetForeColor(), g_StockColors[SC_BLACK]);
    EXPECT_EQ(boxes.Count(), 0);
}

// Checks that a group's picture and its weight controls take turns on the same place, in basic
// mode for the bottom group and in advanced mode for the top group.
TEST_F(SearchViewTest, RequireAndEliminateShowTheirPicturesAndSetTheLargestWeight)
{
    harness::CScriptedMessageBoxes boxes;
    ASSERT_NE(Show(), nullptr);
    CSearchPage* page = Page(CRITERIA_STYLES);
    CCriteriaList& list = m_frame->GetCriteriaList(CRITERIA_STYLES);
    // The -2 group eliminates, the +1 group holds items weighted 1, the +2
    // group is empty: the largest weight is 1.
    const RatingItem items[] = {{g_StyleTable[0].id, 1}, {g_StyleTable[1].id, -2}, {g_StyleTable[2].id, 0}};
    list.SetItems(items, 3);
    // The list was changed behind the page's back, so the page has to be told to show it again
    // before its controls are used.
    page->ReloadPage();
    m_frame->SetModified(FALSE);
    ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_ELIMINATE_BOTTOM));
    EXPECT_TRUE(list.m_bEliminateBottom);
    // The items weigh 1, -2 and 0. While the bottom group eliminates careers its -2 does not count
    // as a weight, which leaves 1.
    EXPECT_EQ(list.m_nMaxWeight, 1);
    EXPECT_TRUE(m_frame->IsModified());
    EXPECT_TRUE(Shown(page, IDC_SEARCH_ELIMINATING_PICTURE));
    EXPECT_FALSE(Shown(page, IDC_SEARCH_LABEL_MINUS2));
    // The picture control draws from its top-left corner, so the same coordinates address the same
    // pixel on the screen and in the stored picture.
    EXPECT_EQ(harness::PixelAt(page->GetDlgItem(IDC_SEARCH_ELIMINATING_PICTURE), CPoint(4, 4)),
              PicturePixel(CSearchPage::kEliminatingPicture, CPoint(4, 4)));
    ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_ELIMINATE_BOTTOM));
    EXPECT_FALSE(list.m_bEliminateBottom);
    // The -2 item counts again, and it counts by its size: the largest of 1, 2 and 0 is 2.
    EXPECT_EQ(list.m_nMaxWeight, 2);
    EXPECT_TRUE(Shown(page, IDC_SEARCH_LABEL_MINUS2));
    EXPECT_FALSE(Shown(page, IDC_SEARCH_ELIMINATING_PICTURE));

    // Required in advanced mode: the picture takes the edit's and spin's
    // place, which come back when the box is cleared.
    ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_ADVANCED));
    ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_REQUIRE_TOP));
    EXPECT_TRUE(list.m_bRequireTop);
    EXPECT_TRUE(Shown(page, IDC_SEARCH_REQUIRED_PICTURE));
    EXPECT_EQ(harness::PixelAt(page->GetDlgItem(IDC_SEARCH_REQUIRED_PICTURE), CPoint(4, 4)),
              PicturePixel(CSearchPage::kRequiredPicture, CPoint(4, 4)));
    // The label is in this list because advanced mode hides it anyway; clearing the box must bring
    // back the edit and the spin.
    for (UINT id : {IDC_SEARCH_EDIT_PLUS2, IDC_SEARCH_SPIN_PLUS2, IDC_SEARCH_LABEL_PLUS2})
        EXPECT_FALSE(Shown(page, id)) << id;
    // Requiring the top group leaves the controls of the +1 group alone.
    EXPECT_TRUE(Shown(page, IDC_SEARCH_EDIT_PLUS1));
    ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_REQUIRE_TOP));
    EXPECT_FALSE(list.m_bRequireTop);
    EXPECT_TRUE(Shown(page, IDC_SEARCH_EDIT_PLUS2));
    EXPECT_TRUE(Shown(page, IDC_SEARCH_SPIN_PLUS2));
    EXPECT_FALSE(Shown(page, IDC_SEARCH_REQUIRED_PICTURE));
    EXPECT_EQ(boxes.Count(), 0);
}

// Makes one change by dragging, then resets twice: once answered with Cancel, which must keep the
// change, and once with OK, which must undo it.
TEST_F(SearchViewTest, ResetCriteriaAsksOnlyWhenItemsAreRatedAndTakesTheResultsAgain)
{
    harness::CScriptedMessageBoxes boxes;
    ASSERT_NE(Show(), nullptr);
    CSearchPage* page = Page(CRITERIA_STYLES);
    CCriteriaList& list = m_frame->GetCriteriaList(CRITERIA_STYLES);
    // The user drags Perception (unrated) into the +2 list.
    CPointDefinitionListBox& pool = page->ListOfWeight(0);
    // With -1 the search starts at the first line. The result is negative when no line matches,
    // which the checks below rely on to tell in which list the attribute is.
    const int perception = pool.FindStringExact(-1, "Perception");
    ASSERT_GE(perception, 0);
    CPointDefinitionListBox& top = page->ListOfWeight(2);
    CRect topRect = top.GetOwnRect();
    // The drop point is given in the page's coordinates, not in those of the target list.
    ASSERT_TRUE(DragLine(page, pool, perception, topRect.CenterPoint()));
    ASSERT_GE(top.FindStringExact(-1, "Perception"), 0);
    // Dropping a line clears this flag, which marks the list as the user's own. A later save of an
    // exercise then leaves it alone.
    EXPECT_FALSE(list.m_bNeedsResync);
    // Counted after the drag. A drag moves an item from one weight to another and a reset moves it
    // back, so the number must be the same at the end.
    const int rated = list.GetCount();

    boxes.Expect("You will lose the changes you've made to the criteria.", IDCANCEL);
    ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_RESET_CRITERIA));
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OKCANCEL | MB_ICONEXCLAMATION));
    EXPECT_GE(top.FindStringExact(-1, "Perception"), 0);

    boxes.Expect("You will lose the changes you've made to the criteria.", IDOK);
    ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_RESET_CRITERIA));
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_LT(top.FindStringExact(-1, "Perception"), 0);
    EXPECT_GE(pool.FindStringExact(-1, "Perception"), 0);
    EXPECT_EQ(list.GetCount(), rated);
    // Compares the page with the account's own results, so the reset has to restore all the
    // weights and not just the attribute that was dragged.
    for (int i = 0; i < m_account.m_PTypeCriteria.GetCount(); ++i) {
        int index = -1;
        EXPECT_EQ(
            page->FindItemList(CAttrTable(g_StyleTable).NameFromId(m_account.m_PTypeCriteria.GetItem(i).id), index),
            &page->ListOfWeight(m_account.m_PTypeCriteria.GetItem(i).value));
    }

    // A page with nothing rated resets without a question.
    CSearchPage* traits = Page(CRITERIA_TRAITS);
    // The account has no trait results, so this page has nothing to lose. The number of message
    // boxes must stay at 2.
    ASSERT_FALSE(traits->HasRatedItems());
    ASSERT_TRUE(harness::ClickControl(traits, IDC_SEARCH_RESET_CRITERIA));
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_FALSE(boxes.HadUnexpected());
}

// Saves new results while one list has been changed by the user and another page is on display.
// The changed list must survive, the attribute pages must become defined and included, and the
// page shown must refresh without being selected again.
TEST_F(SearchViewTest, AnAttributeRatingsSaveRefreshesTheAttributePagesAndIncludesThem)
{
    harness::CScriptedMessageBoxes boxes;
    ASSERT_NE(Show(), nullptr);
    for (int type : {CRITERIA_TRAITS, CRITERIA_ACTIVITIES, CRITERIA_CONTEXTS}) {
        EXPECT_TRUE(Tabs().IsUndefined(type));
        EXPECT_FALSE(Tabs().IsIncluded(type));
    }
    // The user has made the personality type list their own.
    CSearchPage* styles = Page(CRITERIA_STYLES);
    CPointDefinitionListBox& pool = styles->ListOfWeight(0);
    ASSERT_TRUE(DragLine(styles, pool, 0, styles->ListOfWeight(-1).GetOwnRect().CenterPoint()));
    ASSERT_FALSE(m_frame->GetCriteriaList(CRITERIA_STYLES).m_bNeedsResync);
    // A copy of the items, since the frame's list may be rewritten in place by the save and could
    // not then be compared with itself.
    const std::vector<RatingItem> own(
        m_frame->GetCriteriaList(CRITERIA_STYLES).GetItems(),
        m_frame->GetCriteriaList(CRITERIA_STYLES).GetItems() + m_frame->GetCriteriaList(CRITERIA_STYLES).GetCount());
    // Selected before the save, so that the traits are the page on display when the new results
    // arrive.
    CSearchPage* traits = Page(CRITERIA_TRAITS);
    m_frame->SetModified(FALSE);

    // New results of every exercise, then the exercise's save.
    Rate(m_account.m_AttrTraits, g_TraitTable, {2, 1, 0, -1, -2});
    Rate(m_account.m_AttrActivities, g_ActivityTable, {0, 1, 2});
    Rate(m_account.m_AttrContexts, g_ContextTable, {-1, 0, 2});
    // Weights quite unlike the old ones, so that a style list taken over by mistake would show up
    // in the comparison below.
    Rate(m_account.m_PTypeCriteria, g_StyleTable, {-2, -2, -2, -2, 2, 2, 2, 2});
    Rate(m_account.m_OccCode, g_TypeTable, {0, 0, 0, 0, 2, 2});
    // Tells the open search screen about the new results, as the save of an exercise does.
    m_account.UpdateSearchView();
    harness::DeliverPosted();

    for (int type : {CRITERIA_TRAITS, CRITERIA_ACTIVITIES, CRITERIA_CONTEXTS}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(Tabs().IsUndefined(type));
        EXPECT_TRUE(Tabs().IsIncluded(type));
        EXPECT_TRUE(m_frame->IsIncluded(type));
        EXPECT_FALSE(m_frame->GetCriteriaList(type).IsUndefined());
    }
    EXPECT_TRUE(m_frame->IsModified());
    EXPECT_EQ(BoxPixel(CRITERIA_TRAITS), Checked());
    // The page shown took its list over at once.
    EXPECT_EQ(list_drag::Lines(traits->ListOfWeight(2)), std::vector<std::string>{g_TraitTable[0].name});
    // Five traits were rated, and the results list shows all of them, including the one that
    // weighs 0.
    EXPECT_EQ(List(traits, IDC_SEARCH_RESULTS_LIST).GetCount(), 5);
    // The list the user changed stays theirs.
    const CCriteriaList& styleList = m_frame->GetCriteriaList(CRITERIA_STYLES);
    // Fatal, because the loop below uses the same index for both lists.
    ASSERT_EQ(styleList.GetCount(), static_cast<int>(own.size()));
    for (int i = 0; i < styleList.GetCount(); ++i) {
        EXPECT_EQ(styleList.GetItem(i).id, own[static_cast<std::size_t>(i)].id);
        EXPECT_EQ(styleList.GetItem(i).value, own[static_cast<std::size_t>(i)].value);
    }
    EXPECT_EQ(boxes.Count(), 0);
}

// Being included and being defined are separate conditions, and a list needs both to take part in
// the search. The traits are set up here to be included but not defined.
TEST_F(SearchViewTest, TheSearchLeavesOutIncludedListsThatAreNotDefined)
{
    // The careers are written to memory and loaded from there. The test frame reads no data file,
    // so the search would otherwise have nothing to rank.
    const std::vector<std::uint8_t> db = WriteCareerDb(careers_test::SmallCareers());
    DWORD version = 0;
    ASSERT_TRUE(TheCareerTable().LoadFromBytes(db.data(), db.size(), "occ.db", &version));
    TheCareerTable().Prepare();
    harness::CScriptedMessageBoxes boxes;
    // Rated traits that all weigh nothing leave the traits undefined.
    Rate(m_account.m_AttrTraits, g_TraitTable, {0, 0, 0});
    ASSERT_NE(Show(), nullptr);
    // Puts the three zero ratings into the frame's list, so that it has items and yet counts as
    // undefined. An empty list would not test that difference.
    m_frame->GetCriteriaList(CRITERIA_TRAITS).ResetFromList(m_account.m_AttrTraits);
    // Traits included though nothing defines them.
    Tabs().SetIncluded(CRITERIA_TRAITS, TRUE);
    // Both conditions are checked first; without them the search could leave the traits out for
    // some other reason.
    ASSERT_EQ(m_frame->GetCriteriaList(CRITERIA_TRAITS).GetCount(), 3);
    ASSERT_TRUE(m_frame->GetCriteriaList(CRITERIA_TRAITS).IsUndefined());
    ASSERT_TRUE(m_view->BuildCriteriaAndSearch());
    // Held by reference, so after the second search below it shows the new state of the same
    // object.
    CSearchCriteria& criteria = m_frame->GetCriteria();
    EXPECT_TRUE(criteria.IsEnabled(CRITERIA_STYLES));
    EXPECT_TRUE(criteria.IsEnabled(CRITERIA_TYPES));
    EXPECT_FALSE(criteria.IsEnabled(CRITERIA_TRAITS));
    EXPECT_FALSE(criteria.IsEnabled(CRITERIA_FILTER));
    // The three careers by their index, closed by a -1 that marks the end of the list.
    EXPECT_EQ(m_frame->GetResultList(), (std::vector<int>{0, 1, 2, -1}));
    EXPECT_NE(m_frame->GetDisplayFactor(), -999.0f);
    for (int j = 0; j < 3; ++j)
        EXPECT_GE(TheCareerTable().GetRecord(j).score, 0.0f) << j;

    // An excluded type is left out; the included filter is taken over.
    Tabs().SetIncluded(CRITERIA_STYLES, FALSE);
    Tabs().SetIncluded(CRITERIA_FILTER, TRUE);
    ASSERT_TRUE(m_view->BuildCriteriaAndSearch());
    EXPECT_FALSE(criteria.IsEnabled(CRITERIA_STYLES));
    EXPECT_TRUE(criteria.IsEnabled(CRITERIA_FILTER));
    EXPECT_EQ(boxes.Count(), 0);
}

// Goes through the six types twice each: first with a launcher in the wrong slot, where nothing
// may open, then in the right one, where the exercise must open at the expected start index.
TEST_F(SearchViewTest, OpenTestOpensTheExerciseBehindTheTypeToComeBackWhenDone)
{
    harness::CScriptedMessageBoxes boxes;
    // The main screen, whose openers the pages use.
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CBkgndView);
    context.m_pCurrentDoc = &m_account;
    auto* background = new CMainScreenTestFrame;
    ASSERT_TRUE(background->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, m_main, &context));
    background->InitialUpdateFrame(nullptr, TRUE);
    // Has to be in place before a page's Open Test is clicked, since the click goes through the
    // main screen's openers.
    m_main->SetBackgroundFrame(background);
    ASSERT_NE(Show(), nullptr);

    CMultiDocTemplateEx docTemplate(0, RUNTIME_CLASS(CExerciseTestFrame), RUNTIME_CLASS(CExerciseTestView));
    CTestLauncher launcher(0, WM_APP + 100, RUNTIME_CLASS(CExerciseTestFrame), RUNTIME_CLASS(CExerciseTestView));
    launcher.SetTemplate(&docTemplate);
    auto place = [&](int index) {
        for (int i = 0; i < LAUNCHER_COUNT; ++i)
            CTestLauncher::Set(i, i == index ? &launcher : nullptr);
    };
    // Finds the exercise through the account, whose list of views includes that of an open
    // exercise. Null means that none is open.
    auto opened = [&]() -> CSerialFrame* {
        for (IDocumentView* docView : m_account.GetViews())
            if (auto* view = dynamic_cast<CExerciseTestView*>(docView))
                return dynamic_cast<CSerialFrame*>(view->GetParentFrame());
        return nullptr;
    };
    const struct {
        int type;
        int launcher;
        // The index the launcher must pass on. The three attribute types share one exercise and
        // differ only here, with 0, 1 and 2; the other types ask for no particular place and pass
        // -1.
        int startIndex;
    } cases[] = {
        {CRITERIA_STYLES, LAUNCHER_PTYPE, -1},         {CRITERIA_TYPES, LAUNCHER_PLANE, -1},
        {CRITERIA_INTERESTS, LAUNCHER_PLANE, -1},      {CRITERIA_TRAITS, LAUNCHER_ATTRIBUTES, 0},
        {CRITERIA_ACTIVITIES, LAUNCHER_ATTRIBUTES, 1}, {CRITERIA_CONTEXTS, LAUNCHER_ATTRIBUTES, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The exercise opened in the round before took over the screen, so the search frame is
        // brought back to the front before its page is clicked.
        m_frame->ActivateFrame();
        harness::DeliverPosted();
        CSearchPage* page = Page(c.type);
        // Nothing opens through any other exercise's launcher.
        place(c.launcher == LAUNCHER_PLANE ? LAUNCHER_ATTRIBUTES : LAUNCHER_PLANE);
        ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_OPEN_TEST));
        EXPECT_EQ(opened(), nullptr);
        // The view notes that the button was used, even though no exercise came up.
        EXPECT_TRUE(m_view->IsTestOpened());

        place(c.launcher);
        // Set back each round. Several types in a row expect -1, and a value left over from the
        // round before would pass for a new one.
        CExerciseTestView::s_startIndex = -2;
        ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_OPEN_TEST));
        CSerialFrame* exercise = opened();
        ASSERT_NE(exercise, nullptr);
        EXPECT_EQ(CExerciseTestView::s_startIndex, c.startIndex);
        EXPECT_TRUE(exercise->GetCompletionCallback());
        // Closed again so that the next round's check for no open exercise starts without one.
        exercise->DestroyWindow();
        harness::DeliverPosted();
    }
    // The launcher and the template are locals of this test while the slots hold a pointer to the
    // launcher, so the slots are emptied before the test ends.
    place(-1);
    EXPECT_EQ(boxes.Count(), 0);
}

// Looks tips up by position on the screen, the way the guide does, which checks the order of the
// tips and the areas they cover together.
TEST_F(SearchViewTest, ACriteriaPagesTipsCoverItsElementsAndTheTabs)
{
    harness::CScriptedMessageBoxes boxes;
    ASSERT_NE(Show(), nullptr);
    CSearchPage* page = Page(CRITERIA_ACTIVITIES);
    // Called after the page is selected, since the page shown decides which list of tips the guide
    // gets.
    m_view->SetupTipGuide();
    CTipGuide* guide = m_view->GetTipGuide();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->GetTipList(), m_view->GetCriteriaTips());
    EXPECT_STREQ(guide->GetTitle(), "Career Criteria");
    EXPECT_STREQ(guide->GetAction(), "continue");
    const TipEntry* tips = m_view->GetCriteriaTips();
    // Seven tips, 0 to 6, followed by the entry that ends the list.
    EXPECT_EQ(tips[7].direction, TipEntry::kEndDirection);
    EXPECT_STREQ(tips[2].text, "The numbers are the weight given to the criteria in the list to the right.");
    EXPECT_STREQ(tips[6].text, "Mark the tab with a check to include criteria on this page or remove the check-mark "
                               "to exclude the criteria when ranking the careers.");
    auto tipAt = [&](CWnd* wnd, CPoint client) { return TipAt(guide, wnd, client); };
    CWnd* results = page->GetDlgItem(IDC_SEARCH_RESULTS_LIST);
    EXPECT_EQ(tipAt(results, Centre(results)), 0);
    EXPECT_EQ(tipAt(&page->ListOfWeight(0), Centre(&page->ListOfWeight(0))), 1);
    CWnd* label = page->GetDlgItem(IDC_SEARCH_LABEL_PLUS1);
    EXPECT_EQ(tipAt(label, Centre(label)), 2);
    CWnd* advanced = page->GetDlgItem(IDC_SEARCH_ADVANCED);
    EXPECT_EQ(tipAt(advanced, Centre(advanced)), 3);
    CWnd* require = page->GetDlgItem(IDC_SEARCH_REQUIRE_TOP);
    EXPECT_EQ(tipAt(require, Centre(require)), 4);
    CWnd* eliminate = page->GetDlgItem(IDC_SEARCH_ELIMINATE_BOTTOM);
    EXPECT_EQ(tipAt(eliminate, Centre(eliminate)), 5);
    EXPECT_EQ(tipAt(&Tabs(), Tabs().GetCheckRect(CRITERIA_STYLES).CenterPoint()), 6);
    // The arrow of the last tip points at the shown page's box.
    CRect box = Tabs().GetCheckRect(CRITERIA_ACTIVITIES);
    // A tip's arrow position is in screen coordinates, so the box is converted before the two are
    // compared.
    Tabs().ClientToScreen(&box);
    EXPECT_TRUE(box.PtInRect(CPoint(tips[6].x, tips[6].y)));

    // In advanced mode the weight edits carry the weights' tip.
    ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_ADVANCED));
    // Set up again after the change of mode, because the labels are now hidden and the edits have
    // taken over their part.
    m_view->SetupTipGuide();
    CWnd* edit = page->GetDlgItem(IDC_SEARCH_EDIT_PLUS1);
    EXPECT_EQ(tipAt(edit, Centre(edit)), 2);
    EXPECT_EQ(boxes.Count(), 0);
}

// The page on display has to decide which flag counts. The page the frame remembers is set to the
// opposite kind in each round to prove that it has no say.
TEST_F(SearchViewTest, TheAutoTipFlagFollowsThePageTheSheetShows)
{
    harness::CScriptedMessageBoxes boxes;
    ASSERT_NE(Show(), nullptr);
    // The flags are compared by address, since two flags can hold the same value and only the
    // address tells which one was chosen.
    BOOL* const criteriaFlag = &m_frame->CriteriaPageTipFlag();
    BOOL* const filterFlag = &m_frame->FilterPageTipFlag();
    for (int type = 0; type <= CRITERIA_FILTER; ++type) {
        SCOPED_TRACE(type);
        m_view->GetSheet()->SetActivePage(type);
        harness::DeliverPosted();
        // The page remembered for the next opening names the other kind;
        // the page shown decides.
        m_frame->SetActiveCriteriaPage(type == CRITERIA_FILTER ? CRITERIA_STYLES : CRITERIA_FILTER);
        const bool criteria = type != CRITERIA_FILTER;
        EXPECT_EQ(m_view->IsCriteriaPageActive(), criteria);
        EXPECT_EQ(m_frame->GetAutoTipFlag(m_view), criteria ? criteriaFlag : filterFlag);
    }
    m_view->CloseSheet();
    // With the sheet closed there is no page on display, so the answer is false.
    EXPECT_FALSE(m_view->IsCriteriaPageActive());
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(SearchViewTest, LeavingTheFilterPageForACriteriaPageStartsItsTourByTheCriteriaFlag)
{
    harness::CScriptedMessageBoxes boxes;
    ASSERT_NE(Show(), nullptr);
    // Both flags are off while the filter page opens, so that no tour starts there and the one at
    // the end can only come from the switch to a criteria page.
    m_frame->CriteriaPageTipFlag() = FALSE;
    m_frame->FilterPageTipFlag() = FALSE;
    m_view->GetSheet()->SetActivePage(CRITERIA_FILTER);
    harness::DeliverPosted();
    // Empties the guide, so that the list found below must have been set by the change of page.
    m_view->GetTipGuide()->DropTipList();
    m_frame->CriteriaPageTipFlag() = TRUE;
    Page(CRITERIA_INTERESTS);
    ASSERT_NE(m_view->GetTipGuide(), nullptr);
    EXPECT_EQ(m_view->GetTipGuide()->GetTipList(), m_view->GetCriteriaTips());
}

// The criteria screen with its filter page shown.
class SearchViewFilterTest : public SearchViewTest {
protected:
    // Null means either that the screen did not open or that the filter page has no window; the
    // tests assert on it before they use the page.
    CSearchFilterPage* ShowFilter()
    {
        if (!Show())
            return nullptr;
        m_view->GetSheet()->SetActivePage(CRITERIA_FILTER);
        harness::DeliverPosted();
        CSearchFilterPage* page = &m_view->GetSheet()->GetFilterPage();
        return page->GetSafeHwnd() ? page : nullptr;
    }
    // Gives the text of the chosen entry, or "(none)" when nothing is selected and the index is
    // negative.
    static CString ComboText(CSearchFilterPage* page, UINT id)
    {
        auto* combo = static_cast<CComboBox*>(page->GetDlgItem(id));
        CString text("(none)");
        if (combo->GetCurSel() >= 0)
            combo->GetLBText(combo->GetCurSel(), text);
        return text;
    }
    // A member here, so that it exists before the test body calls ShowFilter and thus before the
    // screen opens.
    harness::CScriptedMessageBoxes m_boxes;
};

TEST_F(SearchViewFilterTest, AResizeMovesTheHeadingsClickAreasWithTheirControls)
{
    CSearchFilterPage* page = ShowFilter();
    ASSERT_NE(page, nullptr);
    CWnd* heading = page->GetDlgItem(IDC_FILTER_EARNINGS_HEADING);
    CRect moved;
    heading->GetWindowRect(&moved);
    page->ScreenToClient(&moved);
    // Moves the control directly, without the page's knowledge. The page keeps its own copy of the
    // click area, which is now 17 pixels too far left and 9 too high.
    moved.OffsetRect(17, 9);
    heading->MoveWindow(&moved);
    // Makes sure that the stored area is out of date at this point; otherwise the final comparison
    // would prove nothing.
    ASSERT_NE(page->GetLabelRect(CSearchFilterPage::kEarnings), moved);
    CRect client;
    m_view->GetClientRect(&client);
    // The size sent is the one the view already has. The message alone must make the page read the
    // positions of its headings again.
    m_view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    EXPECT_EQ(page->GetLabelRect(CSearchFilterPage::kEarnings), moved);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(SearchViewFilterTest, AResyncRefillsTheFilterPageFromTheFramesFilter)
{
    CSearchFilterPage* page = ShowFilter();
    ASSERT_NE(page, nullptr);
    m_frame->SetModified(FALSE);
    // A reference to the frame's own filter, so the lines below change the stored values while the
    // controls still show the old ones.
    CCareerFilter& filter = m_frame->GetFilter();
    filter.m_strText = "nurse";
    filter.m_bSearchDescription = TRUE;
    filter.m_nEarningsThreshold = 2;
    filter.m_nUnemploymentThreshold = 1;
    // One education level is switched off and its neighbour left on, so the check below can tell a
    // single cleared line from a list that lost its whole selection.
    filter.m_bEducationAllowed[4] = FALSE;
    m_view->ResyncPages();
    CString text;
    page->GetDlgItem(IDC_FILTER_TEXT)->GetWindowText(text);
    EXPECT_EQ(text, CString("nurse"));
    EXPECT_EQ(static_cast<CButton*>(page->GetDlgItem(IDC_FILTER_SEARCH_DESCRIPTION))->GetCheck(), 1);
    EXPECT_EQ(ComboText(page, IDC_FILTER_EARNINGS), CString("Low"));
    EXPECT_EQ(ComboText(page, IDC_FILTER_UNEMPLOYMENT), CString("High"));
    auto* education = static_cast<CListBox*>(page->GetDlgItem(IDC_FILTER_EDUCATION));
    // GetSel gives 0 for a line that is not selected and a positive number for one that is.
    EXPECT_EQ(education->GetSel(4), 0);
    EXPECT_GT(education->GetSel(5), 0);
    // Showing what is stored changes nothing that needs saving.
    EXPECT_FALSE(m_frame->IsModified());
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(SearchViewFilterTest, TheFilterPagesTipsCoverItsControlsAndTheTabs)
{
    CSearchFilterPage* page = ShowFilter();
    ASSERT_NE(page, nullptr);
    m_view->SetupTipGuide();
    CTipGuide* guide = m_view->GetTipGuide();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->GetTipList(), m_view->GetFilterTips());
    EXPECT_STREQ(guide->GetTitle(), "Career Criteria");
    EXPECT_STREQ(guide->GetAction(), "continue");
    const TipEntry* tips = m_view->GetFilterTips();
    // The tip for the tabs comes right after the page's own tips, so its index equals their
    // number, and the entry that ends the list follows it.
    constexpr int kTab = CSearchFilterPage::kTipCount;
    EXPECT_STREQ(tips[0].text, "Text to be found in a career's title, description, or Crosswalk.");
    EXPECT_STREQ(tips[kTab].text, CSearchFilterPage::kTabTip);
    EXPECT_EQ(tips[kTab + 1].direction, TipEntry::kEndDirection);
    auto tipAt = [&](CWnd* wnd, CPoint client) { return TipAt(guide, wnd, client); };
    const struct {
        UINT id;
        // The expected index in the list of tips. A heading can carry a tip as well as a control,
        // as the part-time heading shows.
        int tip;
    } kCases[] = {{IDC_FILTER_TEXT, 0},
                  {IDC_FILTER_SEARCH_CROSSWALKS, 3},
                  {IDC_FILTER_PART_TIME_HEADING, 4},
                  {IDC_FILTER_EDUCATION, 5},
                  {IDC_FILTER_UNEMPLOYMENT, 10}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.tip);
        CWnd* control = page->GetDlgItem(c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(tipAt(control, Centre(control)), c.tip);
    }
    EXPECT_EQ(tipAt(&Tabs(), Tabs().GetCheckRect(CRITERIA_STYLES).CenterPoint()), kTab);
    CRect box = Tabs().GetCheckRect(CRITERIA_FILTER);
    Tabs().ClientToScreen(&box);
    EXPECT_TRUE(box.PtInRect(CPoint(tips[kTab].x, tips[kTab].y)));
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(SearchViewTest, ClosingTheSheetLeavesTheViewWithoutOne)
{
    harness::CScriptedMessageBoxes boxes;
    ASSERT_NE(Show(), nullptr);
    // The handle is taken beforehand, because the view no longer gives out a sheet once it is
    // closed.
    const HWND sheet = m_view->GetSheet()->GetSafeHwnd();
    m_view->CloseSheet();
    EXPECT_EQ(m_view->GetSheet(), nullptr);
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_FALSE(m_view->GetCaptionStrip().IsWindowVisible());
    // Without a sheet the screen's operations do nothing.
    m_view->ResyncPages();
    // Reports success with nothing to commit, so a screen whose sheet is already closed does not
    // look like a failed commit.
    EXPECT_TRUE(m_view->CommitCriteria());
    EXPECT_EQ(m_view->GetCriteriaPage(CRITERIA_STYLES), nullptr);
    EXPECT_EQ(boxes.Count(), 0);
}
}   // namespace
