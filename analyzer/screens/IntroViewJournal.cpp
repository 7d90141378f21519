/*
 * Supplies the introduction's dialog and its rich text, leaving the display to CIntroView. The
 * constructor hands both to the base class, and the help id is the dialog id.
 */
#include "analyzer/screens/IntroViewJournal.h"

// Creation through the class record passes no arguments, so the default constructor has to supply
// everything the base needs.
IMPLEMENT_DYNCREATE(CIntroViewJournal, CIntroView)

const char* const CIntroViewJournal::kRtfText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\qc\\plain\\f0\\fs27\\b Life Analyzer Introduction\\par"
    "\\pard\\sb120\\plain\\f0\\fs22 The Life Analyzer is a journal of the things you do and the people you meet. "
    "As you write about them, it discovers how you feel about activities, character traits and the "
    "settings you work in, and turns those feelings into criteria for your career search.\\par"
    "\\pard\\sb120\\plain\\f0\\fs22 To add an entry, choose the kind of entry, describe what happened and rate "
    "how much you liked it. Add entries over several days; the more you add, the clearer the picture. "
    "Some sample entries:\\par"
    "\\pard\\fi-200\\li400\\plain\\f0\\fs22 \\bullet\\tab Organised a bake sale for the soccer club\\par"
    "\\bullet\\tab Helped a friend fix her bicycle\\par"
    "\\bullet\\tab Worked late on a group project with a very patient teammate\\par}";

// The text pointer is a compile-time constant, so it is already set whenever a view is
// constructed.
CIntroViewJournal::CIntroViewJournal() : CIntroView(kDialogId, kRtfText, FALSE) {}

int CIntroViewJournal::GetHelpID() { return static_cast<int>(kDialogId); }
