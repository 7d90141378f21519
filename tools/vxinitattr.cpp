// vxinitattr: writes the Attribute Ratings' demonstration data
// (InitAttributes.dat) from its text source.
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "tools/AttributesDemoData.h"

namespace {

constexpr const char* kUsage = "usage: vxinitattr SOURCE.txt OUT/InitAttributes.dat\n";

}   // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage
                  << "Writes the Attribute Ratings' demonstration data: the character traits,\n"
                     "activities and work contexts of the source, each a rating-list image.\n"
                     "The source rates every attribute of the three tables once, under the\n"
                     "headings [character traits], [activities] and [work contexts] in that\n"
                     "order, one attribute a line: its group (+2, +1, 0, -1 or -2), then its\n"
                     "name; # begins a comment.\n"
                     "Exit status: 0 when the file was written, 1 when the source is refused\n"
                     "(SOURCE: line N: reason on standard error) or the file cannot be written,\n"
                     "2 on wrong usage.\n";
        return 0;
    }
    if (argc != 3) {
        std::cerr << kUsage;
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "vxinitattr: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    CAttributesDemoData data;
    std::string error;
    if (!data.Parse(text.str(), &error)) {
        std::cerr << argv[1] << ": " << error << "\nvxinitattr: " << argv[2] << " not written\n";
        return 1;
    }
    try {
        CFile file;
        CFileException fe;
        if (!file.Open(argv[2], CFile::modeCreate | CFile::modeWrite, &fe)) {
            std::cerr << "vxinitattr: cannot create " << argv[2] << ": " << fe.GetErrorMessage().str() << "\n";
            return 1;
        }
        CArchive ar(&file, CArchive::store);
        data.Serialize(ar);
        ar.Close();
        file.Close();
    } catch (const CException& e) {
        std::cerr << "vxinitattr: cannot write " << argv[2] << ": " << e.GetErrorMessage().str() << "\n";
        return 1;
    }
    std::cout << argv[2] << ":";
    for (int i = 0; i < CAttributesDemoData::kListCount; ++i)
        std::cout << (i ? "," : "") << " " << data.List(i).GetCount() << " " << CAttributesDemoData::Heading(i);
    std::cout << "\n";
    return 0;
}
