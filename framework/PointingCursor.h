#pragma once
// The program's pointing cursor (a hand with its finger up), shown over
// items that offer their definition.
#include "platform/base/Types.h"
#include "platform/ui/desktop/Cursor.h"

class CBitmap;

constexpr UINT IDC_POINTING_HAND = 436;

// Registers cursor 436 from its picture (bitmap resource 436); the
// start-up calls it once the pictures are registered. FALSE when the
// picture is missing (the cursor stays unregistered).
BOOL RegisterPointingCursor();
// Registers cursor 436 from a given picture (white is transparent).
void RegisterPointingCursor(const CBitmap& picture);
// The cursor 436 when registered, else the standard arrow.
void SetPointingCursor();
// For a mouse move over a list: the pointing cursor over an item; off
// the items the arrow comes back when the pointing cursor was shown.
void UpdatePointingCursor(BOOL overItem);

// The help cursor (picture 596) of help mode and of the tips' pick mode,
// registered from its picture at the first call; the cross when the
// picture is missing.
HCURSOR LoadHelpCursor();
