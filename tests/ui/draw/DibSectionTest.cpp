// 8-bit DIB sections: drawing into them picks the colour table's nearest
// index, copying from them goes through the colour table of the moment;
// StretchDIBits and SetDIBitsToDevice place device-independent pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/DibSection.h"

namespace {

// Takes 0xRRGGBB and fills an RGBQUAD, whose bytes run blue, green, red: Quad(0x123456) holds blue
// 0x56, green 0x34, red 0x12.
RGBQUAD Quad(unsigned rgb)
{
    return RGBQUAD{static_cast<BYTE>(rgb & 0xFF), static_cast<BYTE>((rgb >> 8) & 0xFF),
                   static_cast<BYTE>((rgb >> 16) & 0xFF), 0};
}

// The same 0xRRGGBB notation turned into a COLORREF, which keeps red in its low byte.
// Ref(0x000001) is therefore RGB(0, 0, 1), the value 0x010000, so a plain 0xRRGGBB number must not
// be compared with GetPixel directly.
COLORREF Ref(unsigned rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// A header for width x height 8-bit pixels with the colours given.
BITMAPINFO Header(int width, int height, const std::vector<unsigned>& colors)
{
    // Zeroing leaves biCompression at 0, which is BI_RGB, so the header describes uncompressed
    // pixels until a test changes it.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 8;
    // The table's length comes from here: five colours given mean valid entries 0 to 4. The loop
    // below needs room in bmiColors for that many.
    info.bmiHeader.biClrUsed = static_cast<DWORD>(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i)
        info.bmiColors[i] = Quad(colors[i]);
    return info;
}

// A 6 x 4 DIB section selected into a memory DC; entry 4 has the same
// colour as entry 1.
class DibSectionTest : public testing::Test {
protected:
    // Six one-byte pixels are padded to a multiple of four bytes, so a row takes 8 bytes and its
    // last two belong to no pixel.
    static constexpr int kWidth = 6;
    static constexpr int kHeight = 4;
    static constexpr int kStride = 8;

    void SetUp() override
    {
        const BITMAPINFO info = Header(kWidth, kHeight, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF0000});
        void* bits = nullptr;
        // If this fails, googletest skips the test body, so no test runs with a null m_bits.
        ASSERT_TRUE(m_section.CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits));
        m_bits = static_cast<BYTE*>(bits);
        ASSERT_NE(m_bits, nullptr);
        m_dc.CreateCompatibleDC(nullptr);
        m_dc.SelectObject(&m_section);
        m_screen.CreateCompatibleBitmap(nullptr, kWidth, kHeight);
        m_screenDc.CreateCompatibleDC(nullptr);
        m_screenDc.SelectObject(&m_screen);
    }

    // The index of pixel (x, y), y from the top (rows are bottom-up).
    BYTE& Index(int x, int y) { return m_bits[(kHeight - 1 - y) * kStride + x]; }

    // The section copied to a 32-bit bitmap, as a window would show it.
    COLORREF Shown(int x, int y)
    {
        // Copies the whole section afresh on each call, so the answer reflects pixels and colour
        // table at that moment rather than at an earlier copy.
        m_screenDc.BitBlt(0, 0, kWidth, kHeight, &m_dc, 0, 0, SRCCOPY);
        return m_screenDc.GetPixel(x, y);
    }

    // Members are destroyed in reverse order, so each DC goes before the bitmap selected into it.
    // Keep each bitmap declared ahead of its DC.
    CBitmap m_section;
    // Points at the section's own pixel memory, as the first test checks through bmBits; the
    // fixture does not free it.
    BYTE* m_bits = nullptr;
    CDC m_dc;
    CBitmap m_screen;
    CDC m_screenDc;
};

}   // namespace

TEST_F(DibSectionTest, StartsWithEveryIndexZeroInBottomUpRowsOfFourByteMultiples)
{
    BITMAP info{};
    ASSERT_NE(m_section.GetBitmap(&info), 0);
    EXPECT_EQ(info.bmBitsPixel, 8);
    EXPECT_EQ(info.bmWidthBytes, kStride);
    EXPECT_EQ(info.bmBits, m_bits);
    EXPECT_TRUE(m_section.IsDIBSection());
    // Runs over 32 bytes, so the two padding bytes of each row are checked as well as the 24
    // pixels.
    for (int i = 0; i < kStride * kHeight; ++i)
        ASSERT_EQ(m_bits[i], 0) << i;
    m_bits[0] = 3;   // the first stored row is the bottom one
    EXPECT_EQ(Shown(0, kHeight - 1), RGB(0, 0, 255));
    EXPECT_EQ(Shown(0, 0), RGB(0, 0, 0));
}

