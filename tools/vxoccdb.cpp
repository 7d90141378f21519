// vxoccdb: builds the career database occ.db from a career table.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "brainstormer/CareerDbWriter.h"
#include "tools/CareerTableReader.h"
#include "tools/ToolOutput.h"

namespace {

// Runs a career table through three steps: CareerTableReader parses it, WriteCareerDb turns the
// careers into a byte image, and WriteWholeFile puts the image on disk. Each step needs the one
// before it to have finished, and a refused table ends the run before the output is opened.
constexpr const char* kUsage = "usage: vxoccdb TABLE.tsv OUT/occ.db\n";

}   // namespace

int main(int argc, char** argv)
{
    // Help counts only as the sole argument; beside a second word it would be taken for the
    // table's path.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage
                  << "Builds the career database (occ.db, version 2.0) from a career table.\n"
                     "Exit status: 0 when the database was written, 1 when the table is refused\n"
                     "(every fault goes to standard error as FILE:LINE: column NAME: reason) or\n"
                     "the file cannot be written, 2 on wrong usage.\n\n"
                  << CareerTableReader::ColumnHelp();
        return 0;
    }
    if (argc != 3) {
        std::cerr << kUsage << "(vxoccdb --help describes the table)\n";
        return 2;
    }
    CareerTableReader reader;
    // On failure every collected fault is printed, not just the first, and a database already at
    // the output path stays as it was.
    if (!reader.ReadFile(argv[1])) {
        for (const std::string& error : reader.GetErrors())
            std::cerr << error << "\n";
        std::cerr << "vxoccdb: " << argv[2] << " not written\n";
        return 1;
    }
    std::string reason;
    const std::vector<std::uint8_t> image = WriteCareerDb(reader.GetCareers());
    if (!WriteWholeFile(argv[2], image.data(), image.size(), reason)) {
        std::cerr << "vxoccdb: " << reason << "\n";
        return 1;
    }
    // Standard output is free for this line because the database goes to a named file.
    std::cout << argv[2] << ": " << reader.GetCareers().size() << " careers\n";
    return 0;
}
