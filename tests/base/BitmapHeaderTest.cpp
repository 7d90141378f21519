// Reading a picture's header: where it lies in a .bmp file or a packed DIB,
// and its fields from a core or an info header, never past the bytes given.
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/BitmapHeader.h"
#include "platform/base/ByteOrder.h"

namespace {

using Bytes = std::vector<BYTE>;

// A 40-byte info header of a 3 x -2 (top-down) 8-bit picture of 16 colours.
Bytes InfoHeader()
{
    Bytes h(40, 0);
    PutLittleEndian<DWORD>(&h[0], 40);
    PutLittleEndian<LONG>(&h[4], 3);
    PutLittleEndian<LONG>(&h[8], -2);
    PutLittleEndian<WORD>(&h[12], 1);
    PutLittleEndian<WORD>(&h[14], 8);
    PutLittleEndian<LONG>(&h[24], 2835);
    PutLittleEndian<LONG>(&h[28], 2836);
    PutLittleEndian<DWORD>(&h[32], 16);
    PutLittleEndian<DWORD>(&h[36], 5);
    return h;
}

TEST(BitmapHeaderTest, ReadsTheFieldsOfAnInfoHeader)
{
    const Bytes h = InfoHeader();
    BitmapHeaderFields f;
    ASSERT_TRUE(ReadBitmapHeader(h.data(), h.size(), &f));
    EXPECT_FALSE(f.core);
    EXPECT_EQ(f.size, 40u);
    EXPECT_EQ(f.width, 3);
    EXPECT_EQ(f.height, -2);
    EXPECT_EQ(f.planes, 1);
    EXPECT_EQ(f.bitCount, 8);
    EXPECT_EQ(f.compression, BI_RGB);
    EXPECT_EQ(f.xPelsPerMeter, 2835);
    EXPECT_EQ(f.yPelsPerMeter, 2836);
    EXPECT_EQ(f.colorsUsed, 16u);
    EXPECT_EQ(f.colorsImportant, 5u);
}

TEST(BitmapHeaderTest, ReadsACoreHeadersWordFieldsAndNothingAfterThem)
{
    Bytes h(12, 0);
    PutLittleEndian<DWORD>(&h[0], 12);
    PutLittleEndian<WORD>(&h[4], 640);
    PutLittleEndian<WORD>(&h[6], 480);
    PutLittleEndian<WORD>(&h[8], 1);
    PutLittleEndian<WORD>(&h[10], 4);
    BitmapHeaderFields f;
    ASSERT_TRUE(ReadBitmapHeader(h.data(), h.size(), &f));
    EXPECT_TRUE(f.core);
    EXPECT_EQ(f.width, 640);
    EXPECT_EQ(f.height, 480);
    EXPECT_EQ(f.bitCount, 4);
    EXPECT_EQ(f.colorsUsed, 0u);
    EXPECT_EQ(f.compression, BI_RGB);
    EXPECT_FALSE(ReadBitmapHeader(h.data(), 11, &f));
}

TEST(BitmapHeaderTest, RefusesHeadersCutShort)
{
    const Bytes h = InfoHeader();
    BitmapHeaderFields f;
    EXPECT_FALSE(ReadBitmapHeader(nullptr, 40, &f));
    EXPECT_FALSE(ReadBitmapHeader(h.data(), 3, &f));
    EXPECT_FALSE(ReadBitmapHeader(h.data(), 39, &f));
    // A longer header's own size is the reader's to check against the bytes.
    Bytes longer = h;
    PutLittleEndian<DWORD>(&longer[0], 108);
    ASSERT_TRUE(ReadBitmapHeader(longer.data(), longer.size(), &f));
    EXPECT_EQ(f.size, 108u);
}

TEST(BitmapHeaderTest, FindsTheHeaderOfAFileAndOfAPackedPicture)
{
    const Bytes info = InfoHeader();
    BitmapBytes b;
    ASSERT_TRUE(LocateBitmapHeader(info.data(), info.size(), &b));
    EXPECT_FALSE(b.file);
    EXPECT_EQ(b.header, info.data());
    EXPECT_EQ(b.headerBytes, info.size());

    Bytes file(14, 0);
    file[0] = 'B';
    file[1] = 'M';
    PutLittleEndian<DWORD>(&file[10], 118);
    file.insert(file.end(), info.begin(), info.end());
    ASSERT_TRUE(LocateBitmapHeader(file.data(), file.size(), &b));
    EXPECT_TRUE(b.file);
    EXPECT_EQ(b.header, file.data() + 14);
    EXPECT_EQ(b.headerBytes, info.size());
    EXPECT_EQ(b.pixelsOffset, 118u);

    // "BM" without the rest of a file header is no picture.
    EXPECT_FALSE(LocateBitmapHeader(file.data(), 13, &b));
}

}   // namespace
