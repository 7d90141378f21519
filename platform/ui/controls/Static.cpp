/*
 * Paints labels, frames and pictures from the control's style bits and reports clicks to the
 * parent. OnPaint narrows down in stages: the sunken edge, then the kinds that finish on their
 * own, then the parent's background brush, then etched lines or a bitmap, and last the text. Text
 * and font are read from the window at each paint, while the bitmap handle is kept as a property
 * of the Qt widget. A click needs a press remembered in m_bPressed and a release inside the client
 * area.
 */
#include "platform/ui/controls/Static.h"

#include <QWidget>
#include <cstring>
#include <utility>

#include "platform/base/Cp1252.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/draw/SysColors.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

BEGIN_MESSAGE_MAP(CStatic, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

namespace {

constexpr const char* kBitmapProperty = "vxStaticBitmap";

LPARAM HandleParam(HWND hWnd) { return static_cast<LPARAM>(static_cast<std::intptr_t>(hWnd)); }

// The static's widget paints nothing of its own: every pixel comes from
// its WM_PAINT.
class VxStaticWidget : public QWidget {
public:
    using QWidget::QWidget;
};

}   // namespace

CStatic::CStatic() = default;

BOOL CStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT nID)
{
    return CWnd::Create(text, style | WS_CHILD, rect, parent, nID);
}

BOOL CStatic::PreCreateWindow(CREATESTRUCT& cs)
{
    // Added here as well as in Create, so a window made by another creation path is a child too.
    cs.style |= WS_CHILD;
    return CWnd::PreCreateWindow(cs);
}

QWidget* CStatic::CreateWidget(const CREATESTRUCT&, QWidget* parentWidget)
{
    auto* widget = new VxStaticWidget(parentWidget);
    // Tells Qt that the widget covers its own pixels, so Qt does not erase it before a paint; the
    // background has to come from the fills in OnPaint.
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    return widget;
}

CString CStatic::GetText() const
{
    CString text;
    GetWindowText(text);
    return text;
}

void CStatic::SetText(const char* text) { SetWindowText(text); }

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    QWidget* widget = GetWidget();
    if (!widget)
        return nullptr;
    const HBITMAP previous = GetBitmap();
    // The handle is stored as an integer that GetBitmap casts back. A property never set reads as
    // 0, which becomes a null handle. Without a widget there is nowhere to keep it, and the call
    // has no effect.
    widget->setProperty(kBitmapProperty, QVariant::fromValue(reinterpret_cast<quintptr>(hBitmap)));
    widget->update();
    return previous;
}

HBITMAP CStatic::GetBitmap() const
{
    const QWidget* widget = GetWidget();
    if (!widget)
        return nullptr;
    return reinterpret_cast<HBITMAP>(widget->property(kBitmapProperty).value<quintptr>());
}

void CStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    const DWORD style = GetStyle();
    // The kinds are numbers in the low five bits, not separate flags: SS_BLACKFRAME (7) shares
    // bits with SS_CENTER (1) and SS_RIGHT (2). They must be masked out and compared whole.
    const DWORD kind = style & SS_TYPEMASK;

    if (style & SS_SUNKEN) {
        CRect edge = rc;
        dc.DrawEdge(&edge, BDR_SUNKENOUTER, BF_RECT);
        // Shrinks the area by the edge's one pixel, so that later fills, frames and text do not
        // paint over it.
        rc.DeflateRect(1, 1);
    }

    const auto solid = [&](int sysColor) { dc.FillSolidRect(&rc, GetSysColor(sysColor)); };
    // Asks for the parent's brush itself, because the frame kinds return before the common
    // background fill. The outline goes on after the fill, which would otherwise cover it.
    const auto frame = [&](int sysColor) {
        CBrush* brush = CBrush::FromHandle(SendCtlColor(this, &dc, CTLCOLOR_STATIC));
        if (brush && !brush->IsNull())
            dc.FillRect(&rc, brush);
        dc.FrameRect(&rc, CBrush::FromHandle(GetSysColorBrush(sysColor)));
    };

    switch (kind) {
    case SS_BLACKRECT: solid(COLOR_WINDOWFRAME); return;
    case SS_GRAYRECT: solid(COLOR_BTNSHADOW); return;
    case SS_WHITERECT: solid(COLOR_WINDOW); return;
    case SS_BLACKFRAME: frame(COLOR_WINDOWFRAME); return;
    case SS_GRAYFRAME: frame(COLOR_BTNSHADOW); return;
    case SS_WHITEFRAME: frame(COLOR_WINDOW); return;
    default: break;
    }

    // Has to come before the text: while answering, the parent may set the DC's text colour and
    // background mode, which DrawText then uses.
    CBrush* brush = CBrush::FromHandle(SendCtlColor(this, &dc, CTLCOLOR_STATIC));
    if (brush && !brush->IsNull())
        dc.FillRect(&rc, brush);

    switch (kind) {
    case SS_ETCHEDFRAME: dc.DrawEdge(&rc, EDGE_ETCHED, BF_RECT); return;
    case SS_ETCHEDHORZ: dc.DrawEdge(&rc, EDGE_ETCHED, BF_TOP); return;
    case SS_ETCHEDVERT: dc.DrawEdge(&rc, EDGE_ETCHED, BF_LEFT); return;
    case SS_BITMAP: {
        CBitmap* bitmap = CBitmap::FromHandle(GetBitmap());
        if (!bitmap || !bitmap->GetSafeHandle())
            return;
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* old = memory.SelectObject(bitmap);
        const CSize size = bitmap->GetSize();
        dc.BitBlt(rc.left, rc.top, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
        // Takes the caller's bitmap out of the memory DC before that DC is destroyed at the end of
        // the block.
        memory.SelectObject(old);
        return;
    }
    case SS_ICON:
    case SS_OWNERDRAW: return;
    default: break;
    }

    CFont* font = GetFont();
    CFont* old = dc.SelectObject(font ? font : GetDefaultControlFont());
    UINT format = 0;
    if (kind == SS_CENTER)
        format |= DT_CENTER;
    else if (kind == SS_RIGHT)
        format |= DT_RIGHT;
    // SS_LEFT is 0 and sets no alignment flag, so a plain label reaches the word-break branch and
    // is drawn from the left.
    if (kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP)
        format |= DT_SINGLELINE;
    else
        format |= DT_WORDBREAK;
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    format |= DT_EXPANDTABS;
    dc.DrawText(GetText(), &rc, format);
    dc.SelectObject(old);
}

void CStatic::OnLButtonDown(UINT, CPoint) { m_bPressed = (GetStyle() & SS_NOTIFY) != 0; }

void CStatic::OnLButtonUp(UINT, CPoint point)
{
    // Clears the press whatever the outcome, so a release outside the control cancels the click.
    // It also happens before the parent is told, as the parent may destroy the control.
    const bool pressed = std::exchange(m_bPressed, false);
    CRect rc;
    GetClientRect(&rc);
    if (!pressed || !rc.PtInRect(point))
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), STN_CLICKED),
                            HandleParam(m_hWnd));
}

void CStatic::OnLButtonDblClk(UINT, CPoint)
{
    // When the second press arrives as this message instead of WM_LBUTTONDOWN, m_bPressed stays
    // false and the release after it sends no second STN_CLICKED.
    if (!(GetStyle() & SS_NOTIFY))
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), STN_DBLCLK), HandleParam(m_hWnd));
}

LRESULT CStatic::OnSetText(WPARAM, LPARAM)
{
    // The default handling stores the new text first; the repaint then reads it back through
    // GetText.
    const LRESULT result = Default();
    Invalidate();
    return result;
}

LRESULT CStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Done here rather than in the message map, so that a derived class handling WM_CREATE in its
    // own map does not bypass it.
    if (message == WM_CREATE)
        NoteControlWidget(this);
    return CWnd::WindowProc(message, wParam, lParam);
}
