#pragma once
// The application's two browser operations, which the application object
// forwards to: opening a page of the system folder in the web browser, and
// registering the program with the desktop user's browser settings at
// start-up.
#include "platform/base/Types.h"
#include "platform/ui/core/Hwnd.h"

// The page that identifies the program's browser window.
constexpr const char* VX_BROWSER_PAGE_NAME = "InternetFrame.html";

// Opens fileName of the system folder in the web browser: over DDE when a
// browser answers, else through the shell (verb "open" on the file, from
// the system folder, owned by owner). A failing shell call is not
// reported.
void OpenLocalPage(const char* fileName, HWND owner);

// Registers the program with the Navigator settings of the desktop user
// (the program folder's program file); FALSE when the start-up must end.
BOOL RegisterBrowserSettings();
