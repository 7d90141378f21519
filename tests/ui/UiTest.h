#pragma once
// Helpers of the windowing layer's tests: running the event loop for a
// bounded time, and windows that log what they receive.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/Wnd.h"

namespace uitest {

// Runs the event loop (and with it the program's queue and timers) until
// done() holds or timeoutMs have passed; true when done() held. A ticking
// timer keeps the wait from blocking past the deadline.
inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QTimer tick;
    tick.start(5);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the event loop for about ms milliseconds, for tests that show that
// something does not happen.
inline void PumpFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    PumpUntil([&] { return clock.elapsed() >= ms; }, ms + 1000);
}

// Delivers every message posted so far (and those they post in turn).
inline void DeliverPosted()
{
    for (int round = 0; round < 1000 && CMessageQueue::GetCount() > 0; ++round)
        QCoreApplication::sendPostedEvents();
}

inline RECT Rect(int x, int y, int cx, int cy) { return RECT{x, y, x + cx, y + cy}; }

// A shared record of what happened, in order.
using Log = std::vector<std::string>;

// Leaves no quit request and no queued message behind for the next test.
class UiTest : public testing::Test {
protected:
    ~UiTest() override
    {
        DeliverPosted();
        CMessageQueue::TakeQuit();
    }
};

}   // namespace uitest
