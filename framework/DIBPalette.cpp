#include "framework/DIBPalette.h"

#include <algorithm>
#include <new>

#include "framework/DIB.h"
#include "platform/ui/draw/Dc.h"

namespace {
constexpr WORD kPaletteVersion = 0x300;
constexpr int kMaxEntries = 0xFFFF;   // a palette counts its entries in a WORD
}   // namespace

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
    Assign(std::move(entries), kPaletteVersion);
    return TRUE;
}

BOOL CDIBPalette::MakeIdentity()
{
    // Only a palette device has a system palette to arrange the entries
    // against; the display answers no RC_PALETTE (Dc.h), so nothing is done.
    CDC screen;
    if (!(screen.GetDeviceCaps(RASTERCAPS) & RC_PALETTE))
        return TRUE;
    return MakeIdentity(nullptr);
}

BOOL CDIBPalette::MakeIdentity(Device* device)
{
    if (!device || !device->IsPaletteDevice())
        return TRUE;
    const int staticColors = device->GetNumColors();
    const int size = device->GetPaletteSize();
    if (staticColors < 0 || staticColors > 256 || size <= 0 || size > kMaxEntries || !IsCreated())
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
