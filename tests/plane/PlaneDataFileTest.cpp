/*
 * Exercises plane.dat on real files in temporary folders. A test builds the bytes with PlaneImage,
 * lets CPlaneDataFile load them into a CPlaneExercise or save from one, and then compares the file
 * as a whole as well as the exercise's fields. Whole-file comparison also catches a write to bytes
 * the call should have left alone. The data file object remembers from its load whether the file
 * was new, so the tests make a fresh one for each file they try.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/base/File.h"
#include "tests/plane/PlaneTestSupport.h"
#include "tests/support/MessageLog.h"

namespace planetest {
namespace {

// A file with a distinct value in every field, the never-written bytes
// included, and a tail behind the 76 bytes.
PlaneImage BusyImage()
{
    PlaneImage image;
    // The first and third tips, the seats and the row order differ from a new exercise's defaults,
    // so a default written by mistake shows up.
    image.tips = {0, 1, 0};
    image.seats = {93, 91, 96};
    image.gap = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
    image.rows = Reversed(kDefaultRows);
    return image;
}

Bytes WithTail(Bytes bytes)
{
    // On a full image these four bytes start at offset 76. A save that truncated the file or wrote
    // it anew would lose them.
    bytes.insert(bytes.end(), {'t', 'a', 'i', 'l'});
    return bytes;
}

TEST(PlaneDataFileTest, TheDataFileLiesInTheAccountsFolder)
{
    // The folder is kept and the file name replaced. An account path without a folder gives the
    // bare name, with no slash in front.
    EXPECT_EQ(CPlaneDataFile::PathForAccount("/home/u/data/abc1/user.act"), "/home/u/data/abc1/plane.dat");
    EXPECT_EQ(CPlaneDataFile::PathForAccount("user.act"), "plane.dat");
}

TEST(PlaneDataFileTest, AMissingFileIsCreatedAsTheDefaultsIn76Bytes)
{
    TempDir dir;
    CPlaneDataFile file(dir.File("plane.dat").c_str());
    CPlaneExercise exercise;
    MessageLog messages;
    // The folder is empty, so this load has nothing to read. It succeeds by writing the defaults
    // itself.
    ASSERT_TRUE(file.LoadData(exercise));
    EXPECT_TRUE(file.IsNewData());
    const Bytes bytes = TempDir::ReadAll(dir.File("plane.dat"));
    EXPECT_EQ(bytes.size(), 76u);
    EXPECT_EQ(bytes, PlaneImage().Build());
    // The new file holds both sections, yet the exercise's section flags stay clear: creating the
    // file does not count as a stored result.
    EXPECT_FALSE(exercise.m_bSeatSection);
    EXPECT_FALSE(exercise.m_bMagazineSection);
    EXPECT_TRUE(messages.texts.empty());
}

TEST(PlaneDataFileTest, EveryFieldIsStoredWhereTheLayoutSaysAndReadBack)
{
    TempDir dir;
    const std::string path = dir.File("plane.dat");
    CPlaneDataFile file(path.c_str());
    CPlaneExercise saved;
    saved.m_bRackTip = 0x100;   // only the low byte is stored
    saved.m_bSeatTip = 1;
    saved.m_bResultsTip = 0;
    const int choices[] = {93, 91, 96};
    saved.SetSeatChoices(choices);
    // Reading the default order from its end gives the same rows as Reversed(kDefaultRows), which
    // BusyImage holds.
    for (int i = 0; i < 10; ++i)
        saved.m_Magazines[i] = CPlaneExercise::kDefaultOrder[9 - i];
    // A full save writes the sections whose flags are set. Both are needed here to get all 76
    // bytes.
    saved.m_bSeatSection = saved.m_bMagazineSection = TRUE;
    saved.m_bSeatsChanged = saved.m_bMagazinesChanged = TRUE;
    ASSERT_TRUE(file.SaveData(saved, TRUE));
    EXPECT_FALSE(saved.m_bSeatsChanged);
    EXPECT_FALSE(saved.m_bMagazinesChanged);

    PlaneImage expected = BusyImage();
    // There was no earlier file, so offsets 10 to 15 have no old bytes to keep and come out as
    // zeros.
    expected.gap = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(TempDir::ReadAll(path), expected.Build());

    // A second data file object does the reading, so the values can come from the disk alone.
    CPlaneDataFile again(path.c_str());
    CPlaneExercise loaded;
    // Set beforehand, so that the checks below prove the load clears them and do not just see
    // their starting value.
    loaded.m_bSeatsChanged = loaded.m_bMagazinesChanged = TRUE;
    ASSERT_TRUE(again.LoadData(loaded));
    EXPECT_FALSE(again.IsNewData());
    // 0x100 was saved. Its low byte is 0, so a flag that was nonzero in memory comes back as 0.
    EXPECT_EQ(loaded.m_bRackTip, 0);
    EXPECT_EQ(loaded.m_bSeatTip, 1);
    EXPECT_EQ(loaded.m_bResultsTip, 0);
    EXPECT_EQ(ChoicesOf(loaded), (std::array<int, 3>{93, 91, 96}));
    EXPECT_EQ(RowsOf(loaded), Reversed(kDefaultRows));
    EXPECT_FALSE(loaded.m_bSeatsChanged);
    EXPECT_FALSE(loaded.m_bMagazinesChanged);
    // The section flags stay set after a load.
    EXPECT_TRUE(loaded.m_bSeatSection);
    EXPECT_TRUE(loaded.m_bMagazineSection);
    EXPECT_EQ(TempDir::ReadAll(path), expected.Build());   // loading writes nothing
}

TEST(PlaneDataFileTest, TheHeaderTakesAnyVersionAndTipBytesAndIsWrittenWithVersionOne)
{
    TempDir dir;
    const std::string path = dir.File("plane.dat");
    PlaneImage image = BusyImage();
    image.version = 7;
    image.tips = {0xFF, 2, 0};
    TempDir::WriteAll(path, image.Build());
    CPlaneDataFile file(path.c_str());
    CPlaneExercise exercise;
    ASSERT_TRUE(file.LoadData(exercise));
    EXPECT_EQ(exercise.m_nFormatVersion, 7);
    EXPECT_EQ(exercise.m_bRackTip, 255);   // widened without sign
    EXPECT_EQ(exercise.m_bSeatTip, 2);
    // With FALSE the section data is left out and the four header bytes alone are written.
    ASSERT_TRUE(file.SaveData(exercise, FALSE));
    // The loaded 7 is not written back. The tips 0xFF, 2 and 0 survive the round trip, so the
    // version is the one byte that changes.
    image.version = 1;
    EXPECT_EQ(TempDir::ReadAll(path), image.Build());
}

// Each save writes the header and the sections asked for; every other
// byte of the old file stays, the never-written bytes and the tail too.
TEST(PlaneDataFileTest, ASectionSaveKeepsEveryOtherByteOfTheFile)
{
    // The first flag is SaveData's second argument; the other two go into the exercise's section
    // flags.
    struct Case {
        const char* name;
        BOOL full, seats, magazines;
    };
    // The header-only case sets both section flags, to show that they count for nothing unless a
    // full save is asked for.
    const Case cases[] = {
        {"header only", FALSE, TRUE, TRUE},
        {"seat section", TRUE, TRUE, FALSE},
        {"magazine section", TRUE, FALSE, TRUE},
        {"both sections", TRUE, TRUE, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("plane.dat");
        const PlaneImage old = BusyImage();
        TempDir::WriteAll(path, WithTail(old.Build()));

        CPlaneDataFile file(path.c_str());
        CPlaneExercise exercise;   // defaults everywhere: tips 1, no seats, default order
        exercise.m_bSeatSection = c.seats;
        exercise.m_bMagazineSection = c.magazines;
        ASSERT_TRUE(file.SaveData(exercise, c.full));

        // Start from the old bytes and replace just what the case asks for. Old and new values
        // differ in both sections, so a section written unasked would be noticed.
        PlaneImage expected = old;
        expected.tips = {1, 1, 1};
        if (c.full && c.seats)
            expected.seats = {97, 97, 97};
        if (c.full && c.magazines)
            expected.rows = kDefaultRows;
        EXPECT_EQ(TempDir::ReadAll(path), WithTail(expected.Build()));
        // One entry means that the save left no temporary or backup file beside plane.dat.
        EXPECT_EQ(dir.Entries().size(), 1u);
    }
}

TEST(PlaneDataFileTest, AMagazineSaveOnAFileWithoutOneFillsTheGapWithZeros)
{
    TempDir dir;
    const std::string path = dir.File("plane.dat");
    PlaneImage old = BusyImage();
    Bytes shortFile = old.Build();
    shortFile.resize(10);   // header and seats only
    TempDir::WriteAll(path, shortFile);
    CPlaneDataFile file(path.c_str());
    CPlaneExercise exercise;
    exercise.m_bMagazineSection = TRUE;
    ASSERT_TRUE(file.SaveData(exercise, TRUE));
    PlaneImage expected = old;
    expected.tips = {1, 1, 1};
    // The cut at 10 removed the gap bytes 0xA1 to 0xA6. Writing the rows at offset 16 has to fill
    // offsets 10 to 15, while the old seats stay because their section flag is clear.
    expected.gap = {0, 0, 0, 0, 0, 0};
    expected.rows = kDefaultRows;
    EXPECT_EQ(TempDir::ReadAll(path), expected.Build());
}

// A file that holds no more than the header is new data: it is written
// anew, with the tip flags of a whole header kept.
TEST(PlaneDataFileTest, FilesNoLongerThanTheHeaderAreNewDataWrittenAnew)
{
    const PlaneImage full = [] {
        PlaneImage image;
        image.tips = {0, 0, 1};
        return image;
    }();
    // Four bytes are a whole header without a body, the longest file that still counts as new.
    for (std::size_t length = 0; length <= 4; ++length) {
        SCOPED_TRACE(length);
        TempDir dir;
        const std::string path = dir.File("plane.dat");
        Bytes bytes = full.Build();
        bytes.resize(length);
        TempDir::WriteAll(path, bytes);
        CPlaneDataFile file(path.c_str());
        CPlaneExercise exercise;
        ASSERT_TRUE(file.LoadData(exercise));
        EXPECT_TRUE(file.IsNewData());
        // At length 3 the file holds the version and two tips, both 0, but an incomplete header is
        // dropped and all tips become 1. At length 4 the stored 0, 0, 1 are kept.
        PlaneImage expected;
        if (length == 4)
            expected.tips = full.tips;
        EXPECT_EQ(TempDir::ReadAll(path), expected.Build());
    }
}

TEST(PlaneDataFileTest, ABodyCutShortIsRefusedWithTheReasonAndLeavesTheSections)
{
    struct Case {
        std::size_t length;
        const char* reason;
    };
    // The lengths sit at the edges of the two sections. The bytes held are counted from the
    // section's start and not below zero: 75 - 16 gives 59, while a file of 10 bytes, which ends
    // before offset 16, gives 0.
    const Case cases[] = {
        {5, "the seat section needs 6 bytes at offset 4, the file holds 1 byte from there"},
        {9, "the seat section needs 6 bytes at offset 4, the file holds 5 bytes from there"},
        {10, "the magazine section needs 60 bytes at offset 16, the file holds 0 bytes from there"},
        {16, "the magazine section needs 60 bytes at offset 16, the file holds 0 bytes from there"},
        {75, "the magazine section needs 60 bytes at offset 16, the file holds 59 bytes from there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        TempDir dir;
        const std::string path = dir.File("plane.dat");
        Bytes bytes = BusyImage().Build();
        bytes.resize(c.length);
        TempDir::WriteAll(path, bytes);
        CPlaneDataFile file(path.c_str());
        CPlaneExercise exercise;
        // A short body is reported by an exception, not by a FALSE result, so getting past the
        // load is itself a failure.
        try {
            file.LoadData(exercise);
            ADD_FAILURE() << "loaded";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
            EXPECT_NE(e.GetErrorMessage().str().find(c.reason), std::string::npos) << e.GetErrorMessage().str();
        }
        // Even with 59 of the 60 bytes present no row is taken over; the order stays whole.
        EXPECT_EQ(RowsOf(exercise), kDefaultRows);
        // From length 10 on the seat section is complete, so nothing is claimed about the seats
        // there.
        if (c.length < 10) {
            EXPECT_EQ(ChoicesOf(exercise), (std::array<int, 3>{97, 97, 97}));
        }
        EXPECT_FALSE(file.IsNewData());
        // Unlike a file with no body, a cut one is not replaced by defaults; its bytes stay as
        // they were.
        EXPECT_EQ(TempDir::ReadAll(path), bytes);
    }
}

TEST(PlaneDataFileTest, SeatIdsThatAreNoTypeOrRepeatAChoiceReadAsNoChoice)
{
    struct Case {
        std::array<unsigned, 3> stored;
        std::array<int, 3> read;
        const char* code;
    };
    // Ids 91 to 96 are types and 97 means no choice. The neighbours 90 and 98 read as 97. Of a
    // repeated type the first place keeps it: 93, 93, 91 reads as 93, 97, 91. One place without a
    // choice is enough to empty the code.
    const Case cases[] = {
        {{93, 91, 96}, {93, 91, 96}, "ARC"}, {{94, 95, 92}, {94, 95, 92}, "SEI"}, {{97, 97, 97}, {97, 97, 97}, ""},
        {{97, 93, 97}, {97, 93, 97}, ""},    {{90, 91, 92}, {97, 91, 92}, ""},    {{91, 98, 92}, {91, 97, 92}, ""},
        {{0, 0xFFFF, 93}, {97, 97, 93}, ""}, {{93, 93, 91}, {93, 97, 91}, ""},    {{91, 92, 91}, {91, 92, 97}, ""},
        {{96, 97, 96}, {96, 97, 97}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stored));
        TempDir dir;
        const std::string path = dir.File("plane.dat");
        PlaneImage image;
        image.seats = c.stored;
        TempDir::WriteAll(path, image.Build());
        CPlaneDataFile file(path.c_str());
        CPlaneExercise exercise;
        ASSERT_TRUE(file.LoadData(exercise));
        EXPECT_EQ(ChoicesOf(exercise), c.read);
        EXPECT_STREQ(exercise.GetPersonalityCode(), c.code);
    }
}

TEST(PlaneDataFileTest, AMagazineSectionThatIsNotAnOrderOfTheTenReadsAsTheDefaultOrder)
{
    struct Case {
        const char* name;
        Rows stored;
        Rows read;
    };
    // The reversed order is valid in itself. Each spoiled copy starts from it, so falling back to
    // the default order cannot be mistaken for keeping the stored one.
    const Rows reversed = Reversed(kDefaultRows);
    Rows repeated = reversed;
    // One magazine now stands twice and another is missing, though every row is a known one.
    repeated[4] = repeated[3];
    Rows unknownInterest = reversed;
    // The interests run from 81 to 90, so 91 is just outside, while cover and page still match.
    unknownInterest[0].interest = 91;
    Rows mixedPair = reversed;   // every id known, but cover and page of two rows swapped
    std::swap(mixedPair[0].page, mixedPair[1].page);
    Rows zeros{};
    const Case cases[] = {
        {"an order", reversed, reversed},
        {"the default order", kDefaultRows, kDefaultRows},
        {"a repeated magazine", repeated, kDefaultRows},
        {"an unknown interest", unknownInterest, kDefaultRows},
        {"mixed cover and page", mixedPair, kDefaultRows},
        {"zeros", zeros, kDefaultRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("plane.dat");
        PlaneImage image = BusyImage();
        image.rows = c.stored;
        TempDir::WriteAll(path, image.Build());
        CPlaneDataFile file(path.c_str());
        CPlaneExercise exercise;
        // The table starts rotated by three rows, which is neither the stored nor the default
        // order, so the load has to replace all of it.
        for (int i = 0; i < 10; ++i)   // whatever the table held before
            exercise.m_Magazines[i] = CPlaneExercise::kDefaultOrder[(i + 3) % 10];
        exercise.m_bMagazinesChanged = TRUE;
        ASSERT_TRUE(file.LoadData(exercise));
        EXPECT_EQ(RowsOf(exercise), c.read);
        // Falling back to the default order is not a change to be saved either.
        EXPECT_FALSE(exercise.m_bMagazinesChanged);
    }
}

TEST(PlaneDataFileTest, AFileThatCannotBeOpenedIsReportedAndNothingIsRead)
{
    TempDir dir;
    const std::string locked = dir.File("plane.dat");
    TempDir::WriteAll(locked, BusyImage().Build());
    CFile holder;   // another instance of the program holds the file
    ASSERT_TRUE(holder.Open(locked.c_str(), CFile::modeReadWrite | CFile::shareExclusive));
    // The two causes differ: in the first path the folder is missing, so the file cannot even be
    // created; in the second the file exists but is held.
    for (const std::string& path : {dir.File("no folder/plane.dat"), locked}) {
        SCOPED_TRACE(path);
        MessageLog messages;
        CPlaneDataFile file(path.c_str());
        CPlaneExercise exercise;
        EXPECT_FALSE(file.LoadData(exercise));
        EXPECT_FALSE(file.SaveData(exercise, TRUE));
        // The load and the save each report once, with the same text, and return FALSE without
        // throwing.
        EXPECT_EQ(messages.texts, std::vector<std::string>(2, "Plane Flight Exercise|Error opening data file"));
        EXPECT_EQ(ChoicesOf(exercise), (std::array<int, 3>{97, 97, 97}));
    }
    // The exclusive hold has to end before the file can be read back and shown to be unchanged.
    holder.Abort();
    EXPECT_EQ(TempDir::ReadAll(locked), BusyImage().Build());
}

}   // namespace
}   // namespace planetest
