// The test dialogs of the Personality Type Inventory: the lines that list
// the saved tests, "Open Test" and the dialog that names a test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "personality/screens/OpenTestDlg.h"
#include "personality/screens/TestLister.h"
#include "personality/screens/TestNameDlg.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/SysColors.h"
#include "tests/personality_screens/SavedTestsFixture.h"
#include "tests/support/ListBoxTexts.h"
#include "tests/support/WindowText.h"
#include "vocabulary/AttrTables.h"

namespace {

using Lines = std::vector<std::string>;

// Checks how saved tests are listed, opened and named, on a frame whose slots are filled directly.
// The listing tests call CTestLister on its own. The dialog tests run DoModal against a scripted
// answer, a lambda that works the open dialog as a user would and returns the result that ends it.
// The script and the expected message boxes have to be in place before DoModal, and what the
// lambda reads is kept in locals that can be compared once the dialog has closed.
class TestDialogsTest : public SavedTestsFixture {
protected:
    // Three slots: an evaluated test, a free slot, one not evaluated yet,
    // and then another evaluated one in the last slot.
    void PutThreeTests()
    {
        PutTest(0, "Spring", "ENFP", CTime(2026, 3, 4, 10, 30, 0));
        // Without a type code PutTest leaves the answers unanswered and the date at its default,
        // so this slot has a name but counts as not evaluated.
        PutTest(1, "Draft");
        PutTest(2, "test1", "ISTX", CTime(2026, 11, 28, 23, 59, 0));
    }

    // Clicks line index of the list.
    static void ClickLine(CListBox& list, int index)
    {
        CRect r;
        // A failed ASSERT returns from this helper alone and the calling test goes on. It can
        // stand here because the helper is void; in a lambda that returns a dialog result it would
        // not compile.
        ASSERT_NE(list.GetItemRect(index, &r), LB_ERR);
        EXPECT_TRUE(harness::Click(&list, r.CenterPoint()));
    }

    // A missing control and a control of another class both give "(no panel)", so a wrong id shows
    // up as a failed caption comparison and not as a null pointer being followed.
    static CString PanelCaption(CDialog& dlg, int id)
    {
        auto* panel = dynamic_cast<CSSPNCtrl*>(dlg.GetDialogItem(id));
        return panel ? panel->GetCaption() : CString("(no panel)");
    }
};

// A line is four fields parted by tabs: mark, type, name, date. The mark appears for the slot
// whose name equals the active name, and a test not evaluated has a single blank for its type and
// its date.
TEST_F(TestDialogsTest, TestLinesMarkTheActiveTestAndLeaveTypeAndDateBlankUntilEvaluated)
{
    PutThreeTests();
    std::strcpy(m_pFrame->m_szActiveName, "Spring");
    const CTestLister lister(m_pFrame);
    EXPECT_STREQ(lister.FormatTestLine(m_pFrame->m_tests[0]), "Use This Type -->\tENFP\tSpring\t03/04/26");
    EXPECT_STREQ(lister.FormatTestLine(m_pFrame->m_tests[1]), "\t \tDraft\t ");
    EXPECT_STREQ(lister.FormatTestLine(m_pFrame->m_tests[2]), "\tISTX\ttest1\t11/28/26");

    // The X-Type line comes first, and only where it is asked for.
    std::strcpy(m_pFrame->m_szXTypeCode, "INTJ");
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_USETABSTOPS, CRect(0, 0, 200, 100), m_pFrame, 1));
    lister.FillTestList(list, TRUE);
    EXPECT_EQ(ListBoxTexts(&list), (Lines{"Use This Type -->\tINTJ", "Use This Type -->\tENFP\tSpring\t03/04/26",
                                          "\t \tDraft\t ", "\tISTX\ttest1\t11/28/26"}));
    // Emptied first, so that the count of 3 is what the second fill alone adds: the three slots
    // without the X-Type line.
    list.ResetContent();
    lister.FillTestList(list, FALSE);
    EXPECT_EQ(list.GetCount(), 3);
}

