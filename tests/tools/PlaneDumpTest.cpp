/*
 * Checks how DumpFile prints Plane Flight files. PlaneFile builds one valid image of 76 bytes, and
 * the tests write it out whole, with bytes changed or added, or cut to a given length; one test
 * builds its own image from odd values. The dump shows what is stored and marks what is read
 * differently, and it fails only when a section after the header is begun but incomplete. Offsets
 * used in the tests depend on the order of the writes in PlaneFile.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"
#include "tools/FileDumper.h"

namespace {

// plane.dat with codes 93, 91, 96, the rack's tip flag cleared, distinct
// never-written bytes and the default magazine order but its first two
// rows swapped.
ByteWriter PlaneFile()
{
    // The parts are 4 header bytes, 6 for the three seat codes, 6 never-written bytes and ten rows
    // of three Words, so the sections start at offsets 4, 10 and 16 and the image ends at 76. The
    // writer itself is returned so that a caller can append to it.
    ByteWriter w;
    w.Byte(1).Byte(0).Byte(1).Byte(1);
    w.Word(93).Word(91).Word(96);
    w.Byte(0).Byte(0).Byte(0xAB).Byte(0).Byte(0).Byte(0x01);
    w.Word(531).Word(333).Word(85);
    w.Word(338).Word(344).Word(81);
    w.Word(337).Word(341).Word(87);
    w.Word(530).Word(335).Word(82);
    w.Word(529).Word(342).Word(84);
    w.Word(532).Word(334).Word(83);
    w.Word(526).Word(528).Word(89);
    w.Word(525).Word(527).Word(88);
    w.Word(340).Word(332).Word(86);
    w.Word(339).Word(343).Word(90);
    return w;
}

TEST(PlaneDumpTest, APlaneFileIsPrintedFieldByField)
{
    TempDir dir;
    const std::string path = dir.File("plane.dat");
    TempDir::WriteAll(path, PlaneFile().Chars("xy").bytes());
    std::ostringstream out, err;
    ASSERT_EQ(DumpFile(path, "", out, err), 0) << err.str();
    // The code "ARC" takes the initials of the three choices in order. The groups go by pairs of
    // rows as +2, +1, -1, 0, -2, not in falling order, and the two swapped rows both lie in the +2
    // pair.
    EXPECT_EQ(out.str(),
              path + ": Plane Flight data file, 78 bytes\n"
                     "format version: 1\n"
                     "tip flags (1 = the screen's tips start by themselves): rack 0, seat view 1, results view 1\n"
                     "seat section (offset 4): occupational personality code \"ARC\"\n"
                     "  1st: 93 Artistic\n"
                     "  2nd: 91 Realistic\n"
                     "  3rd: 96 Conventional\n"
                     "never written (offset 10): 00 00 AB 00 00 01\n"
                     "magazine section (offset 16), most preferred first:\n"
                     "   1. cover 531, page 333, interest 85 Plants and Animals: group +2\n"
                     "   2. cover 338, page 344, interest 81 Arts: group +2\n"
                     "   3. cover 337, page 341, interest 87 Business: group +1\n"
                     "   4. cover 530, page 335, interest 82 Finance: group +1\n"
                     "   5. cover 529, page 342, interest 84 Government and Politics: group -1\n"
                     "   6. cover 532, page 334, interest 83 Science: group -1\n"
                     "   7. cover 526, page 528, interest 89 Health and Medicine: group 0\n"
                     "   8. cover 525, page 527, interest 88 General Interest: group 0\n"
                     "   9. cover 340, page 332, interest 86 Social Behavior: group -2\n"
                     "  10. cover 339, page 343, interest 90 Technology: group -2\n"
                     "after the image: 2 bytes that readers ignore\n");
    EXPECT_EQ(err.str(), "");
}

TEST(PlaneDumpTest, ValuesThePlaneFileReadsDifferentlyAreMarked)
{
    TempDir dir;
    const std::string path = dir.File("plane.dat");
    ByteWriter w;
    // Version 3 is printed and not refused. 97 is the stored form of no choice, while 120 is no
    // type at all; both count as no choice, so no personality code can be formed.
    w.Byte(3).Byte(1).Byte(1).Byte(1).Word(120).Word(97).Word(120);
    for (int i = 0; i < 6; ++i)
        w.Byte(0);
    // Each row is valid by itself, but ten equal rows are no order of the ten magazines, so the
    // whole section is read as the default order.
    for (int i = 0; i < 10; ++i)   // Arts ten times
        w.Word(338).Word(344).Word(81);
    TempDir::WriteAll(path, w.bytes());
    std::ostringstream out, err;
    ASSERT_EQ(DumpFile(path, "plane", out, err), 0) << err.str();
    const std::string text = out.str();
    for (const char* line :
         {"format version: 3\n", "occupational personality code none (not all three seats chosen)\n",
          "  1st: 120, not a type: read as no choice\n", "  2nd: 97 no choice\n",
          "  3rd: 120, not a type: read as no choice\n", "  10. cover 338, page 344, interest 81 Arts\n",
          "not an order of the ten magazines: read as the default order\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    // Groups depend on a valid order, so none may be printed once the order is rejected.
    EXPECT_EQ(text.find("group"), std::string::npos) << text;

    std::vector<std::uint8_t> bytes = PlaneFile().bytes();
    // The seat codes are Words with the low byte first, starting at offset 4, so the third one
    // occupies bytes 8 and 9. 93 is a valid type and is refused only because the first choice
    // already has it.
    bytes[8] = 93;   // 3rd choice = 1st choice
    bytes[9] = 0;
    TempDir::WriteAll(path, bytes);
    std::ostringstream out2, err2;
    ASSERT_EQ(DumpFile(path, "plane", out2, err2), 0) << err2.str();
    EXPECT_NE(out2.str().find("  3rd: 93 Artistic, repeats an earlier choice: read as no choice\n"), std::string::npos)
        << out2.str();
}

TEST(PlaneDumpTest, ShortFilesAreNewDataOrInvalidWithTheReason)
{
    struct Case {
        std::size_t length;
        int status;
        const char* text;   // in the output, or with status 1 in the error
    };
    // Up to the 4 header bytes the file passes as new data, even with the header incomplete.
    // Beyond that a begun section must be whole: 7 bytes leave 7 - 4 = 3 of the 6 for the seats,
    // and 40 and 75 bytes leave 24 and 59 of the 60 for the magazines.
    const Case cases[] = {
        {0, 0, "empty file\nno body: the exercise treats the file as new data"},
        {3, 0, "header incomplete (3 of 4 bytes)\nno body"},
        {4, 0, "results view 1\nno body: the exercise treats the file as new data and writes it anew (these tip flags"},
        {7, 1,
         "invalid Plane Flight data file: The end of the archive was reached unexpectedly. (the seat section needs 6 "
         "bytes at offset 4, the file holds 3 bytes from there)"},
        {40, 1, "(the magazine section needs 60 bytes at offset 16, the file holds 24 bytes from there)"},
        {75, 1, "(the magazine section needs 60 bytes at offset 16, the file holds 59 bytes from there)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        TempDir dir;
        const std::string path = dir.File("plane.dat");
        std::vector<std::uint8_t> bytes = PlaneFile().bytes();
        bytes.resize(c.length);
        TempDir::WriteAll(path, bytes);
        std::ostringstream out, err;
        EXPECT_EQ(DumpFile(path, "", out, err), c.status);
        // Both str() calls return temporaries; binding the result to a const reference keeps it
        // alive to the end of the loop body.
        const std::string& shown = c.status == 0 ? out.str() : err.str();
        EXPECT_NE(shown.find(c.text), std::string::npos) << shown;
        // The stream not expected to carry the text must stay empty, so a failing dump prints no
        // partial listing and a successful one no error.
        EXPECT_EQ((c.status == 0 ? err : out).str(), "");
        EXPECT_EQ(shown.find("after the image"), std::string::npos) << shown;
    }
}

}   // namespace
