/*
 * Paints the client area from back to front: the background, the logo centred on it, then the name
 * in white. Nothing is kept between paints; the logo is loaded anew each time.
 */
#include "MainScreenPlaceholder.h"

#include "framework/StockBrushes.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Dc.h"

IMPLEMENT_DYNCREATE(CMainScreenPlaceholder, CView)

void CMainScreenPlaceholder::OnDraw(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    CStockBrushes& brushes = GetStockBrushes();
    dc->FillRect(&client, brushes.GetBrush(CStockBrushes::MDICLIENT_BKGND));

    CBitmap logo;
    // Holds when the logo cannot be loaded: the name then starts at mid-height.
    int textTop = client.Height() / 2;
    if (logo.LoadBitmap(kLogoBitmap)) {
        const CSize size = logo.GetSize();
        CDC memory;
        memory.CreateCompatibleDC(dc);
        CBitmap* old = memory.SelectObject(&logo);
        const int x = (client.Width() - size.cx) / 2;
        // The logo's lower edge lies on the middle: in a client area 600 high, a logo of 100 gets
        // y = 200 and the name starts at 308.
        const int y = client.Height() / 2 - size.cy;
        dc->BitBlt(x, y, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(old);
        textTop = y + size.cy + 8;
    }
    CFont* old = dc->SelectObject(brushes.GetFont(1));
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(255, 255, 255));
    CRect text(client.left, textTop, client.right, textTop + 20);
    dc->DrawText("Vocatrix", &text, DT_CENTER | DT_SINGLELINE | DT_TOP);
    dc->SelectObject(old);
}
