#pragma once
// CClientDC: drawing on a window outside WM_PAINT. It draws into the
// window's image of its client area, which the window shows from its next
// paint on (the DC asks for that paint when it ends); a WM_PAINT handler
// that paints the window draws over it again.
#include "platform/ui/core/Hwnd.h"
#include "platform/ui/draw/Dc.h"

class CWnd;

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};
