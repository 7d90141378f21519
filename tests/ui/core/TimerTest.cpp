/*
 * Checks window timers by letting real time pass in a pumped message loop and counting the ticks
 * that reach OnTimer. CTimerWnd appends each tick's ID to a list and can then kill the timer or
 * destroy itself within the tick. Tests wait with PumpUntil for ticks that must come, and use
 * PumpFor(80), eight periods of a 10 ms timer, to show that none come when they must not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/core/Wnd.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// Counts its WM_TIMER ticks by ID; may kill the timer or destroy itself in
// a tick.
class CTimerWnd : public CWnd {
public:
    std::vector<UINT_PTR> m_ticks;
    bool m_bKillInTick = false;
    bool m_bDestroyInTick = false;
    bool m_bSelfDeleting = false;
    // Points to a list owned by the test, which can still be read once the window has deleted
    // itself. It receives the same IDs as m_ticks, from the first tick on.
    std::vector<UINT_PTR>* m_pTicksAfterDeletion = nullptr;

    int Count(UINT_PTR id) const
    {
        int n = 0;
        for (UINT_PTR tick : m_ticks)
            n += tick == id;
        return n;
    }

protected:
    void OnTimer(UINT_PTR id)
    {
        m_ticks.push_back(id);
        if (m_pTicksAfterDeletion)
            m_pTicksAfterDeletion->push_back(id);
        if (m_bKillInTick)
            KillTimer(id);
        // Has to stay the last step: with m_bSelfDeleting set, DestroyWindow deletes this object,
        // and no member may be used afterwards.
        if (m_bDestroyInTick)
            DestroyWindow();
    }
    void PostNcDestroy() override
    {
        if (m_bSelfDeleting)
            delete this;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTimerWnd, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class Timers : public UiTest {
protected:
    void SetUp() override { ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr)); }

    CTimerWnd wnd;
};

TEST_F(Timers, ATimerTicksThroughTheMessageMapUntilItIsKilled)
{
    EXPECT_EQ(wnd.SetTimer(1, 10), 1u);
    ASSERT_TRUE(PumpUntil([&] { return wnd.Count(1) >= 3; }));

    EXPECT_TRUE(wnd.KillTimer(1));
    const std::size_t ticks = wnd.m_ticks.size();
    PumpFor(80);
    EXPECT_EQ(wnd.m_ticks.size(), ticks);
    // KillTimer reports whether there was a timer to kill, so the second call for the same ID
    // fails.
    EXPECT_FALSE(wnd.KillTimer(1));
}

TEST_F(Timers, EachTimerOfAWindowTicksWithItsOwnIdAndSettingAnIdAgainReplacesIt)
{
    wnd.SetTimer(1, 10);
    wnd.SetTimer(1, 10);
    wnd.SetTimer(2, 10);
    ASSERT_TRUE(PumpUntil([&] { return wnd.Count(1) >= 2 && wnd.Count(2) >= 2; }));

    wnd.KillTimer(1);   // once is enough: there is one timer 1
    // Both counts are taken after the kill. Waiting for three more ticks of timer 2 proves that
    // time has passed in which a leftover timer 1 would have ticked.
    const int ones = wnd.Count(1);
    const int twos = wnd.Count(2);
    ASSERT_TRUE(PumpUntil([&] { return wnd.Count(2) >= twos + 3; }));
    EXPECT_EQ(wnd.Count(1), ones);
}

TEST_F(Timers, ATimerKilledInItsFirstTickTicksOnce)
{
    wnd.m_bKillInTick = true;
    wnd.SetTimer(1, 10);
    ASSERT_TRUE(PumpUntil([&] { return !wnd.m_ticks.empty(); }));
    PumpFor(80);
    EXPECT_EQ(wnd.m_ticks.size(), 1u);
}

TEST_F(Timers, AWindowDestroyedByItsOwnTickGetsNoFurtherTicks)
{
    std::vector<UINT_PTR> ticks;
    auto* self = new CTimerWnd;
    self->m_bDestroyInTick = true;
    self->m_bSelfDeleting = true;
    self->m_pTicksAfterDeletion = &ticks;
    ASSERT_TRUE(self->Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));
    self->SetTimer(1, 10);
    // The second timer has the same period, so its tick may already be due when the first one
    // destroys the window; the total must still be one.
    self->SetTimer(2, 10);

    ASSERT_TRUE(PumpUntil([&] { return !ticks.empty(); }));
    PumpFor(80);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(Timers, DestroyingAWindowStopsItsTimers)
{
    wnd.SetTimer(1, 10);
    wnd.DestroyWindow();
    PumpFor(80);
    EXPECT_TRUE(wnd.m_ticks.empty());
    // A destroyed window can't have timers, and SetTimer answers 0 for that.
    EXPECT_EQ(wnd.SetTimer(1, 10), 0u);
}

}   // namespace
