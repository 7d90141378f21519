/*
 * Checks the 8-bit picture class CDIB: how it is created, loaded from bytes, attached to foreign
 * pixels, mapped to a palette and copied. BmpImage supplies valid bitmap bytes that a test can
 * spoil one field at a time, and a refused operation is expected to leave the old picture
 * untouched. Results are mostly compared as whole buffers through AllBytes, so stray writes into
 * row padding are noticed as well. The CopyBits tests measure it against Expected, a slow
 * pixel-by-pixel model that must be run before the copy changes the target. The bitmap finder is
 * shared by the whole class, so the test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/DIB.h"
#include "framework/DIBPalette.h"
#include "tests/framework/BmpImage.h"

namespace {

// Fills every pixel with a value derived from its position.
void Paint(CDIB& dib, BYTE (*value)(int x, int y))
{
    // Pixels are reached through GetPixelAddress, so value receives top-down coordinates and the
    // padding bytes at the row ends stay as they were.
    for (int y = 0; y < dib.GetDibHeight(); ++y)
        for (int x = 0; x < dib.GetDibWidth(); ++x)
            *dib.GetPixelAddress(x, y) = value(x, y);
}

// Returns a copy of the stored buffer, bottom row first and padding included, so a snapshot taken
// before an operation stays valid for comparison after it.
std::vector<BYTE> AllBytes(const CDIB& dib)
{
    const BYTE* bits = dib.GetBits();
    // The cast makes the product a std::size_t instead of an int.
    return std::vector<BYTE>(bits, bits + static_cast<std::size_t>(dib.GetStride()) * dib.GetDibHeight());
}

// Compares a table entry with a packed colour whose lowest byte is blue, then green, red and the
// reserved byte. For example, 0x5A030201 stands for blue 1, green 2, red 3 and reserved 0x5A.
void ExpectTableColor(const RGBQUAD& c, std::uint32_t bgrx)
{
    EXPECT_EQ(c.rgbBlue, bgrx & 0xFF);
    EXPECT_EQ(c.rgbGreen, (bgrx >> 8) & 0xFF);
    EXPECT_EQ(c.rgbRed, (bgrx >> 16) & 0xFF);
    EXPECT_EQ(c.rgbReserved, bgrx >> 24);
}

}   // namespace

TEST(DIB, FreshPictureIsSixteenSquareGreyRampWithEveryPixelZero)
{
    CDIB dib;
    EXPECT_EQ(dib.GetWidth(), 16);
    EXPECT_EQ(dib.GetHeight(), 16);
    EXPECT_EQ(dib.GetStride(), 16);
    EXPECT_TRUE(dib.OwnsBits());
    const BITMAPINFOHEADER& h = dib.GetInfo()->bmiHeader;
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, 8);
    EXPECT_EQ(h.biCompression, 0u);
    EXPECT_EQ(h.biSizeImage, 0u);
    // Zero means the full table for the bit count, which is why GetNumColors still gives 256 for 8
    // bits.
    EXPECT_EQ(h.biClrUsed, 0u);
    EXPECT_EQ(dib.GetNumColors(), 256);
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& c = dib.GetColorTable()[i];
        ASSERT_TRUE(c.rgbRed == i && c.rgbGreen == i && c.rgbBlue == i && c.rgbReserved == 0) << i;
    }
    for (BYTE b : AllBytes(dib))
        ASSERT_EQ(b, 0);
    // The rectangle starts with values that differ from the expected ones on all four sides, so
    // GetRect has to write each of them.
    CRect r(9, 9, 9, 9);
    dib.GetRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 16, 16));
}

// The class is found by its name at run time and comes back as a plain CObject, which the caller
// owns and must delete.
TEST(DIB, IsCreatableByName)
{
    CObject* object = CRuntimeClass::CreateObject("CDIB");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CDIB)));
    EXPECT_EQ(static_cast<CDIB*>(object)->GetWidth(), 16);
    delete object;
}

// The stride is the width rounded up to the next multiple of four: 13 gives 16, 16 stays 16 and 17
// gives 20.
TEST(DIB, RowsArePaddedToMultiplesOfFourBytes)
{
    const struct {
        int width, stride;
    } cases[] = {{1, 4}, {3, 4}, {4, 4}, {13, 16}, {16, 16}, {17, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        CDIB dib;
        ASSERT_TRUE(dib.Create(c.width, 2));
        EXPECT_EQ(dib.GetStride(), c.stride);
        // With two rows stored bottom-up, the top row is the second one in memory, exactly one
        // stride after the start.
        EXPECT_EQ(dib.GetBits() + c.stride, dib.GetPixelAddress(0, 0));
    }
}

// The sizes must be checked before anything is replaced. A refused Create therefore keeps not only
// the old width and height but also the same pixel block, as the unchanged pointer shows.
TEST(DIB, CreateRefusesSizesOutsideRangeAndKeepsThePicture)
{
    const struct {
        int width, height;
    } cases[] = {{0, 5}, {5, 0}, {-1, 5}, {5, -1}, {CDIB::kMaxDimension + 1, 1}, {1, CDIB::kMaxDimension + 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        CDIB dib;
        ASSERT_TRUE(dib.Create(7, 3));
        BYTE* bits = dib.GetBits();
        EXPECT_FALSE(dib.Create(c.width, c.height));
        EXPECT_EQ(dib.GetWidth(), 7);
        EXPECT_EQ(dib.GetHeight(), 3);
        EXPECT_EQ(dib.GetBits(), bits);
    }
}

TEST(DIB, PixelsAreAddressedFromTheTopWithRowsStoredBottomUp)
{
    CDIB dib;
    ASSERT_TRUE(dib.Create(5, 3));
    // (0, 0) is the first byte of the last stored row; (x, y) lies at
    // bits + (height - y - 1) * stride + x.
    EXPECT_EQ(dib.GetPixelAddress(0, 0), dib.GetBits() + 2 * 8);
    // Five pixels are padded to a stride of 8, and the top row of three begins after two stored
    // rows, at offset 16.
    EXPECT_EQ(dib.GetPixelAddress(4, 0), dib.GetBits() + 2 * 8 + 4);
    EXPECT_EQ(dib.GetPixelAddress(1, 1), dib.GetBits() + 8 + 1);
    EXPECT_EQ(dib.GetPixelAddress(4, 2), dib.GetBits() + 4);

    // Coordinates one step past each edge, negative ones and a huge one must all give null. (5, 0)
    // would still land inside the buffer, at offset 21, but that byte is padding and not a pixel.
    const struct {
        int x, y;
    } outside[] = {{5, 0}, {0, 3}, {-1, 0}, {0, -1}, {-1, -1}, {5, 3}, {1 << 30, 0}};
    for (const auto& p : outside) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_EQ(dib.GetPixelAddress(p.x, p.y), nullptr);
    }
}

TEST(DIB, LoadsAnEightBitFileImage)
{
    BmpImage bmp;   // 5 x 3, 256 colours, image size 0
    const std::vector<BYTE> file = bmp.File();
    // File header, info header, 256 colours of four bytes, and three rows padded from 5 to 8
    // bytes: 1102 bytes in all.
    ASSERT_EQ(file.size(), 14u + 40 + 1024 + 8 * 3);

    CDIB dib;
    ASSERT_TRUE(dib.LoadFromMemory(file.data(), file.size()));
    EXPECT_EQ(dib.GetWidth(), 5);
    EXPECT_EQ(dib.GetHeight(), 3);
    EXPECT_EQ(dib.GetStride(), 8);
    EXPECT_TRUE(dib.OwnsBits());
    const BITMAPINFOHEADER& h = dib.GetInfo()->bmiHeader;
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biBitCount, 8);
    EXPECT_EQ(h.biSizeImage, 24u);   // computed from the rows
    EXPECT_EQ(h.biXPelsPerMeter, 2835);
    EXPECT_EQ(dib.GetNumColors(), 256);
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        ExpectTableColor(dib.GetColorTable()[i], BmpImage::Color(i));
    }
    // The file's pixels count in tens by row and in ones by column, from 10 at the top left to 34
    // at the bottom right, so a flipped or shifted picture cannot pass.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(*dib.GetPixelAddress(x, y), 10 * (y + 1) + x) << x << ", " << y;
    // The stored bytes, padding included, are the file's rows.
    EXPECT_EQ(AllBytes(dib), std::vector<BYTE>(file.end() - 24, file.end()));
}

// Without a file header there is no stored pixel offset, so the pixels have to be found from the
// header and the colour table: with 20 colours they begin at 40 + 20 * 4 = 120.
TEST(DIB, LoadsABitmapResourceWithoutFileHeader)
{
    BmpImage bmp;
    bmp.colorsUsed = 20;
    bmp.colorsWritten = 20;
    bmp.sizeImage = 24;
    const std::vector<BYTE> resource = bmp.Resource();

    CDIB dib;
    ASSERT_TRUE(dib.LoadFromMemory(resource.data(), resource.size()));
    EXPECT_EQ(dib.GetNumColors(), 20);
    EXPECT_EQ(dib.GetInfo()->bmiHeader.biClrUsed, 20u);
    for (int i = 0; i < 20; ++i)
        ExpectTableColor(dib.GetColorTable()[i], BmpImage::Color(i));
    // The block always has room for 256 colours; the unused ones are clear.
    for (int i = 20; i < 256; ++i)
        ExpectTableColor(dib.GetColorTable()[i], 0);
    // These values come out right only if the short table was taken as 20 entries and not as 256.
    EXPECT_EQ(*dib.GetPixelAddress(0, 0), 10);
    EXPECT_EQ(*dib.GetPixelAddress(4, 2), 34);
}

TEST(DIB, FileImagePixelsAreFoundThroughTheirOffset)
{
    BmpImage bmp;
    // Extra bytes between the colour table and the pixels mean that adding up header and table
    // sizes gives the wrong place; only the offset in the file header is right.
    bmp.gap = 6;
    bmp.headerSize = 124;   // a longer header begins with the same 40 bytes
    bmp.colorsWritten = 3;
    bmp.colorsUsed = 3;
    const std::vector<BYTE> file = bmp.File();

    CDIB dib;
    ASSERT_TRUE(dib.LoadFromMemory(file.data(), file.size()));
    // The long header is cut down to the plain 40-byte one, while the colour table must still be
    // looked for after all 124 bytes.
    EXPECT_EQ(dib.GetInfo()->bmiHeader.biSize, 40u);
    ExpectTableColor(dib.GetColorTable()[2], BmpImage::Color(2));
    ExpectTableColor(dib.GetColorTable()[3], 0);
    EXPECT_EQ(*dib.GetPixelAddress(0, 0), 10);
    EXPECT_EQ(*dib.GetPixelAddress(3, 1), 23);
}

// Each case spoils one property of an otherwise loadable bitmap, so a refusal can be traced to
// that property.
TEST(DIB, RefusesBitmapsItCannotShowAndKeepsThePicture)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*change)(BmpImage&);
        // Chooses between the form with a file header and the bare resource form; the cases that
        // alter the pixel offset need the former.
        bool asFile;
    };
    // The true pixel offset is 14 + 40 + 1024 = 1078, and offBitsAdjust is added to it. So -4
    // overlaps the last colour, -1078 gives 0, and +1 makes the last row end one byte beyond the
    // data.
    const Case cases[] = {
        {"4 bits per pixel",
         [](BmpImage& b) {
             // The table size is changed along with the bit count, so the data stay consistent and
             // the depth itself is the reason to refuse.
             b.bitCount = 4;
             b.colorsWritten = 16;
         },
         true},
        {"24 bits per pixel",
         [](BmpImage& b) {
             b.bitCount = 24;
             b.colorsWritten = 0;
         },
         true},
        {"RLE8 compression", [](BmpImage& b) { b.compression = 1; }, true},
        {"two planes", [](BmpImage& b) { b.planes = 2; }, true},
        {"top-down rows", [](BmpImage& b) { b.height = -3; }, true},
        {"zero width", [](BmpImage& b) { b.width = 0; }, true},
        {"zero height", [](BmpImage& b) { b.height = 0; }, false},
        {"negative width", [](BmpImage& b) { b.width = -5; }, false},
        {"oversized width", [](BmpImage& b) { b.width = CDIB::kMaxDimension + 1; }, false},
        {"core header", [](BmpImage& b) { b.headerSize = 12; }, true},
        {"header size 39", [](BmpImage& b) { b.headerSize = 39; }, false},
        {"header longer than the data", [](BmpImage& b) { b.headerSize = 0x7FFFFFF0; }, true},
        {"more than 256 colours",
         [](BmpImage& b) {
             // All 257 colours are really written, so the count is what must be refused and not a
             // lack of data.
             b.colorsUsed = 257;
             b.colorsWritten = 257;
         },
         false},
        {"colours used 0xFFFFFFFF", [](BmpImage& b) { b.colorsUsed = 0xFFFFFFFF; }, true},
        {"pixels inside the colour table", [](BmpImage& b) { b.offBitsAdjust = -4; }, true},
        {"pixel offset 0", [](BmpImage& b) { b.offBitsAdjust = -(14 + 40 + 1024); }, true},
        {"pixels past the end", [](BmpImage& b) { b.offBitsAdjust = 1; }, true},
        {"pixel offset 0xFFFFFFFF", [](BmpImage& b) { b.offBitsAdjust = 0xFFFFFFFFll - (14 + 40 + 1024); }, true},
        {"colour table cut short", [](BmpImage& b) { b.colorsWritten = 255; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpImage bmp;
        c.change(bmp);
        const std::vector<BYTE> bytes = c.asFile ? bmp.File() : bmp.Resource();
        CDIB dib;
        // The pointer is compared after the refusal, which shows that the old pixel block was not
        // replaced.
        BYTE* bits = dib.GetBits();
        EXPECT_FALSE(dib.LoadFromMemory(bytes.data(), bytes.size()));
        EXPECT_EQ(dib.GetWidth(), 16);
        EXPECT_EQ(dib.GetBits(), bits);
    }
}

// Tries every shorter length, from 0 to one byte less than the whole. The last three bytes are
// mere padding of a 5-pixel row, yet a bitmap that lacks even one of them is refused.
TEST(DIB, RefusesEveryTruncationOfAValidBitmap)
{
    BmpImage bmp;
    for (const std::vector<BYTE>& whole : {bmp.File(), bmp.Resource()}) {
        for (std::size_t size = 0; size < whole.size(); ++size) {
            // A copy of exactly that size, so reading past it is a fault.
            std::vector<BYTE> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
            CDIB dib;
            // ASSERT ends the test at the first wrong length instead of reporting it for about a
            // thousand more.
            ASSERT_FALSE(dib.LoadFromMemory(cut.data(), cut.size())) << size;
            ASSERT_EQ(dib.GetWidth(), 16);
        }
        // The untouched bytes must load, otherwise the refusals above would prove nothing about
        // length.
        CDIB dib;
        EXPECT_TRUE(dib.LoadFromMemory(whole.data(), whole.size()));
    }
    CDIB dib;
    EXPECT_FALSE(dib.LoadFromMemory(nullptr, 100));
}

TEST(DIB, LoadFindsBitmapResourcesByNumber)
{
    // Static storage lets the finder below use the bytes without capturing them; a capturing
    // lambda would not convert to a function pointer.
    static std::vector<BYTE> resource;
    resource = BmpImage{}.Resource();
    CDIB dib;
    EXPECT_FALSE(dib.Load(101));   // no resources at all

    // The finder answers true and hands out pointer and size for a number it knows, and answers
    // false for others, which makes Load fail.
    CDIB::SetBitmapFinder([](UINT id, const BYTE** data, std::size_t* size) {
        if (id != 101)
            return false;
        *data = resource.data();
        *size = resource.size();
        return true;
    });
    EXPECT_FALSE(dib.Load(102));
    EXPECT_EQ(dib.GetWidth(), 16);
    EXPECT_TRUE(dib.Load(101));
    EXPECT_EQ(dib.GetWidth(), 5);
    EXPECT_EQ(*dib.GetPixelAddress(2, 1), 22);
    // The finder belongs to the class and not to one picture, so leaving it set would change what
    // Load does in later tests.
    CDIB::SetBitmapFinder(nullptr);
}

// A count given in the header wins, even at 24 bits. Otherwise the count is two to the power of
// the bit count up to 8 bits, and 0 above that. The 12-byte header has no field for used colours,
// so only its bit count matters.
TEST(DIB, NumberOfColoursFollowsBitCountUnlessUsedColoursAreGiven)
{
    struct Case {
        std::uint32_t headerSize;
        unsigned bitCount;
        std::uint32_t used;
        int colors;
    };
    const Case cases[] = {
        {40, 8, 20, 20}, {40, 4, 0, 16}, {40, 1, 0, 2},  {40, 8, 0, 256}, {40, 24, 0, 0},
        {40, 24, 5, 5},  {108, 8, 7, 7}, {12, 4, 0, 16}, {12, 8, 0, 256}, {12, 16, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.headerSize << "/" << c.bitCount << "/" << c.used);
        ByteWriter w;
        if (c.headerSize == 12) {
            // The short header keeps width and height in 16-bit words, so this makes 4 + 4 * 2 =
            // 12 bytes.
            w.Dword(12).Word(5).Word(3).Word(1).Word(c.bitCount);
        } else {
            // These fields add up to 40 bytes even when the header claims 108; the colour count
            // lies within them, so the longer header need not be complete.
            w.Dword(c.headerSize).Long(5).Long(3).Word(1).Word(c.bitCount).Dword(0).Dword(0).Long(0).Long(0);
            w.Dword(c.used).Dword(0);
        }
        EXPECT_EQ(CDIB::GetNumColors(w.bytes().data(), w.size()), c.colors);
        // Too few bytes for the header: no colours, nothing read past them.
        EXPECT_EQ(CDIB::GetNumColors(w.bytes().data(), w.size() - 1), 0);
    }
}

// The header and colours are copied, but the pixels stay the caller's memory: CDIB reads and
// writes them in place and must not free them.
TEST(DIB, AttachShowsSomeoneElsesPixelsWithACopyOfTheHeader)
{
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{40, 6, 2, 1, 8, 0, 0, 0, 0, 3, 0};
    for (int i = 0; i < 256; ++i)
        info.bmiColors[i] = RGBQUAD{static_cast<BYTE>(i), 1, 2, 3};
    // Six pixels are padded to 8 bytes, for two rows.
    std::vector<BYTE> pixels(8 * 2, 0);
    pixels[1] = 42;   // (1, 1): the bottom row comes first

    {
        CDIB dib;
        ASSERT_TRUE(dib.Attach(&info, pixels.data()));
        EXPECT_FALSE(dib.OwnsBits());
        EXPECT_EQ(dib.GetBits(), pixels.data());
        EXPECT_EQ(*dib.GetPixelAddress(1, 1), 42);
        EXPECT_NE(dib.GetInfo(), &info);
        EXPECT_EQ(dib.GetNumColors(), 3);
        EXPECT_EQ(dib.GetColorTable()[2].rgbBlue, 2);
        EXPECT_EQ(dib.GetColorTable()[3].rgbBlue, 0);   // only the colours in use are copied
        // Changing the caller's table after Attach must not show in the picture, since it holds
        // its own copy.
        info.bmiColors[0].rgbBlue = 99;
        EXPECT_EQ(dib.GetColorTable()[0].rgbBlue, 0);
        *dib.GetPixelAddress(0, 0) = 7;
    }
    // The pixels outlive the picture.
    EXPECT_EQ(pixels[8], 7);

    BITMAPINFO wrong = info;
    wrong.bmiHeader.biBitCount = 4;
    CDIB dib;
    EXPECT_FALSE(dib.Attach(&wrong, pixels.data()));
    EXPECT_FALSE(dib.Attach(&info, nullptr));
    EXPECT_FALSE(dib.Attach(nullptr, pixels.data()));
    // After three refusals the picture is still the one it was created with, including its own
    // pixel block.
    EXPECT_TRUE(dib.OwnsBits());
    EXPECT_EQ(dib.GetWidth(), 16);
}

// Each pixel must find its own index again. That needs distinct colours, because with duplicates a
// nearest-colour search could rightly settle on another index.
TEST(DIB, MappingToAPaletteEqualToTheColourTableLeavesPixelsUnchanged)
{
    BmpImage bmp;   // 256 distinct colours
    const std::vector<BYTE> file = bmp.File();
    CDIB dib;
    ASSERT_TRUE(dib.LoadFromMemory(file.data(), file.size()));
    CDIBPalette palette;
    ASSERT_TRUE(palette.CreateFromDIB(&dib));
    const std::vector<BYTE> before = AllBytes(dib);
    ASSERT_TRUE(dib.MapColorsToPalette(&palette));
    EXPECT_EQ(AllBytes(dib), before);
    EXPECT_EQ(dib.GetColorTable()[3].rgbReserved, 0x5A);   // reserved bytes are left alone
}

TEST(DIB, MappingToAnotherPaletteKeepsEveryPixelsColour)
{
    // The palette holds the grey ramp backwards: index i is grey 255 - i.
    CDIB ramp;
    for (int i = 0; i < 256; ++i) {
        RGBQUAD& c = ramp.GetColorTable()[i];
        c.rgbRed = c.rgbGreen = c.rgbBlue = static_cast<BYTE>(255 - i);
    }
    CDIBPalette palette;
    ASSERT_TRUE(palette.CreateFromDIB(&ramp));

    CDIB dib;
    ASSERT_TRUE(dib.Create(5, 3));
    // The indexes are 0 to 4, 40 to 44 and 80 to 84, and with the default ramp each is also its
    // grey level.
    Paint(dib, [](int x, int y) { return static_cast<BYTE>(40 * y + x); });
    ASSERT_TRUE(dib.MapColorsToPalette(&palette));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            // Grey v sits at palette index 255 - v, so the pixel changes while the colour it shows
            // does not. At (2, 1), for example, 42 becomes 213, and entry 213 of the new table is
            // grey 42.
            const BYTE p = *dib.GetPixelAddress(x, y);
            EXPECT_EQ(p, 255 - (40 * y + x));
            EXPECT_EQ(dib.GetColorTable()[p].rgbGreen, 40 * y + x);
        }
    // The count was 0, meaning all; mapping writes the palette's size into it.
    EXPECT_EQ(dib.GetInfo()->bmiHeader.biClrUsed, 256u);
    // The padding bytes are mapped too: 0 becomes 255.
    EXPECT_EQ(dib.GetBits()[5], 255);
}

TEST(DIB, MappingToAShortPaletteUsesOnlyItsEntries)
{
    CDIB two;
    // Limiting the ramp to two colours leaves entry 0 black; entry 1 is then made white.
    two.GetInfo()->bmiHeader.biClrUsed = 2;
    two.GetColorTable()[1] = RGBQUAD{255, 255, 255, 0};
    CDIBPalette palette;
    ASSERT_TRUE(palette.CreateFromDIB(&two));
    ASSERT_EQ(palette.GetEntryCount(), 2);

    CDIB dib;   // grey ramp
    // On 16 x 16 pixels this uses each of the 256 indexes once, so the whole colour table is put
    // to the test.
    Paint(dib, [](int x, int y) { return static_cast<BYTE>(16 * y + x); });
    dib.GetColorTable()[200].rgbReserved = 9;
    ASSERT_TRUE(dib.MapColorsToPalette(&palette));
    // Grey 127 is 127 steps from black and 128 from white, so it becomes 0; grey 128 is nearer to
    // white and becomes 1.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(*dib.GetPixelAddress(x, y), 16 * y + x < 128 ? 0 : 1) << x << ", " << y;
    EXPECT_EQ(dib.GetColorTable()[0].rgbRed, 0);
    EXPECT_EQ(dib.GetColorTable()[1].rgbRed, 255);
    // Entries beyond the palette's two are blackened, but their reserved bytes stay, as the 9 put
    // into entry 200 shows.
    for (int i = 2; i < 256; ++i) {
        const RGBQUAD& c = dib.GetColorTable()[i];
        ASSERT_TRUE(c.rgbRed == 0 && c.rgbGreen == 0 && c.rgbBlue == 0) << i;
    }
    EXPECT_EQ(dib.GetColorTable()[200].rgbReserved, 9);
}

TEST(DIB, MappingWithoutAUsablePaletteChangesNothing)
{
    CDIB dib;
    Paint(dib, [](int x, int) { return static_cast<BYTE>(x); });
    const std::vector<BYTE> before = AllBytes(dib);
    // A palette object that was not created has no entries to map to, so it is refused just like
    // null.
    CDIBPalette empty;
    EXPECT_FALSE(dib.MapColorsToPalette(nullptr));
    EXPECT_FALSE(dib.MapColorsToPalette(&empty));
    EXPECT_EQ(AllBytes(dib), before);
    EXPECT_EQ(dib.GetInfo()->bmiHeader.biClrUsed, 0u);
}

namespace {

// Two pictures of different size for the copy tests. The source holds 1 + x + 10 * y, which runs
// from 1 to 46 without repeats, so each copied byte tells where it came from and none equals the
// target's 0xAA.
struct CopyFixture {
    CDIB source;
    CDIB target;
    CopyFixture()
    {
        source.Create(6, 5);
        target.Create(7, 4);
        Paint(source, [](int x, int y) { return static_cast<BYTE>(1 + x + 10 * y); });
        // Filling the raw buffer reaches the padding too, which Paint would skip; a copy that runs
        // over a row's end then becomes visible.
        std::memset(target.GetBits(), 0xAA, static_cast<std::size_t>(target.GetStride()) * target.GetDibHeight());
    }
};

// What a copy must leave: every pixel whose source and target both lie
// inside their pictures is copied, nothing else changes, padding included.
std::vector<BYTE> Expected(const CDIB& source, const CDIB& target, int tx, int ty, int w, int h, int sx, int sy,
                           int transparent)
{
    CDIB result;
    result.Create(target.GetDibWidth(), target.GetDibHeight());
    // The model starts from the target's present bytes, so it has to be called before CopyBits
    // alters them.
    std::memcpy(result.GetBits(), target.GetBits(),
                static_cast<std::size_t>(target.GetStride()) * target.GetDibHeight());
    // The pictures are small and every overlapping case starts near them,
    // so 200 pixels each way reach whatever can be copied.
    auto at = [](long long v) { return v < -1 || v > 1000 ? -1 : static_cast<int>(v); };
    for (long long y = 0; y < std::min(h, 200); ++y)
        for (long long x = 0; x < std::min(w, 200); ++x) {
            // The sums are 64-bit, so extreme coordinates do not overflow. Values too far out are
            // turned into -1, for which GetPixelAddress gives null, and the pixel is left out.
            const BYTE* s = source.GetPixelAddress(at(sx + x), at(sy + y));
            BYTE* d = result.GetPixelAddress(at(tx + x), at(ty + y));
            if (s && d && (transparent == -1 || *s != (transparent & 0xFF)))
                *d = *s;
        }
    return AllBytes(result);
}

}   // namespace

TEST(DIB, CopyBitsMovesARectangleBetweenTopDownCoordinates)
{
    CopyFixture f;
    // The arguments are target x and y, width and height, source x and y, and the transparent
    // index. Target (2, 1) thus receives source (1, 2), which is 1 + 1 + 20 = 22.
    f.source.CopyBits(&f.target, 2, 1, 3, 2, 1, 2, -1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            const int want = inside ? 1 + (x - 2 + 1) + 10 * (y - 1 + 2) : 0xAA;
            EXPECT_EQ(*f.target.GetPixelAddress(x, y), want) << x << ", " << y;
        }
}

// Only the low byte of the transparent index counts, so 0x01000005 acts as 5. The value -1 means
// opaque and must be recognised before masking, or index 255 would be left out.
TEST(DIB, TransparentIndexLeavesTheTargetUnderIt)
{
    const struct {
        const char* name;
        int transparent;
    } cases[] = {
        {"opaque", -1}, {"index 5", 5}, {"index 5 with a flag above the low byte", 0x01000005}, {"index 0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CopyFixture f;
        // Every source pixel of column 4 becomes 5.
        for (int y = 0; y < 5; ++y)
            *f.source.GetPixelAddress(4, y) = 5;
        const std::vector<BYTE> want = Expected(f.source, f.target, 0, 0, 6, 5, 0, 0, c.transparent);
        f.source.CopyBits(&f.target, 0, 0, 6, 5, 0, 0, c.transparent);
        EXPECT_EQ(AllBytes(f.target), want);
        // One pixel is also checked by hand, so the test does not depend on Expected alone.
        const BYTE atColumn4 = *f.target.GetPixelAddress(4, 2);
        EXPECT_EQ(atColumn4, (c.transparent & 0xFF) == 5 ? 0xAA : 5);
    }
}

TEST(DIB, CopyBitsIsCutToBothPicturesAtEveryEdge)
{
    // Source 6 x 5, target 7 x 4.
    const struct {
        const char* name;
        // Take the first case: source columns -2 and -1 do not exist, so the target start moves
        // along by two as well, and source columns 0 and 1 land in target columns 3 and 4.
        int tx, ty, w, h, sx, sy;
    } cases[] = {
        {"source off the left", 1, 0, 4, 3, -2, 1},
        {"source off the top", 0, 1, 3, 3, 1, -2},
        {"source off the right", 0, 0, 5, 2, 3, 0},
        {"source off the bottom", 2, 0, 3, 4, 0, 3},
        {"target off the left", -2, 1, 4, 2, 0, 0},
        {"target off the top", 1, -3, 3, 5, 0, 0},
        {"target off the right", 5, 0, 4, 3, 0, 0},
        {"target off the bottom", 0, 2, 3, 5, 0, 0},
        {"larger than both", -3, -3, 40, 40, -1, -2},
        {"entirely left of the target", -6, 0, 6, 4, 0, 0},
        {"entirely below the target", 0, 4, 6, 4, 0, 0},
        {"entirely outside the source", 0, 0, 3, 3, 6, 0},
        {"zero width", 0, 0, 0, 3, 0, 0},
        {"negative height", 0, 0, 3, -3, 0, 0},
        {"far-off coordinates", 0x7FFFFFF0, 0, 0x7FFFFFFF, 2, -0x7FFFFFF0, 0},
        {"far-off negative coordinates", -0x7FFFFFFF, -0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0},
        {"width reaching past the largest int", 5, 1, 0x7FFFFFFF, 2, 0, 0},
    };
    for (const auto& c : cases) {
        // Opaque and transparent copies are both tried; 13 is the source pixel at (2, 1), so the
        // second run really has something to leave out.
        for (int transparent : {-1, 13}) {
            SCOPED_TRACE(testing::Message() << c.name << ", transparent " << transparent);
            CopyFixture f;
            const std::vector<BYTE> want = Expected(f.source, f.target, c.tx, c.ty, c.w, c.h, c.sx, c.sy, transparent);
            const std::vector<BYTE> sourceBefore = AllBytes(f.source);
            f.source.CopyBits(&f.target, c.tx, c.ty, c.w, c.h, c.sx, c.sy, transparent);
            EXPECT_EQ(AllBytes(f.target), want);
            EXPECT_EQ(AllBytes(f.source), sourceBefore);
        }
    }
}

// The rectangles overlap, with the target lying below and right, above and left, right, and below.
// A single fixed copying order would overwrite source pixels not yet read in some of these.
TEST(DIB, CopyWithinOnePictureReadsTheSourceBeforeWriting)
{
    const struct {
        int tx, ty, sx, sy;
    } cases[] = {{1, 1, 0, 0}, {0, 0, 1, 1}, {2, 0, 0, 0}, {0, 2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy << " -> " << c.tx << "," << c.ty);
        CopyFixture f;
        // An unchanged duplicate serves as the source for Expected, so the wanted result is free
        // of any overlap.
        CDIB copy;
        copy.Create(6, 5);
        std::memcpy(copy.GetBits(), f.source.GetBits(), 8 * 5);
        const std::vector<BYTE> want = Expected(copy, f.source, c.tx, c.ty, 4, 4, c.sx, c.sy, -1);
        f.source.CopyBits(&f.source, c.tx, c.ty, 4, 4, c.sx, c.sy, -1);
        EXPECT_EQ(AllBytes(f.source), want);
    }
}

TEST(DIB, CopyBitsIntoNothingDoesNothing)
{
    CopyFixture f;
    const std::vector<BYTE> before = AllBytes(f.source);
    f.source.CopyBits(nullptr, 0, 0, 3, 3, 0, 0, -1);
    EXPECT_EQ(AllBytes(f.source), before);
}

TEST(DIB, MappingToALongPaletteUsesOnlyIndexesAByteCanHold)
{
    // Entries past 255 cannot be pixel values, even when they match best.
    CDIB dib;
    Paint(dib, [](int x, int y) { return static_cast<BYTE>(16 * y + x); });
    CDIBPalette palette;
    ASSERT_TRUE(palette.CreateFromDIB(&dib));   // the grey ramp
    // Entries up to 299 now exist, and the exact match for the red used below is placed at the
    // last one, out of a byte's reach.
    ASSERT_TRUE(palette.ResizePalette(300));
    const PALETTEENTRY red{255, 0, 0, 0};
    palette.SetPaletteEntries(299, 1, &red);
    dib.GetColorTable()[7] = RGBQUAD{0, 0, 255, 0};
    ASSERT_TRUE(dib.MapColorsToPalette(&palette));
    // The squared distance from grey g to red is (255 - g)^2 + 2 * g^2, which is smallest at g =
    // 85.
    EXPECT_EQ(*dib.GetPixelAddress(7, 0), 85);   // grey 85 is nearest to red among the first 256
    EXPECT_EQ(*dib.GetPixelAddress(8, 0), 8);
}
