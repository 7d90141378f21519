// The Career Brainstormer's frame: search.dat against the layout of its
// fields, the take-over of the account's results on opening, the screen
// sequence with and without advanced mode, the search it runs, and
// closing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/AccountDoc.h"
#include "app/CareerDatabase.h"
#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/screens/BrainstormerScreens.h"
#include "brainstormer/screens/IntroViewSearch.h"
#include "brainstormer/screens/IntroViewSearch2.h"
#include "brainstormer/screens/SearchFilterPage.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchResults.h"
#include "brainstormer/screens/SearchView.h"
#include "framework/PropertySheetPlus.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "tests/brainstormer/CareerTestSupport.h"
#include "tests/framework/ComponentFrameHost.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/ObjectImage.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lets a test write a list's items in braces; the list itself takes a pointer and a count, which
// the vector supplies for the length of the call.
void SetItems(CRatingList& list, std::initializer_list<RatingItem> items)
{
    const std::vector<RatingItem> copy(items);
    list.SetItems(copy.data(), static_cast<int>(copy.size()));
}

// Runs real frames in a ComponentFrameHost with an account document and a data file of their own.
// Opening a frame reads search.dat and takes over the account's results, so a test prepares both
// first, and closes and reopens the frame to see what was kept.
class SearchFrameTest : public testing::Test {
protected:
    SearchFrameTest() { RegisterBrainstormerScreens(); }

    CSearchFrame* Open(const CRuntimeClass* firstView = RUNTIME_CLASS(CIntroViewSearch))
    {
        return m_host.Open<CSearchFrame>(IDR_SEARCH_FRAME, firstView);
    }
    int FrameCount() const { return m_host.Count<CSearchFrame>(); }
    static const CRuntimeClass* Shown(CSearchFrame* frame) { return ComponentFrameHost::ShownViewClass(frame); }
    int NextImage() const
    {
        CMainToolBar& bar = m_host.GetMain()->GetToolBar();
        UINT id = 0;
        UINT style = 0;
        int image = -1;
        // GetButtonInfo takes a position on the bar, not a command, so the command is looked up
        // first.
        bar.GetButtonInfo(bar.CommandToIndex(ID_VIEW_NEXT_SCREEN), id, style, image);
        return image;
    }
    std::string DataPath() const { return m_host.File("search.dat"); }

    ComponentFrameHost m_host;
    // Taken from m_host, which therefore has to be declared before it.
    CAccountDoc* m_pAccount = m_host.GetAccount();
    harness::CScriptedMessageBoxes m_boxes;
};

// Fills every stored field with values that tell the fields apart.
void FillFrame(CSearchFrame& frame)
{
    // The two patterns differ, so swapped flags would show in the file. ExpectedImage repeats both
    // tables, and a change here has to be made there as well.
    const BOOL included[7] = {1, 0, 1, 1, 0, 0, 1};
    const BOOL advanced[7] = {0, 1, 1, 0, 0, 1, 0};
    for (int type = 0; type < 7; ++type) {
        frame.SetIncluded(type, included[type]);
        frame.SetPageAdvanced(type, advanced[type]);
    }
    frame.SetAdvancedMode(TRUE);
    frame.CriteriaPageTipFlag() = FALSE;
    frame.ResultsTipFlag() = TRUE;
    frame.FilterPageTipFlag() = FALSE;
    for (int type = 0; type < CRITERIA_LIST_COUNT; ++type) {
        CCriteriaList& list = frame.GetCriteriaList(type);
        // The ids carry the type: type 3 gets 13 and 23. A list stored in the wrong place
        // therefore gives other bytes.
        SetItems(list, {{10 + type, 2}, {20 + type, -1}});
        // Marks the list as no longer following the account's results, so that the next opening
        // leaves these items alone.
        list.m_bNeedsResync = FALSE;
        list.m_bRequireTop = type == CRITERIA_INTERESTS;
        list.m_nWeightPlus1 = type;
    }
    CCareerFilter& filter = frame.GetFilter();
    filter.m_strText = "+nurse -night";
    filter.m_bSearchTitle = TRUE;
    filter.m_bEducationAllowed[3] = FALSE;
    filter.m_nEarningsThreshold = 1;
    filter.m_nSelfEmployedThreshold = 50;
}

