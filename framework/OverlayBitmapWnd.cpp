/*
 * Shows a picture over the screen in a window of its own. Each paint first copies the piece of the
 * snapshot that lies under the window, then draws the bitmap on it with white left out. When the
 * window is destroyed, the object tells its guide and deletes itself, so it must be made with new
 * and not used afterwards.
 */
#include "framework/OverlayBitmapWnd.h"

#include "framework/TipGuide.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/draw/PaintDC.h"

void DrawTransparentBitmap(CDC* target, CBitmap* bitmap, int x, int y, COLORREF transparent)
{
    if (!target || !bitmap || !bitmap->GetSafeHandle())
        return;
    const CSize size = bitmap->GetSize();
    CDC image;
    image.CreateCompatibleDC(target);
    CBitmap* oldImage = image.SelectObject(bitmap);

    // The mask: white where the bitmap has the transparent colour.
    CDC mask;
    mask.CreateCompatibleDC(target);
    CBitmap maskBitmap;
    maskBitmap.CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
    CBitmap* oldMask = mask.SelectObject(&maskBitmap);
    const COLORREF oldBk = image.SetBkColor(transparent);
    // Copying colour to one bit per pixel turns pixels equal to the source's background colour
    // white and the others black, so that colour must be set first.
    mask.BitBlt(0, 0, size.cx, size.cy, &image, 0, 0, SRCCOPY);
    image.SetBkColor(oldBk);

    // The picture with its transparent pixels blackened.
    CDC opaque;
    opaque.CreateCompatibleDC(target);
    CBitmap opaqueBitmap;
    opaqueBitmap.CreateCompatibleBitmap(target, size.cx, size.cy);
    CBitmap* oldOpaque = opaque.SelectObject(&opaqueBitmap);
    opaque.BitBlt(0, 0, size.cx, size.cy, &image, 0, 0, SRCCOPY);
    opaque.SetBkColor(RGB(0, 0, 0));
    opaque.SetTextColor(RGB(255, 255, 255));
    // White mask bits take the background colour and black bits the text colour: transparent
    // pixels are ANDed with black, opaque ones with white, which keeps them.
    opaque.BitBlt(0, 0, size.cx, size.cy, &mask, 0, 0, SRCAND);

    // The target cleared where the picture is opaque, then the picture in.
    const COLORREF targetBk = target->SetBkColor(RGB(255, 255, 255));
    const COLORREF targetText = target->SetTextColor(RGB(0, 0, 0));
    // With the two colours the other way round, opaque pixels go black and the others keep the
    // target, so the OR below changes only the opaque ones.
    target->BitBlt(x, y, size.cx, size.cy, &mask, 0, 0, SRCAND);
    target->SetBkColor(targetBk);
    target->SetTextColor(targetText);
    target->BitBlt(x, y, size.cx, size.cy, &opaque, 0, 0, SRCPAINT);

    // The local bitmaps are destroyed before their contexts, so each must be deselected first.
    opaque.SelectObject(oldOpaque);
    mask.SelectObject(oldMask);
    image.SelectObject(oldImage);
}

BEGIN_MESSAGE_MAP(COverlayBitmapWnd, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_SHOWWINDOW, OnShowWindowMessage)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

COverlayBitmapWnd::COverlayBitmapWnd(CBitmap* bitmap, CDC* snapshot, CPoint snapshotOrigin)
    : m_pBitmap(bitmap), m_pSnapshotDC(snapshot), m_ptSnapshotOrigin(snapshotOrigin)
{
}

COverlayBitmapWnd::~COverlayBitmapWnd()
{
    // PostNcDestroy clears m_pGuide before deleting, so the guide is told here only when that path
    // was not taken.
    if (m_pGuide)
        m_pGuide->OnArrowDestroyed(this);
}

BOOL COverlayBitmapWnd::Create(const RECT& rect, CWnd* parent)
{
    // Only rect's top-left is used; without a bitmap the window is 0 by 0.
    const CSize size = m_pBitmap ? m_pBitmap->GetSize() : CSize(0, 0);
    // The arrow lies over the whole program: a child of the main window,
    // else of the window it belongs to.
    CWnd* host = AfxGetMainWnd();
    if (!host || !host->GetSafeHwnd())
        host = parent;
    BOOL made = FALSE;
    if (host && host->GetSafeHwnd()) {
        CPoint topLeft(rect.left, rect.top);
        host->ScreenToClient(&topLeft);
        made = CWnd::Create("", WS_CHILD | WS_VISIBLE, CRect(topLeft, size), host);
    } else {
        made = CWnd::Create("", WS_POPUP | WS_VISIBLE, CRect(CPoint(rect.left, rect.top), size), nullptr);
    }
    if (made)
        BringWindowToTop();
    return made;
}

void COverlayBitmapWnd::PostNcDestroy()
{
    if (m_pGuide)
        m_pGuide->OnArrowDestroyed(this);
    m_pGuide = nullptr;
    delete this;
}

void COverlayBitmapWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (m_pSnapshotDC) {
        CRect screen;
        GetWindowRect(&screen);
        // A window at screen (300, 200) with the snapshot's origin at (100, 50) copies from (200,
        // 150).
        dc.BitBlt(0, 0, client.Width(), client.Height(), m_pSnapshotDC, screen.left - m_ptSnapshotOrigin.x,
                  screen.top - m_ptSnapshotOrigin.y, SRCCOPY);
    } else {
        dc.FillSolidRect(&client, RGB(255, 255, 255));
    }
    DrawTransparentBitmap(&dc, m_pBitmap, 0, 0, RGB(255, 255, 255));
}

LRESULT COverlayBitmapWnd::OnShowWindowMessage(WPARAM, LPARAM) { return Default(); }

void COverlayBitmapWnd::OnClose() { DestroyWindow(); }
