#include "Wnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <utility>

#include "CmdUI.h"
#include "HandleMap.h"
#include "MessageQueue.h"
#include "WinApp.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Document.h"
#include "platform/base/Exception.h"
#include "platform/base/MessageBox.h"

IMPLEMENT_DYNAMIC(CWnd, CObject)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

// The state of one running RunModalLoop, on its stack.
struct CWnd::ModalLoop {
    int result = -1;
    bool ended = false;
    bool windowGone = false;
    bool objectGone = false;
    ModalLoop* outer = nullptr;
};

namespace {

// How many messages made from Qt events are being handled right now. While
// one is, Qt is in the middle of an event of some widget of ours, so a
// destroyed window's widget is deleted once Qt has finished with it.
int g_nQtDeliveryDepth = 0;

class ScopedQtDelivery {
public:
    ScopedQtDelivery() { ++g_nQtDeliveryDepth; }
    ~ScopedQtDelivery() { --g_nQtDeliveryDepth; }
    ScopedQtDelivery(const ScopedQtDelivery&) = delete;
    ScopedQtDelivery& operator=(const ScopedQtDelivery&) = delete;
};

// The message each running WindowProc is handling, innermost first, for
// Default().
struct CurrentMessage {
    MSG msg;
    const CurrentMessage* previous;
};
const CurrentMessage* g_pCurrentMessage = nullptr;

class ScopedCurrentMessage {
public:
    explicit ScopedCurrentMessage(const MSG& msg) : m_current{msg, g_pCurrentMessage} { g_pCurrentMessage = &m_current; }
    ~ScopedCurrentMessage() { g_pCurrentMessage = m_current.previous; }
    ScopedCurrentMessage(const ScopedCurrentMessage&) = delete;
    ScopedCurrentMessage& operator=(const ScopedCurrentMessage&) = delete;

private:
    CurrentMessage m_current;
};

// A window whose widget is a bare QWidget is all the program's: its mouse
// and key events end with its messages. A control's widget still handles
// them itself afterwards.
bool IsPlainWidget(const QObject* widget) { return widget->metaObject() == &QWidget::staticMetaObject; }

WPARAM MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

LPARAM PointParam(const QPoint& p)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x())), static_cast<WORD>(static_cast<short>(p.y())));
}

// The message of a mouse event, 0 for buttons the program does not hear.
UINT MouseMessage(const QMouseEvent& e)
{
    switch (e.type()) {
    case QEvent::MouseMove: return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress:
        return e.button() == Qt::LeftButton ? WM_LBUTTONDOWN : e.button() == Qt::RightButton ? WM_RBUTTONDOWN : 0;
    case QEvent::MouseButtonRelease:
        return e.button() == Qt::LeftButton ? WM_LBUTTONUP : e.button() == Qt::RightButton ? WM_RBUTTONUP : 0;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click; a right double click is a
        // second right press.
        return e.button() == Qt::LeftButton ? WM_LBUTTONDBLCLK : e.button() == Qt::RightButton ? WM_RBUTTONDOWN : 0;
    default: return 0;
    }
}

