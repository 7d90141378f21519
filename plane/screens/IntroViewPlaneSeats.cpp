/*
 * Sets up the introduction to the seat part: the constructor passes the dialog id and the body
 * text to CIntroView, and OnInitialUpdate follows the base update with a picture, a title and a
 * frame around the picture.
 */
#include "plane/screens/IntroViewPlaneSeats.h"

#include "framework/DibStatic.h"
#include "resources/FrameworkIds.h"
#include "resources/PlaneIds.h"

IMPLEMENT_DYNCREATE(CIntroViewPlaneSeats, CIntroView)

const char* const CIntroViewPlaneSeats::kRtfText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 Base your selection on whom you most identify with and feel most similar to. "
    "You can learn about the passengers in three ways:\\par"
    "\\pard\\sb80\\fi-200\\li200\\plain\\f0\\fs22 \\bullet\\tab look at each passenger,\\par"
    "\\bullet\\tab read what a passenger is carrying, and\\par"
    "\\bullet\\tab listen to a passenger's conversation.\\par}";

namespace {

// The heading is centred and bold; pard and plain then reset paragraph and character formatting,
// so the instruction below it starts at the left in normal type.
const char* const kTitleRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\qc\\plain\\f0\\fs24\\b Part 2:  Seat Selection Introduction\\par"
    "\\pard\\sb80\\plain\\f0\\fs22 There are six vacant seats on the plane. Rank them from the one "
    "you like best to the one you like least.\\par}";

}   // namespace

CIntroViewPlaneSeats::CIntroViewPlaneSeats() : CIntroView(kDialogId, kRtfText, FALSE) {}

int CIntroViewPlaneSeats::GetHelpID() { return static_cast<int>(kDialogId); }

void CIntroViewPlaneSeats::OnInitialUpdate()
{
    CIntroView::OnInitialUpdate();
    SetNoDraw(TRUE);
    // Comes before FramePicture, which takes the picture control made here. The panel and caption
    // are looked up by id in this view's own dialog.
    CDibStatic* picture = ShowPicture(IDC_INTRO_PLANE_SEATS_PICTURE, IDB_PLANE_SEATS);
    ShowTitle(IDC_INTRO_PLANE_SEATS_TITLE, kTitleRtf, TRUE);
    FramePicture(picture, GetDlgItem(IDC_INTRO_FRAME_PANEL), GetDlgItem(IDC_INTRO_FRAME_CAPTION));
}
