/*
 * Checks how saved tests, a separately chosen type and the active name decide what an account
 * receives. SaveTest fills slots directly, so scores and type code are known before a method under
 * test runs. FrameData overrides the change hook: it records the active name and, when an account
 * is attached, calls ApplyActiveType, so a change made through SetActiveTest or ChooseType can be
 * followed into the document. Account gives that document a file in a temporary folder, and
 * Reloaded opens the file anew to show what was really saved.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "personality/PTypeData.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempDir.h"

namespace {

// The component's data as its frame uses it: every change of the active
// name is recorded and handed over to an account.
class FrameData : public CPTypeData {
public:
    // Stays null in tests that only count changes; currentScores is then not used.
    CAccountDoc* account = nullptr;
    PreferenceScores currentScores;
    std::vector<std::string> changes;   // the active name at each change

protected:
    void OnActiveTestChanged() override
    {
        // Recorded before the account is looked at, so the list is complete without one. The hook
        // runs after the name has changed, so this is the new name.
        changes.emplace_back(m_szActiveName);
        if (account)
            ApplyActiveType(*account, currentScores);
    }
};

// Takes the values in style order, two per pair: {25, 15, ...} puts 25 in style 0 and 15 in style
// 1. The list may hold at most kStyleCount values.
PreferenceScores Scores(std::initializer_list<int> values)
{
    PreferenceScores scores;
    int style = 0;
    for (int v : values)
        scores[style++] = static_cast<WORD>(v);
    return scores;
}

// Writes straight into the slot instead of calling CreateTest, so no name check, message or change
// hook comes into play. Answers and evaluation time keep what the slot held.
void SaveTest(CPTypeData& data, int slot, const char* name, const PreferenceScores& scores, bool evaluated = true)
{
    CPTypeTest& test = data.m_tests[slot];
    test.m_strName = name;
    test.m_scores = scores;
    // An empty code is what marks a test as not evaluated. The scores are stored either way, so a
    // case can show that scores alone make no type.
    test.m_strTypeCode = evaluated ? ComputeTypeLetters(scores) : CString();
}

std::vector<int> WeightsOf(const PreferenceScores& scores)
{
    int weights[kStyleCount];
    PairWeights(scores, weights);
    return std::vector<int>(weights, weights + kStyleCount);
}

std::vector<RatingItem> Criteria(const CAccountDoc& doc)
{
    return std::vector<RatingItem>(doc.m_PTypeCriteria.GetItems(),
                                   doc.m_PTypeCriteria.GetItems() + doc.m_PTypeCriteria.GetCount());
}

// The criteria ids run on from 63 in style order, so style 0 is 63 and style 7 is 70. The size is
// asserted first because the loop indexes weights by the item count.
void ExpectCriteria(const CAccountDoc& doc, const std::vector<int>& weights)
{
    const std::vector<RatingItem> items = Criteria(doc);
    ASSERT_EQ(items.size(), weights.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].id, 63 + static_cast<int>(i));
        EXPECT_EQ(items[i].value, weights[i]) << "style " << i;
    }
}

// An account saved in a temporary user folder.
struct Account {
    // Declared before doc, so the document is destroyed first, while its folder object still
    // exists.
    TempDir dir;
    std::unique_ptr<CAccountDoc> doc;
    Account() : doc(new CAccountDoc)
    {
        // The unique_ptr owns the document, so it must not delete itself.
        doc->m_bAutoDelete = false;
        doc->OnNewDocument();
        // No test saves explicitly: what Reloaded finds under this path was written while the
        // active type was handed over.
        doc->SetPathName(dir.File("user.act").c_str());
    }
    // The account as its file now holds it.
    std::unique_ptr<CAccountDoc> Reloaded() const
    {
        // A second document, so a value that stayed in memory and never reached the file cannot
        // pass unnoticed.
        auto copy = std::make_unique<CAccountDoc>();
        copy->m_bAutoDelete = false;
        EXPECT_TRUE(copy->OnOpenDocument(dir.File("user.act").c_str()));
        return copy;
    }
};

// Each pair sums to 40 and its larger half gives the letter: 25 over 15 is E, 30 over 10 is N, 22
// over 18 is F, 35 over 5 is P. A wider gap weighs more, as 5 and 35 give -2 and +2.
const PreferenceScores kENFP = Scores({25, 15, 10, 30, 18, 22, 5, 35});   // E+1, N+1/S-1, F+1, P+2/J-2
const PreferenceScores kISTJ = Scores({0, 40, 40, 0, 40, 0, 40, 0});

TEST(PTypeDataTest, DefaultNamesTakeTheSmallestFreeNumber)
{
    struct Case {
        std::vector<const char*> names;
        const char* expected;
    };
    // The order of the slots does not matter and gaps are filled: Test1 and Test3 leave Test2. In
    // the last row no name equals "Test1" exactly, so number 1 is still free.
    const Case cases[] = {
        {{"", "", ""}, "Test1"},
        {{"Test1", "", ""}, "Test2"},
        {{"Test2", "Test1", ""}, "Test3"},
        {{"Test1", "Test3", ""}, "Test2"},
        {{"Test1", "Test2", "Test3"}, "Test4"},   // answers even with no slot free
        {{"test1", "Test 1", "Test01"}, "Test1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CPTypeData data;
        for (int slot = 0; slot < 3; ++slot)
            data.m_tests[slot].m_strName = c.names[static_cast<std::size_t>(slot)];
        EXPECT_EQ(data.DefaultTestName(), c.expected);
    }
}

TEST(PTypeDataTest, TestsAreFoundByTheirExactNameAndFreeSlotsByNone)
{
    CPTypeData data;
    data.m_tests[0].m_strName = "Test1";
    data.m_tests[2].m_strName = "test1";
    EXPECT_EQ(data.FindTestByName("Test1"), &data.m_tests[0]);
    EXPECT_EQ(data.FindTestByName("test1"), &data.m_tests[2]);
    EXPECT_EQ(data.FindTestByName("TEST1"), nullptr);
    EXPECT_EQ(data.FindTestByName(""), nullptr);   // a free slot is no test
    EXPECT_EQ(data.FindTestByName(nullptr), nullptr);
    EXPECT_EQ(data.FindFreeTest(), &data.m_tests[1]);
    EXPECT_EQ(data.FirstSavedTestName(), "Test1");
    data.m_tests[1].m_strName = "x";
    EXPECT_EQ(data.FindFreeTest(), nullptr);
}

TEST(PTypeDataTest, CreatingATestRefusesANameInUseAndReusesTheFirstFreeSlot)
{
    MessageLog log;
    CPTypeData data;
    ASSERT_TRUE(data.CreateTest("Test1"));
    ASSERT_TRUE(data.CreateTest("Test2"));
    EXPECT_FALSE(data.CreateTest("Test2"));
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_EQ(log.texts[0], "Personality Type Inventory|This name is used for another test.\nPlease enter a new name.");
    EXPECT_TRUE(data.CreateTest("test2"));   // another name: letter case counts

    // Deleting empties the name only; the next test takes that slot.
    data.m_tests[0].m_nAnswers[5] = 3;
    data.m_tests[0].m_strName.Empty();
    ASSERT_TRUE(data.CreateTest("Test3"));
    EXPECT_EQ(data.m_tests[0].m_strName, "Test3");
    // The old answer survives, so a caller that needs a blank test must clear the slot itself;
    // CreateTest does not.
    EXPECT_EQ(data.m_tests[0].m_nAnswers[5], 3);
    EXPECT_EQ(data.m_tests[1].m_strName, "Test2");
    EXPECT_EQ(data.m_tests[2].m_strName, "test2");

    // All three used: a fourth is refused.
    EXPECT_FALSE(data.CreateTest("Test4"));
    // Unlike a name in use, a lack of free slots is refused without a message, so the log still
    // holds one text.
    EXPECT_EQ(log.texts.size(), 1u);
}

TEST(PTypeDataTest, OnlyEvaluatedTestsInUseAreCounted)
{
    CPTypeData data;
    // Must be overwritten with an empty string even when the count is 0.
    CString first = "stale";
    EXPECT_EQ(data.CountEvaluatedTests(&first), 0);
    EXPECT_EQ(first, "");
    SaveTest(data, 0, "Open", kENFP, false);
    SaveTest(data, 1, "Done", kENFP);
    SaveTest(data, 2, "", kISTJ);   // deleted, its type still there
    EXPECT_EQ(data.CountEvaluatedTests(&first), 1);
    EXPECT_EQ(first, "Done");
    SaveTest(data, 2, "Later", kISTJ);
    EXPECT_EQ(data.CountEvaluatedTests(nullptr), 2);
}

TEST(PTypeDataTest, TheActiveTypeComesFromTheActiveTestOrTheXType)
{
    CPTypeData data;
    SaveTest(data, 0, "Test1", kENFP);
    SaveTest(data, 1, "Open", kISTJ, false);
    const int xWeights[kStyleCount] = {2, -2, 1, -1, 1, 0, 0, 1};
    data.SetXType("ESTP", xWeights);

    struct Case {
        const char* active;
        const char* code;
        const PreferenceScores* scores;
    };
    const Case cases[] = {
        {"", "", nullptr},
        {"Test1", "ENFP", &data.m_tests[0].m_scores},
        {"Open", "", &data.m_tests[1].m_scores},   // not evaluated
        {"Nobody", "", nullptr},
        {CPTypeData::kXTypeMarker, "ESTP", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        std::strcpy(data.m_szActiveName, c.active);
        // Starts at an address no case expects, so the rows with nullptr fail if GetActiveType
        // leaves the pointer untouched.
        const PreferenceScores* scores = &kISTJ;
        EXPECT_EQ(data.GetActiveType(&scores), c.code);
        EXPECT_EQ(scores, c.scores);
        EXPECT_EQ(data.IsXTypeActive(), std::strcmp(c.active, CPTypeData::kXTypeMarker) == 0);
    }
}

TEST(PTypeDataTest, AllEqualAnswersHandEightZeroCriteriaToTheAccount)
{
    Account account;
    FrameData data;
    data.account = account.doc.get();
    SaveTest(data, 0, "Test1", PreferenceScores());
    data.currentScores = PreferenceScores();
    data.SetActiveTest("Test1");
    EXPECT_EQ(account.doc->m_strTypeCode, "XXXX");
    // A tied type still hands over eight items of value 0. That differs from having no active
    // type, which leaves the list empty.
    ExpectCriteria(*account.doc, {0, 0, 0, 0, 0, 0, 0, 0});
    ExpectCriteria(*account.Reloaded(), {0, 0, 0, 0, 0, 0, 0, 0});
}

TEST(PTypeDataTest, TheActiveTestsWeightsCodeAndTheCurrentScoresReachTheAccount)
{
    Account account;
    FrameData data;
    data.account = account.doc.get();
    SaveTest(data, 0, "Test1", kENFP);
    SaveTest(data, 1, "Test2", kISTJ);
    // The active test and the shown scores differ on purpose: code and weights must come from
    // kENFP, the scores from kISTJ, and a mix-up would show.
    data.currentScores = kISTJ;   // the frame shows the other test
    data.SetActiveTest("Test1");

    const std::vector<int> enfp = {1, 0, -1, 1, 0, 1, -2, 2};
    ASSERT_EQ(WeightsOf(kENFP), enfp);
    auto expectAccount = [&](const CAccountDoc& doc) {
        EXPECT_EQ(doc.m_strTypeCode, "ENFP");
        ExpectCriteria(doc, enfp);
        for (int style = 0; style < kStyleCount; ++style)
            EXPECT_EQ(doc.m_nPrefScores[style], kISTJ[style]) << style;
    };
    expectAccount(*account.doc);
    expectAccount(*account.Reloaded());
}

TEST(PTypeDataTest, WithNoActiveTypeTheCriteriaEmptyButCodeAndScoresStay)
{
    Account account;
    FrameData data;
    data.account = account.doc.get();
    SaveTest(data, 0, "Test1", kENFP);
    data.currentScores = kENFP;
    data.SetActiveTest("Test1");
    ASSERT_EQ(account.doc->m_PTypeCriteria.GetCount(), 8);

    // Different from the scores handed over before, so style 0 would read 0 instead of 25 below if
    // clearing the active type also wrote the scores.
    data.currentScores = kISTJ;
    data.SetActiveTest("");
    EXPECT_EQ(account.doc->m_PTypeCriteria.GetCount(), 0);
    EXPECT_EQ(account.doc->m_strTypeCode, "ENFP");
    EXPECT_EQ(account.doc->m_nPrefScores[0], 25);
    EXPECT_EQ(account.Reloaded()->m_PTypeCriteria.GetCount(), 0);

    // An active test that is not evaluated counts as no active type.
    SaveTest(data, 1, "Open", kISTJ, false);
    data.SetActiveTest("Open");
    EXPECT_EQ(account.doc->m_PTypeCriteria.GetCount(), 0);
    EXPECT_EQ(account.doc->m_strTypeCode, "ENFP");
}

TEST(PTypeDataTest, TheXTypeHandsOverItsOwnWeightsWithTheCurrentScores)
{
    Account account;
    FrameData data;
    data.account = account.doc.get();
    data.currentScores = kENFP;
    const int weights[kStyleCount] = {0, 1, 2, -2, 1, -1, 0, 0};
    // No saved test matches, so the type is stored and activated in one call. The zero weights of
    // the last pair go with the X in the code.
    data.ChooseType("ISTX", weights);
    EXPECT_TRUE(data.IsXTypeActive());
    EXPECT_EQ(account.doc->m_strTypeCode, "ISTX");
    ExpectCriteria(*account.doc, std::vector<int>(weights, weights + kStyleCount));
    EXPECT_EQ(account.doc->m_nPrefScores[7], kENFP[7]);
}

TEST(PTypeDataTest, SettingTheSameActiveTestAgainChangesNothingUnlessTheXTypeIsActive)
{
    FrameData data;
    SaveTest(data, 0, "Test1", kENFP);
    data.SetActiveTest("Test1");
    data.SetActiveTest("Test1");
    EXPECT_EQ(data.changes, std::vector<std::string>{"Test1"});
    const int weights[kStyleCount] = {};
    data.SetActiveTest(data.SetXType("XXXX", weights));
    // The marker stays the same text while the code and weights behind it may have changed, so it
    // has to reach the account even when already active.
    data.SetActiveTest(CPTypeData::kXTypeMarker);   // applied again
    data.SetActiveTest("");
    // Null counts as the empty name, which is already active, so no fifth change is recorded.
    data.SetActiveTest(nullptr);
    EXPECT_EQ(data.changes,
              (std::vector<std::string>{"Test1", CPTypeData::kXTypeMarker, CPTypeData::kXTypeMarker, ""}));
}

TEST(PTypeDataTest, TheMarkerFillsTheNameFieldAndLongerNamesAreCut)
{
    FrameData data;
    EXPECT_EQ(std::strlen(CPTypeData::kXTypeMarker) + 1, sizeof data.m_szActiveName);
    data.SetActiveTest(CPTypeData::kXTypeMarker);
    EXPECT_STREQ(data.m_szActiveName, "#@^ X-Type ^@#");
    // No test has this name, and SetActiveTest does not check that. The 15-byte field keeps 14
    // characters and the terminator.
    data.SetActiveTest("A name of twenty chars");
    EXPECT_STREQ(data.m_szActiveName, "A name of twen");
    const int weights[kStyleCount] = {};
    data.SetXType("ENTJS", weights);
    EXPECT_STREQ(data.m_szXTypeCode, "ENTJ");
}

TEST(PTypeDataTest, AnXTypeIsTheSameOnlyWithEqualCodeAndWeights)
{
    CPTypeData data;
    const int weights[kStyleCount] = {1, -1, 0, 1, 2, -2, 1, 0};
    EXPECT_STREQ(data.SetXType("ENTJ", weights), CPTypeData::kXTypeMarker);
    EXPECT_TRUE(data.IsSameXType("ENTJ", weights));
    EXPECT_FALSE(data.IsSameXType("ENTP", weights));
    // Raises one weight at a time by 1, so leaving a single style out of the comparison would
    // fail.
    for (int i = 0; i < kStyleCount; ++i) {
        int other[kStyleCount];
        std::memcpy(other, weights, sizeof other);
        other[i] += 1;
        EXPECT_FALSE(data.IsSameXType("ENTJ", other)) << i;
    }
    EXPECT_FALSE(data.IsXTypeActive());   // storing it does not activate it
}

TEST(PTypeDataTest, AMatchingTestIsTheFirstEvaluatedOneWithThatTypeAndWeights)
{
    CPTypeData data;
    // The same four letters as kENFP but narrower gaps, 21 to 19 throughout, so only the weights
    // can tell the two apart.
    const PreferenceScores enfpCloser = Scores({21, 19, 19, 21, 19, 21, 19, 21});   // ENFP, all +1/0
    SaveTest(data, 0, "Unfinished", kENFP, false);
    SaveTest(data, 1, "Second", kENFP);
    SaveTest(data, 2, "Third", kENFP);
    const std::vector<int> w = WeightsOf(kENFP);
    EXPECT_EQ(data.FindTestMatchingType("ENFP", w.data()), "Second");
    EXPECT_EQ(data.FindTestMatchingType("ENFJ", w.data()), "");
    EXPECT_EQ(data.FindTestMatchingType("ENFP", WeightsOf(enfpCloser).data()), "");
    data.m_tests[1].m_strName.Empty();   // deleted
    EXPECT_EQ(data.FindTestMatchingType("ENFP", w.data()), "Third");
}

TEST(PTypeDataTest, AnXTypeEqualToASavedTestIsNeverKept)
{
    // Chosen in the type description dialog: the saved test is activated.
    {
        FrameData data;
        SaveTest(data, 1, "Test2", kENFP);
        const std::vector<int> w = WeightsOf(kENFP);
        // The one recorded change is the test's own name: the marker is never active in between,
        // and no X-Type is stored.
        data.ChooseType("ENFP", w.data());
        EXPECT_STREQ(data.m_szActiveName, "Test2");
        EXPECT_STREQ(data.m_szXTypeCode, "");
        EXPECT_EQ(data.changes, std::vector<std::string>{"Test2"});
    }
    // Saved later: reconciling replaces the stored X-Type by the test.
    {
        FrameData data;
        const std::vector<int> w = WeightsOf(kENFP);
        data.ChooseType("ENFP", w.data());
        EXPECT_TRUE(data.IsXTypeActive());
        EXPECT_STREQ(data.m_szXTypeCode, "ENFP");
        data.ReconcileXType();
        EXPECT_TRUE(data.IsXTypeActive());   // nothing matches yet
        SaveTest(data, 2, "Test3", kENFP);
        data.ReconcileXType();
        EXPECT_STREQ(data.m_szActiveName, "Test3");
        EXPECT_STREQ(data.m_szXTypeCode, "");
        EXPECT_EQ(data.changes, (std::vector<std::string>{CPTypeData::kXTypeMarker, "Test3"}));
        data.ReconcileXType();   // no X-Type left: nothing happens
        EXPECT_EQ(data.changes.size(), 2u);
    }
}

TEST(PTypeDataTest, ANewFrameStartsWithNoActiveTypeAndAllTipsOn)
{
    CPTypeData data;
    EXPECT_STREQ(data.m_szActiveName, "");
    EXPECT_STREQ(data.m_szXTypeCode, "");
    for (int weight : data.m_nXTypeWeights)
        EXPECT_EQ(weight, 0);
    for (int flag : data.m_bAutoTips)
        EXPECT_EQ(flag, 1);
    for (const CPTypeTest& test : data.m_tests)
        EXPECT_FALSE(test.IsUsed());
    EXPECT_EQ(data.FirstSavedTestName(), "");
    // The scores pointer is optional; without it only the code is returned.
    EXPECT_EQ(data.GetActiveType(), "");
}

}   // namespace