// The image of the filled frame, field by field.
Bytes ExpectedImage(CSearchFrame& frame)
{
    // The frame's own fields are written by hand, while the lists and the filter supply their own
    // stored form. The comparison thus covers the frame's layout and order, not the inner layout
    // of those objects.
    ByteWriter image;
    image.Byte(1).Byte(0).Byte(1).Byte(0);   // version; criteria, results, filter tips
    const unsigned included[7] = {1, 0, 1, 1, 0, 0, 1};
    const unsigned advanced[7] = {0, 1, 1, 0, 0, 1, 0};
    // Each type takes ten bytes: the included flag, the advanced flag and two zero dwords, 70
    // bytes for the seven types.
    for (int type = 0; type < 7; ++type)
        image.Byte(included[type]).Byte(advanced[type]).Dword(0).Dword(0);
    image.Byte(1);   // advanced mode
    // Seventeen zero bytes stand between the advanced mode flag and the lists.
    image.Dword(0).Dword(0).Dword(0).Dword(0).Byte(0);
    // The lists are not stored in the order of their type numbers: 1 comes before 0, and 4 before
    // 3.
    for (int type : {1, 0, 2, 4, 3, 5})
        image.Append(StoreObject(frame.GetCriteriaList(type)));
    image.Append(StoreObject(frame.GetFilter()));
    return image.bytes();
}

TEST_F(SearchFrameTest, SearchDatHoldsTheHeaderTheTypeRecordsTheListsAndTheFilterAndReadsBack)
{
    CSearchFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    FillFrame(*frame);
    frame->SetModified();
    EXPECT_EQ(frame->CommitAndSave(FALSE), 1);
    // Taken from the live frame, because the close command below ends it.
    const Bytes expected = ExpectedImage(*frame);
    EXPECT_EQ(TempDir::ReadAll(DataPath()), expected);
    EXPECT_TRUE(harness::SendCommand(frame, ID_SEARCH_CLOSE));
    ASSERT_EQ(FrameCount(), 0);

    CSearchFrame* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsNewData());
    EXPECT_FALSE(again->CriteriaPageTipFlag());
    EXPECT_TRUE(again->ResultsTipFlag());
    EXPECT_FALSE(again->FilterPageTipFlag());
    EXPECT_TRUE(again->IsAdvancedMode());
    // 10 plus the type number 3 from FillFrame, so the traits list came back in its own place.
    EXPECT_EQ(again->GetCriteriaList(CRITERIA_TRAITS).GetItem(0).id, 13);
    EXPECT_TRUE(again->GetCriteriaList(CRITERIA_INTERESTS).m_bRequireTop);
    EXPECT_EQ(again->GetFilter().m_strText, CString("+nurse -night"));
    EXPECT_EQ(again->GetFilter().m_nSelfEmployedThreshold, 50);
    // Storing what was read gives the same bytes.
    EXPECT_EQ(ExpectedImage(*again), expected);
    // Nothing differs from the file, but without this mark the Save command would be disabled.
    again->SetModified();
    m_boxes.Expect("Save your changes?", IDYES);
    EXPECT_TRUE(harness::SendCommand(again, ID_SEARCH_SAVE));
    EXPECT_EQ(TempDir::ReadAll(DataPath()), expected);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

TEST_F(SearchFrameTest, AFileOfNoMoreThanTheFourByteHeaderIsNewDataAndKeepsItsTipFlags)
{
    // Version 1 and the three tip flags 0, 1 and 0, with nothing after them: the flags are taken
    // from the file, while the lists start empty.
    TempDir::WriteAll(DataPath(), {1, 0, 1, 0});
    CSearchFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsNewData());
    EXPECT_FALSE(frame->CriteriaPageTipFlag());
    EXPECT_TRUE(frame->ResultsTipFlag());
    EXPECT_FALSE(frame->FilterPageTipFlag());
    for (int type = 0; type < CRITERIA_LIST_COUNT; ++type)
        EXPECT_TRUE(frame->GetCriteriaList(type).IsEmpty());
}

