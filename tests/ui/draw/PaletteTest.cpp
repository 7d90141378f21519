// Logical palettes on a display that has none: entries, nearest colours,
// animation, and what selecting and realizing do to a DC.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/Palette.h"

namespace {

// A LOGPALETTE with room for the entries given.
class LogPalette {
public:
    // LOGPALETTE already contains one entry, so n entries need n - 1 more: four entries add three.
    // The empty list still gets the whole structure, which avoids an unsigned underflow.
    explicit LogPalette(const std::vector<PALETTEENTRY>& entries)
        : m_bytes(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * (entries.size() ? entries.size() - 1 : 0))
    {
        auto* log = reinterpret_cast<LOGPALETTE*>(m_bytes.data());
        log->palVersion = 0x300;
        log->palNumEntries = static_cast<WORD>(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            log->palPalEntry[i] = entries[i];
    }
    // Points into m_bytes, so it is valid only as long as this object. The tests pass it from a
    // temporary, which lives until the CreatePalette call is over.
    const LOGPALETTE* get() const { return reinterpret_cast<const LOGPALETTE*>(m_bytes.data()); }

private:
    std::vector<unsigned char> m_bytes;
};

// Entries 1 and 3 are the same red and differ only in the flag. That gives the nearest-colour
// search a tie, and animation one entry that it may change.
const std::vector<PALETTEENTRY> kFour = {{0, 0, 0, 0}, {255, 0, 0, PC_RESERVED}, {0, 0, 255, 0}, {255, 0, 0, 0}};

}   // namespace

TEST(Palette, KeepsItsEntriesAndCountsThem)
{
    CPalette palette;
    EXPECT_EQ(palette.GetEntryCount(), 0);
    EXPECT_EQ(palette.GetSafeHandle(), nullptr);
    ASSERT_TRUE(palette.CreatePalette(LogPalette(kFour).get()));
    EXPECT_EQ(palette.GetKind(), CGdiObject::Kind::Palette);
    EXPECT_EQ(palette.GetEntryCount(), 4);
    EXPECT_EQ(palette.GetVersion(), 0x300);
    EXPECT_FALSE(palette.CreatePalette(LogPalette(kFour).get())) << "already made";

    PALETTEENTRY read[4] = {};
    // Ten entries are asked for from index 2, but only 2 and 3 exist, so the count is cut to two
    // and read[0] is the blue entry.
    EXPECT_EQ(palette.GetPaletteEntries(2, 10, read), 2u);
    EXPECT_EQ(read[0].peBlue, 255);
    // A start just past the last entry reads nothing and returns 0.
    EXPECT_EQ(palette.GetPaletteEntries(4, 1, read), 0u);
    const PALETTEENTRY green = {0, 255, 0, 0};
    // Only index 3 is in range, so one entry is written. That is why a single source entry is
    // enough for a count of five.
    EXPECT_EQ(palette.SetPaletteEntries(3, 5, &green), 1u);
    EXPECT_TRUE(palette.ResizePalette(6));
    // Reads entries 3, 4 and 5: the green one set above, which survived the resize, and the two
    // that were added.
    EXPECT_EQ(palette.GetPaletteEntries(3, 3, read), 3u);
    EXPECT_EQ(read[0].peGreen, 255);
    EXPECT_EQ(read[2].peRed, 0) << "new entries are black";
    EXPECT_FALSE(palette.ResizePalette(0));

    EXPECT_TRUE(palette.DeleteObject());
    EXPECT_EQ(palette.GetEntryCount(), 0);
    CPalette empty;
    EXPECT_FALSE(empty.CreatePalette(LogPalette({}).get()));
    EXPECT_FALSE(empty.CreatePalette(nullptr));
    EXPECT_FALSE(empty.ResizePalette(3));
}

TEST(Palette, NearestIndexIsTheLeastSquaredDistanceAndTheFirstOfEquals)
{
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(LogPalette(kFour).get()));
    // The worked distances for RGB(128, 0, 127) are 127² + 127² = 32258 to red, 128² + 127² =
    // 32513 to black and 128² + 128² = 32768 to blue, so red wins narrowly. RGB(60, 0, 60) is 7200
    // from black and 41625 from red.
    const struct {
        COLORREF color;
        UINT index;
    } cases[] = {
        {RGB(255, 0, 0), 1},   // entries 1 and 3 are equal: the first
        {RGB(200, 0, 0), 1},
        {RGB(0, 0, 0), 0},
        {RGB(60, 0, 60), 0},
        {RGB(0, 0, 200), 2},
        {RGB(128, 0, 127), 1},   // 127² + 127² to entry 1 and to entry 2 (0, 0, 255)?
                                 // 127²+128²: 1 is nearer
        {PALETTERGB(0, 0, 255), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.color);
        EXPECT_EQ(palette.GetNearestPaletteIndex(c.color), c.index);
    }
    CPalette none;
    // A palette that was never created answers with all bits set, which can't be mistaken for
    // index 0.
    EXPECT_EQ(none.GetNearestPaletteIndex(RGB(1, 2, 3)), 0xFFFFFFFFu);
}

