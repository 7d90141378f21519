/*
 * Checks a queue that keeps window messages between Begin and Flush and then posts them, leaving
 * out repeats and whatever exceeds its limit. Two windows write what reaches them to one log,
 * which therefore shows target, order and number. Flush only posts, so the tests run DeliverPosted
 * before they expect any lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/core/DeferredMsgQueue.h"
#include "platform/ui/core/Wnd.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// Stands for the main frame: logs the palette notifications it receives.
class CPaletteWnd : public CWnd {
public:
    CPaletteWnd(Log* log, std::string name) : m_pLog(log), m_name(std::move(name)) {}

protected:
    LRESULT OnPaletteChanged(WPARAM wParam, LPARAM)
    {
        // The number is logged so that notifications differing only in wParam can be told apart.
        m_pLog->push_back(m_name + " changed " + std::to_string(wParam));
        return 0;
    }
    LRESULT OnQueryNewPalette(WPARAM, LPARAM)
    {
        m_pLog->push_back(m_name + " query");
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()

private:
    Log* m_pLog;
    std::string m_name;
};

BEGIN_MESSAGE_MAP(CPaletteWnd, CWnd)
    ON_MESSAGE(WM_PALETTECHANGED, OnPaletteChanged)
    ON_MESSAGE(WM_QUERYNEWPALETTE, OnQueryNewPalette)
END_MESSAGE_MAP()

class DeferredMessages : public UiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(main.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));
        ASSERT_TRUE(other.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));
    }
    // The flag is global, so a test that stops between Begin and Flush would leave it set for the
    // next one.
    void TearDown() override { g_bDeferredMsgQueueActive = FALSE; }

    // Declared before the windows, which keep a pointer to it, so that it is built first and
    // destroyed last.
    Log log;
    CPaletteWnd main{&log, "main"};
    CPaletteWnd other{&log, "other"};
    CDeferredMsgQueue queue;
};

TEST_F(DeferredMessages, KeptMessagesArePostedOnceEachInArrivalOrderAtMostTwenty)
{
    struct Add {
        bool toOther;
        UINT message;
        WPARAM wParam;
    };
    struct Case {
        const char* name;
        std::vector<Add> adds;
        Log expected;
    };
    std::vector<Add> many;
    Log firstTwenty;
    // All 25 differ in wParam, so only the limit can drop any: 1 to 20 are expected, and 21 to 25
    // are lost rather than pushing out the oldest.
    for (WPARAM focus = 1; focus <= 25; ++focus) {
        many.push_back({false, WM_PALETTECHANGED, focus});
        if (focus <= 20)
            firstTwenty.push_back("main changed " + std::to_string(focus));
    }
    // A repeat is one with the same window, message and wParam, and it need not follow directly:
    // 9, 4, 9 gives 9, 4, with the first 9 keeping its place.
    const Case cases[] = {
        {"the same notification twice",
         {{false, WM_PALETTECHANGED, 9}, {false, WM_PALETTECHANGED, 9}},
         {"main changed 9"}},
        {"two focus windows",
         {{false, WM_PALETTECHANGED, 9}, {false, WM_PALETTECHANGED, 4}, {false, WM_PALETTECHANGED, 9}},
         {"main changed 9", "main changed 4"}},
        {"two kinds of notification",
         {{false, WM_QUERYNEWPALETTE, 0}, {false, WM_PALETTECHANGED, 0}, {false, WM_QUERYNEWPALETTE, 0}},
         {"main query", "main changed 0"}},
        {"two target windows",
         {{false, WM_PALETTECHANGED, 9}, {true, WM_PALETTECHANGED, 9}},
         {"main changed 9", "other changed 9"}},
        {"25 distinct notifications", many, firstTwenty},
        {"a duplicate of a kept one after twenty",
         [&] {
             auto adds = many;
             adds.push_back({false, WM_PALETTECHANGED, 3});
             return adds;
         }(),
         firstTwenty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // One queue serves all the cases, so each has to start it afresh.
        queue.Begin();
        for (const Add& add : c.adds)
            queue.AddMessage(add.toOther ? &other : &main, add.message, add.wParam, 0);
        queue.Flush();
        DeliverPosted();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(DeferredMessages, FlushPostsAfterClearingTheActiveFlag)
{
    queue.Begin();
    EXPECT_TRUE(queue.IsActive());
    queue.AddMessage(&main, WM_QUERYNEWPALETTE, 0, 0);

    queue.Flush();

    EXPECT_FALSE(queue.IsActive());
    EXPECT_TRUE(log.empty()) << "posted, not sent: nothing arrives before the loop runs";
    DeliverPosted();
    EXPECT_EQ(log, (Log{"main query"}));
}

TEST_F(DeferredMessages, BeginForgetsWhatAnEarlierSwitchKept)
{
    queue.Begin();
    queue.AddMessage(&main, WM_PALETTECHANGED, 1, 0);
    // No Flush came before this, so message 1 is dropped, not posted late.
    queue.Begin();
    queue.AddMessage(&main, WM_PALETTECHANGED, 2, 0);
    queue.Flush();
    DeliverPosted();
    EXPECT_EQ(log, (Log{"main changed 2"}));
}

TEST_F(DeferredMessages, AMessageForAWindowDestroyedBeforeTheFlushIsLost)
{
    queue.Begin();
    // Added ahead of the main window's message, so the test also shows that a lost entry does not
    // keep Flush from posting the ones after it.
    queue.AddMessage(&other, WM_PALETTECHANGED, 1, 0);
    queue.AddMessage(&main, WM_PALETTECHANGED, 2, 0);
    // Only the window goes; the object is a fixture member, so the pointer in the queue still
    // points to a live CPaletteWnd.
    other.DestroyWindow();
    queue.Flush();
    DeliverPosted();
    EXPECT_EQ(log, (Log{"main changed 2"}));
}

}   // namespace
