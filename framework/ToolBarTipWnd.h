#pragma once
// CToolBarTipWnd: the small yellow box that shows a toolbar button's hover
// tip, a black frame with the text centred on one line. The tip lies below
// the toolbar, over whatever the main frame shows there, so it is a window
// on top of the main frame's children rather than a window of the desktop:
// that keeps it inside the program's own window on every desktop.
#include "platform/base/Rect.h"
#include "platform/base/Size.h"
#include "platform/base/String.h"
#include "platform/ui/core/Wnd.h"

class CFont;

class CToolBarTipWnd : public CWnd {
    DECLARE_DYNAMIC(CToolBarTipWnd)
public:
    CToolBarTipWnd();
    ~CToolBarTipWnd() override;

    // Makes the tip window, visible and of size 0, owned by toolbar and
    // lying on host (the main frame; the toolbar's parent when null).
    BOOL CreateTip(CWnd* toolbar, CWnd* host = nullptr);

    // The font the tip is drawn in (font 0 of the shared GDI objects).
    CFont* GetTipFont() const;
    // The size of text in the tip's font.
    CSize GetTextExtent(const char* text) const;
    // Shows text in the rectangle (screen coordinates) above the host's
    // other children, without activating anything.
    void ShowTip(const RECT& screenRect, const char* text);
    // Moves the tip out of sight, keeping its place in the z-order.
    void HideTip();
    // Where the tip lies, in screen coordinates, and what it says.
    CRect GetTipRect() const;
    const CString& GetTipText() const { return m_strTip; }
    // TRUE while the tip lies where it can be seen.
    BOOL IsTipShown() const { return m_bShown; }

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    CString m_strTip;
    BOOL m_bShown = FALSE;
};
