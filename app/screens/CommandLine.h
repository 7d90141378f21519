#pragma once
// The program's command line. Qt takes its own options (-platform,
// -display, -session ...) when the application object is made; the program
// itself knows only the two below, and refuses whatever is left.
#include <cstdio>

enum class ProgramCommand {
    Run,                        // start the program (Qt's options go to Qt)
    SetAdministratorPassword,   // --set-administrator-password, alone
    Help,                       // --help anywhere
};

// What the command line asks for, read before any window system is
// needed, so that these commands work on a bare terminal.
ProgramCommand ProgramCommandOf(int argc, const char* const* argv);

// The usage: the program's commands and Qt's options.
void PrintUsage(std::FILE* out);

// Refuses an argument Qt left over: names it on out and prints the usage.
// Returns the process's exit code for a command-line mistake.
int RefuseArgument(const char* argument, std::FILE* out);
