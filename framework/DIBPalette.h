#pragma once
// CDIBPalette: the logical palette made from a picture's colour table and
// turned into an identity palette, so that its entries sit exactly at the
// system palette's places (static colours at both ends, the picture's
// colours between) and an 8-bit buffer whose colour table is this palette
// reaches a 256-colour screen without translation.
//
// Our display is never a palette device, so MakeIdentity() has nothing to
// do; the identity arrangement runs against a palette device given to
// MakeIdentity(Device*).
#include <vector>

#include "platform/base/Types.h"
#include "platform/ui/draw/Palette.h"

class CDIB;

class CDIBPalette : public CPalette {
public:
    // What the identity arrangement needs of a device context of a
    // palette device's active window.
    class Device {
    public:
        virtual ~Device() = default;
        virtual bool IsPaletteDevice() const = 0;   // RC_PALETTE
        virtual int GetNumColors() const = 0;       // NUMCOLORS: the static colours
        virtual int GetPaletteSize() const = 0;     // SIZEPALETTE
        // FALSE: no static colours; TRUE: the static colours again.
        virtual void SetSystemPaletteUse(bool staticColors) = 0;
        // Selects the palette in the foreground, realizes it and selects
        // the old palette again.
        virtual void RealizeForeground(const CDIBPalette& palette) = 0;
        // The system palette's entries from start; the number read.
        virtual int GetSystemPaletteEntries(int start, int count, PALETTEENTRY* entries) const = 0;
    };

    CDIBPalette() = default;

    // A palette of the picture's colours (version 0x300, flags 0). FALSE,
    // and the palette as it was, when the picture has no colours.
    BOOL CreateFromDIB(const CDIB* picture);

    // The number of entries; 0 before the palette is made.
    int GetNumColors() const { return GetEntryCount(); }

    // With no palette device: TRUE and nothing done.
    BOOL MakeIdentity();
    // Arranges the entries as the system palette of device holds them
    // after realizing this palette into an emptied system palette. TRUE
    // and nothing done when device is null or not a palette device; FALSE
    // when it has more than 256 static colours or no palette entries.
    BOOL MakeIdentity(Device* device);
};
