// The print-specification dialogs: what they offer when they open and what
// OK hands back.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "framework/CareerListPrintDlg.h"
#include "framework/ResultsPrintDlg.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/framework/ProgramMainFrame.h"

namespace {

// Both flags start false, the same as for a control that is disabled and unchecked.
struct ItemState {
    bool enabled = false;
    bool checked = false;
};

ItemState StateOf(CDialog& dlg, int id)
{
    // The cast gives null both for a missing control and for one that is not a button. ADD_FAILURE
    // marks the test as failed but lets it go on, so the all-false result cannot pass for a real
    // disabled box.
    auto* button = dynamic_cast<CButton*>(dlg.GetDialogItem(id));
    if (!button) {
        ADD_FAILURE() << "no button " << id;
        return {};
    }
    return {button->IsWindowEnabled() != FALSE, button->GetCheck() == BST_CHECKED};
}

std::string WindowText(CWnd* wnd)
{
    CString text;
    // A missing window gives an empty text, so the comparison fails with a readable message
    // instead of a crash.
    if (wnd)
        wnd->GetWindowText(text);
    return text.GetString();
}

std::string ItemText(CDialog& dlg, int id) { return WindowText(dlg.GetDialogItem(id)); }

// The template's static texts carry no ID of their own.
constexpr int kStaticId = 0xFFFF;

// The pixels of a control drawn in the system's grey text.
int GreyTextPixels(CWnd* control)
{
    // Only exact matches of the grey count; pixels blended at the edges of letters are left out,
    // so the tests ask for a minimum and not an exact number.
    const QImage image = harness::GrabClient(control);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(128, 128, 128);
    return count;
}

// Presses OK as the user does and answers what the dialog ended with.
int PressOk(CDialog& dlg)
{
    EXPECT_TRUE(harness::ClickControl(&dlg, IDOK));
    // Hands on the result the dialog chose itself, so DoModal can end with IDCANCEL although OK
    // was pressed. If the click left no result pending, -1 shows up as a failed comparison.
    return dlg.GetPendingModalResult().value_or(-1);
}

// The constructor opens the main frame that carries the toolbar tip, and the destructor closes it
// while m_app, which it needs, is still alive.
class PrintDlgsTest : public testing::Test {
protected:
    PrintDlgsTest() { m_pMain = OpenProgramMainFrame(m_app); }
    ~PrintDlgsTest() override { CloseProgramMainFrame(m_app, m_pMain); }

    void ShowToolbarTip() { ASSERT_TRUE(ShowPrintResultsTip(m_pMain)); }

