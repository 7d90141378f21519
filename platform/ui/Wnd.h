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
#include <vector>

#include "CmdTarget.h"
#include "Messages.h"
#include "platform/base/Object.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Types.h"

class CDocument;
class QImage;
class QRegion;
class QWidget;

// Window styles the windowing layer acts on.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;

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
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The handle of wnd, the null handle when wnd is null.
    static HWND GetSafeHwnd(const CWnd* wnd) { return wnd ? wnd->m_hWnd : HWND(); }
    QWidget* GetWidget() const { return m_pWidget; }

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
    DWORD GetStyle() const;
    BOOL ShowWindow(int nCmdShow);   // TRUE when the window was shown before
    BOOL IsWindowVisible() const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void GetClientRect(RECT* rect) const;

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

    // Runs a nested message loop until EndModalLoop, the window's end or
    // the quit message, and returns the EndModalLoop result (-1 without
    // one). Posted messages, timers and Qt's events are delivered
    // meanwhile; the application's idle pass is not run. EndModalLoop
    // before RunModalLoop (while the window is being made, say) makes the
    // next RunModalLoop return at once.
    virtual int RunModalLoop();
    virtual void EndModalLoop(int nResult);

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

    DECLARE_MESSAGE_MAP()

private:
    struct ModalLoop;
    friend class CPaintDC;
    friend class CClientDC;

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

    QWidget* m_pWidget = nullptr;
    DWORD m_dwStyle = 0;
    UINT m_nID = 0;
    HWND m_hWndParent;
    bool m_bDestroying = false;
    ModalLoop* m_pModalLoop = nullptr;
    std::optional<int> m_nPendingModalResult;
};

// The window system's names for the same.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL IsWindow(HWND hWnd);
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

}  // namespace WndThunks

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