TEST_F(DibSectionTest, DrawnColoursBecomeTheNearestIndexOfTheColourTable)
{
    // The pairs near the limits show the distance at work. Blue 120 is 120 away from black but 135
    // from full blue, so it becomes 0; blue 140 is 140 from black and 115 from blue, so it becomes
    // 3. Pure red matches entries 1 and 4 equally, and the lower index is expected.
    const struct {
        COLORREF color;
        BYTE index;
    } cases[] = {
        {RGB(255, 0, 0), 1}, {RGB(250, 20, 10), 1}, {RGB(10, 200, 40), 2},
        {RGB(0, 0, 120), 0}, {RGB(0, 0, 140), 3},   {RGB(90, 90, 90), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.color);
        // Covers x 1 to 2 and y 1 to 2. The same rectangle is refilled for each case, so (1, 1)
        // and (2, 2) are its opposite corners, while (0, 0) and (3, 1) lie just outside.
        m_dc.FillSolidRect(1, 1, 2, 2, c.color);
        EXPECT_EQ(Index(1, 1), c.index);
        EXPECT_EQ(Index(2, 2), c.index);
        EXPECT_EQ(Index(0, 0), 0) << "outside the rectangle";
        EXPECT_EQ(Index(3, 1), 0) << "outside the rectangle";
    }
    m_dc.SetPixel(5, 3, RGB(0, 255, 0));
    EXPECT_EQ(Index(5, 3), 2);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    m_dc.SelectObject(&pen);
    m_dc.MoveTo(0, 3);
    m_dc.LineTo(4, 3);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(Index(x, 3), 3) << x;
    EXPECT_EQ(Index(4, 3), 0) << "the last point of a line is left out";
    // Reading back gives the colour of the stored index, so this goes through the table, not
    // through a remembered pen colour.
    EXPECT_EQ(m_dc.GetPixel(2, 3), RGB(0, 0, 255));
}

TEST_F(DibSectionTest, DrawingKeepsPixelsItDoesNotTouchEvenBetweenEqualColours)
{
    // Written straight into the pixels, after the DC last looked at them:
    // an index 4 (red, like 1) inside a frame and a 2 beside it.
    Index(2, 1) = 4;
    Index(2, 2) = 4;
    Index(5, 0) = 2;
    CBrush red(RGB(255, 0, 0));
    // Right and bottom are exclusive: the frame covers x 1 to 3 and y 0 to 3. With a border one
    // pixel wide, only (2, 1) and (2, 2) are inside it.
    const CRect frame(1, 0, 4, 4);
    // Turning the whole bitmap into colours and back would change the inner 4s to 1s, since both
    // entries are red and the lower index wins. The checks below catch that.
    m_dc.FrameRect(&frame, &red);
    EXPECT_EQ(Index(1, 0), 1);
    EXPECT_EQ(Index(3, 3), 1);
    EXPECT_EQ(Index(2, 1), 4) << "inside the frame: untouched";
    EXPECT_EQ(Index(2, 2), 4);
    EXPECT_EQ(Index(5, 0), 2);
    // Red drawn over a red 4 keeps it a 4: its colour is already right.
    m_dc.FillSolidRect(2, 1, 1, 1, RGB(255, 0, 0));
    EXPECT_EQ(Index(2, 1), 4);
}

