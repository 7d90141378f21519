/*
 * Makes and hands out the fonts and brushes that screens share. GetStockBrushes answers with the
 * installed instance when there is one, and otherwise with a fallback that it fills on demand.
 * Lookups by index return null outside the tables, while an object inside them may still lack a
 * handle until the matching Create call has run.
 */
#include "framework/StockBrushes.h"

#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/SysColors.h"
#include "vocabulary/AttrTables.h"

// CreateBrushes fills the colour brushes by counting up from 0, so SHADOW has to be the first
// index after them.
static_assert(STOCK_COLOR_COUNT == CStockBrushes::SHADOW, "the colour brushes come first");

namespace {

// The order must follow the brush indexes, since GetBrushName looks names up by position.
const char* const kBrushNames[CStockBrushes::kBrushCount] = {
    "BLACK",        "DK_GRAY",        "GRAY",      "WHITE",        "OFFWHITE",  "LT_BLUE",         "LT_YELLOW",
    "WHITE_YELLOW", "YELLOW",         "LT_GREEN",  "RED",          "GREEN",     "DK_RED",          "BLUE",
    "PURPLE",       "NO COLOR MATCH", "ROSE",      "DK_TURQUOISE", "PAL_BROWN", "PAL_PINK",        "PAL_BLUE",
    "PAL_RED",      "PAL_YELLOW",     "PAL_GREEN", "PAL_ORANGE",   "SHADOW",    "MDICLIENT_BKGND",
};

CStockBrushes* s_pInstalled = nullptr;

}   // namespace

BOOL CStockBrushes::CreateFonts()
{
    m_fonts[0].DeleteObject();
    m_fonts[1].DeleteObject();
    const BOOL first = m_fonts[0].CreateFont(14, 0, 0, 0, FW_MEDIUM, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    const BOOL second = m_fonts[1].CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    return first && second;
}

BOOL CStockBrushes::CreateBrushes()
{
    BOOL ok = TRUE;
    for (CBrush& brush : m_brushes)
        brush.DeleteObject();
    // The creation stands to the left of &&, so one failure does not keep the later brushes from
    // being made.
    for (int i = 0; i < STOCK_COLOR_COUNT; ++i)
        ok = m_brushes[i].CreateSolidBrush(g_StockColors[i]) && ok;

    // A one-pixel checkerboard: monochrome rows padded to 16 bits.
    static const BYTE kCheckerRows[16] = {0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0};
    CBitmap pattern;
    ok = pattern.CreateBitmap(8, 8, 1, 1, kCheckerRows) && ok;
    ok = m_brushes[SHADOW].CreatePatternBrush(&pattern) && ok;

    // The system colour is read only here; a later change of it shows once CreateBrushes runs
    // again.
    ok = m_brushes[MDICLIENT_BKGND].CreateSolidBrush(GetSysColor(COLOR_APPWORKSPACE)) && ok;
    return ok;
}

void CStockBrushes::DeleteObjects()
{
    for (CFont& font : m_fonts)
        font.DeleteObject();
    for (CBrush& brush : m_brushes)
        brush.DeleteObject();
}

BOOL CStockBrushes::HasFonts() const
{
    for (const CFont& font : m_fonts)
        if (!font.GetSafeHandle())
            return FALSE;
    return TRUE;
}

BOOL CStockBrushes::HasBrushes() const
{
    for (const CBrush& brush : m_brushes)
        if (!brush.GetSafeHandle())
            return FALSE;
    return TRUE;
}

CBrush* CStockBrushes::GetBrush(int index) { return index >= 0 && index < kBrushCount ? &m_brushes[index] : nullptr; }

HBRUSH CStockBrushes::GetBrushHandle(int index)
{
    CBrush* brush = GetBrush(index);
    return brush ? static_cast<HBRUSH>(brush->GetSafeHandle()) : nullptr;
}

CFont* CStockBrushes::GetFont(int index) { return index >= 0 && index < kFontCount ? &m_fonts[index] : nullptr; }

const char* CStockBrushes::GetBrushName(int index)
{
    return index >= 0 && index < kBrushCount ? kBrushNames[index] : nullptr;
}

CStockBrushes& GetStockBrushes()
{
    // An installed instance is returned as it is; its owner has to create the fonts and brushes.
    if (s_pInstalled)
        return *s_pInstalled;
    // Never destroyed: screens may ask for it until the very end, after
    // the toolkit's own objects have gone.
    static CStockBrushes* fallback = new CStockBrushes;
    // Tested on every call, so a creation that failed is tried again at the next request. One
    // missing font or brush has the whole set of its kind made anew.
    if (!fallback->HasFonts())
        fallback->CreateFonts();
    if (!fallback->HasBrushes())
        fallback->CreateBrushes();
    return *fallback;
}

// Only the pointer is kept, so the instance must outlive its installation; install null before
// destroying it.
void SetStockBrushes(CStockBrushes* brushes) { s_pInstalled = brushes; }
