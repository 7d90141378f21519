/*
 * Carries out the requests sent to an MDI client window and decides which child frame is active.
 * ClassProc takes the messages and passes them to static functions that work from window handles,
 * so they do not need the client's object to be an MDIClientArea. Activate records a new active
 * child in the shared map and announces it; OnChildGone uses it to bring in a successor while
 * g_hWndDying marks the child that is leaving. Handlers run during these calls can destroy or
 * activate children, so objects are looked up again by handle.
 */
#include "platform/ui/frames/MDIClientArea.h"

#include <algorithm>
#include <unordered_map>

#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/MDIChildWnd.h"
#include "platform/ui/frames/MDIFrameWnd.h"

IMPLEMENT_DYNAMIC(MDIClientArea, CWnd)

namespace {

// The active child of each client area, by the area's handle: the state
// belongs to the window, not to whichever object has it.
std::unordered_map<HWND, HWND>& ActiveChildren()
{
    static std::unordered_map<HWND, HWND> active;
    return active;
}

// The child being destroyed right now (it hears no deactivation).
HWND g_hWndDying;

}   // namespace

MDIClientArea::MDIClientArea()
{
    MarkMadeByLayer();
    SetWindowClassProc(&MDIClientArea::ClassProc);
}

MDIClientArea* MDIClientArea::CreateFor(CMDIFrameWnd* frame, UINT nID)
{
    auto* client = new MDIClientArea;
    RECT area{};
    frame->GetClientRect(&area);
    if (!client->Create(nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, area, frame, nID)) {
        // While the window still exists the object is left alone: PostNcDestroy deletes it when
        // the window goes, and a delete here would come on top of that.
        if (!client->GetSafeHwnd())
            delete client;
        return nullptr;
    }
    return client;
}

void MDIClientArea::PostNcDestroy() { delete this; }

// Walks the sibling windows from the top and skips those that are not child frames. The result is
// a copy, so a caller may change the z-order while going through it; an unknown handle gives an
// empty list.
std::vector<CMDIChildWnd*> MDIClientArea::GetChildren(HWND hWndClient)
{
    std::vector<CMDIChildWnd*> children;
    CWnd* client = FromHandle(hWndClient);
    for (CWnd* wnd = client ? client->GetWindow(GW_CHILD) : nullptr; wnd; wnd = wnd->GetWindow(GW_HWNDNEXT))
        if (auto* child = dynamic_cast<CMDIChildWnd*>(wnd))
            children.push_back(child);
    return children;
}

CMDIChildWnd* MDIClientArea::GetActiveChild(HWND hWndClient)
{
    auto it = ActiveChildren().find(hWndClient);
    return it == ActiveChildren().end() ? nullptr : dynamic_cast<CMDIChildWnd*>(FromHandle(it->second));
}

void MDIClientArea::FitChildren(HWND hWndClient)
{
    CWnd* client = FromHandle(hWndClient);
    if (!client)
        return;
    RECT area{};
    client->GetClientRect(&area);
    // The z-order must stay as it is here, since it is also the activation order.
    for (CMDIChildWnd* child : GetChildren(hWndClient))
        child->SetWindowPos(nullptr, 0, 0, area.right, area.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

// With A active, activating B raises B, tells A that it is left, then tells B that it is entered;
// both receive the same pair of handles (A, B).
void MDIClientArea::Activate(HWND hWndClient, HWND hChild)
{
    auto* child = dynamic_cast<CMDIChildWnd*>(FromHandle(hChild));
    if (!child || child->GetParent() != FromHandle(hWndClient))
        return;
    // Activation order is z-order; the child's WM_WINDOWPOSCHANGING may
    // keep it where it is.
    child->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    HWND& active = ActiveChildren()[hWndClient];
    const HWND hOld = active;
    // The child already active is only raised. The window is checked again because handlers run by
    // SetWindowPos may have destroyed it.
    if (hOld == hChild || !IsWindow(hChild))
        return;
    // Recorded before any message goes out, so a handler that asks for the active child gets the
    // new one.
    active = hChild;
    const WPARAM deactivated = static_cast<WPARAM>(hOld);
    const LPARAM activated = static_cast<LPARAM>(hChild);
    if (CWnd* old = FromHandle(hOld); old && hOld != g_hWndDying) {
        old->SendMessage(WM_NCACTIVATE, FALSE);
        old->SendMessage(WM_MDIACTIVATE, deactivated, activated);
    }
    // The old child's handlers may have destroyed this child or activated another, in which case
    // it must not be told that it is active. The same holds before WM_CHILDACTIVATE below.
    if (CWnd* now = FromHandle(hChild); now && ActiveChildren()[hWndClient] == hChild) {
        now->SendMessage(WM_NCACTIVATE, TRUE);
        now->SendMessage(WM_MDIACTIVATE, deactivated, activated);
    }
    if (CWnd* now = FromHandle(hChild); now && ActiveChildren()[hWndClient] == hChild)
        now->SendMessage(WM_CHILDACTIVATE);
}

// With children A, B, C from the top and A as the start, going forward activates B and leaves B,
// C, A, so repeated calls visit each in turn; going back activates C and leaves C, A, B. A start
// that is not in the list leads to the topmost child, and a single child that is its own start
// stays as it is.
void MDIClientArea::ActivateNext(HWND hWndClient, HWND from, bool previous)
{
    std::vector<CMDIChildWnd*> children = GetChildren(hWndClient);
    // A child being destroyed can still be among the client's windows and must not be chosen.
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](CMDIChildWnd* c) { return c->GetSafeHwnd() == g_hWndDying; }),
                   children.end());
    if (children.empty())
        return;
    auto at = std::find_if(children.begin(), children.end(), [from](CWnd* c) { return c->GetSafeHwnd() == from; });
    CMDIChildWnd* next = nullptr;
    if (at == children.end())
        next = children.front();
    else if (previous)
        next = children.back() == *at ? nullptr : children.back();
    else
        next = (at + 1 != children.end()) ? *(at + 1) : (children.front() == *at ? nullptr : children.front());
    if (!next)
        return;
    Activate(hWndClient, next->GetSafeHwnd());
    // The child left goes to the bottom of the pile (its handler may
    // place it elsewhere).
    if (!previous && at != children.end())
        if (CWnd* old = FromHandle(from))
            old->SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Needs the child's window to be still in place, as its position gives the successor. The loss of
