#pragma once
// CWnd: a window of the program. The object owns its Qt widget, never the
// reverse: DestroyWindow deletes the widget, and an object that deletes
// itself (in PostNcDestroy) has already let its widget go. The rest of the
// program knows a window by its handle (HWND); FromHandle finds the object
// again, and finds nothing once the window is destroyed.
//
// Every message reaches the window through WindowProc, which looks it up in
// the class's message map and calls the handler, or DefWindowProc when the
// map has none. SendMessage is that call, made at once; PostMessage queues
// the message for the loop (MessageQueue.h). Commands (WM_COMMAND) go on
// through OnCmdMsg along the routing (see OnCmdMsg below).
//
// Qt events on the window's widget become the messages the screens expect:
// a resize is WM_SIZE, the desktop's close request is WM_CLOSE (queued, so
// that the window may destroy itself outside Qt's own close handling).
// A paint is WM_PAINT, whose handler draws with a CPaintDC (PaintDC.h) into
// an image of the client area that the widget then shows; a window whose
// WM_PAINT makes no CPaintDC is painted by its widget as Qt would. Mouse
// buttons and moves are WM_LBUTTONDOWN/UP/DBLCLK, WM_RBUTTONDOWN/UP and
// WM_MOUSEMOVE (client point in lParam, MK_ flags in wParam), keys
// WM_KEYDOWN (virtual key) followed by WM_CHAR for each character typed.
// On a window of the plain kind (its widget is a bare QWidget) these
// events end there; a control's widget still gets them after its window.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Object.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Types.h"
#include "platform/ui/core/CmdTarget.h"
#include "platform/ui/core/Messages.h"

class CDocument;
class CFont;
class CFrameWnd;
class CMenu;
class CString;
class QImage;
class QObject;
class QRect;
class QSize;
class QRegion;
class QWidget;

// Window styles the windowing layer acts on.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
// Caption, system menu, sizing border, minimise and maximise boxes. The
// single bits (WS_CAPTION, WS_HSCROLL, WS_DISABLED ...) are declared with
// the dialog items (DialogItems.h), which use them first.
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
// A frame's title shows its document's title ("Frame - Document").
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// Messages of the window manager beside those of Messages.h.
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_GETTEXT = 0x000D;   // wParam: buffer size, lParam: char buffer
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_CHILDACTIVATE = 0x0022;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_CAPTURECHANGED = 0x0215;   // lParam: the window gaining the capture
constexpr UINT WM_MDICREATE = 0x0220;
constexpr UINT WM_MDIDESTROY = 0x0221;     // wParam: the child
constexpr UINT WM_MDIRESTORE = 0x0223;     // wParam: the child
constexpr UINT WM_MDINEXT = 0x0224;        // wParam: the child to start from, lParam: TRUE backwards
constexpr UINT WM_MDIGETACTIVE = 0x0229;   // lParam: BOOL* maximised
constexpr UINT WM_MDISETMENU = 0x0230;

// WM_SETCURSOR: the hit-test code in the low word of lParam.
constexpr UINT HTCLIENT = 1;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
// Where SetWindowPos puts a window among its siblings: above all of them,
// below all of them. No real handle has these numbers.
inline constexpr HWND HWND_TOP{};
inline constexpr HWND HWND_BOTTOM{1};

// A widget property: set on a top-level window's widget (CreateWidget),
// the window takes only the sizes the program gives it (MoveWindow,
// SetWindowPos); the user cannot resize or maximise it.
inline constexpr const char kProgramSizedProperty[] = "vxProgramSized";

// What WM_WINDOWPOSCHANGING proposes (the handler may change it) and
// WM_WINDOWPOSCHANGED reports: the window's new place among its siblings
// (below hwndInsertAfter), its position in the parent's client area and
// its size, with SWP_ flags for what does not change.
struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
};

// GetWindow relations.
constexpr UINT GW_HWNDFIRST = 0;   // the topmost sibling
constexpr UINT GW_HWNDLAST = 1;    // the bottom-most sibling
constexpr UINT GW_HWNDNEXT = 2;    // the sibling below
constexpr UINT GW_HWNDPREV = 3;    // the sibling above
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;   // the topmost child

// A window's show state and its restored rectangle (rcNormalPosition: in
// screen coordinates for a top-level window, in the parent's client
// coordinates for a child).
constexpr UINT WPF_SETMINPOSITION = 0x0001;
constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;   // a minimised window comes back maximised
struct WINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