// A name counts only when a tab closes it: "a\tb\tc" has a third field but no third tab and gives
// an empty name. Leading blanks belong to the name and are kept.
TEST_F(TestDialogsTest, TheNameIsTheThirdFieldAndTheXTypeLineHasNone)
{
    const struct {
        const char* line;
        const char* name;
    } cases[] = {
        {"Use This Type -->\tENFP\tSpring\t03/04/26", "Spring"},
        {"\t \t  two words\t ", "  two words"},
        {"Use This Type -->\tINTJ", ""},
        {"a\tb\tc", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_STREQ(CTestLister::ExtractTestName(c.line), c.name);
    }
}

TEST_F(TestDialogsTest, OpenTestListsTheSavedTestsAndStaysOpenUntilOneIsSelected)
{
    PutThreeTests();
    std::strcpy(m_pFrame->m_szXTypeCode, "INTJ");   // never offered for opening
    m_boxes.Expect("Select the test you'd like to open.", IDOK);

    Lines lines;
    CString headers[3];
    COLORREF headerColor = 0;
    bool openAfterRefusal = false;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(COpenTestDlg::IDD, [&](CDialog& dlg) {
        auto& open = static_cast<COpenTestDlg&>(dlg);
        EXPECT_EQ(TextOf(&dlg), "Open Test");
        lines = ListBoxTexts(&open.GetTestList());
        headers[0] = PanelCaption(dlg, IDC_PTYPE_HEADER_TYPE);
        headers[1] = PanelCaption(dlg, IDC_PTYPE_HEADER_NAME);
        headers[2] = PanelCaption(dlg, IDC_PTYPE_HEADER_DATE);
        headerColor = static_cast<CSSPNCtrl*>(dlg.GetDialogItem(IDC_PTYPE_HEADER_NAME))->GetBackColor();
        EXPECT_TRUE(harness::ClickControl(&dlg, IDOK));
        // No pending result after OK means the dialog refused to close; the message box expected
        // above was answered during that click.
        openAfterRefusal = !dlg.GetPendingModalResult().has_value();
        ClickLine(open.GetTestList(), 2);
        EXPECT_TRUE(harness::ClickControl(&dlg, IDOK));
        // Should the second OK be refused too, the script cancels, so DoModal still returns and
        // its IDOK check fails.
        return dlg.GetPendingModalResult().value_or(IDCANCEL);
    });
    COpenTestDlg dlg(m_pFrame);
    EXPECT_EQ(dlg.DoModal(), IDOK);

    EXPECT_EQ(lines, (Lines{"\tENFP\tSpring\t03/04/26", "\t \tDraft\t ", "\tISTX\ttest1\t11/28/26"}));
    EXPECT_STREQ(headers[0], "   Type   ");
    EXPECT_STREQ(headers[1], "     Test Name     ");
    EXPECT_STREQ(headers[2], "    Date    ");
    EXPECT_EQ(headerColor, GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_STREQ(dlg.GetChosenName(), "test1");
}

TEST_F(TestDialogsTest, TheNameDialogRefusesAnEmptyOrBlankNameAndKeepsLeadingBlanks)
{
    const struct {
        const char* typed;
        const char* refusal;   // null: accepted
    } cases[] = {
        {"", "Please enter a name for the test."},
        {"   ", "The test name must contain characters."},
        {"  Fall term", nullptr},
        {"abcdefghijklmnopq", nullptr},   // the field takes 14 characters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        // A new script for each case, so that Count starts from zero and can be compared with 0 or
        // 1.
        harness::CScriptedMessageBoxes boxes;
        if (c.refusal)
            boxes.Expect(c.refusal, IDOK);
        CString caption;
        bool focusInField = false;
        bool openAfterOK = false;
        harness::CScriptedDialogs dialogs;
        dialogs.AnswerOnce(CTestNameDlg::IDD, [&](CDialog& dlg) {
            caption = TextOf(&dlg).c_str();
            CWnd* field = dlg.GetDialogItem(IDC_PTYPE_NAME_EDIT);
            focusInField = field && CWnd::GetFocus() == field;
            // The field opens with the preset name, which has to go or the typed text would join
            // it.
            field->SetWindowText("");
            harness::TypeText(field, c.typed);
            EXPECT_TRUE(harness::ClickControl(&dlg, IDOK));
            openAfterOK = !dlg.GetPendingModalResult().has_value();
            // A refused name leaves no pending result, so the IDCANCEL seen below comes from this
            // fallback and not from the dialog.
            return dlg.GetPendingModalResult().value_or(IDCANCEL);
        });
        CTestNameDlg dlg(m_pFrame, "Rename Test");
        dlg.m_strName = "Test2";
        const int result = dlg.DoModal();

        EXPECT_STREQ(caption, "Rename Test");
        EXPECT_TRUE(focusInField);
        EXPECT_EQ(boxes.Count(), c.refusal ? 1 : 0);
        EXPECT_FALSE(boxes.HadUnexpected());
        if (c.refusal) {
            EXPECT_TRUE(openAfterOK);
            EXPECT_EQ(result, IDCANCEL);
        } else {
            EXPECT_EQ(result, IDOK);
            // The seventeen letters typed come back as the first fourteen, "abcdefghijklmn"; the
            // shorter "  Fall term" comes back whole, blanks included.
            EXPECT_STREQ(dlg.m_strName, CString(c.typed).Left(14));
        }
    }
}

TEST_F(TestDialogsTest, TheNameDialogIsBlackOnButtonFaceWithItsFieldOnWhite)
{
    // The start value has its high byte set, which no RGB colour has, so a pixel that was never
    // read cannot pass for white.
    COLORREF face = 0xFFFFFFFF, field = 0xFFFFFFFF;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CTestNameDlg::IDD, [&](CDialog& dlg) {
        CWnd* edit = dlg.GetDialogItem(IDC_PTYPE_NAME_EDIT);
        CRect r;
        edit->GetClientRect(&r);
        // Read near the right end of the field, clear of its border and of text that starts at the
        // left.
        field = harness::PixelAt(edit, CPoint(r.right - 3, r.bottom / 2));
        face = harness::PixelAt(&dlg, CPoint(2, 2));
        return IDCANCEL;
    });
    CTestNameDlg dlg(m_pFrame, "Save Test");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(face, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(field, g_StockColors[SC_WHITE]);
}

}   // namespace
