// The Attribute Ratings' results screen (the 16 career categories by how
// well the user's ratings match them) and its summary (the three rated
// lists and the sentence naming what is not rated yet), shown in the
// exercise's frame on an account.
#include <gtest/gtest.h>

#include <QTimer>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "attributes/screens/AttributesEnd.h"
#include "attributes/screens/AttributesFrame.h"
#include "attributes/screens/AttributesResults.h"
#include "attributes/screens/IntroViewAttributes.h"
#include "brainstormer/screens/CategoryAttributesDlg.h"
#include "brainstormer/screens/CategoryListBox.h"
#include "framework/CurrentAccount.h"
#include "framework/DIB.h"
#include "framework/PointingCursor.h"
#include "framework/StockBrushes.h"
#include "generated/AttributesResources.h"
#include "generated/BrainstormerResources.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/AttributesIds.h"
#include "resources/BrainstormerIds.h"
#include "tests/support/ListBoxTexts.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/CareerCategory.h"

namespace {

// The exercise's frame without its data file, toolbar and tour, so that
// the screens alone are under test.
class CResultsTestFrame : public CAttributesFrame {
public:
    // Succeeds without reading a file, so the temporary folder of a test needs no data file before
    // the frame opens.
    BOOL LoadData() override { return TRUE; }
    BOOL SetupToolbar() override { return TRUE; }
    BOOL* GetAutoTipFlag(CView*) override { return nullptr; }
};

using Items = std::vector<RatingItem>;

// Replaces the content of the list with the items given. The test of the ±2 scores relies on this,
// since it fills the same three lists again for one category after another.
void SetRatings(CRatingList& list, const Items& items)
{
    // An empty vector may return null from data(), so an empty set is expressed by clearing the
    // list instead of passing a pointer with a count of 0.
    if (items.empty())
        list.RemoveAll();
    else
        list.SetItems(items.data(), static_cast<int>(items.size()));
}

// Every attribute of the table in one group.
Items AllOf(const AttrEntry* table, int value)
{
    Items items;
    // The table carries no count: it ends at an entry whose name is null, and that entry is not
    // added.
    for (const AttrEntry* entry = table; entry->name; ++entry)
        items.push_back({entry->id, value});
    return items;
}

// The ids of an ATTR_END-ended list in one group.
Items IdsOf(const int* ids, int value)
{
    Items items;
    // A list that holds nothing but ATTR_END gives an empty result, which SetRatings then turns
    // into a cleared list. The categories without work contexts take this path.
    for (const int* id = ids; *id != ATTR_END; ++id)
        items.push_back({*id, value});
    return items;
}

// Gives the outer rectangle of the control, borders included, in client coordinates of the parent.
// The way through screen coordinates lets it work for a control at whatever depth below the
// parent.
CRect ClientRectOf(CWnd* parent, CWnd* control)
{
    CRect r;
    control->GetWindowRect(&r);
    parent->ScreenToClient(&r);
    return r;
}

// Drops the high byte of a colour, so that two values with the same red, green and blue compare
// equal even if one carries a flag there: 0x02C0C0C0 becomes 0x00C0C0C0.
COLORREF Rgb(COLORREF c) { return RGB(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Holds a main window, an account with a path in a temporary folder, and the frame under test,
// which the first call of ShowView makes as a child of the main window. A test calls Rate first
// and then shows a screen. Ratings can also be put straight into the lists of the open frame,
// followed by ComputeScores.
class AttributesResultsTest : public testing::Test {
protected:
    // Runs once before the first test of the suite. The resources, fonts and brushes must exist
    // before a window is made from them, and the tests share them without changing them.
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        RegisterBrainstormerResources();
        RegisterAttributesResources();
        GetStockBrushes().CreateFonts();
        GetStockBrushes().CreateBrushes();
        RegisterPointingCursor();
    }

    AttributesResultsTest()
    {
        // The main window is a member of the fixture, so it must not delete itself when its window
        // is destroyed. The account gets the same treatment below.
        m_main.m_bAutoDelete = FALSE;
        m_main.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 900, 700});
        m_main.ShowWindow(SW_SHOW);
        m_app.m_pMainWnd = &m_main;
        // The path matters to the test of the stored category lines, which opens this file again
        // as a second document to see what was saved.
        m_account.SetPathName(m_dir.File("user.act").c_str());
        m_account.m_bAutoDelete = false;
        SetCurrentAccount(&m_account);
    }
    ~AttributesResultsTest() override
    {
        // The order counts. The windows go first, while the account they show is still the current
        // one; then the messages they left behind are delivered, and the quit request is taken out
        // of the queue so that it can't end the loop of the next test. The account is withdrawn
        // last, before the member itself is destroyed.
        if (m_main.GetSafeHwnd())
            m_main.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        harness::DeliverPosted();
        CMessageQueue::TakeQuit();   // destroying the main window asked for the end
        SetCurrentAccount(nullptr);
    }