class CWnd : public CObject, public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    // Destroys the window when it still exists.
    ~CWnd() override;

    HWND m_hWnd;

    // The window object of a handle; null for the null handle and for a
    // window that has been destroyed.
    static CWnd* FromHandle(HWND hWnd);
    // The window object of a widget (a window's own widget or its client
    // widget); null for other widgets. Every window, oldest first. Use
    // these rather than the handle table (HandleMap.h), which still names
    // the object that made a window another object took over.
    static CWnd* FromWidget(const QObject* widget);
    static std::vector<CWnd*> GetAllWindows();
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The handle of wnd, the null handle when wnd is null.
    static HWND GetSafeHwnd(const CWnd* wnd) { return wnd ? wnd->m_hWnd : HWND(); }
    QWidget* GetWidget() const { return m_pWidget; }
    // The widget that holds the client area and the child windows; the
    // window's own widget unless the window has parts outside its client
    // area (a frame's menu bar).
    virtual QWidget* GetClientWidget() const { return m_pWidget; }

    // Makes the window: PreCreateWindow may adjust the creation values, the
    // widget is made (CreateWidget) and the handle entered, then WM_CREATE
    // is sent; -1 from it destroys the window again and the answer is
    // FALSE. A child window (WS_CHILD) needs a parent; rect is in the
    // parent's client coordinates. A window without WS_CHILD is a
    // top-level window, kept above its parent (its owner) when it has one.
    // WS_VISIBLE shows it once WM_CREATE is through.
    virtual BOOL Create(const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT nID = 0,
                        void* createParams = nullptr);
    // Sends WM_DESTROY, destroys the child and owned windows, kills the
    // window's timers, ends its modal loop, takes the handle out of the
    // table and deletes the widget; then PostNcDestroy runs (it may delete
    // the object). Destroying the application's main window posts the quit
    // message. FALSE when there is no window.
    virtual BOOL DestroyWindow();

    CWnd* GetParent() const;
    UINT GetDlgCtrlID() const { return m_nID; }
    void SetDlgCtrlID(UINT nID) { m_nID = nID; }
    DWORD GetStyle() const;
    // Takes the remove bits out of the style and puts the add bits in;
    // TRUE when the style changed. WS_VISIBLE and WS_DISABLED act on the
    // window; flags are SWP_ flags (a non-zero value repositions nothing
    // here, it is accepted for the callers' sake).
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ShowWindow(int nCmdShow);   // TRUE when the window was shown before
    BOOL IsWindowVisible() const;
    // Minimised / maximised (a top-level window, or an MDI child frame).
    virtual BOOL IsIconic() const;
    virtual BOOL IsZoomed() const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT* rect, BOOL repaint = TRUE)
    {
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
    }
    // The client area, from (0, 0); a frame's menu bar is not part of it.
    void GetClientRect(RECT* rect) const;
    // The whole window in screen coordinates; for a top-level frame this
    // includes the classic border, caption and menu bar around the client
    // area (see GetSystemMetrics), for other windows it is the client area.
    void GetWindowRect(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    // Converts points from this window's client coordinates to to's (null:
    // the screen).
    void MapWindowPoints(const CWnd* to, POINT* points, UINT count) const;
    void MapWindowPoints(const CWnd* to, RECT* rect) const;

    // Moves, sizes and restacks the window in one go. insertAfter is the
    // sibling to go below, or &wndTop / &wndBottom. The window first gets
    // WM_WINDOWPOSCHANGING with the proposal, which the handler may change
    // (another place in the z-order, another size, SWP_NOZORDER ...); then
    // the change is made and the window gets WM_WINDOWPOSCHANGED, WM_MOVE
    // when it moved and WM_SIZE when its size changed.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    static const CWnd wndTop;
    static const CWnd wndBottom;
    // Puts the window at the top of its siblings (SetWindowPos with
    // SWP_NOMOVE | SWP_NOSIZE).
    void BringWindowToTop();

    // The z-order: siblings (children of one parent, or the top-level
    // windows among themselves) are ordered topmost first; a new window
    // goes on top. GW_CHILD is the topmost child, GW_OWNER the owner.
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetTopWindow() const { return GetWindow(GW_CHILD); }
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const { return GetWindow(nFlag); }
    // The owner: the one SetOwner set, else the parent. Commands of bars
    // and controls go to the owner.
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner) { m_hWndOwner = GetSafeHwnd(owner); }
    // The nearest frame among the ancestors (not the window itself).
    CFrameWnd* GetParentFrame() const;
    // The top-level window this window lies in (itself when top-level).
    CWnd* GetTopLevelParent() const;
    // TRUE when wnd is a child of this window at any depth.
    BOOL IsChild(const CWnd* wnd) const;
    // The child windows (direct children only), in the order they were
    // made.
    std::vector<CWnd*> GetChildWindows() const;

    // A frame's menu bar (FrameWnd.h); other windows have none.
    virtual CMenu* GetMenu() const { return nullptr; }
    virtual BOOL SetMenu(CMenu* menu)
    {
        (void)menu;
        return FALSE;
    }
    virtual void DrawMenuBar() {}

    // The window's text (a top-level window's title); WM_SETTEXT, which
    // controls answer by showing it. The text is Windows-1252.
    void SetWindowText(const char* text);
    // Copies at most maxCount - 1 characters and a terminating 0; returns
    // the number copied.
    int GetWindowText(char* buffer, int maxCount) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;

    // The child with that control ID (direct children only), or at any
    // depth; null when there is none.
    CWnd* GetDlgItem(int nID) const;
    CWnd* GetDescendantWindow(int nID) const;

    // A disabled window hears no mouse or keys (WM_ENABLE tells it).
    // EnableWindow answers TRUE when the window was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;

    // Keyboard focus: the window that lost it gets WM_KILLFOCUS (wParam:
    // the one gaining it), the new one WM_SETFOCUS (wParam: the one that
    // lost it). Returns the window that had the focus.
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // WM_SETFONT / WM_GETFONT: a window keeps the font it is given (not
    // owned; the caller keeps it alive); controls apply it to their widget
    // (ApplyFont).
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // Show state and restored rectangle; see WINDOWPLACEMENT.
    virtual BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    virtual BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);

    // Mouse capture: while a window has it, every mouse message goes to it
    // in its client coordinates, also from outside it. Returns the window
    // that had it. ReleaseCapture (below) ends it; the window losing the
    // capture gets WM_CAPTURECHANGED.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Takes over a window made by someone else (a control of a dialog
    // template, the MDI client area): this object gets its handle, widget,
    // style, ID and children, and from then on its messages. When the
    // layer made the previous object on its own (the controls of a
    // template), that object is done with: it passes on whatever still
    // reaches it through an old pointer and is deleted with the window.
    // Another object is left without a window. FALSE when this object has
    // a window already or hWnd is none.
    BOOL SubclassWindow(HWND hWnd);
    // The child control nID of parent, taken over.
    BOOL SubclassDlgItem(UINT nID, CWnd* parent);
    // Gives the window back to a plain window object of the layer (which
    // then owns it) and returns its handle.
    HWND UnsubclassWindow();
    // Attach: like SubclassWindow. Detach: this object lets the window go
    // without destroying it; a plain object of the layer takes it.
    BOOL Attach(HWND hWnd) { return SubclassWindow(hWnd); }
    HWND Detach() { return UnsubclassWindow(); }

    // Asks for a WM_PAINT of the whole client area, or of the rectangle
    // (client coordinates; null for all), from the event loop. The erase
    // flag is accepted for the callers' sake: the window's image keeps its
    // pixels until the window paints over them.
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(const RECT* rect, BOOL bErase = TRUE);
    // Paints the window now (WM_PAINT of the whole client area) when it is
    // shown, instead of waiting for the event loop.
    void UpdateWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Sends the message to every child window (deep: at any depth), each
    // before its own children, in the order they were made.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);

    // WM_TIMER with wParam = nIDEvent every nElapse milliseconds (10 at the
    // least) until KillTimer or the window's end; setting an ID again
    // restarts it. Ticks are delivered as they fall due, never queued, so
    // a slow handler misses ticks rather than receiving a backlog. Returns
    // nIDEvent, 0 when there is no window.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Runs a nested message loop until EndModalLoop, the window's end,
    // the quit message or the end of every loop (ModalLoop.h), and returns the EndModalLoop result (-1 without
    // one). Posted messages, timers and Qt's events are delivered
    // meanwhile; the application's idle pass is not run. EndModalLoop
    // before RunModalLoop (while the window is being made, say) makes the
    // next RunModalLoop return at once.
    virtual int RunModalLoop();
    virtual void EndModalLoop(int nResult);
    // The result of an EndModalLoop that came before any loop ran, which
    // the next RunModalLoop will answer; empty when there is none.
    const std::optional<int>& GetPendingModalResult() const { return m_nPendingModalResult; }

    // Command routing: the command (or update request, or control
    // notification) goes first to the routing child (a frame's active view,
    // the main frame's active child frame), then to this window's own map,
    // then to the routing document, and from a top-level window to the
    // application last, commands and update requests only. The first
    // handler found wins. So a command that reaches the main frame is
    // offered to the view, its frame, the document, the main frame and the
    // application, in that order.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* pHandlerInfo) override;

    // Delivers a message made from a Qt event on a window's widget, or from
    // a control's signal. It counts as a message of the loop (it restarts
    // the idle count), and windows destroyed while it runs keep their
    // widgets until Qt has finished the event.
    static LRESULT DeliverFromQt(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Delivers WM_PAINT for the area of a Qt paint event, inside that
    // event; TRUE when the window painted through a CPaintDC, or shows what
    // a CClientDC drew, so its widget need not paint itself. Unlike the
    // other messages from Qt, a paint does not restart the idle count.
    static BOOL DeliverPaintFromQt(HWND hWnd, const QRegion& area);
    // WM_SIZE / WM_MOVE for a change Qt made to the window's widget (the
    // desktop resized, minimised or moved it), unless the window has been
    // told of that size or place already. A top-level window the desktop
    // resized first gets WM_WINDOWPOSCHANGING, whose handler may hold it to
    // another size (a minimum size, say).
    static void DeliverSizeFromQt(HWND hWnd);
    static void DeliverMoveFromQt(HWND hWnd);
    // WM_SIZE / WM_MOVE when the size or place changed since the window
    // was last told; fromQt: inside the delivery of a Qt event. size: the
    // size a Qt resize event carries (for a window whose client area is
    // its widget).
    static void ReportSize(HWND hWnd, bool fromQt, const QSize* size);
    static void ReportMove(HWND hWnd, bool fromQt);

    // A key message before any window handles it: each window from the
    // one with the focus up to its top-level window may take it (a frame
    // turns its accelerators into commands) by answering TRUE, and then no
    // window sees the key.
    virtual BOOL PreTranslateMessage(MSG* msg);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Finds and calls the handler; FALSE when the map has none.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // What a window does with a message nobody handled: WM_CLOSE destroys
    // the window; everything else is answered with 0.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // DefWindowProc of the message being handled, for handlers that pass
    // on to the default handling.
    LRESULT Default();

    // WM_COMMAND: a menu or accelerator command (lParam 0) is ignored when
    // its update handler disables it; otherwise it, or the control's
    // notification, is routed through OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY: the entry for the notification's code and control ID in
    // this window's map.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // The widget for the window; controls make their Qt control here.
    virtual QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget);
    // The last call of a window's life; self-deleting classes delete
    // themselves here.
    virtual void PostNcDestroy() {}

    // Places the parts outside the client area after the widget was
    // resized, before WM_SIZE reports the client size.
    virtual void LayOutNonClientArea() {}
    // Gives the window's widget the font (WM_SETFONT); controls override
    // it, through CFontTable. font may be null (the default font).
    virtual void ApplyFont(CFont* font);
    // Shows the window's text (WM_SETTEXT): a top-level window's title by
    // default; controls override it. CurrentWindowText is what WM_GETTEXT
    // answers (controls whose user edits the text override it).
    virtual void ApplyWindowText(const char* text);
    virtual std::string CurrentWindowText() const { return m_strText; }
    // The border, caption (and for frames the menu bar) around the client
    // area in GetWindowRect's rectangle: left, top, right, bottom widths.
    virtual RECT GetNonClientInsets() const;
    // Carries out SetWindowPos once WM_WINDOWPOSCHANGING has had its say:
    // restacks, moves and sizes the widget, then reports the change.
    virtual void ApplyWindowPos(const WINDOWPOS& pos);

    // The handling every window of a kind shares, below the object's own
    // (the window procedure of its window class): DefWindowProc offers each
    // message to it first, and *handled = FALSE passes the message on to
    // the layer's default. It stays with the window when another object
    // takes the window over, so that object's Default() still reaches it.
    using WindowClassProc = LRESULT (*)(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled);
    void SetWindowClassProc(WindowClassProc proc) { m_pfnClassProc = proc; }
    // The layer made this object on its own (not a member of the program's
    // objects): an object that takes its window over is done with it
    // (see SubclassWindow).
    void MarkMadeByLayer() { m_bMadeByLayer = true; }

    // Routing hooks of frames (see OnCmdMsg). A document takes commands
    // when its class also derives from CCmdTarget.
    virtual CWnd* GetRoutingChild() const { return nullptr; }
    virtual CDocument* GetRoutingDocument() const { return nullptr; }

    // Default handlers of the standard messages; each passes on to
    // Default().
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnClose();
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    // Mouse: nFlags holds the MK_ flags, point the client position.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    // Keys: the virtual key (WM_KEYDOWN) or the Windows-1252 character
    // (WM_CHAR), the repeat count and the key's flags (bit 14 and up:
    // 0x4000 when the key was down already, an auto-repeat).
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnWindowPosChanging(WINDOWPOS* pos);
    void OnWindowPosChanged(WINDOWPOS* pos);
    void OnMove(int x, int y);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    // TRUE when the handler set the cursor; the default asks the parent.
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnNcPaint();
    void OnChildActivate();
    BOOL OnNcActivate(BOOL bActive);

    DECLARE_MESSAGE_MAP()

