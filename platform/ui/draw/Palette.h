#pragma once
// CPalette: a logical palette, a list of colours that 8-bit pictures index.
// Our display is a 32-bit device, never a palette device: selecting and
// realizing a palette changes nothing on the screen, and the palette's
// uses are the nearest-colour search and the colour tables of 8-bit DIB
// sections and DIBs. The palette keeps its entries itself.
#include <vector>

#include "platform/base/BitmapInfo.h"
#include "platform/base/Types.h"
#include "platform/ui/draw/GdiObject.h"

class CDC;
using HPALETTE = HGDIOBJ;

class CPalette : public CGdiObject {
public:
    CPalette() : CGdiObject(Kind::Palette) {}

    // A palette of the entries the logical palette lists. FALSE, and the
    // palette as it was, when it is already made, for a null pointer or
    // 0 entries.
    BOOL CreatePalette(const LOGPALETTE* logPalette);

    bool IsCreated() const { return CGdiObject::IsCreated(); }
    WORD GetVersion() const { return m_wVersion; }
    // The number of entries; 0 before the palette is made.
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    // Entries start.. (at most count of them); the number copied.
    UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const;
    UINT SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* entries);
    // New entries are black with flags 0. FALSE for 0 entries or before
    // the palette is made.
    BOOL ResizePalette(UINT count);
    // The entry closest to the colour (least squared distance in red,
    // green and blue; the first of equals). 0xFFFFFFFF for an empty palette.
    UINT GetNearestPaletteIndex(COLORREF color) const;
    // Replaces the colours of the entries start.. whose flags hold
    // PC_RESERVED, the others stay; entries holds count of them. FALSE
    // before the palette is made.
    BOOL AnimatePalette(UINT start, UINT count, const PALETTEENTRY* entries);

    // The same search over a table of entries.
    static int NearestIndex(const PALETTEENTRY* entries, int count, int red, int green, int blue);

    // The palette every DC starts with: the 20 static colours of the
    // classic display (10 at each end of the system palette).
    static CPalette* GetDefaultPalette();

    static CPalette* FromHandle(HPALETTE h) { return static_cast<CPalette*>(CGdiObject::FromHandle(h)); }

protected:
    void Release() override;
    // For derived palettes that build their entries themselves.
    void Assign(std::vector<PALETTEENTRY> entries, WORD version);

private:
    std::vector<PALETTEENTRY> m_entries;
    WORD m_wVersion = 0;
};

// The system palette of a DC's device. The display is no palette device:
// there is no system palette to read (0 entries) and its use cannot be set
// (SYSPAL_ERROR).
enum : UINT { SYSPAL_ERROR = 0, SYSPAL_STATIC = 1, SYSPAL_NOSTATIC = 2 };
UINT GetSystemPaletteEntries(CDC* dc, UINT start, UINT count, PALETTEENTRY* entries);
UINT SetSystemPaletteUse(CDC* dc, UINT use);
