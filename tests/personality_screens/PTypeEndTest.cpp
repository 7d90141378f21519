// The summary of the Personality Type Inventory: which type the career
// search uses, the saved tests to choose another from, and the criteria
// the active type puts into the account.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "personality/screens/PTypeEnd.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "tests/personality_screens/SavedTestsFixture.h"
#include "tests/support/ListBoxTexts.h"
#include "vocabulary/AttrTables.h"

namespace {

using Lines = std::vector<std::string>;

// The summary's texts as the screen shows them.
const std::string kTypeSentenceHead = "\\pard\\qc\\plain\\f5\\fs24 \\b\\ul ";
const std::string kTypeSentenceTail =
    "\\plain\\f5\\fs24\\b  is your Personality Type.\\par \\pard\\plain\\f5\\fs24\\b Vocatrix has interpreted your "
    "test results and translated them into the career-suitability criteria below.  This criteria will be used to "
    "make career suggestions.";
std::string TypeSentence(const char* code) { return kTypeSentenceHead + code + kTypeSentenceTail; }
const char kNotCompleted[] =
    "\\pard\\qc\\plain\\f5\\fs24\\b You have not completed the Personality Type Inventory.\\par For best results, "
    "please complete the inventory before brainstorming career possibilities.";
const char kChooseType[] = "Select the type you'd like to use and click the 'Set Active' button.";

// Each test fills the slots first and shows the summary afterwards, because showing it can already
// activate a test and write the account.
class PTypeEndTest : public SavedTestsFixture {
protected:
    CPTypeEnd* ShowSummary()
    {
        // A null result means that the view could not be shown or that another class of view is
        // active; the tests assert on it before they use the pointer.
        if (!m_pFrame->ShowView(RUNTIME_CLASS(CPTypeEnd), TRUE))
            return nullptr;
        harness::PumpFor(20);   // lists lay their lines out from the loop
        return dynamic_cast<CPTypeEnd*>(m_pFrame->GetActiveView());
    }

    // E 25 I 15 (10 apart), S 10 N 30 (20), T 5 F 35 (30), J 20 P 20:
    // weights +1/0, -1/+1, -2/+2, 0/0.
    void PutSpring(int slot) { PutTest(slot, "Spring", "ENFX", CTime(2026, 3, 4, 9, 0, 0), kSpringScores); }
    // I by 30, S by 14, T by 13, J by 40.
    void PutFall(int slot) { PutTest(slot, "Fall", "ISTJ", CTime(2026, 10, 1, 9, 0, 0), kFallScores); }

    // The account's personality-type criteria as {id, weight} pairs.
    std::vector<std::pair<int, int>> Criteria() const
    {
        // The pairs keep the account's own order, so a comparison with Weighted checks the order
        // and the number of criteria as well as the weights.
        std::vector<std::pair<int, int>> items;
        for (int i = 0; i < m_pAccount->m_PTypeCriteria.GetCount(); ++i)
            items.emplace_back(m_pAccount->m_PTypeCriteria.GetItem(i).id, m_pAccount->m_PTypeCriteria.GetItem(i).value);
        return items;
    }
    // A weight's position in the list is its style number, in the order E, I, S, N, T, F, J, P.
    // Weighted({1, 0, -1, ...}) thus pairs E's criterion code with 1, I's with 0 and S's with -1.
    // Zero weights stay in as entries.
    static std::vector<std::pair<int, int>> Weighted(std::initializer_list<int> weights)
    {
        std::vector<std::pair<int, int>> items;
        int style = 0;
        for (int w : weights)
            items.emplace_back(CriterionCodeOfStyle(style++), w);
        return items;
    }

    // The rectangle is asked for at each click, as the list's lines change when a type is
    // activated. A failed ASSERT_NE leaves only this helper, not the test that called it.
    static void ClickLine(CListBox& list, int index, bool twice = false)
    {
        CRect r;
        ASSERT_NE(list.GetItemRect(index, &r), LB_ERR);
        // A double click is a click and then the second press.
        EXPECT_TRUE(harness::Click(&list, r.CenterPoint()));
        if (twice) {
            EXPECT_TRUE(harness::DoubleClick(&list, r.CenterPoint()));
        }
    }
    // The id must belong to a control on the view, since the result of GetDlgItem is used at once.
    static bool IsEnabled(CPTypeEnd* view, int id) { return view->GetDlgItem(id)->IsWindowEnabled(); }

