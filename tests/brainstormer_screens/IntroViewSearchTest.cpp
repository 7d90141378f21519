// The introduction screens of the Career Brainstormer: their dialogs and texts,
// and the sentence that follows the tests the user has completed.
#include <gtest/gtest.h>

#include "brainstormer/screens/IntroViewSearch.h"
#include "brainstormer/screens/IntroViewSearch2.h"
#include "tests/framework/IntroViewFixture.h"

namespace {

// Checks the two introduction screens by table, and the sentence the first one builds from the
// tests a user has finished. Each row of kIntroCases goes to the fixture's ExpectIntroduction,
// while kSentenceCases feeds BuildTestsSentence directly, without a window. The last test opens
// the screen itself and reads the text left after its markers are filled.
const IntroCase kIntroCases[] = {
    {RUNTIME_CLASS(CIntroViewSearch), 797, CIntroViewSearch::kRtfText, 0, FALSE},
    {RUNTIME_CLASS(CIntroViewSearch2), 798, CIntroViewSearch2::kRtfText, 0, TRUE},
};

TEST_F(IntroViewTest, EveryCareerBrainstormerIntroductionShowsItsOwnTextOnItsDialogWithoutOverflow)
{
    for (const IntroCase& c : kIntroCases)
        ExpectIntroduction(c);
}

// One combination of finished tests and the three results it must give: the sentence, the verb and
// whether the congratulations stay.
struct SentenceCase {
    const char* name;
    BOOL magazines, seats, personality, attributes;
    const char* sentence;
    const char* verb;
    BOOL keepCongratulations;
};

// The two halves of the plane flight are named once when both are missing. So the last row, with
// only the personality test done, still reads "all but" two tests, while a single finished half is
// named in an "only completed" sentence. In these rows "will be" goes with nothing done, and the
// congratulations stay only when everything is.
const SentenceCase kSentenceCases[] = {
    {"all done", TRUE, TRUE, TRUE, TRUE, "You have completed all of the tests.", "have been", TRUE},
    {"nothing done", FALSE, FALSE, FALSE, FALSE,
     "You haven't completed any of the tests.  You can continue to explore the careers but Vocatrix can only "
     "brainstorm career possibilities based on your test results.",
     "will be", FALSE},
    {"only seats", FALSE, TRUE, FALSE, FALSE,
     "You've only completed the Plane Flight Seat Selection.  You'll get the best results if you complete the "
     "remaining tests so all your results can be considered.",
     "have been", FALSE},
    {"only magazines", TRUE, FALSE, FALSE, FALSE,
     "You've only completed the Plane Flight Magazine Selection.  You'll get the best results if you complete "
     "the remaining tests so all your results can be considered.",
     "have been", FALSE},
    {"magazines missing", FALSE, TRUE, TRUE, TRUE,
     "You've completed all but the Plane Flight test.  You'll get the best results if you complete this "
     "remaining test so all your results can be considered.",
     "have been", FALSE},
    {"both plane selections missing", FALSE, FALSE, TRUE, TRUE,
     "You've completed all but the Plane Flight tests.  You'll get the best results if you complete these "
     "remaining tests so all your results can be considered.",
     "have been", FALSE},
    {"plane and personality missing", TRUE, FALSE, FALSE, TRUE,
     "You've completed all but the Plane Flight and Personality Type tests.  You'll get the best results if "
     "you complete these remaining tests so all your results can be considered.",
     "have been", FALSE},
    {"both plane selections and attributes missing", FALSE, FALSE, TRUE, FALSE,
     "You've completed all but the Plane Flight and Attribute Ratings tests.  You'll get the best results if "
     "you complete these remaining tests so all your results can be considered.",
     "have been", FALSE},
};

TEST(IntroViewSearchSentence, FollowsTheTestsTheUserHasCompleted)
{
    for (const SentenceCase& c : kSentenceCases) {
        // Names the row in a failure message, as the loop runs all rows within one test.
        SCOPED_TRACE(c.name);
        const auto result = CIntroViewSearch::BuildTestsSentence(c.magazines, c.seats, c.personality, c.attributes);
        EXPECT_STREQ(result.sentence, c.sentence);
        EXPECT_STREQ(result.verb, c.verb);
        EXPECT_EQ(result.keepCongratulations, c.keepCongratulations);
    }
}

TEST_F(IntroViewTest, BrainstormerIntroductionFillsItsMarkersWithoutAnAccount)
{
    harness::CScriptedMessageBoxes boxes;
    CIntroView* view = Show(RUNTIME_CLASS(CIntroViewSearch));
    ASSERT_NE(view, nullptr);
    CString text;
    view->GetBodyText().GetWindowText(text);
    // Find returns -1 for a text that is not there, so below zero means absent and zero or more
    // present.
    EXPECT_LT(text.Find("Congratulations!"), 0);
    EXPECT_LT(text.Find("REPLACE_TEXT"), 0);
    // Without an account the screen reads as it does for a user who has finished nothing.
    EXPECT_GE(text.Find("You haven't completed any of the tests."), 0);
    EXPECT_GE(text.Find("Your test results will be interpreted"), 0);
}

}   // namespace
