#pragma once
// CCmdTarget: anything with a message map that commands can be routed to,
// the windows and the application. It is a mix-in rather than a CObject of
// its own so that a document class of the screens can take commands too:
// such a class derives from CDocument and CCmdTarget, and the frames' routing
// finds it (see CWnd::GetRoutingDocument) without the document model
// needing anything of the windowing layer.
#include "platform/base/Types.h"
#include "platform/ui/core/MessageMap.h"

class CCmdTarget;

// Filled instead of calling the handler when OnCmdMsg only asks whether a
// command has one (the update pass's test for commands without an update
// handler).
struct CmdHandlerInfo {
    CCmdTarget* pTarget = nullptr;
    const MessageMapEntry* pEntry = nullptr;
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Offers a command (nCode CN_COMMAND), an update request
    // (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI) or a control notification
    // (its code) to this target: the first matching entry of the map
    // handles it and the answer is TRUE. With pHandlerInfo the handler is
    // only looked for, not called. Windows override this to route on.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* pHandlerInfo);

    virtual const MessageMap* GetMessageMap() const;

protected:
    static const MessageMap* GetThisMessageMap();
};
