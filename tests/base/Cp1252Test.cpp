#include <gtest/gtest.h>

#include <string>

#include "platform/base/Cp1252.h"

namespace {

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUtf8)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(static_cast<unsigned char>(b))), static_cast<char>(b));
    }
}

TEST(Cp1252, HighRangeMapsToTheCodePagesCharacters)
{
    struct Case {
        unsigned char byte;
        char16_t unicode;
        const char* utf8;
    };
    const Case cases[] = {
        {0x80, u'\u20AC', "\xE2\x82\xAC"},   // euro sign
        {0x81, u'\u0081', "\xC2\x81"},       // undefined: the control character
        {0x85, u'\u2026', "\xE2\x80\xA6"},   // ellipsis
        {0x8D, u'\u008D', "\xC2\x8D"},     {0x8F, u'\u008F', "\xC2\x8F"}, {0x90, u'\u0090', "\xC2\x90"},
        {0x92, u'\u2019', "\xE2\x80\x99"},                                  // right single quote
        {0x97, u'\u2014', "\xE2\x80\x94"},                                  // em dash
        {0x99, u'\u2122', "\xE2\x84\xA2"},                                  // trade mark
        {0x9D, u'\u009D', "\xC2\x9D"},     {0x9F, u'\u0178', "\xC5\xB8"},   // Y with diaeresis
        {0xA0, u'\u00A0', "\xC2\xA0"},     {0xE9, u'\u00E9', "\xC3\xA9"}, {0x41, u'A', "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(Cp1252ToUnicode(c.byte), c.unicode);
        EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
    }
}

TEST(Cp1252, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    struct Case {
        char16_t unicode;
        char expected;
    };
    const Case cases[] = {
        {u'\u0080', '?'},   // C1 control whose byte holds the euro sign
        {u'\u009F', '?'},    {u'\u0100', '?'},    {u'\u4E2D', '?'},    {char16_t(0xD800), '?'},   // lone surrogate
        {u'\u20AC', '\x80'}, {u'\u009D', '\x9D'}, {u'\u00FF', '\xFF'}, {u'\0', '\0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.unicode));
        EXPECT_EQ(UnicodeToCp1252(c.unicode), c.expected);
    }
}

TEST(Cp1252, Utf8ConvertsCharacterByCharacterAndMarksBadBytes)
{
    struct Case {
        const char* utf8;
        const char* expected;
    };
    const Case cases[] = {
        {"caf\xC3\xA9 \xE2\x80\x9Cok\xE2\x80\x9D", "caf\xE9 \x93ok\x94"},
        {"\xE4\xB8\xAD!", "?!"},         // unmappable three-byte character
        {"a\xF0\x9F\x98\x80z", "a?z"},   // outside the 16-bit range: one '?'
        {"\xC2\x80", "?"},               // U+0080 is not byte 0x80
        {"\x80x", "?x"},                 // stray continuation byte
        {"\xE2\x82", "??"},              // cut off at the end
        {"\xE2\x82"
         "A",
         "??A"},                        // cut off before a letter
        {"\xC0\xAF", "??"},             // overlong '/'
        {"\xE0\x80\xAF", "???"},        // overlong three-byte form
        {"\xED\xA0\x80", "???"},        // encoded surrogate
        {"\xF4\x90\x80\x80", "????"},   // above U+10FFFF
        {"\xFF\xFE", "??"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.expected);
    }
}

}   // namespace
