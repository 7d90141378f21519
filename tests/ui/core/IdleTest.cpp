/*
 * Checks when an application's message loop makes idle passes and how the count given to OnIdle
 * runs. A script is called in each pass; it posts, sends, starts timers or quits, and its result
 * says whether idling goes on. Passes and messages go into one log, in the order in which the loop
 * ran them. The last test calls OnIdle directly, without a loop.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT WM_TEST = WM_APP + 100;

// Logs the messages that show in the idle tests.
class CIdleWnd : public CWnd {
public:
    explicit CIdleWnd(Log* log) : m_pLog(log) {}

protected:
    LRESULT OnTest(WPARAM wParam, LPARAM)
    {
        m_pLog->push_back("msg " + std::to_string(wParam));
        return 0;
    }
    void OnSize(UINT, int, int) { m_pLog->push_back("size"); }
    void OnTimer(UINT_PTR id)
    {
        m_pLog->push_back("timer");
        // Win32 timers repeat; one tick is enough to wake the loop, and further ones could add
        // lines to the log.
        KillTimer(id);
    }
    LRESULT OnIdleUpdate(WPARAM, LPARAM)
    {
        m_pLog->push_back("idle update");
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    Log* m_pLog;
};

BEGIN_MESSAGE_MAP(CIdleWnd, CWnd)
    ON_MESSAGE(WM_TEST, OnTest)
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

// An application whose idle pass follows a script: round counts the times
// the count started at 0, from 1.
class CScriptApp : public CWinApp {
public:
    // TRUE asks for another pass with the next count; FALSE lets the loop wait until a message
    // arrives.
    std::function<BOOL(int round, LONG count)> m_script;
    Log* m_pLog = nullptr;

    BOOL OnIdle(LONG count) override
    {
        // Raised before the script is called, so the very first pass is already round 1.
        if (count == 0)
            ++m_nRound;
        m_pLog->push_back("idle " + std::to_string(count));
        return m_script(m_nRound, count);
    }

private:
    int m_nRound = 0;
};

class IdlePass : public UiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 100, 80), nullptr));
        // Creating the visible window may already have logged a size.
        log.clear();
    }

    // Runs the loop of a new application object with the script; the exit
    // code. Should the script never quit, the run ends with -1 instead of
    // hanging.
    int Run(std::function<BOOL(int round, LONG count)> script)
    {
        // A new object for each run, so that the rounds count from 1 again. The watchdog is local
        // as well and cannot post its quit into a later run.
        CScriptApp app;
        app.m_pLog = &log;
        app.m_script = std::move(script);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { PostQuitMessage(-1); });
        watchdog.start(10000);
        return app.Run();
    }

public:
    // What the scripts act on.
    void Post(WPARAM n) { wnd.PostMessage(WM_TEST, n); }

    // Public because the scripts get an IdlePass&, through which a derived test class may not
    // reach protected members. The log comes before the window that keeps its address.
    Log log;
    CIdleWnd wnd{&log};
};

TEST_F(IdlePass, TheCountRisesWhileIdlingGoesOnAndEveryDeliveredMessageRestartsIt)
{
    struct Case {
        const char* name;
        std::function<BOOL(IdlePass&, int round, LONG count)> script;
        Log expected;
    };
    const Case cases[] = {
        {"a posted message",
         [](IdlePass& t, int round, LONG count) {
             // Round 1 idles through 0, 1 and 2, and the message posted at 2 sends the count back
             // to 0, which starts round 2. There the quit at count 1 ends the run although the
             // script returns TRUE.
             if (round == 1 && count == 2)
                 t.Post(1);
             if (round == 2 && count == 1)
                 PostQuitMessage(0);
             return TRUE;
         },
         {"idle 0", "idle 1", "idle 2", "msg 1", "idle 0", "idle 1"}},
        {"messages posted together are all delivered before the next pass",
         [](IdlePass& t, int round, LONG) {
             // A pass between the messages would show as an extra "idle 0" among the three.
             if (round == 1) {
                 t.Post(1);
                 t.Post(2);
                 t.Post(3);
             } else {
                 PostQuitMessage(0);
             }
             return TRUE;
         },
         {"idle 0", "msg 1", "msg 2", "msg 3", "idle 0"}},
        {"a timer's tick after the idle pass stopped",
         [](IdlePass& t, int round, LONG) {
             if (round == 1)
                 t.wnd.SetTimer(1, 10);
             else
                 PostQuitMessage(0);
             // With FALSE there is no "idle 1": the loop waits, and only the tick brings the next
             // pass, again with count 0.
             return FALSE;
         },
         {"idle 0", "timer", "idle 0"}},
        {"a Qt event that becomes a message",
         [](IdlePass& t, int round, LONG) {
             // The event is posted to Qt, not to the window's message queue, yet it ends up in
             // OnSize and restarts the count as a posted message does.
             if (round == 1)
                 QCoreApplication::postEvent(t.wnd.GetWidget(), new QResizeEvent(QSize(90, 70), QSize(100, 80)));
             else
                 PostQuitMessage(0);
             return FALSE;
         },
         {"idle 0", "size", "idle 0"}},
        {"a sent message is a call, not the loop's",
         [](IdlePass& t, int, LONG count) {
             // SendMessage runs OnTest inside the pass, so "msg 1" falls between idle 1 and idle 2
             // and the count goes on.
             if (count == 1)
                 t.wnd.SendMessage(WM_TEST, 1);
             if (count == 3)
                 PostQuitMessage(0);
             return TRUE;
         },
         {"idle 0", "idle 1", "msg 1", "idle 2", "idle 3"}},
        {"Qt's own events are not messages",
         [](IdlePass& t, int round, LONG count) {
             if (round == 1 && count == 1) {
                 // This empty callback fires while the loop waits. If it counted as a message,
                 // round 2 would begin and quit before "msg 1"; the real message comes only from
                 // the second timer.
                 QTimer::singleShot(10, [] {});
                 QTimer::singleShot(60, [&t] { t.Post(1); });
                 return FALSE;
             }
             if (round == 2)
                 PostQuitMessage(0);
             return TRUE;
         },
         {"idle 0", "idle 1", "msg 1", "idle 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The scripts quit with 0, so a -1 here means that the watchdog ended the run.
        EXPECT_EQ(Run([&](int round, LONG count) { return c.script(*this, round, count); }), 0);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(IdlePass, RunEndsWithTheQuitMessagesCodeThroughExitInstance)
{
    EXPECT_EQ(Run([](int, LONG) {
                  PostQuitMessage(3);
                  return TRUE;
              }),
              3);
    // Run has used up the quit message; one left pending could end the next loop early.
    EXPECT_FALSE(CMessageQueue::IsQuitPending());
}

TEST_F(IdlePass, TheFirstPassUpdatesTheBarsOfTheMainWindowAndItsDescendants)
{
    CIdleWnd child(&log);
    CIdleWnd grandchild(&log);
    ASSERT_TRUE(child.Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(0, 0, 50, 50), &wnd, 1));
    ASSERT_TRUE(grandchild.Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(0, 0, 20, 20), &child, 2));
    // A plain CWinApp, since CScriptApp replaces the OnIdle under test.
    CWinApp plain;
    plain.m_pMainWnd = &wnd;
    log.clear();

    EXPECT_FALSE(plain.OnIdle(0));
    // One line each for the window, its child and its grandchild, so the update goes deeper than
    // direct children.
    EXPECT_EQ(log, (Log{"idle update", "idle update", "idle update"}));

    log.clear();
    // The bars are updated at count 0 only, not again in the later passes of the same idle period.
    plain.OnIdle(1);
    EXPECT_TRUE(log.empty());
    plain.m_pMainWnd = nullptr;
}

}   // namespace
