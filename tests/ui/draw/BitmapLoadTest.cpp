// Bitmap resources: lookup by number and name, and CBitmap::LoadBitmap's
// reading of packed DIBs of every bit depth into 32-bit pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/BitmapResources.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "tests/support/ByteWriter.h"

namespace {

// The contents do not matter to the lookup tests, which compare addresses to tell which entry was
// found.
const BYTE kA[] = {1};
const BYTE kB[] = {2};
const BYTE kC[] = {3};
const BYTE kD[] = {4};

// Registers tables for one test and takes them away again.
class RegisteredBitmaps {
public:
    // The order of the list is the order of registration, and so the order of lookup. Only
    // pointers to the tables are kept, so a table must be declared before this object and live
    // longer.
    RegisteredBitmaps(std::initializer_list<std::pair<const BitmapResource*, int>> tables) : m_tables(tables)
    {
        for (const auto& t : m_tables)
            CBitmapResources::Register(t.first, t.second);
    }
    ~RegisteredBitmaps()
    {
        // This also runs for a table that the test has already unregistered, or that is listed
        // twice, so unregistering an absent table has to be harmless.
        for (const auto& t : m_tables)
            CBitmapResources::Unregister(t.first);
    }

private:
    // A copy, because the elements of an initializer list do not outlive the constructor call.
    std::vector<std::pair<const BitmapResource*, int>> m_tables;
};

// A packed DIB: 40-byte header, colour table (blue, green, red, 0), rows
// as given (already padded), in the order given.
std::vector<std::uint8_t> PackedDib(int width, int height, int bitCount, const std::vector<unsigned>& colors,
                                    const std::vector<std::uint8_t>& rows, DWORD compression = 0)
{
    ByteWriter w;
    // In order: header size, width, height, one plane, bits per pixel, compression, image size and
    // two resolutions. A negative height marks rows stored from the top down.
    w.Dword(40).Long(width).Long(height).Word(1).Word(bitCount).Dword(compression).Dword(0).Long(0).Long(0);
    // The number of colours is written out even when it is 0, as for the 24-bit picture, which has
    // no table.
    w.Dword(static_cast<std::uint32_t>(colors.size())).Dword(0);
    // Colours are given as 0xRRGGBB and written low byte first, so 0x123456 becomes the bytes 56
    // 34 12 00.
    for (unsigned c : colors)
        w.Byte(c & 0xFF).Byte((c >> 8) & 0xFF).Byte((c >> 16) & 0xFF).Byte(0);
    return w.Append(rows).bytes();
}

// The pixel's 0x00RRGGBB.
unsigned Pixel(const CBitmap& b, int x, int y) { return b.Image().pixel(x, y) & 0xFFFFFFu; }

}   // namespace

