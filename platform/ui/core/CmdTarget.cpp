/*
 * Finds the handler of a command in the message maps and calls it. OnCmdMsg starts at the map of
 * the object's own class, and FindMessageEntry follows the chain to the base classes, so a derived
 * class's entry hides a base's.
 */
#include "platform/ui/core/CmdTarget.h"

#include "platform/ui/core/CmdUI.h"

const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id)
{
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // An entry with a null pfn ends each list, so every map needs one. ID ranges include both
        // ends.
        for (const MessageMapEntry* entry = map->lpEntries; entry->pfn; ++entry) {
            if (entry->nMessage == message && entry->nCode == code && id >= entry->nID && id <= entry->nLastID)
                return entry;
        }
    }
    return nullptr;
}

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    // The root of the chain: no base map and only the end entry.
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* pHandlerInfo)
{
    const MessageMapEntry* entry = FindMessageEntry(GetMessageMap(), WM_COMMAND, static_cast<UINT>(nCode), nID);
    if (!entry)
        return FALSE;
    // With pHandlerInfo the handler is only reported, not run.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    // pExtra is read as a CCmdUI for the update code alone. Clearing the flag first means that a
    // set flag afterwards comes from this handler.
    auto* cmdUI = nCode == CN_UPDATE_COMMAND_UI ? static_cast<CCmdUI*>(pExtra) : nullptr;
    if (cmdUI)
        cmdUI->m_bContinueRouting = FALSE;
    // A command handler may decline the command (ON_COMMAND_EX), an update
    // handler may let the routing go on.
    const BOOL taken = entry->pfn(this, MessageCall{nID, 0, 0, pExtra}) != 0 ? TRUE : FALSE;
    if (cmdUI && cmdUI->m_bContinueRouting)
        return FALSE;
    return taken;
}
