/*
 * Builds a balloon round its text: OnInitDialog creates the text control, the control asks for the
 * size it needs, and OnNotify fits the window to it. The show message then copies what lies below
 * into a snapshot, which OnPaint blends with a dot pattern into the shadow. m_bSnapshotTaken links
 * these steps: until it is set, CloseBalloon does nothing and the shadow is painted without the
 * background. A press runs CloseBalloon, which swallows the matching release and then ends either
 * the balloon's own loop or a plain CDialog one, as m_bOwnModal tells.
 */
#include "framework/BalloonDlg.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/core/ModalLoop.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/frames/View.h"
#include "vocabulary/AttrTables.h"

namespace {

const char* const kNoMemoryMessage = "There is insufficient memory available. Try closing some applications.";

// Takes the next left-button release of the program and keeps it from
// every window.
class CReleaseFilter : public QObject {
public:
    explicit CReleaseFilter(QEventLoop* loop) : m_pLoop(loop) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only the first left release is swallowed; later ones and other buttons go on to their
        // windows.
        if (m_bReleased || event->type() != QEvent::MouseButtonRelease)
            return false;
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        m_bReleased = true;
        // Cuts the current wait short. When the release comes during processEvents, before the
        // loop runs, the flag alone ends the waiting.
        m_pLoop->quit();
        return true;
    }
    bool IsReleased() const { return m_bReleased; }

private:
    QEventLoop* m_pLoop;
    bool m_bReleased = false;
};

// The view the balloon lies over: the main window's active view.
CWnd* ActiveView()
{
    auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (!main)
        return nullptr;
    CFrameWnd* frame = main->GetActiveFrame();
    CView* view = frame ? frame->GetActiveView() : nullptr;
    // A view object can exist without a window; it then counts as no view, as it has no pixels to
    // copy.
    return view && view->GetSafeHwnd() ? view : nullptr;
}

}   // namespace

