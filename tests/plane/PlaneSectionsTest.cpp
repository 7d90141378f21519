// What the two sections of plane.dat read as: a section the file does not
// hold in full is refused with the reason, seat ids that are no type or
// repeat a choice read as no choice, and a magazine section that is not an
// order of the ten magazines reads as the default order.
#include <gtest/gtest.h>

#include "platform/base/Exception.h"
#include "tests/plane/PlaneTestSupport.h"

namespace planetest {
namespace {

TEST(PlaneSectionsTest, ABodyCutShortIsRefusedWithTheReasonAndLeavesTheSections)
{
    // The lengths sit at the sections' edges: 9 is one byte short of the seat section's end (4 + 6
    // = 10), 75 one short of the magazine section's (16 + 60 = 76). At 10 the file ends before
    // offset 16, and the count must read 0, not a negative number. All lengths exceed the header,
    // since DataFileStandIn would take a shorter file as new data and write it anew.
    const struct {
        std::size_t length;
        const char* reason;
    } cases[] = {
        {5, "the seat section needs 6 bytes at offset 4, the file holds 1 byte from there"},
        {9, "the seat section needs 6 bytes at offset 4, the file holds 5 bytes from there"},
        {10, "the magazine section needs 60 bytes at offset 16, the file holds 0 bytes from there"},
        {16, "the magazine section needs 60 bytes at offset 16, the file holds 0 bytes from there"},
        {75, "the magazine section needs 60 bytes at offset 16, the file holds 59 bytes from there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        TempDir dir;
        DataFileStandIn file(dir.File("plane.dat"));
        Bytes bytes = BusyImage().Build();
        bytes.resize(c.length);
        TempDir::WriteAll(file.GetPath().str(), bytes);
        CPlaneExercise exercise;
        try {
            file.LoadData(exercise);
            ADD_FAILURE() << "loaded";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
            EXPECT_NE(e.GetErrorMessage().str().find(c.reason), std::string::npos) << e.GetErrorMessage().str();
        }
        EXPECT_EQ(RowsOf(exercise), kDefaultRows);
        // From 10 bytes on the seat section is complete, so only shorter files promise untouched
        // choices.
        if (c.length < 10) {
            EXPECT_EQ(ChoicesOf(exercise), (std::array<int, 3>{97, 97, 97}));
        }
        // The file is opened for writing too, so a refused load must be shown not to have altered
        // it.
        EXPECT_EQ(TempDir::ReadAll(file.GetPath().str()), bytes);
    }
}

TEST(PlaneSectionsTest, SeatIdsThatAreNoTypeOrRepeatAChoiceReadAsNoChoice)
{
    // 97 is no choice and 91 to 96 are the types; 90 and 98 probe just outside that range. A bad
    // id changes its own place only, and of two equal types the first stays: 93, 93, 91 reads as
    // 93, 97, 91. The code has letters only when all three places hold a type.
    const struct {
        std::array<unsigned, 3> stored;
        std::array<int, 3> read;
        const char* code;
    } cases[] = {
        {{93, 91, 96}, {93, 91, 96}, "ARC"}, {{94, 95, 92}, {94, 95, 92}, "SEI"}, {{97, 97, 97}, {97, 97, 97}, ""},
        {{97, 93, 97}, {97, 93, 97}, ""},    {{90, 91, 92}, {97, 91, 92}, ""},    {{91, 98, 92}, {91, 97, 92}, ""},
        {{0, 0xFFFF, 93}, {97, 97, 93}, ""}, {{93, 93, 91}, {93, 97, 91}, ""},    {{91, 92, 91}, {91, 92, 97}, ""},
        {{96, 97, 96}, {96, 97, 97}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stored));
        TempDir dir;
        DataFileStandIn file(dir.File("plane.dat"));
        PlaneImage image;
        image.seats = c.stored;
        TempDir::WriteAll(file.GetPath().str(), image.Build());
        CPlaneExercise exercise;
        // Bad ids are not an error: the load succeeds, unlike that of a short file.
        ASSERT_TRUE(file.LoadData(exercise));
        EXPECT_EQ(ChoicesOf(exercise), c.read);
        EXPECT_STREQ(exercise.GetPersonalityCode(), c.code);
    }
}

TEST(PlaneSectionsTest, AMagazineSectionThatIsNotAnOrderOfTheTenReadsAsTheDefaultOrder)
{
    // The bad tables start from the reversed order, so a load that kept even some of their rows
    // would differ from the default.
    const Rows reversed = Reversed(kDefaultRows);
    Rows repeated = reversed;
    repeated[4] = repeated[3];
    Rows unknownInterest = reversed;
    unknownInterest[0].interest = 91;
    Rows mixedPair = reversed;   // every id known, but cover and page of two rows swapped
    std::swap(mixedPair[0].page, mixedPair[1].page);
    const Rows zeros{};
    const struct {
        const char* name;
        Rows stored;
        Rows read;
    } cases[] = {
        {"an order", reversed, reversed},
        {"the default order", kDefaultRows, kDefaultRows},
        {"a repeated magazine", repeated, kDefaultRows},
        {"an unknown interest", unknownInterest, kDefaultRows},
        {"mixed cover and page", mixedPair, kDefaultRows},
        {"zeros", zeros, kDefaultRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        DataFileStandIn file(dir.File("plane.dat"));
        PlaneImage image = BusyImage();
        image.rows = c.stored;
        TempDir::WriteAll(file.GetPath().str(), image.Build());
        CPlaneExercise exercise;
        // Row 0 starts with default row 3 and row 7 with default row 0, so the default order can
        // only show up if the load writes it.
        for (int i = 0; i < 10; ++i)   // whatever the table held before
            exercise.m_Magazines[i] = CPlaneExercise::kDefaultOrder[(i + 3) % 10];
        // Set so that the load has to clear it, also when it falls back to the default order.
        exercise.m_bMagazinesChanged = TRUE;
        ASSERT_TRUE(file.LoadData(exercise));
        EXPECT_EQ(RowsOf(exercise), c.read);
        EXPECT_FALSE(exercise.m_bMagazinesChanged);
    }
}

}   // namespace
}   // namespace planetest