    const PreferenceScores kSpringScores = Scores({25, 15, 10, 30, 5, 35, 20, 20});
    const PreferenceScores kFallScores = Scores({5, 35, 27, 13, 26, 13, 40, 0});
};

TEST_F(PTypeEndTest, OneEvaluatedTestThatIsNotActiveIsActivatedAndItsCriteriaWritten)
{
    PutTest(0, "Draft");
    PutSpring(1);
    // With no active name beforehand, the "Spring" found below can only come from showing the
    // summary.
    ASSERT_EQ(m_pFrame->m_szActiveName[0], '\0');

    CPTypeEnd* summary = ShowSummary();
    ASSERT_NE(summary, nullptr);
    EXPECT_STREQ(m_pFrame->m_szActiveName, "Spring");
    EXPECT_EQ(Criteria(), Weighted({1, 0, -1, 1, -2, 2, 0, 0}));
    EXPECT_STREQ(m_pAccount->m_strTypeCode, "ENFX");
    EXPECT_EQ(summary->GetSummarySentence().GetString(), TypeSentence("ENFX"));
    // A single evaluated test leaves nothing to choose between, so the button and its caption are
    // disabled.
    EXPECT_FALSE(IsEnabled(summary, IDC_PTYPE_USE_TYPE));
    EXPECT_FALSE(IsEnabled(summary, IDC_PTYPE_USE_TYPE_CAPTION));
    // Tabs separate marker, type, name and date. The incomplete test has a blank in place of its
    // type and date, and its marker column is empty.
    EXPECT_EQ(ListBoxTexts(&summary->GetTestList()),
              (Lines{"\t \tDraft\t ", "Use This Type -->\tENFX\tSpring\t03/04/26"}));
    // The tied pair J 20, P 20 still gives two criteria of weight 0, which makes four pairs of
    // two.
    EXPECT_EQ(summary->GetCriteriaList().GetCount(), 8);
    // The account went to its file at once.
    CAccountDoc reread;
    // A second document sees only what is on disk, so this tells a saved account from one changed
    // in memory.
    ASSERT_TRUE(reread.OnOpenDocument(m_pAccount->GetPathName()));
    EXPECT_STREQ(reread.m_strTypeCode, "ENFX");
    EXPECT_EQ(reread.m_PTypeCriteria.GetCount(), 8);
}

TEST_F(PTypeEndTest, WithoutAnEvaluatedTestTheSummarySaysSoAndOffersNoChoice)
{
    PutTest(2, "Draft");
    CPTypeEnd* summary = ShowSummary();
    ASSERT_NE(summary, nullptr);
    EXPECT_STREQ(summary->GetSummarySentence(), kNotCompleted);
    EXPECT_FALSE(IsEnabled(summary, IDC_PTYPE_USE_TYPE));
    EXPECT_FALSE(IsEnabled(summary, IDC_PTYPE_USE_TYPE_CAPTION));
    // The test lies in slot 2 yet is the only line: empty slots get none.
    EXPECT_EQ(ListBoxTexts(&summary->GetTestList()), (Lines{"\t \tDraft\t "}));
    EXPECT_EQ(summary->GetCriteriaList().GetCount(), 0);
    EXPECT_EQ(m_pFrame->m_szActiveName[0], '\0');
    EXPECT_FALSE(summary->GetDlgItem(IDC_PTYPE_ANCHOR)->IsWindowVisible());
}

TEST_F(PTypeEndTest, ChoosingRefusesWithoutASelectionAndForAnIncompleteTestThenActivatesAnEvaluatedOne)
{
    PutSpring(0);
    PutTest(1, "Draft");
    PutFall(2);
    CPTypeEnd* summary = ShowSummary();
    ASSERT_NE(summary, nullptr);
    // With two evaluated tests the summary picks neither and asks the user instead.
    EXPECT_STREQ(summary->GetSummarySentence(), kChooseType);
    EXPECT_TRUE(IsEnabled(summary, IDC_PTYPE_USE_TYPE));
    EXPECT_TRUE(IsEnabled(summary, IDC_PTYPE_USE_TYPE_CAPTION));

    // The answer is scripted before the click, because the box opens while the click is being
    // handled.
    m_boxes.Expect("First select the type you'd like to use\n when finding your career matches.", IDOK);
    EXPECT_TRUE(harness::ClickControl(summary, IDC_PTYPE_USE_TYPE));
    m_boxes.Expect("Test 'Draft' is incomplete and so\nhas no results to be made active.", IDOK);
    ClickLine(summary->GetTestList(), 1);
    EXPECT_TRUE(harness::ClickControl(summary, IDC_PTYPE_USE_TYPE));
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    // The refusal also clears the selection, so the next choice needs a new click on a line.
    EXPECT_EQ(summary->GetTestList().GetCurSel(), LB_ERR);
    EXPECT_EQ(m_pFrame->m_szActiveName[0], '\0');

    ClickLine(summary->GetTestList(), 2);
    EXPECT_TRUE(harness::ClickControl(summary, IDC_PTYPE_USE_TYPE));
    EXPECT_STREQ(m_pFrame->m_szActiveName, "Fall");
    // The leads of 14 and 13 fall on either side of a step: S by 14 gives +1/-1, while T by 13
    // gives +1/0. The leads of 30 and 40 both give 2 and -2.
    EXPECT_EQ(Criteria(), Weighted({-2, 2, 1, -1, 1, 0, 2, -2}));
    EXPECT_EQ(summary->GetSummarySentence().GetString(), TypeSentence("ISTJ"));
    EXPECT_EQ(ListBoxTexts(&summary->GetTestList()),
              (Lines{"\tENFX\tSpring\t03/04/26", "\t \tDraft\t ", "Use This Type -->\tISTJ\tFall\t10/01/26"}));
    // Still the two refusals: the successful choice opened no box.
    EXPECT_EQ(m_boxes.Count(), 2);
}

TEST_F(PTypeEndTest, WithTheXTypeActiveItsLineChoosesNothingAndATestReplacesIt)
{
    PutSpring(0);
    PutFall(1);
    const int xWeights[kStyleCount] = {-1, 1, 0, 1, 2, -2, 1, -1};
    m_pFrame->SetActiveTest(m_pFrame->SetXType("INTJ", xWeights));
    ASSERT_TRUE(m_pFrame->IsXTypeActive());

    CPTypeEnd* summary = ShowSummary();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->GetSummarySentence().GetString(), TypeSentence("INTJ"));
    EXPECT_EQ(ListBoxTexts(&summary->GetTestList()),
              (Lines{"Use This Type -->\tINTJ", "\tENFX\tSpring\t03/04/26", "\tISTJ\tFall\t10/01/26"}));

