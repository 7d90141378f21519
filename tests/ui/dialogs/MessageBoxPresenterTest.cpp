/*
 * Checks message boxes from their type flags to their answer. Pure lookups give the buttons and
 * the default button of a type; the other tests show real boxes and act on them through the shown
 * hook, which runs while Show is still waiting. The hook is shared by all boxes, so the fixture
 * clears it after each test. The last test installs a presenter as the program's handler and goes
 * through AfxMessageBox instead of calling Show.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/MessageBoxPresenter.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

class MessageBoxPresenterTest : public UiTest {
protected:
    // The hooks capture locals of the test by reference, so one left in place would reach dead
    // variables when the next box opens.
    void TearDown() override { CMessageBoxPresenter::SetShownHook(nullptr); }
};

TEST_F(MessageBoxPresenterTest, TypeDecidesTheButtonsAndTheDefault)
{
    struct Case {
        UINT type;
        std::vector<int> buttons;
        int defaultButton;
    };
    // A default number beyond the buttons falls back to the first: MB_OK with MB_DEFBUTTON2 still
    // answers IDOK.
    const Case cases[] = {
        {MB_OK, {IDOK}, IDOK},
        {MB_OK | MB_DEFBUTTON2, {IDOK}, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {IDABORT, IDRETRY, IDIGNORE}, IDIGNORE},
        {MB_YESNOCANCEL | MB_ICONQUESTION, {IDYES, IDNO, IDCANCEL}, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, {IDYES, IDNO}, IDNO},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(CMessageBoxPresenter::ButtonsOf(c.type), c.buttons);
        EXPECT_EQ(CMessageBoxPresenter::DefaultButtonOf(c.type), c.defaultButton);
    }
}

TEST_F(MessageBoxPresenterTest, PressingTheDefaultButtonAnswersIt)
{
    // A second top-level window, there to show that a box disables the program's windows while it
    // is up and enables them afterwards.
    CWnd other;
    ASSERT_TRUE(other.Create("other", WS_POPUP | WS_VISIBLE, Rect(0, 0, 100, 100), nullptr));
    struct Case {
        UINT type;
        int answer;
        QMessageBox::Icon icon;
        int buttonCount;
    };
    const Case cases[] = {
        {MB_OK, IDOK, QMessageBox::NoIcon, 1},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO, QMessageBox::Question, 2},
        {MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_ICONEXCLAMATION, IDCANCEL, QMessageBox::Warning, 3},
        {MB_OKCANCEL | MB_ICONHAND, IDOK, QMessageBox::Critical, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        bool otherDisabled = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        CString text;
        CString caption;
        // What the box looked like is copied out here, since it can be asked only while it is
        // shown; the checks follow once Show has returned.
        CMessageBoxPresenter::SetShownHook([&](QWidget* box) {
            otherDisabled = !other.IsWindowEnabled() && box->isEnabled();
            icon = static_cast<QMessageBox*>(box)->icon();
            buttons = static_cast<int>(static_cast<QMessageBox*>(box)->buttons().size());
            text = CMessageBoxPresenter::GetShownText();
            caption = CMessageBoxPresenter::GetShownCaption();
            EXPECT_TRUE(CMessageBoxPresenter::PressDefaultButton());
            // Should the press go nowhere, the box still ends.
            QTimer::singleShot(3000, box, [box] { static_cast<QMessageBox*>(box)->reject(); });
        });
        // The byte 0x96 is a dash in Windows-1252. It must come back as the same single byte,
        // although the box itself displays Unicode text.
        EXPECT_EQ(CMessageBoxPresenter::Show(&other, "Sure \x96 really?", "Vocatrix", c.type), c.answer);
        EXPECT_TRUE(otherDisabled);
        EXPECT_TRUE(other.IsWindowEnabled());
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, c.buttonCount);
        EXPECT_STREQ(text, "Sure \x96 really?");
        EXPECT_STREQ(caption, "Vocatrix");
    }
    EXPECT_FALSE(CMessageBoxPresenter::PressDefaultButton());   // none is up
}

TEST_F(MessageBoxPresenterTest, ClosingTheBoxAnswersItsCancelButton)
{
    struct Case {
        UINT type;
        int answer;
    };
    // A box without Cancel answers OK when it has one button, else its default.
    const Case cases[] = {
        {MB_OKCANCEL, IDCANCEL}, {MB_OK, IDOK}, {MB_YESNOCANCEL, IDCANCEL}, {MB_YESNO | MB_DEFBUTTON2, IDNO}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Rejecting is what Escape or the close button does to a QMessageBox.
        CMessageBoxPresenter::SetShownHook([](QWidget* box) { static_cast<QMessageBox*>(box)->reject(); });
        EXPECT_EQ(CMessageBoxPresenter::Show(nullptr, "text", "caption", c.type), c.answer);
    }
}

TEST_F(MessageBoxPresenterTest, AsTheProgramsHandlerFrameMessagesTakeTheirCaptionFromTheText)
{
    CMessageBoxPresenter presenter;
    SetMessageBoxHandler(&presenter);
    std::vector<std::pair<std::string, std::string>> shown;
    CMessageBoxPresenter::SetShownHook([&](QWidget*) {
        shown.emplace_back(CMessageBoxPresenter::GetShownCaption().GetString(),
                           CMessageBoxPresenter::GetShownText().GetString());
        CMessageBoxPresenter::PressDefaultButton();
    });
    // Without the frame message help id, the bar is ordinary text and the caption is the program's
    // name. With the id, the part before the bar becomes the caption.
    EXPECT_EQ(AfxMessageBox("Plain|text", MB_YESNO), IDYES);
    EXPECT_EQ(AfxMessageBox("Plane Flight|Save the flight?", MB_YESNO | MB_DEFBUTTON2, HELP_ID_FRAME_MESSAGE), IDNO);
    // The handler is a local object, so it is taken out before the test can end.
    SetMessageBoxHandler(nullptr);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], (std::pair<std::string, std::string>{"Vocatrix", "Plain|text"}));
    EXPECT_EQ(shown[1], (std::pair<std::string, std::string>{"Plane Flight", "Save the flight?"}));
}

}   // namespace
