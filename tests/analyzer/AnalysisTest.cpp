/*
 * Runs journals through the rating analysis and checks its results: ratings gathered per
 * attribute, averages sorted, lines formatted, lists filled and the outcome handed to an account
 * document. Tests of the arrays build entries with AddEntry, call RunAnalysis or GatherRatings,
 * and then read the globals g_TraitRatings, g_ActivityRatings and g_ContextRatings. Those arrays
 * outlive the journal and are shared between tests, so a check on them has to come after that
 * test's own gathering. The HandOverTest cases add an account document that is saved in a
 * temporary directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyzer/AnalysisLine.h"
#include "analyzer/AttrRatingArray.h"
#include "app/AccountDoc.h"
#include "platform/base/ListBoxTarget.h"
#include "tests/analyzer/JournalTestSupport.h"
#include "tests/support/MessageLog.h"

using namespace journal_test;

namespace {

// A line is a minus sign or a space, the number, a tab and the name. Non-zero values below 0.1 in
// size switch to an exponent, and the switch looks at the value before rounding: 0.096 prints as
// 1e-001, not as 0.1.
TEST(AnalysisTest, ResultLinesRoundTheExactValueHalfAwayFromZero)
{
    struct Case {
        float value;
        const char* line;
    };
    const Case cases[] = {
        {1.5f, " 1.5\tx"},
        {2.0f, " 2.0\tx"},
        {1.0f, " 1.0\tx"},
        {-1.0f, "-1.0\tx"},
        {-2.0f, "-2.0\tx"},
        {0.0f, " 0.0\tx"},
        {0.5f, " 0.5\tx"},
        {-0.5f, "-0.5\tx"},
        // Exact halves round away from zero (printf would make 1.2, 0.2, -0.2).
        {1.25f, " 1.3\tx"},
        {0.25f, " 0.3\tx"},
        {-0.25f, "-0.3\tx"},
        {-1.75f, "-1.8\tx"},
        // Near halves follow the float's exact value: 0.35f is below 0.35.
        {0.35f, " 0.3\tx"},
        {0.15f, " 0.2\tx"},
        {-0.6667f, "-0.7\tx"},
        {1.95f, " 2.0\tx"},   // rounds up into the next decade: 2. then .0
        {0.96f, " 1.0\tx"},
        {0.1f, " 0.1\tx"},
        // Below 0.1: one digit and a three-digit exponent.
        {0.05f, " 5e-002\tx"},
        {-0.0909f, "-9e-002\tx"},
        {0.096f, " 1e-001\tx"},
        {3.05f - 3.0f, " 5e-002\tx"},
        {0.0004f, " 4e-004\tx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CString line;
        FormatAnalysisLine(c.value, "x", line);
        EXPECT_EQ(line, c.line);
    }
    // A null name leaves the part after the tab empty.
    CString line;
    FormatAnalysisLine(1.0f, nullptr, line);
    EXPECT_EQ(line, " 1.0\t");
}

// Averages are cut at 2.5 and 3.5, centred scores at -0.5 and 0.5, the same pair moved down by 3.
// A value on the cut belongs to the outer class: 2.5 gives -1, 2.51 gives 0.
TEST(AnalysisTest, ClassificationThresholdsAreInclusiveOnBothScales)
{
    struct Case {
        float value;
        BOOL centred;
        int result;
    };
    const Case cases[] = {
        {3.5f, FALSE, 1}, {3.49f, FALSE, 0}, {3.0f, FALSE, 0},  {2.51f, FALSE, 0}, {2.5f, FALSE, -1}, {1.0f, FALSE, -1},
        {0.5f, TRUE, 1},  {0.49f, TRUE, 0},  {-0.49f, TRUE, 0}, {-0.5f, TRUE, -1}, {3.0f, TRUE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.centred ? " centred" : ""));
        EXPECT_EQ(ClassifyAnalysisValue(c.value, c.centred), c.result);
    }
    // The score is the rating less 3, the middle of the ratings 1 to 5 used here.
    EXPECT_EQ(RatingToScore(4.5f), 1.5f);
    EXPECT_EQ(RatingToScore(1.0f), -2.0f);
}

// Entries, one per rating, each naming the one attribute.
struct RatedAttribute {
    const char* what;
    int kind;
    int id;
    std::vector<int> ratings;
    int sum, count;
    const char* line;
    int analysisClass;
    // The value the account's rating list gets, from -2 to 2. Its cuts are its own, so class 1 can
    // come with band 1 or 2.
    int band;
};

// Maps a kind to the global array that collects it. What is neither an activity nor a trait is
// taken as a context.
CAttrRatingArray& ArrayOfKind(int kind)
{
    return kind == KIND_ACTIVITY ? g_ActivityRatings : kind == KIND_TRAIT ? g_TraitRatings : g_ContextRatings;
}

// Follows one attribute from its ratings to the results made of them. For {5, 2}: sum 7, count 2,
// average 3.5, score 0.5, class 1, band 1.
TEST(AnalysisTest, AveragesGiveTheLineTheClassAndTheAccountsBand)
{
    // The long context case gives 61 / 20 = 3.05. Its score of about 0.05 is below 0.1, so the
    // line takes the exponent form.
    const RatedAttribute cases[] = {
        {"5 and 2 for one trait", KIND_TRAIT, 31, {5, 2}, 7, 2, " 0.5\tcreative", 1, 1},
        {"4", KIND_ACTIVITY, 13, {4}, 4, 1, " 1.0\tabstract thinking", 1, 1},
        {"5", KIND_ACTIVITY, 13, {5}, 5, 1, " 2.0\tabstract thinking", 1, 2},
        {"3", KIND_ACTIVITY, 13, {3}, 3, 1, " 0.0\tabstract thinking", 0, 0},
        {"2", KIND_ACTIVITY, 13, {2}, 2, 1, "-1.0\tabstract thinking", -1, -1},
        {"1", KIND_ACTIVITY, 13, {1}, 1, 1, "-2.0\tabstract thinking", -1, -2},
        {"4 once and 3 nineteen times",
         KIND_CONTEXT,
         58,
         {4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         61,
         20,
         " 5e-002\tinvolves routine",
         0,
         0},
        // The bands are not the classes: 4.5 is +2, 4.4 +1, 2.5 -1, 1.5 -2.
        {"average 4.5", KIND_TRAIT, 31, {5, 4}, 9, 2, " 1.5\tcreative", 1, 2},
        {"average 4.4", KIND_TRAIT, 31, {5, 4, 4, 4, 5}, 22, 5, " 1.4\tcreative", 1, 1},
        {"average 2.5", KIND_TRAIT, 31, {3, 2}, 5, 2, "-0.5\tcreative", -1, -1},
        {"average 2.67", KIND_TRAIT, 31, {3, 3, 2}, 8, 3, "-0.3\tcreative", 0, 0},
        {"average 1.5", KIND_TRAIT, 31, {2, 1}, 3, 2, "-1.5\tcreative", -1, -2},
    };
    for (const RatedAttribute& c : cases) {
        SCOPED_TRACE(c.what);
        CJournal journal;
        for (int rating : c.ratings) {
            // Each entry gets an attribute object of its own with the same id, so a single element
            // afterwards shows that ratings are merged by id, not by object.
            CAttribute* attribute = CreateAttribute(c.kind);
            attribute->SetId(c.id);
            AddEntry(journal, 1998, 2, 27, "did it", rating, {attribute});
        }
        journal.RunAnalysis();
        const CAttrRatingArray& array = ArrayOfKind(c.kind);
        ASSERT_EQ(array.GetSize(), 1);
        EXPECT_EQ(g_ActivityRatings.GetSize() + g_TraitRatings.GetSize() + g_ContextRatings.GetSize(), 1);
        const CAttrRating& element = *array.GetAt(0);
        EXPECT_EQ(element.m_nSum, c.sum);
        EXPECT_EQ(element.m_nCount, c.count);
        EXPECT_EQ(element.GetIndex(), c.id);
        CString line;
        FormatAnalysisLine(RatingToScore(element.m_fAverage), element.GetName(), line);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(ClassifyAnalysisValue(element.m_fAverage, FALSE), c.analysisClass);
        EXPECT_EQ(ClassifyAnalysisValue(RatingToScore(element.m_fAverage), TRUE), c.analysisClass);
        CRatingList list;
        SetFromAnalysis(list, array);
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list.GetItem(0).id, c.id);
        EXPECT_EQ(list.GetItem(0).value, c.band);
        CAttrScoreArray scores;
        SetFromRatings(scores, array);
        ASSERT_EQ(scores.GetCount(), 1);
        // The expected score goes through the same float division, so even 61 / 20, which a float
        // cannot hold exactly, is compared without a tolerance.
        EXPECT_EQ(scores.GetAt(0).score, RatingToScore(static_cast<float>(c.sum) / static_cast<float>(c.count)));
    }
}

// The walk follows the order in which the entries were added, not their dates, so trait 52 of the
// 1999 entry precedes 31. Trait 31 collects 4 and 2 from the two entries: sum 6, count 2.
TEST(AnalysisTest, EachKindGoesToItsOwnArrayInTheOrderTheWalkMeetsIt)
{
    CJournal journal;
    AddEntry(journal, 1999, 1, 5, "first in the file", 4, {Trait(52), Activity(16), Context(58), Trait(31)});
    AddEntry(journal, 1998, 2, 27, "second", 2, {Trait(31), Context(62)});
    journal.GatherRatings();
    ASSERT_EQ(g_TraitRatings.GetSize(), 2);
    EXPECT_EQ(g_TraitRatings.GetAt(0)->GetIndex(), 52);
    EXPECT_EQ(g_TraitRatings.GetAt(1)->GetIndex(), 31);
    EXPECT_EQ(g_TraitRatings.GetAt(1)->m_nSum, 6);
    EXPECT_EQ(g_TraitRatings.GetAt(1)->m_nCount, 2);
    ASSERT_EQ(g_ActivityRatings.GetSize(), 1);
    EXPECT_STREQ(g_ActivityRatings.GetAt(0)->GetName(), "analyzing");
    ASSERT_EQ(g_ContextRatings.GetSize(), 2);
    EXPECT_EQ(g_ContextRatings.GetAt(1)->GetIndex(), 62);
    // A new gathering starts from empty arrays.
    CJournal other;
    other.GatherRatings();
    EXPECT_TRUE(g_TraitRatings.IsEmpty());
    EXPECT_TRUE(g_ActivityRatings.IsEmpty());
    EXPECT_TRUE(g_ContextRatings.IsEmpty());
}

// Activities 13, 16 and 18 share the average 3, between 17 with 5 and 19 with 1. A sort that is
// not stable could swap the three.
TEST(AnalysisTest, SortingPutsHigherAveragesFirstAndKeepsTiesInWalkOrder)
{
    CJournal journal;
    AddEntry(journal, 1998, 2, 27, "a", 3, {Activity(13), Activity(16)});
    AddEntry(journal, 1998, 2, 28, "b", 5, {Activity(17)});
    AddEntry(journal, 1998, 3, 1, "c", 3, {Activity(18)});
    AddEntry(journal, 1998, 3, 2, "d", 1, {Activity(19)});
    journal.RunAnalysis();
    std::vector<int> order;
    for (int i = 0; i < g_ActivityRatings.GetSize(); ++i)
        order.push_back(g_ActivityRatings.GetAt(i)->GetIndex());
    EXPECT_EQ(order, (std::vector<int>{17, 13, 16, 18, 19}));
    // The look-up still finds each id after the sort.
    CActivity again(g_ActivityRatings.GetAt(0)->m_pAttribute->GetTable());
    again.SetId(16);
    EXPECT_EQ(g_ActivityRatings.AddRating(&again, 3), 2);
    EXPECT_EQ(g_ActivityRatings.GetAt(2)->m_nCount, 2);
}

// Records the lines sent to a list box. InsertString ignores the position and appends, so the
// record shows the order of the calls, not the positions asked for.
class LinesTarget : public IListBoxTarget {
public:
    void ResetContent() override { lines.clear(); }
    int AddString(const char* text) override
    {
        lines.emplace_back(text);
        return static_cast<int>(lines.size()) - 1;
    }
    int InsertString(int, const char* text) override { return AddString(text); }
    int GetCount() const override { return static_cast<int>(lines.size()); }
    CString GetText(int index) const override { return CString(lines[static_cast<std::size_t>(index)]); }
    std::vector<std::string> lines;
};

TEST(AnalysisTest, AnalysisListsTakeEachLineByItsClass)
{
    CJournal journal;
    AddEntry(journal, 1998, 2, 27, "a", 4, {Trait(31), Trait(52), Trait(40)});
    AddEntry(journal, 1998, 2, 28, "b", 3, {Trait(31), Trait(40)});
    AddEntry(journal, 1998, 3, 1, "c", 1, {Trait(52), Trait(40)});
    journal.RunAnalysis();   // creative 3.5, good at communicating 2.5, assertive 2.67
    LinesTarget positive, neutral, negative;
    auto listForClass = [&](int cls) -> IListBoxTarget& { return cls > 0 ? positive : cls < 0 ? negative : neutral; };
    // The first argument, the list that takes the lines of all classes, may be null; the class
    // lists are filled regardless.
    EXPECT_TRUE(g_TraitRatings.FillAnalysisLists(nullptr, listForClass));
    EXPECT_EQ(positive.lines, (std::vector<std::string>{" 0.5\tcreative"}));
    EXPECT_EQ(neutral.lines, (std::vector<std::string>{"-0.3\tassertive/aggressive"}));
    EXPECT_EQ(negative.lines, (std::vector<std::string>{"-0.5\tgood at communicating"}));
    LinesTarget all;
    EXPECT_TRUE(g_TraitRatings.FillAnalysisLists(&all, listForClass));
    EXPECT_EQ(all.lines.size(), 3u);
    // With no activities the result is false and the target is not cleared either: the three trait
    // lines stay.
    EXPECT_FALSE(g_ActivityRatings.FillAnalysisLists(&all, listForClass));
    EXPECT_EQ(all.lines.size(), 3u);
}

// Gives the tests an account with a path in a temporary directory, so that a hand-over writes a
// real file. Members are destroyed in reverse order of declaration, so the directory must be
// declared before the account to outlast it.
class HandOverTest : public ::testing::Test {
protected:
    HandOverTest()
    {
        // The account is a member of the fixture, so it must not delete itself on closing as an
        // MFC document with this flag set does.
        account.m_bAutoDelete = false;
        account.OnNewDocument();
        account.SetPathName(dir.File("user.act").c_str());
        account.m_AnalyzerTraits.m_nWeightPlus2 = 7;   // the weights are not the analysis's
    }
    bool Saved() const { return !TempDir::ReadAll(dir.File("user.act")).empty(); }

    MessageLog messages;
    TempDir dir;
    CAccountDoc account;
};

TEST_F(HandOverTest, ASaveHandsTheAnalysisToTheAccountAndSavesIt)
{
    CJournal journal;
    AddEntry(journal, 1998, 2, 27, "a", 5, {Trait(31), Activity(13)});
    AddEntry(journal, 1998, 2, 27, "b", 2, {Trait(31), Context(58)});
    AddEntry(journal, 1999, 1, 5, "c", 1, {Trait(52)});
    // Answer 1 means the journal was saved. The averages are 3.5 and 1 for the traits, 5 for the
    // activity and 2 for the context, hence the bands 1, -2, 2 and -1.
    EXPECT_EQ(journal.HandOverIfSaved(1, &account), 1);
    EXPECT_EQ(account.GetEntryCount(), 3);
    ASSERT_EQ(account.m_AnalyzerTraits.GetCount(), 2);
    EXPECT_EQ(account.m_AnalyzerTraits.GetItem(0).id, 31);   // 3.5 before 1
    EXPECT_EQ(account.m_AnalyzerTraits.GetItem(0).value, 1);
    EXPECT_EQ(account.m_AnalyzerTraits.GetItem(1).value, -2);
    EXPECT_EQ(account.m_AnalyzerTraits.m_nWeightPlus2, 7);
    ASSERT_EQ(account.m_AnalyzerActivities.GetCount(), 1);
    EXPECT_EQ(account.m_AnalyzerActivities.GetItem(0).value, 2);
    ASSERT_EQ(account.m_AnalyzerContexts.GetCount(), 1);
    EXPECT_EQ(account.m_AnalyzerContexts.GetItem(0).value, -1);
    ASSERT_EQ(account.m_AnalyzerTraitScores.GetCount(), 2);
    EXPECT_EQ(account.m_AnalyzerTraitScores.GetAt(0).score, 0.5f);
    EXPECT_EQ(account.m_AnalyzerTraitScores.GetAt(1).score, -2.0f);
    EXPECT_EQ(account.m_AnalyzerActivityScores.GetAt(0).score, 2.0f);
    EXPECT_EQ(account.m_AnalyzerContextScores.GetAt(0).score, -1.0f);

    CAccountDoc reread;
    reread.m_bAutoDelete = false;
    ASSERT_TRUE(reread.OnOpenDocument(dir.File("user.act").c_str()));
    EXPECT_EQ(reread.GetEntryCount(), 3);
    EXPECT_EQ(reread.m_AnalyzerTraits.GetCount(), 2);
    EXPECT_EQ(reread.m_AnalyzerContextScores.GetAt(0).score, -1.0f);
    EXPECT_TRUE(messages.texts.empty());
}

// Answers other than 1 come back unchanged, and neither the account in memory nor its file may be
// touched.
TEST_F(HandOverTest, ADeclinedOrCancelledSaveLeavesTheAccountAlone)
{
    CJournal journal;
    AddEntry(journal, 1998, 2, 27, "a", 5, {Trait(31)});
    for (int answer : {0, -1}) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(journal.HandOverIfSaved(answer, &account), answer);
        EXPECT_EQ(account.GetEntryCount(), 0);
        EXPECT_TRUE(account.m_AnalyzerTraits.IsEmpty());
        EXPECT_TRUE(account.m_AnalyzerTraitScores.IsEmpty());
        EXPECT_FALSE(Saved());
    }
    EXPECT_EQ(journal.HandOverIfSaved(1, nullptr), 1);   // no account: nothing to hand to
}

TEST_F(HandOverTest, EntriesWithoutAttributesHandOverEmptyListsAndTheirCount)
{
    // Old results for trait 31 are planted first: the new analysis yields no traits and must clear
    // them instead of passing over the empty lists.
    account.m_AnalyzerTraits.SetItems(std::vector<RatingItem>{{31, 2}}.data(), 1);
    const AttrScore old{31, 2.0f};
    account.m_AnalyzerTraitScores.SetData(&old, 1);
    CJournal journal;
    AddEntry(journal, 1998, 2, 27, "a", 5);
    AddEntry(journal, 1998, 2, 28, "b", 3);
    journal.HandOverToAccount(account);
    EXPECT_EQ(account.GetEntryCount(), 2);
    EXPECT_TRUE(account.m_AnalyzerTraits.IsEmpty());
    EXPECT_TRUE(account.m_AnalyzerActivities.IsEmpty());
    EXPECT_TRUE(account.m_AnalyzerContexts.IsEmpty());
    EXPECT_TRUE(account.m_AnalyzerTraitScores.IsEmpty());
    EXPECT_TRUE(Saved());
}

}   // namespace