    // The account's three Attribute Ratings lists, which the frame copies
    // when it opens.
    void Rate(const Items& traits, const Items& activities, const Items& contexts)
    {
        // Writes to the account alone. A frame that is already open keeps its own copies, so a
        // test of the results screen has to call this before its first ShowResults.
        SetRatings(m_account.m_AttrTraits, traits);
        SetRatings(m_account.m_AttrActivities, activities);
        SetRatings(m_account.m_AttrContexts, contexts);
    }

    CAttributesResults* ShowResults()
    {
        // The cast gives null when the frame could not be made or shows a view of another class,
        // so the null check in the tests covers both failures.
        return dynamic_cast<CAttributesResults*>(ShowView(RUNTIME_CLASS(CAttributesResults)));
    }
    CAttributesEnd* ShowSummary() { return dynamic_cast<CAttributesEnd*>(ShowView(RUNTIME_CLASS(CAttributesEnd))); }
    // The frame opens on its introduction and changes to the screen.
    CView* ShowView(const CRuntimeClass* viewClass)
    {
        // Only the first call makes the frame. Later calls change the view inside it, which lets
        // one test go from the results to the summary as a user would.
        if (!m_pFrame) {
            CCreateContext context;
            context.m_pNewViewClass = RUNTIME_CLASS(CIntroViewAttributes);
            context.m_pCurrentDoc = &m_account;
            auto* frame = new CResultsTestFrame;
            // m_pFrame is still null on this way out, so a failed load is not mistaken for an open
            // frame by a later call.
            if (!frame->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, &m_main, &context))
                return nullptr;
            frame->InitialUpdateFrame(nullptr, TRUE);
            frame->ShowWindow(SW_SHOWMAXIMIZED);
            m_pFrame = frame;
        }
        if (!m_pFrame->ShowView(viewClass, FALSE))
            return nullptr;
        // Lists lay their new lines out, and paint them, from the event
        // loop.
        harness::PumpFor(20);
        return m_pFrame->GetActiveView();
    }

    // Where line i of the category list lies in the view.
    static CRect LineRect(CAttributesResults* view, int line)
    {
        // The list reports the line in its own client coordinates. Clicks and pixel probes are
        // addressed to the view, so the rectangle is mapped over before it is returned.
        CCategoryListBox* list = view->GetCategoryList();
        CRect r;
        list->GetItemRect(line, &r);
        list->MapWindowPoints(view, &r);
        return r;
    }

    // Members are built in this order and destroyed in reverse, so the temporary folder outlives
    // the account stored in it, and the application object outlives the windows.
    CWinApp m_app;
    TempDir m_dir;
    CMDIFrameWnd m_main;
    CAccountDoc m_account;
    CResultsTestFrame* m_pFrame = nullptr;
};