TEST_F(SearchFrameTest, AUserWithOnlyAPersonalityTypeHasOnlyThatTypeTakenOverAndIncluded)
{
    // Has to be set before Open, since the results are taken over while the frame opens.
    SetItems(m_pAccount->m_PTypeCriteria, {{63, 2}, {66, 1}, {68, -2}});
    CSearchFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsIncluded(CRITERIA_STYLES));
    EXPECT_EQ(frame->GetCriteriaList(CRITERIA_STYLES).GetCount(), 3);
    // The take-over clears this mark, and with it the list stops following the account.
    EXPECT_FALSE(frame->GetCriteriaList(CRITERIA_STYLES).m_bNeedsResync);
    for (int type = 1; type <= CRITERIA_FILTER; ++type) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(frame->IsIncluded(type));
        // The loop also reaches the filter, which is a type with an included flag but has no
        // criteria list.
        if (type < CRITERIA_LIST_COUNT) {
            EXPECT_TRUE(frame->GetCriteriaList(type).IsEmpty());
            EXPECT_TRUE(frame->GetCriteriaList(type).m_bNeedsResync);
        }
    }

    // A list the user made their own stays; a later result is taken over
    // by the lists that still follow the results.
    frame->SetModified();
    // Saved and closed, so that the second Open learns from the file which lists still follow the
    // results.
    frame->CommitAndSave(FALSE);
    harness::SendCommand(frame, ID_SEARCH_CLOSE);
    SetItems(m_pAccount->m_PTypeCriteria, {{64, 2}});
    SetItems(m_pAccount->m_AttrTraits, {{5, 1}});
    CSearchFrame* again = Open();
    ASSERT_NE(again, nullptr);
    // Still 63 from the first take-over, not the 64 the account holds now. The traits list was
    // empty and still marked, so it takes the new result.
    EXPECT_EQ(again->GetCriteriaList(CRITERIA_STYLES).GetItem(0).id, 63);
    EXPECT_EQ(again->GetCriteriaList(CRITERIA_TRAITS).GetCount(), 1);
    EXPECT_TRUE(again->IsIncluded(CRITERIA_TRAITS));
}

TEST_F(SearchFrameTest, ASearchKeepsItsCareersAndScaleAndASyntaxErrorLeavesTheLastOnes)
{
    const Bytes db = WriteCareerDb(careers_test::SmallCareers());
    // Empties the shared career table on each way out of the test, a failed ASSERT included, so
    // the next test does not find these careers loaded.
    struct TableGuard {
        ~TableGuard() { FreeCareerDatabase(); }
    } guard;
    DWORD version = 0;
    ASSERT_TRUE(TheCareerTable().LoadFromBytes(db.data(), db.size(), "occ.db", &version));
    TheCareerTable().Prepare();
    SetItems(m_pAccount->m_PTypeCriteria, {{63, 2}, {66, 1}, {68, -2}});
    CSearchFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CSearchCriteria& criteria = frame->GetCriteria();
    // The search reads the criteria object, which has summaries and a filter of its own. No
    // criteria page is open to carry the frame's values over, so the test does it here, and again
    // for the filter further down.
    criteria.GetSummary(CRITERIA_STYLES)->SetFromCriteria(frame->GetCriteriaList(CRITERIA_STYLES));
    ASSERT_TRUE(frame->RunSearch());
    // The three careers by their index, with -1 closing the list.
    EXPECT_EQ(frame->GetResultList(), (std::vector<int>{0, 1, 2, -1}));
    const float factor = frame->GetDisplayFactor();
    const float offset = frame->GetDisplayOffset();
    EXPECT_NE(factor, -999.0f);
    EXPECT_NE(offset, -999.0f);

    // A search text that does not parse: the parser's message, and the
    // last search's careers and scale stand.
    frame->GetFilter().m_strText = "\"night shift";
    frame->GetFilter().m_bSearchTitle = TRUE;
    criteria.m_Filter.CopyFrom(frame->GetFilter());
    m_boxes.Expect("Syntax error in search text: quoted string is not terminated.", IDOK);
    EXPECT_FALSE(frame->RunSearch());
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_EQ(frame->GetResultList(), (std::vector<int>{0, 1, 2, -1}));
    // Compared exactly on purpose: the value has to be left alone, not worked out again to
    // something close.
    EXPECT_EQ(frame->GetDisplayFactor(), factor);
    EXPECT_EQ(frame->GetDisplayOffset(), offset);
}

