#pragma once
// CPictureList: the pictures of one picture set, read from a picture list.
// One picture a line: its number, its name ("-" for none), its SVG file
// (relative to the list's folder) and its width and height in pixels;
// fields are separated by blanks, '#' starts a comment, blank lines are
// skipped. A line `include "X.h"` reads the #define lines of an IDs header
// (relative to the list's folder), after which a picture's number may be
// given by its name. A toolbar strip is one picture whose SVG draws all its
// images side by side.
#include <map>
#include <string>
#include <vector>

class CPictureList {
public:
    struct Entry {
        unsigned id = 0;
        std::string name;      // empty: no name
        std::string svgPath;   // as the list gives it
        int width = 0;
        int height = 0;
        int line = 0;   // in the list, for messages
    };

    // Reads the list text; false with a message naming the line on the
    // first error (a missing field, a number that is no number or known
    // name, a size outside 1..4096, a number or name used twice, a header
    // that cannot be read).
    bool Parse(const std::string& text, std::string* error);
    bool Load(const std::string& path, std::string* error);

    const std::vector<Entry>& Entries() const { return m_entries; }
    // The folder the list was loaded from (with a trailing '/'), or empty.
    const std::string& BaseDir() const { return m_baseDir; }
    // The headers the list included, as their paths were opened.
    const std::vector<std::string>& Headers() const { return m_headers; }
    std::string ResolvePath(const Entry& entry) const;

private:
    bool Include(const std::string& file, std::string* message);

    std::vector<Entry> m_entries;
    std::string m_baseDir;
    std::vector<std::string> m_headers;
    std::map<std::string, long long> m_names;
};
