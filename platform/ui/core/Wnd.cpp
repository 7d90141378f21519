/*
 * Turns Qt widgets, events and timers into windows that live by messages. An event filter shared
 * by the widgets turns Qt events into messages for a handle; DispatchMessage or SendMessage finds
 * the object now behind that handle, and CallWndProc, WindowProc and OnWndMsg take the message to
 * a handler or to DefWindowProc. Focus, capture, z-order, cursor confinement and takeovers lie in
 * one WindowState shared by the windows. A handler may destroy its window or delete the object, so
 * code that goes on after a message keeps the handle and looks the window up again. Positions go
 * through SetWindowPos and ApplyWindowPos, which hold back Qt's own move and resize events and
 * then report the outcome once.
 */
#include "platform/ui/core/Wnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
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
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/base/Cp1252.h"
#include "platform/base/Document.h"
#include "platform/base/Exception.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/core/HandleMap.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/ModalLoop.h"
#include "platform/ui/core/QtInput.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/frames/FrameWnd.h"

IMPLEMENT_DYNAMIC(CWnd, CObject)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

// The state of one running RunModalLoop, on its stack.
struct CWnd::ModalLoop {
    // Stays -1 unless EndModalLoop sets it, so a loop that stops because its window went or the
    // program is ending gives -1.
    int result = -1;
    bool ended = false;
    // Set by DestroyWindow on the whole chain of nested loops of the window, since none of them
    // has a window left to wait for.
    bool windowGone = false;
    // Set by the destructor. RunModalLoop reads it from this record before it touches a member
    // again, because by then the CWnd may be freed memory.
    bool objectGone = false;
    // The loop of the same window that was running when this one began; it becomes m_pModalLoop
    // again when this one returns.
    ModalLoop* outer = nullptr;
};

namespace {

// How many messages made from Qt events are being handled right now. While
// one is, Qt is in the middle of an event of some widget of ours, so a
// destroyed window's widget is deleted once Qt has finished with it.
int g_nQtDeliveryDepth = 0;

// Deliveries nest: a mouse message may run a modal loop that delivers further messages. A count,
// unlike a flag, stays above zero until the outermost one has returned, and the destructor lowers
// it on an exception too.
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
    // Links to the message that was being handled when this one was sent, which makes a stack of
    // records out of local variables.
    const CurrentMessage* previous;
};
const CurrentMessage* g_pCurrentMessage = nullptr;

class ScopedCurrentMessage {
public:
    // Takes the old head of the chain into m_current before the body makes m_current the new head.
    // The other way round the record would point at itself, and the destructor could not restore
    // the outer message.
    explicit ScopedCurrentMessage(const MSG& msg) : m_current{msg, g_pCurrentMessage}
    {
        g_pCurrentMessage = &m_current;
    }
    // After a nested message returns, Default() in the outer handler sees the outer message again.
    // If a WM_CLOSE handler destroys a child, for example, the child's WM_DESTROY is on top while
    // it runs and WM_CLOSE is back afterwards.
    ~ScopedCurrentMessage() { g_pCurrentMessage = m_current.previous; }
    ScopedCurrentMessage(const ScopedCurrentMessage&) = delete;
    ScopedCurrentMessage& operator=(const ScopedCurrentMessage&) = delete;

private:
    CurrentMessage m_current;
};

// What the layer keeps of its windows beside the handle table: every
// handle in order of age, the windows another object has taken over (the
// handle table keeps pointing at the object that made them, so lookups go
// through here first), the z-order of each group of siblings, and the
// focus, capture and cursor confinement.
struct WindowState {
    // Ordered by handle value, so "oldest first" holds as long as later windows get greater
    // handles. GetDlgItem depends on this order when two children share an ID.
    std::set<HWND> all;
    std::unordered_map<HWND, CWnd*> takenOver;
    // The same takeover seen from the widget: Qt's events arrive with a widget, not a handle, and
    // must reach the new object as well. DestroyWindow clears both maps.
    std::unordered_map<const QObject*, HWND> takenOverWidgets;
    // Client widgets of windows whose client area is a widget of its own.
    std::unordered_map<const QObject*, HWND> clientWidgets;
    // The layer's objects that stand in for windows taken over from them.
    std::unordered_map<HWND, std::vector<CWnd*>> forwarders;
    // Siblings topmost first, by the parent's handle (the null handle for
    // the top-level windows).
    std::map<HWND, std::vector<HWND>> zorder;
    // Focus and capture are kept as handles, not pointers: if the window goes, FromHandle answers
    // null instead of a dangling object.
    HWND focus;
    HWND capture;
    std::optional<RECT> clip;
    // Empty until the first mouse event or SetCursorPos; until then GetCursorPos asks Qt for the
    // position.
    std::optional<QPoint> lastMouse;   // screen position last told
    // True while SetFocus itself moves Qt's focus. The FocusIn event that this causes is then
    // ignored by the bridge, which would otherwise call SetFocus a second time.
    bool settingFocus = false;
};

WindowState& State()
{
    static WindowState state;
    return state;
}

// The order matters: the handle table still names the object that made a window, so a widget taken
// over must be found in takenOverWidgets first. Client widgets map to the handle of the window
// they belong to, and FromHandle then applies a takeover to them too.
CWnd* LookupWidgetWnd(const QObject* widget)
{
    const WindowState& state = State();
    if (auto it = state.takenOverWidgets.find(widget); it != state.takenOverWidgets.end())
        return CWnd::FromHandle(it->second);
    if (auto it = state.clientWidgets.find(widget); it != state.clientWidgets.end())
        return CWnd::FromHandle(it->second);
    return CHandleMap::LookupWidget(widget);
}

// Every window, oldest first.
std::vector<CWnd*> AllWindows()
{
    std::vector<CWnd*> windows;
    for (HWND hWnd : State().all)
        if (CWnd* wnd = CWnd::FromHandle(hWnd))
            windows.push_back(wnd);
    return windows;
}

// A child is grouped under its parent's handle, any other window under the null handle even when
// it has an owner. The answer depends on the style and parent of the moment, so Create sets both
// before asking.
HWND SiblingGroup(const CWnd* wnd)
{
    return (wnd->GetStyle() & WS_CHILD) ? CWnd::GetSafeHwnd(wnd->GetParent()) : HWND();
}

std::vector<HWND>* FindZOrder(HWND hWnd)
{
    for (auto& [group, list] : State().zorder)
        if (std::find(list.begin(), list.end(), hWnd) != list.end())
            return &list;
    return nullptr;
}

// Looks through the groups instead of asking SiblingGroup, so the window is found even if its
// style or parent changed after it was inserted.
void RemoveFromZOrder(HWND hWnd)
{
    auto& zorder = State().zorder;
    for (auto it = zorder.begin(); it != zorder.end(); ++it) {
        auto& list = it->second;
        if (auto pos = std::find(list.begin(), list.end(), hWnd); pos != list.end()) {
            list.erase(pos);
            // An emptied group is dropped from the map. Erasing invalidates the iterator of the
            // loop, which is why the function returns straight afterwards.
            if (list.empty())
                zorder.erase(it);
            return;
        }
    }
}

// Qt stacks sibling widgets too; it follows the layer's order, so the
// topmost child is the one seen.
void SyncStacking(const std::vector<HWND>& list)
{
    // Walks from the bottom to the top and raises each widget in turn, so the one raised last ends
    // on top. For the list A, B, C with A topmost, the calls are C, B, A. Top-level widgets are
    // skipped, as their stacking is the desktop's.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (CWnd* wnd = CWnd::FromHandle(*it); wnd && wnd->GetWidget() && !wnd->GetWidget()->isWindow())
            wnd->GetWidget()->raise();
}

QPoint ClampToClip(QPoint global)
{
    // The right and bottom edges lie outside the rectangle, hence the minus 1: with a clip of left
    // 100 and right 200, x 250 becomes 199. The std::max keeps the upper bound from falling below
    // the lower one for an empty rectangle, which std::clamp does not allow.
    if (const auto& clip = State().clip) {
        global.setX(std::clamp(global.x(), clip->left, std::max(clip->left, clip->right - 1)));
        global.setY(std::clamp(global.y(), clip->top, std::max(clip->top, clip->bottom - 1)));
    }
    return global;
}

constexpr DWORD kDisabledStyle = WS_DISABLED;

// The Shift, Ctrl and Alt keys as the input event being delivered had them.
Qt::KeyboardModifiers g_inputModifiers;
// Tells GetKeyState whether an input event is being handled. If not, it asks the keyboard itself,
// since g_inputModifiers then means nothing.
bool g_bInputModifiersKnown = false;

class ScopedInputModifiers {
public:
    // Saves the outer event's modifiers while setting the new ones. An input event delivered
    // inside another one's handler, as in a modal loop, thus leaves the outer handler with the
    // keys of its own event when it resumes.
    explicit ScopedInputModifiers(Qt::KeyboardModifiers modifiers)
        : m_outer(std::exchange(g_inputModifiers, modifiers)), m_outerKnown(std::exchange(g_bInputModifiersKnown, true))
    {
    }
    ~ScopedInputModifiers()
    {
        g_inputModifiers = m_outer;
        g_bInputModifiersKnown = m_outerKnown;
    }
    ScopedInputModifiers(const ScopedInputModifiers&) = delete;
    ScopedInputModifiers& operator=(const ScopedInputModifiers&) = delete;

private:
    Qt::KeyboardModifiers m_outer;
    bool m_outerKnown;
};

// A window whose widget is a bare QWidget is all the program's: its mouse
// and key events end with its messages. A control's widget still handles
// them itself afterwards.
bool IsPlainWidget(const QObject* widget) { return widget->metaObject() == &QWidget::staticMetaObject; }

