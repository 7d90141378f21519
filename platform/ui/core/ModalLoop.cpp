#include "platform/ui/core/ModalLoop.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"

namespace {

struct ModalLoopState {
    int depth = 0;
    bool ending = false;
    bool running = false;         // the request's follow-up runs now
    bool posted = false;          // its run waits in Qt's queue
    std::function<void()> then;   // what runs once no loop runs
};

ModalLoopState& State()
{
    static ModalLoopState state;
    return state;
}

void RunFollowUp()
{
    ModalLoopState& state = State();
    state.posted = false;
    if (state.depth > 0 || !state.then)
        return;   // a loop began before this turn: its end posts the run again
    const std::function<void()> then = std::move(state.then);
    state.then = nullptr;
    state.running = true;
    then();
    state.running = false;
    state.ending = false;
}

void PostFollowUp()
{
    ModalLoopState& state = State();
    QCoreApplication* app = QCoreApplication::instance();
    if (state.posted || !state.then || !app)
        return;
    state.posted = true;
    QMetaObject::invokeMethod(
        app, [] { RunFollowUp(); }, Qt::QueuedConnection);
}

}   // namespace

CModalLoopScope::CModalLoopScope()
{
    ++State().depth;
    UpdateMainWindowCommandStates();
}

CModalLoopScope::~CModalLoopScope()
{
    ModalLoopState& state = State();
    --state.depth;
    UpdateMainWindowCommandStates();
    if (state.depth == 0 && state.ending && !state.running)
        PostFollowUp();
}

int CModalLoopScope::GetDepth() { return State().depth; }

bool CModalLoopScope::ShouldEnd() { return State().ending || CMessageQueue::IsQuitPending(); }

bool CModalLoopScope::IsEnding() { return State().ending; }

bool CModalLoopScope::EndAll(std::function<void()> then)
{
    ModalLoopState& state = State();
    if (state.ending)
        return false;
    state.ending = true;
    state.then = then ? std::move(then) : [] {};
    if (state.depth == 0) {
        RunFollowUp();
        return true;
    }
    // The loops look at their state again once they wake.
    CMessageQueue::Wake();
    return true;
}