// The virtual key of a Qt key, 0 for keys the program does not name.
WPARAM VirtualKey(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<WPARAM>(key);   // Qt's codes are the upper-case characters too
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + static_cast<WPARAM>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

// Turns the Qt events of the windows' widgets into messages. One object
// serves every window, so a window may be destroyed from inside one of its
// own messages without deleting the object Qt is calling.
class WidgetBridge : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            if (CWnd* wnd = CHandleMap::LookupWidget(watched)) {
                // The window decides through WM_CLOSE; its default handling
                // destroys it.
                event->ignore();
                ::PostMessage(wnd->m_hWnd, WM_CLOSE, 0, 0);
                return true;
            }
            break;
        case QEvent::Resize:
            if (CWnd* wnd = CHandleMap::LookupWidget(watched)) {
                const QWidget* widget = wnd->GetWidget();
                if (!widget->isMinimized()) {
                    const QSize size = static_cast<QResizeEvent*>(event)->size();
                    CWnd::DeliverFromQt(wnd->m_hWnd, WM_SIZE, widget->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED,
                                        MAKELPARAM(static_cast<WORD>(size.width()), static_cast<WORD>(size.height())));
                }
            }
            break;
        case QEvent::WindowStateChange:
            if (CWnd* wnd = CHandleMap::LookupWidget(watched)) {
                // Minimising changes no size, so Qt sends no resize: the
                // window hears of it here, and of the way back.
                const QWidget* widget = wnd->GetWidget();
                const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
                if (widget->isMinimized() && !wasMinimized) {
                    CWnd::DeliverFromQt(wnd->m_hWnd, WM_SIZE, SIZE_MINIMIZED, 0);
                } else if (!widget->isMinimized() && wasMinimized) {
                    CWnd::DeliverFromQt(wnd->m_hWnd, WM_SIZE, widget->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED,
                                        MAKELPARAM(static_cast<WORD>(widget->width()), static_cast<WORD>(widget->height())));
                }
            }
            break;
        case QEvent::Paint:
            if (CWnd* wnd = CHandleMap::LookupWidget(watched))
                return CWnd::DeliverPaintFromQt(wnd->m_hWnd, static_cast<QPaintEvent*>(event)->region());
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (CWnd* wnd = CHandleMap::LookupWidget(watched)) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                const bool plain = IsPlainWidget(watched);
                if (const UINT message = MouseMessage(*mouse))
                    CWnd::DeliverFromQt(wnd->m_hWnd, message, MouseFlags(mouse->buttons(), mouse->modifiers()),
                                        PointParam(mouse->position().toPoint()));
                return plain;
            }
            break;
        case QEvent::KeyPress:
            if (CWnd* wnd = CHandleMap::LookupWidget(watched)) {
                const auto* key = static_cast<QKeyEvent*>(event);
                const bool plain = IsPlainWidget(watched);
                const HWND hWnd = wnd->m_hWnd;
                const LPARAM keyData = MAKELPARAM(1, key->isAutoRepeat() ? 0x4000 : 0);
                if (const WPARAM vk = VirtualKey(key->key()))
                    CWnd::DeliverFromQt(hWnd, WM_KEYDOWN, vk, keyData);
                // One WM_CHAR per character typed, in the program's code
                // page; characters it cannot hold are not typed.
                const std::string text = Utf8ToCp1252(key->text().toStdString());
                for (const char ch : text)
                    if (ch != '?' || key->text() == QStringLiteral("?"))
                        CWnd::DeliverFromQt(hWnd, WM_CHAR, static_cast<unsigned char>(ch), keyData);
                return plain;
            }
            break;
        default:
            break;
        }
        return false;
    }
};

// Runs the windows' timers. The ticks arrive at this one long-lived object,
// never at a window's own, so a window may kill its timer or be destroyed
// inside a tick.
class TimerHost : public QObject {
public:
    using QObject::QObject;

    bool Start(HWND hWnd, UINT_PTR id, UINT elapse)
    {
        Stop(hWnd, id);
        const int qtId = startTimer(std::chrono::milliseconds(std::max<UINT>(elapse, 10)));
        if (qtId == 0)
            return false;
        m_timers[qtId] = Timer{hWnd, id};
        return true;
    }

    bool Stop(HWND hWnd, UINT_PTR id)
    {
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            if (it->second.hWnd == hWnd && it->second.id == id) {
                killTimer(it->first);
                m_timers.erase(it);
                return true;
            }
        }
        return false;
    }

    void StopAll(HWND hWnd)
    {
        for (auto it = m_timers.begin(); it != m_timers.end();) {
            if (it->second.hWnd == hWnd) {
                killTimer(it->first);
                it = m_timers.erase(it);
            } else {
                ++it;
            }
        }
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        auto it = m_timers.find(event->timerId());
        if (it == m_timers.end())
            return;
        const MSG msg{it->second.hWnd, WM_TIMER, it->second.id, 0};
        if (!CHandleMap::Lookup(msg.hwnd)) {
            killTimer(it->first);
            m_timers.erase(it);
            return;
        }
        DispatchMessage(&msg);
    }

private:
    struct Timer {
        HWND hWnd;
        UINT_PTR id;
    };
    std::map<int, Timer> m_timers;
};

// Helper objects live as long as the application object (made again for a
// new one).
template <class T>
T* Helper()
{
    static QPointer<T> helper;
    if (!helper && QCoreApplication::instance())
        helper = new T(QCoreApplication::instance());
    return helper;
}