TEST_F(AttributesResultsTest, WithNothingRatedEveryCategoryScoresZeroAndTheSummarySaysNothingIsRated)
{
    CAttributesResults* results = ShowResults();
    ASSERT_NE(results, nullptr);
    // Exact comparison is intended: with nothing rated the score must be 0 itself and not the
    // result of a division by an empty total.
    for (int i = 0; i < CAREER_CATEGORY_COUNT; ++i)
        EXPECT_EQ(results->GetScores()[i], 0.0f) << g_CareerCategories[i].name;
    const std::vector<std::string> lines = ListBoxTexts(results->GetCategoryList());
    ASSERT_EQ(lines.size(), 16u);
    // rfind with position 0 can match only at the start of the string, so this asks whether the
    // line begins with the padded percentage and its tab.
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind("      0%\t", 0), 0u) << line;

    CAttributesEnd* summary = ShowSummary();
    ASSERT_NE(summary, nullptr);
    EXPECT_STREQ(summary->GetSummarySentence(), CAttributesEnd::kNoneRatedText);
    EXPECT_EQ(summary->m_lbTraits.GetCount() + summary->m_lbActivities.GetCount() + summary->m_lbContexts.GetCount(),
              0);
}

TEST_F(AttributesResultsTest, TheSummaryNamesTheListsNotRatedYetInTheOrderActivitiesTraitsContexts)
{
    // Three different weights are used on purpose: whether a list counts as rated must not depend
    // on the sign or the size of its ratings.
    const Items traits = AllOf(g_TraitTable, 1);
    const Items activities = AllOf(g_ActivityTable, -1);
    const Items contexts = AllOf(g_ContextTable, 2);
    const struct {
        bool traits, activities, contexts;   // rated
        const char* sentence;                // null: every list rated
    } cases[] = {
        {true, true, true, nullptr},
        {true, true, false,
         "\\pard\\qc\\plain\\f5\\fs24\\b You have not rated the work contexts.  For best results, please complete "
         "this test before brainstorming career possibilities."},
        {true, false, false,
         "\\pard\\qc\\plain\\f5\\fs24\\b You have not rated the activities or work contexts.  For best results, "
         "please complete this test before brainstorming career possibilities."},
        {false, true, true,
         "\\pard\\qc\\plain\\f5\\fs24\\b You have not rated the character traits.  For best results, please "
         "complete this test before brainstorming career possibilities."},
        {false, false, true,
         "\\pard\\qc\\plain\\f5\\fs24\\b You have not rated the activities or character traits.  For best results, "
         "please complete this test before brainstorming career possibilities."},
        {false, false, false, CAttributesEnd::kNoneRatedText},
    };
    // The frame stays open from the first case on, and Rate changes only the account. The later
    // cases therefore also show that the summary follows the account's present lists.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.traits ? "traits " : "") + (c.activities ? "activities " : "") +
                     (c.contexts ? "contexts" : "") + " rated");
        Rate(c.traits ? traits : Items{}, c.activities ? activities : Items{}, c.contexts ? contexts : Items{});
        CAttributesEnd* summary = ShowSummary();
        ASSERT_NE(summary, nullptr);
        // A null sentence in the table stands for the text shown when nothing is missing, as in
        // the first case.
        EXPECT_STREQ(summary->GetSummarySentence(), c.sentence ? c.sentence : CAttributesEnd::kAllRatedText);
        // A rated list must show as many lines as its table has entries, and an unrated one must
        // be empty, so a wrong sentence and a wrongly filled list are told apart.
        EXPECT_EQ(summary->m_lbTraits.GetCount(), c.traits ? static_cast<int>(traits.size()) : 0);
        EXPECT_EQ(summary->m_lbActivities.GetCount(), c.activities ? static_cast<int>(activities.size()) : 0);
        EXPECT_EQ(summary->m_lbContexts.GetCount(), c.contexts ? static_cast<int>(contexts.size()) : 0);
    }
}

