#pragma once
// CDeferredMsgQueue: while a component frame builds a new screen, the main
// frame's palette notifications are not acted on at once but kept here,
// without duplicates and at most 20, and posted in the order they arrived
// once the new screen is in place (Flush). The frame's view switch calls
// Begin before it makes the new view and Flush on every way out; the main
// frame's palette handlers ask IsActive first and, while it is TRUE, add
// their message with itself as target instead of acting.
//
// The active flag lives beside the queue, not in it; the application's
// start-up clears it. Everything runs on the user-interface thread, and
// Flush posts rather than sends, so the kept messages are handled after the
// view switch has returned to the message loop.
#include <cstdint>
#include <memory>

#include "platform/base/Object.h"
#include "platform/base/Types.h"

class CWnd;

// One kept message; owned by the queue.
struct DeferredMsg {
    CWnd* pTarget;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class CDeferredMsgQueue : public CObject {
public:
    static constexpr int kMaxMessages = 20;

    CDeferredMsgQueue() = default;
    ~CDeferredMsgQueue() override = default;
    CDeferredMsgQueue(const CDeferredMsgQueue&) = delete;
    CDeferredMsgQueue& operator=(const CDeferredMsgQueue&) = delete;

    // Sets the active flag and empties the queue.
    void Begin();
    BOOL IsActive() const;
    // Keeps the message unless one with the same target window (compared by
    // window handle), message and parameters is kept already, or 20 are
    // kept already: then it is dropped without a word.
    void AddMessage(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam);
    // Clears the active flag, then posts every kept message in the order
    // they were added and empties the queue. A message whose target window
    // has gone meanwhile is lost, as posts to it are.
    void Flush();

private:
    void Clear();

    std::unique_ptr<DeferredMsg> m_pEntries[kMaxMessages];   // filled from the front
    std::int32_t m_nCount = 0;
};

// TRUE while a frame is building a new view.
extern BOOL g_bDeferredMsgQueueActive;
// The one queue of the program, made at start and gone at exit.
extern CDeferredMsgQueue g_DeferredMsgQueue;
