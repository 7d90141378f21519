#pragma once
// Checks a menu bar against the popups and items it must show, in order:
// each popup's title, and each item's command and text (a null text is a
// separator, whose command is 0).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/ResourceTables.h"
#include "platform/base/String.h"
#include "platform/ui/core/Menu.h"

struct MenuItemCheck {
    const char* text;   // null: a separator
    UINT id;
};
struct MenuPopupCheck {
    const char* title;
    std::vector<MenuItemCheck> items;
};

inline void ExpectMenu(CMenu* menu, const std::vector<MenuPopupCheck>& popups)
{
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), popups.size());
    for (std::size_t p = 0; p < popups.size(); ++p) {
        SCOPED_TRACE(popups[p].title);
        CString title;
        menu->GetMenuString(static_cast<UINT>(p), title, MF_BYPOSITION);
        EXPECT_STREQ(title.GetString(), popups[p].title);
        CMenu* popup = menu->GetSubMenu(static_cast<int>(p));
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->GetMenuItemCount(), popups[p].items.size());
        for (std::size_t i = 0; i < popups[p].items.size(); ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            const MenuItemCheck& want = popups[p].items[i];
            EXPECT_EQ(popup->GetMenuItemID(static_cast<int>(i)), want.id);
            CString text;
            popup->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            EXPECT_STREQ(text.GetString(), want.text ? want.text : "");
        }
    }
}

// A command's status-bar prompt: the string of the same number; a null
// text says the command has none.
struct PromptCheck {
    UINT id;
    const char* text;
};

inline void ExpectPrompts(const std::vector<PromptCheck>& prompts)
{
    for (const PromptCheck& p : prompts) {
        SCOPED_TRACE(p.id);
        const StringTableEntry* entry = CResourceTables::FindString(p.id);
        if (!p.text) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->text, p.text);
    }
}
