/*
 * Presents the advice shown before the inventory is taken, with the heading and all paragraphs in
 * one RTF document that CIntroView receives from the constructor.
 */
#include "personality/screens/IntroViewPType2.h"

// Matches DECLARE_DYNCREATE in the class and lets the framework create the view by its runtime
// class.
IMPLEMENT_DYNCREATE(CIntroViewPType2, CIntroView)

const char* const CIntroViewPType2::kRtfText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\qc\\plain\\f0\\fs27\\b Taking the Inventory\\par"
    "\\pard\\sb120\\plain\\f0\\fs22 Each question offers two choices. Pick the one that describes you best, "
    "even when neither fits perfectly. There are no right or wrong answers, and no style is better than "
    "another.\\par"
    "\\pard\\sb120\\plain\\f0\\fs22 Answer quickly: your first reaction is usually the truest. Think of how "
    "you really are, not how you would like to be or how others expect you to be.\\par"
    "\\pard\\sb120\\plain\\f0\\fs22 You may take the test several times, thinking of different settings "
    "each time, such as school, work or home. Comparing the results shows which preferences stay the same "
    "wherever you are.\\par}";

// Unlike the first introduction, this screen adds no pictures or titles, so the base class needs
// no help at update time.
CIntroViewPType2::CIntroViewPType2() : CIntroView(kDialogId, kRtfText, FALSE) {}

int CIntroViewPType2::GetHelpID() { return static_cast<int>(kDialogId); }
