/*
 * Runs DumpFile on accounts, rating lists and career databases and checks the three things it
 * gives back: the status, the text on the output stream and the text on the error stream.
 * Successful dumps are compared with exact text, which fixes the layout of the output as well as
 * the values. In the failing cases here the output stream stays empty and the reason goes to the
 * error stream, with status 1 for a file or career that can't be used and 2 for a wrong request.
 * Small files are built in a temporary folder; the account comes from the fixtures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "brainstormer/CareerDbWriter.h"
#include "platform/base/MessageBox.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempDir.h"
#include "tools/FileDumper.h"

namespace {

std::string Fixture(const std::string& name) { return std::string(VX_FIXTURES_DIR) + "/" + name; }

TEST(FileDumperTest, AnAccountIsPrintedFieldByField)
{
    // The dump names the file as given, so run it from the fixtures folder.
    const std::string cwd = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back before the texts are
    // compared. The status is checked with EXPECT_EQ, which carries on after a failure; an
    // ASSERT_EQ there would return with the folder still changed.
    std::filesystem::current_path(VX_FIXTURES_DIR);
    std::ostringstream out, err;
    EXPECT_EQ(DumpFile("user_results.act", "", out, err), 0);
    std::filesystem::current_path(cwd);
    EXPECT_EQ(out.str(), TempDir::ReadText(Fixture("user_results.act.txt")));
    EXPECT_EQ(err.str(), "");
}

TEST(FileDumperTest, UnreadableOrInvalidFilesFailWithTheReason)
{
    TempDir dir;
    std::vector<std::uint8_t> image = TempDir::ReadAll(Fixture("user_results.act"));
    // Keeps only the first 100 bytes, so the file opens but its account ends too early.
    image.resize(100);
    TempDir::WriteAll(dir.File("user.act"), image);
    struct Case {
        std::string path;
        std::string kind;
        int status;
        std::string reason;
    };
    // The kind is settled before the file is opened: plain.bin is never created, yet the answer is
    // status 2 and a request for --type, not "cannot open".
    const Case cases[] = {
        {dir.File("user.act"), "", 1, "invalid account document"},
        {dir.File("missing.act"), "", 1, "cannot open"},
        {dir.File("user.act"), "nonsense", 2, "unknown kind of file"},
        {dir.File("plain.bin"), "", 2, "give one with --type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.kind);
        std::ostringstream out, err;
        EXPECT_EQ(DumpFile(c.path, c.kind, out, err), c.status);
        EXPECT_EQ(out.str(), "");
        // Looks for a part of the message only, so the wording around the reason may change
        // freely.
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
    }
}

TEST(FileDumperTest, ARatingListImageNamesItsAttributes)
{
    TempDir dir;
    const std::string path = dir.File("list.bin");
    // The image is a count of 1, the item 52 in group -2, the four weights and two zeros: 2 + 2 +
    // 4 + 16 + 8 = 32 bytes. The final byte 7 lies outside it and makes the file 33 bytes long,
    // which the dump reports as one byte after the image.
    TempDir::WriteAll(
        path,
        ByteWriter().Word(1).Word(52).Long(-2).Long(2).Long(1).Long(-1).Long(-2).Dword(0).Dword(0).Byte(7).bytes());
    std::ostringstream out, err;
    // The name list.bin doesn't tell the kind, so it is passed explicitly.
    ASSERT_EQ(DumpFile(path, "ratinglist", out, err), 0);
    EXPECT_EQ(out.str(), path + ": rating list image, 33 bytes\n"
                                "rating list: 1 item; weights +2=2 +1=1 -1=-1 -2=-2\n"
                                "  52 good at communicating: group -2, weight -2\n"
                                "after the image: 1 byte that readers ignore\n");
}

// Two careers: one with every field, one with none of the optional ones.
std::vector<std::uint8_t> SmallCareerDb()
{
    // Alpha's values differ from field to field where they can, so that swapped fields show in the
    // dump. Its code ids are out of numerical order, 93 before 91, and must print as AR.
    CareerSpec alpha;
    alpha.title = "Alpha";
    alpha.description = "First.";
    alpha.crosswalk1 = "11-1111\tAlpha";
    alpha.oohPath = "a/alpha.htm";
    alpha.stylePercent = {54, 46, 30, 70, 50, 50, 61, 39};
    alpha.codeIds = {93, 91};
    alpha.interestIds = {81};
    alpha.activityIds = {13, 45};
    alpha.traitIds = {31};
    alpha.contextIds = {57};
    alpha.category = 1;
    alpha.growthLevel = 0;
    alpha.growthPercentLevel = 1;
    alpha.openingsLevel = 2;
    alpha.earningsLevel = 3;
    alpha.unemploymentLevel = 4;
    alpha.partTimeLevel = 0;
    alpha.education = 9;
    alpha.selfEmployedPercent = 12.5f;
    // Beta sets only its three texts. The rest keeps the defaults of CareerSpec, which the dump
    // shows as category 16, outlook levels 4 and education 8.
    CareerSpec beta;
    beta.title = "Beta";
    beta.description = "Second.";
    beta.crosswalk1 = "22-2222\tBeta";
    return WriteCareerDb({alpha, beta});
}

TEST(FileDumperTest, ACareerDatabaseShowsItsHeaderCountsAndOneCareerInFull)
{
    TempDir dir;
    const std::string path = dir.File("occ.db");
    TempDir::WriteAll(path, SmallCareerDb());
    std::ostringstream out, err;
    // The option "0" picks a career by index. The sizes expected below add up: three records of
    // 492 bytes make 1476, the pool of 1 + 39 + 26 = 66 brings the data block to 1542, and 12
    // bytes ahead of it give 1554.
    ASSERT_EQ(DumpFile(path, "", out, err, DumpOptions{"0"}), 0) << err.str();
    // Pool: the empty text, then 14 + 6 + 7 + 12 bytes for Alpha and
    // 13 + 5 + 8 for Beta; three records with the end record.
    EXPECT_EQ(out.str(), path + ": career database, 1554 bytes\n"
                                "version: 2.0\n"
                                "data block N: 1542 bytes; record block B: 1476 bytes (3 records with the end record); "
                                "string pool: 66 bytes\n"
                                "careers: 2 (1 with personality data, 1 without)\n"
                                "careers per category:\n"
                                "   0 Analytical: 0\n"
                                "   1 Creative: 1\n"
                                "   2 Design: 0\n"
                                "   3 General Detail: 0\n"
                                "   4 Entrepreneurial: 0\n"
                                "   5 Academic: 0\n"
                                "   6 Medical Practice: 0\n"
                                "   7 Helping: 0\n"
                                "   8 Leading and Influencing: 0\n"
                                "   9 Legal Practice: 0\n"
                                "  10 Managerial/Administrative: 0\n"
                                "  11 Problem Solving: 0\n"
                                "  12 Research: 0\n"
                                "  13 Sales: 0\n"
                                "  14 Teaching: 0\n"
                                "  15 Technical Detail: 0\n"
                                "  16 Not in a category: 1\n"
                                "career 0: \"Alpha\"\n"
                                "  description: \"First.\"\n"
                                "  crosswalk1: \"11-1111\\tAlpha\"\n"
                                "  crosswalk2: (none)\n"
                                "  oohPath: \"a/alpha.htm\"\n"
                                "  personality: E=54 I=46 S=30 N=70 T=50 F=50 J=61 P=39\n"
                                "  code: AR = 93 Artistic, 91 Realistic\n"
                                "  interests: 81 Arts\n"
                                "  activities: 13 abstract thinking, 45 spatial visualization\n"
                                "  traits: 31 creative\n"
                                "  contexts: 57 allows self-expression\n"
                                "  category: 1 Creative\n"
                                "  growth: 0 Very High...\n"
                                "  growthPercent: 1 High...\n"
                                "  openings: 2 Low...\n"
                                "  earnings: 3 Very Low...\n"
                                "  unemployment: 4 --\n"
                                "  partTime: 0 Very High...\n"
                                "  education: 9 Associate's degree...\n"
                                "  selfEmployed: 12.5%\n"
                                "  score: 0\n");

    // By title, letter case aside.
    std::ostringstream byTitle;
    ASSERT_EQ(DumpFile(path, "occdb", byTitle, err, DumpOptions{"BETA"}), 0) << err.str();
    const std::string text = byTitle.str();
    // Takes everything from the heading of career 1 to the end of the dump, so the comparison also
    // fails if anything is printed after it.
    EXPECT_EQ(text.substr(text.find("career 1:")), "career 1: \"Beta\"\n"
                                                   "  description: \"Second.\"\n"
                                                   "  crosswalk1: \"22-2222\\tBeta\"\n"
                                                   "  crosswalk2: (none)\n"
                                                   "  oohPath: (none)\n"
                                                   "  personality: (none)\n"
                                                   "  code: (none)\n"
                                                   "  interests: (none)\n"
                                                   "  activities: (none)\n"
                                                   "  traits: (none)\n"
                                                   "  contexts: (none)\n"
                                                   "  category: 16 Not in a category\n"
                                                   "  growth: 4 --\n"
                                                   "  growthPercent: 4 --\n"
                                                   "  openings: 4 --\n"
                                                   "  earnings: 4 --\n"
                                                   "  unemployment: 4 --\n"
                                                   "  partTime: 4 --\n"
                                                   "  education: 8 --\n"
                                                   "  selfEmployed: 0%\n"
                                                   "  score: 0\n");
    EXPECT_EQ(KindFromFileName("/some/where/occ.db"), "occdb");
}

// Covers files that don't load and careers that a sound file doesn't have; both give status 1.
TEST(FileDumperTest, AnInvalidCareerDatabaseOrAMissingCareerFailsWithTheReason)
{
    TempDir dir;
    const std::vector<std::uint8_t> good = SmallCareerDb();
    std::vector<std::uint8_t> version3 = good;
    // The message expected names version 3, the value put in byte 0; the 1 put in byte 2 doesn't
    // appear in it.
    version3[0] = 3;
    version3[2] = 1;
    // Ten bytes short, 1544 of 1554, which is reported as a reading error; the empty file below
    // gets the different message about corruption.
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 10);
    TempDir::WriteAll(dir.File("good.db"), good);
    TempDir::WriteAll(dir.File("v3.db"), version3);
    TempDir::WriteAll(dir.File("short.db"), truncated);
    TempDir::WriteAll(dir.File("empty.db"), {});
    struct Case {
        std::string file;
        std::string career;
        int status;
        std::string reason;
    };
    // An empty career means that none is asked for. The file has three records, but the last is
    // the end record, so index 2 is refused and the message offers 0..1.
    const Case cases[] = {
        {"v3.db", "", 1,
         ": invalid career database: This version of Vocatrix requires career database version 2 but is using version "
         "3.\n\nPlease contact Quorvane.\n"},
        {"short.db", "", 1, ": invalid career database: Error reading database file '" + dir.File("short.db") + "'.\n"},
        {"empty.db", "", 1,
         ": invalid career database: Database file '" + dir.File("empty.db") +
             "' is corrupted. Please reinstall program.\n"},
        {"good.db", "2", 1, ": no career 2 (indexes 0..1, or a title)\n"},
        {"good.db", "Gamma", 1, ": no career Gamma (indexes 0..1, or a title)\n"},
    };
    // Whatever handler was there before is back after every dump.
    MessageLog log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + c.career);
        std::ostringstream out, err;
        EXPECT_EQ(DumpFile(dir.File(c.file), "occdb", out, err, DumpOptions{c.career}), c.status);
        // Holds for good.db as well: a missing career is noticed before the header and counts are
        // printed, so no partial dump appears.
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), dir.File(c.file) + c.reason);
        EXPECT_EQ(GetMessageBoxHandler(), &log);
    }
    // The loader's messages end up in the error stream of the dump; none may reach the handler
    // that was installed before it.
    EXPECT_TRUE(log.texts.empty());

    std::ostringstream out, err;
    // The account itself is valid and dumps well without the option; asking it for a career is a
    // wrong request, hence 2 and not 1.
    EXPECT_EQ(DumpFile(Fixture("user_results.act"), "", out, err, DumpOptions{"0"}), 2);
    EXPECT_NE(err.str().find("--career applies to career databases (occ.db) only"), std::string::npos) << err.str();
}

}   // namespace
