#pragma once
// How the file dumper shows the program's texts: quoted, with tabs, line
// ends, quotes and other control bytes escaped, and converted from
// Windows-1252 to UTF-8 like the terminal.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/base/Cp1252.h"
#include "platform/base/String.h"

inline std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\t') {
            out += "\\t";
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return Cp1252ToUtf8(out + "\"");
}

inline std::string Quoted(const CString& text) { return Quoted(text.view()); }
inline std::string Quoted(const char* text) { return Quoted(std::string_view(text ? text : "")); }
