// A new user's way through the Career Brainstormer in the whole program, on
// the career database the build writes: the account holds the results of
// the Personality Type and the Plane Flight, the main screen's button opens
// the component, and its screens rank, filter, sort and describe the
// careers; the saved choices come back and an Attribute Ratings save is
// taken over while the criteria screen is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/AppPaths.h"
#include "app/CareerDatabase.h"
#include "app/UserInfo.h"
#include "app/UserRecord.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/BkgndView.h"
#include "app/screens/UserLoginDlg.h"
#include "app/screens/VocatrixApp.h"
#include "brainstormer/CareerSearch.h"
#include "brainstormer/CareerTable.h"
#include "brainstormer/screens/CareerInfoDlg.h"
#include "brainstormer/screens/CareerList.h"
#include "brainstormer/screens/CriteriaTabCtrl.h"
#include "brainstormer/screens/IntroViewSearch.h"
#include "brainstormer/screens/IntroViewSearch2.h"
#include "brainstormer/screens/SearchFilterPage.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchPage.h"
#include "brainstormer/screens/SearchPropSheet.h"
#include "brainstormer/screens/SearchResults.h"
#include "brainstormer/screens/SearchView.h"
#include "framework/CurrentAccount.h"
#include "framework/DefinitionPopupShow.h"
#include "framework/MainFrame.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/BrainstormerIds.h"
#include "tests/app_screens/NewUserSession.h"
#include "tests/support/ListDrag.h"
#include "vocabulary/AttrTables.h"

