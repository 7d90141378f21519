#pragma once
// CMDIFrameWnd: the main frame, whose client area (under its control
// bars) is the MDI client area (MDIClientArea.h) holding the child frames.
// The menu bar shows the active child's menu when it has one
// (CFrameWnd::m_hMenuShared), else the main frame's own; MDISetMenu
// replaces the menu shown. Commands go to the active child frame first
// (then to its view and the view's document), then to the main frame, then
// to the application.
#include "platform/ui/frames/FrameWnd.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();

    // The client area's window.
    HWND m_hWndMDIClient;

    // The active child frame (null when none); maximised, when given, is
    // set to whether it is maximised (always, for shown children).
    CMDIChildWnd* MDIGetActive(BOOL* maximised = nullptr) const;
    // Requests to the client area (see MDIClientArea.h).
    void MDIActivate(CWnd* child);
    void MDINext();
    void MDIPrev();
    void MDIMaximize(CWnd* child);
    void MDIRestore(CWnd* child);
    // Shows frameMenu in the menu bar (null keeps the menu shown) and
    // answers the menu shown before; windowMenu is accepted for the
    // callers' sake (the program keeps no window list).
    CMenu* MDISetMenu(CMenu* frameMenu, CMenu* windowMenu);
    // The main frame's own menu (LoadFrame's), shown when the active
    // child has none.
    HMENU m_hMenuDefault = nullptr;
    // Shows the active child's menu, or the main frame's own.
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    void RecalcLayout(BOOL notify = TRUE) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // The client area's object (the layer's own, or the subclass that
    // took it over).
    CWnd* GetMDIClient() const { return CWnd::FromHandle(m_hWndMDIClient); }

protected:
    BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
    // Makes the client area window; FALSE when it could not be made.
    virtual BOOL CreateClient(LPCREATESTRUCT cs, CMenu* windowMenu);
    CWnd* GetRoutingChild() const override;
    CDocument* GetRoutingDocument() const override;
    DECLARE_MESSAGE_MAP()
};
