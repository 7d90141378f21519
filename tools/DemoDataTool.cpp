/*
 * Runs one text-to-binary conversion for whichever tool fills in the DemoDataTool. The whole
 * source is parsed before the output is opened, so a refused source leaves an existing output file
 * as it was. The callbacks run in the order parse, store, summary, and share the parsed data
 * through state the tool keeps itself, since none of them is handed it.
 */
#include "tools/DemoDataTool.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/base/Archive.h"
#include "platform/base/File.h"

int RunDemoDataTool(const DemoDataTool& tool, int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << tool.usage << tool.help;
        return 0;
    }
    if (argc != 3) {
        std::cerr << tool.usage;
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << tool.name << ": cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!tool.parse(text.str(), &error)) {
        std::cerr << argv[1] << ": " << error << "\n" << tool.name << ": " << argv[2] << " not written\n";
        return 1;
    }
    // A failed Open returns false with its reason in fe, while failures thrown during storing or
    // closing reach the catch below.
    try {
        CFile file;
        CFileException fe;
        if (!file.Open(argv[2], CFile::modeCreate | CFile::modeWrite, &fe)) {
            std::cerr << tool.name << ": cannot create " << argv[2] << ": " << fe.GetErrorMessage().str() << "\n";
            return 1;
        }
        CArchive ar(&file, CArchive::store);
        tool.store(ar);
        ar.Close();
        file.Close();
    } catch (const CException& e) {
        std::cerr << tool.name << ": cannot write " << argv[2] << ": " << e.GetErrorMessage().str() << "\n";
        return 1;
    }
    std::cout << argv[2] << ": " << tool.summary() << "\n";
    return 0;
}
