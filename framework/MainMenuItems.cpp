/*
 * Walks the menu bar by position, compares texts exactly, and redraws the bar after the change,
 * because a bar item's new state does not show until then.
 */
#include "framework/MainMenuItems.h"

#include <cstring>

#include "platform/ui/core/Menu.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"

void EnableMainMenuItem(const char* text, BOOL bEnable)
{
    CWnd* mainWnd = AfxGetMainWnd();
    CMenu* menu = mainWnd ? mainWnd->GetMenu() : nullptr;
    if (!menu || !text)
        return;
    const UINT count = menu->GetMenuItemCount();
    for (UINT pos = 0; pos < count && pos != static_cast<UINT>(-1); ++pos) {
        // Room for 19 characters and the terminator, so a text of 20 or more matches nothing.
        char itemText[20] = {};
        menu->GetMenuString(pos, itemText, static_cast<int>(sizeof itemText), MF_BYPOSITION);
        if (std::strcmp(itemText, text) == 0) {
            menu->EnableMenuItem(pos, MF_BYPOSITION | (bEnable ? MF_ENABLED : MF_GRAYED));
            mainWnd->DrawMenuBar();
            return;
        }
    }
}
