#pragma once
// CControlBar: a bar docked along an edge of its frame (the toolbar). A
// frame's RecalcLayout stacks its visible control bars along the top, in the
// order they were created, each as tall as CalcFixedLayout says and as wide
// as the frame's client area, and gives the rest to the view or the MDI
// client. In the idle pass a bar receives WM_IDLEUPDATECMDUI and updates
// its items' states through the routing of the frame that owns it.
#include "platform/base/Size.h"
#include "platform/ui/core/Wnd.h"

class CFrameWnd;

// Bar styles (the low word is the window style's, these are the bar's own).
constexpr DWORD CBRS_ALIGN_TOP = 0x1000;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar() = default;

    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD style) { m_dwBarStyle = style; }

    // The bar's size when docked; bHorz for a bar along the top or bottom.
    // The base is as wide as it is asked to be stretched to and 0 tall.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz)
    {
        (void)bStretch;
        (void)bHorz;
        return CSize(0, 0);
    }
    // Runs the update handlers of the bar's items through target's routing.
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
    {
        (void)target;
        (void)disableIfNoHandler;
    }

protected:
    DWORD m_dwBarStyle = CBRS_TOP;
};