private:
    struct ModalLoop;
    friend class CPaintDC;
    friend class CClientDC;
    friend class CWindowDC;

    // The image of the client area the window's DCs draw into, sized to
    // the client area (new pixels are the widget's background colour).
    QImage* GetClientImage();
    // While WM_PAINT is delivered: the area to paint, and whether a
    // CPaintDC has drawn (so the widget shows the image).
    static const QRegion* s_pPaintRegion;
    bool m_bPaintedByDC = false;
    bool m_bClientDrawn = false;   // a CClientDC drew since the last paint
    std::unique_ptr<QImage> m_pClientImage;

    LRESULT CallWndProc(UINT message, WPARAM wParam, LPARAM lParam);
    void ReleaseWidget();
    void OnWidgetDestroyed();
    static void SendToChildren(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, BOOL deep);

    // The two stand-ins of wndTop and wndBottom: a handle and no window.
    struct PseudoWindow {};
    CWnd(PseudoWindow, HWND hWnd);
    bool m_bPseudo = false;
    // An object of the layer whose window another object took over: it
    // keeps the window's handle, widget and place so that whoever still
    // holds it (the handle table does) reaches the window through it, and
    // passes messages and DestroyWindow on to the window's object. It is
    // deleted with the window.
    bool m_bForwarder = false;
    // What WM_SIZE and WM_MOVE last told the window, so that a change is
    // reported once whether the program or Qt made it.
    std::optional<std::pair<UINT, std::pair<int, int>>> m_lastSize;
    std::optional<std::pair<int, int>> m_lastPos;
    bool m_bApplyingPos = false;   // SetWindowPos reports the change itself
    // The window's widget rectangle (parent client or screen coordinates)
    // for a GetWindowRect-style rectangle.
    QRect WidgetRectFromWindowRect(const RECT& rect) const;

    QWidget* m_pWidget = nullptr;
    DWORD m_dwStyle = 0;
    UINT m_nID = 0;
    HWND m_hWndParent;
    HWND m_hWndOwner;
    CFont* m_pFont = nullptr;
    std::string m_strText;
    WindowClassProc m_pfnClassProc = nullptr;
    bool m_bMadeByLayer = false;
    bool m_bDestroying = false;
    ModalLoop* m_pModalLoop = nullptr;
    std::optional<int> m_nPendingModalResult;
};

