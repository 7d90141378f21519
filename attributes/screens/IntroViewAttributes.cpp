#include "attributes/screens/IntroViewAttributes.h"

#include "framework/DibStatic.h"
#include "resources/AttributesIds.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CIntroViewAttributes, CIntroView)

const char* const CIntroViewAttributes::kRtfText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 If you can invest more time, the Life Analyzer is another way to find "
    "out how you feel about these attributes: it learns them from a journal of your own experiences.\\par}";

namespace {

const char* const kTitleRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\qc\\plain\\f0\\fs27\\b Attribute Ratings Introduction\\par"
    "\\pard\\sb80\\plain\\f0\\fs22 Drag each attribute card onto the scale at the place that shows "
    "how much you like it.\\par}";

}   // namespace

CIntroViewAttributes::CIntroViewAttributes() : CIntroView(kDialogId, kRtfText, FALSE) {}

int CIntroViewAttributes::GetHelpID() { return static_cast<int>(kDialogId); }

void CIntroViewAttributes::OnInitialUpdate()
{
    CIntroView::OnInitialUpdate();
    SetNoDraw(TRUE);
    CDibStatic* picture = ShowPicture(IDC_INTRO_ATTRIBUTES_PICTURE, IDB_ATTRIBUTES_SCALE);
    ShowTitle(IDC_INTRO_ATTRIBUTES_TITLE, kTitleRtf, TRUE);
    FramePicture(picture, GetDlgItem(IDC_INTRO_FRAME_PANEL), GetDlgItem(IDC_INTRO_FRAME_CAPTION));
}