// The virtual key of a Qt key, 0 for keys the program does not name.
WPARAM VirtualKey(int key)
{
    // Letters and digits need no table. The function keys are consecutive in both numberings, so
    // F5 becomes VK_F1 + 4, that is 0x74.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<WPARAM>(key);   // Qt's codes are the upper-case characters too
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + static_cast<WPARAM>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as a key of its own, Backtab. The program sees VK_TAB for both and
    // tells them apart with GetKeyState(VK_SHIFT).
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

    // Returning true keeps the event from the widget, false lets Qt handle it as usual. Several
    // cases compare watched with the window's outer or client widget, because the filter sits on
    // both where they differ and one change would otherwise be reported for the wrong one.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            // WM_CLOSE is posted, not sent: its default handling destroys the window, and that
            // should not happen while Qt is still inside the close event of the widget. The
            // ignored event keeps the widget open until then.
            if (CWnd* wnd = LookupWidgetWnd(watched)) {
                // The window decides through WM_CLOSE; its default handling
                // destroys it.
                event->ignore();
                ::PostMessage(wnd->m_hWnd, WM_CLOSE, 0, 0);
                return true;
            }
            break;
        case QEvent::Resize:
            // The size in the event is passed on, and ReportSize uses it when the client area is
            // the widget itself.
            if (CWnd* wnd = LookupWidgetWnd(watched); wnd && watched == wnd->GetWidget()) {
                const QSize size = static_cast<QResizeEvent*>(event)->size();
                CWnd::ReportSize(wnd->m_hWnd, true, &size);
            }
            break;
        case QEvent::WindowStateChange:
            // Minimising changes no size, so Qt sends no resize: the window
            // hears of it from the state change, and of the way back.
            if (CWnd* wnd = LookupWidgetWnd(watched); wnd && watched == wnd->GetWidget())
                CWnd::DeliverSizeFromQt(wnd->m_hWnd);
            break;
        case QEvent::Move:
            if (CWnd* wnd = LookupWidgetWnd(watched); wnd && watched == wnd->GetWidget())
                CWnd::DeliverMoveFromQt(wnd->m_hWnd);
            break;
        case QEvent::FocusIn:
            // Qt moved the focus by itself, by a click or the Tab key, so the layer follows and
            // SetFocus sends WM_KILLFOCUS and WM_SETFOCUS. Nothing is done when the change came
            // from SetFocus or the window already holds the focus.
            if (CWnd* wnd = LookupWidgetWnd(watched); wnd && !State().settingFocus && State().focus != wnd->m_hWnd)
                wnd->SetFocus();
            break;
        case QEvent::Paint:
            // A window with parts outside its client area paints its
            // client widget; the rest paints as Qt would.
            if (CWnd* wnd = LookupWidgetWnd(watched); wnd && watched == wnd->GetClientWidget())
                return CWnd::DeliverPaintFromQt(wnd->m_hWnd, static_cast<QPaintEvent*>(event)->region());
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (CWnd* wnd = LookupWidgetWnd(watched)) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // Read before anything is delivered and used for the return value: a bare widget's
                // event ends here, a control's widget goes on to handle it.
                const bool plain = IsPlainWidget(watched);
                ScopedInputModifiers modifiers(mouse->modifiers());
                const UINT message = MouseMessage(*mouse);
                const QPoint global = ClampToClip(mouse->globalPosition().toPoint());
                // Recorded before the tests below, so GetCursorPos follows the mouse even when the
                // event leads to no message.
                State().lastMouse = global;
                // While a window has the capture, it hears the mouse
                // wherever the mouse is; the others hear nothing.
                CWnd* target = CWnd::GetCapture();
                const bool captured = target != nullptr;
                if (!target)
                    target = wnd;
                // A disabled window swallows the mouse. With capture the event still goes through,
                // because the window that took the capture expects the button release.
                if (!target->IsWindowEnabled() && !captured)
                    return true;
                // A button the program does not hear gives message 0. It is kept from the widget
                // under the same rule as a delivered event.
                if (!message)
                    return captured || plain;
                // From here the handle counts, not the pointer: the WM_SETCURSOR sent below may
                // destroy the window.
                const HWND hTarget = target->m_hWnd;
                if (!captured) {
                    // False means the window went while it was asked for its cursor, so there is
                    // nobody left to hear the mouse message.
                    if (!AskForCursorFromQt(hTarget, message))
                        return true;
                    target = CWnd::FromHandle(hTarget);
                }
                QPoint client = mouse->position().toPoint();
                // The event's position is relative to the watched widget. It serves as client
                // point only if that widget is the target's client area and neither capture nor
                // confinement is in play; otherwise the point is worked out afresh from the
                // clamped screen position.
                if (captured || State().clip || target->GetClientWidget() != watched) {
                    POINT p{global.x(), global.y()};
                    target->ScreenToClient(&p);
                    client = QPoint(p.x, p.y);
                }
                CWnd::DeliverFromQt(hTarget, message, MouseFlags(mouse->buttons(), mouse->modifiers()),
                                    PointParam(client));
                return captured || plain;
            }
            break;
        case QEvent::KeyPress:
            if (CWnd* wnd = LookupWidgetWnd(watched)) {
                const auto* key = static_cast<QKeyEvent*>(event);
                const bool plain = IsPlainWidget(watched);
                ScopedInputModifiers modifiers(key->modifiers());
                // Keys for a disabled window are swallowed, so neither its messages nor the
                // control's own widget see them.
                if (!wnd->IsWindowEnabled())
                    return true;
                const HWND hWnd = wnd->m_hWnd;
                // Low word 1 is the repeat count, and 0x4000 in the high word is bit 30, which
                // says the key was down already. An auto-repeated key thus gives 0x40000001.
                const LPARAM keyData = MAKELPARAM(1, key->isAutoRepeat() ? 0x4000 : 0);
                // Keys without a virtual key send no WM_KEYDOWN but may still send WM_CHAR. If the
                // WM_KEYDOWN handler destroys the window, the WM_CHAR calls below find no window
                // for the handle and do nothing.
                if (const WPARAM vk = VirtualKey(key->key()))
                    CWnd::DeliverFromQt(hWnd, WM_KEYDOWN, vk, keyData);
                // One WM_CHAR per character typed, in the program's code
                // page; characters it cannot hold are not typed.
                const std::string text = Utf8ToCp1252(key->text().toStdString());
                // A '?' byte counts as typed when the key's own text is exactly "?"; otherwise it
                // is dropped. The cast to unsigned char keeps bytes above 0x7F positive: 0xE9
                // arrives as 0xE9 and not sign-extended.
                for (const char ch : text)
                    if (ch != '?' || key->text() == QStringLiteral("?"))
                        CWnd::DeliverFromQt(hWnd, WM_CHAR, static_cast<unsigned char>(ch), keyData);
                return plain;
            }
            break;
        default: break;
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
        // Setting a timer that is already running replaces it, as one window has one timer per ID.
        // The old one is stopped first, so if the new one cannot start, the window is left with
        // none.
        Stop(hWnd, id);
        // Intervals below 10 milliseconds are raised to 10, so an interval of 0 does not keep the
        // event loop busy without pause.
        const int qtId = startTimer(std::chrono::milliseconds(std::max<UINT>(elapse, 10)));
        if (qtId == 0)
            return false;
        m_timers[qtId] = Timer{hWnd, id};
        return true;
    }

    bool Stop(HWND hWnd, UINT_PTR id)
    {
        // Timers are keyed by Qt's ID because a tick arrives with that one. Stopping by window and
        // ID therefore has to search, and it can end at the first match since Start keeps the pair
        // unique.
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
                // erase returns the next entry, so the loop moves on here without the increment of
                // the other branch.
                it = m_timers.erase(it);
            } else {
                ++it;
            }
        }
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        // A tick whose entry is gone belongs to a timer stopped in the meantime and is dropped.
        auto it = m_timers.find(event->timerId());
        if (it == m_timers.end())
            return;
        // The entry is copied into the message before it is dispatched. The handler may call
        // KillTimer, which erases the entry, so the iterator is not used after DispatchMessage.
        const MSG msg{it->second.hWnd, WM_TIMER, it->second.id, 0};
        // The window went without its timer being stopped: the timer is removed here, or it would
        // go on ticking for nobody.
        if (!CHandleMap::Lookup(msg.hwnd)) {
            killTimer(it->first);
            m_timers.erase(it);
            return;
        }
        // No ScopedQtDelivery is needed: the tick arrived at this object and not at a widget, so a
        // window destroyed by its timer handler may have its widget deleted at once, unless an
        // outer delivery is still running.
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
    // The helper is a child of the application object and is deleted with it. QPointer then turns
    // null, and the next call makes a helper for the new application object, or returns null if
    // there is none.
    static QPointer<T> helper;
    if (!helper && QCoreApplication::instance())
        helper = new T(QCoreApplication::instance());
    return helper;
}

// Offers every key press inside the program's windows to the windows'
// PreTranslateMessage first (a frame's accelerators), whichever widget
// has the focus, the program's or one inside a control.
class KeyPreview : public QObject {
public:
    using QObject::QObject;

