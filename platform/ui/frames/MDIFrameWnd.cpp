/*
 * Gives the main frame its MDI client area and turns the MDI calls into messages to it. Creation
 * stores the client's handle, and each later call looks the client's object up by that handle and
 * does nothing when there is none. The active child is not stored here: it is asked for with
 * WM_MDIGETACTIVE each time, and the active frame, the active document and the routing of commands
 * rest on that answer.
 */
#include "platform/ui/frames/MDIFrameWnd.h"

#include "platform/ui/frames/MDIChildWnd.h"
#include "platform/ui/frames/MDIClientArea.h"
#include "platform/ui/frames/View.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context)
{
    (void)context;
    // Kept for OnUpdateFrameMenu, which falls back to it when given null, as happens when the last
    // active child goes.
    m_hMenuDefault = m_hMenuShared;
    return CreateClient(cs, nullptr);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu*)
{
    MDIClientArea* client = MDIClientArea::CreateFor(this, AFX_IDW_PANE_FIRST);
    if (!client)
        return FALSE;
    m_hWndMDIClient = client->GetSafeHwnd();
    return TRUE;
}

// SendMessage returns only after the client has answered, so it can write through the pointer to
// the local max. Without an active child the caller's flag is set to FALSE, whatever the client
// wrote.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximised) const
{
    BOOL max = FALSE;
    CMDIChildWnd* active = nullptr;
    if (CWnd* client = GetMDIClient())
        active = dynamic_cast<CMDIChildWnd*>(
            FromHandle(static_cast<HWND>(client->SendMessage(WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&max)))));
    if (maximised)
        *maximised = active ? max : FALSE;
    return active;
}

void CMDIFrameWnd::MDIActivate(CWnd* child)
{
    if (CWnd* client = GetMDIClient())
        client->SendMessage(WM_MDIACTIVATE, static_cast<WPARAM>(GetSafeHwnd(child)));
}

void CMDIFrameWnd::MDINext()
{
    if (CWnd* client = GetMDIClient())
        client->SendMessage(WM_MDINEXT, static_cast<WPARAM>(GetSafeHwnd(MDIGetActive())), 0);
}

void CMDIFrameWnd::MDIPrev()
{
    // The non-zero last argument asks for the previous child.
    if (CWnd* client = GetMDIClient())
        client->SendMessage(WM_MDINEXT, static_cast<WPARAM>(GetSafeHwnd(MDIGetActive())), 1);
}

void CMDIFrameWnd::MDIMaximize(CWnd* child)
{
    if (CWnd* client = GetMDIClient())
        client->SendMessage(WM_MDIMAXIMIZE, static_cast<WPARAM>(GetSafeHwnd(child)));
}

void CMDIFrameWnd::MDIRestore(CWnd* child)
{
    if (CWnd* client = GetMDIClient())
        client->SendMessage(WM_MDIRESTORE, static_cast<WPARAM>(GetSafeHwnd(child)));
}

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* frameMenu, CMenu*)
{
    CMenu* old = GetMenu();
    if (frameMenu)
        SetMenu(frameMenu);
    // This is the menu from before the call, so a caller can pass it back later to restore it.
    return old;
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    HMENU hMenu = hMenuAlt ? hMenuAlt : m_hMenuDefault;
    CMenu* menu = CMenu::FromHandle(hMenu);
    // The menu bar is set again only when the menu really changes.
    if (menu != GetMenu())
        SetMenu(menu);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    // Never null: without an active child the main frame itself is the active frame.
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

void CMDIFrameWnd::RecalcLayout(BOOL notify) { CFrameWnd::RecalcLayout(notify); }

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* msg) { return CFrameWnd::PreTranslateMessage(msg); }

CWnd* CMDIFrameWnd::GetRoutingChild() const { return MDIGetActive(); }

// The main frame offers no document of its own; documents are reached through the routing child.
CDocument* CMDIFrameWnd::GetRoutingDocument() const { return nullptr; }
