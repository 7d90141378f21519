#include "personality/screens/IntroViewPType.h"

#include "resources/PersonalityIds.h"

IMPLEMENT_DYNCREATE(CIntroViewPType, CIntroView)

const char* const CIntroViewPType::kRtfText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 Every person uses all of the styles to some degree, but one style of each "
    "pair is dominant: it comes more naturally, just as you favour one hand for writing although you use "
    "both every day.\\par}";

namespace {

constexpr UINT kTitleControl = 891;
constexpr UINT kTypesControl = 1014;
constexpr UINT kPairsControl = 1013;
constexpr UINT kChartControl = 1018;
constexpr UINT kPairsPictureControl = 1017;
constexpr UINT kChartBitmap = IDB_PTYPE_CHART;
constexpr UINT kPairsBitmap = IDB_PTYPE_PAIRS;
const char* const kTitleRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\qc\\plain\\f0\\fs27\\b Personality Type Inventory Introduction\\par}";
const char* const kTypesRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 The results identify which of sixteen personality types is most like you.\\par}";
const char* const kPairsRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 The test determines your preference in each of four pairs of styles.\\par}";

}  // namespace

CIntroViewPType::CIntroViewPType() : CIntroView(kDialogId, kRtfText, FALSE)
{
}

int CIntroViewPType::GetHelpID()
{
    return static_cast<int>(kDialogId);
}

void CIntroViewPType::OnInitialUpdate()
{
    CIntroView::OnInitialUpdate();
    SetNoDraw(TRUE);
    ShowPicture(kChartControl, kChartBitmap);
    ShowPicture(kPairsPictureControl, kPairsBitmap);
    ShowTitle(kTitleControl, kTitleRtf, FALSE);
    ShowTitle(kTypesControl, kTypesRtf, FALSE);
    ShowTitle(kPairsControl, kPairsRtf, FALSE);
}
