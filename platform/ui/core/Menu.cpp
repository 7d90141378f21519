/*
 * Keeps menus as trees of heap nodes, where a handle is simply the address of a node. Nodes enter
 * a program-wide set when built and leave it when destroyed, and a handle is checked against that
 * set before it is followed. An item owns its popup's node, while a top menu is freed through the
 * CMenu that made or attached it. Edits by command search the whole tree, so they may change a
 * popup rather than the menu they were called on.
 */
#include "platform/ui/core/Menu.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/base/ResourceTables.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

struct MenuItem {
    UINT flags = 0;   // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR
    UINT id = 0;
    std::string text;
    // Owns the popup's node, so erasing the item frees the whole subtree below it.
    std::unique_ptr<MenuNode> popup;
};

struct MenuNode {
    MenuNode();
    ~MenuNode();
    MenuNode(const MenuNode&) = delete;
    MenuNode& operator=(const MenuNode&) = delete;

    std::vector<MenuItem> items;
    MenuNode* parent = nullptr;       // the menu this popup belongs to
    CMenu* owner = nullptr;           // the object that made or attached it
    std::unique_ptr<CMenu> wrapper;   // FromHandle's object when no owner is left
};

namespace {

constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;

std::unordered_set<const MenuNode*>& LiveMenus()
{
    static std::unordered_set<const MenuNode*> menus;
    return menus;
}

// Compares the address without reading through it, so the handle of a freed menu can be tested
// too.
bool IsLive(HMENU hMenu) { return hMenu && LiveMenus().count(hMenu) != 0; }

void Fill(MenuNode* node, const MenuItemTemplate* items, int count)
{
    for (int i = 0; i < count; ++i) {
        const MenuItemTemplate& t = items[i];
        MenuItem item;
        item.flags = t.flags & (kStateFlags | MF_POPUP | MF_SEPARATOR);
        item.id = t.id;
        item.text = t.text ? t.text : "";
        if (t.flags & MENU_POPUP) {
            item.popup = std::make_unique<MenuNode>();
            item.popup->parent = node;
            Fill(item.popup.get(), t.items, t.itemCount);
        }
        // Popups point back to their parent's node, not to an item, so those pointers stay good
        // when the vector moves its items.
        node->items.push_back(std::move(item));
    }
}

// The item named by position or (searching popups too) by command.
MenuItem* FindItem(HMENU hMenu, UINT nIDItem, UINT nFlags)
{
    if (!IsLive(hMenu))
        return nullptr;
    // A position counts in this menu alone: 3 in a menu of three items finds nothing. The pointer
    // returned is good until that menu's items are added to or erased.
    if (nFlags & MF_BYPOSITION)
        return nIDItem < hMenu->items.size() ? &hMenu->items[nIDItem] : nullptr;
    HMENU owner = nullptr;
    int position = -1;
    if (!CMenu::FindMenuItem(hMenu, nIDItem, &owner, &position))
        return nullptr;
    return &owner->items[static_cast<std::size_t>(position)];
}

// A new item from AppendMenu's arguments; a popup handle moves into it.
bool MakeItem(MenuNode* menu, UINT nFlags, UINT_PTR nIDNewItem, const char* text, MenuItem* item)
{
    // Keeps kind and state and drops the bits that name an item: MF_BYPOSITION | MF_CHECKED
    // (0x0408) is stored as 0x0008.
    item->flags = nFlags & (kStateFlags | MF_POPUP | MF_SEPARATOR);
    item->text = text ? text : "";
    if (nFlags & MF_SEPARATOR) {
        item->text.clear();
        return true;
    }
    if (nFlags & MF_POPUP) {
        auto* popup = reinterpret_cast<HMENU>(nIDNewItem);
        // A popup that already has a parent is refused because two items would then both free it,
        // and the menu itself because it would own itself.
        if (!IsLive(popup) || popup->parent || popup == menu)
            return false;
        popup->parent = menu;
        item->popup.reset(popup);
        return true;
    }
    item->id = static_cast<UINT>(nIDNewItem);
    return true;
}

}   // namespace

MenuNode::MenuNode() { LiveMenus().insert(this); }

// Clears the handle in the CMenu objects that refer to this node, so none keeps the address of
// freed memory. The popups go through the same destructor afterwards, when items is destroyed.
MenuNode::~MenuNode()
{
    LiveMenus().erase(this);
    if (owner)
        owner->m_hMenu = nullptr;
    if (wrapper)
        wrapper->m_hMenu = nullptr;
}

