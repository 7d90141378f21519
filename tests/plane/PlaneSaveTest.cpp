/*
 * Runs the exercise's two saves, SaveSeatChoices and SaveMagazineOrder, against a fake frame that
 * supplies the view and the answers and records questions and events. A save may first take its
 * values from the open view, then writes plane.dat and passes the result on to the account
 * document. It asks first when the section has changed, the account already holds that list and
 * plane.dat is not new. The result is 1 for saved, 0 for not saved and -1 for cancelled.
 */
#include <gtest/gtest.h>

#include "platform/base/File.h"
#include "tests/plane/PlaneTestSupport.h"

namespace planetest {
namespace {

using Items = std::vector<std::pair<int, int>>;
using Events = std::vector<std::string>;

// The two default wordings. The tests compare the whole text, so they have to match the program's
// letter for letter.
const char kSeatNoun[] = "changes to your Occupational Personality Code (seat selection)";
const char kMagazineNoun[] = "changes to your interests (magazine selection)";

// An account that already holds both lists, and a plane.dat that is not
// new, with tip flags 1 and the seats and order of the last save.
void PrepareSavedExercise(FakePlaneFrame& frame)
{
    // One item is enough for a list to count as held, and it is easily told from the ten interests
    // or six code items that a save puts in.
    const RatingItem interest[] = {{81, 2}};
    const RatingItem code[] = {{91, 2}};
    frame.doc.m_Interests.SetItems(interest, 1);
    frame.doc.m_OccCode.SetItems(code, 1);
    PlaneImage image;
    image.seats = {94, 95, 96};
    // The file has to be there before the load. Otherwise the load would create it, the data would
    // count as new and no save would ask.
    TempDir::WriteAll(frame.dataFile.GetPath().str(), image.Build());
    // A failed ASSERT leaves this helper alone, not the test that called it.
    ASSERT_TRUE(frame.dataFile.LoadData(frame.exercise));
    ASSERT_FALSE(frame.dataFile.IsNewData());
}

PlaneImage SavedImage()
{
    // Has to match the file PrepareSavedExercise writes, as the tests change single fields of it
    // to get the bytes they expect.
    PlaneImage image;
    image.seats = {94, 95, 96};
    return image;
}

TEST(PlaneSaveTest, TheMagazineSaveTellsTheCriteriaViewBeforeItSavesTheAccount)
{
    TempDir dir;
    FakePlaneFrame frame(dir);
    // With the flag clear there would be nothing to save and the result would be 0.
    frame.exercise.m_bMagazinesChanged = TRUE;
    // Made before the save so that it is there to note the events while the save runs.
    EventLog log(frame.doc, frame.events);
    EXPECT_EQ(frame.exercise.SaveMagazineOrder(frame, FALSE), 1);
    EXPECT_EQ(frame.events, (Events{"write plane.dat", "criteria view", "write user.act"}));
    // The view already sees the new interests, before the account file
    // exists; the file then holds the same list.
    EXPECT_EQ(log.interestsSeen.size(), 10u);
    EXPECT_FALSE(log.accountFileSeen);
    CAccountDoc stored;
    // The document is a local variable, so it must not delete itself when it is closed.
    stored.m_bAutoDelete = false;
    ASSERT_TRUE(stored.OnOpenDocument(frame.accountPath.c_str()));
    EXPECT_EQ(ItemsOf(stored.m_Interests), log.interestsSeen);
}

TEST(PlaneSaveTest, TheSeatSaveSavesTheAccountBeforeItTellsTheCriteriaView)
{
    TempDir dir;
    FakePlaneFrame frame(dir);
    const int choices[] = {93, 91, 96};
    frame.exercise.SetSeatChoices(choices);
    frame.exercise.m_bSeatsChanged = TRUE;
    EventLog log(frame.doc, frame.events);
    EXPECT_EQ(frame.exercise.SaveSeatChoices(frame, FALSE), 1);
    // The last two events come in the opposite order to the magazine save's: here the account file
    // is already written when the view is told.
    EXPECT_EQ(frame.events, (Events{"write plane.dat", "write user.act", "criteria view"}));
    EXPECT_TRUE(log.accountFileSeen);
    EXPECT_TRUE(frame.savingDuringWrite);
    // The saving mark is up during the write and has to be down again once the call returns, or
    // the exercise would look busy for good.
    EXPECT_FALSE(frame.exercise.m_bSaving);
    // The letters follow the order of the choices: 93 is A, 91 is R and 96 is C.
    EXPECT_EQ(frame.doc.m_strOccCodeLetters, "ARC");
}

// Without the account's list nothing is asked and the section is stored;
// each save writes its own section alone.
TEST(PlaneSaveTest, AFirstResultIsStoredWithoutAQuestionInItsOwnSection)
{
    TempDir dir;
    FakePlaneFrame frame(dir);
    // With the file in place the data is not new, so the account's missing lists are the one
    // reason why nothing is asked.
    TempDir::WriteAll(frame.dataFile.GetPath().str(), SavedImage().Build());
    ASSERT_TRUE(frame.dataFile.LoadData(frame.exercise));
    // Changed after the load. The header goes out with every section save, so the first save
    // already stores it.
    frame.exercise.m_bRackTip = 0;

    const int choices[] = {92, 93, 91};
    frame.exercise.SetSeatChoices(choices);
    frame.exercise.m_bSeatsChanged = TRUE;
    for (int i = 0; i < 10; ++i)
        frame.exercise.m_Magazines[i] = CPlaneExercise::kDefaultOrder[9 - i];
    // Both sections are changed before either is saved, so a seat save that also wrote the order
    // would be caught by the first comparison.
    frame.exercise.m_bMagazinesChanged = TRUE;

    EXPECT_EQ(frame.exercise.SaveSeatChoices(frame, FALSE), 1);
    PlaneImage expected = SavedImage();
    expected.tips = {0, 1, 1};
    expected.seats = {92, 93, 91};
    EXPECT_EQ(TempDir::ReadAll(frame.dataFile.GetPath().str()), expected.Build());

    EXPECT_EQ(frame.exercise.SaveMagazineOrder(frame, FALSE), 1);
    // The seats of the first save stay in the expected bytes; the second save adds the rows and
    // must not disturb them.
    expected.rows = Reversed(kDefaultRows);
    EXPECT_EQ(TempDir::ReadAll(frame.dataFile.GetPath().str()), expected.Build());

    EXPECT_TRUE(frame.questions.empty());
    EXPECT_FALSE(frame.exercise.m_bSeatsChanged);
    EXPECT_FALSE(frame.exercise.m_bMagazinesChanged);
    EXPECT_EQ(frame.doc.m_strOccCodeLetters, "IAR");
    // Three seats make six code items, as the types not chosen are listed too.
    EXPECT_EQ(frame.doc.m_OccCode.GetCount(), 6);
    // In the reversed order the last default row, with interest 90, comes first.
    EXPECT_EQ(frame.doc.m_Interests.GetItem(0).id, 90);
}

TEST(PlaneSaveTest, OnceTheFrameWroteANewFileNoSaveAsks)
{
    TempDir dir;
    FakePlaneFrame frame(dir);
    ASSERT_TRUE(frame.dataFile.LoadData(frame.exercise));   // no plane.dat yet
    ASSERT_TRUE(frame.dataFile.IsNewData());
    // Both lists are filled and both flags will be set, so new data alone has to keep the
    // questions away.
    const RatingItem item[] = {{81, 2}};
    frame.doc.m_Interests.SetItems(item, 1);
    frame.doc.m_OccCode.SetItems(item, 1);
    // Every scripted answer is a no. Results of 1 therefore show that the answers were not used.
    frame.answers = {0, 0, 0, 0};
    // By the second round plane.dat has been saved to, but the data still counts as new for this
    // data file object.
    for (int round = 0; round < 2; ++round) {
        frame.exercise.m_bSeatsChanged = TRUE;
        frame.exercise.m_bMagazinesChanged = TRUE;
        EXPECT_EQ(frame.exercise.SaveSeatChoices(frame, TRUE), 1);
        EXPECT_EQ(frame.exercise.SaveMagazineOrder(frame, TRUE), 1);
    }
    EXPECT_TRUE(frame.questions.empty());
}

TEST(PlaneSaveTest, TheQuestionNamesWhatWouldBeSaved)
{
    struct Case {
        bool seats;
        const char* noun;
        BOOL allowCancel;
        const char* asked;
    };
    // For the seats a null noun and an empty one both give the default wording, and any other text
    // is used as it stands. The magazine save takes no noun.
    const Case cases[] = {
        {true, nullptr, FALSE, kSeatNoun},
        {true, "", TRUE, kSeatNoun},
        {true, "the seats you chose", TRUE, "the seats you chose"},
        {false, nullptr, FALSE, kMagazineNoun},
        {false, nullptr, TRUE, kMagazineNoun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        TempDir dir;
        FakePlaneFrame frame(dir);
        PrepareSavedExercise(frame);
        frame.view = IPlaneFrameSite::viewResults;
        frame.viewChoices = {93, 91, 96};
        // Both flags are set, so the wording has to follow from the save that is called and not
        // from which section happens to be changed.
        frame.exercise.m_bSeatsChanged = TRUE;
        frame.exercise.m_bMagazinesChanged = TRUE;
        if (c.seats)
            frame.exercise.SaveSeatChoices(frame, c.allowCancel, c.noun);
        else
            frame.exercise.SaveMagazineOrder(frame, c.allowCancel);
        // Stops here when nothing was asked, since the checks below read the first question.
        ASSERT_EQ(frame.questions.size(), 1u);
        EXPECT_EQ(frame.questions[0].noun, c.asked);
        EXPECT_EQ(frame.questions[0].allowCancel, c.allowCancel);
    }
}

// What each answer leaves: the result, the file (untouched, its header
// rewritten, or the header and the section), the changed flag and the
// account.
TEST(PlaneSaveTest, EachAnswerWritesWhatItSays)
{
    enum Written { nothing, header, section };
    struct Case {
        bool seats;
        bool changed;
        BOOL allowCancel;
        int answer;
        int result;
        Written written;
        bool changedAfter;
    };
    // A yes writes the section with or without a cancel button. A no drops the change; it leaves
    // the file alone if cancelling was not allowed and rewrites the header if it was. A cancel
    // also rewrites the header but keeps the changed flag, so the change can still be saved later.
    // An unchanged section is not asked about and gives 0, whatever the answer would have been.
    const Case cases[] = {
        {true, true, FALSE, 1, 1, section, false},   {true, true, FALSE, 0, 0, nothing, false},
        {true, true, TRUE, 1, 1, section, false},    {true, true, TRUE, 0, 0, header, false},
        {true, true, TRUE, -1, -1, header, true},    {true, false, FALSE, 1, 0, nothing, false},
        {true, false, TRUE, 1, 0, header, false},    {false, true, FALSE, 1, 1, section, false},
        {false, true, FALSE, 0, 0, nothing, false},  {false, true, TRUE, 1, 1, section, false},
        {false, true, TRUE, 0, 0, header, false},    {false, true, TRUE, -1, -1, header, true},
        {false, false, FALSE, 1, 0, nothing, false}, {false, false, TRUE, 1, 0, header, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.seats ? "seats" : "magazines") << (c.changed ? " changed" : " unchanged")
                                        << " allowCancel " << c.allowCancel << " answer " << c.answer);
        TempDir dir;
        FakePlaneFrame frame(dir);
        PrepareSavedExercise(frame);
        const Items codeBefore = ItemsOf(frame.doc.m_OccCode);
        const Items interestsBefore = ItemsOf(frame.doc.m_Interests);
        // The file has 1 here, so a rewritten header can be told from an untouched one.
        frame.exercise.m_bResultsTip = 0;
        const int choices[] = {93, 91, 96};
        // Seats and order are both given new values in every case, so a save that wrote the other
        // section would show.
        frame.exercise.SetSeatChoices(choices);
        for (int i = 0; i < 10; ++i)
            frame.exercise.m_Magazines[i] = CPlaneExercise::kDefaultOrder[9 - i];
        frame.answers = {c.answer};
        // A reference to the flag of the section under test, so that the checks below serve both
        // kinds.
        BOOL& changed = c.seats ? frame.exercise.m_bSeatsChanged : frame.exercise.m_bMagazinesChanged;
        changed = c.changed;

        const int result = c.seats ? frame.exercise.SaveSeatChoices(frame, c.allowCancel)
                                   : frame.exercise.SaveMagazineOrder(frame, c.allowCancel);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(frame.questions.size(), c.changed ? 1u : 0u);
        EXPECT_EQ(changed, c.changedAfter);

        PlaneImage expected = SavedImage();
        if (c.written != nothing)
            expected.tips = {1, 1, 0};
        if (c.written == section && c.seats)
            expected.seats = {93, 91, 96};
        if (c.written == section && !c.seats)
            expected.rows = Reversed(kDefaultRows);
        EXPECT_EQ(TempDir::ReadAll(frame.dataFile.GetPath().str()), expected.Build());

        const bool applied = c.written == section;
        // The applied list grows from one item to six, or to ten for the interests, while the
        // other list keeps its size.
        EXPECT_EQ(ItemsOf(frame.doc.m_OccCode).size(), applied && c.seats ? 6u : codeBefore.size());
        EXPECT_EQ(ItemsOf(frame.doc.m_Interests).size(), applied && !c.seats ? 10u : interestsBefore.size());
        // The account file has content exactly in the cases where the section was saved.
        EXPECT_EQ(TempDir::ReadAll(frame.accountPath).empty(), !applied);
    }
}

TEST(PlaneSaveTest, TheSeatSaveTakesTheChoicesOfTheSeatOrResultsView)
{
    struct Case {
        IPlaneFrameSite::PlaneView view;
        bool changed;
        std::array<int, 3> stored;
    };
    // The seat and results views hand over their own choices, 95, 94, 93. Under the other views
    // the exercise's 91, 92, 96 are stored.
    const Case cases[] = {
        {IPlaneFrameSite::viewSeats, true, {95, 94, 93}},  {IPlaneFrameSite::viewResults, true, {95, 94, 93}},
        {IPlaneFrameSite::viewRack, true, {91, 92, 96}},   {IPlaneFrameSite::viewOther, true, {91, 92, 96}},
        {IPlaneFrameSite::viewSeats, false, {94, 95, 96}},   // nothing to save: the file keeps the last seats
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << (c.changed ? " changed" : " unchanged"));
        TempDir dir;
        FakePlaneFrame frame(dir);
        PrepareSavedExercise(frame);
        // With no code list in the account the save does not ask, so the cases need no scripted
        // answer.
        frame.doc.m_OccCode.RemoveAll();
        // File, exercise and view hold three different sets of seats, so the stored bytes tell
        // which of them was used.
        const int held[] = {91, 92, 96};
        frame.exercise.SetSeatChoices(held);
        frame.exercise.m_bSeatsChanged = c.changed;
        frame.view = c.view;
        frame.viewChoices = {95, 94, 93};
        frame.exercise.SaveSeatChoices(frame, TRUE);
        PlaneImage expected = SavedImage();
        expected.seats = {static_cast<unsigned>(c.stored[0]), static_cast<unsigned>(c.stored[1]),
                          static_cast<unsigned>(c.stored[2])};
        EXPECT_EQ(TempDir::ReadAll(frame.dataFile.GetPath().str()), expected.Build());
    }
}

TEST(PlaneSaveTest, TheMagazineSaveTakesTheRackOrderOrGoesToTheRackFirst)
{
    struct Case {
        IPlaneFrameSite::PlaneView view;
        BOOL allowCancel;
        bool fromRack;
        bool goesToRack;
    };
    // The rack's order is read when the rack is the open view. From the seat and other views the
    // save goes to the rack if cancelling is allowed; from the results view it does not, even
    // then.
    const Case cases[] = {
        {IPlaneFrameSite::viewRack, FALSE, true, false},   {IPlaneFrameSite::viewRack, TRUE, true, false},
        {IPlaneFrameSite::viewSeats, TRUE, false, true},   {IPlaneFrameSite::viewOther, TRUE, false, true},
        {IPlaneFrameSite::viewSeats, FALSE, false, false}, {IPlaneFrameSite::viewResults, TRUE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << " allowCancel " << c.allowCancel);
        TempDir dir;
        FakePlaneFrame frame(dir);
        PrepareSavedExercise(frame);
        frame.doc.m_Interests.RemoveAll();
        const Rows reversed = Reversed(kDefaultRows);
        // The rack holds the reversed order in every case, so a table still in default order
        // proves that it was not read.
        for (const Row& row : reversed)
            frame.AddMagazine(row);
        frame.exercise.m_bMagazinesChanged = TRUE;
        frame.view = c.view;
        EXPECT_EQ(frame.exercise.SaveMagazineOrder(frame, c.allowCancel), 1);
        // No EventLog is attached here, so the writes are not listed and going to the rack is the
        // one event to expect.
        EXPECT_EQ(frame.events, c.goesToRack ? Events{"go to rack"} : Events{});
        EXPECT_EQ(RowsOf(frame.exercise), c.fromRack ? reversed : kDefaultRows);
        PlaneImage expected = SavedImage();
        expected.rows = RowsOf(frame.exercise);
        EXPECT_EQ(TempDir::ReadAll(frame.dataFile.GetPath().str()), expected.Build());
    }
}

TEST(PlaneSaveTest, SeatsWithANumberUnplacedAreStoredButGiveTheAccountNoCode)
{
    TempDir dir;
    FakePlaneFrame frame(dir);
    PrepareSavedExercise(frame);
    // Old letters are put in place to show that the save empties them.
    frame.doc.m_strOccCodeLetters = "SEC";
    frame.view = IPlaneFrameSite::viewSeats;
    // The second place has no seat, which is stored as 97 like any other value but leaves the code
    // incomplete.
    frame.viewChoices = {93, 97, 91};
    frame.exercise.m_bSeatsChanged = TRUE;
    EventLog log(frame.doc, frame.events);
    // Storing the seats counts as saved, even though no code comes of it.
    EXPECT_EQ(frame.exercise.SaveSeatChoices(frame, FALSE), 1);
    PlaneImage expected = SavedImage();
    expected.seats = {93, 97, 91};
    EXPECT_EQ(TempDir::ReadAll(frame.dataFile.GetPath().str()), expected.Build());
    EXPECT_EQ(frame.doc.m_strOccCodeLetters, "");
    // This is the single item from PrepareSavedExercise: the old list stays although the letters
    // are gone.
    EXPECT_EQ(ItemsOf(frame.doc.m_OccCode), (Items{{91, 2}}));
    // Without a code the account is not written and the criteria view is not told.
    EXPECT_EQ(frame.events, (Events{"write plane.dat"}));
}

}   // namespace
}   // namespace planetest
