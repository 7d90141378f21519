// The Attribute Ratings' demonstration data: its text source, the file the
// build writes from it (system/InitAttributes.dat) and its dump.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ByteWriter.h"
#include "tests/support/ObjectImage.h"
#include "tests/support/TempDir.h"
#include "tools/AttributesDemoData.h"
#include "tools/FileDumper.h"
#include "vocabulary/AttrTables.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kBuiltFile = std::string(VX_BINARY_DIR) + "/system/InitAttributes.dat";

// A source that rates every attribute 0, each list's names in the table's
// order; extra lines go at the end of list `at`.
std::string Source(int at = -1, const std::string& extra = "")
{
    std::string text = "# every attribute neutral\n";
    for (int i = 0; i < CAttributesDemoData::kListCount; ++i) {
        text += std::string("[") + CAttributesDemoData::Heading(i) + "]\n";
        for (const AttrEntry* entry = CAttributesDemoData::Table(i); entry->name; ++entry)
            text += std::string("0 ") + entry->name + "\n";
        if (i == at)
            text += extra;
    }
    return text;
}

// A rating-list image as the rating lists' layout gives it: the count, the
// id and group of each item, the four default weights, two reserved zeros.
void ListImage(ByteWriter& w, const std::vector<RatingItem>& items)
{
    w.Word(static_cast<unsigned>(items.size()));
    for (const RatingItem& item : items)
        w.Word(static_cast<unsigned>(item.id)).Long(item.value);
    w.Long(2).Long(1).Long(-1).Long(-2).Dword(0).Dword(0);
}

TEST(AttributesDemoDataTest, TheBuiltFileHoldsTheSampleStudentsThreeListsAsThePagesStoreThem)
{
    // Character traits, activities, work contexts; in each the groups +2 to
    // -2 and each group's names alphabetically, as the sorted lists show.
    ByteWriter expected;
    ListImage(
        expected,
        {
            {31, 2},  {52, 2},  {44, 2}, {42, 2},   // creative, good at communicating, ...
            {53, 1},  {35, 1},  {37, 1}, {48, 1},  {49, 1},  {38, 0},  {47, 0},
            {32, 0},  {33, 0},  {51, 0}, {41, -1}, {43, -1}, {36, -1},   // manually dexterous, self-confident, ...
            {40, -2}, {46, -2},                                          // assertive/aggressive, good at math
        });
    ListImage(expected, {
                            {15, 2},
                            {18, 2},
                            {19, 2},   // active listening, helping others, ...
                            {24, 1},
                            {27, 1},
                            {22, 1},
                            {29, 1},
                            {13, 0},
                            {14, 0},
                            {17, 0},
                            {21, 0},
                            {20, 0},
                            {26, 0},
                            {16, -1},
                            {23, -1},
                            {30, -1},
                            {45, -2},
                            {25, -2},   // spatial visualization, using equipment
                        });
    ListImage(expected, {
                            {57, 2},
                            {55, 2},   // allows self-expression, with young people
                            {62, 1},
                            {28, 1},
                            {60, 1},
                            {59, 0},
                            {72, 0},
                            {61, 0},
                            {56, 0},
                            {58, -1},   // involves routine
                            {39, -2},   // competitive
                        });
    const Bytes built = TempDir::ReadAll(kBuiltFile);
    ASSERT_FALSE(built.empty()) << kBuiltFile;
    EXPECT_EQ(built, expected.bytes());
    EXPECT_EQ(built.size(), 366u);
}

TEST(AttributesDemoDataTest, TheBuiltFileReadsBackAsThreeRatingListsAndWritesTheSameBytes)
{
    const Bytes built = TempDir::ReadAll(kBuiltFile);
    ASSERT_FALSE(built.empty()) << kBuiltFile;
    CAttributesDemoData data;
    LoadObject(data, built);
    for (int i = 0; i < CAttributesDemoData::kListCount; ++i) {
        SCOPED_TRACE(CAttributesDemoData::Heading(i));
        const CRatingList& list = data.List(i);
        // Every attribute of the table once, and something rated, so that
        // the exercise counts as done after the demonstration.
        int tableSize = 0;
        for (const AttrEntry* entry = CAttributesDemoData::Table(i); entry->name; ++entry) {
            ++tableSize;
            int found = 0;
            for (int k = 0; k < list.GetCount(); ++k)
                found += list.GetItem(k).id == entry->id;
            EXPECT_EQ(found, 1) << entry->name;
        }
        EXPECT_EQ(list.GetCount(), tableSize);
        EXPECT_FALSE(list.IsAllZero());
    }
    EXPECT_EQ(StoreObject(data), built);
}

TEST(AttributesDemoDataTest, ASourceInAnyOrderIsWrittenInThePagesOrder)
{
    // Ratings given last-first, with blanks, tabs and comments about.
    std::string text = Source();
    const std::string traits = "[character traits]\n";
    text.replace(text.find(traits), traits.size(),
                 "  [ character traits ]   # the heading may have blanks\n\n"
                 "-2\tgood at math\n"
                 "+1 organized  # after the name\n"
                 "+2 aware of trends\n"
                 "+1 creative\n");
    for (const char* moved : {"0 good at math\n", "0 organized\n", "0 aware of trends\n", "0 creative\n"})
        text.erase(text.find(moved), std::string(moved).size());
    CAttributesDemoData data;
    std::string error;
    ASSERT_TRUE(data.Parse(text, &error)) << error;
    const CRatingList& list = data.List(0);
    ASSERT_EQ(list.GetCount(), 19);
    const RatingItem first[] = {{38, 2}, {31, 1}, {32, 1}, {40, 0}};   // aware of trends; creative, organized; ...
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(list.GetItem(k).id, first[k].id) << k;
        EXPECT_EQ(list.GetItem(k).value, first[k].value) << k;
    }
    EXPECT_EQ(list.GetItem(18).id, 46);   // good at math, alone at -2
    EXPECT_EQ(list.GetItem(18).value, -2);
    EXPECT_TRUE(data.List(1).IsAllZero());
    EXPECT_EQ(data.List(2).GetCount(), 11);
}