    ClickLine(summary->GetTestList(), 0);
    EXPECT_TRUE(harness::ClickControl(summary, IDC_PTYPE_USE_TYPE));
    EXPECT_TRUE(m_pFrame->IsXTypeActive());
    EXPECT_STREQ(m_pFrame->m_szXTypeCode, "INTJ");
    EXPECT_EQ(m_boxes.Count(), 0);

    ClickLine(summary->GetTestList(), 1, true);   // a double click chooses as the button does
    EXPECT_STREQ(m_pFrame->m_szActiveName, "Spring");
    // Activating a saved test empties the X-Type's code, and its line leaves the list.
    EXPECT_EQ(m_pFrame->m_szXTypeCode[0], '\0');
    EXPECT_EQ(ListBoxTexts(&summary->GetTestList()),
              (Lines{"Use This Type -->\tENFX\tSpring\t03/04/26", "\tISTJ\tFall\t10/01/26"}));
    EXPECT_EQ(Criteria(), Weighted({1, 0, -1, 1, -2, 2, 0, 0}));
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(PTypeEndTest, TheTestListIsWhiteTheCriteriaWhiteYellowOnTheGreyScreen)
{
    PutSpring(0);
    CPTypeEnd* summary = ShowSummary();
    ASSERT_NE(summary, nullptr);
    // Below the lines each list has.
    const auto emptyPart = [](CListBox& list) {
        CRect r;
        list.GetClientRect(&r);
        // The point lies 4 pixels above the bottom edge, so it shows the background only while the
        // lines do not reach that far down.
        return harness::PixelAt(&list, CPoint(r.right / 2, r.bottom - 4));
    };
    EXPECT_EQ(emptyPart(summary->GetTestList()), g_StockColors[SC_WHITE]);
    EXPECT_EQ(emptyPart(summary->GetCriteriaList()), g_StockColors[SC_WHITE_YELLOW]);
    CRect client;
    summary->GetClientRect(&client);
    EXPECT_EQ(harness::PixelAt(summary, CPoint(client.right - 2, client.bottom - 2)), g_StockColors[SC_GRAY]);
}

TEST_F(PTypeEndTest, TheHeadersStandOverTheTestListsColumns)
{
    PutSpring(0);
    CPTypeEnd* summary = ShowSummary();
    ASSERT_NE(summary, nullptr);
    CListBox& list = summary->GetTestList();
    CPoint origin(0, 0);
    // The list's client origin goes through screen coordinates into the summary's, the same system
    // the header rectangles are converted to below.
    list.ClientToScreen(&origin);
    summary->ScreenToClient(&origin);
    const struct {
        int id;
        int tabStop;   // dialog units
        const char* caption;
    } headers[] = {{IDC_PTYPE_HEADER_TYPE, 64, "  Type  "},
                   {IDC_PTYPE_HEADER_NAME, 88, "     Test Name     "},
                   {IDC_PTYPE_HEADER_DATE, 136, "    Date    "}};
    for (const auto& h : headers) {
        SCOPED_TRACE(h.caption);
        auto* panel = dynamic_cast<CSSPNCtrl*>(summary->GetDlgItem(h.id));
        ASSERT_NE(panel, nullptr);
        EXPECT_STREQ(panel->GetCaption(), h.caption);
        EXPECT_EQ(panel->GetBackColor(), g_StockColors[SC_WHITE_YELLOW]);
        CRect r;
        panel->GetWindowRect(&r);
        summary->ScreenToClient(&r);
        // The list's font is 6 pixels wide on average: a dialog unit is
        // 6/4 pixels across.
        EXPECT_EQ(r.left, origin.x + h.tabStop * 6 / 4);
    }
}

}   // namespace
