/*
 * Sets up the introduction screen from two RTF texts: one goes to the base class at construction,
 * the other to the title control once the window is up. A picture of the scale is then added and
 * framed.
 */
#include "attributes/screens/IntroViewAttributes.h"

#include "framework/DibStatic.h"
#include "resources/AttributesIds.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CIntroViewAttributes, CIntroView)

const char* const CIntroViewAttributes::kRtfText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 If you can invest more time, the Life Analyzer is an alternate way to rate "
    "these attributes: it learns how you feel about them from a journal of your own experiences.\\par"
    "\\pard\\sb120\\plain\\f0\\fs22 Once you have made entries there, the \\b Use Life Analyzer Results\\b0  "
    "button on each rating page moves the attributes into the boxes for you, and you can still change any of "
    "them afterwards.\\par}";

namespace {

const char* const kTitleRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\qc\\plain\\f0\\fs27\\b Attribute Ratings Introduction\\par"
    "\\pard\\sb80\\plain\\f0\\fs20 Put each of the character traits, activities, and work contexts "
    "(\"attributes\") into one of the five boxes, representing a range of feelings from most positive to most "
    "negative.  Click on and drag the words to the box that most accurately describes how you feel about the "
    "attribute.\\par}";

}   // namespace

CIntroViewAttributes::CIntroViewAttributes() : CIntroView(kDialogId, kRtfText, FALSE) {}

int CIntroViewAttributes::GetHelpID() { return static_cast<int>(kDialogId); }

void CIntroViewAttributes::OnInitialUpdate()
{
    // The base class finishes its own set-up first; the picture and title are put on top of that.
    CIntroView::OnInitialUpdate();
    SetNoDraw(TRUE);
    CDibStatic* picture = ShowPicture(IDC_INTRO_ATTRIBUTES_PICTURE, IDB_ATTRIBUTES_SCALE);
    ShowTitle(IDC_INTRO_ATTRIBUTES_TITLE, kTitleRtf, TRUE);
    // Framing needs the pointer that ShowPicture returned, so the picture has to be shown before
    // this call.
    FramePicture(picture, GetDlgItem(IDC_INTRO_FRAME_PANEL), GetDlgItem(IDC_INTRO_FRAME_CAPTION));
}
