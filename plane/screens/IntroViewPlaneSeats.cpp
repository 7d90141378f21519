#include "plane/screens/IntroViewPlaneSeats.h"

#include "framework/DibStatic.h"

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

constexpr UINT kTitleControl = 1003;
constexpr UINT kPictureControl = 1004;
constexpr UINT kFramePanel = 1007;
constexpr UINT kFrameCaption = 1008;
constexpr UINT kSeatsBitmap = IDB_PLANE_SEATS;
const char* const kTitleRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\qc\\plain\\f0\\fs24\\b Part 2:  Seat Selection Introduction\\par"
    "\\pard\\sb80\\plain\\f0\\fs22 There are six vacant seats on the plane. Rank them from the one "
    "you like best to the one you like least.\\par}";

}  // namespace

CIntroViewPlaneSeats::CIntroViewPlaneSeats() : CIntroView(kDialogId, kRtfText, FALSE)
{
}

int CIntroViewPlaneSeats::GetHelpID()
{
    return static_cast<int>(kDialogId);
}

void CIntroViewPlaneSeats::OnInitialUpdate()
{
    CIntroView::OnInitialUpdate();
    SetNoDraw(TRUE);
    CDibStatic* picture = ShowPicture(kPictureControl, kSeatsBitmap);
    ShowTitle(kTitleControl, kTitleRtf, TRUE);
    FramePicture(picture, GetDlgItem(kFramePanel), GetDlgItem(kFrameCaption));
}