namespace {

constexpr const char* kUser = "Robin Vale";

// A rating list of a table's first entries with the given groups.
void Rate(CRatingList& list, const AttrEntry* table, const std::vector<int>& values)
{
    // Values pair with the table by position: {2, -1, 1} rates the first three entries and leaves
    // the later ones out of the list. An entry without a name ends the table, so values beyond it
    // are dropped instead of being read past the end.
    std::vector<RatingItem> items;
    for (std::size_t i = 0; i < values.size() && table[i].name; ++i)
        items.push_back({table[i].id, values[i]});
    list.SetItems(items.data(), static_cast<int>(items.size()));
}

std::string Lower(std::string text)
{
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The steps a user takes, as helpers that walk from screen to screen. The opening helpers hand
// back null, and the clicking ones false, when a step did not lead where it should, so a test
// asserts on the result before it goes on. Views are looked up through the active frame at each
// call, so no helper keeps a pointer over a change of screen.
class CareerBrainstormerFlowTest : public NewUserSessionTest {
protected:
    CareerBrainstormerFlowTest() : NewUserSessionTest(kUser, "quiet harbour", VX_CAREER_DATABASE_FILE) {}

    void SetUp() override
    {
        NewUserSessionTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function; without this check the
        // lines below would go on to use an account that may not be there.
        if (HasFatalFailure())
            return;
        CAccountDoc* account = GetCurrentAccount();
        ASSERT_GT(TheCareerTable().GetCount(), 700) << "the built career database";
        // The results the Personality Type and the Plane Flight saved; the
        // Attribute Ratings are not done yet.
        Rate(account->m_PTypeCriteria, g_StyleTable, {2, -1, 1, 0, 0, 1, -2, 0});
        account->m_strTypeCode = "ESFJ";
        // Values from 2 to -2 give the search something to tell careers apart by; with the same
        // value everywhere the ranking checks would have little to show.
        Rate(account->m_OccCode, g_TypeTable, {2, 1, 0, 0, -1, -2});
        account->m_strOccCodeLetters = "RI";
        // Only the second interest is in the 2 group, which keeps the top group of this list to a
        // single entry for the test that requires it.
        Rate(account->m_Interests, g_InterestTable, {1, 2, 0, 0, 0, -1, 0, 0, 0, 1});
        // Saved before a test opens the component, so the results are in the account's stored
        // state as well as in memory.
        ASSERT_TRUE(account->Save());
    }
    void TearDown() override
    {
        // Nothing left to ask about when the program goes.
        if (CSearchFrame* frame = Frame())
            frame->SetModified(FALSE);
        // Comes last: the flag has to be cleared while the frame is still there, before the base
        // class takes the session down.
        NewUserSessionTest::TearDown();
    }

    // Null when there is no main window and also when another frame is in front, such as the main
    // screen's, so a null result doubles as the check that the component is closed.
    CSearchFrame* Frame() { return Main() ? dynamic_cast<CSearchFrame*>(Main()->MDIGetActive()) : nullptr; }
    // The component opened by the main screen's button.
    CSearchFrame* OpenFromMainScreen()
    {
        // The button's own result is not needed: if the component did not come up, Frame() gives
        // null.
        PressMainScreenButton(CBkgndView::kSearchButton);
        return Frame();
    }
    bool Command(UINT id)
    {
        // The result covers the sending alone. Messages posted by the command are delivered before
        // returning, so a caller can look at the new screen at once, but it still has to check
        // which screen that is.
        const bool sent = harness::SendCommand(Frame(), id);
        harness::DeliverPosted();
        return sent;
    }
    template <class View>
    View* Shown()
    {
        // The cast gives null for a view of another class too, so Shown<T>() answers both whether
        // the component is open and whether T is its screen.
        return Frame() ? dynamic_cast<View*>(Frame()->GetActiveView()) : nullptr;
    }
    // From the main screen over both introductions to the ranked careers.
    CSearchResults* OpenResults()
    {
        // Each introduction is checked before Next is sent; otherwise a missing screen would shift
        // the steps and the failure would show up somewhere else.
        if (!OpenFromMainScreen() || !Shown<CIntroViewSearch>())
            return nullptr;
        Command(ID_VIEW_NEXT_SCREEN);
        if (!Shown<CIntroViewSearch2>())
            return nullptr;
        Command(ID_VIEW_NEXT_SCREEN);
        return Shown<CSearchResults>();
    }
    // Advanced mode on the results, then Next to the criteria screen.
    CSearchView* OpenCriteria()
    {
        // The click on advanced mode has to come before Next, since Next is what the helper relies
        // on to reach the criteria.
        CSearchResults* results = OpenResults();
        if (!results || !harness::ClickControl(results, IDC_RESULTS_ADVANCED))
            return nullptr;
        Command(ID_VIEW_NEXT_SCREEN);
        return Shown<CSearchView>();
    }
    // A click on a tab beside its check box.
    static bool ClickTab(CSearchView* view, int type)
    {
        // The tab control and the property sheet are both indexed by the criteria type, so one
        // number picks the tab to click and then confirms the active page.
        CCriteriaTabCtrl& tabs = view->GetTabCtrl();
        CRect item;
        tabs.GetItemRect(type, &item);
        // Three pixels inside the right edge and halfway down lands on the tab but away from its
        // check box: the page is selected and its inclusion stays as it was. For a tab from x 10
        // to x 90 the click is at x 87.
        if (!harness::Click(&tabs, CPoint(item.right - 3, item.CenterPoint().y)))
            return false;
        harness::DeliverPosted();
        return view->GetSheet() && view->GetSheet()->GetActiveIndex() == type;
    }

    static std::vector<std::string> Titles(CSearchResults* view)
    {
        std::vector<std::string> titles;
        CCareerList* list = view->GetCareerList();
        // Rows are read from the top down, here and in Scores, so the same index in both results
        // means the same career as long as the list is not sorted in between.
        for (int row = 0; row < list->GetItemCount(); ++row)
            titles.push_back(list->GetItemText(row, 0).GetString());
        return titles;
    }
    static std::vector<float> Scores(CSearchResults* view)
    {
        std::vector<float> scores;
        CCareerList* list = view->GetCareerList();
        for (int row = 0; row < list->GetItemCount(); ++row)
            scores.push_back(list->GetRecord(row)->score);
        return scores;
    }
    static std::string CountCaption(CSearchResults* view)
    {
        auto* panel = dynamic_cast<CSSPNCtrl*>(view->GetDlgItem(IDC_RESULTS_COUNT));
        // A missing panel gives a text no caption can equal, so the comparison fails with a
        // readable message instead of a null access.
        return panel ? panel->GetCaption().GetString() : "(no panel)";
    }
    // The list shows as many rows as the caption names, best match first.
    static void ExpectRanked(CSearchResults* view)
    {
        const int rows = view->GetCareerList()->GetItemCount();
        // With fewer than two rows the order check at the end would pass without having compared
        // anything.
        EXPECT_GT(rows, 1);
        EXPECT_EQ(view->GetCareersListed(), rows);
        EXPECT_EQ(CountCaption(view), std::to_string(rows) + " careers listed");
        const std::vector<float> scores = Scores(view);
        // Equal neighbours are allowed: 3, 2, 2, 1 passes and 2, 3, 1 does not.
        EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end(), std::greater<float>()));
    }
};