// The window system's names for the same.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL IsWindow(HWND hWnd);
// The name of the window's class: the object name a control's widget
// carries ("SysHeader32" ...), empty for the program's plain windows.
// Copies at most maxCount - 1 characters and a 0; returns the number
// copied, 0 for a handle without a window.
int GetClassName(HWND hWnd, char* className, int maxCount);
// Ends the mouse capture; FALSE when no window had it.
BOOL ReleaseCapture();
// Confines the mouse to a screen rectangle (null: no confinement): the
// positions the program is told (mouse messages, GetCursorPos) are clamped
// into it, the real pointer is not held.
BOOL ClipCursor(const RECT* screenRect);
BOOL GetClipCursor(RECT* screenRect);
// The mouse position in screen coordinates, clamped by ClipCursor.
BOOL GetCursorPos(POINT* point);
// Moves the pointer to a screen point (clamped by ClipCursor) where the
// desktop lets a program move it (X11); FALSE, and the pointer left where
// it is, elsewhere.
BOOL SetCursorPos(int x, int y);
// Lets the mouse through the window to the one below it (its parent), as
// a static control that sends no notifications does; FALSE without a
// window.
BOOL SetMouseTransparent(CWnd* wnd, BOOL transparent);
// The state of VK_SHIFT, VK_CONTROL or VK_MENU as the key or mouse message
// being handled had it: negative (the top bit set) while the key is down.
short GetKeyState(int nVirtKey);
// Hands a message taken from the loop to its window (nothing when the
// window has gone); it counts as the loop's message for the idle pass.
LRESULT DispatchMessage(const MSG* msg);

