/*
 * Sizes a balloon to its text and finds a place for it near an anchor. OnInitDialog lets the base
 * class set up the text, derives the outer size from the text's format rectangle, and takes the
 * active view's window rectangle as the limit. PlaceBalloon is pure arithmetic: it tries the
 * wanted side, turns to the opposite one when that does not fit, then pulls the result inside the
 * limit. Only after that are the panel and the window moved and shown.
 */
#include "framework/DefinitionPopupDlg.h"

#include <algorithm>

#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/frames/View.h"
#include "vocabulary/AttrTables.h"

namespace {

// Inside the limit, its right and bottom edges excluded.
bool Inside(const CRect& limit, int x, int y)
{
    return x >= limit.left && x < limit.right && y >= limit.top && y < limit.bottom;
}

// Goes from the main frame to its active frame to that frame's active view; a missing link, or a
// view without a window, gives null.
CWnd* ActiveViewOfMain()
{
    auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    CFrameWnd* frame = main ? main->GetActiveFrame() : nullptr;
    CView* view = frame ? frame->GetActiveView() : nullptr;
    return view && view->GetSafeHwnd() ? view : nullptr;
}

}   // namespace

BEGIN_MESSAGE_MAP(CDefinitionPopupDlg, CBalloonDlg)
END_MESSAGE_MAP()

CDefinitionPopupDlg::CDefinitionPopupDlg(const char* rtfText, int width, int placement, CPoint anchor, BOOL highlight)
    : CBalloonDlg(kTemplateId, rtfText, anchor, width, kPopupMargin, highlight ? SC_OFFWHITE : SC_WHITE, TRUE),
      m_nPlacement(placement),
      m_bHighlight(highlight)
{
}

CDefinitionPopupDlg::~CDefinitionPopupDlg() = default;

void CDefinitionPopupDlg::DoDataExchange(CDataExchange* pDX)
{
    CBalloonDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kPanelId, m_ctrlPanel);
}

CPoint CDefinitionPopupDlg::PlaceBalloon(const CRect& limit, CPoint anchor, CSize size, int placement, CPoint centre)
{
    const int x = anchor.x;
    const int y = anchor.y;
    const int w = size.cx;
    const int h = size.cy;
    int left = x;
    int top = y;
    // kAt has no case of its own: the corner stays on the anchor and only the correction after the
    // switch can move it.
    switch (placement) {
    case kRight:
        top = y - h / 2;
        left = x + kPopupMargin;
        // With a limit of 0..800 by 0..600, anchor (700, 300) and size 200 x 100, the right edge
        // would be 920, so left becomes 700 - 200 - 10 = 490. A top outside the limit fails this
        // test as well and also changes the side.
        if (!Inside(limit, x + w + kPopupMargin, top))
            left = x - w - 10;
        break;
    case kLeft:
        top = y - h / 2;
        left = x - w - 10;
        if (!Inside(limit, left, top))
            left = x + kPopupMargin;
        break;
    case kAbove:
        top = y - h - 8;
        left = x - w / 2;
        if (!Inside(limit, left, top))
            top = y + kPopupMargin;
        break;
    case kBelow:
        top = y + kPopupMargin;
        left = std::max(x - w / 2, limit.left + 1);
        // Each axis is corrected by itself here. In the same limit, anchor y 550 and height 100
        // put the bottom at 670, so the balloon goes above, with top 442.
        if (!Inside(limit, left + w, top + h)) {
            if (top + h >= limit.bottom)
                top = y - h - 8;
            if (left + w >= limit.right)
                left = limit.right - w - 1;
            else if (left + w < limit.left)
                left = limit.left + 1;
        }
        break;
    default: break;
    }

    // With just one corner inside, the balloon is shifted along the axis that overflows. Each test
    // pairs the coordinate in question with the limit's own left or top edge, which counts as
    // inside, so it judges one axis alone.
    const bool topLeftIn = Inside(limit, left, top);
    const bool bottomRightIn = Inside(limit, left + w, top + h);
    if (topLeftIn && !bottomRightIn) {
        if (!Inside(limit, limit.left, top + h))
            top = limit.bottom - kScreenMargin - h;
        if (!Inside(limit, left + w, limit.top))
            left = limit.right - kScreenMargin - w;
    } else if (bottomRightIn && !topLeftIn) {
        if (!Inside(limit, limit.left, top))
            top = limit.top + kScreenMargin;
        if (!Inside(limit, left, limit.top))
            left = limit.left + kScreenMargin;
    } else if (!topLeftIn && !bottomRightIn) {
        // Both corners are outside, as with a balloon larger than the limit, so no shift is tried.
        left = centre.x;
        top = centre.y;
    }
    return CPoint(left, top);
}

BOOL CDefinitionPopupDlg::OnInitDialog()
{
    CBalloonDlg::OnInitDialog();

    CRect format;
    m_ctrlText.GetRect(&format);
    // The extra 2 leaves a one-pixel rim around the panel, which is placed at (1, 1) with size w -
    // 2 by h - 2.
    const int w = format.right + 2 * m_nMargin + 2;
    const int h = format.bottom + 2 * m_nMargin + 2;

    // The limit: the active view, else the window the balloon lies in.
    CWnd* view = ActiveViewOfMain();
    if (!view && (GetStyle() & WS_CHILD))
        view = GetParent();
    // Without a view the limit stays empty, so no point is inside it and PlaceBalloon falls back
    // to centre, which is then the anchor itself.
    CRect limit(0, 0, 0, 0);
    CPoint centre(m_ptAnchor);
    if (view) {
        view->GetWindowRect(&limit);
        centre = CPoint(limit.Width() / 2 - w / 2, limit.Height() / 2 - h / 2);
        view->ClientToScreen(&centre);
    }
    const CPoint place = PlaceBalloon(limit, m_ptAnchor, CSize(w, h), m_nPlacement, centre);

    if (m_ctrlPanel.GetSafeHwnd()) {
        if (m_bHighlight) {
            m_ctrlPanel.MoveWindow(1, 1, w - 2, h - 2);
            m_ctrlPanel.SetBackColor(g_StockColors[m_nColorIndex]);
            m_ctrlPanel.ShowWindow(SW_SHOW);
        } else {
            m_ctrlPanel.ShowWindow(SW_HIDE);
        }
    }
    // Placement reckons with the balloon alone; the shadow is added to the window's size only here
    // and may reach past the limit.
    MoveToScreen(place.x, place.y, w + kShadowSize, h + kShadowSize);
    ShowBalloon();
    if (m_ctrlPanel.GetSafeHwnd())
        m_ctrlPanel.SetFocus();
    // FALSE keeps the dialog from moving the focus away from the panel.
    return FALSE;
}
