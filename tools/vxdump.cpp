// vxdump: prints one of the program's files as readable text.
#include <cstring>
#include <iostream>
#include <string>

#include "tools/FileDumper.h"

namespace {
// The command line is reduced to a path, an optional kind and the dump options, and DumpFile does
// the reading and printing. main itself never opens the file; it settles only help and usage
// errors.
constexpr const char* kUsage = "usage: vxdump [--type KIND] [--career INDEX|TITLE] FILE\n";
}

int main(int argc, char** argv)
{
    std::string kind;
    std::string path;
    DumpOptions options;
    for (int i = 1; i < argc; ++i) {
        // Tested before the other words, so help wins over everything that follows it, even when
        // no file is named.
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kUsage
                      << "Prints a Vocatrix file as readable text.\n"
                         "KIND is taken from the file name (user.act: account, occ.db: occdb)\n"
                         "unless given:\n"
                         "  account      a user's account document (user.act)\n"
                         "  ratinglist   one rating-list image\n"
                         "  scorearray   one score-array image\n"
                         "  occdb        the career database (occ.db): header and counts\n"
                         "  initattributes  the Attribute Ratings' demonstration data\n"
                         "               (InitAttributes.dat): its three rating lists\n"
                         "--career prints one career of a career database in full, chosen by its\n"
                         "index (0 is the first) or by its title (exact, else ignoring letter case).\n"
                         "Exit status: 0 when the file was read in full, 1 when it is unreadable\n"
                         "or invalid or the career is not there (the reason goes to standard\n"
                         "error), 2 on wrong usage.\n";
            return 0;
        }
        if (std::strcmp(argv[i], "--type") == 0 && i + 1 < argc) {
            kind = argv[++i];
        } else if (std::strcmp(argv[i], "--career") == 0 && i + 1 < argc) {
            options.career = argv[++i];
        } else if (path.empty()) {
            // The first word not taken as an option becomes the path; options may stand before or
            // after it. A second such word is refused, so one run dumps one file.
            path = argv[i];
        } else {
            std::cerr << "vxdump: one file at a time\n";
            return 2;
        }
    }
    if (path.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // DumpFile's result becomes the exit status. An empty kind means --type was not given. Text
    // and error reasons get separate streams, so the dump can be redirected alone.
    return DumpFile(path, kind, std::cout, std::cerr, options);
}