    // Create calls this for each window, and the flag keeps it to one installation. The filter
    // sits on the application object, where it sees events before the widget they are meant for.
    void Install()
    {
        if (!m_bInstalled && QCoreApplication::instance()) {
            QCoreApplication::instance()->installEventFilter(this);
            m_bInstalled = true;
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends key events to objects that are not widgets too, such as its native window
        // objects. The test comes before the cast to QWidget below, which relies on it.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const WPARAM vk = VirtualKey(key->key());
        if (!vk)
            return false;
        CWnd* wnd = nullptr;
        bool inMenu = false;
        // Climbs from the widget with the key to the nearest one that belongs to a window of the
        // program, so a key in an editor inside a control is offered to that control's window
        // first.
        for (auto* widget = static_cast<QWidget*>(watched); widget && !wnd; widget = widget->parentWidget()) {
            wnd = LookupWidgetWnd(widget);
            // An open menu of a frame keeps its keys, except F1, which asks
            // the frame for help on the item highlighted.
            if (!wnd && qobject_cast<QMenu*>(widget)) {
                if (vk != VK_F1 || (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
                    return false;
                // F1 without modifiers goes on climbing from the menu to the frame that owns it.
                inMenu = true;
                continue;
            }
            // A window that is none of the program's (a message box) keeps
            // its keys: its owner's accelerators must not take its Enter.
            if (!wnd && widget->isWindow())
                return false;
        }
        if (!wnd)
            return false;
        // The message names the window nearest to the key and stays the same on the way up, so a
        // frame's PreTranslateMessage can still tell where the key was pressed.
        MSG msg{wnd->m_hWnd, WM_KEYDOWN, vk, MAKELPARAM(1, key->isAutoRepeat() ? 0x4000 : 0)};
        ScopedInputModifiers modifiers(key->modifiers());
        bool taken = false;
        // From the window with the key up to its top-level window; each
        // step is looked up again, as a handler may destroy windows.
        for (HWND hWnd = wnd->m_hWnd; hWnd && !taken;) {
            CWnd* current = CWnd::FromHandle(hWnd);
            if (!current)
                break;
            // The parent is read before the call, because current may be gone after it. The climb
            // ends at the first window without WS_CHILD: its parent is an owner, whose
            // accelerators have no claim on the key.
            CWnd* parent = (current->GetStyle() & WS_CHILD) ? current->GetParent() : nullptr;
            const HWND next = CWnd::GetSafeHwnd(parent);
            // Qt is in the middle of a key event for one of these widgets, so a window destroyed
            // by a handler must have its widget deleted later.
            ScopedQtDelivery delivery;
            taken = current->PreTranslateMessage(&msg) != FALSE;
            hWnd = next;
        }
        // Help has opened: the menu goes, as choosing an item closes it.
        if (taken && inMenu)
            while (QWidget* popup = QApplication::activePopupWidget())
                if (!popup->close())
                    break;
        // True ends the key press here: the widget with the focus does not see it, and the bridge
        // makes no WM_KEYDOWN or WM_CHAR from it.
        return taken;
    }

private:
    bool m_bInstalled = false;
};

// The dialog layer keeps the control objects it makes from templates
// (DialogItems.h); when a member object takes one of those windows over,
// the layer gives its object up.
bool IsLayerMadeControl(const CWnd* wnd) { return IsLayerOwnedControl(wnd) != FALSE; }

void ReleaseLayerMadeControl(CWnd* wnd) { ReleaseDialogControl(wnd); }

// Places a window's widget; one that only the program sizes holds its
// new size as its least and largest, which tells the desktop that the
// user cannot change it.
void SetWidgetGeometry(QWidget* widget, const QRect& geometry)
{
    // The fixed size is changed before setGeometry, which would otherwise be held to the old least
    // and largest size. Nothing is set when both limits already match.
    if (widget->isWindow() && widget->property(kProgramSizedProperty).toBool() &&
        (widget->minimumSize() != geometry.size() || widget->maximumSize() != geometry.size()))
        widget->setFixedSize(geometry.size());
    widget->setGeometry(geometry);
}

void ReportHandlerException(const CException& e) { AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION); }

}   // namespace

CWnd::CWnd() = default;

// Makes a mere carrier of a handle value, used for wndTop and wndBottom. m_bPseudo keeps the
// methods that change a window from taking the value for a real one.
CWnd::CWnd(PseudoWindow, HWND hWnd) : m_hWnd(hWnd), m_bPseudo(true) {}

const CWnd CWnd::wndTop(PseudoWindow{}, HWND_TOP);
const CWnd CWnd::wndBottom(PseudoWindow{}, HWND_BOTTOM);

CWnd::~CWnd()
{
    // Neither kind owns a window. A forwarder still holds the handle of a living one, and going on
    // would destroy it under the object that has taken it over.
    if (m_bPseudo || m_bForwarder)
        return;
    // The derived parts of the object are already gone, so virtual calls made from here end in
    // CWnd's own versions. A class whose overrides must take part in the destruction has to call
    // DestroyWindow before this point.
    if (m_hWnd)
        DestroyWindow();
    // DestroyWindow leaves m_pModalLoop in place, so the records of running loops can still be
    // reached here. Each is told that the object is gone, and RunModalLoop then returns without
    // writing to it.
    for (ModalLoop* loop = m_pModalLoop; loop; loop = loop->outer) {
        loop->windowGone = true;
        loop->objectGone = true;
    }
}

// Tells whether a window still exists, which callers check after sending a message. A takeover
// wins over the handle table, which goes on naming the object that made the window; a handle found
// in neither gives null.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    const WindowState& state = State();
    if (auto it = state.takenOver.find(hWnd); it != state.takenOver.end())
        return it->second;
    return CHandleMap::Lookup(hWnd);
}

CWnd* CWnd::FromWidget(const QObject* widget) { return widget ? LookupWidgetWnd(widget) : nullptr; }

std::vector<CWnd*> CWnd::GetAllWindows() { return AllWindows(); }

BOOL CWnd::Create(const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT nID, void* createParams)
{
    // An object has at most one window at a time, and without an application object Qt cannot make
    // a widget.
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
    // PreCreateWindow may change the record, so everything below reads cs and no longer the
    // parameters.
    if (!PreCreateWindow(cs))
        return FALSE;
    // The parent is looked up from the handle in cs, for the same reason. A child needs a parent;
    // a top-level window may do without one.
    CWnd* parentWnd = FromHandle(cs.hwndParent);
    if ((cs.style & WS_CHILD) && !parentWnd)
        return FALSE;
    QWidget* widget = CreateWidget(cs, parentWnd ? parentWnd->GetClientWidget() : nullptr);
    if (!widget)
        return FALSE;

    m_pWidget = widget;
    // WS_VISIBLE is not stored, as GetStyle reads it from the widget. The stored style would go
    // stale when Qt shows or hides the widget.
    m_dwStyle = cs.style & ~WS_VISIBLE;
    m_nID = cs.nID;
    m_hWndParent = cs.hwndParent;
    // The handle, style and parent are set before the window joins its siblings and before the
    // event filter goes on, so lookups made from either find a complete window.
    m_hWnd = CHandleMap::Add(this, widget);
    m_nPendingModalResult.reset();
    m_strText = cs.lpszName ? cs.lpszName : "";
    // An object may be used for a second window after the first was destroyed. What the first one
    // last reported must not suppress a report of the second.
    m_lastSize.reset();
    m_lastPos.reset();
    WindowState& state = State();
    state.all.insert(m_hWnd);
    auto& siblings = state.zorder[SiblingGroup(this)];
    // A new window goes to the front of its group, which is the top of the z-order.
    siblings.insert(siblings.begin(), m_hWnd);

    WidgetBridge* bridge = Helper<WidgetBridge>();
    widget->installEventFilter(bridge);
    if (KeyPreview* keys = Helper<KeyPreview>())
        keys->Install();
    {
        // The window hears of its first size and place below, through its
        // messages, not from Qt's events while the widget is being set up.
        const bool applying = std::exchange(m_bApplyingPos, true);
        const QRect geometry =
            WidgetRectFromWindowRect(RECT{cs.x, cs.y, cs.x + std::max(cs.cx, 0), cs.y + std::max(cs.cy, 0)});
        // ReportMove and ReportSize do nothing while m_bApplyingPos is set. The old value is put
        // back afterwards, not simply false, so that nested placements work.
        SetWidgetGeometry(widget, geometry);
        LayOutNonClientArea();
        m_bApplyingPos = applying;
    }
    if (cs.lpszName)
        widget->setWindowTitle(QString::fromStdString(Cp1252ToUtf8(cs.lpszName)));
    // The style bit is already in m_dwStyle; this brings Qt's state into line with it.
    if (cs.style & kDisabledStyle)
        widget->setEnabled(false);
    // A plain window hears the mouse move with no button down, too.
    if (IsPlainWidget(widget))
        widget->setMouseTracking(true);
    // Windows with parts outside the client area have a second widget for it. It gets the same
    // filter, since painting and the mouse arrive there, and an entry that leads back to the
    // window.
    if (QWidget* client = GetClientWidget(); client && client != widget) {
        state.clientWidgets[client] = m_hWnd;
        client->installEventFilter(bridge);
        if (IsPlainWidget(client))
            client->setMouseTracking(true);
    }
    // Should Qt delete the widget behind the object's back (with a widget
    // parent of its own, say), the object loses its window instead of
    // keeping a dangling widget.
    QObject::connect(widget, &QObject::destroyed, bridge, [](QObject* gone) {
        // When DestroyWindow itself deletes the widget, the window's entries are already removed,
        // so the lookup finds nothing and the window is not destroyed twice.
        if (CWnd* wnd = LookupWidgetWnd(gone))
            wnd->OnWidgetDestroyed();
    });

    // The window is complete at this point, so a handler can make children in it. An answer of -1,
    // which CallWndProc also gives when the handler throws a CException, cancels the creation.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();   // may delete the object
        return FALSE;
    }
    // The window is shown last, after its handler has filled it. m_pWidget is tested again because
    // the handler may have destroyed the window. The maximised and minimised styles count for
    // top-level windows alone.
    if ((cs.style & WS_VISIBLE) && m_pWidget) {
        if (!(cs.style & WS_CHILD) && (cs.style & WS_MAXIMIZE))
            m_pWidget->showMaximized();
        else if (!(cs.style & WS_CHILD) && (cs.style & WS_MINIMIZE))
            m_pWidget->showMinimized();
        else
            m_pWidget->show();
    }
    return TRUE;
}