BEGIN_MESSAGE_MAP(CBalloonDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
    ON_MESSAGE(WM_SHOWWINDOW, OnShowWindowMessage)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CBalloonDlg::CBalloonDlg(UINT templateId, const char* text, CPoint anchor, int width, int margin, int colorIndex,
                         BOOL capture)
    : CDialog(templateId),
      m_nColorIndex(colorIndex),
      m_ptAnchor(anchor),
      m_nWidth(width),
      m_pszText(text),
      m_nMargin(margin),
      m_bCapture(capture)
{
}

CBalloonDlg::~CBalloonDlg()
{
    if (GetCapture() == this)
        ReleaseCapture();
    FreeSnapshot();
}

void CBalloonDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

int CBalloonDlg::DoModal()
{
    // A balloon lies inside the program's main window, like every overlay;
    // without one it is an ordinary modal pop-up.
    CWnd* main = AfxGetMainWnd();
    if (!main || !main->GetSafeHwnd())
        return CDialog::DoModal();
    // Set before Create, so that a close from here on ends this loop and not a CDialog one.
    m_bOwnModal = TRUE;
    int result = -1;
    if (CDialog::Create(m_nIDTemplate, main)) {
        if (!IsWindowVisible())
            ShowWindow(SW_SHOW);
        BringWindowToTop();
        // Scripted answers (tests, the screen renderer) end it at once.
        const ModalDialogHook& hook = GetModalDialogHook();
        const std::optional<int> scripted = hook ? hook(*this) : std::nullopt;
        result = scripted ? *scripted : RunModalLoop();
    }
    // After a scripted answer or a failed Create, CloseBalloon may not have run, so capture,
    // window and snapshot are cleared here as well.
    m_bOwnModal = FALSE;
    if (GetCapture() == this)
        ReleaseCapture();
    if (m_hWnd)
        DestroyWindow();
    FreeSnapshot();
    return result;
}

BOOL CBalloonDlg::OnInitDialog()
{
    if (m_bCapture)
        SetCapture();
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    CDialog::OnInitDialog();

    m_ctrlText.Create(CRect(0, 0, m_nWidth, m_nWidth + 100), this, 0);
    // The mask comes before the text and RequestResize: without ENM_REQUESTRESIZE the control
    // sends no size request and OnNotify does not fit the window.
    m_ctrlText.SetEventMask(m_ctrlText.GetEventMask() | ENM_REQUESTRESIZE);
    m_ctrlText.SetRtfText(m_pszText ? m_pszText : "", m_nColorIndex);
    m_ctrlText.RequestResize();
    m_ctrlText.SetReadOnly(TRUE);
    return FALSE;
}

BOOL CBalloonDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->code == EN_REQUESTRESIZE && m_ctrlText.GetSafeHwnd() &&
        header->hwndFrom == m_ctrlText.GetSafeHwnd()) {
        const RECT& rc = reinterpret_cast<const REQRESIZE*>(lParam)->rc;
        // With a margin of 20 and a request of (0, 0, 200, 50), the text goes to (21, 21) at 200
        // by 50 and the window becomes 242 by 94, its top left corner unmoved.
        m_ctrlText.MoveWindow(m_nMargin + 1, m_nMargin + 1, rc.right - rc.left, rc.bottom - rc.top);
        CRect window = GetScreenRect();
        MoveToScreen(window.left, window.top, rc.right + 2 * m_nMargin + 2, rc.bottom + 2 * m_nMargin + 4);
        if (pResult)
            *pResult = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

CRect CBalloonDlg::GetScreenRect() const
{
    CRect rect;
    GetWindowRect(&rect);
    return rect;
}

void CBalloonDlg::MoveToScreen(int x, int y, int width, int height)
{
    CPoint topLeft(x, y);
    // A child window is moved in its parent's client coordinates; a pop-up keeps the screen ones.
    if ((GetStyle() & WS_CHILD) && GetParent())
        GetParent()->ScreenToClient(&topLeft);
    MoveWindow(topLeft.x, topLeft.y, width, height);
}

void CBalloonDlg::TakeSnapshot()
{
    FreeSnapshot();
    const CRect window = GetScreenRect();
    if (window.IsRectEmpty())
        return;
    m_dcSnapshot.CreateCompatibleDC(nullptr);
    if (!m_bmpSnapshot.CreateCompatibleBitmap(&m_dcSnapshot, window.Width(), window.Height())) {
        m_dcSnapshot.DeleteDC();
        AfxMessageBox(kNoMemoryMessage);
        return;
    }
    QImage& pixels = m_bmpSnapshot.Image();
    // White is neutral under the SRCAND of OnPaint, so parts that no widget covers leave the
    // shadow's plain dots.
    pixels.fill(0xFFFFFFFFu);
    // The screen below: the active view's pixels (the balloon is not one
    // of its children, so it is not in them); without a view, the window
    // the balloon lies in.
    CWnd* below = ActiveView();
    if (!below && (GetStyle() & WS_CHILD))
        below = GetParent();
    if (below && below->GetClientWidget()) {
        QWidget* widget = below->GetClientWidget();
        const QPoint origin = widget->mapFromGlobal(QPoint(window.left, window.top));
        // Only the part inside the widget can be grabbed. For a balloon 200 wide whose origin is
        // (-10, 20), the area starts at (0, 20), is 190 wide and is drawn at (10, 0) of the
        // snapshot.
        const QRect area = QRect(origin, QSize(window.Width(), window.Height())).intersected(widget->rect());
        if (!area.isEmpty()) {
            const QImage image = widget->grab(area).toImage();
            QPainter painter(&pixels);
            painter.drawImage(area.topLeft() - origin, image);
        }
    }
    // The old bitmap is kept so that FreeSnapshot can select it back before the snapshot's bitmap
    // is deleted.
    m_pOldSnapshotBitmap = m_dcSnapshot.SelectObject(&m_bmpSnapshot);
    m_bSnapshotTaken = TRUE;
}

// May run when nothing is held: its callers do not ask first. Clearing m_bSnapshotTaken makes a
// further CloseBalloon return at once.
void CBalloonDlg::FreeSnapshot()
{
    if (m_dcSnapshot.GetSafeHdc()) {
        if (m_pOldSnapshotBitmap)
            m_dcSnapshot.SelectObject(m_pOldSnapshotBitmap);
        m_dcSnapshot.DeleteDC();
    }
    m_pOldSnapshotBitmap = nullptr;
    m_bmpSnapshot.DeleteObject();
    m_bSnapshotTaken = FALSE;
}

LRESULT CBalloonDlg::OnShowWindowMessage(WPARAM wParam, LPARAM)
{
    if (wParam) {
        if (m_bCapture)
            SetCapture();
        TakeSnapshot();
    }
    return Default();
}

void CBalloonDlg::ShowBalloon()
{
    // Sent by hand so that capture and snapshot are in place before the window is shown.
    SendMessage(WM_SHOWWINDOW, TRUE, 0);
    ShowWindow(SW_SHOW);
    BringWindowToTop();
}

void CBalloonDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The frame leaves the shadow strips free: a client area of 242 by 94 gives a frame of 229 by
    // 81.
    CRect frame(client.left, client.top, client.right - kShadowSize, client.bottom - kShadowSize);
    if (!m_rcFrameOverride.IsRectEmpty())
        frame = m_rcFrameOverride;
    CStockBrushes& brushes = GetStockBrushes();
    if (CBrush* back = brushes.GetBrush(m_nColorIndex); back && back->GetSafeHandle())
        dc.FillRect(&frame, back);
    if (CBrush* border = CBrush::FromHandle(GetSysColorBrush(COLOR_WINDOWFRAME)))
        dc.FrameRect(&frame, border);

    // The shadow: the screen below, dotted by the checkerboard, 13 pixels
    // down and right of the balloon.
    const int cx = client.Width() + 1;
    const int cy = client.Height() + 1;
    CDC picture;
    picture.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dc, cx, cy))
        return;
    CBitmap* old = picture.SelectObject(&bitmap);
    // Black and white suit the SRCAND below: black dots stay black, white ones let the snapshot
    // through.
    picture.SetTextColor(RGB(0, 0, 0));
    picture.SetBkColor(RGB(255, 255, 255));
    const CRect all(0, 0, cx, cy);
    const CRect dotted(kShadowSize, kShadowSize, cx, cy);
    if (CBrush* white = brushes.GetBrush(SC_WHITE))
        picture.FillRect(&all, white);
    if (CBrush* shadow = brushes.GetBrush(CStockBrushes::SHADOW))
        picture.FillRect(&dotted, shadow);
    if (m_bSnapshotTaken)
        picture.BitBlt(0, 0, cx, cy, &m_dcSnapshot, 0, 0, SRCAND);
    // Only the bottom and right strips are copied, so the balloon's face stays. Their first 13
    // pixels lie outside the dotted rectangle and show the snapshot unchanged, which makes the
    // shadow look shifted.
    dc.BitBlt(0, client.bottom - kShadowSize, client.Width(), kShadowSize, &picture, 0, client.bottom - kShadowSize,
              SRCCOPY);
    dc.BitBlt(client.right - kShadowSize, 0, kShadowSize, client.Height(), &picture, client.right - kShadowSize, 0,
              SRCCOPY);
    // The bitmap is destroyed before the context, being declared after it, so it must be
    // deselected first.
    picture.SelectObject(old);
}

