/*
 * Sets up the exercise's opening screen: the constructor hands the dialog id and the body text to
 * CIntroView, and OnInitialUpdate adds the picture and the title once the base class has done its
 * own update.
 */
#include "plane/screens/IntroViewPlane.h"

#include "resources/PlaneIds.h"

IMPLEMENT_DYNCREATE(CIntroViewPlane, CIntroView)

const char* const CIntroViewPlane::kRtfText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 Imagine you are boarding a plane for a four hour flight. "
    "Before take-off you make two selections:\\par"
    "\\pard\\sb120\\fi-200\\li400\\plain\\f0\\fs22 \\bullet\\tab the magazines you would most like to read "
    "during the flight, and\\par"
    "\\bullet\\tab the seat you would most like to sit in, next to the passengers you feel most at ease "
    "with.\\par"
    "\\pard\\sb120\\plain\\f0\\fs22 Your choices reveal your interests and the kind of people you enjoy "
    "working with.\\par}";

namespace {

// A complete RTF document of its own, separate from the body text. Sizes count half points, so
// fs27 is 13.5 points, against 11 for the body's fs22.
const char* const kTitleRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                              "\\pard\\qc\\plain\\f0\\fs27\\b Plane Flight Exercise Introduction\\par}";

}   // namespace

// Takes no arguments because IMPLEMENT_DYNCREATE has the framework create the view from its
// runtime class.
CIntroViewPlane::CIntroViewPlane() : CIntroView(kDialogId, kRtfText, FALSE) {}

int CIntroViewPlane::GetHelpID() { return static_cast<int>(kDialogId); }

void CIntroViewPlane::OnInitialUpdate()
{
    CIntroView::OnInitialUpdate();
    SetNoDraw(TRUE);
    ShowPicture(IDC_INTRO_PLANE_PICTURE, IDB_PLANE_INTRO);
    ShowTitle(IDC_INTRO_PLANE_TITLE, kTitleRtf, TRUE);
}
