/*
 * Shows an introduction whose wording depends on which of four tests the current account has
 * completed. OnInitialUpdate collects the four flags and BuildTestsSentence turns them into a
 * sentence and a verb. The base class then puts up kRtfText, and the markers in it are replaced
 * with these texts. BuildTestsSentence uses nothing but its arguments, so its wording can be
 * checked without a window.
 */
#include "brainstormer/screens/IntroViewSearch.h"

#include <vector>

#include "app/AccountDoc.h"
#include "framework/CurrentAccount.h"

IMPLEMENT_DYNCREATE(CIntroViewSearch, CIntroView)

// The paragraph after the title starts with the congratulation directly
// followed by the sentence marker, so that the plain marker is met before
// the verb's marker.
const char* const CIntroViewSearch::kRtfText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\qc\\plain\\f0\\fs27\\b Career Brainstormer\\par"
    "\\pard\\sb120\\plain\\f0\\fs22 Congratulations!  REPLACE_TEXT\\par"
    "\\pard\\sb120\\plain\\f0\\fs22 Your test results REPLACE_TEXT2 interpreted and translated into six "
    "types of career-suitability criteria. The Career Brainstormer compares every career with these "
    "criteria and lists the careers that suit you best.\\par"
    "\\pard\\sb120\\plain\\f0\\fs22 You can look at the criteria, change them, and read about any career "
    "on the list.\\par}";

CIntroViewSearch::CIntroViewSearch() : CIntroView(kDialogId, kRtfText, FALSE) {}

int CIntroViewSearch::GetHelpID() { return static_cast<int>(kDialogId); }

CIntroViewSearch::TestsSentence CIntroViewSearch::BuildTestsSentence(BOOL magazinesDone, BOOL seatsDone,
                                                                     BOOL personalityDone, BOOL attributesDone)
{
    TestsSentence result;
    // The operator ! gives 0 or 1 for any BOOL, so this counts the tests not done, from 0 to 4.
    const int missing = !magazinesDone + !seatsDone + !personalityDone + !attributesDone;
    result.verb = "have been";
    if (missing == 0) {
        result.sentence = "You have completed all of the tests.";
        result.keepCongratulations = TRUE;
        return result;
    }
    if (missing == 4) {
        result.sentence = "You haven't completed any of the tests.  You can continue to explore the careers but "
                          "Vocatrix can only brainstorm career possibilities based on your test results.";
        result.verb = "will be";
        return result;
    }
    // One Plane Flight selection done and nothing else: naming the finished part is shorter than
    // listing three missing tests. With this case gone, three missing tests below mean that both
    // selections are among them.
    if (missing == 3 && (magazinesDone || seatsDone)) {
        result.sentence.Format("You've only completed the %s.  You'll get the best results if you complete the "
                               "remaining tests so all your results can be considered.",
                               magazinesDone ? "Plane Flight Magazine Selection" : "Plane Flight Seat Selection");
        return result;
    }

    // Both Plane Flight selections missing count as two tests but one name.
    const int n = missing == 3 ? 2 : missing;
    // Holds one or two names from here on. At least one test is missing, so front() is valid, and
    // three names would need the case handled above.
    std::vector<const char*> names;
    if (!magazinesDone || !seatsDone)
        names.push_back("Plane Flight");
    if (!personalityDone)
        names.push_back("Personality Type");
    if (!attributesDone)
        names.push_back("Attribute Ratings");
    CString list = names.front();
    // With both selections and Personality Type missing, n is 2 and the list reads "Plane Flight
    // and Personality Type". With just the two selections missing, n is also 2 but there is one
    // name, so the text becomes "Plane Flight tests".
    if (n == 2 && names.size() > 1) {
        list += " and ";
        list += names[1];
    }
    const char* tests = n < 2 ? "test" : "tests";
    CString named;
    named.Format("%s %s", static_cast<const char*>(list), tests);
    result.sentence.Format("You've completed all but the %s.  You'll get the best results if you complete %s "
                           "remaining %s so all your results can be considered.",
                           static_cast<const char*>(named), n < 2 ? "this" : "these", tests);
    return result;
}

void CIntroViewSearch::OnInitialUpdate()
{
    BOOL magazines = FALSE, seats = FALSE, personality = FALSE, attributes = FALSE;
    // Without a current account the flags stay FALSE, and the text says that no test has been
    // completed.
    if (CAccountDoc* account = GetCurrentAccount()) {
        magazines = !account->m_Interests.IsEmpty();
        seats = !account->m_OccCode.IsEmpty();
        personality = account->IsComplete(TEST_PERSONALITY);
        attributes = account->IsComplete(TEST_ATTRIBUTES);
    }
    const TestsSentence tests = BuildTestsSentence(magazines, seats, personality, attributes);

    // Has to come before the replacements: they work on the text that the base class puts into the
    // body control.
    CIntroView::OnInitialUpdate();

    CRichTextCtrl& body = GetBodyText();
    if (!body.GetSafeHwnd())
        return;
    // The search text must match kRtfText exactly, including the two spaces after the exclamation
    // mark.
    if (!tests.keepCongratulations)
        body.ReplaceText("Congratulations!  ", "");
    // REPLACE_TEXT is also the beginning of REPLACE_TEXT2. If the verb's paragraph stood first in
    // kRtfText, the sentence would land in the verb's place and leave a "2" behind it.
    body.ReplaceText("REPLACE_TEXT", tests.sentence);
    body.ReplaceText("REPLACE_TEXT2", tests.verb);
}