// With no requirement, elimination or filter set, a search only orders the careers and drops none,
// which is why the row count has to equal the whole table's.
TEST_F(CareerBrainstormerFlowTest, TheFirstSearchRanksEveryCareerOnTheAccountsResults)
{
    CSearchResults* view = OpenResults();
    ASSERT_NE(view, nullptr);
    CSearchFrame* frame = Frame();
    // The results of the account were taken over and included; the
    // attribute types have none yet.
    for (int type : {CRITERIA_STYLES, CRITERIA_TYPES, CRITERIA_INTERESTS})
        EXPECT_TRUE(frame->IsIncluded(type)) << type;
    for (int type : {CRITERIA_TRAITS, CRITERIA_ACTIVITIES, CRITERIA_CONTEXTS})
        EXPECT_FALSE(frame->IsIncluded(type)) << type;

    ExpectRanked(view);
    CCareerList* list = view->GetCareerList();
    EXPECT_EQ(list->GetItemCount(), TheCareerTable().GetCount());
    EXPECT_EQ(list->RatingLevel(list->GetRecord(0)->score), 3);
    // The order check accepts a list of equal scores, so this one asks for a real difference
    // between the first and the last row.
    EXPECT_GT(list->GetRecord(0)->score, list->GetRecord(list->GetItemCount() - 1)->score);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(CareerBrainstormerFlowTest, RequireTopAndEliminateBottomOnAPageNarrowTheNextSearch)
{
    CSearchView* view = OpenCriteria();
    ASSERT_NE(view, nullptr);
    CSearchFrame* frame = Frame();
    // Taken before a choice is made on any page, as the measure for the narrowed searches below.
    const std::size_t everyCareer = frame->GetResultList().size();
    ASSERT_TRUE(ClickTab(view, CRITERIA_INTERESTS));
    CSearchPage* page = view->GetCriteriaPage(CRITERIA_INTERESTS);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_REQUIRE_TOP));
    // The click reaches the frame's criteria at once, before a search has run.
    EXPECT_TRUE(frame->GetCriteriaList(CRITERIA_INTERESTS).m_bRequireTop);

    ASSERT_TRUE(Command(ID_VIEW_SUGGESTED_CAREERS));
    CSearchResults* results = Shown<CSearchResults>();
    ASSERT_NE(results, nullptr);
    ExpectRanked(results);
    const int required = results->GetCareersListed();
    // The added one asks for at least two careers fewer: out of 800, a result of 799 would fail
    // and 798 would pass.
    EXPECT_LT(static_cast<std::size_t>(required) + 1, everyCareer);
    // Careers that miss the requirement have to be absent from the list, not merely ranked at its
    // end with the eliminated score.
    for (float score : Scores(results))
        EXPECT_NE(score, SCORE_ELIMINATED);

    // Back on the same page, which keeps its choice; Eliminate Bottom on
    // the personality type, whose -2 group holds a style, leaves out more.
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    // The view is fetched again because the results screen was shown in between; the earlier
    // pointer is not relied on.
    view = Shown<CSearchView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetSheet()->GetActiveIndex(), CRITERIA_INTERESTS);
    // Looks at the button itself, while the check after the click looked at the stored flag; the
    // two have to agree after the page comes back.
    EXPECT_EQ(static_cast<CButton*>(view->GetCriteriaPage(CRITERIA_INTERESTS)->GetDlgItem(IDC_SEARCH_REQUIRE_TOP))
                  ->GetCheck(),
              1);
    ASSERT_TRUE(ClickTab(view, CRITERIA_STYLES));
    page = view->GetCriteriaPage(CRITERIA_STYLES);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(harness::ClickControl(page, IDC_SEARCH_ELIMINATE_BOTTOM));
    EXPECT_TRUE(frame->GetCriteriaList(CRITERIA_STYLES).m_bEliminateBottom);
    ASSERT_TRUE(Command(ID_VIEW_SUGGESTED_CAREERS));
    results = Shown<CSearchResults>();
    ASSERT_NE(results, nullptr);
    ExpectRanked(results);
    // Require Top is still on for the interests, so both conditions apply and the count can be
    // compared with the former one: the drop comes from Eliminate Bottom alone.
    EXPECT_LT(results->GetCareersListed(), required);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(CareerBrainstormerFlowTest, TheFilterKeepsCareersOfTheSearchTextAndASyntaxErrorKeepsTheUserOnThePage)
{
    CSearchView* view = OpenCriteria();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(ClickTab(view, CRITERIA_FILTER));
    CCriteriaTabCtrl& tabs = view->GetTabCtrl();
    // A second click, this time inside the check box: the first one only brought the page up, and
    // the filter takes part in the search only when it is included.
    ASSERT_TRUE(harness::Click(&tabs, tabs.GetCheckRect(CRITERIA_FILTER).CenterPoint()));
    EXPECT_TRUE(tabs.IsIncluded(CRITERIA_FILTER));
    CSearchFilterPage& filter = view->GetSheet()->GetFilterPage();
    // Sets the button's state directly, whatever it was before, where a click would have toggled
    // it.
    const auto check = [&](UINT id, int state) { static_cast<CButton*>(filter.GetDlgItem(id))->SetCheck(state); };
    // Only titles are searched, so each career listed must have the word in its title. With
    // descriptions on, one that mentions nurses only there would be listed rightly and fail the
    // check below.
    check(IDC_FILTER_SEARCH_TITLE, 1);
    check(IDC_FILTER_SEARCH_DESCRIPTION, 0);
    check(IDC_FILTER_SEARCH_CROSSWALKS, 0);
    filter.GetDlgItem(IDC_FILTER_TEXT)->SetWindowText("nurse");

    ASSERT_TRUE(Command(ID_VIEW_SUGGESTED_CAREERS));
    CSearchResults* results = Shown<CSearchResults>();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(Frame()->IsIncluded(CRITERIA_FILTER));
    ExpectRanked(results);
    for (const std::string& title : Titles(results))
        EXPECT_NE(Lower(title).find("nurse"), std::string::npos) << title;

    // Back on the filter page, a text the parser refuses: its message, and
    // the page stays with what the user typed.
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    view = Shown<CSearchView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetSheet()->GetActiveIndex(), CRITERIA_FILTER);
    CWnd* text = view->GetSheet()->GetFilterPage().GetDlgItem(IDC_FILTER_TEXT);
    text->SetWindowText("\"night shift");
    // The expected box is registered first, because it opens and is answered while the command is
    // still running.
    m_boxes.Expect("Syntax error in search text: quoted string is not terminated.", IDOK);
    // The result is left unasserted; what counts is the box, the screen that stays and the text
    // that was kept.
    Command(ID_VIEW_SUGGESTED_CAREERS);
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    // The same pointer, not just the same class: the user's screen was kept, not built anew.
    ASSERT_EQ(Shown<CSearchView>(), view);
    CString typed;
    text->GetWindowText(typed);
    EXPECT_EQ(typed, CString("\"night shift"));
    // The refused text stays in the control alone. The frame keeps the last one that parsed, so a
    // faulty text never replaces a working filter.
    EXPECT_EQ(Frame()->GetFilter().m_strText, CString("nurse"));

    // Mended, the text is taken and the search runs.
    text->SetWindowText("\"nurse practitioners\"");
    ASSERT_TRUE(Command(ID_VIEW_SUGGESTED_CAREERS));
    results = Shown<CSearchResults>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(Frame()->GetFilter().m_strText, CString("\"nurse practitioners\""));
    // The quotes make the two words one phrase, and the lower-case query still finds the
    // capitalised title. Titles alone are searched as before, so exactly this career is left.
    EXPECT_EQ(Titles(results), std::vector<std::string>{"Nurse Practitioners"});
    // Still the one box from the refused text; the mended one raised none.
    EXPECT_EQ(m_boxes.Count(), 1);
}

