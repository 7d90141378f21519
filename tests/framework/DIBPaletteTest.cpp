/*
 * Tests a palette built from a picture's colour table and its change into an identity palette, one
 * whose entries match the system palette place by place. A fake device models the system palette,
 * so the results do not depend on the screen in use. MakeIdentity drives that device by switching
 * the static colours off and on, realizing the palette and reading the entries back. The tests
 * then compare entries, places and the order of calls. The last test carries the result on to a
 * second picture, whose pixels are remapped to the finished palette.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/DIB.h"
#include "framework/DIBPalette.h"

namespace {

// Reads the entries back through GDI, as many as the palette says it has; an empty palette gives
// an empty vector.
std::vector<PALETTEENTRY> Entries(const CDIBPalette& palette)
{
    std::vector<PALETTEENTRY> entries(static_cast<std::size_t>(palette.GetEntryCount()));
    palette.GetPaletteEntries(0, static_cast<UINT>(entries.size()), entries.data());
    return entries;
}

bool Same(const PALETTEENTRY& a, BYTE r, BYTE g, BYTE b, BYTE flags)
{
    return a.peRed == r && a.peGreen == g && a.peBlue == b && a.peFlags == flags;
}

// A picture of `colors` colours, colour i = (i, 255 - i, 128).
void MakePicture(CDIB& dib, int colors)
{
    // Only biClrUsed limits the palette: all 256 table entries are filled, so reading too many
    // would show. Each colour is different, and the 0x33 in the reserved byte must not turn up in
    // the entry flags.
    dib.GetInfo()->bmiHeader.biClrUsed = static_cast<DWORD>(colors);
    for (int i = 0; i < 256; ++i)
        dib.GetColorTable()[i] = RGBQUAD{128, static_cast<BYTE>(255 - i), static_cast<BYTE>(i), 0x33};
}

// A palette device as GDI keeps one: the system palette holds `statics`
// static colours, half at each end, none with blue 128. Switching the
// static colours off and on leaves the entries between them free.
// Realizing a palette puts each entry into the system palette: an entry
// without PC_NOCOLLAPSE whose colour is already there is folded into it,
// any other takes the next free place. The place each entry got is kept.
class FakePaletteDevice : public CDIBPalette::Device {
public:
    // Starts with 256 or fewer foreign colours and no free place, so the static colours must be
    // switched off and on before a palette can get places of its own.
    FakePaletteDevice(int statics, int size) : m_statics(statics), m_system(static_cast<std::size_t>(size))
    {
        for (int i = 0; i < size; ++i)
            m_system[i] = PALETTEENTRY{static_cast<BYTE>(i), static_cast<BYTE>(i), 7, 0};
        m_free.assign(m_system.size(), false);
    }

    bool IsPaletteDevice() const override { return true; }
    // The number of static colours, which is what GDI reports as the colour count of a palette
    // device.
    int GetNumColors() const override { return m_statics; }
    int GetPaletteSize() const override { return static_cast<int>(m_system.size()); }
    void SetSystemPaletteUse(bool staticColors) override
    {
        // Switching off is only noted; switching back on rebuilds the palette and frees the places
        // between the static colours.
        m_calls.push_back(staticColors ? "static" : "nostatic");
        if (!staticColors)
            return;
        const int half = m_statics / 2;
        const int size = GetPaletteSize();
        for (int i = 0; i < size; ++i) {
            // With 20 static colours in 256 places these are 0 to 9 and 246 to 255. With 20 in 16
            // places the two halves overlap and every place is static.
            const bool isStatic = i < half || i >= size - half;
            m_free[i] = !isStatic;
            m_system[i] = isStatic ? StaticColor(i) : PALETTEENTRY{0, 0, 0, 0};
        }
    }
    // Handles the entries in order, so the place one gets depends on those before it.
    void RealizeForeground(const CDIBPalette& palette) override
    {
        m_calls.push_back("realize");
        m_places.clear();
        for (const PALETTEENTRY& e : Entries(palette)) {
            int place = -1;
            // Entries marked PC_NOCOLLAPSE skip this search and take a place of their own even if
            // the colour exists already.
            if (!(e.peFlags & PC_NOCOLLAPSE))
                for (std::size_t i = 0; i < m_system.size() && place < 0; ++i)
                    if (!m_free[i] && Same(m_system[i], e.peRed, e.peGreen, e.peBlue, 0))
                        place = static_cast<int>(i);
            // Does nothing if the search above found a place. Otherwise the lowest free place is
            // used, and the entry keeps -1 when none is left.
            for (std::size_t i = 0; i < m_system.size() && place < 0; ++i)
                if (m_free[i]) {
                    m_free[i] = false;
                    m_system[i] = PALETTEENTRY{e.peRed, e.peGreen, e.peBlue, 0};
                    place = static_cast<int>(i);
                }
            m_places.push_back(place);
        }
    }
    int GetSystemPaletteEntries(int start, int count, PALETTEENTRY* entries) const override
    {
        int n = 0;
        // Stops at the end of the palette, so the count returned can be less than the count asked
        // for.
        for (; n < count && start + n < GetPaletteSize(); ++n)
            entries[n] = m_system[static_cast<std::size_t>(start + n)];
        return n;
    }

    // Different for each index, so a static entry can fold only into its own place.
    static PALETTEENTRY StaticColor(int i) { return PALETTEENTRY{static_cast<BYTE>(i), 200, 0, 0}; }
    const std::vector<int>& Places() const { return m_places; }
    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    int m_statics;
    std::vector<PALETTEENTRY> m_system;
    // Runs parallel to m_system: true where a realized colour may still be put.
    std::vector<bool> m_free;
    std::vector<int> m_places;
    std::vector<std::string> m_calls;
};

// Says it has no palette but would work otherwise, so a call made on it all the same would be
// recorded.
class NoPaletteDevice : public FakePaletteDevice {
public:
    NoPaletteDevice() : FakePaletteDevice(20, 256) {}
    bool IsPaletteDevice() const override { return false; }
};

}   // namespace

TEST(DIBPalette, IsMadeFromThePicturesColours)
{
    const struct {
        int colors;
    } cases[] = {{256}, {20}, {1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colors);
        CDIB dib;
        MakePicture(dib, c.colors);
        CDIBPalette palette;
        ASSERT_TRUE(palette.CreateFromDIB(&dib));
        // The version number that Windows expects in a LOGPALETTE.
        EXPECT_EQ(palette.GetVersion(), 0x300);
        EXPECT_EQ(palette.GetNumColors(), c.colors);
        const std::vector<PALETTEENTRY> entries = Entries(palette);
        for (int i = 0; i < c.colors; ++i)
            ASSERT_TRUE(Same(entries[i], static_cast<BYTE>(i), static_cast<BYTE>(255 - i), 128, 0)) << i;
    }
    // A palette not yet made has no colours, and a null picture leaves it that way.
    CDIBPalette palette;
    EXPECT_EQ(palette.GetNumColors(), 0);
    EXPECT_FALSE(palette.CreateFromDIB(nullptr));
    EXPECT_FALSE(palette.IsCreated());
}

TEST(DIBPalette, NearestIndexIsTheClosestColourAndTheFirstOfEquals)
{
    CDIB dib;
    dib.GetInfo()->bmiHeader.biClrUsed = 4;
    // RGBQUAD lists blue first, so {0, 0, 250, 0} is red.
    RGBQUAD* t = dib.GetColorTable();
    t[0] = RGBQUAD{0, 0, 0, 0};
    t[1] = RGBQUAD{0, 0, 250, 0};   // red 250
    t[2] = RGBQUAD{0, 0, 250, 0};   // the same red again
    t[3] = RGBQUAD{255, 255, 255, 0};
    CDIBPalette palette;
    ASSERT_TRUE(palette.CreateFromDIB(&dib));
    // RGB(100, 0, 0) is 100 from black and 150 from the red, so it gives 0; at 150 the distances
    // swap and it gives 1. The last case carries the PALETTERGB flag in its high byte, which must
    // not count as part of the colour.
    const struct {
        COLORREF color;
        UINT index;
    } cases[] = {
        {RGB(0, 0, 0), 0},   {RGB(250, 0, 0), 1}, {RGB(255, 10, 10), 1},      {RGB(200, 200, 200), 3},
        {RGB(100, 0, 0), 0}, {RGB(150, 0, 0), 1}, {PALETTERGB(250, 0, 0), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.color);
        EXPECT_EQ(palette.GetNearestPaletteIndex(c.color), c.index);
    }
    // A palette that was not made answers CLR_INVALID, which is no usable index.
    EXPECT_EQ(CDIBPalette().GetNearestPaletteIndex(RGB(1, 2, 3)), 0xFFFFFFFFu);
}

TEST(DIBPalette, WithoutAPaletteDeviceMakeIdentityChangesNothing)
{
    CDIB dib;
    MakePicture(dib, 20);
    CDIBPalette palette;
    ASSERT_TRUE(palette.CreateFromDIB(&dib));
    EXPECT_TRUE(palette.MakeIdentity());
    NoPaletteDevice screen;
    EXPECT_TRUE(palette.MakeIdentity(&screen));
    // Success is reported without touching the device, and the palette keeps its 20 entries
    // instead of growing to 256.
    EXPECT_TRUE(screen.Calls().empty());
    EXPECT_EQ(palette.GetEntryCount(), 20);
    EXPECT_TRUE(Same(Entries(palette)[19], 19, 236, 128, 0));
}

TEST(DIBPalette, IdentityPaletteSitsAtTheSystemPalettesPlaces)
{
    // With 20 static colours 236 places remain: 236 colours fit exactly, 20 leave 216 to fill, and
    // 256 lose their last 20. No static colours, and one at each end, are tried as well.
    const struct {
        int colors, statics;
    } cases[] = {{236, 20}, {20, 20}, {256, 20}, {100, 0}, {50, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colors << " colours, " << c.statics << " static");
        CDIB dib;
        MakePicture(dib, c.colors);
        CDIBPalette palette;
        ASSERT_TRUE(palette.CreateFromDIB(&dib));
        FakePaletteDevice device(c.statics, 256);
        ASSERT_TRUE(palette.MakeIdentity(&device));
        // The order matters: off and on again empties the middle, and only then can realizing give
        // the entries their places.
        EXPECT_EQ(device.Calls(), (std::vector<std::string>{"nostatic", "static", "realize"}));

        const std::vector<PALETTEENTRY> entries = Entries(palette);
        ASSERT_EQ(entries.size(), 256u);
        const int half = c.statics / 2;
        const int room = 256 - 2 * half;
        for (int i = 0; i < 256; ++i) {
            SCOPED_TRACE(i);
            const PALETTEENTRY& e = entries[i];
            // With 20 static colours, entry 10 holds picture colour 0 and entry 245 holds colour
            // 235.
            if (i < half || i >= 256 - half) {
                const PALETTEENTRY s = FakePaletteDevice::StaticColor(i);
                EXPECT_TRUE(Same(e, s.peRed, s.peGreen, s.peBlue, 0));
            } else if (i - half < std::min(c.colors, room)) {
                const int k = i - half;   // the picture's colours follow the low static ones in order
                EXPECT_TRUE(Same(e, static_cast<BYTE>(k), static_cast<BYTE>(255 - k), 128, PC_NOCOLLAPSE));
            } else {
                // The filler entries are all black. Without PC_NOCOLLAPSE they would fold into one
                // place and the static colours above would no longer line up.
                EXPECT_TRUE(Same(e, 0, 0, 0, PC_NOCOLLAPSE));
            }
        }

        // Realized again into an emptied system palette, every entry lands
        // at its own index: the screen needs no translation.
        device.SetSystemPaletteUse(false);
        // Only this call frees the places again. Static entries then fold into their own places,
        // and the others fill the gap from its lower end.
        device.SetSystemPaletteUse(true);
        device.RealizeForeground(palette);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(device.Places()[i], i);
    }
}

TEST(DIBPalette, IdentityFollowsTheSystemPalettesSize)
{
    CDIB dib;
    MakePicture(dib, 256);
    CDIBPalette palette;
    ASSERT_TRUE(palette.CreateFromDIB(&dib));
    // Half of 20 is 10, more than half of the 16 places, so no room is left for colours of the
    // picture.
    FakePaletteDevice device(20, 16);
    ASSERT_TRUE(palette.MakeIdentity(&device));
    const std::vector<PALETTEENTRY> entries = Entries(palette);
    ASSERT_EQ(entries.size(), 16u);
    // With more static colours than places, every place keeps flags 0.
    for (const PALETTEENTRY& e : entries)
        EXPECT_EQ(e.peFlags, 0);
}

TEST(DIBPalette, MakeIdentityRefusesDevicesItCannotArrange)
{
    struct Case {
        const char* name;
        int statics, size;
        bool created;
    };
    // The first three fail because of the device's numbers, the last because there is no palette
    // to arrange.
    const Case cases[] = {
        {"more than 256 static colours", 258, 256, true},
        {"negative static colours", -1, 256, true},
        {"empty system palette", 20, 0, true},
        {"palette not made", 20, 256, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDIB dib;
        MakePicture(dib, 20);
        CDIBPalette palette;
        if (c.created) {
            ASSERT_TRUE(palette.CreateFromDIB(&dib));
        }
        FakePaletteDevice device(c.statics, c.size);
        EXPECT_FALSE(palette.MakeIdentity(&device));
        // A refusal comes before any call to the device and leaves the palette as it was.
        EXPECT_EQ(palette.GetEntryCount(), c.created ? 20 : 0);
        EXPECT_TRUE(device.Calls().empty());
    }
}

TEST(DIBPalette, PictureMappedToAnIdentityPaletteKeepsItsColours)
{
    // The first picture makes the palette; a second one with its colours in
    // another order is mapped to it and still shows the same colour at
    // every pixel.
    CDIB first;
    MakePicture(first, 236);
    CDIBPalette palette;
    ASSERT_TRUE(palette.CreateFromDIB(&first));
    FakePaletteDevice device(20, 256);
    ASSERT_TRUE(palette.MakeIdentity(&device));

    CDIB second;
    ASSERT_TRUE(second.Create(9, 7));
    // The same colours in reverse: colour 0 of the first picture is number 235 here, so a pixel
    // index means something else in each picture.
    for (int i = 0; i < 236; ++i)
        second.GetColorTable()[235 - i] = first.GetColorTable()[i];
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            *second.GetPixelAddress(x, y) = static_cast<BYTE>((x * 7 + y * 31) % 236);
    // The colours shown are saved before the mapping, which changes the pixel indices.
    std::vector<RGBQUAD> colours;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            colours.push_back(second.GetColorTable()[*second.GetPixelAddress(x, y)]);

    ASSERT_TRUE(second.MapColorsToPalette(&palette));
    // Counts pixels in the row by row order in which the colours were saved.
    std::size_t k = 0;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x, ++k) {
            const BYTE p = *second.GetPixelAddress(x, y);
            // The picture's 236 colours lie between the static ones, at 10 to 245, so no pixel may
            // point outside that range.
            EXPECT_GE(p, 10);
            EXPECT_LT(p, 246);
            // Looked up in the picture's own table, which must agree with the new indices after
            // the mapping.
            const RGBQUAD& c = second.GetColorTable()[p];
            EXPECT_TRUE(c.rgbRed == colours[k].rgbRed && c.rgbGreen == colours[k].rgbGreen &&
                        c.rgbBlue == colours[k].rgbBlue)
                << x << ", " << y;
        }
}
