#include "DIBPalette.h"

#include <algorithm>
#include <new>

#include "DIB.h"

namespace {
constexpr WORD kPaletteVersion = 0x300;
constexpr UINT kMaxEntries = 0xFFFF;   // a palette counts its entries in a WORD
}

BOOL CDIBPalette::CreateFromDIB(const CDIB* picture)
{
    const int count = picture ? picture->GetNumColors() : 0;
    const RGBQUAD* table = picture ? picture->GetColorTable() : nullptr;
    if (count <= 0 || !table)
        return FALSE;
    std::vector<PALETTEENTRY> entries;
    try {
        entries.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    for (int i = 0; i < count; ++i)
        entries[i] = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
    m_entries.swap(entries);
    m_wVersion = kPaletteVersion;
    m_bCreated = true;
    return TRUE;
}

BOOL CDIBPalette::MakeIdentity() { return MakeIdentity(nullptr); }

BOOL CDIBPalette::MakeIdentity(Device* device)
{
    if (!device || !device->IsPaletteDevice())
        return TRUE;
    const int staticColors = device->GetNumColors();
    const int size = device->GetPaletteSize();
    if (staticColors < 0 || staticColors > 256 || size <= 0 || size > static_cast<int>(kMaxEntries) ||
        !m_bCreated)
        return FALSE;

    // Switching the static colours off and on again empties the system
    // palette, so realizing this palette puts its colours right after the
    // low static colours, in order.
    device->SetSystemPaletteUse(false);
    device->SetSystemPaletteUse(true);
    device->RealizeForeground(*this);

    std::vector<PALETTEENTRY> system(static_cast<std::size_t>(size), PALETTEENTRY{0, 0, 0, 0});
    device->GetSystemPaletteEntries(0, size, system.data());
    // The static colours keep flags 0 so they match the system's own; the
    // others must not be folded into an equal static colour.
    const int half = staticColors / 2;
    for (int i = 0; i < size; ++i)
        system[i].peFlags = (i < half || i >= size - half) ? 0 : PC_NOCOLLAPSE;

    ResizePalette(static_cast<UINT>(size));
    SetPaletteEntries(0, static_cast<UINT>(size), system.data());
    return TRUE;
}

UINT CDIBPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const
{
    if (!entries || start >= m_entries.size())
        return 0;
    const UINT n = std::min<UINT>(count, static_cast<UINT>(m_entries.size()) - start);
    std::copy_n(m_entries.begin() + start, n, entries);
    return n;
}

UINT CDIBPalette::SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* entries)
{
    if (!entries || start >= m_entries.size())
        return 0;
    const UINT n = std::min<UINT>(count, static_cast<UINT>(m_entries.size()) - start);
    std::copy_n(entries, n, m_entries.begin() + start);
    return n;
}

BOOL CDIBPalette::ResizePalette(UINT count)
{
    if (!m_bCreated || count == 0 || count > kMaxEntries)
        return FALSE;
    try {
        m_entries.resize(count, PALETTEENTRY{0, 0, 0, 0});
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

UINT CDIBPalette::GetNearestPaletteIndex(COLORREF color) const
{
    if (m_entries.empty())
        return 0xFFFFFFFFu;
    return static_cast<UINT>(NearestIndex(m_entries.data(), GetEntryCount(), GetRValue(color), GetGValue(color),
                                          GetBValue(color)));
}

int CDIBPalette::NearestIndex(const PALETTEENTRY* entries, int count, int red, int green, int blue)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < count; ++i) {
        const long dr = entries[i].peRed - red;
        const long dg = entries[i].peGreen - green;
        const long db = entries[i].peBlue - blue;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0)
                break;
        }
    }
    return best;
}