// With a parent widget, Qt would draw the new one inside it. The Qt::Window flag keeps an owned
// window a top-level one, while the owner remains its widget parent.
QWidget* CWnd::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    if (cs.style & WS_CHILD)
        return new QWidget(parentWidget);
    return new QWidget(parentWidget, Qt::Window);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

// Takes the window down in a fixed order: WM_DESTROY while everything still works, then
// dependents, timers, capture and focus, then the entries that lead to the window, then the
// widget, and last PostNcDestroy. Returns FALSE when there is no window or it is already being
// destroyed.
BOOL CWnd::DestroyWindow()
{
    // The call is passed to the object that has the window now. Its DestroyWindow deletes this
    // forwarder, so nothing here may touch a member after the call.
    if (m_bForwarder) {
        CWnd* owner = FromHandle(m_hWnd);
        return owner && owner != this ? owner->DestroyWindow() : FALSE;
    }
    if (!m_hWnd || m_bDestroying || m_bPseudo)
        return FALSE;
    // Stops a second run when a WM_DESTROY handler, or a dependent on its way out, calls
    // DestroyWindow on this window again.
    m_bDestroying = true;
    const HWND hWnd = m_hWnd;
    SendMessage(WM_DESTROY);

    // Children and owned windows go after their parent has heard WM_DESTROY.
    std::vector<HWND> dependents;
    // The handles are collected before the first one is destroyed, since destroying changes the
    // set being walked. Each is looked up again below, because one dependent may take another with
    // it. Owned top-level windows count too, as m_hWndParent holds their owner.
    for (const CWnd* wnd : AllWindows())
        if (wnd->m_hWndParent == hWnd)
            dependents.push_back(wnd->m_hWnd);
    for (HWND dependent : dependents)
        if (CWnd* wnd = FromHandle(dependent))
            wnd->DestroyWindow();

    if (TimerHost* timers = Helper<TimerHost>())
        timers->StopAll(hWnd);
    WindowState& state = State();
    // Done while the window can still be looked up, so it hears WM_CAPTURECHANGED itself.
    if (state.capture == hWnd)
        ReleaseCapture();
    if (state.focus == hWnd)
        state.focus = HWND();
    RemoveFromZOrder(hWnd);
    state.all.erase(hWnd);
    state.takenOver.erase(hWnd);
    if (m_pWidget)
        state.takenOverWidgets.erase(m_pWidget);
    for (auto it = state.clientWidgets.begin(); it != state.clientWidgets.end();)
        it = it->second == hWnd ? state.clientWidgets.erase(it) : std::next(it);
    // With this the last way from a widget or handle to the object is cut. It has to come before
    // ReleaseWidget, whose hide and delete can still cause Qt events and the destroyed signal.
    CHandleMap::Remove(hWnd);
    ReleaseWidget();
    if (auto it = state.forwarders.find(hWnd); it != state.forwarders.end()) {
        // The list is moved out and its entry erased before the deletes, so no destructor runs
        // while the map is in use. CWnd's destructor returns at once for a forwarder.
        const std::vector<CWnd*> forwarders = std::move(it->second);
        state.forwarders.erase(it);
        for (CWnd* forwarder : forwarders)
            delete forwarder;
    }
    // Clearing the handles and flags leaves the object ready for another Create or SubclassWindow.
    m_hWnd = HWND();
    m_hWndParent = HWND();
    m_hWndOwner = HWND();
    m_bDestroying = false;
    m_nPendingModalResult.reset();
    if (m_pModalLoop) {
        // The running loops are marked but not unlinked; RunModalLoop does that as it returns.
        // Wake is needed because the loop may be blocked waiting for events and would not look at
        // the flag.
        for (ModalLoop* loop = m_pModalLoop; loop; loop = loop->outer)
            loop->windowGone = true;
        CMessageQueue::Wake();
    }
    // The main window ends the program, whichever way it was destroyed. The pointer is cleared
    // first, so AfxGetMainWnd gives null from then on.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    // Last, because an override may delete the object. No member may be used after it.
    PostNcDestroy();
    return TRUE;
}

void CWnd::ReleaseWidget()
{
    // m_pWidget is null before Qt is called, so code reached from the calls below finds a window
    // without a widget and leaves it alone.
    QWidget* widget = std::exchange(m_pWidget, nullptr);
    if (!widget)
        return;
    // Without the filter, the hide below and events still on their way are no longer turned into
    // messages.
    widget->removeEventFilter(Helper<WidgetBridge>());
    m_pClientImage.reset();
    // The deletion may be put off until Qt is done with the current event; hiding takes the window
    // off the screen at once.
    widget->hide();
    if (g_nQtDeliveryDepth > 0)
        widget->deleteLater();
    else
        delete widget;
}

void CWnd::OnWidgetDestroyed()
{
    // Forgetting the pointer first makes ReleaseWidget find nothing, so the widget is not deleted
    // a second time from within its own destruction.
    m_pWidget = nullptr;   // already on its way out
    DestroyWindow();
}

CWnd* CWnd::GetParent() const { return FromHandle(m_hWndParent); }

// isHidden speaks of the widget's own state: a child that is shown inside a hidden parent still
// has WS_VISIBLE here, while IsWindowVisible, which uses isVisible, answers FALSE for it.
DWORD CWnd::GetStyle() const { return m_dwStyle | (m_pWidget && !m_pWidget->isHidden() ? WS_VISIBLE : 0); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    if (!m_hWnd)
        return FALSE;
    const DWORD before = GetStyle();
    // The removed bits go first, so a bit named in both masks ends up set. Changes to visibility
    // and the disabled bit reach the widget; for other bits just the stored style changes.
    const DWORD after = (before & ~remove) | add;
    if (after == before)
        return FALSE;
    m_dwStyle = after & ~WS_VISIBLE;
    if ((after & WS_VISIBLE) != (before & WS_VISIBLE))
        ShowWindow((after & WS_VISIBLE) ? SW_SHOW : SW_HIDE);
    if (m_pWidget && (after & kDisabledStyle) != (before & kDisabledStyle))
        m_pWidget->setEnabled(!(after & kDisabledStyle));
    return TRUE;
}

// The result is whether the window was shown before the call, not whether the call worked. A child
// is merely shown or hidden, since minimising and maximising apply to top-level windows.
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

BOOL CWnd::IsIconic() const { return m_pWidget && m_pWidget->isWindow() && m_pWidget->isMinimized() ? TRUE : FALSE; }

BOOL CWnd::IsZoomed() const { return m_pWidget && m_pWidget->isWindow() && m_pWidget->isMaximized() ? TRUE : FALSE; }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    if (!m_pWidget)
        return;
    if (repaint)
        m_pWidget->update();
    // Last: the WM_SIZE it sends may destroy the window, even delete the
    // object.
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

void CWnd::GetClientRect(RECT* rect) const
{
    const QWidget* client = m_pWidget ? GetClientWidget() : nullptr;
    *rect = RECT{0, 0, client ? client->width() : 0, client ? client->height() : 0};
}

RECT CWnd::GetNonClientInsets() const
{
    // A top-level window with a caption has the classic frame around its
    // client area.
    if (!(m_dwStyle & WS_CHILD) && (m_dwStyle & WS_CAPTION) == WS_CAPTION) {
        // The frame is 4 on the sides and the bottom and 4 + 19 = 23 on top. An outer size of 200
        // by 100 thus leaves a client area of 192 by 73. GetWindowRect and
        // WidgetRectFromWindowRect both build on these numbers and must agree.
        const int border = 4;
        return RECT{border, border + 19, border, border};
    }
    return RECT{0, 0, 0, 0};
}

// Where the client area's origin lies in the window's own widget (below a
// frame's menu bar).
static QPoint ClientOffsetInWidget(const QWidget* widget, const QWidget* client)
{
    return client && widget && client != widget ? client->mapTo(widget, QPoint(0, 0)) : QPoint(0, 0);
}

void CWnd::GetWindowRect(RECT* rect) const
{
    *rect = RECT{0, 0, 0, 0};
    const QWidget* client = m_pWidget ? GetClientWidget() : nullptr;
    if (!client)
        return;
    // Works outwards from the client area: a client origin at (104, 123) with size 192 by 73 in a
    // captioned window gives the rectangle (100, 100) to (300, 200).
    const QPoint origin = client->mapToGlobal(QPoint(0, 0));
    const RECT insets = GetNonClientInsets();
    *rect = RECT{origin.x() - insets.left, origin.y() - insets.top, origin.x() + client->width() + insets.right,
                 origin.y() + client->height() + insets.bottom};
}

