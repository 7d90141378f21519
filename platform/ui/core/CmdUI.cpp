/*
 * Runs a command's update handler through a target's routing and records the state it chose,
 * falling back on whether the command has a handler at all.
 */
#include "platform/ui/core/CmdUI.h"

#include "platform/ui/core/CmdTarget.h"

void CCmdUI::Enable(BOOL on) { m_bEnabled = on ? TRUE : FALSE; }

void CCmdUI::SetCheck(int check) { m_nCheck = check; }

void CCmdUI::SetText(const char* text) { m_strText = CString(text); }

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    m_bEnabled.reset();
    m_nCheck.reset();
    m_strText.reset();
    if (m_nID == 0 || !target)
        return FALSE;
    const BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // This tests whether a value is present, not what it is: after a handler calls Enable(FALSE)
    // the probe is skipped and the item stays disabled.
    if (!m_bEnabled && disableIfNoHandler) {
        CmdHandlerInfo probe;
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &probe));
    }
    return handled;
}

std::vector<CCmdUI> CCmdUI::UpdateCommands(CCmdTarget* target, const std::vector<UINT>& ids, BOOL disableIfNoHandler)
{
    std::vector<CCmdUI> items;
    items.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        items.emplace_back(ids[i], static_cast<UINT>(i));
        items.back().DoUpdate(target, disableIfNoHandler);
    }
    return items;
}