// Message-map entries for the standard window messages, with the handler
// shapes of CWnd's default handlers above.
namespace WndThunks {

template <auto Pmf>
LRESULT Create(CCmdTarget* target, const MessageCall& call)
{
    return (MessageThunks::Self<Pmf>(target)->*Pmf)(reinterpret_cast<LPCREATESTRUCT>(call.lParam));
}

template <auto Pmf>
LRESULT NoArgs(CCmdTarget* target, const MessageCall&)
{
    (MessageThunks::Self<Pmf>(target)->*Pmf)();
    return 0;
}

template <auto Pmf>
LRESULT Timer(CCmdTarget* target, const MessageCall& call)
{
    (MessageThunks::Self<Pmf>(target)->*Pmf)(static_cast<UINT_PTR>(call.wParam));
    return 0;
}

template <auto Pmf>
LRESULT Size(CCmdTarget* target, const MessageCall& call)
{
    (MessageThunks::Self<Pmf>(target)->*Pmf)(static_cast<UINT>(call.wParam), static_cast<int>(LOWORD(call.lParam)),
                                             static_cast<int>(HIWORD(call.lParam)));
    return 0;
}

// wParam: state in the low word, minimised flag in the high word; lParam:
// the other window's handle.
template <auto Pmf>
LRESULT Activate(CCmdTarget* target, const MessageCall& call)
{
    (MessageThunks::Self<Pmf>(target)->*Pmf)(static_cast<UINT>(LOWORD(call.wParam)),
                                             CWnd::FromHandle(static_cast<HWND>(call.lParam)),
                                             static_cast<BOOL>(HIWORD(call.wParam)));
    return 0;
}

// wParam: the child frame being deactivated; lParam: the one activated.
template <auto Pmf>
LRESULT MDIActivate(CCmdTarget* target, const MessageCall& call)
{
    auto* self = MessageThunks::Self<Pmf>(target);
    const HWND activated = static_cast<HWND>(call.lParam);
    const HWND deactivated = static_cast<HWND>(call.wParam);
    (self->*Pmf)(self->m_hWnd == activated ? TRUE : FALSE, CWnd::FromHandle(activated), CWnd::FromHandle(deactivated));
    return 0;
}

// wParam: the MK_ flags; lParam: the client point.
template <auto Pmf>
LRESULT Mouse(CCmdTarget* target, const MessageCall& call)
{
    (MessageThunks::Self<Pmf>(target)->*Pmf)(static_cast<UINT>(call.wParam),
                                             CPoint(GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam)));
    return 0;
}

