#pragma once
// Cursors: the standard shapes and the program's own cursor pictures, the
// one current cursor shown over the program's windows, and the wait
// cursor. While a wait is on (BeginWaitCursor, or a CWaitCursor of model
// code once InstallWaitCursorHook has run) the program shows the busy
// cursor whatever SetCursor asks; the cursor asked for comes back when
// the last wait ends.
#include <cstddef>

#include "platform/base/Point.h"
#include "platform/base/Types.h"

class CBitmap;
struct CursorHandleTag;
using HCURSOR = CursorHandleTag*;

// The standard cursors LoadCursor knows, by their system numbers.
struct CursorResourceId {
    UINT id;
};
constexpr CursorResourceId IDC_ARROW{32512};
constexpr CursorResourceId IDC_IBEAM{32513};
constexpr CursorResourceId IDC_WAIT{32514};
constexpr CursorResourceId IDC_CROSS{32515};
constexpr CursorResourceId IDC_UPARROW{32516};
constexpr CursorResourceId IDC_SIZEWE{32644};
constexpr CursorResourceId IDC_SIZEALL{32646};
constexpr CursorResourceId IDC_NO{32648};
constexpr CursorResourceId IDC_HAND{32649};
constexpr CursorResourceId IDC_APPSTARTING{32650};

// A standard cursor; the instance must be null (the system's cursors).
// Null for an unknown number.
HCURSOR LoadCursor(std::nullptr_t instance, CursorResourceId id);

// The program's cursor pictures: registering makes cursor resource id
// from a picture (white = transparent when no mask is given; the picture
// is copied) with its hot spot. Registering an id again replaces it.
void RegisterCursorPicture(UINT id, const CBitmap& picture, CPoint hotSpot);
// The program's cursor resource id (AfxGetApp()->LoadCursor); null when
// none is registered.
HCURSOR AfxLoadCursor(UINT id);
// The picture and hot spot of a cursor the program registered; FALSE for
// the standard ones.
BOOL GetCursorPicture(HCURSOR cursor, CPoint* hotSpot);

// Makes the cursor current; answers the previous one. Null hides it.
HCURSOR SetCursor(HCURSOR cursor);
// The current cursor (the one asked for, not the wait cursor).
HCURSOR GetCursor();
// The cursor the program shows now: the wait cursor during a wait, else
// the current one.
HCURSOR GetShownCursor();
// The standard number of a standard cursor, 0 for the program's own.
UINT GetCursorResourceId(HCURSOR cursor);

// Waits nest; each Begin needs its End.
void BeginWaitCursor();
void EndWaitCursor();
// Shows the wait cursor again when a wait is on (after something set
// another cursor).
void RestoreWaitCursor();
BOOL IsWaitCursorShown();
// Lets CWaitCursor (platform/base) show the wait cursor through these.
void InstallWaitCursorHook();
