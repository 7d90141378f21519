#pragma once
// Conversion between the program's single-byte Windows-1252 text and
// Unicode. Bytes 0x00-0x7F and 0xA0-0xFF are the Unicode characters of the
// same number; 0x80-0x9F hold the code page's punctuation and letters
// (0x80 is the euro sign), except the five positions the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D), which stand for the C1 control
// characters of the same number in both directions, so that every byte
// survives a round trip through Unicode.
#include <string>
#include <string_view>

// The Unicode character of one byte.
char16_t Cp1252ToUnicode(unsigned char byte);
// The byte of one Unicode character, '?' when the code page lacks it.
char UnicodeToCp1252(char16_t ch);
// Whether the code page has the character (a surrogate half: never).
bool IsCp1252Char(char16_t ch);

std::string Cp1252ToUtf8(std::string_view text);
// Characters the code page lacks become '?'; so does every byte that is
// not part of a well-formed UTF-8 sequence (one '?' per such byte).
std::string Utf8ToCp1252(std::string_view text);