TEST(BitmapResources, AreFoundByNumberByNameInAnyCaseAndByHashNumber)
{
    // The two tables overlap in number 10 and, apart from case, in the name "Alpha", so the
    // results show which table wins.
    const BitmapResource first[] = {{10, "Alpha", kA, 1}, {11, nullptr, kB, 1}, {12, "beta", kC, 1}};
    const BitmapResource second[] = {{10, "Gamma", kD, 1}, {13, "alpha", kD, 1}};
    RegisteredBitmaps registered({{first, 3}, {second, 2}});

    // Digits after "#" are read as decimal: "#012" finds entry 12, where an octal reading would
    // give 10. Without the sign, "12" is a name that no entry has. An empty, malformed or
    // overflowing number finds nothing.
    const struct {
        const char* name;
        const BYTE* data;   // null: not found
    } cases[] = {
        {"Alpha", kA},
        {"ALPHA", kA},
        {"alpha", kA} /* the first table wins */,
        {"BETA", kC},
        {"gamma", kD},
        {"#11", kB},
        {"#012", kC},
        {"#99", nullptr},
        {"#", nullptr},
        {"#12x", nullptr},
        {"#99999999999", nullptr},
        {"12", nullptr},
        {"Alph", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BitmapResource* found = FindBitmapResource(c.name);
        EXPECT_EQ(found ? found->data : nullptr, c.data);
    }
    // The cast picks the name overload; a bare null would fit the number as well.
    EXPECT_EQ(FindBitmapResource(static_cast<const char*>(nullptr)), nullptr);
    ASSERT_NE(FindBitmapResource(10u), nullptr);
    EXPECT_EQ(FindBitmapResource(10u)->data, kA);
    // Number 13 belongs to the second table only, although its name is hidden by the first.
    EXPECT_EQ(FindBitmapResource(13u)->data, kD);
    EXPECT_EQ(FindBitmapResource(14u), nullptr);
}

TEST(BitmapResources, UnregisteringATableUncoversTheNextOneAndRegisteringTwiceCountsOnce)
{
    const BitmapResource first[] = {{20, "Shared", kA, 1}};
    const BitmapResource second[] = {{20, "Shared", kB, 1}};
    {
        RegisteredBitmaps registered({{first, 1}, {second, 1}, {first, 1}});
        EXPECT_EQ(FindBitmapResource(20u)->data, kA);
        // Had the repeated registration been stored again, the first table would still be found
        // after this one call.
        CBitmapResources::Unregister(first);
        EXPECT_EQ(FindBitmapResource(20u)->data, kB) << "a second registration is no second copy";
        EXPECT_EQ(FindBitmapResource("shared")->data, kB);
    }
    EXPECT_EQ(FindBitmapResource(20u), nullptr);
}

TEST(BitmapLoad, ReadsEveryBitDepthAndRowOrderIntoColourPixels)
{
    // Each picture is 3 x 2: top row red, green, blue; bottom row white,
    // black, grey (24-bit) or as the table allows.
    const std::vector<unsigned> rgb6 = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080};
    // Rows are padded to four bytes. In the 8-bit bottom-up case the first stored row, 3 4 5, is
    // the bottom one, and 0xEE is padding that must not be read as a pixel. With 4 bits, 0x34 0x50
    // gives the same indexes 3, 4, 5. With 1 bit, 0x40 starts 010 and 0xA0 starts 101, so the top
    // row is white, black, white.
    const struct {
        const char* what;
        std::vector<std::uint8_t> data;
        std::vector<unsigned> expected;   // top row first
    } cases[] = {
        {"8-bit bottom-up", PackedDib(3, 2, 8, rgb6, {3, 4, 5, 0xEE, 0, 1, 2, 0xEE}), rgb6},
        {"8-bit top-down", PackedDib(3, -2, 8, rgb6, {0, 1, 2, 0, 3, 4, 5, 0}), rgb6},
        {"4-bit, two pixels a byte, high nibble first", PackedDib(3, 2, 4, rgb6, {0x34, 0x50, 0, 0, 0x01, 0x20, 0, 0}),
         rgb6},
        {"1-bit, most significant bit leftmost",
         PackedDib(3, 2, 1, {0x000000, 0xFFFFFF}, {0x40, 0, 0, 0, 0xA0, 0, 0, 0}),
         {0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000}},
        {"24-bit, blue green red", PackedDib(3, 2, 24, {}, {0xFF, 0xFF, 0xFF, 0, 0,    0, 0x80, 0x80, 0x80, 0, 0, 0,
                                                            0,    0,    0xFF, 0, 0xFF, 0, 0xFF, 0,    0,    0, 0, 0}),
         rgb6},
        {"8-bit, an index beyond the colour table is black",
         PackedDib(3, 2, 8, {0x123456}, {0, 0, 0, 0, 0, 7, 0, 0}),
         {0x123456, 0x000000, 0x123456, 0x123456, 0x123456, 0x123456}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BitmapResource table[] = {{300, "PICTURE", c.data.data(), c.data.size()}};
        // Registered anew in each round, so number 300 and the name always lead to the picture of
        // this case.
        RegisteredBitmaps registered({{table, 1}});
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap("picture"));
        ASSERT_EQ(bitmap.GetSize(), CSize(3, 2));
        // Pixels are numbered along the rows from the top: pixel 4 is x = 1, y = 1.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Pixel(bitmap, i % 3, i / 3), c.expected[static_cast<std::size_t>(i)]) << "pixel " << i;
    }
}

