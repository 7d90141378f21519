#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"
#include "tools/FileDumper.h"

namespace {

std::string Fixture(const std::string& name) { return std::string(VX_FIXTURES_DIR) + "/" + name; }

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FileDumperTest, AnAccountIsPrintedFieldByField)
{
    // The dump names the file as given, so run it from the fixtures folder.
    const std::string cwd = std::filesystem::current_path();
    std::filesystem::current_path(VX_FIXTURES_DIR);
    std::ostringstream out, err;
    EXPECT_EQ(DumpFile("user_results.act", "", out, err), 0);
    std::filesystem::current_path(cwd);
    EXPECT_EQ(out.str(), ReadText(Fixture("user_results.act.txt")));
    EXPECT_EQ(err.str(), "");
}

TEST(FileDumperTest, UnreadableOrInvalidFilesFailWithTheReason)
{
    TempDir dir;
    std::vector<std::uint8_t> image = TempDir::ReadAll(Fixture("user_results.act"));
    image.resize(100);
    TempDir::WriteAll(dir.File("user.act"), image);
    struct Case {
        std::string path;
        std::string kind;
        int status;
        std::string reason;
    };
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
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
    }
}

TEST(FileDumperTest, ARatingListImageNamesItsAttributes)
{
    TempDir dir;
    const std::string path = dir.File("list.bin");
    TempDir::WriteAll(path, ByteWriter().Word(1).Word(52).Long(-2).Long(2).Long(1).Long(-1).Long(-2).Dword(0).Dword(0).Byte(7).bytes());
    std::ostringstream out, err;
    ASSERT_EQ(DumpFile(path, "ratinglist", out, err), 0);
    EXPECT_EQ(out.str(), path + ": rating list image, 33 bytes\n"
                                "rating list: 1 item; weights +2=2 +1=1 -1=-1 -2=-2\n"
                                "  52 good at communicating: group -2, weight -2\n"
                                "after the image: 1 byte that readers ignore\n");
}

}  // namespace
