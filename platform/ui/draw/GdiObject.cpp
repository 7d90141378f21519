/*
 * Handles the deletion shared by all drawing objects and hands out one shared set of stock
 * brushes, pens and fonts.
 */
#include "platform/ui/draw/GdiObject.h"

#include "platform/ui/draw/Brush.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/draw/Pen.h"

BOOL CGdiObject::DeleteObject()
{
    if (!m_created)
        return FALSE;
    // Release runs while the object still counts as created; afterwards GetSafeHandle gives null
    // and the object can be created again.
    Release();
    m_created = false;
    return TRUE;
}

namespace {

struct StockObjects {
    CBrush white{RGB(255, 255, 255)};
    CBrush ltGray{RGB(192, 192, 192)};
    CBrush gray{RGB(128, 128, 128)};
    CBrush dkGray{RGB(64, 64, 64)};
    CBrush black{RGB(0, 0, 0)};
    CBrush hollow;
    CPen whitePen{PS_SOLID, 1, RGB(255, 255, 255)};
    CPen blackPen{PS_SOLID, 1, RGB(0, 0, 0)};
    CPen nullPen{PS_NULL, 1, RGB(0, 0, 0)};
    CFont varFont;
    CFont fixedFont;

    StockObjects()
    {
        // The hollow brush and the fonts start out uncreated and are made here, since an uncreated
        // object has a null handle.
        hollow.CreateHollowBrush();
        // Negative heights ask for the em size, here 11 and 13 pixels.
        varFont.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
        fixedFont.CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH, "Courier New");
    }
};

}   // namespace

CGdiObject* CGdiObject::GetStockObject(int index)
{
    // Made on first use: fonts need the application object to exist.
    static StockObjects stock;
    switch (index) {
    case WHITE_BRUSH: return &stock.white;
    case LTGRAY_BRUSH: return &stock.ltGray;
    case GRAY_BRUSH: return &stock.gray;
    case DKGRAY_BRUSH: return &stock.dkGray;
    case BLACK_BRUSH: return &stock.black;
    // Serves HOLLOW_BRUSH too, which has the same value.
    case NULL_BRUSH: return &stock.hollow;
    case WHITE_PEN: return &stock.whitePen;
    case BLACK_PEN: return &stock.blackPen;
    case NULL_PEN: return &stock.nullPen;
    // Several stock numbers share one font object, so they also yield the same handle.
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return &stock.fixedFont;
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case DEFAULT_GUI_FONT: return &stock.varFont;
    default: return nullptr;
    }
}
