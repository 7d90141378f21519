#pragma once
// Enabling a top-level item of the main window's menu bar by its text.
#include "platform/base/Types.h"

// The first top-level item whose text (at most 19 characters read) equals
// text exactly is enabled or greyed, and the menu bar redrawn. No such
// item, no main window or no menu: nothing changes.
void EnableMainMenuItem(const char* text, BOOL bEnable);