QRect CWnd::WidgetRectFromWindowRect(const RECT& rect) const
{
    // The rectangle is the window's (the non-client parts included); the
    // widget holds the client area and the parts drawn inside it.
    const RECT insets = GetNonClientInsets();
    // For the window rectangle (100, 100) to (300, 200) with a caption and a menu bar 20 high
    // inside the widget, the top is 100 + 23 - 20 = 103 and the height 196 - 103 = 93. The client
    // area then starts at 123 and is 73 high. A rectangle too small for the frame gives size 0,
    // not a negative one.
    const QPoint inside = ClientOffsetInWidget(m_pWidget, GetClientWidget());
    const int left = rect.left + insets.left - inside.x();
    const int top = rect.top + insets.top - inside.y();
    const int right = rect.right - insets.right;
    const int bottom = rect.bottom - insets.bottom;
    return QRect(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

void CWnd::ScreenToClient(POINT* point) const
{
    // Without a widget there is nothing to convert by, and the point is left as it was.
    const QWidget* client = m_pWidget ? GetClientWidget() : nullptr;
    if (!client)
        return;
    const QPoint p = client->mapFromGlobal(QPoint(point->x, point->y));
    *point = POINT{p.x(), p.y()};
}

void CWnd::ScreenToClient(RECT* rect) const
{
    POINT topLeft{rect->left, rect->top};
    POINT bottomRight{rect->right, rect->bottom};
    ScreenToClient(&topLeft);
    ScreenToClient(&bottomRight);
    *rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CWnd::ClientToScreen(POINT* point) const
{
    const QWidget* client = m_pWidget ? GetClientWidget() : nullptr;
    if (!client)
        return;
    const QPoint p = client->mapToGlobal(QPoint(point->x, point->y));
    *point = POINT{p.x(), p.y()};
}

void CWnd::ClientToScreen(RECT* rect) const
{
    POINT topLeft{rect->left, rect->top};
    POINT bottomRight{rect->right, rect->bottom};
    ClientToScreen(&topLeft);
    ClientToScreen(&bottomRight);
    *rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CWnd::MapWindowPoints(const CWnd* to, POINT* points, UINT count) const
{
    // Each point goes through screen coordinates. A null target means the screen itself, so the
    // second step is left out.
    for (UINT i = 0; i < count; ++i) {
        ClientToScreen(&points[i]);
        if (to)
            to->ScreenToClient(&points[i]);
    }
}

void CWnd::MapWindowPoints(const CWnd* to, RECT* rect) const
{
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    MapWindowPoints(to, corners, 2);
    *rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!m_pWidget || m_bPseudo)
        return FALSE;
    // A null insertAfter means "leave the z-order", which the flag added below expresses; HWND_TOP
    // in the record is then not looked at.
    WINDOWPOS pos{m_hWnd, insertAfter ? insertAfter->m_hWnd : HWND_TOP, x, y, cx, cy, flags};
    if (!insertAfter)
        pos.flags |= SWP_NOZORDER;
    const HWND hWnd = m_hWnd;
    // The handler gets a pointer to pos and may change it. What is applied afterwards is its
    // version, not the caller's arguments.
    SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    // The comparison does not touch the object, which may be deleted. It also fails when another
    // object has taken the window over in the handler.
    CWnd* self = FromHandle(hWnd);
    if (self != this)
        return FALSE;   // the handler destroyed the window
    ApplyWindowPos(pos);
    // ApplyWindowPos sends messages that may delete the object, so the answer comes from the local
    // handle.
    return IsWindow(hWnd);
}

void CWnd::ApplyWindowPos(const WINDOWPOS& pos)
{
    const HWND hWnd = m_hWnd;
    if (!(pos.flags & SWP_NOZORDER)) {
        if (std::vector<HWND>* list = FindZOrder(hWnd)) {
            list->erase(std::find(list->begin(), list->end(), hWnd));
            // HWND_TOP, and a window that is not in this group, both leave the position at the
            // front. With A, B, C and C to go after A, erasing gives A, B and inserting gives A,
            // C, B.
            auto at = list->begin();
            if (pos.hwndInsertAfter == HWND_BOTTOM) {
                at = list->end();
            } else if (pos.hwndInsertAfter != HWND_TOP) {
                if (auto after = std::find(list->begin(), list->end(), pos.hwndInsertAfter); after != list->end())
                    at = after + 1;
            }
            list->insert(at, hWnd);
            SyncStacking(*list);
        }
    }
    if (!(pos.flags & SWP_NOMOVE) || !(pos.flags & SWP_NOSIZE)) {
        RECT current{};
        // Parts of the position that the flags leave out are filled from the current rectangle.
        // For a child it is converted to the parent's client coordinates, the system in which
        // pos.x and pos.y are given.
        GetWindowRect(&current);
        if (m_dwStyle & WS_CHILD)
            if (CWnd* parent = GetParent())
                parent->ScreenToClient(&current);
        const int left = (pos.flags & SWP_NOMOVE) ? current.left : pos.x;
        const int top = (pos.flags & SWP_NOMOVE) ? current.top : pos.y;
        const int width = (pos.flags & SWP_NOSIZE) ? current.right - current.left : std::max(pos.cx, 0);
        const int height = (pos.flags & SWP_NOSIZE) ? current.bottom - current.top : std::max(pos.cy, 0);
        // Qt may send its move and resize events from inside setGeometry. They are held back so
        // that handlers do not see a window half placed; the reports at the end of the method make
        // up for them.
        const bool applying = std::exchange(m_bApplyingPos, true);
        SetWidgetGeometry(m_pWidget, WidgetRectFromWindowRect(RECT{left, top, left + width, top + height}));
        LayOutNonClientArea();
        m_bApplyingPos = applying;
    }
    if (pos.flags & SWP_SHOWWINDOW)
        m_pWidget->show();
    if (pos.flags & SWP_HIDEWINDOW)
        m_pWidget->hide();
    // A handler gets a copy, so it cannot alter the position that was applied. After this message
    // only hWnd is used, with static functions that look the window up.
    WINDOWPOS changed = pos;
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&changed));
    // Each may destroy the window, even delete the object.
    ReportMove(hWnd, false);
    ReportSize(hWnd, false, nullptr);
}

void CWnd::DeliverMoveFromQt(HWND hWnd) { ReportMove(hWnd, true); }

void CWnd::DeliverSizeFromQt(HWND hWnd) { ReportSize(hWnd, true, nullptr); }

void CWnd::ReportMove(HWND hWnd, bool fromQt)
{
    CWnd* wnd = FromHandle(hWnd);
    // While a position is being applied the report is skipped and not recorded, so the later call
    // still sees the change as new.
    if (!wnd || !wnd->m_pWidget || wnd->m_bApplyingPos)
        return;
    if (wnd->m_pWidget->isWindow() && wnd->m_pWidget->isMinimized())
        return;
    // WM_MOVE tells where the client area lies: in the parent's client
    // area for a child, on the screen for a top-level window.
    POINT origin{0, 0};
    wnd->ClientToScreen(&origin);
    if (wnd->m_dwStyle & WS_CHILD)
        if (CWnd* parent = wnd->GetParent())
            parent->ScreenToClient(&origin);
    const std::pair<int, int> place{origin.x, origin.y};
    // Qt's event and the program's own placement may both report the same position; the second
    // finds it in m_lastPos and sends nothing.
    if (wnd->m_lastPos == place)
        return;
    // Stored before the message goes out, because the handler may move the window again or delete
    // the object.
    wnd->m_lastPos = place;
    // Through short to WORD, a negative coordinate keeps its low 16 bits: -10 becomes 0xFFF6,
    // which GET_X_LPARAM reads as -10 again.
    const LPARAM lParam =
        MAKELPARAM(static_cast<WORD>(static_cast<short>(origin.x)), static_cast<WORD>(static_cast<short>(origin.y)));
    if (fromQt)
        DeliverFromQt(hWnd, WM_MOVE, 0, lParam);
    else
        wnd->SendMessage(WM_MOVE, 0, lParam);
}

void CWnd::ReportSize(HWND hWnd, bool fromQt, const QSize* size)
{
    CWnd* wnd = FromHandle(hWnd);
    if (!wnd || !wnd->m_pWidget || wnd->m_bApplyingPos)
        return;
    const QWidget* widget = wnd->m_pWidget;
    UINT type = SIZE_RESTORED;
    int cx = 0;
    int cy = 0;
    // A minimised window reports size 0 by 0, whatever size its widget has.
    if (widget->isWindow() && widget->isMinimized()) {
        type = SIZE_MINIMIZED;
    } else {
        // The parts outside the client area are laid out first, as they decide how much is left
        // for the client area measured next.
        wnd->LayOutNonClientArea();
        RECT client{};
        wnd->GetClientRect(&client);
        cx = client.right;
        cy = client.bottom;
        if (size && wnd->GetClientWidget() == widget) {
            cx = size->width();
            cy = size->height();
        }
        if (wnd->IsZoomed())
            type = SIZE_MAXIMIZED;
    }
    // The type belongs to the comparison: going from restored to maximised is reported even if the
    // size happens to be equal.
    const std::pair<UINT, std::pair<int, int>> reported{type, {cx, cy}};
    if (wnd->m_lastSize == reported)
        return;
    if (fromQt && type == SIZE_RESTORED && widget->isWindow()) {
        // The desktop resized the window (the user dragged its border): its
        // WM_WINDOWPOSCHANGING may hold it to another size, as for a
        // SetWindowPos of the program's.
        RECT r{};
        wnd->GetWindowRect(&r);
        WINDOWPOS pos{hWnd,
                      HWND_TOP,
                      r.left,
                      r.top,
                      r.right - r.left,
                      r.bottom - r.top,
                      SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE};
        // A copy to compare with, since the handler changes pos in place. If the size comes back
        // different, the window is set to it.
        const WINDOWPOS asked = pos;
        DeliverFromQt(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        wnd = FromHandle(hWnd);
        if (!wnd || !wnd->m_pWidget)
            return;
        if (!(pos.flags & SWP_NOSIZE) && (pos.cx != asked.cx || pos.cy != asked.cy)) {
            wnd->ApplyWindowPos(pos);
            // ApplyWindowPos ends with a ReportSize of its own, which sends WM_SIZE for the size
            // finally reached. Going on would report the size the handler has just refused.
            return;
        }
    }
    wnd->m_lastSize = reported;
    const LPARAM lParam = MAKELPARAM(static_cast<WORD>(cx), static_cast<WORD>(cy));
    if (fromQt)
        DeliverFromQt(hWnd, WM_SIZE, type, lParam);
    else
        wnd->SendMessage(WM_SIZE, type, lParam);
}

void CWnd::BringWindowToTop() { SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    if (!m_hWnd || m_bPseudo)
        return nullptr;
    const WindowState& state = State();
    switch (nCmd) {
    case GW_OWNER: return (m_dwStyle & WS_CHILD) ? nullptr : GetOwner();
    case GW_CHILD: {
        // The children of a window form the group under its own handle, topmost first, so the
        // front entry is the topmost child.
        auto it = state.zorder.find(m_hWnd);
        return it == state.zorder.end() || it->second.empty() ? nullptr : FromHandle(it->second.front());
    }
    default: break;
    }
    // The remaining commands work on the window's own siblings. There is no wrapping round: next
    // after the last and previous before the first give null.
    auto it = state.zorder.find(SiblingGroup(this));
    if (it == state.zorder.end())
        return nullptr;
    const std::vector<HWND>& list = it->second;
    auto self = std::find(list.begin(), list.end(), m_hWnd);
    if (self == list.end())
        return nullptr;
    switch (nCmd) {
    case GW_HWNDFIRST: return FromHandle(list.front());
    case GW_HWNDLAST: return FromHandle(list.back());
    case GW_HWNDNEXT: return self + 1 == list.end() ? nullptr : FromHandle(*(self + 1));
    case GW_HWNDPREV: return self == list.begin() ? nullptr : FromHandle(*(self - 1));
    default: return nullptr;
    }
}

// An owner set explicitly comes first; otherwise the parent serves as owner.
CWnd* CWnd::GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }

CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* wnd = GetParent(); wnd; wnd = wnd->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(wnd))
            return frame;
    return nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* wnd = this;
    // Climbs as long as WS_CHILD is set. A top-level window gives itself, even if it has an owner.
    while (wnd && (wnd->m_dwStyle & WS_CHILD))
        wnd = wnd->GetParent();
    return const_cast<CWnd*>(wnd);
}

