/*
 * Collects messages between Begin and Flush, then posts them to their targets. AddMessage does not
 * test the flag itself; callers ask IsActive first. The filled slots are 0 to m_nCount - 1, so the
 * loops read them without a null test.
 */
#include "platform/ui/core/DeferredMsgQueue.h"

#include "platform/ui/core/Wnd.h"

BOOL g_bDeferredMsgQueueActive = FALSE;
CDeferredMsgQueue g_DeferredMsgQueue;

void CDeferredMsgQueue::Begin()
{
    g_bDeferredMsgQueueActive = TRUE;
    Clear();
}

BOOL CDeferredMsgQueue::IsActive() const { return g_bDeferredMsgQueueActive; }

void CDeferredMsgQueue::AddMessage(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = CWnd::GetSafeHwnd(target);
    for (int i = 0; i < m_nCount; ++i) {
        const DeferredMsg& kept = *m_pEntries[i];
        if (CWnd::GetSafeHwnd(kept.pTarget) == hWnd && kept.message == message && kept.wParam == wParam &&
            kept.lParam == lParam)
            return;
    }
    if (m_nCount == kMaxMessages)
        return;
    m_pEntries[m_nCount++] = std::make_unique<DeferredMsg>(DeferredMsg{target, message, wParam, lParam});
}

void CDeferredMsgQueue::Flush()
{
    // Cleared before the first post, so that a handler asking IsActive acts on its message instead
    // of queueing it again.
    g_bDeferredMsgQueueActive = FALSE;
    for (int i = 0; i < m_nCount; ++i) {
        const DeferredMsg& kept = *m_pEntries[i];
        if (kept.pTarget)
            kept.pTarget->PostMessage(kept.message, kept.wParam, kept.lParam);
        m_pEntries[i].reset();
    }
    m_nCount = 0;
}

void CDeferredMsgQueue::Clear()
{
    for (int i = 0; i < m_nCount; ++i)
        m_pEntries[i].reset();
    m_nCount = 0;
}
