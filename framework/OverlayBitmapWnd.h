#pragma once
// COverlayBitmapWnd: a borderless window exactly as large as its bitmap
// that shows the bitmap over a snapshot of the screen, the bitmap's white
// pixels transparent, so that the picture (the tip guide's curved arrow)
// seems drawn on the screen. Like every overlay of the program it is a
// child of the main frame; it deletes itself when its window goes.
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Types.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"

class CTipGuide;

// Draws the bitmap at (x, y) leaving the target untouched where the bitmap
// has the transparent colour: the target is cleared where the bitmap is
// opaque and the bitmap, its transparent pixels blackened, is ORed in.
void DrawTransparentBitmap(CDC* target, CBitmap* bitmap, int x, int y, COLORREF transparent);

class COverlayBitmapWnd : public CWnd {
public:
    // bitmap and snapshot are not owned. snapshotOrigin: the screen point
    // of the snapshot's top-left pixel.
    COverlayBitmapWnd(CBitmap* bitmap, CDC* snapshot, CPoint snapshotOrigin = CPoint(0, 0));
    ~COverlayBitmapWnd() override;

    // Makes the visible window at rect's top-left (screen coordinates), as
    // large as the bitmap, over the main frame; parent is the window that
    // owns it (the view). FALSE when it could not be made.
    BOOL Create(const RECT& rect, CWnd* parent);

    CBitmap* GetBitmap() const { return m_pBitmap; }
    // The guide told when the window goes (may be null).
    void SetGuide(CTipGuide* guide) { m_pGuide = guide; }

protected:
    void PostNcDestroy() override;
    void OnPaint();
    LRESULT OnShowWindowMessage(WPARAM wParam, LPARAM lParam);
    void OnClose();

    DECLARE_MESSAGE_MAP()

    CBitmap* m_pBitmap;
    CDC* m_pSnapshotDC;
    CPoint m_ptSnapshotOrigin;
    CTipGuide* m_pGuide = nullptr;
};