TEST_F(AttributesResultsTest, TheSummaryListsEveryItemWithItsWeightHighestFirstAndTakesNoFocus)
{
    // Traits: 31 and 35 in the +2 group, 36 at -1, 33 neutral.
    Rate({{33, 0}, {31, 2}, {36, -1}, {35, 2}}, AllOf(g_ActivityTable, 0), AllOf(g_ContextTable, 1));
    CAttributesEnd* summary = ShowSummary();
    ASSERT_NE(summary, nullptr);
    const std::vector<std::string> traits = ListBoxTexts(&summary->m_lbTraits);
    ASSERT_EQ(traits.size(), 4u);
    const CAttrTable table(g_TraitTable);
    const auto line = [&](const char* weight, int id) { return std::string(weight) + "\t" + table.NameFromId(id); };
    // The input order was 33, 31, 36, 35, so the expected order 31, 35, 33, 36 can't come from
    // showing the items as stored. The weights below +1 carry leading blanks, which are part of
    // the text compared.
    EXPECT_EQ(traits, (std::vector<std::string>{line("+2", 31), line("+2", 35), line("  0", 33), line(" -1", 36)}));
    EXPECT_FALSE(summary->GetDlgItem(IDC_SUMMARY_ANCHOR)->IsWindowVisible());
    // No focus at all and focus on the view itself are both accepted; what must not happen is that
    // one of the lists or captions takes it.
    CWnd* focus = CWnd::GetFocus();
    EXPECT_TRUE(focus == nullptr || focus == summary) << "a control of the summary holds the focus";
    // Captions as the template gives them.
    for (const auto& [id, caption] : {std::pair{IDC_SUMMARY_TRAITS_CAPTION, "Character Traits"},
                                      std::pair{IDC_SUMMARY_ACTIVITIES_CAPTION, "Activities"},
                                      std::pair{IDC_SUMMARY_CONTEXTS_CAPTION, "Work Contexts"}}) {
        auto* panel = dynamic_cast<CSSPNCtrl*>(summary->GetDlgItem(id));
        ASSERT_NE(panel, nullptr);
        EXPECT_STREQ(panel->GetCaption(), caption);
    }
}

TEST_F(AttributesResultsTest, ACategoryRatedAllPlusTwoScoresOneHundredAndAllMinusTwoMinusOneHundred)
{
    // The screen has to be shown first even though the ratings follow later, because this call
    // makes the frame whose lists are filled in the loop.
    CAttributesResults* results = ShowResults();
    ASSERT_NE(results, nullptr);
    for (int value : {2, -2}) {
        for (int i = 0; i < CAREER_CATEGORY_COUNT; ++i) {
            const CareerCategory& category = g_CareerCategories[i];
            SCOPED_TRACE(std::string(category.name) + (value > 0 ? " at +2" : " at -2"));
            // Writes to the lists of the open frame instead of the account, so ComputeScores sees
            // new ratings without the screen being opened again for each of the 32 combinations.
            SetRatings(m_pFrame->GetTraits(), IdsOf(category.traits, value));
            SetRatings(m_pFrame->GetActivities(), IdsOf(category.activities, value));
            SetRatings(m_pFrame->GetContexts(), IdsOf(category.contexts, value));
            results->ComputeScores();
            // Only the category whose own attributes were rated is checked. Others may share some
            // of these attributes and come out anywhere between the two ends.
            EXPECT_FLOAT_EQ(results->GetScores()[i], value > 0 ? 100.0f : -100.0f);
        }
    }
}

TEST_F(AttributesResultsTest, WithOnlyWorkContextsRatedTheCategoriesWithoutContextsScoreZero)
{
    Rate({}, {}, AllOf(g_ContextTable, 2));
    CAttributesResults* results = ShowResults();
    ASSERT_NE(results, nullptr);
    for (int i = 0; i < CAREER_CATEGORY_COUNT; ++i) {
        SCOPED_TRACE(g_CareerCategories[i].name);
        // A context list that begins with its end mark is empty. The next check pins this to the
        // categories with index 0 and 2, so a change of the tables shows up here and not as a
        // puzzling score.
        const bool hasContexts = g_CareerCategories[i].contexts[0] != ATTR_END;
        EXPECT_EQ(hasContexts, i != 0 && i != 2);
        // The traits and activities are unrated, yet a category with contexts reaches the full
        // 100. Lists without ratings must therefore not pull the score down.
        EXPECT_FLOAT_EQ(results->GetScores()[i], hasContexts ? 100.0f : 0.0f);
    }
}

