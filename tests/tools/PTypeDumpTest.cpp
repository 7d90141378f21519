/*
 * Builds Personality Type files in memory, runs DumpFile on them and checks its status, output and
 * error text. Field, Header and TestImage write the byte layout, SampleFile joins a header and
 * three test slots, and DumpBytes saves the bytes under a chosen name and gathers the results. The
 * tests cover complete files, files that count as new data and files cut short. Byte counts and
 * cut points in the expectations follow from the builders, so a change to a builder's layout or
 * sample text shifts them too.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"
#include "tools/FileDumper.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes text padded with zero bytes to a fixed width. Longer text is not cut and would shift
// everything after it; the longest one used here, the X-Type name, has 14 characters and fits the
// 15-byte field.
void Field(ByteWriter& w, const std::string& text, std::size_t size)
{
    w.Chars(text);
    for (std::size_t i = text.size(); i < size; ++i)
        w.Byte(0);
}

// The header takes 56 bytes: 1 for the version, 15 for the active name, 5 for the code, 32 for
// eight weights and 3 for the auto-tip flags. The cut points in the last test start from this
// size.
void Header(ByteWriter& w, const std::string& active, const std::string& code)
{
    w.Byte(1);
    Field(w, active, 15);
    Field(w, code, 5);
    for (int weight : {1, 0, -1, 1, 2, -2, 1, -1})
        w.Long(weight);
    w.Byte(0).Byte(1).Byte(1);
}

// An image has no fixed size, because name and type each take a length byte plus their characters.
// The times, 80 answers and eight scores add 4 + 320 + 16 bytes, so an image with both strings
// empty has 342 bytes.
void TestImage(ByteWriter& w, const std::string& name, std::uint32_t time, const std::string& type,
               const std::vector<int>& answers, const std::vector<unsigned>& scores)
{
    w.ShortString(name).Dword(time).ShortString(type);
    // A short answer list is repeated until 80 questions are filled. The list must not be empty,
    // as its size is the divisor.
    for (int q = 0; q < 80; ++q)
        w.Long(answers[static_cast<std::size_t>(q) % answers.size()]);
    for (unsigned score : scores)
        w.Word(score);
}

// One slot is filled, one is free and one is named but not evaluated. Their images take 351, 342
// and 350 bytes, which with the header makes the 1099 bytes the dump reports.
Bytes SampleFile(const std::string& active = "Test1")
{
    ByteWriter w;
    Header(w, active, "ENTJ");
    // The stored type and scores do not match what the answers evaluate to (INTP, E=11 and so on),
    // so the dump can pass only if it shows stored and computed values separately.
    TestImage(w, "Test1", 1700000000, "ENFP", {0, 4, 1, 3, 2}, {25, 15, 10, 30, 18, 22, 5, 35});
    TestImage(w, "", 0, "", {-1}, {0, 0, 0, 0, 0, 0, 0, 0});
    TestImage(w, "Tab\there", 0, "", {2, 2, 2, -1}, {0, 0, 0, 0, 0, 0, 0, 0});
    return w.bytes();
}

struct Dump {
    int status;
    std::string out, err;
};

// The empty second argument leaves the choice of format to DumpFile. The name given here matters
// for that: an empty ptype.dat is reported as Personality Type data, while an empty plane.dat gets
// the Plane Flight text.
Dump DumpBytes(const TempDir& dir, const std::string& name, const Bytes& bytes)
{
    const std::string path = dir.File(name);
    TempDir::WriteAll(path, bytes);
    std::ostringstream out, err;
    const int status = DumpFile(path, "", out, err);
    return {status, out.str(), err.str()};
}

const char* const kUnansweredLines = "  answers  1-10: - - - - - - - - - -\n"
                                     "  answers 11-20: - - - - - - - - - -\n"
                                     "  answers 21-30: - - - - - - - - - -\n"
                                     "  answers 31-40: - - - - - - - - - -\n"
                                     "  answers 41-50: - - - - - - - - - -\n"
                                     "  answers 51-60: - - - - - - - - - -\n"
                                     "  answers 61-70: - - - - - - - - - -\n"
                                     "  answers 71-80: - - - - - - - - - -\n";

TEST(PTypeDumpTest, ADataFileIsPrintedFieldByFieldWithWhatTheAnswersScore)
{
    TempDir dir;
    const Dump dump = DumpBytes(dir, "ptype.dat", SampleFile());
    ASSERT_EQ(dump.status, 0) << dump.err;
    // The pattern of five answers fits twice into a row of ten, so the eight rows of slot 1 are
    // identical.
    const std::string answers1 = "0 4 1 3 2 0 4 1 3 2";
    // Slot 3 repeats 2 2 2 - from question 1, so its lines alternate.
    const std::string answers3[] = {"2 2 2 - 2 2 2 - 2 2", "2 - 2 2 2 - 2 2 2 -"};
    std::string expected = dir.File("ptype.dat") +
                           ": Personality Type data file, 1099 bytes\n"
                           "format version: 1\n"
                           "active name: \"Test1\"\n"
                           "X-Type code: \"ENTJ\"\n"
                           "X-Type weights: E=+1 I=0 S=-1 N=+1 T=+2 F=-2 J=+1 P=-1\n"
                           "auto-tip flags: question screen 0, results screen 1, type table screen 1\n"
                           "active type: ENFP\n"
                           "slot 1: \"Test1\"\n"
                           "  evaluation time: 1700000000 (2023-11-14 22:13:20)\n"
                           "  type code: \"ENFP\"\n";
    for (int first = 1; first <= 71; first += 10) {
        char label[32];
        // The width of 2 pads the first row to " 1-10", which keeps the answers of all rows in one
        // column.
        std::snprintf(label, sizeof label, "  answers %2d-%2d: ", first, first + 9);
        expected += label + answers1 + "\n";
    }
    expected += "  evaluates to: INTP, E=11 I=13 S=11 N=13 T=13 F=11 J=11 P=13\n"
                "  scores: E=25 I=15 S=10 N=30 T=18 F=22 J=5 P=35\n"
                "  weights of the scores: E=+1 I=0 S=-1 N=+1 T=0 F=+1 J=-2 P=+2\n"
                "slot 2: \"\" (free)\n"
                "  evaluation time: 0 (1970-01-01 00:00:00)\n"
                "  type code: \"\" (not evaluated)\n";
    expected += kUnansweredLines;
    // The name decides whether a slot is free: slot 3 has no type or time either but is not marked
    // so. Its tab must come out as \x09, which keeps control characters out of the listing.
    expected += "  evaluates to: nothing, 80 unanswered (first: question 1)\n"
                "  scores: E=0 I=0 S=0 N=0 T=0 F=0 J=0 P=0\n"
                "  weights of the scores: E=0 I=0 S=0 N=0 T=0 F=0 J=0 P=0\n"
                "slot 3: \"Tab\\x09here\"\n"
                "  evaluation time: 0 (1970-01-01 00:00:00)\n"
                "  type code: \"\" (not evaluated)\n";
    for (int line = 0; line < 8; ++line) {
        char label[32];
        std::snprintf(label, sizeof label, "  answers %2d-%2d: ", line * 10 + 1, line * 10 + 10);
        expected += label + answers3[line % 2] + "\n";
    }
    // Every fourth answer of slot 3 is -1, so 80 / 4 = 20 are unanswered and question 4 is the
    // first of them.
    expected += "  evaluates to: nothing, 20 unanswered (first: question 4)\n"
                "  scores: E=0 I=0 S=0 N=0 T=0 F=0 J=0 P=0\n"
                "  weights of the scores: E=0 I=0 S=0 N=0 T=0 F=0 J=0 P=0\n";
    EXPECT_EQ(dump.out, expected);
    EXPECT_EQ(dump.err, "");
}

TEST(PTypeDumpTest, NewDataAndAnActiveNameOfNoTestAreShownAsTheProgramReadsThem)
{
    TempDir dir;
    struct Case {
        const char* what;
        Bytes bytes;
        std::vector<std::string> lines;
    };
    ByteWriter headerOnly;
    // With the header alone there are no slots, so even "Test1" names no saved test here.
    Header(headerOnly, "Test1", "");
    // An empty file is announced with the size of a new one: 56 + 3 * 342 = 1082 bytes. The name
    // "test1" shows that letter case counts, since slot 1 is "Test1". With the X-Type name the
    // active type comes from the code in the header, ENTJ, and not from a slot.
    const Case cases[] = {
        {"empty", {}, {"empty: the program treats it as new data and writes a new file of 1082 bytes\n"}},
        {"header only",
         headerOnly.bytes(),
         {"active name: \"\" (none); the file names \"Test1\", which is no saved test\n", "X-Type code: \"\" (none)\n",
          "active type: (none)\n", "no body: the program treats it as new data and writes the whole file again\n"}},
        {"unknown name",
         SampleFile("test1"),
         {"active name: \"\" (none); the file names \"test1\", which is no saved test\n"}},
        {"X-Type",
         SampleFile("#@^ X-Type ^@#"),
         {"active name: \"#@^ X-Type ^@#\" (the X-Type)\n", "active type: ENTJ\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Dump dump = DumpBytes(dir, "ptype.dat", c.bytes);
        ASSERT_EQ(dump.status, 0) << dump.err;
        // The lines are searched for separately, so their order and the text around them are not
        // checked here.
        for (const std::string& line : c.lines)
            EXPECT_NE(dump.out.find(line), std::string::npos) << line << "\n" << dump.out;
    }
}

TEST(PTypeDumpTest, ADemonstrationFileShowsItsAnswersAndTheirScores)
{
    TempDir dir;
    ByteWriter w;
    for (int q = 0; q < 80; ++q)
        w.Long(q == 0 ? 9 : 2);   // 9 is no answer value: read as unanswered
    // Bytes after the 320 of the answers do not fail the dump; they are counted and reported.
    w.Chars("xy");
    const Dump dump = DumpBytes(dir, "InitPType.dat", w.bytes());
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, dir.File("InitPType.dat") + ": Personality Type demonstration file, 322 bytes\n"
                                                    "answers  1-10: - 2 2 2 2 2 2 2 2 2\n"
                                                    "answers 11-20: 2 2 2 2 2 2 2 2 2 2\n"
                                                    "answers 21-30: 2 2 2 2 2 2 2 2 2 2\n"
                                                    "answers 31-40: 2 2 2 2 2 2 2 2 2 2\n"
                                                    "answers 41-50: 2 2 2 2 2 2 2 2 2 2\n"
                                                    "answers 51-60: 2 2 2 2 2 2 2 2 2 2\n"
                                                    "answers 61-70: 2 2 2 2 2 2 2 2 2 2\n"
                                                    "answers 71-80: 2 2 2 2 2 2 2 2 2 2\n"
                                                    "evaluates to: nothing, 1 unanswered (first: question 1)\n"
                                                    "after the image: 2 bytes that readers ignore\n");
}

TEST(PTypeDumpTest, InvalidFilesFailWithThePartThatIsCutShort)
{
    TempDir dir;
    const Bytes whole = SampleFile();
    // Copies the first size bytes; size must not exceed the length of the whole file.
    auto cut = [&](std::size_t size) { return Bytes(whole.begin(), whole.begin() + static_cast<long>(size)); };
    // 56 + 351 ends exactly after slot 1. The added byte is the length of slot 2's name and
    // promises 250 characters that do not follow.
    Bytes longName = cut(56 + 351);
    longName.push_back(250);
    struct Case {
        const char* name;
        Bytes bytes;
        std::string reason;
    };
    // The cuts fall in the header (30), inside slot 1, which spans bytes 56 to 406 (100), and one
    // byte before the end of slot 3's last score. The demonstration file is one byte short of its
    // 320.
    const Case cases[] = {
        {"ptype.dat", cut(30), "the header is 56 bytes, the file 30"},
        {"ptype.dat", cut(100), "test image of slot 1"},
        {"ptype.dat", longName, "test image of slot 2"},
        {"ptype.dat", cut(whole.size() - 1), "test image of slot 3"},
        {"InitPType.dat", Bytes(319, 0), "80 answers are 320 bytes, the file 319"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const Dump dump = DumpBytes(dir, c.name, c.bytes);
        EXPECT_EQ(dump.status, 1);
        // Nothing may reach the output, even where slots 1 and 2 could be read before slot 3
        // failed.
        EXPECT_EQ(dump.out, "");
        EXPECT_NE(dump.err.find("invalid Personality Type"), std::string::npos) << dump.err;
        EXPECT_NE(dump.err.find("end of the archive"), std::string::npos) << dump.err;
        EXPECT_NE(dump.err.find(c.reason), std::string::npos) << dump.err;
    }
}

}   // namespace
