/*
 * Sorts the program's arguments into one of three commands and holds the texts for help and for
 * mistakes. ProgramCommandOf only reads the strings and changes nothing, so it can run before any
 * application object exists. PrintUsage writes to the stream it is given, and RefuseArgument puts
 * a line naming the argument in front of that same text.
 */
#include "app/screens/CommandLine.h"

#include <cstring>

namespace {

constexpr const char* kSetAdministratorPassword = "--set-administrator-password";
constexpr const char* kHelp = "--help";
constexpr int kUsageExitCode = 2;

}   // namespace

ProgramCommand ProgramCommandOf(int argc, const char* const* argv)
{
    // Looks through all the arguments first, so help wins over the password command wherever it
    // stands. The scan starts at 1 because argv[0] is by convention the program's name.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kHelp) == 0)
            return ProgramCommand::Help;
    // The option counts only as the sole argument: with one more, argc is 3 and the answer is Run,
    // the same as for an unknown option.
    if (argc == 2 && std::strcmp(argv[1], kSetAdministratorPassword) == 0)
        return ProgramCommand::SetAdministratorPassword;
    return ProgramCommand::Run;
}

void PrintUsage(std::FILE* out)
{
    std::fputs("Usage: vocatrix [Qt options]\n"
               "       vocatrix --set-administrator-password\n"
               "       vocatrix --help\n"
               "\n"
               "Starts the Vocatrix Career Guidance System. The program works on the folder\n"
               "that holds the program file, wherever it is started from.\n"
               "\n"
               "  --set-administrator-password\n"
               "        asks on the terminal, twice and without showing it, for the\n"
               "        installation's new administrator password and keeps it; an empty\n"
               "        entry leaves the installation without one. Needs no window system.\n"
               "  --help\n"
               "        shows this text.\n"
               "\n"
               "Qt options:\n"
               "  -platform NAME[:OPTIONS]  the window system plug-in: xcb, wayland, offscreen\n"
               "  -display DISPLAY          the X display to show the windows on\n"
               "  -session ID               given by the session manager that restarts the program\n"
               "  -style STYLE              the widget style, such as Fusion\n"
               "  -stylesheet FILE          a Qt style sheet for every window\n"
               "  -platformtheme THEME      the desktop theme plug-in\n"
               "  -reverse                  lays the windows out from right to left\n",
               out);
}

int RefuseArgument(const char* argument, std::FILE* out)
{
    std::fprintf(out, "vocatrix: unknown option or argument \"%s\"\n\n", argument);
    PrintUsage(out);
    return kUsageExitCode;
}
