// The Plane Flight summary shows the account's criteria: the code's
// letters and types, the interests with their weights, and a sentence
// that names what is still to be done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/screens/TestLauncher.h"
#include "plane/screens/PlaneEnd.h"
#include "plane/screens/PlaneFrame.h"
#include "plane/screens/PlaneScreens.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/PlaneIds.h"
#include "tests/framework/ComponentFrameHost.h"
#include "tests/plane/PlaneImage.h"
#include "tests/support/ListDrag.h"

namespace {

using namespace planetest;

// The summary screen is opened in a real frame over an account prepared by the test, and its
// sentence, code letters and two lists are compared with that account. The account lives in the
// host and outlasts each frame, so every round sets its criteria again before opening and closes
// the frame before the next.
class PlaneEndTest : public testing::Test {
protected:
    PlaneEndTest()
    {
        RegisterPlaneScreens();
        CTestLauncher::RegisterResources();
    }

    // Declared before the host and so destroyed after it: a box raised while the host goes down
    // still meets the script.
    harness::CScriptedMessageBoxes m_boxes;
    ComponentFrameHost m_host;
};

TEST_F(PlaneEndTest, TheSummaryShowsTheAccountsCodeAndInterests)
{
    struct Case {
        const char* name;
        const char* code;
        bool interests;
        const char* sentence;   // in the summary's text
    };
    const Case cases[] = {
        {"nothing", "", false, "You have not made your magazine selection\\par or plane seat selection."},
        {"no code", "", true, "You have not made your plane seat selection."},
        {"no interests", "ASI", false, "You have not made your magazine selection."},
        {"both", "ASI", true, "Vocatrix has interpreted your test results"},
    };
    const RatingItem interests[] = {{85, 2}, {81, 1}, {90, -2}};
    const RatingItem code[] = {{94, 2}, {92, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAccountDoc* account = m_host.GetAccount();
        account->m_strOccCodeLetters = c.code;
        // The items are set even when the letters are empty, so an empty type list in those rows
        // shows that the letters decide.
        account->m_OccCode.SetItems(code, 2);
        if (c.interests)
            account->m_Interests.SetItems(interests, 3);
        else
            account->m_Interests.RemoveAll();
        // The same plane.dat is written each round, so differences between rows come from the
        // account alone. Zero tip flags keep a tip tour from starting.
        PlaneImage image;
        image.tips = {0, 0, 0};
        TempDir::WriteAll(m_host.File("plane.dat"), image.Build());
        auto* frame = m_host.Open<CPlaneFrame>(IDR_PLANE_FRAME, RUNTIME_CLASS(CPlaneEnd));
        harness::DeliverPosted();
        // Without a frame, or with another view active, this is null and the assertion stops the
        // test before any use.
        auto* end = frame ? dynamic_cast<CPlaneEnd*>(frame->GetActiveView()) : nullptr;
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->GetHelpID(), 805);
        // Only a part is searched for, as the sentence may hold more; the \par in the first row is
        // RTF's paragraph mark, left in the text.
        EXPECT_NE(std::string(end->GetSentence()).find(c.sentence), std::string::npos) << end->GetSentence();
        auto* letters = dynamic_cast<CSSPNCtrl*>(end->GetDlgItem(IDC_END_PANEL_CODE_TEXT));
        ASSERT_NE(letters, nullptr);
        EXPECT_STREQ(letters->GetCaption(), c.code);
        // The code's types only with a code; each list with the weights
        // of its groups, highest first.
        const std::vector<std::string> types =
            *c.code ? std::vector<std::string>{"+3\tSocial", "+2\tInvestigative"} : std::vector<std::string>{};
        EXPECT_EQ(list_drag::Lines(end->GetCodeList()), types);
        // The lists show each stored weight plus one: 2 reads +3, 1 reads +2 and -2 reads -1, the
        // last with a leading space.
        const std::vector<std::string> rated =
            c.interests ? std::vector<std::string>{"+3\tPlants and Animals", "+2\tArts", " -1\tTechnology"}
                        : std::vector<std::string>{};
        EXPECT_EQ(list_drag::Lines(end->GetInterestsList()), rated);
        harness::SendCommand(frame, ID_PLANE_CLOSE);
        harness::DeliverPosted();
    }
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

}   // namespace
