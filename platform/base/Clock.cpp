#include "platform/base/Clock.h"

#include <atomic>

namespace {
// Timers and the user-interface thread may both ask for the time, so the
// override is kept in atomics rather than behind a lock.
std::atomic<bool> g_bFixed{false};
std::atomic<std::time_t> g_fixedTime{0};
}   // namespace

std::time_t CClock::Now()
{
    if (g_bFixed.load(std::memory_order_acquire))
        return g_fixedTime.load(std::memory_order_relaxed);
    return std::time(nullptr);
}

void CClock::SetFixed(std::time_t t)
{
    g_fixedTime.store(t, std::memory_order_relaxed);
    g_bFixed.store(true, std::memory_order_release);
}

void CClock::Reset() { g_bFixed.store(false, std::memory_order_release); }

bool CClock::IsFixed() { return g_bFixed.load(std::memory_order_acquire); }

CClock::CFixedScope::CFixedScope(std::time_t t)
    : m_bWasFixed(CClock::IsFixed()), m_previous(g_fixedTime.load(std::memory_order_relaxed))
{
    CClock::SetFixed(t);
}

CClock::CFixedScope::~CFixedScope()
{
    if (m_bWasFixed)
        CClock::SetFixed(m_previous);
    else
        CClock::Reset();
}
