#include "attributes/screens/IntroViewAttributes.h"

#include "framework/DibStatic.h"

#include "resources/AttributesIds.h"

IMPLEMENT_DYNCREATE(CIntroViewAttributes, CIntroView)

const char* const CIntroViewAttributes::kRtfText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 If you can invest more time, the Life Analyzer is another way to find "
    "out how you feel about these attributes: it learns them from a journal of your own experiences.\\par}";

namespace {

constexpr UINT kTitleControl = 1010;
constexpr UINT kPictureControl = 1009;
constexpr UINT kFramePanel = 1007;
constexpr UINT kFrameCaption = 1008;
constexpr UINT kScaleBitmap = IDB_ATTRIBUTES_SCALE;
const char* const kTitleRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\qc\\plain\\f0\\fs27\\b Attribute Ratings Introduction\\par"
    "\\pard\\sb80\\plain\\f0\\fs22 Drag each attribute card onto the scale at the place that shows "
    "how much you like it.\\par}";

}  // namespace

CIntroViewAttributes::CIntroViewAttributes() : CIntroView(kDialogId, kRtfText, FALSE)
{
}

int CIntroViewAttributes::GetHelpID()
{
    return static_cast<int>(kDialogId);
}

void CIntroViewAttributes::OnInitialUpdate()
{
    CIntroView::OnInitialUpdate();
    SetNoDraw(TRUE);
    CDibStatic* picture = ShowPicture(kPictureControl, kScaleBitmap);
    ShowTitle(kTitleControl, kTitleRtf, TRUE);
    FramePicture(picture, GetDlgItem(kFramePanel), GetDlgItem(kFrameCaption));
}