TEST(AttributesDemoDataTest, AFaultySourceIsRefusedWithItsLineAndLeavesTheListsEmpty)
{
    const int traitLines = 19, activityLines = 18;
    // Line numbers: the comment, the heading, the 19 traits, the heading ...
    const int endOfTraits = 2 + traitLines;
    const int endOfActivities = endOfTraits + 1 + activityLines;
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {Source(0, "+3 creative\n"), "line " + std::to_string(endOfTraits + 1) +
                                         ": expected a group (+2, +1, 0, -1 or -2) and an attribute's name"},
        {Source(0, "+2\n"), "line " + std::to_string(endOfTraits + 1) +
                                ": expected a group (+2, +1, 0, -1 or -2) and an attribute's name"},
        {Source(0, "+1 Creative\n"),
         "line " + std::to_string(endOfTraits + 1) + ": no character traits attribute \"Creative\""},
        {Source(1, "+1 creative\n"),
         "line " + std::to_string(endOfActivities + 1) + ": no activities attribute \"creative\""},
        {Source(2, "-1 organized\n"),
         "line " + std::to_string(endOfActivities + 1 + 11 + 1) + ": no work contexts attribute \"organized\""},
        {Source(0, "+2 creative\n"), "line " + std::to_string(endOfTraits + 1) + ": \"creative\" is rated twice"},
        {"0 creative\n" + Source(), "line 1: a rating before the heading [character traits]"},
        {"[activities]\n", "line 1: expected the heading [character traits]"},
        {Source(2, "[character traits]\n"),
         "line " + std::to_string(endOfActivities + 1 + 11 + 1) + ": a heading after the three lists"},
        {Source(0, "[work contexts]\n"),
         "line " + std::to_string(endOfTraits + 1) + ": expected the heading [activities]"},
        {Source(0, "[activities\n"), "line " + std::to_string(endOfTraits + 1) + ": expected the heading [activities]"},
        {Source().substr(0, Source().find("[work contexts]")), "no [work contexts] list"},
        {"", "no [character traits] list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        CAttributesDemoData data;
        std::string error;
        EXPECT_FALSE(data.Parse(c.text, &error));
        EXPECT_EQ(error, c.error);
        for (int i = 0; i < CAttributesDemoData::kListCount; ++i)
            EXPECT_TRUE(data.List(i).IsEmpty());
    }

    // A list that leaves an attribute out; the lists read before are
    // dropped as well.
    std::string text = Source();
    text.erase(text.find("0 outdoors\n"), std::string("0 outdoors\n").size());
    CAttributesDemoData data;
    ASSERT_TRUE(data.Parse(Source(), nullptr));
    std::string error;
    EXPECT_FALSE(data.Parse(text, &error));
    EXPECT_EQ(error, "[work contexts] does not rate \"outdoors\"");
    EXPECT_TRUE(data.List(0).IsEmpty());
}

TEST(AttributesDemoDataTest, TheDumperNamesTheThreeListsAndTheirAttributes)
{
    EXPECT_EQ(KindFromFileName("/opt/vocatrix/system/InitAttributes.dat"), "initattributes");
    std::ostringstream out, err;
    ASSERT_EQ(DumpFile(kBuiltFile, "", out, err), 0) << err.str();
    const std::string text = out.str();
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n', text.find('\n') + 1) + 1) + 1),
              kBuiltFile + ": Attribute Ratings demonstration file, 366 bytes\n"
                           "character traits: 19 items; weights +2=2 +1=1 -1=-1 -2=-2\n"
                           "  31 creative: group +2, weight 2\n");
    EXPECT_NE(text.find("\nactivities: 18 items; weights +2=2 +1=1 -1=-1 -2=-2\n  15 active listening: group +2"),
              std::string::npos);
    EXPECT_NE(text.find("\nwork contexts: 11 items;"), std::string::npos);
    EXPECT_NE(text.find("  39 competitive: group -2, weight -2\n"), std::string::npos);
    EXPECT_EQ(text.find("after the image"), std::string::npos);

    // A file that ends inside the third list is refused whole.
    TempDir dir;
    Bytes shorter = TempDir::ReadAll(kBuiltFile);
    shorter.resize(shorter.size() - 1);
    TempDir::WriteAll(dir.File("InitAttributes.dat"), shorter);
    std::ostringstream out2, err2;
    EXPECT_EQ(DumpFile(dir.File("InitAttributes.dat"), "", out2, err2), 1);
    EXPECT_EQ(out2.str(), "");
    EXPECT_EQ(err2.str().rfind(dir.File("InitAttributes.dat") + ": invalid Attribute Ratings demonstration file: ", 0),
              0u)
        << err2.str();
}

}   // namespace
