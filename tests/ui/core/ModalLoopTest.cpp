/*
 * Drives real modal loops by posting work into them and checks when they end and what RunModalLoop
 * returns. Later stores a function in a window and posts WM_RUN; the running loop dispatches that
 * message to OnRun, which calls the function, and that in turn ends a loop, starts another one
 * inside it, destroys the window or posts the quit message. The work has to be posted before
 * RunModalLoop is called, because the call does not return until something inside the loop ends
 * it. Nested cases record their steps in a shared log, so order is checked as well as results.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <string>

#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT WM_RUN = WM_APP + 1;   // runs the window's action

// A window that runs an action when it receives WM_RUN, so a test can put
// work into the queue of a running loop.
class CModalWnd : public CWnd {
public:
    std::function<void()> m_action;
    bool m_bSelfDeleting = false;
    bool m_bEndInCreate = false;

protected:
    int OnCreate(LPCREATESTRUCT cs)
    {
        // Ends the loop before one has been started; the 7 must be kept until RunModalLoop is
        // called later.
        if (m_bEndInCreate)
            EndModalLoop(7);
        return CWnd::OnCreate(cs);
    }
    LRESULT OnRun(WPARAM, LPARAM)
    {
        auto action = m_action;   // the action may delete the window
        action();
        return 0;
    }
    void PostNcDestroy() override
    {
        // The object is gone after this, so callers may not touch a self-deleting window once
        // DestroyWindow has returned.
        if (m_bSelfDeleting)
            delete this;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModalWnd, CWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_RUN, OnRun)
END_MESSAGE_MAP()

class ModalLoops : public UiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(outer.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));
        ASSERT_TRUE(inner.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));
        // A loop that never ends fails the test instead of hanging it.
        watchdog.setSingleShot(true);
        // Quitting breaks out of nested loops too, each modal loop then returning -1, so a stuck
        // test fails its result check after ten seconds.
        QObject::connect(&watchdog, &QTimer::timeout, [] { PostQuitMessage(-1); });
        watchdog.start(10000);
    }

    static void Later(CModalWnd& wnd, std::function<void()> action)
    {
        // A window holds one action at a time: a second call before WM_RUN is delivered replaces
        // the first action, and both messages would then run the newer one.
        wnd.m_action = std::move(action);
        wnd.PostMessage(WM_RUN);
    }

    Log log;
    CModalWnd outer;
    CModalWnd inner;
    QTimer watchdog;
};

TEST_F(ModalLoops, AModalLoopDeliversPostedMessagesAndReturnsTheResultItWasEndedWith)
{
    Later(outer, [&] {
        log.push_back("posted message");
        outer.EndModalLoop(42);
    });

    EXPECT_EQ(outer.RunModalLoop(), 42);
    EXPECT_EQ(log, (Log{"posted message"}));
}

// The outer loop is told to end with 1 while the inner one is still running on top of it. The
// inner loop must go on delivering messages until it gets its own 2, and only then can the outer
// call return 1.
TEST_F(ModalLoops, NestedLoopsEndInnermostFirst)
{
    Later(outer, [&] {
        Later(inner, [&] {
            log.push_back("outer asked to end");
            outer.EndModalLoop(1);
            // Replaces the action that is running at this moment, which works because OnRun calls
            // a copy of it.
            inner.m_action = [&] {
                log.push_back("inner asked to end");
                inner.EndModalLoop(2);
            };
            inner.PostMessage(WM_RUN);
        });
        log.push_back("inner loop begins");
        const int result = inner.RunModalLoop();
        log.push_back("inner loop returned " + std::to_string(result));
    });

    EXPECT_EQ(outer.RunModalLoop(), 1);
    EXPECT_EQ(log, (Log{"inner loop begins", "outer asked to end", "inner asked to end", "inner loop returned 2"}));
}

TEST_F(ModalLoops, DestroyingTheWindowEndsItsLoop)
{
    struct Case {
        const char* name;
        bool endFirst;
        bool selfDeleting;
        int expected;
    };
    const Case cases[] = {
        {"destroyed", false, false, -1},
        {"ended, then destroyed", true, false, 5},
        {"destroyed, deleting itself", false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* wnd = new CModalWnd;
        wnd->m_bSelfDeleting = c.selfDeleting;
        ASSERT_TRUE(wnd->Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));
        // Captures the pointer and the flag by value. With endFirst set, the 5 given before the
        // destruction must win over the -1 that destruction alone yields.
        Later(*wnd, [wnd, endFirst = c.endFirst] {
            if (endFirst)
                wnd->EndModalLoop(5);
            wnd->DestroyWindow();
        });
        EXPECT_EQ(wnd->RunModalLoop(), c.expected);
        // A self-deleting window has already been freed by PostNcDestroy inside the loop, so
        // deleting it here would free it twice.
        if (!c.selfDeleting)
            delete wnd;
    }
}

TEST_F(ModalLoops, ALoopEndedWhileTheWindowWasBeingMadeReturnsAtOnce)
{
    CModalWnd wnd;
    wnd.m_bEndInCreate = true;
    ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));
    EXPECT_EQ(wnd.RunModalLoop(), 7);
}

TEST_F(ModalLoops, TheQuitMessageEndsTheModalLoopsAndThenTheApplication)
{
    CWinApp app;
    Later(outer, [&] {
        Later(inner, [] { PostQuitMessage(3); });
        // The quit code 3 does not come out of the modal loop, which returns -1; the quit stays
        // pending and reaches app.Run, which returns the 3.
        log.push_back("modal loop returned " + std::to_string(inner.RunModalLoop()));
    });

    EXPECT_EQ(app.Run(), 3);
    EXPECT_EQ(log, (Log{"modal loop returned -1"}));
}

}   // namespace