HBRUSH CBalloonDlg::OnCtlColor(CDC* dc, CWnd*, UINT)
{
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    // The index is checked because it addresses g_StockColors directly.
    if (m_nColorIndex >= 0 && m_nColorIndex < STOCK_COLOR_COUNT)
        dc->SetBkColor(g_StockColors[m_nColorIndex]);
    return GetStockBrushes().GetBrushHandle(m_nColorIndex);
}

void CBalloonDlg::OnLButtonDown(UINT, CPoint) { CloseBalloon(); }

void CBalloonDlg::CloseBalloon()
{
    if (!m_bSnapshotTaken)
        return;
    // Waits while the balloon still stands; otherwise the release of the closing press would reach
    // the window below it.
    WaitForLButtonUp();
    if (GetCapture() == this)
        ReleaseCapture();
    FreeSnapshot();
    if (m_bOwnModal)
        EndModalLoop(IDCANCEL);
    else
        EndDialog(IDCANCEL);
}

BOOL CBalloonDlg::WaitForLButtonUp()
{
    QEventLoop loop;
    CReleaseFilter filter(&loop);
    qApp->installEventFilter(&filter);
    QCoreApplication::processEvents();
    const CModalLoopScope running;
    // The count runs from 0 to 100, so a button that stays down costs at most 101 rounds of about
    // 5 ms, roughly half a second.
    for (int waits = 0; !filter.IsReleased() && waits <= kMaxReleaseWaits && !CModalLoopScope::ShouldEnd(); ++waits) {
        // The loop is the timer's context object, so a timer still pending when the loop is
        // destroyed does not fire.
        QTimer::singleShot(kReleaseWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    qApp->removeEventFilter(&filter);
    return filter.IsReleased() ? TRUE : FALSE;
}