TEST_F(SearchFrameTest, NextAndPreviousFollowTheScreenSequenceWithAdvancedModeOffAndOn)
{
    // Both modes share one test, so each walk has to end with its frame closed before the next
    // Open; the frame counts check that.
    for (const BOOL advanced : {FALSE, TRUE}) {
        SCOPED_TRACE(advanced ? "advanced" : "basic");
        CSearchFrame* frame = Open();
        ASSERT_NE(frame, nullptr);
        // Set after opening: the sequence has to follow the mode in force when Next is pressed.
        frame->SetAdvancedMode(advanced);
        harness::SendCommand(frame, ID_VIEW_NEXT_SCREEN);
        EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CIntroViewSearch2));
        harness::SendCommand(frame, ID_VIEW_NEXT_SCREEN);
        EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CSearchResults));
        // Next shows its last-screen picture where it closes the frame.
        EXPECT_EQ(NextImage() == 5, !advanced);
        if (advanced) {
            // Only advanced mode has the criteria screen after the results. Going back and forward
            // once more shows that both directions agree on its place.
            harness::SendCommand(frame, ID_VIEW_NEXT_SCREEN);
            EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CSearchView));
            harness::SendCommand(frame, ID_VIEW_PREV_SCREEN);
            EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CSearchResults));
            harness::SendCommand(frame, ID_VIEW_NEXT_SCREEN);
            EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CSearchView));
            EXPECT_EQ(NextImage(), 5);
        }
        // The last screen closes the frame; the first one's Previous too.
        harness::SendCommand(frame, ID_VIEW_NEXT_SCREEN);
        EXPECT_EQ(FrameCount(), 0);

        // The way back is walked from the results, two steps from the first screen, on a newly
        // opened frame.
        frame = Open(RUNTIME_CLASS(CSearchResults));
        ASSERT_NE(frame, nullptr);
        harness::SendCommand(frame, ID_VIEW_PREV_SCREEN);
        EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CIntroViewSearch2));
        harness::SendCommand(frame, ID_VIEW_PREV_SCREEN);
        EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CIntroViewSearch));
        harness::SendCommand(frame, ID_VIEW_PREV_SCREEN);
        EXPECT_EQ(FrameCount(), 0);
    }
    // Nothing was marked as modified, so none of these closes may ask about saving.
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(SearchFrameTest, CareerCriteriaIsDisabledWithoutAdvancedModeAndTheShownScreenIsChecked)
{
    CSearchFrame* frame = Open(RUNTIME_CLASS(CSearchResults));
    ASSERT_NE(frame, nullptr);
    // The state is empty if no handler set it. value_or then supplies the opposite of what is
    // expected, so a command nobody handles fails the check instead of passing by chance.
    EXPECT_FALSE(harness::UpdateCommand(frame, ID_VIEW_CAREER_CRITERIA).m_bEnabled.value_or(TRUE));
    // Sent in spite of the disabled state: the handler too has to leave the screen as it is.
    harness::SendCommand(frame, ID_VIEW_CAREER_CRITERIA);
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CSearchResults));
    EXPECT_EQ(harness::UpdateCommand(frame, ID_VIEW_SUGGESTED_CAREERS).m_nCheck.value_or(0), 1);
    EXPECT_TRUE(harness::UpdateCommand(frame, ID_SEARCH_AGAIN).m_bEnabled.value_or(FALSE));
    EXPECT_FALSE(harness::UpdateCommand(frame, ID_SEARCH_SAVE).m_bEnabled.value_or(TRUE));

    frame->SetAdvancedMode(TRUE);
    EXPECT_TRUE(harness::UpdateCommand(frame, ID_VIEW_CAREER_CRITERIA).m_bEnabled.value_or(FALSE));
    // A page asked for by type opens the criteria screen on it.
    frame->SendMessage(WM_SEARCH_SHOW_PAGE, CRITERIA_FILTER, 0);
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CSearchView));
    EXPECT_EQ(frame->GetActiveCriteriaPage(), CRITERIA_FILTER);
    // Compares addresses: the frame hands out the flag itself, not a copy of its value, and which
    // flag it is depends on the page shown.
    EXPECT_EQ(frame->GetAutoTipFlag(frame->GetActiveView()), &frame->FilterPageTipFlag());
    EXPECT_EQ(harness::UpdateCommand(frame, ID_VIEW_CAREER_CRITERIA).m_nCheck.value_or(0), 1);
    EXPECT_EQ(harness::UpdateCommand(frame, ID_VIEW_SUGGESTED_CAREERS).m_nCheck.value_or(1), 0);

    harness::SendCommand(frame, ID_VIEW_SEARCH_INTRO);
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CIntroViewSearch));
    EXPECT_FALSE(harness::UpdateCommand(frame, ID_SEARCH_AGAIN).m_bEnabled.value_or(TRUE));
    // The introduction has no tip flag, and null says so.
    EXPECT_EQ(frame->GetAutoTipFlag(frame->GetActiveView()), nullptr);
}