TEST(BitmapLoad, ReadsABmpFileAndLoadsByNumber)
{
    const std::vector<std::uint8_t> dib = PackedDib(1, 1, 8, {0x00A0B0}, {0, 0, 0, 0});
    // Four stray bytes between the colour table and the pixels: only the
    // file header's offset finds them.
    ByteWriter file;
    // The file header takes 14 bytes. The pixels start at 14 + 40 for the picture header + 4 for
    // one colour + 4 stray bytes = 62.
    file.Chars("BM").Dword(static_cast<std::uint32_t>(14 + dib.size() + 4)).Word(0).Word(0).Dword(14 + 40 + 4 + 4);
    // The first 44 bytes are the picture header and its single colour; what follows in the DIB is
    // the pixel row.
    for (std::size_t i = 0; i < 44; ++i)
        file.Byte(dib[i]);
    // Read as an index, 0x77 would lie beyond the one-colour table and give black, so a reader
    // that ignores the offset fails the colour check.
    file.Byte(0x77).Byte(0x77).Byte(0x77).Byte(0x77);
    for (std::size_t i = 44; i < dib.size(); ++i)
        file.Byte(dib[i]);
    const BitmapResource table[] = {{301, nullptr, file.bytes().data(), file.size()}};
    RegisteredBitmaps registered({{table, 1}});
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(301u));
    EXPECT_EQ(Pixel(bitmap, 0, 0), 0x00A0B0u);
    EXPECT_FALSE(bitmap.LoadBitmap(301u)) << "a bitmap that is made is not loaded again";
    CBitmap other;
    EXPECT_FALSE(other.LoadBitmap(302u));
    // A number that is not found leaves the bitmap without a handle.
    EXPECT_EQ(other.GetSafeHandle(), nullptr);
}

TEST(BitmapLoad, RefusesPicturesItCannotReadOrWhosePixelsAreCutOff)
{
    const std::vector<std::uint8_t> good = PackedDib(3, 2, 8, {0xFFFFFF}, std::vector<std::uint8_t>(8, 0));
    // One byte short of the 40 + 4 + 8 bytes that the picture needs.
    const std::vector<std::uint8_t> truncated(good.begin(),
                                              good.begin() + static_cast<std::ptrdiff_t>(good.size() - 1));
    std::vector<std::uint8_t> noPlanes = good;
    // The plane count starts at byte 12, after the header size, width and height of four bytes
    // each.
    noPlanes[12] = 2;
    // Four bits can name 16 colours, and the table claims 17.
    std::vector<std::uint8_t> tooManyColours = PackedDib(3, 2, 4, std::vector<unsigned>(17, 0), {});
    const struct {
        const char* what;
        std::vector<std::uint8_t> data;
    } cases[] = {
        {"a row byte missing", truncated},
        {"run-length compressed", PackedDib(3, 2, 8, {0}, std::vector<std::uint8_t>(8, 0), 1)},
        {"16 bits a pixel", PackedDib(3, 2, 16, {}, std::vector<std::uint8_t>(16, 0))},
        {"two planes", noPlanes},
        {"more colours than 4 bits index", tooManyColours},
        {"width 0", PackedDib(0, 2, 8, {0}, {})},
        {"only the header size", std::vector<std::uint8_t>(good.begin(), good.begin() + 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BitmapResource table[] = {{303, nullptr, c.data.data(), c.data.size()}};
        RegisteredBitmaps registered({{table, 1}});
        CBitmap bitmap;
        EXPECT_FALSE(bitmap.LoadBitmap(303u));
        // A refused picture must not leave a half-made bitmap behind.
        EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    }
}

TEST(BitmapLoad, ALoadedBitmapDrawsThroughAMemoryDc)
{
    const std::vector<std::uint8_t> dib = PackedDib(2, 1, 8, {0x102030, 0x405060}, {1, 0, 0, 0});
    const BitmapResource table[] = {{304, "TWO", dib.data(), dib.size()}};
    RegisteredBitmaps registered({{table, 1}});
    CBitmap picture;
    ASSERT_TRUE(picture.LoadBitmap("#304"));
    // Each DC is declared after the bitmap it selects, so it is destroyed while that bitmap still
    // exists.
    CDC source;
    source.CreateCompatibleDC(nullptr);
    source.SelectObject(&picture);
    CBitmap target;
    target.CreateCompatibleBitmap(nullptr, 4, 1);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&target);
    // Two pixels land at x = 1 and 2. The row holds the indexes 1, 0, so the second colour comes
    // first; x = 0 and 3 keep the black of a new bitmap.
    dc.BitBlt(1, 0, 2, 1, &source, 0, 0, SRCCOPY);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(0x40, 0x50, 0x60));
    EXPECT_EQ(dc.GetPixel(2, 0), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(dc.GetPixel(3, 0), RGB(0, 0, 0));
}