TEST_F(AttributesResultsTest, StoredCategoryLinesAreCutAtTheDotsWithABlankBeforeNegativeAndEliminatedLines)
{
    // Liked traits, disliked activities: some categories above 0, some
    // below.
    Rate(AllOf(g_TraitTable, 2), AllOf(g_ActivityTable, -1), {});
    CAttributesResults* results = ShowResults();
    ASSERT_NE(results, nullptr);
    // The shown lines are read before they are stored, so the expected texts below are derived
    // from what the user saw.
    const std::vector<std::string> lines = ListBoxTexts(results->GetCategoryList());
    ASSERT_EQ(lines.size(), 16u);
    results->StoreCategoryLines();

    // A second document reads the file back, which shows that StoreCategoryLines wrote the lines
    // to disk and did not just set them in the open account. It lives on the stack, hence no
    // deletion of itself.
    CAccountDoc saved;
    saved.m_bAutoDelete = false;
    ASSERT_TRUE(saved.OnOpenDocument(m_dir.File("user.act").c_str()));
    bool negative = false, positive = false;
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(lines[static_cast<std::size_t>(i)]);
        std::string expected = lines[static_cast<std::size_t>(i)];
        ASSERT_EQ(expected.substr(expected.size() - 3), "...");
        // The three dots go, and a line with a minus sign gains a blank in front. A shown line of
        // 30 characters is thus stored with 27, or with 28 if it is negative.
        expected.resize(expected.size() - 3);
        if (expected.find('-') != std::string::npos) {
            expected = " " + expected;
            negative = true;
        } else {
            // The two blanks before the 0 matter: they match a score of 0% but not 50% or 100%, so
            // a line at zero does not pass as a positive one.
            positive |= expected.find("  0%") == std::string::npos;
        }
        EXPECT_STREQ(m_account.m_strCategoryLines[i], expected.c_str());
        EXPECT_STREQ(saved.m_strCategoryLines[i], expected.c_str());
    }
    // Guards the test itself: without lines of both kinds, one of the two rules above would have
    // gone unchecked.
    EXPECT_TRUE(negative && positive);
    // The printout finds each line's category again.
    for (int i = 0; i < 16; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        // The stored text has lost its dots and may have gained a blank, while the text after the
        // tab is the shown one. Both must lead to the same category.
        EXPECT_EQ(saved.FindCategory(saved.m_strCategoryLines[i]),
                  CategoryFromListText(line.substr(line.find('\t') + 1).c_str()));
    }

    // An eliminated line has no dots to cut and gets its blank.
    float scores[16] = {};
    // The score of -999 marks a category as eliminated. The other fifteen stay at 0, so the
    // category with index 5 must move to the last line, number 15.
    scores[5] = -999.0f;
    CCategoryListBox::FillCategoryList(results->GetCategoryList(), scores);
    results->StoreCategoryLines();
    EXPECT_STREQ(m_account.m_strCategoryLines[15], "      ---\tAcademic");
    EXPECT_STREQ(m_account.m_strCategoryLines[0], "      0%\tTechnical Detail");
}

