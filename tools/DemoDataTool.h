#pragma once
// The shape the demonstration-data tools share: read a text source, check
// it, write the file through an archive, and say what was written.
#include <functional>
#include <istream>
#include <string>

class CArchive;

struct DemoDataTool {
    const char* name;    // the command's name, for messages
    const char* usage;   // the usage line, ending in a newline
    const char* help;    // what --help adds after the usage line
    // Checks the source; false with "line N: reason" in *error.
    std::function<bool(const std::string& text, std::string* error)> parse;
    // Writes the checked data.
    std::function<void(CArchive& ar)> store;
    // What was written, after the file's name and ": ".
    std::function<std::string()> summary;
};

// Runs the tool on its command line: 0 when the file was written, 1 when
// the source is refused or the file cannot be written, 2 on wrong usage.
int RunDemoDataTool(const DemoDataTool& tool, int argc, char** argv);

// Reads the next line of a source into line without its comment (from #
// on) and counts it in number; false at the end of the text.
inline bool NextSourceLine(std::istream& in, std::string& line, int& number)
{
    if (!std::getline(in, line))
        return false;
    ++number;
    const auto hash = line.find('#');
    if (hash != std::string::npos)
        line.erase(hash);
    return true;
}

// The text without the blanks (spaces, tabs, carriage returns) around it.
inline std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}
