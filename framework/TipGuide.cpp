/*
 * Walks a view's table of tips and shows the current one as a balloon plus an arrow window over a
 * snapshot of the screen. ShowNextTip clears what was up, settles the index, takes the snapshot
 * and opens the windows; HideTip takes them down again. RunPickMode instead runs a nested event
 * loop whose filter turns a click into a tip index and posts the outcome to the view. The balloon
 * and the arrow are handed pointers to text and a snapshot that the guide owns, so the windows are
 * destroyed before those are freed.
 */
#include "framework/TipGuide.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "framework/FormViewEx.h"
#include "framework/OverlayBitmapWnd.h"
#include "framework/PointingCursor.h"
#include "framework/TipBalloonDlg.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/core/ModalLoop.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Cursor.h"
#include "resources/FrameworkIds.h"

namespace {

// An index here is also the picture's slot in m_bmpStrips, which the constructor and GetStrip both
// rely on; the order is otherwise free.
constexpr UINT kStripIds[CTipGuide::kStripCount] = {
    IDB_TIP_STRIP_ALL,     IDB_TIP_STRIP_END,     IDB_TIP_STRIP_END_NO_PREV, IDB_TIP_STRIP_INTRO,
    IDB_TIP_STRIP_NO_PREV, IDB_TIP_STRIP_NO_NEXT, IDB_TIP_STRIP_NONE};
constexpr UINT kNoBitmapMessage = IDS_NO_BITMAP_MEMORY;

// The caller owns the copy and frees it with delete[]; the extra byte is the terminating zero.
char* Duplicate(const CString& text)
{
    const std::size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, static_cast<const char*>(text), length + 1);
    return copy;
}

// Only top and bottom count: a rectangle with both at 0 is taken as empty even when it has a
// width, and ends the list.
bool IsEmptySlot(const RECT& r) { return r.top == 0 && r.bottom == 0; }

// The pick mode's own loop: every left press and release of the program
// comes here first while it runs.
class CPickFilter : public QObject {
public:
    CPickFilter(CTipGuide* guide, CFormViewEx* view, QEventLoop* loop) : m_pGuide(guide), m_pView(view), m_pLoop(loop)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        (void)watched;
        if (m_bDone)
            return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QPoint global = mouse->globalPosition().toPoint();
        // A press is swallowed so that the control under it does not react; inside the view the
        // mode waits for the release, and outside it ends with nothing posted.
        if (type != QEvent::MouseButtonRelease) {
            CRect viewRect;
            m_pView->GetWindowRect(&viewRect);
            if (!viewRect.PtInRect(CPoint(global.x(), global.y())))
                Finish();
            return true;
        }
        const int tip = m_pGuide->TipAtPoint(global.x(), global.y());
        // Pick mode is over before the view hears of the result.
        Finish();
        if (tip < 0) {
            m_pGuide->SetActive(FALSE);
            m_pView->PostMessage(WM_RESTART_TIP_GUIDE);
        } else {
            m_pGuide->SetCurrentTip(tip);
            m_pGuide->SetPicked(TRUE);
            m_pView->PostMessage(WM_SHOW_TIP, static_cast<WPARAM>(global.x()), static_cast<LPARAM>(global.y()));
        }
        return true;
    }

    // Ends the loop: arrow cursor, the guide no longer active, the capture
    // and any confinement of the mouse released.
    void Finish()
    {
        // The filter, the timer and the end of RunPickMode can all call this, so just the first
        // call acts.
        if (m_bDone)
            return;
        m_bDone = true;
        m_pLoop->quit();
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        m_pGuide->SetActive(FALSE);
        if (CWnd::GetCapture() == m_pView)
            ReleaseCapture();
        ClipCursor(nullptr);
    }
    bool IsDone() const { return m_bDone; }

private:
    CTipGuide* m_pGuide;
    CFormViewEx* m_pView;
    QEventLoop* m_pLoop;
    bool m_bDone = false;
};

}   // namespace

