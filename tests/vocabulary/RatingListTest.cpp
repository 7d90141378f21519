/*
 * Checks how rating lists turn item values into weights, and how these lists and the attribute
 * score array are stored and loaded. The weight tests fill a list through SetItems and read it
 * back through GetWeight, the zero tests and the public weight members. The image tests build the
 * expected bytes by hand with ByteWriter and compare them with what StoreObject writes, or feed
 * such bytes to LoadObject, so they pin the stored layout field by field. Each test makes its own
 * objects and depends on no other test.
 */
#include <gtest/gtest.h>

#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/ObjectImage.h"
#include "tests/support/TempDir.h"
#include "vocabulary/RatingList.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Weights {
    int plus2, plus1, minus1, minus2;
};

// The braces fill the struct by position, so the order here must stay that of the fields of
// Weights.
Weights WeightsOf(const CRatingList& list)
{
    return {list.m_nWeightPlus2, list.m_nWeightPlus1, list.m_nWeightMinus1, list.m_nWeightMinus2};
}

bool operator==(const Weights& a, const Weights& b)
{
    return a.plus2 == b.plus2 && a.plus1 == b.plus1 && a.minus1 == b.minus1 && a.minus2 == b.minus2;
}

TEST(RatingListTest, EachClassStartsWithItsDefaultWeights)
{
    CRatingList plain;
    CInterestRatingList interests;
    CCodeRatingList code;
    EXPECT_TRUE(WeightsOf(plain) == (Weights{2, 1, -1, -2}));
    EXPECT_TRUE(WeightsOf(interests) == (Weights{3, 2, 1, -1}));
    EXPECT_TRUE(WeightsOf(code) == (Weights{3, 2, 1, -1}));
}

TEST(RatingListTest, ItemsWeighByTheirGroup)
{
    // The values cover the five groups from +2 to -2 and then 5, which belongs to none of them and
    // must weigh 0.
    const RatingItem items[] = {{81, 2}, {82, 1}, {83, 0}, {84, -1}, {85, -2}, {86, 5}};
    struct Case {
        CRatingList* list;
        int expected[6];
    };
    CRatingList plain;
    CInterestRatingList interests;
    const Case cases[] = {
        {&plain, {2, 1, 0, -1, -2, 0}},
        {&interests, {3, 2, 0, 1, -1, 0}},   // the -1 group weighs +1 in the Plane Flight lists
    };
    for (const Case& c : cases) {
        c.list->SetItems(items, 6);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(c.list->GetWeight(i), c.expected[i]);
        }
    }
}

TEST(RatingListTest, SetItemsReturnsTheLargestMagnitude)
{
    CRatingList list;
    const RatingItem items[] = {{13, 2}, {16, -2}, {17, 1}};
    EXPECT_EQ(list.SetItems(items, 3), 2);
    EXPECT_EQ(list.GetCount(), 3);
    // A null pointer with a count of 0 empties the list; both zero tests then hold because no item
    // contradicts them.
    EXPECT_EQ(list.SetItems(nullptr, 0), 0);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.IsAllZero());
    EXPECT_TRUE(list.AllWeightsZero());
}

TEST(RatingListTest, ZeroTestsLookAtValuesAndWeights)
{
    CRatingList list;
    const RatingItem zeros[] = {{13, 0}, {16, 0}};
    list.SetItems(zeros, 2);
    EXPECT_TRUE(list.IsAllZero());
    EXPECT_TRUE(list.AllWeightsZero());
    const RatingItem rated[] = {{13, 0}, {16, 1}};
    list.SetItems(rated, 2);
    EXPECT_FALSE(list.IsAllZero());
    EXPECT_FALSE(list.AllWeightsZero());
    // The second item keeps its value of 1, but its group now weighs 0, so this test turns true on
    // the weights alone.
    list.m_nWeightPlus1 = 0;
    EXPECT_TRUE(list.AllWeightsZero());
}