TEST_F(CareerBrainstormerFlowTest, SortsByTitleAndByMatchBothWaysKeepingEqualMatchesInTitleOrder)
{
    CSearchResults* view = OpenResults();
    ASSERT_NE(view, nullptr);
    // Compares byte by byte, so capitals come before lower-case letters; the list's own title
    // order has to agree with that for these checks to hold.
    const auto byTitle = [](const std::string& a, const std::string& b) {
        return std::strcmp(a.c_str(), b.c_str()) < 0;
    };

    // The same command sorts A to Z the first time and Z to A the second. The second order must be
    // the last one set before sorting by match, as the ties below are expected to keep it.
    ASSERT_TRUE(harness::SendCommand(view, ID_VIEW_SORT_TITLE));
    std::vector<std::string> titles = Titles(view);
    EXPECT_TRUE(std::is_sorted(titles.begin(), titles.end(), byTitle));
    ASSERT_TRUE(harness::SendCommand(view, ID_VIEW_SORT_TITLE));
    titles = Titles(view);
    EXPECT_TRUE(std::is_sorted(titles.rbegin(), titles.rend(), byTitle));
    // Z to A stays under equal matches, highest match first.
    ASSERT_TRUE(harness::SendCommand(view, ID_VIEW_SORT_MATCH));
    // Walks the neighbouring rows. With highFirst true and aToZ false, the rows Pilot 3, Baker 3,
    // Clerk 1 pass: the first pair is a tie with its titles in falling order, the second falls in
    // score. The result tells whether a tie was met at all.
    const auto matchThenTitle = [&](bool highFirst, bool aToZ) {
        const std::vector<float> scores = Scores(view);
        const std::vector<std::string> rows = Titles(view);
        bool tie = false;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i]);
            if (scores[i - 1] == scores[i]) {
                tie = true;
                EXPECT_EQ(byTitle(rows[i - 1], rows[i]), aToZ);
            } else {
                EXPECT_EQ(scores[i - 1] > scores[i], highFirst);
            }
        }
        return tie;
    };
    const bool ties = matchThenTitle(true, false);
    // Lowest first the second time, ties still Z to A.
    ASSERT_TRUE(harness::SendCommand(view, ID_VIEW_SORT_MATCH));
    matchThenTitle(false, false);
    // Without a tie the title order under equal matches would have gone unchecked, and the test
    // would pass without showing it.
    EXPECT_TRUE(ties) << "the ranking has careers of one match";
}

