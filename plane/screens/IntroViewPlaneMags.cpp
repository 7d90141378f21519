/*
 * Sets up the introduction to the magazine part: CIntroView gets the dialog id and the body text
 * from the constructor, and OnInitialUpdate then adds a picture, a title and a frame around the
 * picture.
 */
#include "plane/screens/IntroViewPlaneMags.h"

#include "framework/DibStatic.h"
#include "resources/FrameworkIds.h"
#include "resources/PlaneIds.h"

IMPLEMENT_DYNCREATE(CIntroViewPlaneMags, CIntroView)

const char* const CIntroViewPlaneMags::kRtfText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\fi-200\\li200\\plain\\f0\\fs22 \\bullet\\tab Drag a magazine to move it to another place "
    "in the rack.\\par"
    "\\pard\\sb80\\fi-200\\li200\\plain\\f0\\fs22 \\bullet\\tab Put the one you would most like to read "
    "first, the one you would least like to read last.\\par"
    "\\pard\\sb80\\fi-200\\li200\\plain\\f0\\fs22 \\bullet\\tab Double-click a magazine to read its table "
    "of contents.\\par}";

namespace {

// Two paragraphs in one title: a centred bold heading of 12 points, then an instruction of 11
// points. The second pard and plain end the centring and the bold type, which would otherwise
// carry over.
const char* const kTitleRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\qc\\plain\\f0\\fs24\\b Part 1:  Magazine Selection Introduction\\par"
    "\\pard\\sb80\\plain\\f0\\fs22 Place the magazines in order of preference, the one you find "
    "most interesting first.\\par}";

}   // namespace

CIntroViewPlaneMags::CIntroViewPlaneMags() : CIntroView(kDialogId, kRtfText, FALSE) {}

int CIntroViewPlaneMags::GetHelpID() { return static_cast<int>(kDialogId); }

void CIntroViewPlaneMags::OnInitialUpdate()
{
    CIntroView::OnInitialUpdate();
    SetNoDraw(TRUE);
    // The returned control is kept because FramePicture needs it below, together with the panel
    // and caption items of the dialog.
    CDibStatic* picture = ShowPicture(IDC_INTRO_PLANE_MAGS_PICTURE, IDB_PLANE_MAGS);
    ShowTitle(IDC_INTRO_PLANE_MAGS_TITLE, kTitleRtf, TRUE);
    FramePicture(picture, GetDlgItem(IDC_INTRO_FRAME_PANEL), GetDlgItem(IDC_INTRO_FRAME_CAPTION));
}
