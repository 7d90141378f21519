#pragma once
// CWindowDC: a DC over a whole window, its non-client parts included, in
// window coordinates: (0, 0) is the top-left corner of GetWindowRect. A
// top-level frame has the classic non-client layout there: a border of
// SM_CXFRAME / SM_CYFRAME, the caption (SM_CYCAPTION) and, for a frame with
// a menu, the menu bar band (SM_CYMENU), then the client area. The
// desktop draws the real border and caption, so what the program draws
// there is not shown, except in the menu bar band: the frame shows the
// band's pixels over the right-hand end of its menu bar, past the last
// menu title (the main frame writes its help hint there from WM_NCPAINT,
// which a frame gets whenever its menu bar is painted). The client area
// starts as the window shows it; what is drawn there is not shown (client
// drawing goes through CClientDC or CPaintDC).
#include "platform/ui/core/Hwnd.h"
#include "platform/ui/draw/Dc.h"

class CWnd;

class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

    // The band of the menu bar in window coordinates (empty when the
    // window has no menu bar).
    static RECT GetMenuBarBand(const CWnd* wnd);

private:
    HWND m_hWnd;
    QImage m_image;   // the whole window
};