TEST_F(CareerBrainstormerFlowTest, AClickOnARowShowsThatCareersDescription)
{
    CSearchResults* view = OpenResults();
    ASSERT_NE(view, nullptr);
    CCareerList* list = view->GetCareerList();
    const std::string title = list->GetItemText(3, 0).GetString();
    CString caption;
    // Set up before the click, since the dialog opens and closes inside it. The handler runs while
    // the dialog is up, which is the only time its caption can be read, and its return value
    // closes it.
    m_dialogs.AnswerOnce(CCareerInfoDlg::IDD, [&](CDialog& dlg) {
        dlg.GetWindowText(caption);
        return IDCANCEL;
    });
    CRect row;
    ASSERT_TRUE(list->GetItemRect(3, &row, LVIR_BOUNDS));
    harness::Click(list, row.CenterPoint());
    EXPECT_EQ(m_dialogs.OpenCount(CCareerInfoDlg::IDD), 1);
    EXPECT_EQ(std::string(caption.GetString()), title);
    // Once the dialog has been answered, the view must not hold on to it.
    EXPECT_EQ(view->GetOpenDescription(), nullptr);
}

TEST_F(CareerBrainstormerFlowTest, SavedChoicesComeBackWhenTheComponentIsOpenedAgain)
{
    CSearchResults* view = OpenResults();
    ASSERT_NE(view, nullptr);
    // The interests left out with a click on their button's face, and
    // advanced mode on.
    CCriteriaCheckButton* interests = view->GetCheckButton(CRITERIA_INTERESTS);
    // Interests are included on a first opening because the account has results for them.
    // Switching them off makes a choice that only the saved data can bring back.
    harness::Click(interests, interests->GetFaceRect().CenterPoint());
    EXPECT_FALSE(interests->IsChecked());
    ASSERT_TRUE(harness::ClickControl(view, IDC_RESULTS_ADVANCED));
    ASSERT_TRUE(Command(ID_SEARCH_SAVE));
    EXPECT_FALSE(Frame()->IsModified());
    EXPECT_TRUE(std::filesystem::exists(UserFile(CSearchFrame::kDataFileName)));

    ASSERT_TRUE(Command(ID_SEARCH_CLOSE));
    // The main screen has to be in front again; then the next press of its button opens the
    // component anew instead of finding the old frame still active.
    ASSERT_EQ(Main()->MDIGetActive(), Main()->GetBackgroundFrame());
    CSearchFrame* frame = OpenFromMainScreen();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsAdvancedMode());
    // The account still holds interest results, so leaving them out here shows that the saved
    // choice wins over what a first opening would include.
    EXPECT_FALSE(frame->IsIncluded(CRITERIA_INTERESTS));
    EXPECT_TRUE(frame->IsIncluded(CRITERIA_STYLES));
    EXPECT_TRUE(frame->IsIncluded(CRITERIA_TYPES));
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