    CWinApp m_app;
    CMainFrame* m_pMain = nullptr;
    harness::CScriptedDialogs m_dialogs;
};

TEST_F(PrintDlgsTest, ResultsDialogOffersExactlyTheTestsWithResultsCheckedAndHidesTheToolbarTip)
{
    ShowToolbarTip();
    // Starts as true, so the check after DoModal also fails if the scripted answer never ran.
    bool tipShown = true;
    ItemState plane, ptype, attributes, journal;
    std::string caption, question;
    int greyPlane = 0;
    // The answer is registered before DoModal, which returns only when the dialog has ended.
    // Texts, states and pixels are therefore copied out while the controls exist and checked
    // afterwards.
    m_dialogs.AnswerOnce(CResultsPrintDlg::IDD, [&](CDialog& dlg) {
        tipShown = m_pMain->GetToolBar().GetTipWnd().IsTipShown() != FALSE;
        caption = WindowText(&dlg);
        question = ItemText(dlg, kStaticId);
        plane = StateOf(dlg, IDC_PRINT_PLANE);
        ptype = StateOf(dlg, IDC_PRINT_PTYPE);
        attributes = StateOf(dlg, IDC_PRINT_ATTRIBUTES);
        journal = StateOf(dlg, IDC_PRINT_JOURNAL);
        greyPlane = GreyTextPixels(dlg.GetDialogItem(IDC_PRINT_PLANE));
        return PressOk(dlg);
    });
    // The arguments say which tests have results, in the order plane, ptype, attributes, journal;
    // here only the journal has.
    CResultsPrintDlg dlg(FALSE, FALSE, FALSE, TRUE);
    EXPECT_EQ(dlg.DoModal(), IDOK);

    EXPECT_FALSE(tipShown);
    EXPECT_EQ(caption, "Test Results Print Specification");
    EXPECT_EQ(question, "Which test results would you like to print?");
    for (const ItemState* off : {&plane, &ptype, &attributes}) {
        EXPECT_FALSE(off->enabled);
        EXPECT_FALSE(off->checked);
    }
    EXPECT_GT(greyPlane, 10) << "a test left out still shows its name, in grey";
    EXPECT_TRUE(journal.enabled);
    EXPECT_TRUE(journal.checked);
    EXPECT_FALSE(dlg.m_bPlane || dlg.m_bPType || dlg.m_bAttributes);
    EXPECT_TRUE(dlg.m_bJournal);
}

TEST_F(PrintDlgsTest, ResultsDialogHandsBackTheCheckedBoxesAndOkWithNoneIsCancel)
{
    // A test with results starts checked, so one click clears it. Plane and attributes stay on,
    // and the journal, which has no results, comes back false.
    m_dialogs.AnswerOnce(CResultsPrintDlg::IDD, [&](CDialog& dlg) {
        EXPECT_TRUE(harness::ClickControl(&dlg, IDC_PRINT_PTYPE));   // off again
        return PressOk(dlg);
    });
    CResultsPrintDlg some(TRUE, TRUE, TRUE, FALSE);
    EXPECT_EQ(some.DoModal(), IDOK);
    EXPECT_TRUE(some.m_bPlane);
    EXPECT_FALSE(some.m_bPType);
    EXPECT_TRUE(some.m_bAttributes);
    EXPECT_FALSE(some.m_bJournal);

    m_dialogs.AnswerOnce(CResultsPrintDlg::IDD, [&](CDialog& dlg) {
        EXPECT_TRUE(harness::ClickControl(&dlg, IDC_PRINT_PLANE));
        return PressOk(dlg);
    });
    // The only test with results is cleared before OK, which leaves nothing to print, so the
    // dialog ends as if it had been cancelled.
    CResultsPrintDlg none(TRUE, FALSE, FALSE, FALSE);
    EXPECT_EQ(none.DoModal(), IDCANCEL);
    EXPECT_FALSE(m_dialogs.HadUnexpected());
}

TEST_F(PrintDlgsTest, CareerListDialogStartsOnTopWithAtMostTwentyAndOffersOnlyTheStarsThereAre)
{
    // The count shown is the smaller of the list's length and 20: 35 gives 20, 7 gives 7, and an
    // empty list gives 0.
    const struct {
        int listCount;
        const char* shown;
    } cases[] = {{35, "20"}, {20, "20"}, {7, "7"}, {0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listCount);
        // Needed in every round, because the dialog of the round before has hidden the tip.
        ShowToolbarTip();
        bool tipShown = true;
        std::string shown, caption, question;
        ItemState top, all, three, two, one;
        m_dialogs.AnswerOnce(CCareerListPrintDlg::IDD, [&](CDialog& dlg) {
            tipShown = m_pMain->GetToolBar().GetTipWnd().IsTipShown() != FALSE;
            shown = ItemText(dlg, IDC_PRINT_TOP_COUNT);
            caption = WindowText(&dlg);
            question = ItemText(dlg, kStaticId);
            top = StateOf(dlg, IDC_PRINT_TOP);
            all = StateOf(dlg, IDC_PRINT_ALL_TITLES);
            three = StateOf(dlg, IDC_PRINT_3_STARS);
            two = StateOf(dlg, IDC_PRINT_2_STARS);
            one = StateOf(dlg, IDC_PRINT_1_STAR);
            return IDCANCEL;
        });
        CCareerListPrintDlg dlg;
        dlg.m_nListCount = c.listCount;
        // Only the two-star choice is declared unavailable; the other choices keep their defaults
        // and must be enabled.
        dlg.m_b2StarAvail = FALSE;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_FALSE(tipShown);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(caption, "Career List Print Specification");
        EXPECT_EQ(question, "Which career titles would you like to print?");
        EXPECT_TRUE(top.checked);
        EXPECT_FALSE(all.checked || three.checked || two.checked || one.checked);
        EXPECT_TRUE(all.enabled && three.enabled && one.enabled);
        EXPECT_FALSE(two.enabled);
    }
}

TEST_F(PrintDlgsTest, CareerListDialogHandsBackTheTopCountOrTheMinimumStars)
{
    // At most one of the two results is above zero: a top count or a minimum of stars. Both at
    // zero stands for all titles, which is also what "abc" gives. A number typed while another
    // choice is selected is ignored, as with "9" under all titles or one star.
    const struct {
        int radio;           // the choice the user clicks, 0 for none
        const char* typed;   // into the count's edit, null leaves it
        int topCount;
        int minStars;
    } cases[] = {
        {0, nullptr, 12, 0},                // Top as it starts, with the list's 12
        {IDC_PRINT_TOP, "250", 250, 0},     // more than the list holds
        {IDC_PRINT_TOP, "12345", 123, 0},   // only the first three characters count
        {IDC_PRINT_TOP, "4x", 4, 0},
        {IDC_PRINT_TOP, "abc", 0, 0},   // no number: all titles
        {IDC_PRINT_ALL_TITLES, "9", 0, 0},
        {IDC_PRINT_3_STARS, nullptr, 0, 3},
        {IDC_PRINT_2_STARS, nullptr, 0, 2},
        {IDC_PRINT_1_STAR, "9", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.radio) + " " + (c.typed ? c.typed : "-"));
        m_dialogs.AnswerOnce(CCareerListPrintDlg::IDD, [&](CDialog& dlg) {
            if (c.radio) {
                EXPECT_TRUE(harness::ClickControl(&dlg, c.radio));
            }
            // The text goes in after the radio click, so it replaces whatever the edit holds by
            // then.
            if (c.typed)
                dlg.GetDialogItem(IDC_PRINT_TOP_COUNT)->SetWindowText(c.typed);
            return PressOk(dlg);
        });
        CCareerListPrintDlg dlg;
        dlg.m_nListCount = 12;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nTopCount, c.topCount);
        EXPECT_EQ(dlg.m_nMinStars, c.minStars);
    }
    // No dialog came up without a scripted answer, so entries such as "abc" or "12345" are
    // accepted without a message to the user.
    EXPECT_FALSE(m_dialogs.HadUnexpected());
}

}   // namespace
