#pragma once
// The IDs headers' "#define NAME number" lines, as the resource compiler
// and the picture compiler read them: a name, a decimal or 0x number (or
// -1), and an optional // comment. Other lines are the header's own
// business and are skipped.
#include <string>
#include <string_view>
#include <vector>

struct IdDefine {
    std::string name;
    long long value = 0;
    int line = 0;
};

// The header's defines in their order; a #define line that is not of that
// form goes to badLines (its line number) instead.
std::vector<IdDefine> ParseIdDefines(std::string_view text, std::vector<int>* badLines);

// A name of a define: letters, digits and '_', not starting with a digit.
bool IsIdName(std::string_view text);
// A decimal or 0x hexadecimal number, with an optional '-'.
bool ParseIdNumber(std::string_view text, long long& value);
