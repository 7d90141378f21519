/*
 * Exercises the career search from an in-memory database to the displayed rating, and the scoring
 * functions beneath it. The search tests write careers to bytes, load and prepare a table, run
 * criteria over it and check three things: the listed record indexes, the scores and the display
 * scale. Scores live in the table's records, not in the result list, so a later search on the same
 * table starts with the marks of the earlier one. The scorer tests skip the table and pass id
 * arrays ended by 98 straight to the summaries. A score of -999 marks an eliminated career.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerSearch.h"
#include "brainstormer/CareerTable.h"
#include "brainstormer/SearchCriteria.h"
#include "tests/support/MessageLog.h"
#include "vocabulary/CareerCategory.h"

namespace {

// Takes the same route as a real load: serialize, parse, then Prepare, which builds the merged id
// lists and pair spreads. The load is checked with EXPECT_TRUE because a fatal ASSERT cannot be
// used in a function that returns a value.
std::unique_ptr<CareerTable> MakeTable(const std::vector<CareerSpec>& careers)
{
    auto table = std::make_unique<CareerTable>();
    const std::vector<std::uint8_t> bytes = WriteCareerDb(careers);
    DWORD version = 0;
    EXPECT_TRUE(table->LoadFromBytes(bytes.data(), bytes.size(), "occ.db", &version));
    table->Prepare();
    return table;
}

// The default category 16 lies past the sixteen category rows 0 to 15, so such a career is scored
// on its own ids alone. Pass a category from 0 to 15 to bring in the ids of that row.
CareerSpec Career(const std::string& title, std::vector<int> activities = {}, int category = 16)
{
    CareerSpec c;
    c.title = title;
    c.description = title + " description";
    c.crosswalk1 = "00-0000\t" + title;
    c.activityIds = std::move(activities);
    c.category = category;
    return c;
}

// Goes through a plain rating list, which sets no require or eliminate option. Tests that need
// those options fill a CCriteriaList and call SetFromCriteria instead.
void SetSummary(CRatingSummary& summary, std::vector<RatingItem> items)
{
    CRatingList list;
    list.SetItems(items.data(), static_cast<int>(items.size()));
    summary.SetFromList(list);
}

// Returns the scores in listing order. The result list ends with -1, which must be skipped because
// it is no record index.
std::vector<float> ListedScores(const CCareerSearch& search, const CareerTable& table)
{
    std::vector<float> scores;
    for (int j : search.GetResults())
        if (j >= 0)
            scores.push_back(table.GetRecord(j).score);
    return scores;
}

TEST(CareerSearchTest, WithoutCriteriaEveryCareerIsListedAndMarkedEliminated)
{
    auto table = MakeTable({Career("A"), Career("B")});
    CSearchCriteria criteria;
    CCareerSearch search(*table);
    // Before the first search the list already holds its end mark, so a reader can walk it without
    // a special case.
    EXPECT_EQ(search.GetResults(), std::vector<int>{-1});
    ASSERT_TRUE(search.RunSearch(criteria));
    EXPECT_EQ(search.GetResults(), (std::vector<int>{0, 1, -1}));
    EXPECT_EQ(ListedScores(search, *table), (std::vector<float>{-999.0f, -999.0f}));
    // With both careers at -999 there is no real score to span, yet the factor must not become
    // infinite or NaN.
    EXPECT_TRUE(std::isfinite(search.m_fDisplayFactor));
}

TEST(CareerSearchTest, NegativeScoresRescaleEveryListedScore)
{
    // One id per career and maxWeight 5: the score is weight / 5 x 100.
    auto table = MakeTable({Career("minus", {13}), Career("plus", {14}), Career("none", {16})});
    CSearchCriteria criteria;
    // No career holds id 15; it is rated only to raise the greatest weight to 5. The raw scores
    // are then -20, 60 and 0, and the expected values follow from 0.8 x score + 20: 4, 68 and 20.
    SetSummary(criteria.m_ActivitySummary, {{13, -1}, {14, 3}, {15, 5}});
    CCareerSearch search(*table);
    ASSERT_TRUE(search.RunSearch(criteria));
    EXPECT_EQ(ListedScores(search, *table), (std::vector<float>{4.0f, 68.0f, 20.0f}));
}

TEST(CareerSearchTest, ScoresWithoutNegativesAreKept)
{
    auto table = MakeTable({Career("half", {14}), Career("zero", {16})});
    CSearchCriteria criteria;
    SetSummary(criteria.m_ActivitySummary, {{14, 1}, {15, 2}});
    CCareerSearch search(*table);
    ASSERT_TRUE(search.RunSearch(criteria));
    // Weight 1 of a greatest weight 2 gives 50, and an unrated id gives 0. With no negative score
    // the stored values stay as they are; only the display stretches the span 0 to 50 over 0 to
    // 100.
    EXPECT_EQ(ListedScores(search, *table), (std::vector<float>{50.0f, 0.0f}));
    EXPECT_FLOAT_EQ(search.GetDisplayValue(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(search.GetDisplayValue(50.0f), 100.0f);
}

TEST(CareerSearchTest, AnEliminatingTraitOfTheCategoryRemovesTheCareer)
{
    // Category 0 brings trait 32 into the career's merged traits.
    auto table = MakeTable({Career("analyst", {13}, 0), Career("other", {13}, 16)});
    CSearchCriteria criteria;
    CCriteriaList traits;
    const RatingItem items[] = {{32, -2}, {31, 2}};
    traits.SetItems(items, 2);
    // Without this flag a weight of -2 would merely lower the score. With it, career 0 leaves the
    // list although its own trait list is empty, since id 32 reaches it through the category.
    traits.m_bEliminateBottom = TRUE;
    criteria.m_TraitSummary.SetFromCriteria(traits);
    CCareerSearch search(*table);
    ASSERT_TRUE(search.RunSearch(criteria));
    EXPECT_EQ(search.GetResults(), (std::vector<int>{1, -1}));
}

TEST(CareerSearchTest, ASyntaxErrorKeepsThePreviousResults)
{
    auto table = MakeTable({Career("half", {14}), Career("zero", {16})});
    CSearchCriteria criteria;
    SetSummary(criteria.m_ActivitySummary, {{14, 1}, {15, 2}});
    CCareerSearch search(*table);
    ASSERT_TRUE(search.RunSearch(criteria));
    const float factor = search.m_fDisplayFactor;

    // Created after the first search, so the single message expected below belongs to the failing
    // run.
    MessageLog log;
    criteria.m_Filter.m_bEnabled = TRUE;
    criteria.m_Filter.m_bSearchTitle = TRUE;
    criteria.m_Filter.m_strText = "\"open";
    // Clearing the ratings makes a partial run visible: had the failing search touched the
    // records, the scores 50 and 0 would have changed.
    criteria.m_ActivitySummary.Clear();
    EXPECT_FALSE(search.RunSearch(criteria));
    EXPECT_EQ(log.texts.size(), 1u);   // reported once, not per career
    EXPECT_EQ(search.GetResults(), (std::vector<int>{0, 1, -1}));
    EXPECT_EQ(ListedScores(search, *table), (std::vector<float>{50.0f, 0.0f}));
    EXPECT_EQ(search.m_fDisplayFactor, factor);
}

// Both careers score 1 / 1 x 100, so the lowest and highest scores coincide and the span to divide
// by is 0. The display value must still be finite and the same for both.
TEST(CareerSearchTest, EqualScoresGiveOneFiniteDisplayValue)
{
    auto table = MakeTable({Career("a", {14}), Career("b", {14})});
    CSearchCriteria criteria;
    SetSummary(criteria.m_ActivitySummary, {{14, 1}});
    CCareerSearch search(*table);
    ASSERT_TRUE(search.RunSearch(criteria));
    for (float score : ListedScores(search, *table)) {
        EXPECT_EQ(score, 100.0f);
        EXPECT_TRUE(std::isfinite(search.GetDisplayValue(score)));
        EXPECT_EQ(search.GetDisplayValue(score), search.GetDisplayValue(100.0f));
    }
}

TEST(CareerSearchTest, EliminationMarksOfAnEarlierSearchStayOutOfTheScaleAndStars)
{
    auto table = MakeTable({Career("a", {14}), Career("b", {15}), Career("c", {16})});
    CCareerSearch search(*table);
    CSearchCriteria nothing;
    ASSERT_TRUE(search.RunSearch(nothing));   // every score becomes -999

    // The next search lists only a and b (c is eliminated, keeping -999).
    CSearchCriteria criteria;
    CCriteriaList activities;
    const RatingItem items[] = {{14, 2}, {15, 1}, {16, -2}};
    activities.SetItems(items, 3);
    activities.m_bEliminateBottom = TRUE;
    criteria.m_ActivitySummary.SetFromCriteria(activities);
    // Career c still carries -999 from the first search. If that mark entered the scale as the
    // lowest score, b's 50 would show as about 95 instead of 0.
    ASSERT_TRUE(search.RunSearch(criteria));
    EXPECT_EQ(search.GetResults(), (std::vector<int>{0, 1, -1}));
    EXPECT_FLOAT_EQ(search.GetDisplayValue(100.0f), 100.0f);   // a: 2/2
    EXPECT_FLOAT_EQ(search.GetDisplayValue(50.0f), 0.0f);      // b: 1/2 is the lowest
    EXPECT_EQ(search.CountAtLeast(1), 1);
    // The elimination mark is handled apart from the scale. Treated as an ordinary score it would
    // fall far below display value 20 and give level -1.
    EXPECT_EQ(search.RatingLevel(-999.0f), 0);
}

TEST(CareerSearchTest, RatingLevelsFollowTheDisplayValue)
{
    auto table = MakeTable({Career("lo", {14}), Career("hi", {15})});
    CCareerSearch search(*table);
    // Factor 1 and offset 0 make the display value equal to the score, so the limits can be tested
    // directly and no search is needed. Each lower limit belongs to its level: 20 gives 0, 40
    // gives 1, 60 gives 2 and 80 gives 3.
    search.m_fDisplayFactor = 1.0f;
    search.m_fDisplayOffset = 0.0f;
    struct Case {
        float display;
        int level;
    };
    const Case cases[] = {{19.9f, -1}, {20.0f, 0}, {39.9f, 0}, {40.0f, 1},
                          {60.0f, 2},  {79.9f, 2}, {80.0f, 3}, {100.0f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        EXPECT_EQ(search.RatingLevel(c.display), c.level);
    }
}

// Googletest builds a new fixture for each test, so every scorer test starts with fresh criteria.
class ScorerTest : public ::testing::Test {
protected:
    CSearchCriteria criteria;
};

TEST_F(ScorerTest, AttributeListScoresTheWeightsOfItsIds)
{
    SetSummary(criteria.m_ActivitySummary, {{16, 2}, {17, -1}});
    const int ids[] = {16, 17, 98};
    float score = 0;
    int sum = 0;
    ASSERT_TRUE(criteria.m_ActivitySummary.ScoreAttributeList(ids, &score, &sum));
    // The third argument receives the highest total the list could reach, not the sum of the
    // weights: 2 ids x greatest weight 2 = 4. The weights add up to 2 - 1 = 1, and 1 / 4 gives 25.
    EXPECT_EQ(sum, 4);
    EXPECT_FLOAT_EQ(score, 25.0f);

    criteria.m_ActivitySummary.Clear();
    // FALSE means that the summary has no ratings to score with. An elimination is reported
    // differently, as TRUE with a score of -999.
    EXPECT_FALSE(criteria.m_ActivitySummary.ScoreAttributeList(ids, &score, &sum));
}

TEST_F(ScorerTest, RequiredAndEliminatingItemsDecideAlone)
{
    CCriteriaList list;
    const RatingItem items[] = {{16, 2}, {17, -2}, {18, 1}};
    list.SetItems(items, 3);
    list.m_bRequireTop = TRUE;
    list.m_bEliminateBottom = TRUE;
    criteria.m_ActivitySummary.SetFromCriteria(list);
    EXPECT_EQ(criteria.m_ActivitySummary.m_nMaxWeight, 2);
    struct Case {
        std::vector<int> ids;
        float score;
    };
    // In the first row 16 and 18 give 2 + 1 = 3 of a possible 2 x 2 = 4, hence 75. In the third
    // row the required id is present too, but the eliminating one prevails.
    const Case cases[] = {
        {{16, 18, 98}, 75.0f},     // required counts as maxWeight
        {{18, 98}, -999.0f},       // required missing
        {{16, 17, 98}, -999.0f},   // eliminating present
        {{98}, -999.0f},           // empty list misses the required item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        float score = 0;
        int sum = 0;
        ASSERT_TRUE(criteria.m_ActivitySummary.ScoreAttributeList(c.ids.data(), &score, &sum));
        EXPECT_FLOAT_EQ(score, c.score);
    }
}

TEST_F(ScorerTest, OccupationalCodeWeighsLettersByPosition)
{
    CCodeCriteriaList code;
    code.SetDefaults();
    const RatingItem items[] = {{91, 1}, {95, 2}};   // groups: 91 -> +1 (2), 95 -> +2 (3)
    code.SetItems(items, 2);
    criteria.m_OPCodeSummary.SetFromCriteria(code);
    const int ids[] = {93, 91, 95, 98};
    float score = 0;
    ASSERT_TRUE(criteria.m_OPCodeSummary.ScoreOccupationalCode(ids, &score));
    // The result fits position weights 9, 3 and 1. The unrated 93 in front gives 0, 91 gives 2 x 3
    // and 95 gives 3 x 1, so 9 of a possible 3 x 13 = 39.
    EXPECT_NEAR(score, 900.0f / 39.0f, 1e-4);   // 23.08
}

TEST_F(ScorerTest, InterestsWeighGeneralInterestOnEveryCareer)
{
    SetSummary(criteria.m_InterestSummary, {{88, 2}, {81, 3}, {85, 0}});
    ASSERT_EQ(criteria.m_InterestSummary.m_nMaxWeight, 3);
    const int ids[] = {81, 85, 98};
    float score = 0;
    ASSERT_TRUE(criteria.m_InterestSummary.ScoreInterests(ids, &score));
    // Id 88 counts although the career does not list it: 3 for 81, 0 for 85 and 2 for 88 make 5
    // over three entries. That mean is divided by the greatest weight 3, turned into a percentage
    // and multiplied by 12 / 11.
    EXPECT_NEAR(score, (5.0f / 3.0f) / 3.0f * 100.0f * 12.0f / 11.0f, 1e-3);   // 60.6

    CInterestCriteriaList required;
    required.SetDefaults();
    required.m_bRequireTop = TRUE;
    const RatingItem needs[] = {{83, 2}};
    required.SetItems(needs, 1);
    criteria.m_InterestSummary.SetFromCriteria(required);
    ASSERT_TRUE(criteria.m_InterestSummary.ScoreInterests(ids, &score));
    EXPECT_EQ(score, -999.0f);
}

TEST_F(ScorerTest, PersonalityTypeComparesEachPair)
{
    CCriteriaList styles;
    // The first two ids are given in reverse order on purpose. The scorer compares neighbouring
    // entries as pairs, so SortByStyle has to put 63 before 64 first.
    const RatingItem items[] = {{64, -1}, {63, 2}, {65, 0}, {66, 0}, {67, 0}, {68, 0}, {69, 0}, {70, 0}};
    styles.SetItems(items, 8);
    styles.m_bRequireTop = TRUE;
    criteria.m_PTypeSummary.SetFromCriteria(styles);
    criteria.m_PTypeSummary.SortByStyle();
    ASSERT_EQ(criteria.m_PTypeSummary.GetItem(0).id, 63);
    const float spreads[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    struct Case {
        int percents[8];
        float score;
    };
    // In the last row the pair differs by (80 - 20) / 100 = 0.6 with a spread of 1, and the
    // ratings differ by 2 - (-1) = 3. The result is 0.6 x 3 / 8 x 100 = 22.5.
    const Case cases[] = {
        {{50, 50, 50, 50, 50, 50, 50, 50}, 0.0f},      // a tie passes the required E
        {{40, 60, 50, 50, 50, 50, 50, 50}, -999.0f},   // E below I
        {{80, 20, 50, 50, 50, 50, 50, 50}, 0.6f * (2 + 1) / 8.0f * 100.0f},
    };
    for (const Case& c : cases) {
        float score = 0;
        ASSERT_TRUE(criteria.m_PTypeSummary.ScorePersonalityType(c.percents, spreads, &score));
        EXPECT_FLOAT_EQ(score, c.score);
    }
    const float none[4] = {0, 0, 0, 0};
    float score = 1;
    ASSERT_TRUE(criteria.m_PTypeSummary.ScorePersonalityType(cases[2].percents, none, &score));
    EXPECT_EQ(score, 0.0f);   // no spread: no division by zero
}

TEST_F(ScorerTest, CombinedAttributeScoresBetweenMinusOneAndZeroBecomeZero)
{
    SetSummary(criteria.m_ActivitySummary, {{13, -1}, {14, 0}});
    SetSummary(criteria.m_TraitSummary, {{31, 0}});
    // One block holds three lists of 40 slots: activities at 0, traits at 40 and contexts at 80.
    // Filling it with 98 makes each list empty until fill writes ids and a new end mark; anything
    // left behind that mark is ignored.
    std::vector<int> lists(120, 98);
    auto fill = [&](int offset, int first, int count) {
        for (int i = 0; i < count; ++i)
            lists[static_cast<std::size_t>(offset + i)] = first;
        lists[static_cast<std::size_t>(offset + count)] = 98;
    };
    // The ratings -1 and 0 alone would not give a greatest weight of 2, so it is set by hand. The
    // totals are then -1 / (78 x 2) x 100 = -0.64 and -1 / (50 x 2) x 100 = -1.
    criteria.m_ActivitySummary.m_nMaxWeight = 2;
    criteria.m_TraitSummary.m_nMaxWeight = 2;

    // 39 activities of which one weighs -1, 39 neutral traits: -0.64.
    fill(0, 14, 39);
    lists[0] = 13;
    fill(40, 31, 39);
    float score = 1;
    ASSERT_TRUE(criteria.ScoreAttributes(lists.data(), &score));
    EXPECT_EQ(score, 0.0f);

    // 25 and 25 ids: exactly -1, which stays.
    fill(0, 14, 25);
    lists[0] = 13;
    fill(40, 31, 25);
    ASSERT_TRUE(criteria.ScoreAttributes(lists.data(), &score));
    EXPECT_FLOAT_EQ(score, -1.0f);

    CSearchCriteria none;
    EXPECT_FALSE(none.ScoreAttributes(lists.data(), &score));
}

TEST_F(ScorerTest, CategoriesScoreTheirAttributeLists)
{
    // Left uninitialized, so the zeros below show that ScoreCategories writes all sixteen entries
    // even when there are no criteria.
    float out[16];
    criteria.ScoreCategories(out);
    for (float v : out)
        EXPECT_EQ(v, 0.0f);

    CCriteriaList traits;
    const RatingItem items[] = {{32, -2}, {31, 1}};
    traits.SetItems(items, 2);
    traits.m_bEliminateBottom = TRUE;
    criteria.m_TraitSummary.SetFromCriteria(traits);
    criteria.ScoreCategories(out);
    // Marks the category rows whose trait list holds id 32. It mirrors the vocabulary table and
    // has to change with it.
    const bool holds32[16] = {true,  false, false, true,  true,  true, true, false,
                              false, true,  true,  false, false, true, true, true};
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(g_CareerCategories[i].name);
        if (holds32[i])
            EXPECT_EQ(out[i], -999.0f);
        else
            EXPECT_NE(out[i], -999.0f);
    }

    CSearchCriteria contexts;
    SetSummary(contexts.m_ContextSummary, {{62, 1}});
    contexts.ScoreCategories(out);
    EXPECT_EQ(out[0], 0.0f);   // "Analytical" has no contexts
    CCriteriaList required;
    const RatingItem need[] = {{62, 2}};
    required.SetItems(need, 1);
    required.m_bRequireTop = TRUE;
    contexts.m_ContextSummary.SetFromCriteria(required);
    // The same empty context list now eliminates: a merely rated id that is absent scores 0, but a
    // required one that is absent gives -999.
    contexts.ScoreCategories(out);
    EXPECT_EQ(out[0], -999.0f);
}

TEST_F(ScorerTest, PercentOfIsZeroWhenEitherSideIsZero)
{
    EXPECT_EQ(PercentOf(0, 5), 0.0f);
    EXPECT_EQ(PercentOf(5, 0), 0.0f);
    EXPECT_FLOAT_EQ(PercentOf(-1, 4), -25.0f);
}

}   // namespace
