/*
 * Carries one list item with the mouse inside a nested event loop. Track takes the item out of its
 * list, gives the page the capture and runs the loop, during which the page calls MoveTo and
 * DropAt. m_bTracking says that a drag is on; m_bLifted says that the text is out of its list and
 * still needs a place, which DropAt or PutBack gives it. EndDrag gives up the image, the capture
 * and the cursor's confinement.
 */
#include "framework/ListItemDragger.h"

#include <QEventLoop>
#include <QTimer>

#include "framework/MoveValPage.h"
#include "framework/StockBrushes.h"
#include "platform/ui/core/ModalLoop.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/draw/Brush.h"
#include "platform/ui/draw/ClientDC.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/draw/PaintDC.h"
#include "vocabulary/AttrTables.h"

namespace {

// The dragged text: a borderless child of the window over everything
// else, painted as the item looks while it is carried.
class CDragTextWnd : public CWnd {
public:
    // The font is borrowed from the source list and must outlive this window.
    CDragTextWnd(const CString& text, CFont* font, BOOL white, BOOL focus)
        : m_strText(text), m_pFont(font), m_bWhite(white), m_bFocus(focus)
    {
    }

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        if (m_bWhite)
            dc.FillSolidRect(&client, g_StockColors[SC_WHITE]);
        CFont* old = m_pFont ? dc.SelectObject(m_pFont) : nullptr;
        dc.SetTextColor(g_StockColors[SC_BLACK]);
        dc.SetBkColor(g_StockColors[SC_WHITE]);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(2, 0, m_strText);
        if (old)
            dc.SelectObject(old);
        if (m_bFocus) {
            CBrush frame(RGB(0, 0, 0));
            dc.FrameRect(&client, &frame);
        }
    }
    DECLARE_MESSAGE_MAP()

private:
    CString m_strText;
    CFont* m_pFont;
    BOOL m_bWhite;
    BOOL m_bFocus;
};

BEGIN_MESSAGE_MAP(CDragTextWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// The window the text is drawn in: the main window, else the page's own
// top-level window.
CWnd* ImageHost(CWnd* page)
{
    CWnd* host = AfxGetMainWnd();
    if (host && host->GetSafeHwnd())
        return host;
    return page->GetTopLevelParent();
}

}   // namespace

CListItemDragger::CListItemDragger(CListBox* source, int item, CMoveValPage* page)
    : m_nItem(item), m_pSource(source), m_pPage(page)
{
}

CListItemDragger::~CListItemDragger()
{
    // After a finished Track both steps find their flags cleared and do nothing; they matter when
    // the object goes away in the middle of a drag.
    EndDrag();
    if (m_bLifted)
        PutBack();
}

int CListItemDragger::Track(CPoint pressPoint)
{
    m_ptLast = pressPoint;
    m_bDropped = FALSE;
    if (m_pSource->GetText(m_nItem, m_strText) == LB_ERR)
        return 0;
    m_pFont = m_pSource->GetFont();

    CRect item;
    m_pSource->GetItemRect(m_nItem, &item);
    {
        CClientDC dc(m_pSource);
        CFont* old = m_pFont ? dc.SelectObject(m_pFont) : nullptr;
        const CSize text = dc.GetTextExtent(m_strText);
        if (old)
            dc.SelectObject(old);
        // The image is as wide as the text, not the list: a text of 60 gets 64, which leaves 2
        // pixels on each side. A text 16 high in a row of 13 gets a height of 18.
        item.right = item.left + text.cx + 4;
        if (text.cy >= item.Height())
            item.bottom = item.top + text.cy + 2;
    }
    m_pSource->ClientToScreen(&item);
    m_rcImage = item;

    // Text and rectangle had to be read before this, since the index no longer means this item
    // afterwards.
    m_pSource->DeleteString(static_cast<UINT>(m_nItem));
    m_pSource->SetCurSel(-1);
    m_bLifted = TRUE;

    // A window that holds the capture already, or a program on its way
    // out: no drag, the item goes home.
    if (CWnd::GetCapture() || CModalLoopScope::ShouldEnd()) {
        PutBack();
        return 0;
    }

    // The whole image stays inside the page vertically.
    CRect confine;
    m_pPage->GetWindowRect(&confine);
    // The cursor's range shrinks by its distance to the image's edges. With a page from 100 to
    // 500, an image from 300 to 316 and a press at 306, the cursor may go from 106 to 490.
    confine.top += pressPoint.y - m_rcImage.top;
    confine.bottom -= m_rcImage.bottom - pressPoint.y;
    ClipCursor(&confine);

    if (CWnd* host = ImageHost(m_pPage)) {
        auto* image = new CDragTextWnd(m_strText, m_pFont, m_bWhiteBackground, m_bFocusRect);
        CRect rect = m_rcImage;
        host->ScreenToClient(&rect);
        if (image->Create("", WS_CHILD | WS_VISIBLE, rect, host)) {
            image->BringWindowToTop();
            // Set only once the window exists; without it the drag still runs, just with no text
            // shown.
            m_pImageWnd = image;
        } else {
            delete image;
        }
    }

    // Must be set before MoveTo, which otherwise returns at once. The first move has offset zero
    // and shows the image where the item was.
    m_bTracking = TRUE;
    m_pPage->SetCapture();
    MoveTo(pressPoint);

    // The page's mouse messages move and drop the item (MoveTo, DropAt);
    // the loop ends with the drop, when the page loses the capture, or when
    // every loop is asked to end (a pending quit stays for the
    // application's loop).
    QEventLoop loop;
    m_pLoop = &loop;
    QTimer watch;
    // Polling every 10 ms is how a lost capture is noticed, as no handler here is told of it.
    QObject::connect(&watch, &QTimer::timeout, &loop, [&]() {
        if (!m_bTracking || !m_pPage->GetSafeHwnd() || CWnd::GetCapture() != m_pPage || CModalLoopScope::ShouldEnd())
            loop.quit();
    });
    watch.start(10);
    // The drag can be over before the loop starts, and a quit sent to a loop that is not running
    // has no effect.
    if (m_bTracking) {
        const CModalLoopScope running;
        loop.exec();
    }
    watch.stop();
    // The loop is a local object, so the pointer must not outlive this call.
    m_pLoop = nullptr;

    // DropAt has already ended the drag and placed the text.
    if (m_bDropped)
        return 1;
    EndDrag();
    PutBack();
    return 0;
}

