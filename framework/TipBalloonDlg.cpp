/*
 * Lays out and runs a tip's balloon window and turns presses on its button strip into moves of the
 * guide. OnInitDialog picks the strip picture from the guide's state, stacks it under the text and
 * places the whole beside the anchor. OnLButtonDown compares a press with the areas stored there,
 * changes the guide's current tip and posts WM_SHOW_TIP to the view instead of showing the next
 * balloon itself. Guide and balloon point at each other, so the balloon reports its end through
 * OnBalloonDestroyed before it is gone.
 */
#include "framework/TipBalloonDlg.h"

#include <QWidget>
#include <algorithm>

#include "framework/FormViewEx.h"
#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "framework/TipGuide.h"
#include "platform/ui/core/WinApp.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CTipBalloonDlg, CBalloonDlg)
    ON_WM_CTLCOLOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CTipBalloonDlg::CTipBalloonDlg(const char* text, CSize stripSize, CPoint anchor, BOOL side, CFormViewEx* view,
                               CTipGuide* guide)
    : CBalloonDlg(kTemplateId, text, anchor, stripSize.cx - 10, kMargin, SC_YELLOW, FALSE),
      m_bSide(side),
      m_sizeStrip(stripSize),
      m_pGuide(guide),
      m_pView(view)
{
}

// Covers a balloon deleted without its window ever being made; after PostNcDestroy the pointer is
// null and the guide is not told twice.
CTipBalloonDlg::~CTipBalloonDlg()
{
    if (m_pGuide)
        m_pGuide->OnBalloonDestroyed(this);
}

// The order of the tests matters: the introduction outranks the rest, and a lone tip must be
// caught before the separate first and last cases. A lone tip gives kStripNone when picked and
// kStripEndNoPrev in a tour.
UINT CTipBalloonDlg::ChooseStrip(BOOL intro, BOOL first, BOOL last, BOOL picked)
{
    if (intro)
        return CTipGuide::kStripIntro;
    if (first && last)
        return picked ? CTipGuide::kStripNone : CTipGuide::kStripEndNoPrev;
    if (first)
        return CTipGuide::kStripNoPrev;
    if (last)
        return picked ? CTipGuide::kStripNoNext : CTipGuide::kStripEnd;
    return CTipGuide::kStripAll;
}

void CTipBalloonDlg::DoDataExchange(CDataExchange* pDX)
{
    CBalloonDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kStripId, m_ctrlStrip);
}

BOOL CTipBalloonDlg::OnInitDialog()
{
    CBalloonDlg::OnInitDialog();

    const BOOL intro = m_pGuide && m_pGuide->IsIntroPending();
    m_nStripBitmap = m_pGuide ? ChooseStrip(intro, m_pGuide->IsFirstTip(), m_pGuide->IsLastTip(), m_pGuide->IsPicked())
                              : CTipGuide::kStripAll;
    CBitmap* strip = m_pGuide ? m_pGuide->GetStrip(m_nStripBitmap) : nullptr;
    const CSize stripSize = strip ? strip->GetSize() : m_sizeStrip;

    CRect client;
    GetClientRect(&client);
    const int w0 = client.Width();
    const int h0 = client.Height();
    m_rcFrameOverride = CRect(0, 0, w0, h0);
    if (m_ctrlStrip.GetSafeHwnd()) {
        // Presses on the strip are the balloon's.
        if (QWidget* widget = m_ctrlStrip.GetWidget())
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (strip)
            m_ctrlStrip.SetBitmap(strip->GetSafeHandle());
        m_ctrlStrip.MoveWindow(0, h0, stripSize.cx, stripSize.cy);
    }
    const int w = std::max(w0, stripSize.cx) + kShadowSize;
    const int h = h0 + stripSize.cy + kShadowSize;

    const int left = 0;
    const int stripTop = h0;
    // The three buttons are 2 pixels apart: 0 to 57, 60 to 123 and 126 to the strip's right edge;
    // outside the introduction a press in a gap changes nothing.
    m_rc1 = CRect(left, stripTop, left + 58, stripTop + stripSize.cy);
    m_rc3 = CRect(left + 60, stripTop, left + 124, stripTop + stripSize.cy);
    m_rc2 = CRect(left + 126, stripTop, left + stripSize.cx, stripTop + stripSize.cy);
    m_rc4 = CRect(left, stripTop, left + stripSize.cx, stripTop + stripSize.cy);

    int x = m_ptAnchor.x;
    if (intro)
        x = m_ptAnchor.x - w / 2;
    else if (!m_bSide)
        x = m_ptAnchor.x - w;
    CWnd* main = AfxGetMainWnd();
    if (main && main->GetSafeHwnd()) {
        CRect mainRect;
        main->GetWindowRect(&mainRect);
        // With the main window's bottom at 600, an anchor at 580 and h 100, the balloon would end
        // at 630, so the anchor rises to 550 and the top becomes 500.
        if (m_ptAnchor.y - h / 2 + h > mainRect.bottom)
            m_ptAnchor.y = mainRect.bottom - h / 2;
    }
    const int top = m_ptAnchor.y - h / 2;
    MoveToScreen(x, top, w, h);
    ShowBalloon();
    // FALSE tells the dialog code not to set the focus itself.
    return FALSE;
}

void CTipBalloonDlg::PostNcDestroy()
{
    if (m_pGuide)
        m_pGuide->OnBalloonDestroyed(this);
    m_pGuide = nullptr;
    delete this;
}

HBRUSH CTipBalloonDlg::OnCtlColor(CDC* dc, CWnd*, UINT)
{
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkColor(g_StockColors[SC_YELLOW]);
    return GetStockBrushes().GetBrushHandle(SC_YELLOW);
}

void CTipBalloonDlg::OnLButtonDown(UINT, CPoint point)
{
    CTipGuide* guide = m_pGuide;
    CFormViewEx* view = m_pView;
    if (!guide)
        return;
    if (guide->IsIntroPending()) {
        if (!m_rc4.PtInRect(point))
            return;
        guide->SetIntroPending(FALSE);
        if (view) {
            if (CSerialFrame* frame = dynamic_cast<CSerialFrame*>(view->GetParentFrame()))
                if (BOOL* flag = frame->GetAutoTipFlag(view))
                    *flag = 0;
            view->PostMessage(WM_SHOW_TIP, 0, 0);
        }
        return;
    }
    if (m_rc1.PtInRect(point)) {
        WaitForLButtonUp();
        if (guide->IsFirstTip())
            return;
        guide->SetCurrentTip(guide->GetCurrentTip() - 1);
        guide->MoveToTip(FALSE);
    } else if (m_rc2.PtInRect(point)) {
        WaitForLButtonUp();
        // In a tour, Next on the last tip is let through: MoveToTip then runs into the end record
        // and leaves -1, which ends the tour.
        if (guide->IsPicked() && guide->IsLastTip())
            return;
        guide->SetCurrentTip(guide->GetCurrentTip() + 1);
        guide->MoveToTip(TRUE);
    } else if (m_rc3.PtInRect(point)) {
        WaitForLButtonUp();
        // -1 survives MoveToTip, so ShowNextTip finds no tip and makes the guide inactive.
        guide->SetCurrentTip(-1);
    } else {
        return;
    }
    // The view shows the tip that is now current, or ends the tour; this
    // balloon goes then, after its own handler.
    if (view && view->GetSafeHwnd())
        view->PostMessage(WM_SHOW_TIP, 0, 0);
}

void CTipBalloonDlg::OnLButtonUp(UINT, CPoint) {}

void CTipBalloonDlg::OnClose() { DestroyWindow(); }
