#include "platform/ui/desktop/SessionEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QObject>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <memory>

#include "platform/ui/core/ModalLoop.h"

namespace {

struct SessionEndState {
    CSessionEnd::Handler handler;
    int pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    QMetaObject::Connection commitConnection;
    int lastAnswer = -1;
    bool ending = false;
};

SessionEndState& State()
{
    static SessionEndState state;
    return state;
}

// Only what is safe in a signal handler: one byte into the pipe, which the
// program's own thread reads.
int g_signalWriteEnd = -1;

void OnSignal(int signalNumber)
{
    const char byte = static_cast<char>(signalNumber);
    if (g_signalWriteEnd >= 0) {
        const ssize_t written = ::write(g_signalWriteEnd, &byte, 1);
        (void)written;
    }
}

BOOL RunHandler()
{
    SessionEndState& state = State();
    const BOOL closed = state.handler ? state.handler() : TRUE;
    state.lastAnswer = closed ? 1 : 0;
    if (!closed)
        state.ending = false;
    return closed;
}

// The close may destroy the windows that running loops (a message box,
// a dialog) wait on, so those loops end first and the close runs once
// they have returned. TRUE when the close ran at once.
bool BeginEnd()
{
    if (CModalLoopScope::IsEnding())
        return false;   // an end already under way answers for this one
    const bool now = CModalLoopScope::GetDepth() == 0;
    State().ending = true;
    CModalLoopScope::EndAll([] { RunHandler(); });
    return now;
}

void SetSignalHandlers(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

}   // namespace

void CSessionEnd::Install(Handler handler)
{
    SessionEndState& state = State();
    state.handler = std::move(handler);
    if (state.pipe[0] >= 0)
        return;
    if (::pipe2(state.pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        state.pipe[0] = state.pipe[1] = -1;
        return;
    }
    g_signalWriteEnd = state.pipe[1];
    state.notifier = std::make_unique<QSocketNotifier>(state.pipe[0], QSocketNotifier::Read);
    QObject::connect(state.notifier.get(), &QSocketNotifier::activated, [] {
        char bytes[16];
        while (::read(State().pipe[0], bytes, sizeof bytes) > 0) {
        }
        BeginEnd();
    });
    SetSignalHandlers(OnSignal);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        state.commitConnection =
            QObject::connect(app, &QGuiApplication::commitDataRequest, [](QSessionManager& manager) {
                manager.allowsInteraction();
                // The request wants its answer before it returns, which a
                // close that waits for running loops cannot give: the
                // program then goes on to close (and save) as it was asked.
                if (BeginEnd() && State().lastAnswer == 0)
                    manager.cancel();
                else
                    manager.release();
            });
}

void CSessionEnd::Uninstall()
{
    SessionEndState& state = State();
    if (state.pipe[0] < 0)
        return;
    SetSignalHandlers(SIG_DFL);
    g_signalWriteEnd = -1;
    QObject::disconnect(state.commitConnection);
    state.notifier.reset();
    ::close(state.pipe[0]);
    ::close(state.pipe[1]);
    state.pipe[0] = state.pipe[1] = -1;
    state.handler = nullptr;
    state.lastAnswer = -1;
    state.ending = false;
}

int CSessionEnd::LastAnswer() { return State().lastAnswer; }

bool CSessionEnd::IsEnding() { return State().ending; }