TEST_F(SearchFrameTest, NewSearchOnTheFilterPageLeavesTheCriteriaScreenForTheSuggestedCareers)
{
    CSearchFrame* frame = Open(RUNTIME_CLASS(CSearchView));
    ASSERT_NE(frame, nullptr);
    frame->SetAdvancedMode(TRUE);
    auto* view = frame->GetSearchView();
    ASSERT_NE(view, nullptr);
    CSearchFilterPage page(frame, view, "career filter", CRITERIA_FILTER);
    // The test puts the page into a sheet of its own under the real search view, so the click has
    // to find its way from there to the frame.
    auto* sheet = new CPropertySheetPlus("Career Criteria", view, 0);
    sheet->AddPage(&page);
    ASSERT_TRUE(sheet->Create(view, WS_CHILD | WS_VISIBLE));

    ASSERT_TRUE(harness::ClickControl(&page, IDC_FILTER_NEW_SEARCH));
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CSearchResults));
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(SearchFrameTest, ACancelledSaveQuestionKeepsTheFrameOpenAndRefusesTheMainFramesClose)
{
    // A file with a body: the save question is asked.
    CSearchFrame* first = Open();
    ASSERT_NE(first, nullptr);
    first->SetModified();
    first->CommitAndSave(FALSE);
    harness::SendCommand(first, ID_SEARCH_CLOSE);
    CSearchFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(frame->IsNewData());
    frame->SetModified();
    m_boxes.Expect("Save your changes?", IDNO);
    m_boxes.Expect("Your changes will be lost.", IDNO);
    // No to saving and No to losing the changes leaves neither way open, so the frame stays and
    // answers FALSE.
    EXPECT_EQ(frame->SendMessage(WM_CLOSE_FRAME), FALSE);
    EXPECT_EQ(FrameCount(), 1);

    m_boxes.Expect("Save your changes?", IDNO);
    m_boxes.Expect("Your changes will be lost.", IDYES);
    // Only the second answer differs from the round before: Yes gives the changes up, and the
    // frame closes and returns TRUE.
    EXPECT_EQ(frame->SendMessage(WM_CLOSE_FRAME), TRUE);
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

}   // namespace

TEST_F(SearchFrameTest, ChangeOohUrlOnTheHelpMenuRunsTheAddressDialog)
{
    CSearchFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    harness::CScriptedDialogs dialogs;
    // Cancelled at once, because only the way from the menu command to the dialog is tested here.
    dialogs.AnswerOnce(IDD_OOH_URL, [](CDialog&) { return IDCANCEL; });
    // Compared as an optional, so a command whose state nobody set fails just as a disabled one
    // does.
    EXPECT_EQ(harness::UpdateCommand(frame, ID_HELP_CHANGE_OOH_URL).m_bEnabled, std::optional<BOOL>(TRUE));
    EXPECT_TRUE(harness::SendCommand(frame, ID_HELP_CHANGE_OOH_URL));
    EXPECT_EQ(dialogs.OpenCount(IDD_OOH_URL), 1);
}
