/*
 * Presents the opening screen of the personality inventory. The constructor hands the main RTF
 * text to CIntroView, and OnInitialUpdate then adds the two pictures and three short titles that
 * are particular to this screen.
 */
#include "personality/screens/IntroViewPType.h"

#include "resources/FrameworkIds.h"
#include "resources/PersonalityIds.h"

// The framework creates the view from its runtime class, which needs the constructor without
// arguments.
IMPLEMENT_DYNCREATE(CIntroViewPType, CIntroView)

const char* const CIntroViewPType::kRtfText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 Every person uses all of the styles to some degree, but one style of each "
    "pair is dominant: it comes more naturally, just as you favour one hand for writing although you use "
    "both every day.\\par}";

namespace {

// RTF gives font sizes in half points, so fs27 is 13.5 points and the fs22 of the other texts is
// 11.
const char* const kTitleRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                              "\\pard\\qc\\plain\\f0\\fs27\\b Personality Type Inventory Introduction\\par}";
const char* const kTypesRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 The results identify which of sixteen personality types is most like you.\\par}";
const char* const kPairsRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 The test determines your preference in each of four pairs of styles.\\par}";

}   // namespace

CIntroViewPType::CIntroViewPType() : CIntroView(kDialogId, kRtfText, FALSE) {}

// The dialog's resource number doubles as the help topic number.
int CIntroViewPType::GetHelpID() { return static_cast<int>(kDialogId); }

void CIntroViewPType::OnInitialUpdate()
{
    // The base class does its own initial update before the controls of this screen are filled.
    CIntroView::OnInitialUpdate();
    SetNoDraw(TRUE);
    ShowPicture(IDC_INTRO_PTYPE_CHART, IDB_PTYPE_CHART);
    ShowPicture(IDC_INTRO_PTYPE_PAIRS_PICTURE, IDB_PTYPE_PAIRS);
    ShowTitle(IDC_INTRO_TITLE, kTitleRtf, FALSE);
    ShowTitle(IDC_INTRO_PTYPE_TYPES, kTypesRtf, FALSE);
    ShowTitle(IDC_INTRO_PTYPE_PAIRS, kPairsRtf, FALSE);
}
