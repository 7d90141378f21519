/*
 * Checks how the program reads its command line, first by calling ProgramCommandOf directly and
 * then by running the built program through the shell. RunProgram starts it in a given folder,
 * catches its exit status and both output streams in an Outcome, and the tests compare those. The
 * start folder is a fresh temporary one, so the tests can also show that nothing was written
 * there.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/screens/CommandLine.h"
#include "tests/support/TempDir.h"

namespace {

TEST(CommandLineTest, HelpAnywhereAndTheAdministratorPasswordCommandAloneAreThePrograms)
{
    const struct {
        std::vector<const char*> args;
        ProgramCommand command;
    } cases[] = {
        {{}, ProgramCommand::Run},
        {{"-platform", "xcb", "-session", "1234"}, ProgramCommand::Run},
        {{"--help"}, ProgramCommand::Help},
        {{"-platform", "offscreen", "--help"}, ProgramCommand::Help},
        {{"--set-administrator-password", "--help"}, ProgramCommand::Help},
        {{"--set-administrator-password"}, ProgramCommand::SetAdministratorPassword},
        // With anything beside it the command is not meant; what Qt leaves
        // of it is refused.
        {{"--set-administrator-password", "secret"}, ProgramCommand::Run},
    };
    for (const auto& c : cases) {
        // The program's name takes the first place, as in main's argv; the cases list only what
        // follows it.
        std::vector<const char*> argv{"vocatrix"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(ProgramCommandOf(static_cast<int>(argv.size()), argv.data()), c.command);
    }
}

// The built program, run from a folder of its own with arguments.
struct Outcome {
    // Stays -1 when the shell did not exit normally, a value no exit status can have.
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadText(const std::string& path)
{
    // A file that cannot be opened reads as an empty text.
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Outcome RunProgram(const std::string& startFolder, const std::string& args)
{
    // A folder apart from the start folder, which would otherwise not be empty after the run.
    TempDir streams;
    // The quotes keep paths with spaces whole, while args is left bare so that the shell splits it
    // into words. Input comes from /dev/null, so a prompt meets the end of input instead of
    // waiting.
    const std::string command = "cd '" + startFolder + "' && '" VX_BINARY_DIR "/app/program/vocatrix' " + args +
                                " </dev/null >'" + streams.File("out") + "' 2>'" + streams.File("err") + "'";
    const int raw = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = ReadText(streams.File("out"));
    outcome.err = ReadText(streams.File("err"));
    return outcome;
}

TEST(CommandLineTest, HelpPrintsTheUsageAndEndsWithoutAWindowSystem)
{
    TempDir start;
    // No window system can be started under this platform name, so the help has to be printed
    // before one is needed.
    const Outcome outcome = RunProgram(start.path(), "-platform none --help");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    for (const char* option : {"--set-administrator-password", "--help", "-platform", "-display", "-session"})
        EXPECT_NE(outcome.out.find(option), std::string::npos) << option;
    EXPECT_TRUE(std::filesystem::is_empty(start.path()));
}

TEST(CommandLineTest, WhatQtLeavesOfTheCommandLineIsRefusedWithTheUsage)
{
    TempDir start;
    // Qt takes the options it knows along with their values, and the first word it leaves is the
    // one to be named in the refusal.
    const struct {
        const char* args;
        const char* refused;
    } cases[] = {
        {"-platform offscreen -session 1234 -style Fusion --frobnicate", "\"--frobnicate\""},
        {"-platform offscreen stray", "\"stray\""},
        {"-platform offscreen --set-administrator-password now", "\"--set-administrator-password\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome outcome = RunProgram(start.path(), c.args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find(c.refused), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("Usage: vocatrix"), std::string::npos) << outcome.err;
    }
    EXPECT_TRUE(std::filesystem::is_empty(start.path()));
}

}   // namespace