// wParam: the key or character; lParam: the repeat count in the low word,
// the flags in the high word.
template <auto Pmf>
LRESULT Key(CCmdTarget* target, const MessageCall& call)
{
    (MessageThunks::Self<Pmf>(target)->*Pmf)(static_cast<UINT>(call.wParam), static_cast<UINT>(LOWORD(call.lParam)),
                                             static_cast<UINT>(HIWORD(call.lParam)));
    return 0;
}

template <auto Pmf>
LRESULT WindowPos(CCmdTarget* target, const MessageCall& call)
{
    (MessageThunks::Self<Pmf>(target)->*Pmf)(reinterpret_cast<WINDOWPOS*>(call.lParam));
    return 0;
}

// lParam: x in the low word, y in the high word (signed).
template <auto Pmf>
LRESULT Move(CCmdTarget* target, const MessageCall& call)
{
    (MessageThunks::Self<Pmf>(target)->*Pmf)(GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam));
    return 0;
}

// wParam: the other window.
template <auto Pmf>
LRESULT Focus(CCmdTarget* target, const MessageCall& call)
{
    (MessageThunks::Self<Pmf>(target)->*Pmf)(CWnd::FromHandle(static_cast<HWND>(call.wParam)));
    return 0;
}

// wParam: the window under the mouse; lParam: hit-test code (low word),
// mouse message (high word).
template <auto Pmf>
LRESULT SetCursor(CCmdTarget* target, const MessageCall& call)
{
    return (MessageThunks::Self<Pmf>(target)->*Pmf)(CWnd::FromHandle(static_cast<HWND>(call.wParam)),
                                                    static_cast<UINT>(LOWORD(call.lParam)),
                                                    static_cast<UINT>(HIWORD(call.lParam)));
}

