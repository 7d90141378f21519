/*
 * Converts text between single-byte Windows-1252 and UTF-8, with one UTF-16 unit per character as
 * the step between. Going out, a byte becomes a character through g_high or by its own number and
 * is then encoded. Coming in, a sequence is checked in full before it is decoded and looked up.
 * Bad text raises no error: '?' takes its place.
 */
#include "platform/base/Cp1252.h"

namespace {
// Unicode characters of the bytes 0x80-0x9F.
constexpr char16_t g_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Without the range check the cast would drop the high bits, and U+10041 would come out as 'A'.
char CodePointToCp1252(char32_t cp)
{
    if (cp > 0xFFFF)
        return '?';
    return UnicodeToCp1252(static_cast<char16_t>(cp));
}

void AppendUtf8(std::string& out, char16_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // The euro sign, 0x20AC, gives E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}   // namespace

char16_t Cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return g_high[byte - 0x80];
    return byte;
}

char UnicodeToCp1252(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<char>(ch);
    // The five undefined positions hold their own number and so match themselves; other characters
    // from 0x80 to 0x9F give '?'.
    for (int i = 0; i < 32; ++i) {
        if (g_high[i] == ch)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// '?' is also the failure answer, so a real question mark has to be tested first.
bool IsCp1252Char(char16_t ch) { return ch == u'?' || UnicodeToCp1252(ch) != '?'; }

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // Length of the sequence and the range its second byte must lie
        // in, which rules out overlong forms, surrogates and code points
        // above U+10FFFF.
        std::size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            if (b == 0xE0)
                lo = 0xA0;
            else if (b == 0xED)
                hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            if (b == 0xF0)
                lo = 0x90;
            else if (b == 0xF4)
                hi = 0x8F;
        }
        // The length test comes first so that the reads below stay inside the text.
        bool valid = len != 0 && i + len <= n;
        if (valid) {
            const unsigned char second = static_cast<unsigned char>(text[i + 1]);
            valid = second >= lo && second <= hi;
            for (std::size_t k = 2; valid && k < len; ++k)
                valid = IsContinuation(static_cast<unsigned char>(text[i + k]));
        }
        // Only one byte is skipped and the next is examined afresh, so E2 41 gives "?A".
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
        char32_t cp = b & (0xFF >> (len + 1));
        for (std::size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += CodePointToCp1252(cp);
        i += len;
    }
    return out;
}
