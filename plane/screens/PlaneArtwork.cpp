#include "plane/screens/PlaneArtwork.h"

#include "generated/PlanePictures.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/draw/Bitmap.h"

namespace {

struct CursorPicture {
    UINT id;
    CPoint hotSpot;
};

// The hot spots: the lens's centre, the balloon's tail, the fist's middle,
// the middle of the balloon's text.
const CursorPicture kCursors[] = {
    {IDC_PLANE_PASSENGER, CPoint(13, 13)},
    {IDC_PLANE_SEAT, CPoint(7, 19)},
    {IDC_PLANE_DRAG, CPoint(12, 10)},
    {IDC_PLANE_LISTENING, CPoint(14, 8)},
};

}   // namespace

void RegisterPlaneArtwork()
{
    RegisterPlanePictures();
    for (const CursorPicture& c : kCursors) {
        CBitmap picture;
        if (picture.LoadBitmap(c.id))
            RegisterCursorPicture(c.id, picture, c.hotSpot);
    }
}
