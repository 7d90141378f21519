/*
 * Holds the 256 colours as 0x00RRGGBB values and matches other colours against them. The
 * constructor fills in the built-in set; Parse, or Load through it, replaces the whole set at
 * once. Nearest and FillColorTable read the same array, so an index from the one fits the table
 * written by the other as long as no new palette is parsed in between.
 */
#include "tools/PicturePalette.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The static colours of a 256-colour display: ten at the start of the
// system palette, ten at its end.
constexpr unsigned kLowStatic[10] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                                     0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0};
constexpr unsigned kHighStatic[10] = {0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00,
                                      0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
// Greys the cube and the static colours lack; 0xDF is the light edge of
// three-dimensional frames.
constexpr unsigned kGreys[20] = {0x08, 0x10, 0x18, 0x20, 0x28, 0x40, 0x48, 0x58, 0x60, 0x70,
                                 0x78, 0x88, 0x90, 0xA8, 0xB0, 0xB8, 0xD0, 0xDF, 0xE8, 0xF0};

}   // namespace

// The four groups fill the array exactly: 10 + 216 + 20 + 10 = 256. Changing the size of one means
// changing another, as nothing checks the index.
CPicturePalette::CPicturePalette()
{
    std::size_t i = 0;
    for (unsigned c : kLowStatic)
        m_colors[i++] = c;
    // Red varies slowest, so a cube colour sits at 10 + 36r + 6g + b. Levels 1, 2, 3 give index 61
    // and colour 0x336699.
    for (unsigned r = 0; r < 6; ++r)
        for (unsigned g = 0; g < 6; ++g)
            for (unsigned b = 0; b < 6; ++b)
                m_colors[i++] = (r * 51) << 16 | (g * 51) << 8 | (b * 51);
    for (unsigned v : kGreys)
        m_colors[i++] = v << 16 | v << 8 | v;
    for (unsigned c : kHighStatic)
        m_colors[i++] = c;
}

bool CPicturePalette::Parse(const std::string& text, std::string* error)
{
    // Colours gather in a zeroed local array, so a failed parse leaves the current palette
    // untouched and unfilled entries end up black.
    std::array<unsigned, kSize> colors{};
    std::istringstream in(text);
    std::string line;
    int number = 0;
    int count = 0;
    while (std::getline(in, line)) {
        ++number;
        const auto hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream fields(line);
        std::vector<long> values;
        std::string word;
        bool bad = false;
        while (fields >> word) {
            char* end = nullptr;
            const long v = std::strtol(word.c_str(), &end, 10);
            // A character left after the digits marks the word as bad, as in "12x". A number too
            // large for long is clamped by strtol and fails the range test.
            if (*end || v < 0 || v > 255)
                bad = true;
            values.push_back(v);
        }
        if (values.empty() && !bad)
            continue;
        // Once 256 colours are in, a further non-blank line fails with the "more than 256"
        // message, whatever it contains.
        if (bad || values.size() != 3 || count == kSize) {
            if (error)
                *error = "line " + std::to_string(number) +
                         (count == kSize ? ": more than 256 colours" : ": expected: red green blue (0..255)");
            return false;
        }
        colors[static_cast<std::size_t>(count++)] = static_cast<unsigned>(values[0] << 16 | values[1] << 8 | values[2]);
    }
    m_colors = colors;
    return true;
}

bool CPicturePalette::Load(const std::string& path, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error)
            *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!Parse(text.str(), error)) {
        if (error)
            *error = path + ": " + *error;
        return false;
    }
    return true;
}

// Bits above the low 24 are ignored, so a colour with an alpha byte matches the same entry as one
// without.
int CPicturePalette::Nearest(unsigned rgb) const
{
    const int red = static_cast<int>((rgb >> 16) & 0xFF);
    const int green = static_cast<int>((rgb >> 8) & 0xFF);
    const int blue = static_cast<int>(rgb & 0xFF);
    return NearestColorIndex(kSize, red, green, blue, [this](int i) { return m_colors[static_cast<std::size_t>(i)]; });
}

// The caller provides room for kSize entries. RGBQUAD stores blue first, so 0x336699 becomes the
// bytes 0x99, 0x66, 0x33, 0.
void CPicturePalette::FillColorTable(RGBQUAD* table) const
{
    for (int i = 0; i < kSize; ++i) {
        const unsigned c = m_colors[static_cast<std::size_t>(i)];
        table[i] = RGBQUAD{static_cast<BYTE>(c & 0xFF), static_cast<BYTE>((c >> 8) & 0xFF),
                           static_cast<BYTE>((c >> 16) & 0xFF), 0};
    }
}
