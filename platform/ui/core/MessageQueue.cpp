#include "platform/ui/core/MessageQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <deque>

#include "platform/ui/core/HandleMap.h"
#include "platform/ui/core/Wnd.h"

namespace {

const QEvent::Type kDeliverEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

struct QueueState {
    std::deque<MSG> messages;
    std::optional<int> quitCode;
    std::uint64_t delivered = 0;
};

QueueState& State()
{
    static QueueState state;
    return state;
}

// Receives one Qt event per posted message and delivers the message at the
// front of the queue, so posted messages keep their order among themselves
// and among Qt's events.
class QueueDispatcher : public QObject {
public:
    using QObject::QObject;

    bool event(QEvent* e) override
    {
        if (e->type() == kDeliverEvent) {
            DeliverNext();
            return true;
        }
        if (e->type() == kWakeEvent)
            return true;
        return QObject::event(e);
    }

private:
    static void DeliverNext()
    {
        QueueState& state = State();
        if (state.messages.empty())
            return;
        const MSG msg = state.messages.front();
        state.messages.pop_front();
        DispatchMessage(&msg);
    }
};

// Lives as long as the application object; made again for a new one.
QueueDispatcher* Dispatcher()
{
    static QPointer<QueueDispatcher> dispatcher;
    if (!dispatcher && QCoreApplication::instance())
        dispatcher = new QueueDispatcher(QCoreApplication::instance());
    return dispatcher;
}

}   // namespace

BOOL CMessageQueue::Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    QueueDispatcher* dispatcher = Dispatcher();
    if (!dispatcher || !CHandleMap::Lookup(hWnd))
        return FALSE;
    State().messages.push_back(MSG{hWnd, message, wParam, lParam});
    QCoreApplication::postEvent(dispatcher, new QEvent(kDeliverEvent));
    return TRUE;
}

BOOL CMessageQueue::PostFromAnyThread(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return FALSE;
    if (QThread::currentThread() == app->thread())
        return Post(hWnd, message, wParam, lParam);
    // A queued call runs on the thread the application object lives on,
    // where the queue and the handle table may be touched.
    QMetaObject::invokeMethod(
        app, [hWnd, message, wParam, lParam] { Post(hWnd, message, wParam, lParam); }, Qt::QueuedConnection);
    return TRUE;
}

void CMessageQueue::PostQuit(int exitCode)
{
    State().quitCode = exitCode;
    Wake();
}

bool CMessageQueue::IsQuitPending() { return State().quitCode.has_value(); }

std::optional<int> CMessageQueue::TakeQuit()
{
    std::optional<int> code = State().quitCode;
    State().quitCode.reset();
    return code;
}

std::size_t CMessageQueue::GetCount() { return State().messages.size(); }

void CMessageQueue::NoteDelivered() { ++State().delivered; }

std::uint64_t CMessageQueue::GetDeliveredCount() { return State().delivered; }

void CMessageQueue::Wake()
{
    if (QueueDispatcher* dispatcher = Dispatcher())
        QCoreApplication::postEvent(dispatcher, new QEvent(kWakeEvent));
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CMessageQueue::Post(hWnd, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) { CMessageQueue::PostQuit(exitCode); }
