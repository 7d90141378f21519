/*
 * Checks how the exercise's results become ratings in the account document. The row of a magazine
 * sets the level of its interest, and three seats give the code letters and six rated types.
 * ApplySeatChoices saves the account and tells the criteria view itself, while ApplyMagazineOrder
 * leaves both to its caller. The last tests cover the question whether the account holds a list,
 * and the reading of the rack back into the table.
 */
#include <gtest/gtest.h>

#include "platform/base/File.h"
#include "tests/plane/PlaneTestSupport.h"

// Supplies the run-time class data for CSearchView. It stands outside the namespaces because the
// class belongs to the global one.
IMPLEMENT_DYNAMIC(CSearchView, CObject)

namespace planetest {
namespace {

using Items = std::vector<std::pair<int, int>>;

// The account's code list as stored, read back from its file.
Items StoredCode(const std::string& path)
{
    // A separate document reads the file, so the result shows what was stored and not what is
    // still in memory.
    CAccountDoc stored;
    stored.m_bAutoDelete = false;
    EXPECT_TRUE(stored.OnOpenDocument(path.c_str()));
    return ItemsOf(stored.m_OccCode);
}

TEST(PlaneScoringTest, TheDefaultOrderGivesEachInterestTheLevelOfItsRow)
{
    TempDir dir;
    FakePlaneFrame frame(dir);
    frame.doc.m_Interests.m_nWeightPlus2 = 7;
    EventLog log(frame.doc, frame.events);
    frame.exercise.ApplyMagazineOrder(frame.doc);
    // Levels go by pairs of rows: 2, 1, -1, 0, -2. They do not simply fall from top to bottom, as
    // rows 4 and 5 rank below rows 6 and 7.
    EXPECT_EQ(ItemsOf(frame.doc.m_Interests),
              (Items{{81, 2}, {85, 2}, {87, 1}, {82, 1}, {84, -1}, {83, -1}, {89, 0}, {88, 0}, {86, -2}, {90, -2}}));
    EXPECT_EQ(frame.doc.m_Interests.m_nWeightPlus2, 7);   // the weights stay
    EXPECT_TRUE(frame.events.empty());                    // neither saved nor announced
}

TEST(PlaneScoringTest, ALevelBelongsToTheRowNotToTheMagazine)
{
    TempDir dir;
    FakePlaneFrame frame(dir);
    // Interest 90 moves from the last row to the first, and its level from -2 to 2.
    for (int i = 0; i < 10; ++i)
        frame.exercise.m_Magazines[i] = CPlaneExercise::kDefaultOrder[9 - i];
    frame.exercise.ApplyMagazineOrder(frame.doc);
    EXPECT_EQ(ItemsOf(frame.doc.m_Interests),
              (Items{{90, 2}, {86, 2}, {88, 1}, {89, 1}, {83, -1}, {84, -1}, {82, 0}, {87, 0}, {85, -2}, {81, -2}}));
}

TEST(PlaneScoringTest, ThreeSeatsGiveTheCodeLettersAndSixCodeItems)
{
    struct Case {
        std::array<int, 3> choices;
        const char* letters;
        Items items;
    };
    // The chosen types get 2, 1 and -1 in order, and the rest follow by id with 0. The first
    // choice's opposite, three ids away, gets -2 if it was not chosen: with 95 first, that is 92.
    // With 93 first and 96 third, 96 keeps its -1.
    const Case cases[] = {
        {{93, 91, 96}, "ARC", {{93, 2}, {91, 1}, {96, -1}, {92, 0}, {94, 0}, {95, 0}}},
        {{91, 92, 93}, "RIA", {{91, 2}, {92, 1}, {93, -1}, {94, -2}, {95, 0}, {96, 0}}},
        {{95, 96, 94}, "ECS", {{95, 2}, {96, 1}, {94, -1}, {91, 0}, {92, -2}, {93, 0}}},
        // The first choice's opposite is itself chosen: no -2 at all.
        {{91, 94, 92}, "RSI", {{91, 2}, {94, 1}, {92, -1}, {93, 0}, {95, 0}, {96, 0}}},
        {{96, 95, 93}, "CEA", {{96, 2}, {95, 1}, {93, -1}, {91, 0}, {92, 0}, {94, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        TempDir dir;
        FakePlaneFrame frame(dir);
        frame.exercise.SetSeatChoices(c.choices.data());
        EXPECT_STREQ(frame.exercise.GetPersonalityCode(), c.letters);
        EventLog log(frame.doc, frame.events);
        frame.exercise.ApplySeatChoices(frame.doc);
        EXPECT_EQ(frame.doc.m_strOccCodeLetters, c.letters);
        EXPECT_EQ(ItemsOf(frame.doc.m_OccCode), c.items);
        // Saved first, then the criteria view re-reads the new list.
        EXPECT_EQ(frame.events, (std::vector<std::string>{"write user.act", "criteria view"}));
        EXPECT_EQ(log.codeSeen, c.items);
        EXPECT_EQ(StoredCode(frame.accountPath), c.items);
    }
}

TEST(PlaneScoringTest, AMissingSeatEmptiesTheLettersAndChangesNothingElse)
{
    // The gap is tried in each place and in all three, since any one of them has to stop the
    // scoring.
    const std::array<int, 3> cases[] = {{97, 91, 92}, {93, 97, 92}, {93, 91, 97}, {97, 97, 97}};
    for (const auto& choices : cases) {
        SCOPED_TRACE(testing::PrintToString(choices));
        TempDir dir;
        FakePlaneFrame frame(dir);
        const RatingItem before[] = {{94, 2}, {95, 1}};
        frame.doc.m_OccCode.SetItems(before, 2);
        frame.doc.m_strOccCodeLetters = "SEC";
        frame.exercise.SetSeatChoices(choices.data());
        EXPECT_STREQ(frame.exercise.GetPersonalityCode(), "");
        EventLog log(frame.doc, frame.events);
        frame.exercise.ApplySeatChoices(frame.doc);
        EXPECT_EQ(frame.doc.m_strOccCodeLetters, "");
        // The old items stay, so letters and list no longer describe the same result after this
        // call.
        EXPECT_EQ(ItemsOf(frame.doc.m_OccCode), (Items{{94, 2}, {95, 1}}));
        EXPECT_TRUE(frame.events.empty());
    }
}

TEST(PlaneScoringTest, AccountListsAreAskedAboutByKind)
{
    CAccountDoc doc;
    doc.m_bAutoDelete = false;
    const RatingItem item[] = {{81, 2}};
    // Kind 0 asks for the interests and kind 1 for the code list. Other numbers give FALSE without
    // failing.
    for (int kind : {0, 1, 2, -1})
        EXPECT_FALSE(CPlaneExercise::HasAccountList(doc, kind)) << kind;
    doc.m_Interests.SetItems(item, 1);
    EXPECT_TRUE(CPlaneExercise::HasAccountList(doc, 0));
    EXPECT_FALSE(CPlaneExercise::HasAccountList(doc, 1));
    doc.m_Interests.RemoveAll();
    doc.m_OccCode.SetItems(item, 1);
    EXPECT_FALSE(CPlaneExercise::HasAccountList(doc, 0));
    EXPECT_TRUE(CPlaneExercise::HasAccountList(doc, 1));
    // The code list is filled at this point, so an unknown kind is refused by its number and not
    // for want of items.
    EXPECT_FALSE(CPlaneExercise::HasAccountList(doc, 2));
}

TEST(PlaneScoringTest, TheRackOrderBecomesTheTableAndTheTableKeepsAllTenMagazines)
{
    const Rows reversed = Reversed(kDefaultRows);
    struct Case {
        const char* name;
        std::vector<Row> rack;
        Rows table;
    };
    // Known magazines are taken in rack order, once each, and the missing ones follow in table
    // order. In the third case row 5 is taken, its repeat and the unknown row are skipped, row 0
    // comes next, and then 1 to 4 and 6 to 9.
    const Case cases[] = {
        {"all ten", {reversed.begin(), reversed.end()}, reversed},
        // Covers that could not be shown: the rest follow in table order.
        {"two left out",
         {kDefaultRows[3], kDefaultRows[9], kDefaultRows[0], kDefaultRows[1], kDefaultRows[2], kDefaultRows[4],
          kDefaultRows[5], kDefaultRows[6]},
         {kDefaultRows[3], kDefaultRows[9], kDefaultRows[0], kDefaultRows[1], kDefaultRows[2], kDefaultRows[4],
          kDefaultRows[5], kDefaultRows[6], kDefaultRows[7], kDefaultRows[8]}},
        {"a repeat and a stranger",
         {kDefaultRows[5], kDefaultRows[5], {1, 2, 3}, kDefaultRows[0]},
         {kDefaultRows[5], kDefaultRows[0], kDefaultRows[1], kDefaultRows[2], kDefaultRows[3], kDefaultRows[4],
          kDefaultRows[6], kDefaultRows[7], kDefaultRows[8], kDefaultRows[9]}},
        {"an empty rack", {}, kDefaultRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        FakePlaneFrame frame(dir);
        for (const Row& row : c.rack)
            frame.AddMagazine(row);
        frame.exercise.ReadRackOrder(frame.magazines);
        EXPECT_EQ(RowsOf(frame.exercise), c.table);
        // Whatever the rack held, the table must remain a full order of the ten, as a stored order
        // that is not would be read back as the default.
        EXPECT_TRUE(CPlaneExercise::IsMagazineOrder(frame.exercise.m_Magazines));
    }
}

}   // namespace
}   // namespace planetest
