/*
 * Puts a frame inside the MDI client area of the main frame and keeps it filling that area.
 * Activation is a round trip: the child sends a request to its parent, the client window, and
 * OnMDIActivate does the menu, view and focus work when the message comes to the child. Being
 * minimised is only a flag on a hidden window, and the restored rectangle is stored and reported
 * but never applied. Handlers run along the way may destroy the child or its view, so the code
 * looks handles up again before going on.
 */
#include "platform/ui/frames/MDIChildWnd.h"

#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/MDIClientArea.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "platform/ui/frames/View.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_DESTROY()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() = default;

BOOL CMDIChildWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                          CMDIFrameWnd* parent, CCreateContext* context)
{
    return Create(className, windowName, style, rect, static_cast<CWnd*>(parent), 0, 0, context);
}

BOOL CMDIChildWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                          UINT nIDMenu, DWORD exStyle, CCreateContext* context)
{
    // The child lives in the main frame's client area.
    auto* frame = dynamic_cast<CMDIFrameWnd*>(parent);
    if (!frame && !parent)
        if (CWinApp* app = AfxGetApp())
            frame = dynamic_cast<CMDIFrameWnd*>(app->m_pMainWnd);
    // The main window stands in only for a null parent; a parent that is not an MDI frame is
    // itself taken as the client.
    CWnd* client = frame ? frame->GetMDIClient() : parent;
    if (!client)
        return FALSE;
    RECT area{};
    // With the default rectangle, an 800 by 600 client gives a restored place of 0, 0, 600, 450.
    // Only the left edge is compared to detect the default.
    client->GetClientRect(&area);
    // Its restored place: the one given, else most of the area.
    if (rect.left == rectDefault.left)
        m_rcNormal = RECT{0, 0, area.right * 3 / 4, area.bottom * 3 / 4};
    else
        m_rcNormal = rect;
    // The window gets the whole client area, not m_rcNormal, and stays hidden until ActivateFrame
    // has let the view react.
    if (!CFrameWnd::Create(className, windowName, (style | WS_CHILD) & ~WS_VISIBLE, area, client, nIDMenu, exStyle,
                           context))
        return FALSE;
    if (style & WS_VISIBLE)
        ActivateFrame(SW_SHOW);
    return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD style, CWnd* parent, CCreateContext* context)
{
    return CFrameWnd::LoadFrame(nIDResource, style | WS_CHILD, parent, context);
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    return CFrameWnd::PreCreateWindow(cs);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const { return dynamic_cast<CMDIFrameWnd*>(GetParentFrame()); }

BOOL CMDIChildWnd::PreTranslateMessage(MSG* msg)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    // The child's own table is tried first, with the main frame as the target of its commands.
    if (msg->message == WM_KEYDOWN && m_hAccelTable && frame &&
        TranslateAccelerator(frame->GetSafeHwnd(), m_hAccelTable, msg))
        return TRUE;
    return frame ? CWnd::PreTranslateMessage(msg) : CFrameWnd::PreTranslateMessage(msg);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    const HWND hWnd = GetSafeHwnd();
    if (!hWnd)
        return;
    if (nCmdShow == SW_HIDE) {
        ShowWindow(SW_HIDE);
        return;
    }
    // The view hears of the activation before the child is shown, so what
    // it does to the child's placement is followed by the showing.
    if (CView* view = GetActiveView())
        view->OnActivateFrame(WA_ACTIVE, this);
    // The view's handler may have destroyed this frame; comparing the pointer touches no member of
    // it.
    if (FromHandle(hWnd) != this)
        return;
    // Any other command, the default -1 included, clears the minimised state and shows the child.
    m_bIconic = nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED;
    if (m_bIconic) {
        ShowWindow(SW_HIDE);
    } else {
        if (CWnd* client = GetParent()) {
            RECT area{};
            client->GetClientRect(&area);
            // Sized before it is shown; z-order and activation are left to MDIActivate below.
            SetWindowPos(nullptr, 0, 0, area.right, area.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (FromHandle(hWnd) == this)
            ShowWindow(SW_SHOW);
    }
    if (FromHandle(hWnd) == this)
        MDIActivate();
}

void CMDIChildWnd::MDIActivate()
{
    if (CWnd* client = GetParent())
        client->SendMessage(WM_MDIACTIVATE, static_cast<WPARAM>(GetSafeHwnd()));
}

void CMDIChildWnd::MDIDestroy()
{
    // With m_bAutoDelete set, the object deletes itself once its window is destroyed, so don't use
    // the pointer after this call.
    if (CWnd* client = GetParent())
        client->SendMessage(WM_MDIDESTROY, static_cast<WPARAM>(GetSafeHwnd()));
}

void CMDIChildWnd::MDIMaximize()
{
    if (CWnd* client = GetParent())
        client->SendMessage(WM_MDIMAXIMIZE, static_cast<WPARAM>(GetSafeHwnd()));
}

void CMDIChildWnd::MDIRestore()
{
    if (CWnd* client = GetParent())
        client->SendMessage(WM_MDIRESTORE, static_cast<WPARAM>(GetSafeHwnd()));
}

BOOL CMDIChildWnd::IsIconic() const { return m_bIconic ? TRUE : FALSE; }

BOOL CMDIChildWnd::IsZoomed() const { return !m_bIconic && (GetStyle() & WS_VISIBLE) ? TRUE : FALSE; }

BOOL CMDIChildWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    if (!placement || !GetSafeHwnd())
        return FALSE;
    *placement = WINDOWPLACEMENT{};
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    // Minimised is tested first, because such a child is also hidden and would otherwise report
    // SW_HIDE.
    placement->showCmd = m_bIconic ? SW_SHOWMINIMIZED : (GetStyle() & WS_VISIBLE) ? SW_SHOWMAXIMIZED : SW_HIDE;
    if (m_bIconic)
        placement->flags = WPF_RESTORETOMAXIMIZED;
    placement->rcNormalPosition = m_rcNormal;
    return TRUE;
}

BOOL CMDIChildWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    if (!placement || !GetSafeHwnd())
        return FALSE;
    m_rcNormal = placement->rcNormalPosition;
    switch (placement->showCmd) {
    // Hiding leaves m_bIconic alone, so a minimised child still reports itself as minimised.
    case SW_HIDE: ShowWindow(SW_HIDE); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        m_bIconic = true;
        ShowWindow(SW_HIDE);
        break;
    default:
        m_bIconic = false;
        ShowWindow(SW_SHOW);
        break;
    }
    return TRUE;
}

void CMDIChildWnd::OnDestroy()
{
    // The client is told while the child still has its handle and parent, before the base handles
    // the destruction.
    if (CWnd* client = GetParent())
        MDIClientArea::OnChildGone(client->GetSafeHwnd(), GetSafeHwnd());
    CFrameWnd::OnDestroy();
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    CFrameWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    const HWND hWnd = GetSafeHwnd();
    // The main frame shows the active child's menu (or its own).
    if (bActivate)
        if (CMDIFrameWnd* frame = GetMDIFrame())
            frame->OnUpdateFrameMenu(m_hMenuShared);
    if (FromHandle(hWnd) != this)
        return;
    if (CView* view = GetActiveView()) {
        const HWND hView = view->GetSafeHwnd();
        view->OnActivateView(bActivate, view, view);
        // OnActivateView may destroy the view, so it is found again by handle, and once more
        // before it takes the focus.
        if (auto* still = dynamic_cast<CView*>(FromHandle(hView)))
            still->OnActivateFrame(bActivate ? WA_ACTIVE : WA_INACTIVE, this);
        if (bActivate)
            if (auto* still = dynamic_cast<CView*>(FromHandle(hView)))
                still->SetFocus();
    }
}
