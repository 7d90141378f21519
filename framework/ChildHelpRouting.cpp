#include "framework/ChildHelpRouting.h"

#include "platform/ui/core/Wnd.h"

namespace {

// The window class procedure is the windowing layer's per-kind handling;
// reaching it takes a class of the window family.
class HelpRouting : public CWnd {
public:
    using CWnd::WindowClassProc;

    static LRESULT PassHelpUp(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled)
    {
        if (message != WM_HELP) {
            *handled = FALSE;
            return 0;
        }
        // What the system's default procedure does with help nobody took:
        // the parent is asked next.
        *handled = TRUE;
        CWnd* parent = wnd->GetParent();
        return parent ? parent->SendMessage(WM_HELP, wParam, lParam) : 0;
    }

    static void Install(CWnd* wnd)
    {
        constexpr auto setProc = &HelpRouting::SetWindowClassProc;
        (wnd->*setProc)(&HelpRouting::PassHelpUp);
    }
};

}   // namespace

void RouteChildHelpToParent(CWnd* window)
{
    if (!window)
        return;
    for (CWnd* child : window->GetChildWindows())
        HelpRouting::Install(child);
}
