/*
 * Shows a fixed second introduction screen that explains the match bar, the symbols and the order
 * of the career list. The main text goes to the base class through the constructor;
 * OnInitialUpdate then adds two pictures and three further texts, each to its own control of the
 * dialog.
 */
#include "brainstormer/screens/IntroViewSearch2.h"

#include "platform/ui/controls/SSPNCtrl.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CIntroViewSearch2, CIntroView)

const char* const CIntroViewSearch2::kRtfText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 The blue bar behind a career title shows the percentage of your criteria "
    "that the career matches. The exact percentage is shown at the top of the career's description "
    "when you click the career.\\par}";

namespace {

// Holds the centred title and the sentence on the list's order as two paragraphs, since both
// appear in the one title control.
const char* const kTitleRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\qc\\plain\\f0\\fs27\\b Career Brainstormer (cont.)\\par"
    "\\pard\\sb60\\plain\\f0\\fs22 The careers are initially listed from the best to the worst match.\\par}";
const char* const kGroupsRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                               "\\pard\\plain\\f0\\fs22 The list falls into five groups of 20 percent, from the best "
                               "matches to the weakest, each with its own symbol.\\par}";
const char* const kFindRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\plain\\f0\\fs22 To find careers that are right for you, start at the top of the list and "
    "read about the careers that catch your eye.\\par}";

}   // namespace

CIntroViewSearch2::CIntroViewSearch2() : CIntroView(kDialogId, kRtfText, FALSE) {}

// The help topic has the same number as the dialog, so changing the dialog's id changes the help
// id too.
int CIntroViewSearch2::GetHelpID() { return static_cast<int>(kDialogId); }

void CIntroViewSearch2::OnInitialUpdate()
{
    // The base class sets up the screen first; the pictures and texts below are added to it.
    CIntroView::OnInitialUpdate();
    SetNoDraw(TRUE);
    // The taller picture first: the view's buffer takes the first one's size.
    ShowPicture(IDC_INTRO_SEARCH_SYMBOLS, IDB_SEARCH_SYMBOLS);
    ShowPicture(IDC_INTRO_SEARCH_BAR, IDB_SEARCH_BAR);
    ShowTitle(IDC_INTRO_TITLE, kTitleRtf, FALSE);
    ShowTitle(IDC_INTRO_SEARCH_GROUPS, kGroupsRtf, FALSE);
    ShowTitle(IDC_INTRO_SEARCH_FIND, kFindRtf, FALSE);
    // The cast gives null when the control is absent or of another class, and the panel then keeps
    // its own colour.
    if (auto* panel = dynamic_cast<CSSPNCtrl*>(GetDlgItem(IDC_INTRO_SEARCH_BACK)))
        panel->SetBackColor(g_StockColors[SC_OFFWHITE]);
}
