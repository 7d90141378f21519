#pragma once
// CCmdUI: one command's menu item or toolbar button while its update
// handler decides its state. Menus run the update for their items when they
// open, toolbars for their buttons in the idle pass; the handler is found by
// the same routing as the command itself (CCmdTarget::OnCmdMsg with
// CN_UPDATE_COMMAND_UI). The base records what the handler set; a menu item
// or button applies it (or derives and applies it in Enable, SetCheck and
// SetText).
#include <optional>
#include <vector>

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CCmdTarget;

class CCmdUI {
public:
    CCmdUI() = default;
    explicit CCmdUI(UINT nID, UINT nIndex = 0) : m_nID(nID), m_nIndex(nIndex) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int check = 1);
    virtual void SetText(const char* text);
    // From an update handler that has nothing to say about the command
    // here: the routing goes on to the next target.
    void ContinueRouting() { m_bContinueRouting = TRUE; }
    BOOL m_bContinueRouting = FALSE;

    // Runs the update handler of m_nID through target's routing. When no
    // handler enabled or disabled the item and disableIfNoHandler is set,
    // the item is enabled exactly when the command has a handler, so that a
    // command nobody takes shows grey. TRUE when an update handler ran.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    // Runs the update of each command in order (ID 0, a separator, is left
    // alone) and returns what the handlers decided, one entry per ID.
    static std::vector<CCmdUI> UpdateCommands(CCmdTarget* target, const std::vector<UINT>& ids,
                                              BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;   // the item's position in its menu or bar

    // What the last update decided; empty where the handlers left the item
    // alone (it keeps its state).
    std::optional<BOOL> m_bEnabled;
    std::optional<int> m_nCheck;
    std::optional<CString> m_strText;
};