void ReportHandlerException(const CException& e)
{
    AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd)
        DestroyWindow();
    for (ModalLoop* loop = m_pModalLoop; loop; loop = loop->outer) {
        loop->windowGone = true;
        loop->objectGone = true;
    }
}

CWnd* CWnd::FromHandle(HWND hWnd) { return CHandleMap::Lookup(hWnd); }

BOOL CWnd::Create(const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT nID, void* createParams)
{
    if (m_hWnd || !QCoreApplication::instance())
        return FALSE;
    CREATESTRUCT cs{};
    cs.lpCreateParams = createParams;
    cs.nID = nID;
    cs.hwndParent = GetSafeHwnd(parent);
    cs.cy = rect.bottom - rect.top;
    cs.cx = rect.right - rect.left;
    cs.y = rect.top;
    cs.x = rect.left;
    cs.style = style;
    cs.lpszName = windowName;
    if (!PreCreateWindow(cs))
        return FALSE;
    CWnd* parentWnd = FromHandle(cs.hwndParent);
    if ((cs.style & WS_CHILD) && !parentWnd)
        return FALSE;
    QWidget* widget = CreateWidget(cs, parentWnd ? parentWnd->m_pWidget : nullptr);
    if (!widget)
        return FALSE;

    m_pWidget = widget;
    m_dwStyle = cs.style & ~WS_VISIBLE;
    m_nID = cs.nID;
    m_hWndParent = cs.hwndParent;
    m_hWnd = CHandleMap::Add(this, widget);
    m_nPendingModalResult.reset();

    widget->setGeometry(cs.x, cs.y, std::max(cs.cx, 0), std::max(cs.cy, 0));
    if (cs.lpszName)
        widget->setWindowTitle(QString::fromStdString(Cp1252ToUtf8(cs.lpszName)));
    WidgetBridge* bridge = Helper<WidgetBridge>();
    widget->installEventFilter(bridge);
    // A plain window hears the mouse move with no button down, too.
    if (IsPlainWidget(widget))
        widget->setMouseTracking(true);
    // Should Qt delete the widget behind the object's back (with a widget
    // parent of its own, say), the object loses its window instead of
    // keeping a dangling widget.
    QObject::connect(widget, &QObject::destroyed, bridge, [](QObject* gone) {
        if (CWnd* wnd = CHandleMap::LookupWidget(gone))
            wnd->OnWidgetDestroyed();
    });

    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();   // may delete the object
        return FALSE;
    }
    if ((cs.style & WS_VISIBLE) && m_pWidget)
        m_pWidget->show();
    return TRUE;
}

QWidget* CWnd::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    if (cs.style & WS_CHILD)
        return new QWidget(parentWidget);
    return new QWidget(parentWidget, Qt::Window);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd || m_bDestroying)
        return FALSE;
    m_bDestroying = true;
    const HWND hWnd = m_hWnd;
    SendMessage(WM_DESTROY);

    // Children and owned windows go after their parent has heard WM_DESTROY.
    std::vector<HWND> dependents;
    for (const CWnd* wnd : CHandleMap::Windows())
        if (wnd->m_hWndParent == hWnd)
            dependents.push_back(wnd->m_hWnd);
    for (HWND dependent : dependents)
        if (CWnd* wnd = FromHandle(dependent))
            wnd->DestroyWindow();

    if (TimerHost* timers = Helper<TimerHost>())
        timers->StopAll(hWnd);
    CHandleMap::Remove(hWnd);
    ReleaseWidget();
    m_hWnd = HWND();
    m_hWndParent = HWND();
    m_bDestroying = false;
    m_nPendingModalResult.reset();
    if (m_pModalLoop) {
        for (ModalLoop* loop = m_pModalLoop; loop; loop = loop->outer)
            loop->windowGone = true;
        CMessageQueue::Wake();
    }
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    PostNcDestroy();
    return TRUE;
}

void CWnd::ReleaseWidget()
{
    QWidget* widget = std::exchange(m_pWidget, nullptr);
    if (!widget)
        return;
    widget->removeEventFilter(Helper<WidgetBridge>());
    m_pClientImage.reset();
    widget->hide();
    if (g_nQtDeliveryDepth > 0)
        widget->deleteLater();
    else
        delete widget;
}

void CWnd::OnWidgetDestroyed()
{
    m_pWidget = nullptr;   // already on its way out
    DestroyWindow();
}

CWnd* CWnd::GetParent() const { return FromHandle(m_hWndParent); }

