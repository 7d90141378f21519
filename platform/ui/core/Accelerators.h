#pragma once
// Accelerator tables: keys that give commands, from the accelerator tables
// of the resources. A frame that has one (CFrameWnd::LoadAccelTable, or
// LoadFrame with a resource that has a table) looks at every key pressed
// anywhere inside it before the window with the focus sees the key; a key
// whose virtual key and Shift/Ctrl/Alt state match an entry becomes
// WM_COMMAND to the frame, wParam = MAKEWPARAM(command, 1), lParam 0, and
// the focused window does not see it.
#include "platform/base/ResourceTables.h"
#include "platform/base/Types.h"
#include "platform/ui/core/Hwnd.h"
#include "platform/ui/core/Messages.h"

using HACCEL = const AcceleratorTable*;

// The table of that number from the resources; null when there is none.
HACCEL LoadAccelerators(UINT nIDResource);

// The command of the entry matching a key (virtual key, ACCEL_ modifier
// flags); 0 when none matches.
UINT FindAcceleratorCommand(HACCEL table, WORD key, WORD modifiers);

// For a WM_KEYDOWN: when the key (with the Shift/Ctrl/Alt state of the
// key being handled, GetKeyState) matches an entry, sends its WM_COMMAND
// to hWnd and answers TRUE. Everything else answers FALSE.
BOOL TranslateAccelerator(HWND hWnd, HACCEL table, const MSG* msg);