template <auto Pmf>
LRESULT NcActivate(CCmdTarget* target, const MessageCall& call)
{
    return (MessageThunks::Self<Pmf>(target)->*Pmf)(static_cast<BOOL>(call.wParam));
}

}   // namespace WndThunks

#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, &WndThunks::Create<&ThisClass::OnCreate>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, &WndThunks::NoArgs<&ThisClass::OnDestroy>},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, &WndThunks::NoArgs<&ThisClass::OnClose>},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, &WndThunks::NoArgs<&ThisClass::OnPaint>},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, &WndThunks::Timer<&ThisClass::OnTimer>},
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, &WndThunks::Size<&ThisClass::OnSize>},
#define ON_WM_ACTIVATE() {WM_ACTIVATE, 0, 0, 0, &WndThunks::Activate<&ThisClass::OnActivate>},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, &WndThunks::Mouse<&ThisClass::OnLButtonDown>},
#define ON_WM_LBUTTONUP() {WM_LBUTTONUP, 0, 0, 0, &WndThunks::Mouse<&ThisClass::OnLButtonUp>},
#define ON_WM_LBUTTONDBLCLK() {WM_LBUTTONDBLCLK, 0, 0, 0, &WndThunks::Mouse<&ThisClass::OnLButtonDblClk>},
#define ON_WM_RBUTTONDOWN() {WM_RBUTTONDOWN, 0, 0, 0, &WndThunks::Mouse<&ThisClass::OnRButtonDown>},
#define ON_WM_RBUTTONUP() {WM_RBUTTONUP, 0, 0, 0, &WndThunks::Mouse<&ThisClass::OnRButtonUp>},
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, 0, 0, &WndThunks::Mouse<&ThisClass::OnMouseMove>},
#define ON_WM_KEYDOWN() {WM_KEYDOWN, 0, 0, 0, &WndThunks::Key<&ThisClass::OnKeyDown>},
#define ON_WM_CHAR() {WM_CHAR, 0, 0, 0, &WndThunks::Key<&ThisClass::OnChar>},
#define ON_WM_MDIACTIVATE() {WM_MDIACTIVATE, 0, 0, 0, &WndThunks::MDIActivate<&ThisClass::OnMDIActivate>},
#define ON_WM_WINDOWPOSCHANGING() \
    {WM_WINDOWPOSCHANGING, 0, 0, 0, &WndThunks::WindowPos<&ThisClass::OnWindowPosChanging>},
#define ON_WM_WINDOWPOSCHANGED() {WM_WINDOWPOSCHANGED, 0, 0, 0, &WndThunks::WindowPos<&ThisClass::OnWindowPosChanged>},
#define ON_WM_MOVE() {WM_MOVE, 0, 0, 0, &WndThunks::Move<&ThisClass::OnMove>},
#define ON_WM_SETFOCUS() {WM_SETFOCUS, 0, 0, 0, &WndThunks::Focus<&ThisClass::OnSetFocus>},
#define ON_WM_KILLFOCUS() {WM_KILLFOCUS, 0, 0, 0, &WndThunks::Focus<&ThisClass::OnKillFocus>},
#define ON_WM_SETCURSOR() {WM_SETCURSOR, 0, 0, 0, &WndThunks::SetCursor<&ThisClass::OnSetCursor>},
#define ON_WM_NCPAINT() {WM_NCPAINT, 0, 0, 0, &WndThunks::NoArgs<&ThisClass::OnNcPaint>},
#define ON_WM_CHILDACTIVATE() {WM_CHILDACTIVATE, 0, 0, 0, &WndThunks::NoArgs<&ThisClass::OnChildActivate>},
#define ON_WM_NCACTIVATE() {WM_NCACTIVATE, 0, 0, 0, &WndThunks::NcActivate<&ThisClass::OnNcActivate>},
