// vxinitattr: writes the Attribute Ratings' demonstration data
// (InitAttributes.dat) from its text source.
#include <string>

#include "tools/AttributesDemoData.h"
#include "tools/DemoDataTool.h"

// Supplies the shared runner with three callbacks that work on one set of rating lists: parse the
// source text into it, serialize it, and describe it. RunDemoDataTool takes the command line and
// its result is the exit status.
int main(int argc, char** argv)
{
    // The callbacks hold a reference to this object, so they all see the lists that Parse filled.
    CAttributesDemoData data;
    const DemoDataTool tool{
        "vxinitattr",
        "usage: vxinitattr SOURCE.txt OUT/InitAttributes.dat\n",
        "Writes the Attribute Ratings' demonstration data: the character traits,\n"
        "activities and work contexts of the source, each a rating-list image.\n"
        "The source rates every attribute of the three tables once, under the\n"
        "headings [character traits], [activities] and [work contexts] in that\n"
        "order, one attribute a line: its group (+2, +1, 0, -1 or -2), then its\n"
        "name; # begins a comment.\n"
        "Exit status: 0 when the file was written, 1 when the source is refused\n"
        "(SOURCE: line N: reason on standard error) or the file cannot be written,\n"
        "2 on wrong usage.\n",
        [&](const std::string& text, std::string* error) { return data.Parse(text, error); },
        [&](CArchive& ar) { data.Serialize(ar); },
        [&] {
            std::string summary;
            // Joins count and heading for each list, with a comma before every one but the first:
            // counts of 3 and 5 give "3 ", the first heading, ", 5 " and the second heading.
            for (int i = 0; i < CAttributesDemoData::kListCount; ++i)
                summary += std::string(i ? ", " : "") + std::to_string(data.List(i).GetCount()) + " " +
                           CAttributesDemoData::Heading(i);
            return summary;
        },
    };
    return RunDemoDataTool(tool, argc, argv);
}