CMenu::CMenu() = default;

CMenu::~CMenu()
{
    // False for the wrapper objects FromHandle makes: they refer to a node that owns them and must
    // not free it.
    if (m_bOwner)
        DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    if (!IsLive(hMenu))
        return nullptr;
    // The owner comes first, so after an Attach the attaching object is returned even if a wrapper
    // was made earlier.
    if (hMenu->owner)
        return hMenu->owner;
    if (!hMenu->wrapper) {
        hMenu->wrapper = std::make_unique<CMenu>();
        hMenu->wrapper->m_hMenu = hMenu;
    }
    return hMenu->wrapper.get();
}

BOOL CMenu::CreateMenu()
{
    if (m_hMenu)
        return FALSE;
    m_hMenu = new MenuNode;
    m_hMenu->owner = this;
    m_bOwner = true;
    return TRUE;
}

// Bars and popups are the same kind of node; a menu becomes a popup when an item takes it in.
BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    const MenuTemplate* tmpl = FindMenuTemplate(nIDResource);
    if (!tmpl || m_hMenu)
        return FALSE;
    CreateMenu();
    Fill(m_hMenu, tmpl->items, tmpl->itemCount);
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    // Detaching first leaves this object empty and not an owner, so its destructor will not try to
    // free the menu a second time.
    HMENU hMenu = Detach();
    if (!IsLive(hMenu))
        return FALSE;
    if (!hMenu->parent)
        delete hMenu;   // a popup of a menu goes with that menu
    return TRUE;
}

BOOL CMenu::Attach(HMENU hMenu)
{
    // A menu with an owner is refused, since two owning objects would each try to free it.
    if (m_hMenu || !IsLive(hMenu) || hMenu->owner)
        return FALSE;
    m_hMenu = hMenu;
    hMenu->owner = this;
    m_bOwner = true;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    m_hMenu = nullptr;
    // A wrapper holds the handle without being the owner, so it must not clear another object's
    // claim. After this the caller answers for freeing the menu.
    if (IsLive(hMenu) && hMenu->owner == this)
        hMenu->owner = nullptr;
    m_bOwner = false;
    return hMenu;
}

UINT CMenu::GetMenuItemCount() const
{
    // (UINT)-1 tells a missing menu from an empty one, which gives 0.
    return IsLive(m_hMenu) ? static_cast<UINT>(m_hMenu->items.size()) : static_cast<UINT>(-1);
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (!IsLive(m_hMenu) || nPos < 0 || static_cast<std::size_t>(nPos) >= m_hMenu->items.size())
        return static_cast<UINT>(-1);
    const MenuItem& item = m_hMenu->items[static_cast<std::size_t>(nPos)];
    if (item.flags & MF_POPUP)
        return static_cast<UINT>(-1);
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    if (!IsLive(m_hMenu) || nPos < 0 || static_cast<std::size_t>(nPos) >= m_hMenu->items.size())
        return nullptr;
    return FromHandle(m_hMenu->items[static_cast<std::size_t>(nPos)].popup.get());
}

int CMenu::GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const
{
    const MenuItem* item = FindItem(m_hMenu, nIDItem, nFlags);
    // A missing item empties the text and gives length 0, just as an item without text does.
    text = item ? CString(item->text) : CString();
    return text.GetLength();
}

