/*
 * Reports waits to one shared hook, +1 at construction and -1 at the end; with no hook set,
 * nothing is called.
 */
#include "platform/base/WaitCursor.h"

namespace {
std::function<void(int)>& Hook()
{
    static std::function<void(int)> hook;
    return hook;
}
}   // namespace

void CWaitCursor::SetHook(std::function<void(int)> hook) { Hook() = std::move(hook); }

CWaitCursor::CWaitCursor()
{
    if (Hook())
        Hook()(+1);
}

CWaitCursor::~CWaitCursor()
{
    if (m_bActive && Hook())
        Hook()(-1);
}

void CWaitCursor::End()
{
    if (m_bActive && Hook())
        Hook()(-1);
    // Keeps the destructor from reporting a second -1.
    m_bActive = false;
}
