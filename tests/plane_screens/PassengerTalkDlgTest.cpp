// The passengers' conversation dialog: its buttons in and out of the
// tour, how it ends, where it goes beside the cabin picture, and the hint
// that more text lies below.
#include <gtest/gtest.h>

#include <string>

#include "app/AppPaths.h"
#include "plane/screens/PassengerTalkDlg.h"
#include "plane/screens/PlaneScreens.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/frames/ScrollView.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/PlaneIds.h"

namespace {

// These tests run the passenger conversation dialog modally, with a scripted answer standing in
// for the user. Each answer is queued on m_dialogs before DoModal; its callback then inspects and
// drives the live dialog, and DoModal's result is compared afterwards. The fixture points the
// program folder at the build output, where the conversation files lie, and puts it back at the
// end. Placement beside the picture is checked on a static function, without a window.
class PassengerTalkDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterPlaneScreens();
        m_oldFolder = GetProgramFolder();
        SetProgramFolder(VX_BINARY_DIR);
    }
    void TearDown() override
    {
        // Posted messages and a pending quit would otherwise reach the next test's message loop.
        harness::DeliverPosted();
        CMessageQueue::TakeQuit();
        SetProgramFolder(m_oldFolder.c_str());
    }

    // A missing control reads as empty text, so a comparison fails instead of dereferencing null.
    static CString TextOf(CWnd* wnd)
    {
        CString text;
        if (wnd)
            wnd->GetWindowText(text);
        return text;
    }
    // False means hidden or absent alike; only a true result proves that the control exists.
    static bool Shown(CDialog& dialog, UINT id)
    {
        CWnd* item = dialog.GetDialogItem(static_cast<int>(id));
        return item && item->IsWindowVisible();
    }

    std::string m_oldFolder;
    harness::CScriptedDialogs m_dialogs;
};

TEST_F(PassengerTalkDlgTest, OutsideTheTourOnlyCloseShowsAndEscClosesToo)
{
    // A nonzero key is pressed; with key 0 the button is clicked instead.
    const struct {
        const char* name;
        BOOL tour;
        UINT key;
        UINT button;
        int result;
    } cases[] = {
        {"Close", FALSE, 0, IDOK, IDOK},
        {"Esc", FALSE, VK_ESCAPE, 0, IDCANCEL},
        {"Next", TRUE, 0, IDOK, IDOK},
        {"Stop Listening", TRUE, 0, IDC_STOP_LISTENING, IDCANCEL},
        {"Esc in the tour", TRUE, VK_ESCAPE, 0, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialogs.AnswerOnce(IDD_PASSENGER_TALK, [&](CDialog& dialog) {
            EXPECT_EQ(TextOf(&dialog), CString("Passenger Conversation"));
            EXPECT_EQ(TextOf(dialog.GetDialogItem(IDOK)), CString(c.tour ? "Next" : "Close"));
            EXPECT_EQ(Shown(dialog, IDC_STOP_LISTENING), c.tour != FALSE);
            if (c.key)
                harness::PressKey(&dialog, c.key);
            else
                harness::ClickControl(&dialog, c.button);
            // If the key or click did not end the dialog, -1 matches neither IDOK nor IDCANCEL and
            // the row fails.
            return dialog.GetPendingModalResult().value_or(-1);
        });
        CPassengerTalkDlg dialog("SocialTalk.rtf", FALSE, c.tour, nullptr);
        EXPECT_EQ(dialog.DoModal(), c.result);
    }
    EXPECT_FALSE(m_dialogs.HadUnexpected());
}

TEST_F(PassengerTalkDlgTest, TheTextComesFromItsFileAndTheHintShowsWhileMoreLiesBelow)
{
    // Set at the end of the callback: had it not run, its expectations would be skipped without a
    // failure.
    bool checked = false;
    m_dialogs.AnswerOnce(IDD_PASSENGER_TALK, [&](CDialog& shown) {
        auto& dialog = static_cast<CPassengerTalkDlg&>(shown);
        CRichTextCtrl& text = dialog.GetText();
        CString body;
        text.GetWindowText(body);
        // Find gives -1 when the text is absent, so this shows that the file was read.
        EXPECT_EQ(body.Find("Error reading"), -1);
        EXPECT_GT(body.GetLength(), 400);
        EXPECT_EQ(Shown(dialog, IDC_RICH_TEXT_PLACEHOLDER), false);
        EXPECT_TRUE(Shown(dialog, IDC_TALK_MORE));
        EXPECT_EQ(TextOf(dialog.GetDialogItem(IDC_TALK_MORE)).Left(7), CString("Cont..."));
        // Scrolled to the end, the hint goes; back at the top it returns.
        text.SendMessage(WM_VSCROLL, SB_BOTTOM);
        // Runs whatever the scroll posted, so the hint is looked at in its settled state.
        harness::DeliverPosted();
        EXPECT_FALSE(Shown(dialog, IDC_TALK_MORE));
        text.SendMessage(WM_VSCROLL, SB_TOP);
        harness::DeliverPosted();
        EXPECT_TRUE(Shown(dialog, IDC_TALK_MORE));
        checked = true;
        return IDOK;
    });
    CPassengerTalkDlg dialog("RealistTalk.rtf", TRUE, FALSE, nullptr);
    dialog.DoModal();
    EXPECT_TRUE(checked);

    // A file that is not there: the control's own short message, no hint.
    m_dialogs.AnswerOnce(IDD_PASSENGER_TALK, [&](CDialog& shown) {
        auto& missing = static_cast<CPassengerTalkDlg&>(shown);
        CString body;
        missing.GetText().GetWindowText(body);
        EXPECT_NE(body.Find("Error reading"), -1);
        EXPECT_FALSE(Shown(missing, IDC_TALK_MORE));
        return IDOK;
    });
    CPassengerTalkDlg missing("NoSuchTalk.rtf", TRUE, FALSE, nullptr);
    missing.DoModal();
}

TEST_F(PassengerTalkDlgTest, ADialogForALeftSeatCoversTheRightHalfAndTheOtherWayRound)
{
    const CRect picture(100, 200, 721, 572);   // centre (410, 386)
    const CSize size(281, 400);
    // The top centres the dialog on the picture: 386 - 400 / 2 = 186. For a left seat it starts 40
    // short of the centre, 410 - 40 = 370; for a right seat it ends 44 past it, 173 + 281 = 454.
    // With the limit at 500, a top of 186 would end at 586, so it moves up to 500 - 400 = 100.
    const struct {
        const char* name;
        BOOL left;
        int bottomLimit;
        CPoint at;
    } cases[] = {
        {"left seat", TRUE, 2000, CPoint(370, 186)},
        {"right seat", FALSE, 2000, CPoint(410 - 281 + 44, 186)},
        {"raised above the main window's bottom", TRUE, 500, CPoint(370, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CPassengerTalkDlg::PlaceBeside(picture, size, c.left, c.bottomLimit), c.at);
    }
}

}   // namespace
