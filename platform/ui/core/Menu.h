#pragma once
// CMenu: a menu bar or popup menu, made from a menu template of the
// resources (LoadMenu) or item by item (CreateMenu / CreatePopupMenu and
// AppendMenu). A menu is a tree of items: commands (ID and text, with &
// mnemonics and a \t accelerator text), separators and popups with items
// of their own. The popups of a menu belong to it: DestroyMenu (and the
// destructor of the CMenu that made the menu) frees the whole tree, and
// GetSubMenu hands out a CMenu that only refers to the popup.
//
// A frame shows its menu as the menu bar (CWnd::SetMenu, a QMenuBar over
// the client area). When a popup of it opens, the frame runs the update
// handlers of the popup's items through its routing (commands nobody
// handles show grey), and choosing an item sends WM_COMMAND (the item's
// ID, lParam 0) to the frame. Changes to a menu shown in a menu bar show
// at the next DrawMenuBar or when the popup next opens.
#include <memory>

#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

struct MenuNode;
using HMENU = MenuNode*;

// Menu item flags: how the item is named (by command ID or by position)
// and its state and kind.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;

// WM_INITMENUPOPUP: a popup is about to open (wParam: its HMENU; lParam:
// its position in the menu bar in the low word, TRUE for a system menu in
// the high word). A frame's default handling runs the items' updates.
constexpr UINT WM_INITMENUPOPUP = 0x0117;

class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)
public:
    CMenu();
    // Destroys the menu when this object made or attached it.
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    // The object standing for a menu; the same object for the same menu
    // as long as the menu lives (the one that made it, or one kept with
    // the menu). Null for the null handle.
    static CMenu* FromHandle(HMENU hMenu);

    // A new empty menu bar or popup; FALSE when this object holds one.
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // The menu template of that number from the resources; FALSE when
    // there is none (or this object holds a menu already).
    BOOL LoadMenu(UINT nIDResource);
    // Frees the menu and its popups (a popup that belongs to a menu is
    // only taken out of this object).
    BOOL DestroyMenu();
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    UINT GetMenuItemCount() const;
    // The command ID at a position: 0 for a separator, (UINT)-1 for a
    // popup or a position past the end.
    UINT GetMenuItemID(int nPos) const;
    // The popup at a position, null when the item is no popup.
    CMenu* GetSubMenu(int nPos) const;
    // The item's text (by command or by position, nFlags); the length.
    int GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, char* text, int maxCount, UINT nFlags) const;
    // MF_GRAYED / MF_DISABLED / MF_CHECKED / MF_POPUP / MF_SEPARATOR of the
    // item; (UINT)-1 when there is no such item.
    UINT GetMenuState(UINT nID, UINT nFlags) const;

    // Appends a command (MF_STRING: nIDNewItem is the ID), a separator
    // (MF_SEPARATOR) or a popup (MF_POPUP: nIDNewItem is its HMENU, which
    // then belongs to this menu).
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* text = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const char* text = nullptr);
    // Replaces the item (kind, ID, text and state as for AppendMenu).
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const char* text = nullptr);
    // Removes the item; DeleteMenu frees a popup with it, RemoveMenu hands
    // the popup back to whoever holds its handle.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    // Return the item's previous state (MF_GRAYED / MF_ENABLED,
    // MF_CHECKED / MF_UNCHECKED), (UINT)-1 when there is no such item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);

    // Finds the item with that command ID at any depth: its menu and
    // position. FALSE when none.
    static BOOL FindMenuItem(HMENU hMenu, UINT nID, HMENU* owner, int* position);

private:
    bool m_bOwner = false;   // this object frees the menu
};
