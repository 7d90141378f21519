#pragma once
// Builds 8-bit bitmap images field by field, as the BMP format lays them
// out: BITMAPFILEHEADER (14 bytes: "BM", file size, two reserved words,
// offset of the pixels), BITMAPINFOHEADER (40 bytes), the colour table as
// blue, green, red, reserved quads, then the rows bottom-up, each padded
// to a multiple of 4 bytes. The fields are plain members so a test can
// break any one of them.
#include <cstdint>
#include <vector>

#include "tests/support/ByteWriter.h"

struct BmpImage {
    std::int32_t width = 5;
    std::int32_t height = 3;
    std::uint32_t headerSize = 40;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;   // written as given; 0 is common
    std::uint32_t colorsUsed = 0;
    std::uint32_t colorsWritten = 256;   // entries of the colour table
    std::uint32_t gap = 0;               // bytes between colour table and pixels
    std::int64_t offBitsAdjust = 0;      // added to the true pixel offset
    std::uint8_t padding = 0xEE;         // row padding bytes
    // Pixel (x, y), y from the top.
    std::uint8_t (*pixel)(int x, int y) = [](int x, int y) { return static_cast<std::uint8_t>(10 * (y + 1) + x); };
    // Colour entry i as blue, green, red, reserved.
    static std::uint32_t Color(std::uint32_t i)
    {
        return (i & 0xFF) | ((255 - (i & 0xFF)) << 8) | (((i * 7) & 0xFF) << 16) | 0x5A000000u;
    }

    int Stride() const { return (width + 3) & ~3; }

    // The bytes of a bitmap resource: no file header, pixels right after
    // the colour table.
    std::vector<std::uint8_t> Resource() const
    {
        ByteWriter w;
        InfoAndPixels(w, false);
        return w.bytes();
    }

    // The bytes of a .bmp file.
    std::vector<std::uint8_t> File() const
    {
        ByteWriter body;
        InfoAndPixels(body, true);
        const std::int64_t offBits = 14 + static_cast<std::int64_t>(headerSize) + 4 * colorsWritten + gap;
        ByteWriter w;
        w.Chars("BM")
            .Dword(static_cast<std::uint32_t>(14 + body.size()))
            .Word(0)
            .Word(0)
            .Dword(static_cast<std::uint32_t>(offBits + offBitsAdjust))
            .Append(body.bytes());
        return w.bytes();
    }

private:
    void InfoAndPixels(ByteWriter& w, bool withGap) const
    {
        w.Dword(headerSize)
            .Long(width)
            .Long(height)
            .Word(planes)
            .Word(bitCount)
            .Dword(compression)
            .Dword(sizeImage)
            .Long(2835)
            .Long(2835)
            .Dword(colorsUsed)
            .Dword(0);
        // A header size beyond any real one is written as a bare claim.
        for (std::uint32_t i = 40; i < headerSize && i < 1024; ++i)
            w.Byte(0);
        for (std::uint32_t i = 0; i < colorsWritten; ++i)
            w.Dword(Color(i));
        if (withGap)
            for (std::uint32_t i = 0; i < gap; ++i)
                w.Byte(0x77);
        const int rows = height < 0 ? -height : height;
        for (int row = 0; row < rows; ++row) {
            const int y = rows - 1 - row;   // bottom row first
            for (int x = 0; x < Stride(); ++x)
                w.Byte(x < width ? pixel(x, y) : padding);
        }
    }
};