TEST(Palette, AnimationChangesOnlyReservedEntries)
{
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(LogPalette(kFour).get()));
    const PALETTEENTRY grey[3] = {{9, 9, 9, 0}, {9, 9, 9, 0}, {9, 9, 9, 0}};
    // The call succeeds although only entry 1, the one marked PC_RESERVED, takes the new colour.
    EXPECT_TRUE(palette.AnimatePalette(0, 3, grey));
    PALETTEENTRY read[4] = {};
    palette.GetPaletteEntries(0, 4, read);
    EXPECT_EQ(read[0].peRed, 0);
    EXPECT_EQ(read[1].peRed, 9);
    // The source entries carry no flags, so copying them whole would have cleared the mark and
    // barred entry 1 from further animation.
    EXPECT_EQ(read[1].peFlags, PC_RESERVED) << "the flags stay";
    EXPECT_EQ(read[2].peBlue, 255);
}

TEST(Palette, TheDisplayIsNoPaletteDevice)
{
    // Declared before the DC so that it is destroyed after it, as it stays selected to the end.
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(nullptr, 2, 2);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    EXPECT_EQ(dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_EQ(dc.GetDeviceCaps(NUMCOLORS), -1);
    EXPECT_EQ(dc.GetDeviceCaps(SIZEPALETTE), 0);
    EXPECT_EQ(dc.GetDeviceCaps(BITSPIXEL), 32);

    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(LogPalette(kFour).get()));
    // A new DC holds the default palette, so that is what the first selection hands back.
    CPalette* old = dc.SelectPalette(&palette, FALSE);
    EXPECT_EQ(old, CPalette::GetDefaultPalette());
    EXPECT_EQ(old->GetEntryCount(), 20);
    EXPECT_EQ(dc.RealizePalette(), 0u);
    EXPECT_EQ(dc.SelectPalette(old, TRUE), &palette);
    CPalette unmade;
    // A palette without a handle is refused with null, and the current selection stays.
    EXPECT_EQ(dc.SelectPalette(&unmade, FALSE), nullptr);
    EXPECT_EQ(dc.GetCurrentPalette(), old);

    // Drawing is unaffected by the palette: colours stay as given.
    dc.SelectPalette(&palette, FALSE);
    dc.RealizePalette();
    dc.FillSolidRect(0, 0, 2, 2, RGB(10, 200, 30));
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(10, 200, 30));

    PALETTEENTRY system[4] = {};
    EXPECT_EQ(GetSystemPaletteEntries(&dc, 0, 4, system), 0u);
    EXPECT_EQ(SetSystemPaletteUse(&dc, SYSPAL_NOSTATIC), static_cast<UINT>(SYSPAL_ERROR));
}
