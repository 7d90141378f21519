/*
 * Reads a picture list into entries, one text line at a time, stopping at the first fault. Load
 * fixes the base folder and hands the text to Parse, which sends include lines to Include and
 * turns the other non-blank lines into entries. Include fills the name table that later lines look
 * their picture numbers up in, so a header has to come before the lines that use its names.
 * ResolvePath joins an entry's path to the same base folder.
 */
#include "tools/PictureList.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/IdHeader.h"

namespace {

constexpr int kMaxSize = 4096;

// Accepts plain decimal digits only: empty text, a sign or a blank fails. *value is written only
// on success.
bool ParseNumber(const std::string& text, unsigned long max, unsigned long* value)
{
    if (text.empty() || text.size() > 10)
        return false;
    unsigned long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<unsigned long>(c - '0');
    }
    if (v > max)
        return false;
    *value = v;
    return true;
}

// The cast to unsigned char matters because toupper is undefined for negative char values, which
// bytes above 0x7F can be.
std::string Upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}   // namespace

bool CPictureList::Include(const std::string& file, std::string* message)
{
    // With no base folder, as when Parse is called without Load, a relative name is opened from
    // the working directory.
    const std::string path = !file.empty() && file[0] == '/' ? file : m_baseDir + file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *message = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Recorded before the defines are checked, so Headers() also names a header whose contents are
    // then rejected.
    m_headers.push_back(path);
    std::vector<int> badLines;
    for (const IdDefine& define : ParseIdDefines(text.str(), &badLines)) {
        auto [it, inserted] = m_names.emplace(define.name, define.value);
        // Repeating a name with the same value is accepted, so the same header may be included
        // twice.
        if (!inserted && it->second != define.value) {
            *message = path + ":" + std::to_string(define.line) + ": " + define.name + " is defined twice";
            return false;
        }
    }
    if (!badLines.empty()) {
        *message = path + ":" + std::to_string(badLines.front()) + ": expected: #define <name> <number>";
        return false;
    }
    return true;
}

// Starts afresh on each call but keeps m_baseDir, which Load sets beforehand. On failure no
// entries remain, while the headers read so far do.
bool CPictureList::Parse(const std::string& text, std::string* error)
{
    m_entries.clear();
    m_headers.clear();
    m_names.clear();
    std::set<unsigned> ids;
    std::set<std::string> names;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Captures the line counter by reference, so the message carries the line being read at the
    // time of the call.
    auto fail = [&](const std::string& message) {
        if (error)
            *error = "line " + std::to_string(number) + ": " + message;
        m_entries.clear();
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // The cut comes before any splitting, so neither a path nor a quoted header name can
        // contain '#'.
        const auto hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;)
            f.push_back(w);
        if (f.empty())
            continue;
        if (f[0] == "include") {
            std::string message;
            // Three characters are the least that hold two quotes and a name. Fields split at
            // blanks, so a header name with a blank in it fails here.
            if (f.size() != 2 || f[1].size() < 3 || f[1].front() != '"' || f[1].back() != '"')
                return fail("expected: include \"header\"");
            if (!Include(f[1].substr(1, f[1].size() - 2), &message))
                return fail(message);
            continue;
        }
        if (f.size() != 5)
            return fail("expected: id name svg-file width height");
        Entry e;
        unsigned long id = 0, width = 0, height = 0;
        // Defined names are tried before digits. A header may define a value outside 0..0xFFFF; it
        // is refused only when a picture uses it.
        if (const auto named = m_names.find(f[0]); named != m_names.end()) {
            if (named->second < 0 || named->second > 0xFFFF)
                return fail("bad picture number " + f[0] + " = " + std::to_string(named->second));
            id = static_cast<unsigned long>(named->second);
        } else if (!ParseNumber(f[0], 0xFFFF, &id)) {
            return fail("bad picture number \"" + f[0] + "\"");
        }
        if (!ParseNumber(f[3], kMaxSize, &width) || width == 0 || !ParseNumber(f[4], kMaxSize, &height) || height == 0)
            return fail("bad size " + f[3] + " x " + f[4]);
        e.id = static_cast<unsigned>(id);
        e.name = f[1] == "-" ? std::string() : f[1];
        e.svgPath = f[2];
        e.width = static_cast<int>(width);
        e.height = static_cast<int>(height);
        e.line = number;
        // Compares values, not spellings: a defined name equal to 130 clashes with a literal 130.
        if (!ids.insert(e.id).second)
            return fail("picture number " + f[0] + " used twice");
        // Names clash regardless of case, so "Tools" and "TOOLS" cannot both appear, though the
        // entry keeps its own spelling.
        if (!e.name.empty() && !names.insert(Upper(e.name)).second)
            return fail("picture name " + e.name + " used twice");
        m_entries.push_back(e);
    }
    return true;
}

bool CPictureList::Load(const std::string& path, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error)
            *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    const auto slash = path.rfind('/');
    // Must be set before Parse, since Include depends on it. "art/main.lst" gives "art/", and a
    // path without a slash gives an empty folder.
    m_baseDir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    if (!Parse(text.str(), error)) {
        if (error)
            *error = path + ": " + *error;
        return false;
    }
    return true;
}

std::string CPictureList::ResolvePath(const Entry& entry) const
{
    if (!entry.svgPath.empty() && entry.svgPath[0] == '/')
        return entry.svgPath;
    return m_baseDir + entry.svgPath;
}