BOOL CWnd::IsChild(const CWnd* wnd) const
{
    // Follows parents through WS_CHILD links alone, so a window that is merely owned is not a
    // child, nor is a window its own child.
    for (const CWnd* p = wnd && (wnd->m_dwStyle & WS_CHILD) ? wnd->GetParent() : nullptr; p;
         p = (p->m_dwStyle & WS_CHILD) ? p->GetParent() : nullptr)
        if (p == this)
            return TRUE;
    return FALSE;
}

void CWnd::SetWindowText(const char* text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")); }

int CWnd::GetWindowText(char* buffer, int maxCount) const
{
    if (!buffer || maxCount <= 0)
        return 0;
    // The text is asked for by message, so a class that answers WM_GETTEXT itself is respected.
    // The cast is needed because SendMessage is not const.
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                                                 reinterpret_cast<LPARAM>(buffer)));
}

void CWnd::GetWindowText(CString& text) const
{
    const int length = GetWindowTextLength();
    // One byte more than the text for the closing zero, which the resize below cuts off again.
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowText(buffer.data(), length + 1);
    buffer.resize(static_cast<std::size_t>(std::max(copied, 0)));
    text = CString(buffer);
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH));
}

void CWnd::ApplyWindowText(const char* text)
{
    // A child has no title bar; its text is kept in m_strText and not passed to Qt here.
    if (m_pWidget && m_pWidget->isWindow())
        m_pWidget->setWindowTitle(QString::fromStdString(Cp1252ToUtf8(text)));
}

std::vector<CWnd*> CWnd::GetChildWindows() const
{
    std::vector<CWnd*> children;
    if (!m_hWnd)
        return children;
    for (CWnd* wnd : AllWindows())
        if (wnd->m_hWndParent == m_hWnd && (wnd->m_dwStyle & WS_CHILD))
            children.push_back(wnd);
    return children;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    if (!m_hWnd)
        return nullptr;
    // If several children have the ID, the first in handle order is found.
    for (CWnd* wnd : AllWindows())
        if (wnd->m_hWndParent == m_hWnd && (wnd->m_dwStyle & WS_CHILD) && wnd->m_nID == static_cast<UINT>(nID))
            return wnd;
    return nullptr;
}

CWnd* CWnd::GetDescendantWindow(int nID) const
{
    // Direct children come before deeper ones. After that the search goes down through one child
    // completely before it turns to the next.
    if (CWnd* child = GetDlgItem(nID))
        return child;
    for (CWnd* wnd : AllWindows())
        if (wnd->m_hWndParent == m_hWnd && (wnd->m_dwStyle & WS_CHILD))
            if (CWnd* found = wnd->GetDescendantWindow(nID))
                return found;
    return nullptr;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_hWnd)
        return FALSE;
    const BOOL wasDisabled = (m_dwStyle & kDisabledStyle) ? TRUE : FALSE;
    // The result tells whether the window was disabled before, as in ShowWindow, not success.
    // Enabling an enabled window compares FALSE with !TRUE, finds them equal and returns without a
    // message.
    if (wasDisabled == !enable)
        return wasDisabled;
    if (enable)
        m_dwStyle &= ~kDisabledStyle;
    else
        m_dwStyle |= kDisabledStyle;
    if (m_pWidget)
        m_pWidget->setEnabled(enable != FALSE);
    // A disabled window gives up the focus in the layer's state; no WM_KILLFOCUS is sent for it
    // here.
    if (!enable && State().focus == m_hWnd)
        State().focus = HWND();
    SendMessage(WM_ENABLE, enable ? TRUE : FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && !(m_dwStyle & kDisabledStyle) ? TRUE : FALSE; }

CWnd* CWnd::SetFocus()
{
    WindowState& state = State();
    const HWND old = state.focus;
    if (!m_hWnd || m_bPseudo)
        return FromHandle(old);
    const auto focusWidget = [&state](QWidget* widget) {
        // The former value is restored instead of false, so a nested SetFocus does not lift the
        // guard of the outer one too early.
        const bool setting = std::exchange(state.settingFocus, true);
        widget->setFocus(Qt::OtherFocusReason);
        state.settingFocus = setting;
    };
    if (old == m_hWnd) {
        // Qt takes the focus from a widget whose window was disabled (a
        // modal loop ran over it); the window keeps it and gets it back.
        if (m_pWidget && !m_pWidget->hasFocus())
            focusWidget(m_pWidget);
        return this;
    }
    const HWND hWnd = m_hWnd;
    // Set before the old window hears of it, so GetFocus answers with the new window inside the
    // WM_KILLFOCUS handler.
    state.focus = hWnd;
    if (CWnd* oldWnd = FromHandle(old))
        oldWnd->SendMessage(WM_KILLFOCUS, static_cast<WPARAM>(hWnd));
    CWnd* self = FromHandle(hWnd);
    // The WM_KILLFOCUS handler may have destroyed this window or given the focus to another. The
    // later choice stands, and this window gets no WM_SETFOCUS.
    if (!self || state.focus != hWnd)
        return FromHandle(old);   // the old window moved the focus on
    if (self->m_pWidget)
        focusWidget(self->m_pWidget);
    self->SendMessage(WM_SETFOCUS, static_cast<WPARAM>(old));
    return FromHandle(old);
}

CWnd* CWnd::GetFocus() { return FromHandle(State().focus); }

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), redraw);
}

CFont* CWnd::GetFont() const
{
    // The font travels as a handle in both directions: SetFont sends it with WM_SETFONT, and 0 in
    // the answer here means that none was set.
    const LRESULT h = const_cast<CWnd*>(this)->SendMessage(WM_GETFONT);
    return h ? CFont::FromHandle(reinterpret_cast<HFONT>(h)) : nullptr;
}