TEST(RatingListTest, CopyFromTakesItemsButNotWeights)
{
    CRatingList source;
    // 9 is the default of neither class, so a copied weight would show up in the target.
    source.m_nWeightPlus2 = 9;
    const RatingItem items[] = {{91, 2}};
    source.SetItems(items, 1);
    CInterestRatingList target;
    target.CopyFrom(source);
    ASSERT_EQ(target.GetCount(), 1);
    EXPECT_EQ(target.GetItem(0).id, 91);
    EXPECT_TRUE(WeightsOf(target) == (Weights{3, 2, 1, -1}));
    target.CopyFrom(target);   // copying onto itself keeps the items
    EXPECT_EQ(target.GetItem(0).id, 91);
}

TEST(RatingListTest, ImageHoldsCountItemsWeightsAndTwoReservedWords)
{
    CRatingList empty;
    EXPECT_EQ(StoreObject(empty), ByteWriter().Word(0).Long(2).Long(1).Long(-1).Long(-2).Dword(0).Dword(0).bytes());

    CInterestRatingList list;
    // 0x10051 is stored as 0x51, while the value of each item takes a full Long.
    const RatingItem items[] = {{0x10051, 2}, {87, -1}};   // ids keep their low 16 bits
    list.SetItems(items, 2);
    const Bytes expected = ByteWriter()
                               .Word(2)
                               .Word(0x51)
                               .Long(2)
                               .Word(87)
                               .Long(-1)
                               .Long(3)
                               .Long(2)
                               .Long(1)
                               .Long(-1)
                               .Dword(0)
                               .Dword(0)
                               .bytes();
    EXPECT_EQ(StoreObject(list), expected);
}

TEST(RatingListTest, ALoadedListKeepsTheStoredWeights)
{
    // The weights differ from the class defaults 3, 2, 1, -1, and the last two words are 123 and
    // 456: after loading, the weights come back unchanged, while storing writes both words as 0.
    const Bytes image =
        ByteWriter().Word(1).Word(0xFF00).Long(-2).Long(7).Long(6).Long(-5).Long(-4).Dword(123).Dword(456).bytes();
    CInterestRatingList list;
    LoadObject(list, image);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetItem(0).id, 0xFF00);   // widened without sign
    EXPECT_EQ(list.GetItem(0).value, -2);
    EXPECT_TRUE(WeightsOf(list) == (Weights{7, 6, -5, -4}));
    EXPECT_EQ(StoreObject(list),
              ByteWriter().Word(1).Word(0xFF00).Long(-2).Long(7).Long(6).Long(-5).Long(-4).Dword(0).Dword(0).bytes());
}

TEST(RatingListTest, AZeroCountEmptiesTheList)
{
    CRatingList list;
    const RatingItem items[] = {{13, 1}};
    list.SetItems(items, 1);
    // The item set before loading must go: the image replaces the contents instead of adding to
    // them.
    LoadObject(list, ByteWriter().Word(0).Long(2).Long(1).Long(-1).Long(-2).Dword(0).Dword(0).bytes());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetItems(), nullptr);
}

TEST(RatingListTest, ACountBeyondTheImageIsRefused)
{
    CRatingList list;
    // The count claims 65535 items but bytes for one follow, so reading runs out of data and must
    // throw.
    EXPECT_THROW(LoadObject(list, ByteWriter().Word(0xFFFF).Word(13).Long(1).bytes()), CArchiveException);
}

TEST(AttrScoreArrayTest, ImageIsCountAndPairs)
{
    CAttrScoreArray empty;
    EXPECT_EQ(StoreObject(empty), ByteWriter().Word(0).bytes());

    CAttrScoreArray scores;
    // Both scores are exact in binary floating point, so the images can be compared byte by byte.
    const AttrScore pairs[] = {{31, 1.5f}, {40, -0.25f}};
    scores.SetData(pairs, 2);
    const Bytes image = ByteWriter().Word(2).Word(31).Float(1.5f).Word(40).Float(-0.25f).bytes();
    EXPECT_EQ(StoreObject(scores), image);

    CAttrScoreArray back;
    LoadObject(back, image);
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.GetAt(1).id, 40);
    EXPECT_FLOAT_EQ(back.GetAt(1).score, -0.25f);
}

}   // namespace
