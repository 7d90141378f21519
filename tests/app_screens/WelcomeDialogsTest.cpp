/*
 * Checks the welcome message dialog and the dialog that edits its settings, covering layout, title
 * bar, texts and what reaches the options. Tests register a callback for a dialog id and then call
 * DoModal; the callback reads or operates the open dialog and returns the code it closes with.
 * Results are copied into local variables, because the controls can be inspected only while the
 * dialog is open. The settings tests hand a CAppOptions to the dialog and afterwards look at which
 * members changed.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "app/AppOptions.h"
#include "app/screens/WelcomeAdminDlg.h"
#include "app/screens/WelcomeMsgDlg.h"
#include "generated/FrameworkResources.h"
#include "generated/ShellResources.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/harness/TestHarness.h"
#include "vocabulary/AttrTables.h"

namespace {

// A rectangle of a dialog's control in the dialog's client coordinates.
CRect ItemRect(CDialog& dlg, int id)
{
    // GetWindowRect answers in screen coordinates. Converting them makes the result comparable
    // with the client rectangle and between two runs, wherever the dialog was placed.
    CRect rect;
    dlg.GetDialogItem(id)->GetWindowRect(&rect);
    dlg.ScreenToClient(&rect);
    return rect;
}

CString ItemText(CDialog& dlg, int id)
{
    CString text;
    // The control is used unchecked, so the id must exist in the dialog.
    dlg.GetDialogItem(id)->GetWindowText(text);
    return text;
}

class WelcomeDialogsTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        RegisterShellResources();
    }
};

// What the welcome dialog looked like while it was open.
struct WelcomeLayout {
    CRect edit;
    CRect button;
    CRect client;
    int lineHeight = 0;
    bool scrollBar = false;
    CString heading;
    COLORREF headingBack = 0;
    CString text;
    LONG fontHeight = 0;
};

// Opens the welcome dialog once with these texts, measures it from inside the callback and closes
// it with OK. It returns a value, so it can use only the non-fatal EXPECT checks; the fatal ASSERT
// ones need a void function.
WelcomeLayout ShowWelcome(const CString& heading, const CString& text)
{
    WelcomeLayout layout;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CWelcomeMsgDlg::IDD, [&layout](CDialog& dlg) {
        auto& welcome = static_cast<CWelcomeMsgDlg&>(dlg);
        layout.edit = ItemRect(dlg, IDC_WELCOME_TEXT);
        layout.button = ItemRect(dlg, IDOK);
        dlg.GetClientRect(&layout.client);
        layout.lineHeight = welcome.m_editMessage.GetLineHeight();
        // The style bit tells whether the edit has a vertical scroll bar.
        layout.scrollBar = (welcome.m_editMessage.GetStyle() & WS_VSCROLL) != 0;
        layout.heading = welcome.m_panelHeading.GetCaption();
        layout.headingBack = welcome.m_panelHeading.GetBackColor();
        layout.text = welcome.m_editMessage.GetText();
        LOGFONT font{};
        welcome.m_font.GetLogFont(&font);
        layout.fontHeight = font.lfHeight;
        return IDOK;
    });
    CWelcomeMsgDlg dlg(heading, text);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dialogs.HadUnexpected());
    return layout;
}

TEST_F(WelcomeDialogsTest, WelcomeDialogGrowsWithItsTextKeepingContinueTwelvePixelsBelow)
{
    std::string twelveLines;
    // The last line gets no line break, which would otherwise add an empty thirteenth line to the
    // expected height.
    for (int i = 1; i <= 12; ++i)
        twelveLines += "Line " + std::to_string(i) + (i < 12 ? "\r\n" : "");
    std::string paragraph;
    // Sixty copies of a 38-character sentence make 2280 characters without a line break, so any
    // further lines come from wrapping alone.
    for (int i = 0; i < 60; ++i)
        paragraph += "Our counsellors are glad to meet you. ";

    struct Case {
        const char* name;
        std::string text;
        int lines;   // 0: wrapped, more than the explicit lines
    };
    const Case cases[] = {
        {"one line", "Welcome to the career services office.", 1},
        {"twelve short lines", twelveLines, 12},
        {"one long wrapped paragraph", paragraph, 0},
    };
    // A one-line message serves as the baseline: longer texts may change the height, but not the
    // width or the button's horizontal place.
    const WelcomeLayout shortest = ShowWelcome("Hi", "One line.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WelcomeLayout layout = ShowWelcome("Welcome", c.text.c_str());
        // A line height of zero would make the height formulas below meaningless, so the test
        // stops here.
        ASSERT_GT(layout.lineHeight, 0);
        // Two pixels of margin above the first line, then the lines, then
        // two more pixels.
        if (c.lines > 0)
            EXPECT_EQ(layout.edit.Height(), 2 + c.lines * layout.lineHeight + 2);
        else
            EXPECT_GT(layout.edit.Height(), 4 + 3 * layout.lineHeight);
        // The edit has grown to hold the whole text, so it needs no scrolling.
        EXPECT_FALSE(layout.scrollBar);
        EXPECT_EQ(layout.button.top, layout.edit.bottom + CWelcomeMsgDlg::kButtonGap);
        EXPECT_EQ(layout.button.left, shortest.button.left);
        // The 24 pixels are the twelve of the gap above the button and twelve more below it.
        EXPECT_EQ(layout.client.Height(), layout.edit.bottom + layout.button.Height() + 24);
        EXPECT_EQ(layout.client.Width(), shortest.client.Width());
        EXPECT_EQ(layout.edit.Width(), shortest.edit.Width());
        // Twelve lines make the edit eleven line heights taller than the baseline, and the window
        // must grow with it. A single line must give exactly the baseline height.
        if (c.lines != 1)
            EXPECT_GT(layout.client.Height(), shortest.client.Height());
        else
            EXPECT_EQ(layout.client.Height(), shortest.client.Height());
    }
}

// The welcome message has no caption, so its window has no title bar that
// could show a name of its own; the settings dialog keeps its caption.
TEST_F(WelcomeDialogsTest, TheWelcomeMessageHasNoTitleBar)
{
    struct Seen {
        Qt::WindowFlags flags;
        QString title;
    };
    const auto seenOf = [](CDialog& dlg) {
        const QWidget* widget = dlg.GetWidget();
        // Without a widget the flags stay empty, and the check for CustomizeWindowHint below then
        // fails.
        return widget ? Seen{widget->windowFlags(), widget->windowTitle()} : Seen{};
    };
    Seen welcome, settings;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CWelcomeMsgDlg::IDD, [&](CDialog& dlg) {
        welcome = seenOf(dlg);
        return IDOK;
    });
    dialogs.AnswerOnce(CWelcomeAdminDlg::IDD, [&](CDialog& dlg) {
        settings = seenOf(dlg);
        return IDCANCEL;
    });
    // The temporary dialog lives until the end of the full statement, so it outlasts its own
    // DoModal call.
    CWelcomeMsgDlg("Welcome", "Text").DoModal();
    CAppOptions options;
    CWelcomeAdminDlg(options).DoModal();
    EXPECT_FALSE(dialogs.HadUnexpected());

    // In Qt, CustomizeWindowHint switches off the default title bar hints. The bar is gone only if
    // WindowTitleHint has not been added back, so both flags are checked.
    EXPECT_TRUE(welcome.flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(welcome.flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(welcome.title.isEmpty());
    // Only the two conditions together would mean a missing title bar, so either one alone is
    // accepted.
    EXPECT_FALSE(settings.flags.testFlag(Qt::CustomizeWindowHint) && !settings.flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(settings.title, QString("Welcome Message Administration"));
}

TEST_F(WelcomeDialogsTest, WelcomeDialogShowsTheHeadingOnWhiteYellowAndTheTextAtTenPoints)
{
    const WelcomeLayout layout = ShowWelcome("Welcome to Vocatrix!", "Please see a counsellor.\r\nRoom 12.");
    EXPECT_STREQ(layout.heading, "Welcome to Vocatrix!");
    EXPECT_EQ(layout.headingBack, g_StockColors[SC_WHITE_YELLOW]);
    EXPECT_STREQ(layout.text, "Please see a counsellor.\r\nRoom 12.");
    // 10 * 96 / 72 is 13.3, cut to 13. The negative sign asks for that character height rather
    // than the height of the whole cell.
    EXPECT_EQ(layout.fontHeight, -13);   // 10 points at 96 pixels per inch
}

// The settings dialog, left with OK or with Cancel after a preview.
TEST_F(WelcomeDialogsTest, PreviewTakesTheTextsAtOnceAndOnlyOkTakesTheSwitch)
{
    struct Case {
        const char* name;
        int leaveWith;
        BOOL displayAfter;
    };
    const Case cases[] = {
        {"cancelled after the preview", IDCANCEL, FALSE},
        {"confirmed with OK", IDOK, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAppOptions options;
        // The switch starts off, so clicking the check box once turns it on in the dialog. TRUE in
        // the options afterwards can then come only from this run.
        options.m_bDisplayMsg = FALSE;
        options.m_strWelcomeHdr = "Old heading";
        options.m_strWelcomeMsg = "Old text";

        CString previewHeading, previewText;
        harness::CScriptedDialogs dialogs;
        // This dialog is opened by the preview click inside the settings callback, so its answer
        // has to be registered before the settings dialog runs.
        dialogs.AnswerOnce(CWelcomeMsgDlg::IDD, [&](CDialog& dlg) {
            auto& welcome = static_cast<CWelcomeMsgDlg&>(dlg);
            previewHeading = welcome.m_panelHeading.GetCaption();
            previewText = welcome.m_editMessage.GetText();
            return IDOK;
        });
        CString shownHeading;
        dialogs.AnswerOnce(CWelcomeAdminDlg::IDD, [&](CDialog& dlg) {
            shownHeading = ItemText(dlg, IDC_WELCOME_HEADING_EDIT);
            // Both edits are changed and the box is clicked before the preview, so the preview has
            // new values of all three to work with.
            dlg.GetDialogItem(IDC_WELCOME_HEADING_EDIT)->SetWindowText("New heading");
            dlg.GetDialogItem(IDC_WELCOME_TEXT_EDIT)->SetWindowText("New text\r\nSecond line");
            EXPECT_TRUE(harness::ClickControl(&dlg, IDC_WELCOME_DISPLAY));
            EXPECT_TRUE(harness::ClickControl(&dlg, IDC_WELCOME_PREVIEW));
            // For OK the real button is clicked as well; for Cancel the returned code alone ends
            // the dialog.
            if (c.leaveWith == IDOK) {
                EXPECT_TRUE(harness::ClickControl(&dlg, IDOK));
            }
            return c.leaveWith;
        });
        CWelcomeAdminDlg dlg(options);
        EXPECT_EQ(dlg.DoModal(), c.leaveWith);
        EXPECT_FALSE(dialogs.HadUnexpected());

        EXPECT_STREQ(shownHeading, "Old heading");
        EXPECT_STREQ(previewHeading, "New heading");
        EXPECT_STREQ(previewText, "New text\r\nSecond line");
        // The texts are expected in both cases: the preview has already stored them, and
        // cancelling does not bring the old ones back. The switch differs, staying FALSE after
        // Cancel despite the click.
        EXPECT_STREQ(options.m_strWelcomeHdr, "New heading");
        EXPECT_STREQ(options.m_strWelcomeMsg, "New text\r\nSecond line");
        EXPECT_EQ(options.m_bDisplayMsg, c.displayAfter);
    }
}

TEST_F(WelcomeDialogsTest, SettingsDialogLimitsTheEditsAndShowsTheSwitch)
{
    CAppOptions options;
    options.m_bDisplayMsg = TRUE;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CWelcomeAdminDlg::IDD, [](CDialog& dlg) {
        auto* heading = dynamic_cast<CEdit*>(dlg.GetDialogItem(IDC_WELCOME_HEADING_EDIT));
        auto* text = dynamic_cast<CEdit*>(dlg.GetDialogItem(IDC_WELCOME_TEXT_EDIT));
        auto* check = dynamic_cast<CButton*>(dlg.GetDialogItem(IDC_WELCOME_DISPLAY));
        EXPECT_NE(heading, nullptr);
        EXPECT_NE(text, nullptr);
        EXPECT_NE(check, nullptr);
        // A fatal ASSERT cannot be used in a callback that returns a value, so missing controls
        // are reported above and the callback leaves before using them.
        if (!heading || !text || !check)
            return IDCANCEL;
        EXPECT_EQ(heading->GetLimitText(), 60u);
        EXPECT_EQ(text->GetLimitText(), 1600u);
        EXPECT_EQ(check->GetCheck(), BST_CHECKED);
        return IDCANCEL;
    });
    CWelcomeAdminDlg dlg(options);
    dlg.DoModal();
    // The dialog was cancelled, so the switch must still be what it was.
    EXPECT_EQ(options.m_bDisplayMsg, TRUE);
}

TEST_F(WelcomeDialogsTest, LoadTemplateAsksFirstAndReplacesTheTextsOnlyOnOk)
{
    const char* const question =
        "This will replace the current message text (which will be lost)\rwith the default message template.  Do you "
        "want to continue?";
    struct Case {
        int answer;
        bool replaced;
    };
    for (const Case& c : {Case{IDOK, true}, Case{IDCANCEL, false}}) {
        SCOPED_TRACE(c.answer);
        CAppOptions options;
        options.m_strWelcomeHdr = "Mine";
        options.m_strWelcomeMsg = "My text";
        harness::CScriptedMessageBoxes boxes;
        // Registered before the dialog opens, because the click on the template button raises the
        // question while the callback is running.
        boxes.Expect(question, c.answer);
        CString heading, text;
        harness::CScriptedDialogs dialogs;
        dialogs.AnswerOnce(CWelcomeAdminDlg::IDD, [&](CDialog& dlg) {
            EXPECT_TRUE(harness::ClickControl(&dlg, IDC_WELCOME_LOAD_TEMPLATE));
            // The question has been answered by the time the click returns, so the edits already
            // show its outcome.
            heading = ItemText(dlg, IDC_WELCOME_HEADING_EDIT);
            text = ItemText(dlg, IDC_WELCOME_TEXT_EDIT);
            return IDCANCEL;
        });
        CWelcomeAdminDlg dlg(options);
        dlg.DoModal();

        // The test must stop here if no box came up, since the first one is read by index below.
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_FALSE(boxes.HadUnexpected());
        // The type packs the button set, the default button and the icon into separate bit groups,
        // so each is masked out on its own. Zero in the icon group means no icon.
        const UINT type = boxes.Boxes()[0].type;
        EXPECT_EQ(type & MB_TYPEMASK, MB_OKCANCEL);
        EXPECT_EQ(type & MB_DEFMASK, MB_DEFBUTTON2);   // Cancel is the default
        EXPECT_EQ(type & MB_ICONMASK, 0u);
        // Only the edits are compared with the template. The options keep "Mine" even when the
        // question was answered with OK, because the settings dialog itself is cancelled.
        EXPECT_STREQ(heading, c.replaced ? CAppOptions::DefaultWelcomeHeading() : "Mine");
        EXPECT_STREQ(text, c.replaced ? CAppOptions::DefaultWelcomeText() : "My text");
        // Cancelling the dialog keeps the options.
        EXPECT_STREQ(options.m_strWelcomeHdr, "Mine");
    }
}

}   // namespace
