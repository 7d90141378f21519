/*
 * Feeds typed lines to the administrator password command through in-memory streams and checks its
 * return code, its message and which password is in force afterwards. The cases share one program
 * folder and run in order, so each starts with the password the one before it left.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/AdminPassword.h"
#include "app/AppPaths.h"
#include "app/screens/AdminPasswordCommand.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Runs the command with input as what is typed; the command's output.
std::string RunCommand(const std::string& input, int* code)
{
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    *code = RunSetAdministratorPassword(in, out);
    std::fclose(in);
    // Closing flushes the stream; only then are text and size final. The buffer belongs to the
    // caller, hence the free below.
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    return result;
}

TEST(AdminPasswordCommand, SetsThePasswordEnteredTwiceAndNeverShowsIt)
{
    TempDir dir;
    fs::create_directory(fs::path(dir.path()) / "system");
    SetProgramFolder(dir.path().c_str());

    // Row order matters: the second row sets Secret1, the next two fail and leave it in force, and
    // the blank entries of the last row remove it.
    const struct {
        const char* input;
        int code;
        const char* says;
        bool isAdmin;   // whether "Secret1" is the administrator password afterwards
    } cases[] = {
        {"Secret1\nSecret2\n", 1, "The two entries differ", false},
        {"Secret1\nSecret1\n", 0, "The administrator password is set.", true},
        {"", 1, "No password was entered", true},
        {"123456789012345678901\n123456789012345678901\n", 1, "at most 20 characters", true},
        {"\n\n", 0, "There is no administrator password now.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        int code = -1;
        const std::string said = RunCommand(c.input, &code);
        EXPECT_EQ(code, c.code);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(said.find("Secret"), std::string::npos) << "the password is never shown";
        EXPECT_EQ(IsAdministratorPassword("Secret1"), c.isAdmin);
    }
}

}   // namespace
