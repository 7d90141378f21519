#pragma once
// CPaintDC: the DC a WM_PAINT handler draws with. It draws into the
// window's image of its client area, clipped to the area being painted,
// and when it ends the widget shows that image (inside the Qt paint event
// that sent WM_PAINT). Made outside WM_PAINT it still draws into the image
// and asks for a repaint, as a CClientDC does.
#include "platform/ui/core/Hwnd.h"
#include "platform/ui/draw/Dc.h"

class CWnd;

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;   // client coordinates; the smallest rectangle round the area to paint
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

private:
    CWnd* m_pWnd;
    HWND m_hWnd;
    bool m_bInPaint;
};
