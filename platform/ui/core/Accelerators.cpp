/*
 * Turns a key press into a command: TranslateAccelerator collects the key and the modifiers held,
 * FindAcceleratorCommand searches the table, and a match is sent to the window at once. Command 0
 * means no match between the two, so an entry with command 0 never fires.
 */
#include "platform/ui/core/Accelerators.h"

#include "platform/ui/core/Wnd.h"

HACCEL LoadAccelerators(UINT nIDResource) { return FindAcceleratorTable(nIDResource); }

UINT FindAcceleratorCommand(HACCEL table, WORD key, WORD modifiers)
{
    if (!table)
        return 0;
    constexpr WORD kModifierMask = ACCEL_SHIFT | ACCEL_CONTROL | ACCEL_ALT;
    for (int i = 0; i < table->entryCount; ++i) {
        const AcceleratorEntry& entry = table->entries[i];
        // The modifiers must be equal, not just included: Ctrl+Shift+S does not match an entry for
        // Ctrl+S. The first matching entry wins.
        if (entry.key == key && (entry.modifiers & kModifierMask) == (modifiers & kModifierMask))
            return entry.command;
    }
    return 0;
}

BOOL TranslateAccelerator(HWND hWnd, HACCEL table, const MSG* msg)
{
    if (!table || !msg || msg->message != WM_KEYDOWN || !IsWindow(hWnd))
        return FALSE;
    WORD modifiers = 0;
    // A negative answer means the key is down.
    if (GetKeyState(static_cast<int>(VK_SHIFT)) < 0)
        modifiers |= ACCEL_SHIFT;
    if (GetKeyState(static_cast<int>(VK_CONTROL)) < 0)
        modifiers |= ACCEL_CONTROL;
    if (GetKeyState(static_cast<int>(VK_MENU)) < 0)
        modifiers |= ACCEL_ALT;
    const UINT command = FindAcceleratorCommand(table, static_cast<WORD>(msg->wParam), modifiers);
    if (!command)
        return FALSE;
    SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 1), 0);
    return TRUE;
}