TEST_F(AttributesResultsTest, AClickOnACategoryLineOpensItsAttributesAndTheLinesShowThePointingCursor)
{
    Rate(AllOf(g_TraitTable, 1), AllOf(g_ActivityTable, 2), AllOf(g_ContextTable, -1));
    CAttributesResults* results = ShowResults();
    ASSERT_NE(results, nullptr);
    const std::vector<std::string> lines = ListBoxTexts(results->GetCategoryList());
    ASSERT_EQ(lines.size(), 16u);
    // Cuts the name out between the tab and the dots. With the tab at 8 and the dots at 20, it
    // starts at 9 and takes 20 - 8 - 1 = 11 characters.
    const std::string third = lines[2].substr(lines[2].find('\t') + 1, lines[2].find("...") - lines[2].find('\t') - 1);

    std::string caption;
    BOOL contextsEnabled = FALSE;
    // Starts at a value that fails the later check, so a dialog that opened without running the
    // handler would be noticed. The flag above starts as FALSE for the same reason.
    int activities = -1;
    harness::CScriptedDialogs dialogs;
    // The handler runs while the dialog is open and copies out what the checks need, since the
    // controls can't be asked once the dialog has closed.
    dialogs.AnswerOnce(CCategoryAttributesDlg::IDD, [&](CDialog& dlg) {
        CString text;
        dlg.GetWindowText(text);
        caption = text.GetString();
        auto& attributes = static_cast<CCategoryAttributesDlg&>(dlg);
        contextsEnabled = attributes.m_lbContexts.IsWindowEnabled();
        activities = attributes.m_lbActivities.GetCount();
        return IDOK;
    });
    ASSERT_TRUE(harness::Click(results, LineRect(results, 2).CenterPoint()));
    EXPECT_EQ(dialogs.Opened(), std::vector<UINT>{CCategoryAttributesDlg::IDD});
    EXPECT_EQ(caption, "Attributes for " + third + " Careers");
    // Opened from the exercise, not from the search: every list is shown.
    EXPECT_TRUE(contextsEnabled);
    EXPECT_GT(activities, 0);

    // Beside the list, over the introduction: nothing opens.
    const CRect intro = ClientRectOf(results, &results->GetIntroText());
    ASSERT_TRUE(harness::Click(results, CPoint(intro.left + 10, intro.bottom - 10)));
    // The count is still the one from the click on the line, so the second click added no dialog.
    EXPECT_EQ(dialogs.Opened().size(), 1u);
    EXPECT_FALSE(dialogs.HadUnexpected());

    const HCURSOR pointing = AfxLoadCursor(IDC_POINTING_HAND);
    // Sets a known other cursor first. Otherwise a pointing hand left over from the click above
    // could satisfy the check without the mouse move having done anything.
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    harness::MoveMouse(results, LineRect(results, 7).CenterPoint());
    EXPECT_EQ(GetCursor(), pointing);
    harness::MoveMouse(results, CPoint(intro.left + 10, intro.bottom - 10));
    EXPECT_NE(GetCursor(), pointing);
}

TEST_F(AttributesResultsTest, TheResultsScreenIsMadeAsItsTemplateSays)
{
    CAttributesResults* results = ShowResults();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->GetHelpID(), IDD_ATTRIBUTES_RESULTS);
    EXPECT_EQ(results->GetAnchorId(), static_cast<UINT>(IDC_RESULTS_ANCHOR));
    EXPECT_FALSE(results->GetDlgItem(IDC_RESULTS_ANCHOR)->IsWindowVisible());
    EXPECT_FALSE(results->GetDlgItem(IDC_RESULTS_FOCUS)->IsWindowVisible());

    // The list takes the placeholder's place, which shrinks to nothing;
    // its 16 lines fill it.
    CCategoryListBox* list = results->GetCategoryList();
    const CRect place = ClientRectOf(results, results->GetDlgItem(IDC_CATEGORY_LIST_PLACE));
    const CRect listRect = ClientRectOf(results, list);
    // The placeholder is emptied but keeps its corner, which is why its top left can still be
    // compared with that of the list.
    EXPECT_TRUE(place.IsRectEmpty());
    EXPECT_EQ(listRect.TopLeft(), place.TopLeft());
    CRect client;
    list->GetClientRect(&client);
    // The division drops the remainder: a client height of 330 gives lines of 20 pixels and leaves
    // 10 at the bottom.
    EXPECT_EQ(static_cast<int>(list->GetItemHeight(0)), client.Height() / 16);

    const CString text = results->GetIntroText().GetText();
    // Find returns -1 for a text that is missing and its position otherwise, so 0 or more means
    // found.
    EXPECT_GE(text.Find("based on analysis of your activity, character trait, and work context ratings."), 0);
    EXPECT_GE(text.Find("the category's description"), 0);
    EXPECT_GE(text.Find("which aspects of your personality make you strongly or weakly suited to careers in the "
                        "category"),
              0);
    EXPECT_FALSE(results->GetIntroText().IsVScrollBarShown());
}