TEST_F(DibSectionTest, CopiesShowThePixelsThroughTheColourTableOfTheMoment)
{
    Index(0, 0) = 1;
    Index(1, 0) = 2;
    Index(2, 0) = 4;
    EXPECT_EQ(Shown(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(Shown(1, 0), RGB(0, 255, 0));

    const RGBQUAD newColors[] = {Quad(0x123456), Quad(0xABCDEF)};
    // Replaces two entries starting at 1, so entries 1 and 2 change. The table is reached through
    // the DC, by way of the bitmap selected into it.
    EXPECT_EQ(SetDIBColorTable(&m_dc, 1, 2, newColors), 2u);
    EXPECT_EQ(Shown(0, 0), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(Shown(1, 0), RGB(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(Shown(2, 0), RGB(255, 0, 0)) << "entry 4 was not changed";
    EXPECT_EQ(Index(0, 0), 1) << "the pixels are not remapped";
    EXPECT_EQ(Index(1, 0), 2);

    // The array has five places although ten entries are asked for, so the call must stop at the
    // end of the table.
    RGBQUAD read[5] = {};
    EXPECT_EQ(GetDIBColorTable(&m_dc, 0, 10, read), 5u) << "only the table's own five entries";
    EXPECT_EQ(read[2].rgbRed, 0xAB);
    // Entry 5 is the first one past 0 to 4; nothing is set and the count returned is 0.
    EXPECT_EQ(m_section.SetDIBColorTable(5, 1, newColors), 0u) << "past the colour count";
    // An ordinary compatible bitmap has no colour table to set, so the same call reports 0
    // entries.
    CBitmap plain;
    plain.CreateCompatibleBitmap(nullptr, 1, 1);
    EXPECT_EQ(plain.SetDIBColorTable(0, 1, newColors), 0u);
}

TEST_F(DibSectionTest, APatternBrushFromTheSectionTakesItsPixelsAsTheyAreNow)
{
    Index(0, 0) = 3;
    Index(1, 0) = 2;
    CBrush brush;
    ASSERT_TRUE(brush.CreatePatternBrush(&m_section));
    // PixelAt answers in 0xRRGGBB order, unlike GetPixel's COLORREF: index 3, blue, reads as
    // 0x0000FF.
    EXPECT_EQ(brush.PixelAt(0, 0, 0, 0), 0x0000FFu);
    EXPECT_EQ(brush.PixelAt(1, 0, 0, 0), 0x00FF00u);
    EXPECT_EQ(brush.PixelAt(2, 0, 0, 0), 0x000000u);
}

TEST_F(DibSectionTest, CopiesIntoTheSectionQuantizeAndCopiesWithinItReadFirst)
{
    m_screenDc.FillSolidRect(0, 0, kWidth, kHeight, RGB(0, 0, 250));
    m_screenDc.SetPixel(1, 0, RGB(0, 240, 0));
    // Only two pixels are copied, each to its nearest entry: blue 250 becomes 3 and green 240
    // becomes 2. Pixel (2, 0) must stay 0 although the source is blue there too.
    m_dc.BitBlt(0, 0, 2, 1, &m_screenDc, 0, 0, SRCCOPY);
    EXPECT_EQ(Index(0, 0), 3);
    EXPECT_EQ(Index(1, 0), 2);
    EXPECT_EQ(Index(2, 0), 0);
    // An overlapping copy within the section moves the old indexes.
    m_dc.BitBlt(1, 0, 2, 1, &m_dc, 0, 0, SRCCOPY);
    EXPECT_EQ(Index(1, 0), 3);
    EXPECT_EQ(Index(2, 0), 2);
}

TEST(DibSection, PaletteIndexColourTablesReadTheSelectedPalette)
{
    // LOGPALETTE ends in a single palPalEntry, so the two entries in more follow it directly in
    // memory and make up the three that palNumEntries announces.
    struct {
        LOGPALETTE head;
        PALETTEENTRY more[2];
    } log{};
    log.head.palVersion = 0x300;
    log.head.palNumEntries = 3;
    log.head.palPalEntry[0] = PALETTEENTRY{10, 20, 30, 0};
    log.more[0] = PALETTEENTRY{40, 50, 60, 0};
    log.more[1] = PALETTEENTRY{70, 80, 90, 0};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(&log.head));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The palette has to be in the DC before the section is created, because the section's colours
    // are looked up through that DC.
    dc.SelectPalette(&palette, FALSE);
    // The two zeros only set biClrUsed to 2; their place is then overwritten. With DIB_PAL_COLORS
    // the table holds 16-bit palette indexes, so both fit in the first RGBQUAD.
    BITMAPINFO info = Header(2, 1, {0, 0});
    const WORD indexes[2] = {2, 0};
    std::memcpy(info.bmiColors, indexes, sizeof indexes);
    CBitmap section;
    ASSERT_TRUE(section.CreateDIBSection(&dc, &info, DIB_PAL_COLORS, nullptr));
    RGBQUAD table[2] = {};
    ASSERT_EQ(section.GetDIBColorTable(0, 2, table), 2u);
    // Index 2 leads to 70, 80, 90 and index 0 to 10, 20, 30. Checking red and blue separately
    // would reveal swapped bytes, since the two structures order them differently.
    EXPECT_EQ(table[0].rgbRed, 70);
    EXPECT_EQ(table[0].rgbBlue, 90);
    EXPECT_EQ(table[1].rgbGreen, 20);
}

TEST(DibSection, RefusesHeadersThatAreNotUncompressedEightBit)
{
    // Each case spoils one field of a header that is otherwise valid, so a refusal can be traced
    // to that field.
    const struct {
        const char* what;
        void (*spoil)(BITMAPINFO*);
    } cases[] = {
        {"24 bits", [](BITMAPINFO* i) { i->bmiHeader.biBitCount = 24; }},
        {"compressed", [](BITMAPINFO* i) { i->bmiHeader.biCompression = 1; }},
        {"width 0", [](BITMAPINFO* i) { i->bmiHeader.biWidth = 0; }},
        {"height 0", [](BITMAPINFO* i) { i->bmiHeader.biHeight = 0; }},
        {"too tall", [](BITMAPINFO* i) { i->bmiHeader.biHeight = 16385; }},
        {"257 colours", [](BITMAPINFO* i) { i->bmiHeader.biClrUsed = 257; }},
        {"short header", [](BITMAPINFO* i) { i->bmiHeader.biSize = 12; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BITMAPINFO info = Header(4, 4, {0});
        c.spoil(&info);
        CBitmap section;
        // Starts as a non-null address, so the check for nullptr below proves that a refused call
        // clears the pointer.
        void* bits = &section;
        EXPECT_FALSE(section.CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits));
        EXPECT_EQ(bits, nullptr);
        EXPECT_FALSE(section.IsDIBSection());
    }
    // A negative height means top-down rows and is accepted; the size reported is the positive 3.
    BITMAPINFO topDown = Header(4, -3, {0});
    CBitmap section;
    void* bits = nullptr;
    ASSERT_TRUE(section.CreateDIBSection(nullptr, &topDown, DIB_RGB_COLORS, &bits));
    EXPECT_EQ(section.GetSize(), CSize(4, 3));
}

namespace {

// A 3 x 2 picture, top row indexes 0 1 2 and bottom row 3 4 5, as a
// bottom-up or a top-down DIB.
struct Picture {
    // Index i has blue value i + 1, so no picture pixel is black and a 0 in an expected list can
    // only mean an untouched pixel.
    BITMAPINFO info;
    std::vector<BYTE> bits;
};
Picture ThreeByTwo(bool topDown)
{
    Picture p{Header(3, topDown ? -2 : 2, {0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006}), {}};
    // Each row is three indexes and one padding byte. Both forms show the same picture; only the
    // order of the stored rows differs.
    p.bits = topDown ? std::vector<BYTE>{0, 1, 2, 0, 3, 4, 5, 0} : std::vector<BYTE>{3, 4, 5, 0, 0, 1, 2, 0};
    return p;
}

}   // namespace

TEST(StretchDIBits, PlacesTheSourceRectangleMeasuredFromThePicturesFirstStoredRow)
{
    // Expected numbers are blue values, one more than the index. In "doubled", source row 1 of the
    // bottom-up picture is the top row, so its indexes 1 and 2 appear as 2, 2, 3, 3 on two target
    // rows. In "halved", target columns 0 and 1 take source columns 0 and 1 of the top row, giving
    // 1, 2.
    const struct {
        const char* what;
        bool topDown;
        int x, y, w, h, sx, sy, sw, sh;
        std::vector<unsigned> expected;   // 4 x 3 target, row by row; 0 = untouched black
    } cases[] = {
        {"whole, same size", false, 1, 1, 3, 2, 0, 0, 3, 2, {0, 0, 0, 0, 0, 1, 2, 3, 0, 4, 5, 6}},
        {"whole, top-down", true, 1, 1, 3, 2, 0, 0, 3, 2, {0, 0, 0, 0, 0, 1, 2, 3, 0, 4, 5, 6}},
        {"bottom-up: y 0 is the bottom row", false, 0, 0, 2, 1, 1, 0, 2, 1, {5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"top-down: y 0 is the top row", true, 0, 0, 2, 1, 1, 0, 2, 1, {2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"doubled", false, 0, 0, 4, 2, 1, 1, 2, 1, {2, 2, 3, 3, 2, 2, 3, 3, 0, 0, 0, 0}},
        {"halved", false, 0, 0, 2, 1, 0, 0, 3, 2, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"cut by the target's edge", false, 2, 2, 3, 2, 0, 0, 3, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}},
        {"source beyond the picture", false, 0, 0, 4, 1, 1, 1, 4, 1, {2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture p = ThreeByTwo(c.topDown);
        CBitmap target;
        target.CreateCompatibleBitmap(nullptr, 4, 3);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&target);
        // The result is the source height asked for, even when less is drawn: the case cut by the
        // edge returns 2 though only one row lands on the target.
        EXPECT_EQ(dc.StretchDIBits(c.x, c.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh, p.bits.data(), &p.info, DIB_RGB_COLORS,
                                   SRCCOPY),
                  c.sh);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(dc.GetPixel(i % 4, i / 4), Ref(c.expected[static_cast<std::size_t>(i)])) << "pixel " << i;
    }
}

TEST(StretchDIBits, FollowsTheViewportAndTheRasterOperationAndRefusesNonsense)
{
    const Picture p = ThreeByTwo(false);
    CBitmap target;
    target.CreateCompatibleBitmap(nullptr, 4, 3);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&target);
    // Filled before the viewport moves, so the rectangle covers the whole target from device 0.
    dc.FillSolidRect(0, 0, 4, 3, RGB(0, 0, 0xF0));
    dc.SetViewportOrg(1, 0);
    // Source (0, 1) is the top left pixel, blue 1, because row 1 is the upper one in this
    // bottom-up picture.
    EXPECT_EQ(dc.StretchDIBits(0, 0, 1, 1, 0, 1, 1, 1, p.bits.data(), &p.info, DIB_RGB_COLORS, SRCPAINT), 1);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0xF1)) << "0xF0 | 0x01 at logical 0 = device 1";
    EXPECT_EQ(dc.GetPixel(-1, 0), RGB(0, 0, 0xF0));

    // From here on each call has one thing wrong and must return 0: no target width, no bits, no
    // header, compressed pixels, and finally a DC that was never created.
    EXPECT_EQ(dc.StretchDIBits(0, 0, 0, 1, 0, 0, 1, 1, p.bits.data(), &p.info, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(dc.StretchDIBits(0, 0, 1, 1, 0, 0, 1, 1, nullptr, &p.info, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(dc.StretchDIBits(0, 0, 1, 1, 0, 0, 1, 1, p.bits.data(), nullptr, DIB_RGB_COLORS, SRCCOPY), 0);
    BITMAPINFO rle = p.info;
    rle.bmiHeader.biCompression = 1;
    EXPECT_EQ(dc.StretchDIBits(0, 0, 1, 1, 0, 0, 1, 1, p.bits.data(), &rle, DIB_RGB_COLORS, SRCCOPY), 0);
    CDC none;
    EXPECT_EQ(none.StretchDIBits(0, 0, 1, 1, 0, 0, 1, 1, p.bits.data(), &p.info, DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(StretchDIBits, IntoAnEightBitSectionPicksTheNearestIndexes)
{
    BITMAPINFO sectionInfo = Header(3, 1, {0x000000, 0xFFFFFF, 0x000004});
    CBitmap section;
    void* raw = nullptr;
    ASSERT_TRUE(section.CreateDIBSection(nullptr, &sectionInfo, DIB_RGB_COLORS, &raw));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&section);
    const Picture p = ThreeByTwo(false);
    dc.StretchDIBits(0, 0, 3, 1, 0, 1, 3, 1, p.bits.data(), &p.info, DIB_RGB_COLORS, SRCCOPY);
    // The section has a single row, so the first three bytes are its pixels from left to right.
    // Blue 3 is 3 away from entry 0 and 1 away from entry 2, hence the last index.
    const BYTE* bits = static_cast<const BYTE*>(raw);
    // The top row's blues 1, 2, 3 against entries of blue 0, 255 and 4.
    EXPECT_EQ(bits[0], 0);
    EXPECT_EQ(bits[1], 0) << "as far from 0 as from 4: the first of equals";
    EXPECT_EQ(bits[2], 2);
}

TEST(SetDIBitsToDevice, DrawsOnlyTheScanLinesItIsGiven)
{
    // Rows of a 2 x 3 bottom-up picture, scan line 0 = the bottom row:
    // the bits hold scan lines 1 and 2 only (the middle and top rows).
    BITMAPINFO info = Header(2, 3, {0x000000, 0x110000, 0x220000, 0x330000, 0x440000, 0x550000});
    const std::vector<BYTE> band = {3, 4, 0, 0, 5, 1, 0, 0};
    CBitmap target;
    target.CreateCompatibleBitmap(nullptr, 2, 3);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&target);
    // This grey is not in the picture's colour table, so a row that still shows it was certainly
    // not drawn.
    dc.FillSolidRect(0, 0, 2, 3, RGB(9, 9, 9));
    // The 1 and 2 before the bits are the first scan line and the number of lines supplied; the
    // result counts the lines given, not the picture's height.
    EXPECT_EQ(dc.SetDIBitsToDevice(0, 0, 2, 3, 0, 0, 1, 2, band.data(), &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0x55, 0, 0)) << "top row: scan line 2";
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(0x11, 0, 0));
    EXPECT_EQ(dc.GetPixel(0, 1), RGB(0x33, 0, 0)) << "middle row: scan line 1";
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(0x44, 0, 0));
    EXPECT_EQ(dc.GetPixel(0, 2), RGB(9, 9, 9)) << "scan line 0 was not given";
}
