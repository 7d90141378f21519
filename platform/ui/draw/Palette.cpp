/*
 * Stores the entries of a logical palette and copies, resizes, animates and searches them.
 * CreatePalette and GetDefaultPalette both fill a palette through Assign, which marks it created;
 * Release empties it again when the object is deleted. The system palette functions at the end
 * give fixed answers.
 */
#include "platform/ui/draw/Palette.h"

#include <algorithm>
#include <new>

#include "platform/ui/draw/Dc.h"

namespace {
constexpr WORD kPaletteVersion = 0x300;
constexpr UINT kMaxEntries = 0xFFFF;   // a palette counts its entries in a WORD

// The static colours of a 256-colour display: the first ten and the last
// ten entries of its system palette.
constexpr PALETTEENTRY kStaticColors[20] = {
    {0x00, 0x00, 0x00, 0}, {0x80, 0x00, 0x00, 0}, {0x00, 0x80, 0x00, 0}, {0x80, 0x80, 0x00, 0}, {0x00, 0x00, 0x80, 0},
    {0x80, 0x00, 0x80, 0}, {0x00, 0x80, 0x80, 0}, {0xC0, 0xC0, 0xC0, 0}, {0xC0, 0xDC, 0xC0, 0}, {0xA6, 0xCA, 0xF0, 0},
    {0xFF, 0xFB, 0xF0, 0}, {0xA0, 0xA0, 0xA4, 0}, {0x80, 0x80, 0x80, 0}, {0xFF, 0x00, 0x00, 0}, {0x00, 0xFF, 0x00, 0},
    {0xFF, 0xFF, 0x00, 0}, {0x00, 0x00, 0xFF, 0}, {0xFF, 0x00, 0xFF, 0}, {0x00, 0xFF, 0xFF, 0}, {0xFF, 0xFF, 0xFF, 0},
};
}   // namespace

BOOL CPalette::CreatePalette(const LOGPALETTE* logPalette)
{
    if (IsCreated() || !logPalette || logPalette->palNumEntries == 0)
        return FALSE;
    // The copy is built apart from the palette, so running out of memory leaves the palette
    // unchanged and uncreated.
    std::vector<PALETTEENTRY> entries;
    try {
        entries.assign(logPalette->palPalEntry, logPalette->palPalEntry + logPalette->palNumEntries);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    Assign(std::move(entries), logPalette->palVersion);
    return TRUE;
}

// Replaces whatever entries there were, without the checks CreatePalette makes.
void CPalette::Assign(std::vector<PALETTEENTRY> entries, WORD version)
{
    m_entries = std::move(entries);
    m_wVersion = version;
    SetCreated(true);
}

void CPalette::Release()
{
    m_entries.clear();
    m_wVersion = 0;
}

UINT CPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const
{
    if (!entries || start >= m_entries.size())
        return 0;
    // start is below the size here, so the subtraction cannot wrap. With 20 entries, start 15 and
    // count 10, 5 are copied.
    const UINT n = std::min<UINT>(count, static_cast<UINT>(m_entries.size()) - start);
    std::copy_n(m_entries.begin() + start, n, entries);
    return n;
}

UINT CPalette::SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* entries)
{
    // An uncreated palette has no entries, so this test refuses it as well.
    if (!entries || start >= m_entries.size())
        return 0;
    const UINT n = std::min<UINT>(count, static_cast<UINT>(m_entries.size()) - start);
    std::copy_n(entries, n, m_entries.begin() + start);
    return n;
}

BOOL CPalette::ResizePalette(UINT count)
{
    if (!IsCreated() || count == 0 || count > kMaxEntries)
        return FALSE;
    try {
        // Shrinking drops entries from the end. If memory runs out while growing, the old entries
        // remain.
        m_entries.resize(count, PALETTEENTRY{0, 0, 0, 0});
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

UINT CPalette::GetNearestPaletteIndex(COLORREF color) const
{
    // The search needs at least one entry, so an empty palette gets its own answer.
    if (m_entries.empty())
        return 0xFFFFFFFFu;
    return static_cast<UINT>(
        NearestIndex(m_entries.data(), GetEntryCount(), GetRValue(color), GetGValue(color), GetBValue(color)));
}

BOOL CPalette::AnimatePalette(UINT start, UINT count, const PALETTEENTRY* entries)
{
    if (!IsCreated() || !entries)
        return FALSE;
    // Stops at the end of the palette. A skipped entry still uses up its place in the source, so
    // entries[i] belongs to start + i throughout.
    for (UINT i = 0; i < count && start + i < m_entries.size(); ++i) {
        PALETTEENTRY& e = m_entries[start + i];
        // Only the colour is replaced; the flags stay, so the entry can be animated again.
        if (e.peFlags & PC_RESERVED) {
            e.peRed = entries[i].peRed;
            e.peGreen = entries[i].peGreen;
            e.peBlue = entries[i].peBlue;
        }
    }
    return TRUE;
}

int CPalette::NearestIndex(const PALETTEENTRY* entries, int count, int red, int green, int blue)
{
    // Packs each entry as 0x00RRGGBB for the shared search, the same form
    // CDibSection::NearestIndex supplies.
    return NearestColorIndex(count, red, green, blue, [entries](int i) {
        const PALETTEENTRY& e = entries[i];
        return (unsigned{e.peRed} << 16) | (unsigned{e.peGreen} << 8) | e.peBlue;
    });
}

CPalette* CPalette::GetDefaultPalette()
{
    // Made on the first call and never deleted, so the pointer stays valid until the program ends.
    // All callers share this one palette.
    static CPalette* palette = [] {
        auto* p = new CPalette;
        p->Assign(std::vector<PALETTEENTRY>(std::begin(kStaticColors), std::end(kStaticColors)), kPaletteVersion);
        return p;
    }();
    return palette;
}

// The arguments are ignored and the caller's buffer is left untouched.
UINT GetSystemPaletteEntries(CDC*, UINT, UINT, PALETTEENTRY*) { return 0; }

UINT SetSystemPaletteUse(CDC*, UINT) { return SYSPAL_ERROR; }
