#include "framework/NumberedLine.h"

#include <cstdio>

char* FormatNumberedLine(int number, const char* text, char* out)
{
    // Callers size out for the text; the number and its blanks take at
    // most 16 more characters.
    std::sprintf(out, number > 9 ? "%d.\t%s" : "  %d.\t%s", number, text ? text : "");
    return out;
}
