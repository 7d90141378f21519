/*
 * Checks how a criteria list gets its items and weights: from its constructor, from SetDefaults,
 * from a results list and from a stored image. A list follows the results while m_bNeedsResync is
 * set; ResyncFromResults replaces a following or empty list and clears the flag once the results
 * weigh something. The derived classes differ from the base in the weights SetDefaults gives them,
 * so many tests use a derived class to show whether SetDefaults has run. The byte images fix the
 * stored layout field by field.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brainstormer/CriteriaList.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/ObjectImage.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The weights and choices that SetDefaults resets. m_bNeedsResync is left out because it changes
// by other rules, so tests check it on their own.
struct State {
    int plus2, plus1, minus1, minus2, maxWeight;
    BOOL eliminateBottom, requireTop;
};

State StateOf(const CCriteriaList& list)
{
    // The values are matched to State by position, so this order must follow the declaration of
    // its members.
    return {list.m_nWeightPlus2, list.m_nWeightPlus1,     list.m_nWeightMinus1, list.m_nWeightMinus2,
            list.m_nMaxWeight,   list.m_bEliminateBottom, list.m_bRequireTop};
}

void ExpectState(const CCriteriaList& list, const State& expected)
{
    const State s = StateOf(list);
    EXPECT_EQ(s.plus2, expected.plus2);
    EXPECT_EQ(s.plus1, expected.plus1);
    EXPECT_EQ(s.minus1, expected.minus1);
    EXPECT_EQ(s.minus2, expected.minus2);
    EXPECT_EQ(s.maxWeight, expected.maxWeight);
    // The flags are compared as numbers, not as true or false, so a loaded 0x80 is told apart from
    // TRUE.
    EXPECT_EQ(s.eliminateBottom, expected.eliminateBottom);
    EXPECT_EQ(s.requireTop, expected.requireTop);
}

// Field order is the one in State: four weights from +2 down to -2, the maximum weight, then
// eliminateBottom and requireTop.
constexpr State kPlainDefaults = {2, 1, -1, -2, 2, FALSE, FALSE};
constexpr State kPlaneDefaults = {3, 2, 1, -1, 3, FALSE, FALSE};

// The three criteria list classes, by the criteria types they serve.
std::unique_ptr<CCriteriaList> MakeList(int type)
{
    switch (type) {
    case CRITERIA_TYPES: return std::make_unique<CCodeCriteriaList>();
    case CRITERIA_INTERESTS: return std::make_unique<CInterestCriteriaList>();
    // Styles, traits, activities and contexts share the base class.
    default: return std::make_unique<CCriteriaList>();
    }
}

// An item's value picks its weight. With requireTop a value of 2 gives the marker 999 instead of
// the weight, and with eliminateBottom a value of -2 gives -999; values of 1, 0 and -1 are
// untouched by both.
TEST(CriteriaListTest, RequireAndEliminateOverrideOnlyTheOuterGroups)
{
    // One item for each value from 2 to -2, and one with 3, which belongs to no group and so
    // weighs 0.
    const RatingItem items[] = {{63, 2}, {64, 1}, {65, 0}, {66, -1}, {67, -2}, {68, 3}};
    struct Case {
        BOOL requireTop, eliminateBottom;
        int expected[6];
    };
    const Case cases[] = {
        {FALSE, FALSE, {7, 5, 0, -4, -6, 0}},
        {TRUE, FALSE, {999, 5, 0, -4, -6, 0}},
        {FALSE, TRUE, {7, 5, 0, -4, -999, 0}},
        {TRUE, TRUE, {999, 5, 0, -4, -999, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "require " << c.requireTop << " eliminate " << c.eliminateBottom);
        CCriteriaList list;
        list.SetItems(items, 6);
        // Weights that no marker could be mistaken for.
        list.m_nWeightPlus2 = 7;
        list.m_nWeightPlus1 = 5;
        list.m_nWeightMinus1 = -4;
        list.m_nWeightMinus2 = -6;
        list.m_bRequireTop = c.requireTop;
        list.m_bEliminateBottom = c.eliminateBottom;
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(list.GetWeight(i), c.expected[i]);
        }
    }
}

// The constructors leave the base weights in place even for the code and interest lists; their own
// weights of 3, 2, 1 and -1 arrive with SetDefaults. A new list is empty and follows the results.
TEST(CriteriaListTest, ANewListHasTheBaseDefaultsWhateverItsClass)
{
    for (int type : {CRITERIA_STYLES, CRITERIA_TYPES, CRITERIA_INTERESTS, CRITERIA_TRAITS}) {
        SCOPED_TRACE(type);
        const auto list = MakeList(type);
        ExpectState(*list, kPlainDefaults);
        EXPECT_TRUE(list->m_bNeedsResync);
        EXPECT_TRUE(list->IsEmpty());
    }
}

TEST(CriteriaListTest, SetDefaultsGivesEachClassItsOwnWeightsAndClearsTheChoices)
{
    struct Case {
        int type;
        State expected;
    };
    const Case cases[] = {
        {CRITERIA_STYLES, kPlainDefaults}, {CRITERIA_TYPES, kPlaneDefaults},      {CRITERIA_INTERESTS, kPlaneDefaults},
        {CRITERIA_TRAITS, kPlainDefaults}, {CRITERIA_ACTIVITIES, kPlainDefaults}, {CRITERIA_CONTEXTS, kPlainDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto list = MakeList(c.type);
        // Values that are no class's defaults, so that a field SetDefaults skipped would show.
        list->m_nWeightPlus2 = 9;
        list->m_nWeightMinus2 = -9;
        list->m_nMaxWeight = 9;
        list->m_bRequireTop = TRUE;
        list->m_bEliminateBottom = TRUE;
        list->m_bNeedsResync = FALSE;
        list->SetDefaults();
        ExpectState(*list, c.expected);
        EXPECT_FALSE(list->m_bNeedsResync);   // not a default: it tracks where the items came from
    }
}

// ResetFromList copies the items and then has the effect of SetDefaults, so weights set in either
// list beforehand are gone.
TEST(CriteriaListTest, ResetFromListTakesTheItemsAndDropsTheUsersWeights)
{
    CInterestRatingList results;
    const RatingItem items[] = {{81, 2}, {85, -2}};
    results.SetItems(items, 2);
    results.m_nWeightPlus2 = 8;   // the results' weights are not copied

    CInterestCriteriaList list;
    list.m_nWeightPlus1 = 6;
    list.m_bRequireTop = TRUE;
    list.ResetFromList(results);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetItem(1).id, 85);
    EXPECT_EQ(list.GetItem(1).value, -2);
    ExpectState(list, kPlaneDefaults);
    // The value 2 now weighs the class default 3: not 8, the weight in the results, and not 999,
    // which a surviving requireTop would give.
    EXPECT_EQ(list.GetWeight(0), 3);
}

// A list that has items and no longer follows the results is refused: FALSE comes back and nothing
// changes. The results here do weigh something, so it is the list's own state that decides.
TEST(CriteriaListTest, ResyncKeepsAListTheUserHasEdited)
{
    CRatingList results;
    const RatingItem resultItems[] = {{31, 2}, {32, 1}};
    results.SetItems(resultItems, 2);

    CCriteriaList list;
    const RatingItem ownItems[] = {{40, -2}};
    list.SetItems(ownItems, 1);
    list.m_bNeedsResync = FALSE;
    list.m_bEliminateBottom = TRUE;
    list.m_nWeightMinus2 = -5;

    EXPECT_FALSE(list.ResyncFromResults(results));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetItem(0).id, 40);
    EXPECT_TRUE(list.m_bEliminateBottom);
    EXPECT_EQ(list.m_nWeightMinus2, -5);
    EXPECT_FALSE(list.m_bNeedsResync);
}

TEST(CriteriaListTest, ResyncTakesOverResultsThatWeighSomething)
{
    CRatingList results;
    // One value other than 0 is enough for the results to count as weighing something; here it is
    // the -1.
    const RatingItem items[] = {{31, 0}, {32, -1}};
    results.SetItems(items, 2);

    // A list that still follows the results is overwritten, and so is an
    // empty one even when it no longer follows them.
    for (BOOL followsResults : {TRUE, FALSE}) {
        SCOPED_TRACE(followsResults);
        CCodeCriteriaList list;
        // In the second pass the list stays empty with its flag cleared, which is the other way to
        // be overwritten.
        if (followsResults) {
            const RatingItem stale[] = {{40, 2}, {41, 2}, {42, 2}};
            list.SetItems(stale, 3);
            list.m_bRequireTop = TRUE;
        }
        list.m_bNeedsResync = followsResults;
        EXPECT_TRUE(list.ResyncFromResults(results));
        ASSERT_EQ(list.GetCount(), 2);
        EXPECT_EQ(list.GetItem(1).id, 32);
        // The code list's own defaults also show that the weights were reset: without that the
        // constructor's 2, 1, -1, -2 would remain, and in the first pass requireTop too.
        ExpectState(list, kPlaneDefaults);
        EXPECT_FALSE(list.m_bNeedsResync);
    }
}

// The return value tells whether the list was taken over for good, not whether items were copied.
// Results made up of zeros are copied, yet FALSE comes back and the flag stays set, so a later
// resync can still replace them.
TEST(CriteriaListTest, ResyncWithNeutralResultsCopiesThemButKeepsFollowing)
{
    CRatingList results;
    const RatingItem items[] = {{63, 0}, {64, 0}};
    results.SetItems(items, 2);

    CCriteriaList list;
    EXPECT_FALSE(list.ResyncFromResults(results));
    EXPECT_EQ(list.GetCount(), 2);
    // Two items are present, but with both at 0 the list still counts as undefined.
    EXPECT_TRUE(list.IsUndefined());
    EXPECT_TRUE(list.m_bNeedsResync);

    // Empty results empty the list, which still follows them.
    CRatingList empty;
    EXPECT_FALSE(list.ResyncFromResults(empty));
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.m_bNeedsResync);
}

// The image starts with a 16-bit item count, then six bytes for each item (16-bit id, 32-bit
// value), then the four weights and the remaining fields. Flags that are BOOL in memory take one
// byte each.
TEST(CriteriaListTest, ImageIsTheRatingListFollowedByTheCriteriaFields)
{
    CCriteriaList fresh;
    const Bytes freshImage = ByteWriter()
                                 .Word(0)
                                 .Long(2)
                                 .Long(1)
                                 .Long(-1)
                                 .Long(-2)
                                 .Dword(0)
                                 .Dword(0)
                                 .Byte(1)   // needsResync
                                 .Long(2)   // maxWeight
                                 .Byte(0)   // eliminateBottom
                                 .Byte(0)   // requireTop
                                 .Dword(0)
                                 .Dword(0)
                                 .bytes();
    // With no items: 2 for the count, 16 for the weights, 8 reserved, 1 + 4 + 1 + 1 for the
    // criteria fields and 8 reserved make 41.
    EXPECT_EQ(freshImage.size(), 41u);
    EXPECT_EQ(StoreObject(fresh), freshImage);

    CCodeCriteriaList code;
    code.SetDefaults();
    // 0x1005D is therefore written as 0x5D, while the value -2 keeps its full 32 bits.
    const RatingItem items[] = {{91, 2}, {0x1005D, -2}};   // ids keep their low 16 bits
    code.SetItems(items, 2);
    code.m_bNeedsResync = FALSE;
    code.m_bEliminateBottom = TRUE;
    const Bytes codeImage = ByteWriter()
                                .Word(2)
                                .Word(91)
                                .Long(2)
                                .Word(0x5D)
                                .Long(-2)
                                .Long(3)
                                .Long(2)
                                .Long(1)
                                .Long(-1)
                                .Dword(0)
                                .Dword(0)
                                .Byte(0)
                                .Long(3)
                                .Byte(1)
                                .Byte(0)
                                .Dword(0)
                                .Dword(0)
                                .bytes();
    EXPECT_EQ(StoreObject(code), codeImage);
}

// The stored weights and flags all differ from the interest list's defaults, so any default
// applied during loading would show up in the comparison.
TEST(CriteriaListTest, ALoadedListKeepsTheStoredValuesNotItsClassDefaults)
{
    const Bytes image = ByteWriter()
                            .Word(1)
                            .Word(0xFF81)
                            .Long(-2)
                            .Long(7)
                            .Long(6)
                            .Long(-5)
                            .Long(-4)
                            .Dword(11)
                            .Dword(12)    // reserved: ignored
                            .Byte(0xFF)   // needsResync
                            .Long(-3)     // maxWeight, signed
                            .Byte(0x80)   // eliminateBottom
                            .Byte(1)      // requireTop
                            .Dword(13)
                            .Dword(14)   // reserved: ignored
                            .bytes();
    CInterestCriteriaList list;
    LoadObject(list, image);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetItem(0).id, 0xFF81);
    EXPECT_EQ(list.GetItem(0).value, -2);
    ExpectState(list, State{7, 6, -5, -4, -3, 0x80, TRUE});
    EXPECT_EQ(list.m_bNeedsResync, 0xFF);   // bytes are not sign-extended
    // The item's value is -2 and the loaded 0x80 counts as set, so the marker is returned and not
    // the stored weight -4.
    EXPECT_EQ(list.GetWeight(0), -999);
}

TEST(CriteriaListTest, StoredListsLoadBackUnchanged)
{
    CInterestCriteriaList original;
    original.SetDefaults();
    const RatingItem items[] = {{81, 2}, {82, 1}, {83, 0}, {84, -1}, {85, -2}};
    original.SetItems(items, 5);
    // A weight of 0 is a valid choice and must come back as 0, not as a default.
    original.m_nWeightPlus1 = 0;
    original.m_bRequireTop = TRUE;
    original.m_bNeedsResync = FALSE;
    const Bytes image = StoreObject(original);

    CCriteriaList back;   // another class: nothing of its defaults may remain
    LoadObject(back, image);
    ExpectState(back, StateOf(original));
    EXPECT_EQ(back.m_bNeedsResync, FALSE);
    ASSERT_EQ(back.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.GetItem(i).id, items[i].id);
        EXPECT_EQ(back.GetWeight(i), original.GetWeight(i));
    }
    // Storing the loaded list again must give the same bytes, although its class differs: the
    // image does not record which class wrote it.
    EXPECT_EQ(StoreObject(back), image);
}

}   // namespace
