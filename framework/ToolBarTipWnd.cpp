/*
 * Shows a one-line tip in a child window that is made once and then reused. CreateTip makes it
 * with no size, ShowTip stores the text, moves the window to a screen rectangle and repaints at
 * once, and HideTip shrinks it back to nothing. Callers size the rectangle themselves;
 * GetTextExtent measures text in the font OnPaint uses.
 */
#include "framework/ToolBarTipWnd.h"

#include "framework/StockBrushes.h"
#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/draw/Pen.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNAMIC(CToolBarTipWnd, CWnd)

BEGIN_MESSAGE_MAP(CToolBarTipWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CToolBarTipWnd::CToolBarTipWnd() = default;

CToolBarTipWnd::~CToolBarTipWnd() = default;

BOOL CToolBarTipWnd::CreateTip(CWnd* toolbar, CWnd* host)
{
    // Without a host the tip becomes a child of the toolbar's parent, so that the toolbar's edges
    // do not clip it.
    if (!host)
        host = toolbar ? toolbar->GetParent() : nullptr;
    if (!host)
        return FALSE;
    if (!Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), host, 0))
        return FALSE;
    SetOwner(toolbar);
    m_bShown = FALSE;
    return TRUE;
}

CFont* CToolBarTipWnd::GetTipFont() const { return GetStockBrushes().GetFont(0); }

CSize CToolBarTipWnd::GetTextExtent(const char* text) const
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* font = GetTipFont();
    CFont* old = font && font->GetSafeHandle() ? dc.SelectObject(font) : nullptr;
    const CSize size = dc.GetTextExtent(CString(text ? text : ""));
    if (old)
        dc.SelectObject(old);
    return size;
}

void CToolBarTipWnd::ShowTip(const RECT& screenRect, const char* text)
{
    m_strTip = text ? text : "";
    CRect rect = screenRect;
    // The window is a child, so its position must be in the host's client coordinates.
    if (CWnd* host = GetParent())
        host->ScreenToClient(&rect);
    SetWindowPos(&wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_bShown = TRUE;
    Invalidate();
    UpdateWindow();
}

void CToolBarTipWnd::HideTip()
{
    // Hidden by size, not by SW_HIDE: the window stays visible in style but covers no pixels.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
    m_bShown = FALSE;
}

CRect CToolBarTipWnd::GetTipRect() const
{
    CRect rect;
    GetWindowRect(&rect);
    return rect;
}

void CToolBarTipWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    if (rect.IsRectEmpty())
        return;
    CStockBrushes& stock = GetStockBrushes();
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(stock.GetBrush(SC_LT_YELLOW));
    CFont* font = GetTipFont();
    CFont* oldFont = font && font->GetSafeHandle() ? dc.SelectObject(font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(g_StockColors[SC_BLACK]);
    dc.Rectangle(&rect);
    dc.DrawText(m_strTip, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The old objects go back in before the local pen is destroyed, which must not happen while it
    // is selected.
    if (oldFont)
        dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
