// vxinitptype: writes the Personality Type's demonstration answers
// (InitPType.dat) from their text source.
#include <string>

#include "personality/PTypeInitData.h"
#include "tools/DemoDataTool.h"
#include "tools/PTypeDemoData.h"

// Connects the answer parser and the serializer to the shared runner through one data object,
// which the parse callback fills and the store callback writes out. RunDemoDataTool drives them
// and gives the exit status.
int main(int argc, char** argv)
{
    // Must outlive the run, as two of the callbacks refer to it. The summary callback captures
    // nothing, because it reports the fixed kQuestionCount and not a count taken from the data.
    CPTypeInitData data;
    const DemoDataTool tool{
        "vxinitptype",
        "usage: vxinitptype SOURCE.txt OUT/InitPType.dat\n",
        "Writes the Personality Type's demonstration answers: 80 answer values,\n"
        "signed 32-bit little-endian, in question order.\n"
        "The source answers every question once, in order, one a line: the\n"
        "question's number, then its scale position (strong a, slight a, equal,\n"
        "slight b or strong b); # begins a comment.\n"
        "Exit status: 0 when the file was written, 1 when the source is refused\n"
        "(SOURCE: line N: reason on standard error) or the file cannot be written,\n"
        "2 on wrong usage.\n",
        [&](const std::string& text, std::string* error) { return ParsePTypeDemoAnswers(text, data, error); },
        [&](CArchive& ar) { data.Serialize(ar); },
        [] { return std::to_string(kQuestionCount) + " answers"; },
    };
    return RunDemoDataTool(tool, argc, argv);
}
