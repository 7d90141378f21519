// vxdump: prints one of the program's files as readable text.
#include <cstring>
#include <iostream>
#include <string>

#include "FileDumper.h"

int main(int argc, char** argv)
{
    std::string kind;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << "usage: vxdump [--type KIND] FILE\n"
                         "Prints a Vocatrix file as readable text.\n"
                         "KIND is taken from the file name (user.act: account) unless given:\n"
                         "  account      a user's account document (user.act)\n"
                         "  ratinglist   one rating-list image\n"
                         "  scorearray   one score-array image\n"
                         "Exit status: 0 when the file was read in full, 1 when it is unreadable\n"
                         "or invalid (the reason goes to standard error), 2 on wrong usage.\n";
            return 0;
        }
        if (std::strcmp(argv[i], "--type") == 0 && i + 1 < argc) {
            kind = argv[++i];
        } else if (path.empty()) {
            path = argv[i];
        } else {
            std::cerr << "vxdump: one file at a time\n";
            return 2;
        }
    }
    if (path.empty()) {
        std::cerr << "usage: vxdump [--type KIND] FILE\n";
        return 2;
    }
    return DumpFile(path, kind, std::cout, std::cerr);
}
