// The crosswalk dialog: a career's O*NET and DOT codes, one line per
// TAB-separated piece of its two crosswalk texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "brainstormer/screens/CrosswalkDlg.h"
#include "framework/StockBrushes.h"
#include "generated/BrainstormerResources.h"
#include "generated/FrameworkResources.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/brainstormer_screens/CareerTableFixture.h"
#include "tests/support/ListDrag.h"
#include "tests/support/WindowText.h"
#include "vocabulary/AttrTables.h"

namespace {

// Loads careers into an in-memory table, opens the crosswalk dialog on one of them by index and
// checks its two code lists, captions and background. The table must be loaded before a dialog is
// built on it. The script registered with CScriptedDialogs runs while DoModal is active and checks
// the live windows there.
class CrosswalkDlgTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        RegisterBrainstormerResources();
        GetStockBrushes().CreateBrushes();
    }

    CareerTableFixture m_careers;
};

TEST_F(CrosswalkDlgTest, ListsEachCodeOfBothCrosswalksInOrder)
{
    CareerSpec accountant;
    accountant.title = "Accountants and Auditors";
    accountant.description = "Prepare and examine financial records.";
    // The two TABs in a row enclose an empty piece, the second text ends with a TAB, and the other
    // career's text begins with one. None of these may give a blank line.
    accountant.crosswalk1 = "13-2011.00\tAccountants and Auditors\t13-2011.01\t\tAccountants";
    accountant.crosswalk2 = "160.167-054\tAuditor\t160.162-018\tAccountant\t";
    CareerSpec astronomer;
    astronomer.title = "Astronomers";
    astronomer.description = "Study the sky.";
    astronomer.crosswalk1 = "\t19-2011";
    // A career's place in this list is the index the dialog takes: 0 for the accountant, 1 for the
    // astronomer, whose second crosswalk is left unset.
    m_careers.LoadCareers({accountant, astronomer});

    const struct {
        const char* name;
        int career;
        std::vector<std::string> onet;
        std::vector<std::string> dot;
    } cases[] = {
        {"both crosswalks; an empty piece is skipped",
         0,
         {"13-2011.00", "Accountants and Auditors", "13-2011.01", "Accountants"},
         {"160.167-054", "Auditor", "160.162-018", "Accountant"}},
        {"no DOT codes", 1, {"19-2011"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness::CScriptedDialogs dialogs;
        CCrosswalkDlg dlg(m_careers.Table(), c.career);
        dialogs.AnswerOnce(CCrosswalkDlg::IDD, [&](CDialog& shown) {
            EXPECT_EQ(&shown, &dlg);
            EXPECT_EQ(list_drag::Lines(dlg.m_lbOnetCodes), c.onet);
            EXPECT_EQ(list_drag::Lines(dlg.m_lbDotCodes), c.dot);
            EXPECT_EQ(TextOf(&dlg), "O*NET and DOT Code Crosswalks");
            for (const auto& [panel, caption] :
                 {std::pair{dlg.m_pOnetCaption, "  O*NET Codes  "}, std::pair{dlg.m_pDotCaption, "  DOT Codes  "}}) {
                EXPECT_NE(panel, nullptr);
                // The lambda returns a value, so a fatal ASSERT, which returns nothing, cannot be
                // used in it. The check above only records a failure, and this test guards the
                // calls.
                if (panel) {
                    EXPECT_STREQ(panel->GetCaption(), caption);
                    EXPECT_EQ(panel->GetBackColor(), g_StockColors[SC_OFFWHITE]);
                }
            }
            EXPECT_EQ(TextOf(dlg.GetDialogItem(IDOK)), "Close");
            EXPECT_TRUE(harness::ClickControl(&dlg, IDOK));
            // Passes on the result the click on Close left behind, or -1 if it left none.
            // Returning IDOK outright would let the DoModal check pass even with a dead button.
            return dlg.GetPendingModalResult().value_or(-1);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetOwnerWindow(), nullptr);
        EXPECT_FALSE(dialogs.HadUnexpected());
    }
}

TEST_F(CrosswalkDlgTest, DialogBackgroundIsOffWhite)
{
    CareerSpec career;
    career.title = "Astronomers";
    career.description = "Study the sky.";
    career.crosswalk1 = "19-2011";
    m_careers.LoadCareers({career});
    harness::CScriptedDialogs dialogs;
    CCrosswalkDlg dlg(m_careers.Table(), 0);
    COLORREF corner = 0;
    dialogs.AnswerOnce(CCrosswalkDlg::IDD, [&](CDialog& shown) {
        // A point just inside the corner, to read the dialog's own background.
        corner = harness::PixelAt(&shown, CPoint(2, 2));
        return IDOK;
    });
    dlg.DoModal();
    EXPECT_EQ(corner, g_StockColors[SC_OFFWHITE]);
}

}   // namespace