int CMenu::GetMenuString(UINT nIDItem, char* text, int maxCount, UINT nFlags) const
{
    CString s;
    GetMenuString(nIDItem, s, nFlags);
    if (!text || maxCount <= 0)
        return s.GetLength();
    // One place is kept for the terminator: a text of 5 characters with maxCount 4 copies 3 and
    // returns 3. Without a buffer the full length is returned above.
    const int count = std::min(s.GetLength(), maxCount - 1);
    std::memcpy(text, s.GetString(), static_cast<std::size_t>(count));
    text[count] = '\0';
    return count;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const MenuItem* item = FindItem(m_hMenu, nID, nFlags);
    if (!item)
        return static_cast<UINT>(-1);
    return item->flags;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* text)
{
    // The largest position is cut down to the item count by InsertMenu: with four items,
    // min((UINT)-1, 4) gives 4, the end.
    return InsertMenu(static_cast<UINT>(-1), nFlags | MF_BYPOSITION, nIDNewItem, text);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const char* text)
{
    if (!IsLive(m_hMenu))
        return FALSE;
    HMENU menu = m_hMenu;
    std::size_t at = menu->items.size();
    if (nFlags & MF_BYPOSITION) {
        at = std::min<std::size_t>(nPosition, menu->items.size());
    } else {
        HMENU owner = nullptr;
        int position = -1;
        // The new item goes before the found command, in whichever popup holds it. When the
        // command is not found it goes at the end of this menu.
        if (FindMenuItem(m_hMenu, nPosition, &owner, &position)) {
            menu = owner;
            at = static_cast<std::size_t>(position);
        }
    }
    MenuItem item;
    // Built before the list is touched, so a refused popup leaves the menu as it was.
    if (!MakeItem(menu, nFlags, nIDNewItem, text, &item))
        return FALSE;
    menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const char* text)
{
    MenuItem* item = FindItem(m_hMenu, nPosition, nFlags);
    if (!item)
        return FALSE;
    MenuItem replacement;
    // The item's own menu holds the replacement (a popup moves into it).
    HMENU menu = m_hMenu;
    if (!(nFlags & MF_BYPOSITION)) {
        HMENU owner = nullptr;
        int position = -1;
        // The result needs no test: FindItem has just found the item by this same search.
        FindMenuItem(m_hMenu, nPosition, &owner, &position);
        menu = owner;
    }
    if (!MakeItem(menu, nFlags, nIDNewItem, text, &replacement))
        return FALSE;
    if (item->popup && item->popup.get() == replacement.popup.get())
        replacement.popup.release();
    *item = std::move(replacement);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    // Checked first because erasing at a position past the end would be undefined.
    if (!FindItem(m_hMenu, nPosition, nFlags))
        return FALSE;
    // Find the menu holding the item to erase it there.
    HMENU holder = m_hMenu;
    std::size_t index = 0;
    if (nFlags & MF_BYPOSITION) {
        index = nPosition;
    } else {
        HMENU owner = nullptr;
        int position = -1;
        FindMenuItem(m_hMenu, nPosition, &owner, &position);
        holder = owner;
        index = static_cast<std::size_t>(position);
    }
    holder->items.erase(holder->items.begin() + static_cast<std::ptrdiff_t>(index));
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    MenuItem* item = FindItem(m_hMenu, nPosition, nFlags);
    if (!item)
        return FALSE;
    if (item->popup) {
        // The popup lives on for whoever holds its handle.
        MenuNode* popup = item->popup.release();
        // Without a parent the popup counts as a top menu again, so DestroyMenu on its CMenu will
        // delete it.
        popup->parent = nullptr;
        if (!popup->owner && !popup->wrapper) {
            delete popup;   // nobody could reach it any more
        }
    }
    // The item has not moved, so the same arguments find it again; its popup was released above
    // and is not freed with it.
    return DeleteMenu(nPosition, nFlags);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    MenuItem* item = FindItem(m_hMenu, nIDEnableItem, nEnable);
    if (!item)
        return static_cast<UINT>(-1);
    const UINT previous = item->flags & (MF_GRAYED | MF_DISABLED);
    // nEnable both names the item and gives its state. MF_BYPOSITION | MF_GRAYED (0x0401) on a
    // checked item turns 0x0008 into 0x0009 and returns 0.
    item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    MenuItem* item = FindItem(m_hMenu, nIDCheckItem, nCheck);
    if (!item)
        return static_cast<UINT>(-1);
    const UINT previous = item->flags & MF_CHECKED;
    // Other bits stay: MF_UNCHECKED on 0x0009 leaves 0x0001 and returns 0x0008.
    item->flags = (item->flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    return previous;
}

// Searches depth first, so of two items with the same ID the one met first from the top wins. The
// outputs are left untouched when nothing is found.
BOOL CMenu::FindMenuItem(HMENU hMenu, UINT nID, HMENU* owner, int* position)
{
    if (!IsLive(hMenu))
        return FALSE;
    for (std::size_t i = 0; i < hMenu->items.size(); ++i) {
        const MenuItem& item = hMenu->items[i];
        // Popups and separators never match, so a search for ID 0 does not stop at a separator,
        // and a popup item can be named only by position.
        if (!(item.flags & (MF_POPUP | MF_SEPARATOR)) && item.id == nID) {
            *owner = hMenu;
            *position = static_cast<int>(i);
            return TRUE;
        }
        if (item.popup && FindMenuItem(item.popup.get(), nID, owner, position))
            return TRUE;
    }
    return FALSE;
}
