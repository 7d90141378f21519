#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/Wnd.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT WM_TEST = WM_APP + 100;             // wParam: a number to log
constexpr UINT WM_TEST_POST_MORE = WM_APP + 101;   // posts WM_TEST wParam to itself

// Logs "name:n" for WM_TEST and answers n * 10.
class CQueueWnd : public CWnd {
public:
    CQueueWnd(Log* log, std::string name) : m_pLog(log), m_name(std::move(name)) {}

protected:
    LRESULT OnTest(WPARAM wParam, LPARAM)
    {
        m_pLog->push_back(m_name + ":" + std::to_string(wParam));
        return static_cast<LRESULT>(wParam * 10);
    }
    LRESULT OnPostMore(WPARAM wParam, LPARAM)
    {
        m_pLog->push_back(m_name + " posts " + std::to_string(wParam));
        PostMessage(WM_TEST, wParam);
        return 0;
    }

    DECLARE_MESSAGE_MAP()

private:
    Log* m_pLog;
    std::string m_name;
};

BEGIN_MESSAGE_MAP(CQueueWnd, CWnd)
    ON_MESSAGE(WM_TEST, OnTest)
    ON_MESSAGE(WM_TEST_POST_MORE, OnPostMore)
END_MESSAGE_MAP()

class MessageQueue : public UiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(a.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));
        ASSERT_TRUE(b.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));
    }

    Log log;
    CQueueWnd a{&log, "a"};
    CQueueWnd b{&log, "b"};
};

TEST_F(MessageQueue, ASentMessageIsHandledAtOnceAPostedOneWhenTheLoopRuns)
{
    EXPECT_TRUE(a.PostMessage(WM_TEST, 1));
    EXPECT_EQ(b.SendMessage(WM_TEST, 2), 20);
    EXPECT_EQ(log, (Log{"b:2"}));

    DeliverPosted();
    EXPECT_EQ(log, (Log{"b:2", "a:1"}));
}

TEST_F(MessageQueue, PostedMessagesArriveInTheOrderTheyWerePosted)
{
    a.PostMessage(WM_TEST, 1);
    ::PostMessage(b.GetSafeHwnd(), WM_TEST, 2);
    a.PostMessage(WM_TEST_POST_MORE, 3);   // its post goes behind the ones waiting
    b.PostMessage(WM_TEST, 4);

    DeliverPosted();

    EXPECT_EQ(log, (Log{"a:1", "b:2", "a posts 3", "b:4", "a:3"}));
}

TEST_F(MessageQueue, AMessagePostedToAWindowThatIsDestroyedBeforeDeliveryIsDropped)
{
    const HWND hWnd = a.GetSafeHwnd();
    a.PostMessage(WM_TEST, 1);
    b.PostMessage(WM_TEST, 2);
    a.DestroyWindow();
    // A window made afterwards never inherits the message.
    ASSERT_TRUE(a.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));

    DeliverPosted();

    EXPECT_EQ(log, (Log{"b:2"}));
    EXPECT_FALSE(::PostMessage(hWnd, WM_TEST, 3));
    EXPECT_EQ(::SendMessage(hWnd, WM_TEST, 3), 0);
    EXPECT_FALSE(::PostMessage(HWND(), WM_TEST, 4));
    DeliverPosted();
    EXPECT_EQ(log, (Log{"b:2"}));
}

// A thread of its own (a sound device's player) reaches windows through
// the queue: its messages arrive on this thread, in the order it posted
// them, and those for a window gone by delivery are dropped.
TEST_F(MessageQueue, MessagesPostedFromAnotherThreadArriveInOrderOnThisThread)
{
    const HWND hA = a.GetSafeHwnd();
    const HWND hB = b.GetSafeHwnd();
    std::thread poster([hA, hB] {
        for (WPARAM n = 1; n <= 3; ++n)
            CMessageQueue::PostFromAnyThread(n == 2 ? hB : hA, WM_TEST, n, 0);
    });
    poster.join();
    EXPECT_TRUE(log.empty());   // nothing is handled on the posting thread

    ASSERT_TRUE(PumpUntil([&] { return log.size() == 3; }));
    EXPECT_EQ(log, (Log{"a:1", "b:2", "a:3"}));

    std::thread late([hA] { CMessageQueue::PostFromAnyThread(hA, WM_TEST, 4, 0); });
    late.join();
    a.DestroyWindow();
    PumpFor(50);
    EXPECT_EQ(log, (Log{"a:1", "b:2", "a:3"}));
}

}   // namespace
