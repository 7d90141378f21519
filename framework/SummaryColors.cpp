/*
 * Fills a summary view's background and sets the text and background colours of its controls from
 * the shared colour table.
 */
#include "framework/SummaryColors.h"

#include "framework/StockBrushes.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/draw/Dc.h"
#include "vocabulary/AttrTables.h"

void FillSummaryBackground(CWnd* view, CDC* dc)
{
    if (!dc)
        return;
    // Both origins are zeroed so that a scrolled view's offset does not shift the fill; RestoreDC
    // brings them back.
    const int saved = dc->SaveDC();
    dc->SetViewportOrg(0, 0);
    dc->SetWindowOrg(0, 0);
    FillDialogBackground(view, dc);
    dc->RestoreDC(saved);
}

HBRUSH SetSummaryControlColors(CDC* dc, int colorIndex)
{
    if (dc) {
        dc->SetTextColor(g_StockColors[SC_BLACK]);
        if (colorIndex == SC_WHITE_YELLOW)
            dc->SetBkMode(TRANSPARENT);
        // With a dc, colorIndex must be 0 to 24, as it indexes the colour table directly.
        dc->SetBkColor(g_StockColors[colorIndex]);
    }
    return GetStockBrushes().GetBrushHandle(colorIndex);
}