void CWnd::ApplyFont(CFont* font)
{
    if (m_pWidget && font)
        m_pWidget->setFont(font->GetQFont());
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    if (!placement || !m_pWidget)
        return FALSE;
    *placement = WINDOWPLACEMENT{};
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    if (m_pWidget->isWindow()) {
        const bool maximized = m_pWidget->isMaximized();
        const bool minimized = m_pWidget->isMinimized();
        placement->showCmd = minimized ? SW_SHOWMINIMIZED : maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        if (minimized && maximized)
            placement->flags |= WPF_RESTORETOMAXIMIZED;
        // The restored rectangle, with the frame around it.
        const QRect normal = (maximized || minimized) && m_pWidget->normalGeometry().isValid()
                                 ? m_pWidget->normalGeometry()
                                 : m_pWidget->geometry();
        const RECT insets = GetNonClientInsets();
        const QPoint inside = ClientOffsetInWidget(m_pWidget, GetClientWidget());
        // The reverse of WidgetRectFromWindowRect: from the widget's rectangle outwards to the
        // window's, so that SetWindowPlacement can hand it to SetWindowPos unchanged.
        placement->rcNormalPosition =
            RECT{normal.left() - insets.left + inside.x(), normal.top() - insets.top + inside.y(),
                 normal.left() + normal.width() + insets.right, normal.top() + normal.height() + insets.bottom};
    } else {
        placement->showCmd = IsWindowVisible() ? SW_SHOWNORMAL : SW_HIDE;
        // A child has no frame and no minimised state here; its rectangle is relative to the
        // parent widget.
        const QRect g = m_pWidget->geometry();
        placement->rcNormalPosition = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    if (!placement || !m_pWidget)
        return FALSE;
    const RECT& r = placement->rcNormalPosition;
    const HWND hWnd = m_hWnd;
    if (m_pWidget->isWindow() && (m_pWidget->isMaximized() || m_pWidget->isMinimized())) {
        // Only the restored place changes while the window is maximised.
        m_pWidget->showNormal();
    }
    // Runs after showNormal, so it sets the restored rectangle. ShowWindow follows and may
    // maximise again, which lets Qt keep this rectangle as the one to return to.
    SetWindowPos(nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The messages of SetWindowPos may have destroyed the window or deleted the object, so the
    // identity is checked before a member is used.
    if (CWnd* self = FromHandle(hWnd); self == this)
        ShowWindow(static_cast<int>(placement->showCmd));
    return TRUE;
}

CWnd* CWnd::SetCapture()
{
    WindowState& state = State();
    const HWND old = state.capture;
    if (!m_hWnd)
        return FromHandle(old);
    // Changed before the old holder is told, so GetCapture gives the new window in its handler.
    // The message carries the new window's handle, and a window that captures twice hears nothing.
    state.capture = m_hWnd;
    if (old && old != m_hWnd)
        if (CWnd* oldWnd = FromHandle(old))
            oldWnd->SendMessage(WM_CAPTURECHANGED, 0, static_cast<LPARAM>(m_hWnd));
    return FromHandle(old);
}

CWnd* CWnd::GetCapture() { return FromHandle(State().capture); }

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    CWnd* old = FromHandle(hWnd);
    // This object must not have a window yet, and the other must have one with a widget. Taking
    // over one's own window is refused.
    if (m_hWnd || m_bPseudo || !old || old == this || !old->m_pWidget)
        return FALSE;
    // This object steps into the window: everything the window is moves
    // over, the other object is left without one.
    m_hWnd = hWnd;
    // Ownership of the widget moves, so a single object is left that will release it.
    m_pWidget = std::exchange(old->m_pWidget, nullptr);
    m_dwStyle = old->m_dwStyle;
    m_nID = old->m_nID;
    m_hWndParent = old->m_hWndParent;
    m_hWndOwner = old->m_hWndOwner;
    m_pFont = old->m_pFont;
    m_strText = old->m_strText;
    m_lastSize = old->m_lastSize;
    m_lastPos = old->m_lastPos;
    m_pClientImage = std::move(old->m_pClientImage);
    m_bClientDrawn = old->m_bClientDrawn;
    m_pfnClassProc = old->m_pfnClassProc;
    WindowState& state = State();
    // From here FromHandle and the widget lookup give this object. Focus, capture, timers and
    // z-order need no change, since they are kept by handle.
    state.takenOver[hWnd] = this;
    state.takenOverWidgets[m_pWidget] = hWnd;
    if (IsLayerMadeControl(old) || old->m_bMadeByLayer) {
        // The layer's own object goes; until the window does, it only
        // stands in for it (see m_bForwarder).
        ReleaseLayerMadeControl(old);
        // Pointers to the layer's object may still be in use. It keeps its handle, passes
        // SendMessage and DestroyWindow on to the new owner, and is deleted when the window is
        // destroyed.
        old->m_bForwarder = true;
        old->m_pWidget = m_pWidget;
        state.forwarders[hWnd].push_back(old);
    } else {
        // Someone else's object: it is left without a window.
        old->m_hWnd = HWND();
        old->m_hWndParent = HWND();
        old->m_hWndOwner = HWND();
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* parent)
{
    CWnd* item = parent ? parent->GetDlgItem(static_cast<int>(nID)) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_hWnd || m_bPseudo)
        return HWND();
    // A plain object of the layer takes the window and deletes itself with
    // it.
    class CLayerWnd : public CWnd {
    protected:
        // Works because DestroyWindow calls PostNcDestroy as its last step and uses no member
        // afterwards.
        void PostNcDestroy() override { delete this; }
    };
    auto* keeper = new CLayerWnd;
    const HWND hWnd = m_hWnd;
    keeper->m_hWnd = hWnd;
    keeper->m_pWidget = std::exchange(m_pWidget, nullptr);
    keeper->m_dwStyle = m_dwStyle;
    keeper->m_nID = m_nID;
    keeper->m_hWndParent = std::exchange(m_hWndParent, HWND());
    keeper->m_hWndOwner = std::exchange(m_hWndOwner, HWND());
    keeper->m_pFont = m_pFont;
    keeper->m_strText = m_strText;
    keeper->m_lastSize = m_lastSize;
    keeper->m_lastPos = m_lastPos;
    keeper->m_pClientImage = std::move(m_pClientImage);
    keeper->m_pfnClassProc = m_pfnClassProc;
    // Marks the keeper as the layer's own, so a later SubclassWindow turns it into a forwarder
    // instead of leaving it without an owner.
    keeper->m_bMadeByLayer = true;
    m_hWnd = HWND();
    WindowState& state = State();
    // Replaces the entry that may lead to this object, which from now on has no window and can be
    // destroyed without harming it.
    state.takenOver[hWnd] = keeper;
    state.takenOverWidgets[keeper->m_pWidget] = hWnd;
    return hWnd;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_bForwarder) {
        CWnd* owner = FromHandle(m_hWnd);
        // The test against this prevents endless recursion should the handle lead back to the
        // forwarder itself.
        return owner && owner != this ? owner->SendMessage(message, wParam, lParam) : 0;
    }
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
    // AllWindows, not the handle table: a window that a member object took
    // over is known by its new object.
    std::vector<HWND> children;
    // The handles are collected before the first message, because a handler may create or destroy
    // windows and so change the set being walked.
    for (const CWnd* wnd : AllWindows())
        if (wnd->m_hWndParent == parent && (wnd->m_dwStyle & WS_CHILD))
            children.push_back(wnd->m_hWnd);
    for (HWND child : children) {
        CWnd* wnd = FromHandle(child);
        if (!wnd)
            continue;   // gone while an earlier sibling handled the message
        wnd->SendMessage(message, wParam, lParam);
        // A child hears the message before its own descendants. If it was destroyed by it, the
        // search under its handle finds nothing.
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
    // EndModalLoop was called before the loop began, for instance while the dialog was being set
    // up. The result is used up at once and no loop runs.
    if (m_nPendingModalResult) {
        const int result = *m_nPendingModalResult;
        m_nPendingModalResult.reset();
        return result;
    }
    // On the heap only so that the window may keep a pointer to it while
    // the object is free to go away inside the loop.
    const auto loop = std::make_unique<ModalLoop>();
    loop->outer = m_pModalLoop;
    // The new loop becomes the one EndModalLoop acts on; the one that was running resumes when
    // this one returns.
    m_pModalLoop = loop.get();
    {
        const CModalLoopScope running;
        // processEvents blocks until something arrives. Whoever changes one of these conditions
        // therefore has to call CMessageQueue::Wake, or the loop would sleep on. The scope around
        // it ends before the loop is unlinked, so the loop no longer counts as running then.
        while (!loop->ended && !loop->windowGone && !CModalLoopScope::ShouldEnd())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // The record outlives the object, so this test is allowed where reading m_pModalLoop would not
    // be. If the object is gone, there is nothing to restore.
    if (!loop->objectGone)
        m_pModalLoop = loop->outer;
    return loop->ended ? loop->result : -1;
}

void CWnd::EndModalLoop(int nResult)
{
    if (m_pModalLoop) {
        // Ends the innermost loop of this window. The loop goes on until the current handler has
        // returned, so a second call before that replaces the result.
        m_pModalLoop->result = nResult;
        m_pModalLoop->ended = true;
        CMessageQueue::Wake();
    } else if (m_hWnd) {
        // No loop runs yet: the result waits for the next RunModalLoop. Create and DestroyWindow
        // clear it, so it does not carry over to another window.
        m_nPendingModalResult = nResult;
    }
}

LRESULT CWnd::CallWndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Lies on the stack and not in the object, because the handler may delete the object before
    // this record is unlinked.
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
    // DefWindowProc runs when no handler took the message. A handler that wants the default
    // handling as well calls Default().
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Commands and notifications do not go through the plain message lookup: OnCommand may route
    // to other objects, and OnNotify also matches the code and the control ID.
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

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window class's own procedure comes before the general defaults, and the switch below sees
    // just what that procedure leaves unhandled.
    if (m_pfnClassProc) {
        BOOL handled = FALSE;
        const LRESULT result = m_pfnClassProc(this, message, wParam, lParam, &handled);
        if (handled)
            return result;
    }
    switch (message) {
    // This may delete the object, so the case returns without using a member.
    case WM_CLOSE: DestroyWindow(); return 0;
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        m_strText = text ? text : "";
        ApplyWindowText(m_strText.c_str());
        return TRUE;
    }
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        const auto size = static_cast<std::size_t>(wParam);
        if (!buffer || size == 0)
            return 0;
        const std::string text = CurrentWindowText();
        // The size includes the closing zero: "Hello" with a size of 4 copies "Hel" and returns 3.
        const std::size_t count = std::min(text.size(), size - 1);
        std::copy_n(text.data(), count, buffer);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(CurrentWindowText().size());
    case WM_SETFONT:
        m_pFont = wParam ? CFont::FromHandle(reinterpret_cast<HFONT>(wParam)) : nullptr;
        ApplyFont(m_pFont);
        if (lParam && m_pWidget)
            m_pWidget->update();
        return 0;
    case WM_GETFONT: return m_pFont ? reinterpret_cast<LRESULT>(m_pFont->GetSafeHandle()) : 0;
    // The question climbs from parent to parent, as each passes it on by default. A parent that
    // answers other than FALSE has set the cursor, and the top-level window's default ends the
    // climb with FALSE.
    case WM_SETCURSOR:
        // A child lets its parent decide first.
        if ((m_dwStyle & WS_CHILD) && GetParent())
            return GetParent()->SendMessage(WM_SETCURSOR, wParam, lParam);
        return FALSE;
    case WM_NCACTIVATE: return TRUE;
    // GetKeyState is negative for a key held down, so the three tests let F1 through when Shift,
    // Ctrl and Alt are all up.
    case WM_KEYDOWN:
        // F1 that nobody took (no frame's accelerator saw it): help for
        // the window.
        if (wParam == VK_F1 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0)
            SendMessage(WM_HELP, 0, 0);
        return 0;
    case WM_HELP:
        // The window's top-level window gives its context: a dialog its
        // own, a frame its active screen's.
        if (CWnd* top = GetTopLevelParent())
            return top->SendMessage(WM_COMMANDHELP, 0, 0);
        return 0;
    default: return 0;
    }
}

