#pragma once
// CMDIChildWnd: a frame inside the main frame's MDI client area. Children
// are always maximised: they fill the client area, and the one on top of
// the z-order is seen. Activation (MDIActivate, or creating or showing a
// child) puts the child on top through SetWindowPos, so a child's
// WM_WINDOWPOSCHANGING handler may keep it elsewhere (the background
// frame stays bottom-most), and sends WM_MDIACTIVATE to the child that
// loses the activation and to the one that gains it (wParam: the
// deactivated child, lParam: the activated one), then WM_CHILDACTIVATE to
// the new one. When the active child is destroyed the next child in
// z-order becomes active.
#include "platform/ui/frames/FrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();

    // Makes the child inside parent's client area (parent null: the
    // application's main window). style gets WS_CHILD.
    BOOL Create(const char* className, const char* windowName,
                DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                CMDIFrameWnd* parent = nullptr, CCreateContext* context = nullptr);
    // The frame's creation: parent may be the main frame (or null for the
    // application's main window); the child is made in its client area.
    // Made hidden; with WS_VISIBLE it is then activated (ActivateFrame).
    BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT nIDMenu, DWORD exStyle, CCreateContext* context) override;
    BOOL LoadFrame(UINT nIDResource, DWORD style = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* parent = nullptr, CCreateContext* context = nullptr) override;

    CMDIFrameWnd* GetMDIFrame() const;
    // Shows the child (maximised) and makes it the active one.
    void ActivateFrame(int nCmdShow = -1) override;
    void MDIActivate();
    void MDIDestroy();
    void MDIMaximize();
    void MDIRestore();

    // Children are shown maximised: IsZoomed is TRUE while shown.
    // Minimising (SW_MINIMIZE) hides the child and IsIconic tells it.
    BOOL IsIconic() const override;
    BOOL IsZoomed() const override;
    // The placement of a child: showCmd SW_SHOWMAXIMIZED while shown
    // (SW_SHOWMINIMIZED when minimised, SW_HIDE when hidden),
    // rcNormalPosition the rectangle it would have restored (client area
    // coordinates of the MDI client); SetWindowPlacement keeps the
    // rectangle and applies the show command (SW_HIDE hides, the others
    // show the child maximised).
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const override;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement) override;

    CWnd* GetMDIClientWnd() const { return GetParent(); }

    // A child's accelerators send their commands to the MDI frame, whose
    // routing reaches the active child and then the frame and the
    // application; sent to the child itself, a command of the frame's or
    // the application's (help) would go nowhere.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDestroy();
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    DECLARE_MESSAGE_MAP()

private:
    friend class MDIClientArea;
    RECT m_rcNormal{0, 0, 0, 0};
    bool m_bIconic = false;
};