DWORD CWnd::GetStyle() const
{
    return m_dwStyle | (m_pWidget && !m_pWidget->isHidden() ? WS_VISIBLE : 0);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_pWidget)
        return FALSE;
    const BOOL wasShown = m_pWidget->isHidden() ? FALSE : TRUE;
    if (nCmdShow == SW_HIDE) {
        m_pWidget->hide();
    } else if (m_dwStyle & WS_CHILD) {
        m_pWidget->show();
    } else {
        switch (nCmdShow) {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE: m_pWidget->showMinimized(); break;
        case SW_SHOWMAXIMIZED: m_pWidget->showMaximized(); break;
        case SW_SHOWNORMAL:
        case SW_RESTORE: m_pWidget->showNormal(); break;
        default: m_pWidget->show(); break;
        }
    }
    return wasShown;
}

BOOL CWnd::IsWindowVisible() const { return m_pWidget && m_pWidget->isVisible() ? TRUE : FALSE; }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    QWidget* widget = m_pWidget;
    if (!widget)
        return;
    if (repaint)
        widget->update();
    // Last: the WM_SIZE it sends may destroy the window, even delete the
    // object.
    widget->setGeometry(x, y, std::max(width, 0), std::max(height, 0));
}

void CWnd::GetClientRect(RECT* rect) const
{
    *rect = RECT{0, 0, m_pWidget ? m_pWidget->width() : 0, m_pWidget ? m_pWidget->height() : 0};
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return 0;
    return CallWndProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CMessageQueue::Post(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    SendToChildren(m_hWnd, message, wParam, lParam, deep);
}

void CWnd::SendToChildren(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    if (!parent)
        return;
    std::vector<HWND> children;
    for (const CWnd* wnd : CHandleMap::Windows())
        if (wnd->m_hWndParent == parent && (wnd->m_dwStyle & WS_CHILD))
            children.push_back(wnd->m_hWnd);
    for (HWND child : children) {
        CWnd* wnd = FromHandle(child);
        if (!wnd)
            continue;   // gone while an earlier sibling handled the message
        wnd->SendMessage(message, wParam, lParam);
        if (deep)
            SendToChildren(child, message, wParam, lParam, deep);
    }
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse)
{
    TimerHost* timers = Helper<TimerHost>();
    if (!m_hWnd || !timers || !timers->Start(m_hWnd, nIDEvent, nElapse))
        return 0;
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    TimerHost* timers = Helper<TimerHost>();
    return m_hWnd && timers && timers->Stop(m_hWnd, nIDEvent) ? TRUE : FALSE;
}

int CWnd::RunModalLoop()
{
    if (!m_hWnd)
        return -1;
    if (m_nPendingModalResult) {
        const int result = *m_nPendingModalResult;
        m_nPendingModalResult.reset();
        return result;
    }
    // On the heap only so that the window may keep a pointer to it while
    // the object is free to go away inside the loop.
    const auto loop = std::make_unique<ModalLoop>();
    loop->outer = m_pModalLoop;
    m_pModalLoop = loop.get();
    while (!loop->ended && !loop->windowGone && !CMessageQueue::IsQuitPending())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (!loop->objectGone)
        m_pModalLoop = loop->outer;
    return loop->ended ? loop->result : -1;
}

void CWnd::EndModalLoop(int nResult)
{
    if (m_pModalLoop) {
        m_pModalLoop->result = nResult;
        m_pModalLoop->ended = true;
        CMessageQueue::Wake();
    } else if (m_hWnd) {
        m_nPendingModalResult = nResult;
    }
}

LRESULT CWnd::CallWndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    ScopedCurrentMessage current(MSG{m_hWnd, message, wParam, lParam});
    try {
        return WindowProc(message, wParam, lParam);
    } catch (const CException& e) {
        // A file or archive failure that a handler lets through is shown to
        // the user here, so it never unwinds through Qt; a window whose
        // creation it broke is not created.
        ReportHandlerException(e);
        return message == WM_CREATE ? -1 : 0;
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT result = 0;
        if (!OnNotify(wParam, lParam, &result))
            return FALSE;
        *pResult = result;
        return TRUE;
    }
    const MessageMapEntry* entry = FindMessageEntry(GetMessageMap(), message, 0, 0);
    if (!entry)
        return FALSE;
    *pResult = entry->pfn(this, MessageCall{0, wParam, lParam, nullptr});
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM, LPARAM)
{
    if (message == WM_CLOSE)
        DestroyWindow();
    return 0;
}

