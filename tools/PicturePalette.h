#pragma once
// CPicturePalette: the 256 colours every picture of a picture set is
// reduced to. The built-in palette holds the 20 static colours of a
// 256-colour display at both ends (as a system palette has them), a
// 6 x 6 x 6 colour cube (levels 0, 51, 102, 153, 204, 255) and 20 greys
// between; a palette file gives the colours itself. Pictures are reduced
// by the nearest colour, without dithering, so artwork drawn in the
// palette's colours comes out exact.
#include <array>
#include <string>

#include "platform/base/BitmapInfo.h"

class CPicturePalette {
public:
    static constexpr int kSize = 256;

    // The built-in palette.
    CPicturePalette();

    // A palette file: one colour a line, "red green blue" in 0..255, '#'
    // starts a comment; at most 256 colours, the entries after the last
    // one given are black. false with a message on an error.
    bool Parse(const std::string& text, std::string* error);
    bool Load(const std::string& path, std::string* error);

    // 0x00RRGGBB.
    unsigned Color(int index) const { return m_colors[static_cast<std::size_t>(index)]; }
    // The entry nearest to 0x00RRGGBB (least squared distance in red, green
    // and blue; the first of equals).
    int Nearest(unsigned rgb) const;
    // The colour table of the pictures.
    void FillColorTable(RGBQUAD* table) const;

private:
    std::array<unsigned, kSize> m_colors{};
};
