#pragma once
// CFrameWnd: a frame window: it holds a view (or, for the main frame, the
// MDI client area) under its control bars, shows a menu bar and has an
// accelerator table, and routes commands to its active view and the view's
// document before taking them itself.
//
// Creation: LoadFrame (or Create) makes the window; WM_CREATE runs
// OnCreateClient, which makes the view of the creation context
// (CreateView: an object of the context's view class, made by its run-time
// class, a child with ID AFX_IDW_PANE_FIRST attached to the context's
// document). InitialUpdateFrame then sends WM_INITIALUPDATE to the views
// and activates the frame. Frames and views are heap objects: each deletes
// itself after its window is destroyed (PostNcDestroy), unless
// m_bAutoDelete was cleared.
//
// Layout (RecalcLayout, run on every WM_SIZE): the visible control bars are
// stacked along the top in the order they were made, each as tall as it
// asks; the view with ID AFX_IDW_PANE_FIRST (or the MDI client area) gets
// the rest of the client area.
//
// Closing (WM_CLOSE, OnClose): the frame is destroyed; a document whose
// last view goes with it is deleted when its auto-delete is on. The main
// window's end ends the program.
#include <vector>

#include "platform/ui/controls/ControlBar.h"
#include "platform/ui/core/Accelerators.h"
#include "platform/ui/core/CommandIds.h"
#include "platform/ui/core/Menu.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/frames/CreateContext.h"

class CCmdUI;
class CView;
class QMenuBar;

// The control ID of the standard toolbar that View, Toolbar acts on.
constexpr UINT AFX_IDW_TOOLBAR = ID_VIEW_TOOLBAR;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // "Let the layer choose": a top-level frame gets a place on the
    // screen, an MDI child fills the client area.
    static const RECT rectDefault;

    // Makes the frame window with that title and style (WS_CHILD for a
    // frame inside another window), the menu of nIDMenu when not 0 and the
    // creation context for the view. className is accepted for the
    // callers' sake (the layer has no window classes).
    virtual BOOL Create(const char* className, const char* windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* parent = nullptr, UINT nIDMenu = 0, DWORD exStyle = 0,
                        CCreateContext* context = nullptr);
    using CWnd::Create;
    // Makes the frame from resource nIDResource: its menu and accelerator
    // table when the resources have them, and its title from the string of
    // that number (up to the first '\n') when there is one.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                           CCreateContext* context = nullptr);

    // The view: made from context->m_pNewViewClass, created as a visible
    // child with ID nID filling the client area, attached to
    // context->m_pCurrentDoc. Null when the class cannot be created.
    CWnd* CreateView(CCreateContext* context, UINT nID = AFX_IDW_PANE_FIRST);

    CView* GetActiveView() const;
    // Makes the view active; with notify the views hear of it
    // (OnActivateView of the old with FALSE, then of the new with TRUE).
    virtual void SetActiveView(CView* view, BOOL notify = TRUE);
    // The active view's document (for an MDI frame: the active child's).
    virtual CDocument* GetActiveDocument();
    // The frame whose view is active: this frame; an MDI frame answers its
    // active child.
    virtual CFrameWnd* GetActiveFrame() { return this; }

    // Stacks the control bars and gives the rest to the view (see above).
    virtual void RecalcLayout(BOOL notify = TRUE);
    // The client area left after the control bars (client coordinates).
    void GetClientAreaBelowBars(RECT* rect);
    // Shows and activates the frame (nCmdShow -1: as it is, or normally
    // when hidden); the active view hears OnActivateFrame.
    virtual void ActivateFrame(int nCmdShow = -1);
    // Sends WM_INITIALUPDATE to the frame's views (those not updated yet),
    // makes the first view active when none is, and with makeVisible
    // activates the frame.
    virtual void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
    // With FWS_ADDTOTITLE the title becomes "<frame title> - <document
    // title>" (just the frame title without a document).
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    // The frame's own title (the part before the document's).
    void SetTitle(const char* title) { m_strTitle = title ? title : ""; }
    const CString& GetTitle() const { return m_strTitle; }

    // The control bar child with that ID; null when none.
    CControlBar* GetControlBar(UINT nID) const;
    // Shows or hides the bar and lays the frame out again (at once; delay
    // is accepted for the callers' sake).
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);

    // The accelerator table the frame translates keys with.
    BOOL LoadAccelTable(UINT nIDResource);
    HACCEL m_hAccelTable = nullptr;

    // The frame's menu bar. SetMenu shows the menu (null: no menu bar);
    // the frame does not own it. While a popup of it is open, the frame
    // hears WM_MENUSELECT for the item highlighted, and for the close. A menu loaded by LoadFrame is the frame's
    // own (m_menu) and lives as long as the frame.
    CMenu* GetMenu() const override;
    BOOL SetMenu(CMenu* menu) override;
    // Rebuilds the menu bar from the menu, for changes made to it.
    void DrawMenuBar() override;
    // The menu the frame brought (from LoadFrame); an MDI child's is what
    // the main frame shows while the child is active.
    HMENU m_hMenuShared = nullptr;
    // The menu bar widget (null until the frame shows a menu).
    QMenuBar* GetMenuBar() const { return m_pMenuBar; }

    // Runs the update handlers of the popup's items through this frame's
    // routing (items whose commands have no handler are greyed).
    virtual void OnInitMenuPopup(CMenu* popup, UINT nIndex, BOOL bSysMenu);

    // The pixels a CWindowDC drew into the menu bar band (window
    // coordinates of the band, SM_CYMENU tall), shown over the right end of
    // the menu bar.
    void SetMenuBandImage(const QImage& band);

    // Help mode (Shift+F1, CWinApp::OnContextHelp): the next click
    // opens help for what it lands on. The base has none.
    virtual void OnContextHelp() {}

    // When set the frame deletes itself after its window is destroyed.
    BOOL m_bAutoDelete = TRUE;

    QWidget* GetClientWidget() const override { return m_pClientWidget ? m_pClientWidget : GetWidget(); }
    RECT GetNonClientInsets() const override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;
    void LayOutNonClientArea() override;
    void ApplyWindowText(const char* text) override;
    void PostNcDestroy() override;

    // Makes the view of the context (CreateView); FALSE when a view class
    // was given and the view could not be made.
    virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);

    // Routing: the active view, then the frame, then the active view's
    // document.
    CWnd* GetRoutingChild() const override;
    CDocument* GetRoutingDocument() const override;

    int OnCreate(LPCREATESTRUCT cs);
    void OnClose();
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    LRESULT OnInitMenuPopupMsg(WPARAM wParam, LPARAM lParam);
    // View/Toolbar: shows or hides the bar with the command's ID; checked
    // while that bar is visible. A frame without that bar leaves the
    // command to the next target of the routing.
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* cmdUI);
    // Ctrl+S: saves the active document to its file (the document reports
    // a failure).
    void OnFileSave();

    DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    CMenu m_menu;   // the menu of LoadFrame's resource
    // The view that the next SetActiveView replaces; tracked by handle so
    // that a destroyed view is never touched.
    HWND m_hWndActiveView;

private:
    friend class CMDIFrameWnd;
    void RebuildMenuBar();
    void PlaceMenuBand();
    QWidget* m_pClientWidget = nullptr;
    QMenuBar* m_pMenuBar = nullptr;
    QWidget* m_pMenuBand = nullptr;
    CMenu* m_pMenu = nullptr;   // the menu shown
};