LRESULT CWnd::Default()
{
    if (!g_pCurrentMessage)
        return 0;
    const MSG msg = g_pCurrentMessage->msg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    if (nID == 0)
        return FALSE;
    if (lParam == 0) {
        // A menu item or accelerator: a command its update handler
        // disables does nothing, whatever key reached it.
        CCmdUI state(nID);
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (state.m_bEnabled && !*state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header)
        return FALSE;
    const MessageMapEntry* entry =
        FindMessageEntry(GetMessageMap(), WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
    if (!entry)
        return FALSE;
    *pResult = entry->pfn(this, MessageCall{static_cast<UINT>(header->idFrom), 0, lParam, nullptr});
    return TRUE;
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* pHandlerInfo)
{
    if (CWnd* child = GetRoutingChild(); child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (auto* document = dynamic_cast<CCmdTarget*>(GetRoutingDocument());
        document && document->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (!(m_dwStyle & WS_CHILD) && (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI)) {
        if (CWinApp* app = AfxGetApp(); app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    return FALSE;
}

const QRegion* CWnd::s_pPaintRegion = nullptr;

BOOL CWnd::DeliverPaintFromQt(HWND hWnd, const QRegion& area)
{
    CWnd* wnd = FromHandle(hWnd);
    if (!wnd)
        return FALSE;
    const QRegion* outer = std::exchange(s_pPaintRegion, &area);
    wnd->m_bPaintedByDC = false;
    {
        // Not a message of the loop for the idle pass: painting what the
        // idle pass changed must not start the count again, or the count
        // could never rise while something on screen is being updated.
        ScopedQtDelivery delivery;
        wnd->SendMessage(WM_PAINT, 0, 0);
    }
    s_pPaintRegion = outer;
    // The handler may have destroyed the window; its widget then paints
    // nothing more of ours.
    wnd = FromHandle(hWnd);
    if (!wnd || !wnd->m_pWidget)
        return TRUE;
    if (wnd->m_bPaintedByDC)
        return TRUE;
    if (wnd->m_bClientDrawn && wnd->m_pClientImage) {
        QPainter painter(wnd->m_pWidget);
        painter.setClipRegion(area);
        painter.drawImage(0, 0, *wnd->m_pClientImage);
        return TRUE;
    }
    return FALSE;
}

QImage* CWnd::GetClientImage()
{
    if (!m_pWidget)
        return nullptr;
    const QSize size(std::max(m_pWidget->width(), 1), std::max(m_pWidget->height(), 1));
    if (!m_pClientImage || m_pClientImage->size() != size) {
        auto image = std::make_unique<QImage>(size, QImage::Format_RGB32);
        image->fill(m_pWidget->palette().color(m_pWidget->backgroundRole()));
        if (m_pClientImage) {
            QPainter painter(image.get());
            painter.drawImage(0, 0, *m_pClientImage);
        }
        m_pClientImage = std::move(image);
    }
    return m_pClientImage.get();
}

void CWnd::Invalidate(BOOL) { InvalidateRect(nullptr); }

void CWnd::InvalidateRect(const RECT* rect, BOOL)
{
    if (!m_pWidget)
        return;
    if (rect)
        m_pWidget->update(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)));
    else
        m_pWidget->update();
}

void CWnd::UpdateWindow()
{
    if (m_pWidget && m_pWidget->isVisible())
        m_pWidget->repaint();
}

LRESULT CWnd::DeliverFromQt(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ScopedQtDelivery delivery;
    const MSG msg{hWnd, message, wParam, lParam};
    return DispatchMessage(&msg);
}

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandle(hWnd);
    return wnd ? wnd->SendMessage(message, wParam, lParam) : 0;
}

BOOL IsWindow(HWND hWnd) { return CHandleMap::Lookup(hWnd) ? TRUE : FALSE; }

LRESULT DispatchMessage(const MSG* msg)
{
    CWnd* wnd = msg ? CWnd::FromHandle(msg->hwnd) : nullptr;
    if (!wnd)
        return 0;
    CMessageQueue::NoteDelivered();
    return wnd->SendMessage(msg->message, msg->wParam, msg->lParam);
}