const char* const CTipGuide::kWrapFormat =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f1\\fnil\\fcharset2 Symbol;}{\\f4\\fswiss\\fprq2 MS Sans "
    "Serif;}}\\deflang1033\\pard\\plain\\f4\\fs22 %s\\par }";

void GetDlgItemRect(CWnd* dialog, int controlId, RECT* out)
{
    *out = RECT{0, 0, 0, 0};
    if (!dialog)
        return;
    if (CWnd* item = dialog->GetDlgItem(controlId))
        item->GetWindowRect(out);
}

void AddTipRect(RECT rects[TipEntry::kRectCount], const RECT* rect)
{
    for (int i = 0; i < TipEntry::kRectCount; ++i) {
        if (IsEmptySlot(rects[i])) {
            rects[i] = *rect;
            return;
        }
    }
}

CTipGuide::CTipGuide()
{
    // One message at most, however many of the seven pictures fail.
    bool reported = false;
    for (int i = 0; i < kStripCount; ++i) {
        if (!m_bmpStrips[i].LoadBitmap(kStripIds[i]) && !reported) {
            reported = true;
            AfxMessageBox(LoadResourceString(kNoBitmapMessage));
        }
    }
}

CTipGuide::~CTipGuide() { HideTip(); }

// Title and action are kept as pointers, like the table, so the strings must outlive their use in
// the introduction.
void CTipGuide::SetTipList(CFormViewEx* view, TipEntry* tips, const char* title, const char* action)
{
    m_pView = view;
    m_pTips = tips;
    m_pszTitle = title;
    m_pszAction = action;
    if (m_pBalloon || m_bBalloonShown)
        HideTip();
}

CBitmap* CTipGuide::GetStrip(UINT id)
{
    for (int i = 0; i < kStripCount; ++i)
        if (kStripIds[i] == id)
            return m_bmpStrips[i].GetSafeHandle() ? &m_bmpStrips[i] : nullptr;
    return nullptr;
}

CSize CTipGuide::GetStripSize(UINT id)
{
    if (CBitmap* strip = GetStrip(id))
        return strip->GetSize();
    // The pictures' own sizes, so that a balloon is laid out alike
    // without them.
    return CSize(id == kStripIntro ? 254 : 186, 17);
}

const char* CTipGuide::GetBalloonText() const
{
    if (!m_pBalloon)
        return nullptr;
    // HideTip frees both texts before a new showing, so an introduction's text cannot linger and
    // mask a tip's.
    return m_pszIntroText ? m_pszIntroText : m_pszWrappedText;
}

// Where areas overlap, the record earlier in the table wins.
int CTipGuide::TipAtPoint(int x, int y) const
{
    if (!m_pTips)
        return -1;
    const CPoint point(x, y);
    for (int i = 0; m_pTips[i].direction != TipEntry::kEndDirection; ++i) {
        if (!m_pTips[i].text)
            continue;
        for (const RECT& r : m_pTips[i].rects) {
            if (IsEmptySlot(r))
                break;
            if (CRect(r).PtInRect(point))
                return i;
        }
    }
    return -1;
}

// Looks back for a text, not at the index alone: with null texts at 0 and 1, tip 2 is still the
// first.
BOOL CTipGuide::IsFirstTip() const
{
    if (m_nCurrentTip <= 0 || !m_pTips)
        return TRUE;
    for (int i = 0; i < m_nCurrentTip; ++i)
        if (m_pTips[i].text)
            return FALSE;
    return TRUE;
}

BOOL CTipGuide::IsLastTip() const
{
    if (!m_pTips || m_nCurrentTip < 0 || m_pTips[m_nCurrentTip].direction == TipEntry::kEndDirection)
        return TRUE;
    for (int i = m_nCurrentTip + 1; m_pTips[i].direction != TipEntry::kEndDirection; ++i)
        if (m_pTips[i].text)
            return FALSE;
    return TRUE;
}

// If record 1 has no text, reaching it forward goes on to 2 and backward to 0, given texts there.
// The current record itself is tested first, so a caller wanting the neighbour changes the index
// beforehand.
void CTipGuide::MoveToTip(BOOL forward)
{
    if (!m_pTips || m_nCurrentTip < 0) {
        m_nCurrentTip = -1;
        return;
    }
    int index = m_nCurrentTip;
    while (index >= 0 && m_pTips[index].direction != TipEntry::kEndDirection && !m_pTips[index].text)
        index += forward ? 1 : -1;
    if (index < 0 || m_pTips[index].direction == TipEntry::kEndDirection)
        index = -1;
    m_nCurrentTip = index;
}

CString CTipGuide::WrapText(const char* fragment)
{
    CString text;
    text.Format(kWrapFormat, fragment ? fragment : "");
    return text;
}

// Gives a fragment, not a whole text: \f4 names a font from kWrapFormat's table, so it has to pass
// through WrapText. \'95 is the bullet of the Windows Latin code page.
CString CTipGuide::BuildIntroduction(const char* title, const char* action)
{
    static const char* const kIntroFormat =
        "{\\colortbl;\\red0\\green0\\blue255;}\\qc\\f4\\fs20 The {\\b\\cf1 %s} screen\\par\\par "
        "This Tip Guide will point out and explain the key elements of the screen, so you can interact with "
        "it most effectively. {\\b\\ul Please complete viewing all the tips before you %s.}\\par\\par "
        "When a tip is displayed, you can:\\par "
        "\\'95 click {\\b Prev} or {\\b Next} to sequence through the tips\\par "
        "\\'95 click {\\b Close} to end the tips before viewing them all [not recommended]";
    CString text;
    text.Format(kIntroFormat, title ? title : "", action ? action : "");
    return text;
}

void CTipGuide::HideTip()
{
    m_bBalloonShown = FALSE;
    // The member is cleared before the window goes, because the balloon's PostNcDestroy calls
    // OnBalloonDestroyed while DestroyWindow runs.
    if (CTipBalloonDlg* balloon = std::exchange(m_pBalloon, nullptr))
        if (balloon->GetSafeHwnd())
            balloon->DestroyWindow();   // the balloon deletes itself
    if (COverlayBitmapWnd* arrow = std::exchange(m_pArrowWnd, nullptr))
        if (arrow->GetSafeHwnd())
            arrow->DestroyWindow();
    // Freed after the balloon, which was given a pointer to one of these texts.
    delete[] std::exchange(m_pszWrappedText, nullptr);
    delete[] std::exchange(m_pszIntroText, nullptr);
    FreeScreenSnapshot();
}

void CTipGuide::OnBalloonDestroyed(CTipBalloonDlg* balloon)
{
    // A balloon that dies late must not clear the pointer to its successor.
    if (m_pBalloon == balloon)
        m_pBalloon = nullptr;
}

void CTipGuide::OnArrowDestroyed(COverlayBitmapWnd* arrow)
{
    if (m_pArrowWnd == arrow)
        m_pArrowWnd = nullptr;
}

void CTipGuide::TakeScreenSnapshot()
{
    FreeScreenSnapshot();
    // The program's screen: the main window's client area, where the
    // arrows lie; without one, the view itself.
    CWnd* screen = AfxGetMainWnd();
    if (!screen || !screen->GetSafeHwnd())
        screen = m_pView;
    if (!screen || !screen->GetSafeHwnd() || !screen->GetClientWidget())
        return;
    QWidget* widget = screen->GetClientWidget();
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return;
    m_dcSnapshot.CreateCompatibleDC(nullptr);
    if (!m_bmpSnapshot.CreateCompatibleBitmap(&m_dcSnapshot, image.width(), image.height())) {
        m_dcSnapshot.DeleteDC();
        return;
    }
    {
        QPainter painter(&m_bmpSnapshot.Image());
        painter.drawImage(0, 0, image);
    }
    // The grab's corner in screen coordinates, the system the arrow's position uses as well.
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    m_ptSnapshotOrigin = CPoint(origin.x(), origin.y());
    m_pOldSnapshotBitmap = m_dcSnapshot.SelectObject(&m_bmpSnapshot);
}

void CTipGuide::FreeScreenSnapshot()
{
    // A bitmap still selected into a DC should not be deleted, so the old one goes back in before
    // both are released.
    if (m_dcSnapshot.GetSafeHdc()) {
        if (m_pOldSnapshotBitmap)
            m_dcSnapshot.SelectObject(m_pOldSnapshotBitmap);
        m_dcSnapshot.DeleteDC();
    }
    m_pOldSnapshotBitmap = nullptr;
    m_bmpSnapshot.DeleteObject();
}

// Needs a current tip with a text; ShowNextTip checks that first. Example: direction 3, point
// (300, 200) and a 96 by 41 arrow put the arrow's corner at (204, 159) and the anchor at (201,
// 179), with the balloon to the left.
void CTipGuide::PrepareTip(CPoint* anchor, BOOL* side)
{
    const TipEntry& tip = m_pTips[m_nCurrentTip];
    const int direction = tip.direction & 3;
    m_bmpArrow.DeleteObject();
    m_bmpArrow.LoadBitmap(kArrowFirst + static_cast<UINT>(direction));
    const CSize arrow = m_bmpArrow.GetSafeHandle() ? m_bmpArrow.GetSize() : CSize(kArrowWidth, kArrowHeight);

    // A pointer position other than (0, 0) overrides the table's point.
    m_ptArrow = m_ptPointer != CPoint(0, 0) ? m_ptPointer : CPoint(tip.x, tip.y);
    if (direction == 1 || direction == 3)
        m_ptArrow.y -= arrow.cy;
    if (direction == 2 || direction == 3)
        m_ptArrow.x -= arrow.cx;

    if (direction <= 1) {
        anchor->x = m_ptArrow.x + arrow.cx + 3;
        *side = TRUE;
    } else {
        anchor->x = m_ptArrow.x - 3;
        *side = FALSE;
    }
    anchor->y = m_ptArrow.y + arrow.cy / 2;

    delete[] m_pszWrappedText;
    m_pszWrappedText = Duplicate(WrapText(tip.text));
}

void CTipGuide::ShowNextTip()
{
    HideTip();
    MoveToTip(TRUE);
    if (!m_pTips || m_nCurrentTip < 0 || m_pTips[m_nCurrentTip].direction == TipEntry::kEndDirection) {
        m_nCurrentTip = -1;
        m_bActive = FALSE;
        return;
    }
    // Pending painting is finished first, after HideTip has removed the old windows, so that the
    // snapshot can show the bare screen.
    if (m_pView && m_pView->GetSafeHwnd())
        m_pView->UpdateWindow();
    TakeScreenSnapshot();

    m_bBalloonShown = TRUE;
    // The tip index is already settled but stays unshown; a press on the strip clears the flag and
    // posts WM_SHOW_TIP, and a further call then shows that tip. A table without texts never gets
    // this far.
    if (m_bIntroPending) {
        m_pszIntroText = Duplicate(WrapText(BuildIntroduction(m_pszTitle, m_pszAction)));
        CPoint anchor(0, 0);
        if (m_pView && m_pView->GetSafeHwnd()) {
            CRect viewRect;
            m_pView->GetWindowRect(&viewRect);
            anchor = viewRect.CenterPoint();
        }
        OpenBalloon(m_pszIntroText, GetStripSize(kStripIntro), anchor, TRUE);
        return;
    }

    CPoint anchor;
    BOOL side = TRUE;
    PrepareTip(&anchor, &side);
    OpenBalloon(m_pszWrappedText, GetStripSize(kStripAll), anchor, side);
    if (m_bmpArrow.GetSafeHandle()) {
        auto* arrow =
            new COverlayBitmapWnd(&m_bmpArrow, m_dcSnapshot.GetSafeHdc() ? &m_dcSnapshot : nullptr, m_ptSnapshotOrigin);
        arrow->SetGuide(this);
        const CSize size = m_bmpArrow.GetSize();
        const CRect rect(m_ptArrow, size);
        m_pArrowWnd = arrow;
        if (!arrow->Create(rect, m_pView))
            m_pArrowWnd = nullptr;   // a window that could not be made deletes itself
        else
            arrow->ShowWindow(SW_SHOW);
    }
}

void CTipGuide::OpenBalloon(const char* text, CSize stripSize, CPoint anchor, BOOL side)
{
    if (!FindDialogTemplate(CTipBalloonDlg::kTemplateId))
        return;
    auto* balloon = new CTipBalloonDlg(text, stripSize, anchor, side, m_pView, this);
    // Set before Create, since a balloon that deletes itself inside it reports back and clears the
    // member; the test below compares the pointer before it touches the object again.
    m_pBalloon = balloon;
    // A window that was made and could not be finished has deleted
    // itself and told the guide.
    if (!balloon->Create(CTipBalloonDlg::kTemplateId, nullptr) && m_pBalloon == balloon && !balloon->GetSafeHwnd()) {
        m_pBalloon = nullptr;
        delete balloon;
    }
}

void CTipGuide::RunPickMode()
{
    if (!m_pView || !m_pView->GetSafeHwnd() || CWnd::GetCapture()) {
        m_bActive = FALSE;
        return;
    }
    SetCursor(LoadHelpCursor());

    m_pView->SetCapture();
    QEventLoop loop;
    CPickFilter filter(this, m_pView, &loop);
    qApp->installEventFilter(&filter);
    QTimer watch;
    // The loop runs while the view keeps the capture; a quit request
    // stays for the application's loop.
    QObject::connect(&watch, &QTimer::timeout, &loop, [&]() {
        if (!m_pView->GetSafeHwnd() || CWnd::GetCapture() != m_pView || CModalLoopScope::ShouldEnd())
            filter.Finish();
    });
    // Losing the view or its capture need not bring a mouse event, so the state is polled every 10
    // ms.
    watch.start(10);
    // QEventLoop::quit has no effect before exec starts, so a filter already done must keep the
    // loop from running.
    if (!filter.IsDone()) {
        const CModalLoopScope running;
        loop.exec();
    }
    watch.stop();
    qApp->removeEventFilter(&filter);
    // Covers a loop that ended by other means; if the filter has already finished, this does
    // nothing.
    filter.Finish();
}
