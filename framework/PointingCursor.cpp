/*
 * Registers the program's two picture cursors and switches between them and the standard ones.
 * Each use looks the cursor up by its ID, so a cursor not registered yet simply gives way to a
 * standard shape.
 */
#include "framework/PointingCursor.h"

#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/draw/Bitmap.h"
#include "resources/FrameworkIds.h"

namespace {

// The fingertip of the picture.
const CPoint kHotSpot(10, 1);

}   // namespace

BOOL RegisterPointingCursor()
{
    CBitmap picture;
    if (!picture.LoadBitmap(IDB_POINTING_HAND))
        return FALSE;
    RegisterPointingCursor(picture);
    return TRUE;
}

void RegisterPointingCursor(const CBitmap& picture) { RegisterCursorPicture(IDC_POINTING_HAND, picture, kHotSpot); }

void SetPointingCursor()
{
    HCURSOR cursor = AfxLoadCursor(IDC_POINTING_HAND);
    ::SetCursor(cursor ? cursor : LoadCursor(nullptr, IDC_ARROW));
}

void UpdatePointingCursor(BOOL overItem)
{
    // Off the items only the pointing cursor is replaced; any other cursor that is showing stays.
    if (overItem)
        SetPointingCursor();
    else if (HCURSOR pointing = AfxLoadCursor(IDC_POINTING_HAND); pointing && GetCursor() == pointing)
        ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

HCURSOR LoadHelpCursor()
{
    // A registered cursor is found at once; while the picture is missing, each call tries again
    // and returns the cross.
    HCURSOR help = AfxLoadCursor(IDB_HELP_CURSOR);
    if (!help) {
        CBitmap picture;
        if (picture.LoadBitmap(IDB_HELP_CURSOR)) {
            RegisterCursorPicture(IDB_HELP_CURSOR, picture, CPoint(0, 0));
            help = AfxLoadCursor(IDB_HELP_CURSOR);
        }
    }
    return help ? help : LoadCursor(nullptr, IDC_CROSS);
}
