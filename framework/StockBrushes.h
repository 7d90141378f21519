#pragma once
// CStockBrushes: the GDI objects every screen shares, two fonts and 27
// brushes, made once and kept for the life of the program. Brushes 0-24
// have the shared colours of g_StockColors (same index, same name), 25 is
// the one-pixel checkerboard that shades the area outside a mask, 26 the
// colour of the MDI workspace.
//
// The application object owns the program's instance and installs it with
// SetStockBrushes; until it does, GetStockBrushes hands out a fallback
// instance whose fonts and brushes are made when it is first asked for, so
// screens built without the application object still get their colours.
#include "platform/base/Types.h"
#include "platform/ui/draw/Brush.h"
#include "platform/ui/draw/Font.h"

class CStockBrushes {
public:
    static constexpr int kFontCount = 2;
    static constexpr int kBrushCount = 27;

    // Brush indexes beside the 25 colours (StockColor in vocabulary/AttrTables.h).
    enum : int {
        SHADOW = 25,            // 8 x 8 pattern: rows alternate 0x55 and 0xAA
        MDICLIENT_BKGND = 26,   // COLOR_APPWORKSPACE
    };

    CStockBrushes() = default;
    ~CStockBrushes() = default;
    CStockBrushes(const CStockBrushes&) = delete;
    CStockBrushes& operator=(const CStockBrushes&) = delete;

    // Font 0: Arial, height 14, weight 500; font 1: Arial, character height
    // 12 (height -12), weight 700. A font already made is made again.
    BOOL CreateFonts();
    // The 27 brushes of the table above; brushes already made are made
    // again. FALSE when one of them cannot be made.
    BOOL CreateBrushes();
    // Forgets every font and brush.
    void DeleteObjects();

    BOOL HasFonts() const;
    BOOL HasBrushes() const;

    // The brush object, its handle, the font object. Null for an index
    // outside the table; a brush or font not yet made has the null handle.
    CBrush* GetBrush(int index);
    HBRUSH GetBrushHandle(int index);
    CFont* GetFont(int index);

    // The name of a brush as the debugging view lists it ("BLACK", ...,
    // "NO COLOR MATCH" for 15, "SHADOW", "MDICLIENT_BKGND"); null outside
    // the table.
    static const char* GetBrushName(int index);

private:
    CFont m_fonts[kFontCount];
    CBrush m_brushes[kBrushCount];
};

// The program's shared brushes and fonts: the installed instance, or the
// fallback instance (created on first use) while none is installed.
CStockBrushes& GetStockBrushes();
// Installs the application's instance (null goes back to the fallback).
// The instance stays the caller's.
void SetStockBrushes(CStockBrushes* brushes);