TEST_F(CareerBrainstormerFlowTest, AnAttributeRatingsSaveWithTheCriteriaUpIncludesTheTypesThatBecameDefined)
{
    CSearchView* view = OpenCriteria();
    ASSERT_NE(view, nullptr);
    CCriteriaTabCtrl& tabs = view->GetTabCtrl();
    for (int type : {CRITERIA_TRAITS, CRITERIA_ACTIVITIES, CRITERIA_CONTEXTS}) {
        EXPECT_TRUE(tabs.IsUndefined(type)) << type;
        EXPECT_FALSE(tabs.IsIncluded(type)) << type;
    }
    // The activities page is brought up before the ratings change, so the test covers a page that
    // has to refresh while it is on screen.
    ASSERT_TRUE(ClickTab(view, CRITERIA_ACTIVITIES));

    CAccountDoc* account = GetCurrentAccount();
    Rate(account->m_AttrTraits, g_TraitTable, {2, 1, 0, -1, -2});
    Rate(account->m_AttrActivities, g_ActivityTable, {0, 1, 2});
    Rate(account->m_AttrContexts, g_ContextTable, {-1, 0, 2});
    ASSERT_TRUE(account->Save());
    // Tells the open component about the new ratings; the posted messages are then delivered so
    // that the checks see the finished takeover.
    account->UpdateSearchView();
    harness::DeliverPosted();

    CSearchFrame* frame = Frame();
    for (int type : {CRITERIA_TRAITS, CRITERIA_ACTIVITIES, CRITERIA_CONTEXTS}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(tabs.IsUndefined(type));
        EXPECT_TRUE(tabs.IsIncluded(type));
        EXPECT_TRUE(frame->IsIncluded(type));
        EXPECT_FALSE(frame->GetCriteriaList(type).IsUndefined());
    }
    // The page shown took its list over at once.
    CSearchPage* activities = view->GetCriteriaPage(CRITERIA_ACTIVITIES);
    ASSERT_NE(activities, nullptr);
    // The ratings {0, 1, 2} put the third activity, index 2, alone in the 2 group, so that list
    // holds this one name.
    EXPECT_EQ(list_drag::Lines(activities->ListOfWeight(2)), std::vector<std::string>{g_ActivityTable[2].name});

    // The next search weighs them.
    ASSERT_TRUE(Command(ID_VIEW_SUGGESTED_CAREERS));
    CSearchResults* results = Shown<CSearchResults>();
    ASSERT_NE(results, nullptr);
    // Read from the criteria after the search has run, to show that the new lists took part in it
    // and were not just ticked on the tabs.
    EXPECT_TRUE(frame->GetCriteria().m_ActivitySummary.m_bEnabled);
    EXPECT_TRUE(frame->GetCriteria().m_TraitSummary.m_bEnabled);
    EXPECT_TRUE(frame->GetCriteria().m_ContextSummary.m_bEnabled);
    ExpectRanked(results);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(CareerBrainstormerFlowTest, ALifeAnalyzerSaveChangesNothingAndTheResultsScreenLeavesNewRatingsAlone)
{
    CSearchView* view = OpenCriteria();
    ASSERT_NE(view, nullptr);
    CSearchFrame* frame = Frame();
    // Walking to the criteria screen may have set the flag already, so its value is remembered and
    // compared instead of being expected to be FALSE.
    const BOOL modified = frame->IsModified();
    CCriteriaTabCtrl& tabs = view->GetTabCtrl();

    // The Life Analyzer's results are no criteria of the Career
    // Brainstormer.
    CAccountDoc* account = GetCurrentAccount();
    // These go into the analyzer's own lists. The three m_Attr lists stay empty, and the
    // notification below is the same one an Attribute Ratings save uses, so only the kind of
    // result differs.
    Rate(account->m_AnalyzerActivities, g_ActivityTable, {2, 1, -1});
    Rate(account->m_AnalyzerTraits, g_TraitTable, {2, -2});
    Rate(account->m_AnalyzerContexts, g_ContextTable, {1, 2});
    ASSERT_TRUE(account->Save());
    account->UpdateSearchView();
    harness::DeliverPosted();
    for (int type : {CRITERIA_TRAITS, CRITERIA_ACTIVITIES, CRITERIA_CONTEXTS}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(tabs.IsUndefined(type));
        EXPECT_FALSE(tabs.IsIncluded(type));
        EXPECT_FALSE(frame->IsIncluded(type));
    }
    EXPECT_EQ(frame->IsModified(), modified);

    // With the results screen up, an Attribute Ratings save changes
    // neither the criteria nor the list shown.
    ASSERT_TRUE(Command(ID_VIEW_SUGGESTED_CAREERS));
    CSearchResults* results = Shown<CSearchResults>();
    ASSERT_NE(results, nullptr);
    const std::vector<std::string> ranked = Titles(results);
    // The same activity ratings are taken over at once when the criteria screen is up; here the
    // only difference that matters is the screen shown.
    Rate(account->m_AttrActivities, g_ActivityTable, {0, 1, 2});
    ASSERT_TRUE(account->Save());
    account->UpdateSearchView();
    harness::DeliverPosted();
    EXPECT_TRUE(frame->GetCriteriaList(CRITERIA_ACTIVITIES).IsUndefined());
    EXPECT_FALSE(frame->IsIncluded(CRITERIA_ACTIVITIES));
    // Compares the whole sequence of titles, so a silent new ranking would be noticed as well as
    // added or missing careers.
    EXPECT_EQ(Titles(results), ranked);
    EXPECT_EQ(m_boxes.Count(), 0);
}

}   // namespace