// a child that is not active changes nothing.
void MDIClientArea::OnChildGone(HWND hWndClient, HWND child)
{
    auto it = ActiveChildren().find(hWndClient);
    if (it == ActiveChildren().end() || it->second != child)
        return;
    // The former value is put back at the end, because handlers run by the activation may destroy
    // another child and come through here again.
    const HWND outer = std::exchange(g_hWndDying, child);
    // The next child in z-order takes over; with none left, the main
    // frame shows its own menu again.
    CWnd* dying = FromHandle(child);
    CWnd* next = dying ? dying->GetWindow(GW_HWNDNEXT) : nullptr;
    while (next && !dynamic_cast<CMDIChildWnd*>(next))
        next = next->GetWindow(GW_HWNDNEXT);
    // Nothing lies below the dying child, so the topmost of the others is taken: with A, B, C and
    // C going, that is A.
    if (!next)
        for (CMDIChildWnd* c : GetChildren(hWndClient))
            if (c->GetSafeHwnd() != child) {
                next = c;
                break;
            }
    if (next) {
        Activate(hWndClient, next->GetSafeHwnd());
    } else {
        // Removed before the menu changes, so that a query made meanwhile finds no active child.
        ActiveChildren().erase(hWndClient);
        if (CWnd* client = FromHandle(hWndClient))
            if (auto* frame = dynamic_cast<CMDIFrameWnd*>(client->GetParent()))
                frame->OnUpdateFrameMenu(nullptr);
    }
    // Activate can return without recording a successor, and the map must not keep the handle of a
    // destroyed window.
    if (auto again = ActiveChildren().find(hWndClient); again != ActiveChildren().end() && again->second == child)
        ActiveChildren().erase(again);
    g_hWndDying = outer;
}

LRESULT MDIClientArea::ClassProc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled)
{
    const HWND hWndClient = wnd->GetSafeHwnd();
    const HWND child = static_cast<HWND>(wParam);
    *handled = TRUE;
    switch (message) {
    case WM_MDIACTIVATE: Activate(hWndClient, child); return 0;
    case WM_MDIMAXIMIZE:
    case WM_MDIRESTORE:
        if (auto* frame = dynamic_cast<CMDIChildWnd*>(FromHandle(child)); frame && frame->GetParent() == wnd) {
            frame->m_bIconic = false;
            frame->ShowWindow(SW_SHOW);
            FitChildren(hWndClient);
        }
        return 0;
    case WM_MDINEXT:
        ActivateNext(hWndClient, child ? child : GetSafeHwnd(GetActiveChild(hWndClient)), lParam != 0);
        return 0;
    case WM_MDIDESTROY:
        // A handle that is not a direct child of this client is ignored.
        if (CWnd* frame = FromHandle(child); frame && frame->GetParent() == wnd)
            frame->DestroyWindow();
        return 0;
    case WM_MDIGETACTIVE: {
        CMDIChildWnd* active = GetActiveChild(hWndClient);
        if (auto* maximised = reinterpret_cast<BOOL*>(lParam))
            *maximised = active && !active->IsIconic() ? TRUE : FALSE;
        return static_cast<LRESULT>(GetSafeHwnd(active));
    }
    case WM_SIZE:
        FitChildren(hWndClient);
        *handled = FALSE;
        return 0;
    case WM_DESTROY:
        // The entry goes with the window, since the system may give the same handle to a later
        // one.
        ActiveChildren().erase(hWndClient);
        *handled = FALSE;
        return 0;
    default: *handled = FALSE; return 0;
    }
}