TEST_F(AttributesResultsTest, TheTipsCommandPicksTheOneTipAtTheCategoryList)
{
    CAttributesResults* results = ShowResults();
    ASSERT_NE(results, nullptr);
    const CRect line = LineRect(results, 5);
    // The click lands while pick mode's loop runs.
    QTimer::singleShot(30, [results, line]() { harness::Click(results, line.CenterPoint()); });
    harness::CScriptedDialogs dialogs;
    EXPECT_TRUE(harness::SendCommand(m_pFrame, ID_HELP_TIPS));
    harness::DeliverPosted();

    CTipGuide* guide = results->GetTipGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_STREQ(guide->GetTitle(), "Attribute Analysis");
    EXPECT_STREQ(guide->GetAction(), "continue");
    EXPECT_EQ(guide->GetCurrentTip(), 0);
    EXPECT_TRUE(guide->IsPicked());
    EXPECT_NE(guide->GetBalloon(), nullptr);
    // The pick opened no category.
    EXPECT_TRUE(dialogs.Opened().empty());
    // The tip's own arrow: at the list's left edge, 20 below its top.
    CRect list;
    // Taken in screen coordinates, which are the ones the tip entries use for their points.
    results->GetCategoryList()->GetWindowRect(&list);
    const TipEntry& tip = guide->GetTipList()[0];
    EXPECT_EQ(CPoint(tip.x, tip.y), CPoint(list.left, list.top + 20));
    // Entry 1 already carries the end mark, so entry 0 is the whole list.
    EXPECT_EQ(guide->GetTipList()[1].direction, TipEntry::kEndDirection);
    guide->HideTip();
}

TEST_F(AttributesResultsTest, TheResultsLieOnTheRepeatedBackgroundWithTheListOnWhite)
{
    Rate(AllOf(g_TraitTable, 1), AllOf(g_ActivityTable, 2), AllOf(g_ContextTable, -1));
    CAttributesResults* results = ShowResults();
    ASSERT_NE(results, nullptr);
    // Has the pending painting done now, so that the pixels read below are those of the finished
    // screen.
    results->UpdateWindow();

    CDIB tile;
    ASSERT_TRUE(tile.Load(IDB_RESULTS_BACKGROUND));
    // The tile repeats every 10 pixels from the view's corner, so the point (15, 27) must show the
    // tile's pixel (5, 7). The byte found there is an index into the colour table, not a colour.
    const auto tileColor = [&](int x, int y) {
        const RGBQUAD c = tile.GetColorTable()[*tile.GetPixelAddress(x % 10, y % 10)];
        return RGB(c.rgbRed, c.rgbGreen, c.rgbBlue);
    };
    // Around the form, and between its list and its introduction.
    const CRect listRect = ClientRectOf(results, results->GetCategoryList());
    const CRect intro = ClientRectOf(results, &results->GetIntroText());
    for (const CPoint p : {CPoint(3, 3), CPoint(15, 27), CPoint(listRect.left - 40, listRect.top + 55),
                           CPoint((listRect.right + intro.left) / 2 + 4, intro.top + 30)}) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
        EXPECT_EQ(Rgb(harness::PixelAt(results, p)), tileColor(p.x, p.y));
    }
    // The list and its panel are white beside the lines' text; the
    // introduction is light green.
    const CRect line = LineRect(results, 4);
    EXPECT_EQ(Rgb(harness::PixelAt(results, CPoint(line.right - 3, line.CenterPoint().y))), RGB(255, 255, 255));
    // Two pixels to the left of the list lies the panel around it, which must not let the
    // background through.
    EXPECT_EQ(Rgb(harness::PixelAt(results, CPoint(listRect.left - 2, listRect.CenterPoint().y))), RGB(255, 255, 255));
    EXPECT_EQ(Rgb(harness::PixelAt(results, CPoint(intro.right - 3, intro.bottom - 3))),
              Rgb(g_StockColors[SC_LT_GREEN]));

    CAttributesEnd* summary = ShowSummary();
    ASSERT_NE(summary, nullptr);
    summary->UpdateWindow();
    EXPECT_EQ(Rgb(harness::PixelAt(summary, CPoint(3, 3))), RGB(192, 192, 192));
    const CRect traits = ClientRectOf(summary, &summary->m_lbTraits);
    EXPECT_EQ(Rgb(harness::PixelAt(summary, CPoint(traits.left - 2, traits.CenterPoint().y))),
              Rgb(g_StockColors[SC_WHITE_YELLOW]));
    EXPECT_EQ(Rgb(harness::PixelAt(summary, CPoint(traits.right - 30, traits.top + 3))),
              Rgb(g_StockColors[SC_WHITE_YELLOW]));
}

}   // namespace