void CListItemDragger::MoveTo(CPoint screenPoint)
{
    if (!m_bTracking)
        return;
    m_rcImage.OffsetRect(screenPoint.x - m_ptLast.x, screenPoint.y - m_ptLast.y);
    m_ptLast = screenPoint;
    Draw();
}

void CListItemDragger::Draw()
{
    if (m_pImageWnd && m_pImageWnd->GetSafeHwnd()) {
        CRect rect = m_rcImage;
        // A child window is placed in its parent's client coordinates, while m_rcImage is kept in
        // screen coordinates.
        if (CWnd* host = m_pImageWnd->GetParent())
            host->ScreenToClient(&rect);
        m_pImageWnd->MoveWindow(&rect);
        m_pImageWnd->UpdateWindow();
    }
    m_rcLastDrawn = m_rcImage;
}

void CListItemDragger::DropAt(CPoint screenPoint)
{
    if (!m_bTracking)
        return;
    // Ending the drag first removes the image and the capture before the lists change, and makes a
    // second drop return at the test above.
    EndDrag();
    POINT pt{screenPoint.x, screenPoint.y};
    m_pPage->ScreenToClient(&pt);
    const CPoint point(pt.x, pt.y);
    CPointDefinitionListBox* target = m_pPage->ListFromPoint(point, nullptr);
    if (!target)
        target = m_pPage->NearestList(point);
    target->AddString(m_strText);
    target->SetCurSel(-1);
    m_bLifted = FALSE;
    m_bDropped = TRUE;
    if (m_pLoop)
        m_pLoop->quit();
    // Comes last, when the text is in its new list and the flags are final. It still runs inside
    // Track's loop, which returns only afterwards.
    m_pPage->OnValuesChanged();
}

void CListItemDragger::EndDrag()
{
    if (!m_bTracking)
        return;
    // Cleared first, so that calls arriving while the window is destroyed or the capture released
    // do nothing.
    m_bTracking = FALSE;
    if (m_pImageWnd) {
        m_pImageWnd->DestroyWindow();
        delete m_pImageWnd;
        m_pImageWnd = nullptr;
    }
    m_rcLastDrawn.SetRectEmpty();
    // A capture that another window has taken meanwhile is left to it.
    if (CWnd::GetCapture() == m_pPage)
        ReleaseCapture();
    ClipCursor(nullptr);
}

void CListItemDragger::PutBack()
{
    if (!m_bLifted)
        return;
    m_bLifted = FALSE;
    // If the source window is gone, the text is dropped and only the flag is cleared.
    if (m_pSource->GetSafeHwnd()) {
        m_pSource->AddString(m_strText);
        m_pSource->SetCurSel(-1);
    }
}
