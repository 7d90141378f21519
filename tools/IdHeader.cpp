/*
 * Collects the "#define NAME number" lines of a header text. ParseIdDefines cuts the text into
 * lines, splits each into words and lets IsIdName and ParseIdNumber decide whether a define is
 * well formed; other lines are passed over.
 */
#include "tools/IdHeader.h"

#include <cctype>
#include <charconv>
#include <sstream>

bool IsIdName(std::string_view text)
{
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    for (char ch : text) {
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_')
            return false;
    }
    return true;
}

// "-0x10" gives -16. On failure value may already have changed: "12ab" stores 12 before the
// leftover letters are noticed.
bool ParseIdNumber(std::string_view text, long long& value)
{
    int base = 10;
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // A bare "0x" is too short for this branch, so it is read as decimal and refused at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    if (negative)
        value = -value;
    return true;
}

std::vector<IdDefine> ParseIdDefines(std::string_view text, std::vector<int>* badLines)
{
    std::vector<IdDefine> defines;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos)
            eol = text.size();
        std::string line(text.substr(pos, eol - pos));
        pos = eol + 1;
        ++lineNumber;
        std::istringstream words(line.substr(0, line.find("//")));
        std::string hash, name, value, extra;
        words >> hash;
        // Accepts "# define" by joining the lone '#' to the next word.
        if (hash == "#") {
            words >> hash;
            hash = "#" + hash;
        }
        if (hash != "#define")
            continue;
        // Missing words stay empty, so a define without a number fails the number test and counts
        // as a bad line.
        words >> name >> value >> extra;
        IdDefine define{name, 0, lineNumber};
        if (!IsIdName(name) || !ParseIdNumber(value, define.value) || !extra.empty()) {
            if (badLines)
                badLines->push_back(lineNumber);
            continue;
        }
        defines.push_back(define);
    }
    return defines;
}
