// vxinstall: completes a program folder after the files are in place. It
// writes the installation settings the program requires at start-up into
// the machine settings, where they are missing; values already there
// (changed by an administrator) stay.
#include <cstdio>
#include <cstring>

#include "app/AppPaths.h"
#include "app/RegistryHelpers.h"

namespace {
// The Occupational Outlook Handbook, whose career pages the program opens.
constexpr const char* kDefaultOohUrl = "https://www.bls.gov/ooh/";
}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || std::strcmp(argv[1], "--help") == 0) {
        std::fprintf(stderr, "usage: vxinstall PROGRAM_FOLDER\n"
                             "Writes the installation settings that are missing into the program\n"
                             "folder's machine settings (registry/machine.reg, or the folder given by\n"
                             "VOCATRIX_REGISTRY_DIR).\n");
        return argc == 2 ? 0 : 2;
    }
    SetProgramFolder(argv[1]);
    RegConfigureDefaultLocations(GetProgramFolder());
    char url[1600];
    if (!ReadRegString("Installation", "Url_OOH", url, sizeof url)) {
        if (!WriteRegString("Installation", "Url_OOH", kDefaultOohUrl, TRUE)) {
            std::fprintf(stderr, "vxinstall: cannot write the machine settings of %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