LRESULT CWnd::Default()
{
    if (!g_pCurrentMessage)
        return 0;
    // Uses the parameters the message came with, not values a handler has changed in its own
    // variables. The copy stays valid while DefWindowProc sends further messages.
    const MSG msg = g_pCurrentMessage->msg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    // ID 0 stands for no command, such as a separator, and is left to the default handling.
    if (nID == 0)
        return FALSE;
    // A control puts its handle in lParam, so 0 marks a menu item or accelerator. HIWORD(wParam)
    // is not a notification code then, and nCode is replaced by CN_COMMAND below.
    if (lParam == 0) {
        // A menu item or accelerator: a command its update handler
        // disables does nothing, whatever key reached it.
        CCmdUI state(nID);
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        // m_bEnabled stays empty when no update handler has decided, and the command then runs. A
        // disabled command counts as handled, so it is not offered to DefWindowProc.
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
    // The route is fixed: the routing child first, then this window's own map, then the document,
    // and last the application. The first one that handles the command ends it, so a view's
    // handler wins over its frame's.
    if (CWnd* child = GetRoutingChild(); child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (auto* document = dynamic_cast<CCmdTarget*>(GetRoutingDocument());
        document && document->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Top-level windows alone pass on to the application, and just commands and their updates. A
    // control's notification code does not get there, where it might match a command with the same
    // ID.
    if (!(m_dwStyle & WS_CHILD) && (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI)) {
        if (CWinApp* app = AfxGetApp(); app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    return FALSE;
}

// Points at the caller's region and is set just while WM_PAINT is being handled; outside that it
// is null.
const QRegion* CWnd::s_pPaintRegion = nullptr;

BOOL CWnd::DeliverPaintFromQt(HWND hWnd, const QRegion& area)
{
    CWnd* wnd = FromHandle(hWnd);
    if (!wnd)
        return FALSE;
    // The outer region is put back afterwards, since a paint handler may cause another window to
    // paint at once.
    const QRegion* outer = std::exchange(s_pPaintRegion, &area);
    // Cleared before WM_PAINT, so that finding it set afterwards means it was raised during this
    // very message.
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
    // The result tells the event filter whether Qt's own painting should be left out. TRUE here,
    // because the handler has drawn the area already.
    if (wnd->m_bPaintedByDC)
        return TRUE;
    // The handler drew nothing, but an image of earlier drawing exists. It is copied to the screen
    // within the area asked for, so drawing done outside WM_PAINT survives being covered.
    if (wnd->m_bClientDrawn && wnd->m_pClientImage) {
        QPainter painter(wnd->GetClientWidget());
        painter.setClipRegion(area);
        painter.drawImage(0, 0, *wnd->m_pClientImage);
        return TRUE;
    }
    // Nothing of the program's to show: the widget paints itself as Qt would.
    return FALSE;
}

QImage* CWnd::GetClientImage()
{
    if (!m_pWidget)
        return nullptr;
    const QWidget* client = GetClientWidget();
    // At least 1 by 1, since a QImage without an area is a null image that nothing can be painted
    // on.
    const QSize size(std::max(client->width(), 1), std::max(client->height(), 1));
    if (!m_pClientImage || m_pClientImage->size() != size) {
        auto image = std::make_unique<QImage>(size, QImage::Format_RGB32);
        image->fill(m_pWidget->palette().color(m_pWidget->backgroundRole()));
        // On a new size the old drawing is kept at the top left. What the window gained shows the
        // background colour, and what it lost is cut off.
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
    QWidget* client = m_pWidget ? GetClientWidget() : nullptr;
    if (!client)
        return;
    // RECT leaves out its right and bottom edges, while a QRect made from two points includes the
    // second, hence the minus 1: 10 to 20 becomes the pixels 10 to 19.
    if (rect)
        client->update(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)));
    else
        client->update();
}

void CWnd::UpdateWindow()
{
    // repaint draws before it returns, whereas update, used for invalidating, waits for the event
    // loop.
    if (QWidget* client = m_pWidget ? GetClientWidget() : nullptr; client && client->isVisible())
        client->repaint();
}

LRESULT CWnd::DeliverFromQt(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Marks that Qt is inside an event during the whole message, which makes ReleaseWidget put off
    // deleting widgets. DispatchMessage below counts the message for the idle pass.
    ScopedQtDelivery delivery;
    const MSG msg{hWnd, message, wParam, lParam};
    return DispatchMessage(&msg);
}

// The base handlers ignore their parameters and hand the message on through Default(), with the
// values it arrived with. A derived handler that calls its base version with changed values thus
// still gets the default for the original ones.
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
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnNcPaint() { Default(); }
void CWnd::OnChildActivate() { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandle(hWnd);
    return wnd ? wnd->SendMessage(message, wParam, lParam) : 0;
}

BOOL IsWindow(HWND hWnd) { return CWnd::FromHandle(hWnd) ? TRUE : FALSE; }

int GetClassName(HWND hWnd, char* className, int maxCount)
{
    const CWnd* wnd = CWnd::FromHandle(hWnd);
    if (!className || maxCount <= 0)
        return 0;
    // The buffer holds an empty string from here on, so a caller that ignores the result 0 still
    // reads a terminated text.
    className[0] = '\0';
    if (!wnd || !wnd->GetWidget())
        return 0;
    const std::string name = wnd->GetWidget()->objectName().toStdString();
    const std::size_t count = std::min(name.size(), static_cast<std::size_t>(maxCount - 1));
    std::copy_n(name.data(), count, className);
    className[count] = '\0';
    return static_cast<int>(count);
}

BOOL ReleaseCapture()
{
    WindowState& state = State();
    // Cleared before the window hears of it, so a handler that calls ReleaseCapture again gets
    // FALSE and no second message.
    const HWND old = std::exchange(state.capture, HWND());
    if (!old)
        return FALSE;
    if (CWnd* wnd = CWnd::FromHandle(old))
        wnd->SendMessage(WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

BOOL ClipCursor(const RECT* screenRect)
{
    // Kept as a limit for the positions the layer passes on; ClampToClip applies it to mouse
    // messages and GetCursorPos.
    if (screenRect)
        State().clip = *screenRect;
    else
        State().clip.reset();
    return TRUE;
}

BOOL GetClipCursor(RECT* screenRect)
{
    if (!screenRect)
        return FALSE;
    if (const auto& clip = State().clip) {
        *screenRect = *clip;
    } else {
        // No confinement: the whole desktop.
        const QRect desktop(QPoint(-32768, -32768), QPoint(32767, 32767));
        *screenRect = RECT{desktop.left(), desktop.top(), desktop.right() + 1, desktop.bottom() + 1};
    }
    return TRUE;
}

void NoteMousePositionFromQt(const QPoint& global) { State().lastMouse = ClampToClip(global); }

bool AskForCursorFromQt(HWND target, UINT mouseMessage)
{
    // While the mouse is captured, and for messages other than a move or a left or right press, no
    // cursor is asked for. The answer then tells just whether the window exists.
    if (CWnd::GetCapture() ||
        (mouseMessage != WM_MOUSEMOVE && mouseMessage != WM_LBUTTONDOWN && mouseMessage != WM_RBUTTONDOWN))
        return CWnd::FromHandle(target) != nullptr;
    // Delivered like the mouse message itself, with the hit code in the low word and the mouse
    // message in the high word. The handler may destroy the window, so it is looked up again for
    // the result.
    CWnd::DeliverFromQt(target, WM_SETCURSOR, static_cast<WPARAM>(target),
                        MAKELPARAM(static_cast<WORD>(HTCLIENT), static_cast<WORD>(mouseMessage)));
    return CWnd::FromHandle(target) != nullptr;
}

BOOL GetCursorPos(POINT* point)
{
    if (!point)
        return FALSE;
    // The position of the last event handled comes before the cursor's present one, so a handler
    // reads the point that belongs to its message.
    const QPoint p = ClampToClip(State().lastMouse.value_or(QCursor::pos()));
    *point = POINT{p.x(), p.y()};
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    // The cursor is moved on the X11 platform alone; elsewhere the call changes nothing and says
    // so with FALSE.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return FALSE;
    const QPoint p = ClampToClip(QPoint(x, y));
    QCursor::setPos(p);
    // Recorded at once, so GetCursorPos gives the new place before Qt has delivered the move.
    State().lastMouse = p;
    return TRUE;
}

BOOL SetMouseTransparent(CWnd* wnd, BOOL transparent)
{
    QWidget* widget = wnd ? wnd->GetWidget() : nullptr;
    if (!widget)
        return FALSE;
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, transparent != FALSE);
    return TRUE;
}

short GetKeyState(int nVirtKey)
{
    // Inside an input event the keys are those held when it arose, even if they have been released
    // since. Outside one the keyboard is asked directly.
    const Qt::KeyboardModifiers modifiers =
        g_bInputModifiersKnown ? g_inputModifiers : QGuiApplication::queryKeyboardModifiers();
    bool down = false;
    switch (nVirtKey) {
    case static_cast<int>(VK_SHIFT): down = modifiers & Qt::ShiftModifier; break;
    case static_cast<int>(VK_CONTROL): down = modifiers & Qt::ControlModifier; break;
    case static_cast<int>(VK_MENU): down = modifiers & Qt::AltModifier; break;
    default: break;
    }
    // 0x8000 as a short is negative, so callers test for below 0. Keys other than Shift, Ctrl and
    // Alt read as up.
    return down ? static_cast<short>(0x8000) : 0;
}

LRESULT DispatchMessage(const MSG* msg)
{
    // The window is looked up at delivery, not when the message was made. If it has gone, the
    // result is 0 and the message is not counted, so it does not restart the idle pass.
    CWnd* wnd = msg ? CWnd::FromHandle(msg->hwnd) : nullptr;
    if (!wnd)
        return 0;
    // Counted before the handler runs, as the object may be gone afterwards and the handler may
    // take long, for example in a modal loop.
    CMessageQueue::NoteDelivered();
    return wnd->SendMessage(msg->message, msg->wParam, msg->lParam);
}
