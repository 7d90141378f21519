#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/core/ModalLoop.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/InstanceLock.h"
#include "platform/ui/desktop/SessionEnd.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/dialogs/MessageBoxPresenter.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr DWORD kChildVisible = 0x50000000;
constexpr UINT kTemplate = 7301;
constexpr int kEdit = 101;
constexpr DialogItemTemplate kItems[] = {
    {DialogControlKind::Edit, "", kEdit, "", 5, 5, 100, 12, kChildVisible | WS_BORDER | WS_TABSTOP, {}},
    {DialogControlKind::DefPushButton,
     "",
     IDOK,
     "OK",
     5,
     25,
     50,
     14,
     kChildVisible | WS_TABSTOP | BS_DEFPUSHBUTTON,
     {}},
    {DialogControlKind::Button, "", IDCANCEL, "Cancel", 60, 25, 50, 14, kChildVisible | WS_TABSTOP, {}},
};
constexpr DialogTemplate kDialogs[] = {
    {kTemplate, "Question", 120, 45, "MS Sans Serif", 8, 0x80C800C0u, kItems, int(std::size(kItems))},
};
constexpr CResourceModule kModule{"modal end test", kDialogs, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

// The main window: it logs each update of its bars' command states.
class CLoggingMain : public CWnd {
public:
    Log* m_pLog = nullptr;

protected:
    LRESULT OnIdleUpdate(WPARAM, LPARAM)
    {
        m_pLog->push_back("bars updated");
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CLoggingMain, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

class ModalEnd : public UiTest {
protected:
    void SetUp() override
    {
        CResourceTables::Register(&kModule);
        main.m_pLog = &log;
        ASSERT_TRUE(main.Create("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, Rect(0, 0, 400, 300), nullptr));
        app.m_pMainWnd = &main;
        // A loop that never ends fails the test instead of hanging it.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { PostQuitMessage(-1); });
        watchdog.start(10000);
    }
    void TearDown() override
    {
        SetModalDialogHook(nullptr);
        CMessageBoxPresenter::SetShownHook(nullptr);
        CSessionEnd::Uninstall();
        app.m_pMainWnd = nullptr;
        CResourceTables::Unregister(&kModule);
    }

    // The dialog, its loop running; inside it, once, what runs.
    int RunDialog(CDialog& dialog, std::function<void(CDialog&)> inside)
    {
        SetModalDialogHook([inside](CDialog& dlg) -> std::optional<int> {
            QTimer::singleShot(0, dlg.GetWidget(), [inside, &dlg] { inside(dlg); });
            return std::nullopt;
        });
        const int result = dialog.DoModal();
        SetModalDialogHook(nullptr);
        return result;
    }

    CWinApp app;
    CLoggingMain main;
    Log log;
    QTimer watchdog;
};

// The end of the session while a box is up inside a dialog: the box
// answers none of its buttons, the dialog is cancelled, and the close runs
// only once both loops have returned, its own questions answered at once.
TEST_F(ModalEnd, TheSessionEndEndsEveryLoopAndClosesOnceTheyHaveReturned)
{
    const UINT types[] = {MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL, MB_YESNO | MB_DEFBUTTON2, MB_RETRYCANCEL};
    for (const UINT type : types) {
        SCOPED_TRACE(type);
        Log steps;
        int closes = 0;
        CSessionEnd::Install([&] {
            ++closes;
            steps.push_back("close at depth " + std::to_string(CModalLoopScope::GetDepth()));
            // A question the close asks (save the work?) waits for nobody.
            CMessageBoxPresenter::SetShownHook(nullptr);
            steps.push_back("its question: " +
                            std::to_string(CMessageBoxPresenter::Show(nullptr, "Save?", "Vocatrix", MB_YESNO)));
            return TRUE;
        });
        CMessageBoxPresenter::SetShownHook([](QWidget*) { ASSERT_EQ(std::raise(SIGTERM), 0); });
        CDialog dialog(kTemplate);
        const int result = RunDialog(dialog, [&](CDialog&) {
            const int answer = CMessageBoxPresenter::Show(nullptr, "Delete this user?", "Vocatrix", type);
            const std::vector<int> buttons = CMessageBoxPresenter::ButtonsOf(type);
            EXPECT_EQ(std::count(buttons.begin(), buttons.end(), answer), 0) << "answered " << answer;
            steps.push_back("box returned");
        });
        steps.push_back("dialog returned " + std::to_string(result));
        ASSERT_TRUE(PumpUntil([&] { return closes > 0; }));
        EXPECT_EQ(steps, (Log{"box returned", "dialog returned 2", "close at depth 0", "its question: 0"}));
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(CModalLoopScope::IsEnding());
        CSessionEnd::Uninstall();
        CMessageBoxPresenter::SetShownHook(nullptr);
    }
}

// A loop that begins while the end waits for the loops to return (the
// next login dialog after a box) ends at once too, and the close still
// runs once, after it.
TEST_F(ModalEnd, ALoopBegunWhileTheEndWaitsEndsAtOnce)
{
    Log steps;
    CSessionEnd::Install([&] {
        steps.push_back("close");
        return TRUE;
    });
    CMessageBoxPresenter::SetShownHook([](QWidget*) { ASSERT_EQ(std::raise(SIGTERM), 0); });
    steps.push_back("box " + std::to_string(CMessageBoxPresenter::Show(nullptr, "Damaged", "Vocatrix", MB_OK)));
    CMessageBoxPresenter::SetShownHook(nullptr);
    CDialog dialog(kTemplate);
    steps.push_back("dialog " + std::to_string(RunDialog(dialog, [](CDialog&) {})));
    ASSERT_TRUE(PumpUntil([&] { return steps.size() == 3; }));
    EXPECT_EQ(steps, (Log{"box 0", "dialog 2", "close"}));
    EXPECT_TRUE(CSessionEnd::IsEnding());
}

// A box asked for inside a modal dialog belongs to that dialog, not to the
// main window; afterwards the control that had the focus has it again.
TEST_F(ModalEnd, ABoxBelongsToTheActiveModalDialogWhichGetsItsFocusBack)
{
    QWidget* ownerOfBox = nullptr;
    QWidget* dialogWidget = nullptr;
    CMessageBoxPresenter::SetShownHook([&](QWidget* box) {
        ownerOfBox = box->parentWidget();
        CMessageBoxPresenter::PressDefaultButton();
    });
    CDialog dialog(kTemplate);
    QWidget* edit = nullptr;
    bool editHadFocus = false;
    RunDialog(dialog, [&](CDialog& dlg) {
        CWnd* control = dlg.GetDialogItem(kEdit);
        edit = control->GetWidget();
        dialogWidget = dlg.GetWidget();
        dlg.GotoDlgCtrl(control);
        EXPECT_EQ(CDialog::GetActiveModalDialog(), &dlg);
        CMessageBoxPresenter::Show(nullptr, "The user name is already being used.", "Vocatrix", MB_OK);
        const QWidget* focused = edit->window()->focusWidget();
        editHadFocus = focused && (focused == edit || edit->isAncestorOf(focused)) && CWnd::GetFocus() == control;
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(ownerOfBox, dialogWidget);
    EXPECT_TRUE(editHadFocus);
    EXPECT_EQ(CDialog::GetActiveModalDialog(), nullptr);

    // Without a modal dialog the box belongs to the main window.
    CMessageBoxPresenter::Show(nullptr, "Plain", "Vocatrix", MB_OK);
    EXPECT_EQ(ownerOfBox, main.GetWidget());
}

// A second start brings the program forward with the dialog that waits
// for an answer in front, not the main window behind it.
TEST_F(ModalEnd, ASecondStartBringsTheActiveModalDialogToTheFront)
{
    CDialog dialog(kTemplate);
    bool dialogInFront = false;
    RunDialog(dialog, [&](CDialog& dlg) {
        main.GetWidget()->activateWindow();
        PumpUntil([&] { return QApplication::activeWindow() == main.GetWidget(); }, 1000);
        ActivateMainWindow();
        dialogInFront = PumpUntil([&] { return QApplication::activeWindow() == dlg.GetWidget(); }, 2000);
        dlg.EndDialog(IDOK);
    });
    EXPECT_TRUE(dialogInFront);
}

// The user cannot resize or maximise a dialog or a box; the program's own
// resizing of a dialog still works.
TEST_F(ModalEnd, DialogsAndBoxesTakeOnlyTheSizesTheProgramGives)
{
    const auto fixed = [](const QWidget* widget) {
        return widget->minimumSize() == widget->maximumSize() && widget->minimumSize() == widget->size() &&
               !(widget->windowFlags() & Qt::WindowMaximizeButtonHint);
    };
    CDialog dialog(kTemplate);
    RunDialog(dialog, [&](CDialog& dlg) {
        EXPECT_TRUE(fixed(dlg.GetWidget()));
        CRect before;
        dlg.GetWindowRect(&before);
        dlg.MoveWindow(before.left, before.top, before.Width() + 60, before.Height() + 40);
        CRect after;
        dlg.GetWindowRect(&after);
        EXPECT_EQ(after.Width(), before.Width() + 60);
        EXPECT_EQ(after.Height(), before.Height() + 40);
        EXPECT_TRUE(fixed(dlg.GetWidget()));
        dlg.EndDialog(IDOK);
    });
    bool boxFixed = false;
    CMessageBoxPresenter::SetShownHook([&](QWidget* box) {
        boxFixed = fixed(box);
        CMessageBoxPresenter::PressDefaultButton();
    });
    CMessageBoxPresenter::Show(nullptr, "A longer text that takes a few words to say.", "Vocatrix", MB_YESNO);
    EXPECT_TRUE(boxFixed);
}

// The idle pass does not run inside a loop: the bars' states are updated
// when one starts (nobody is logged in behind the login dialog) and when
// it ends.
TEST_F(ModalEnd, TheBarsUpdateWhenALoopStartsAndWhenItEnds)
{
    CMessageBoxPresenter::SetShownHook([&](QWidget*) {
        log.push_back("box up");
        CMessageBoxPresenter::PressDefaultButton();
    });
    log.clear();
    CMessageBoxPresenter::Show(nullptr, "text", "Vocatrix", MB_OK);
    EXPECT_EQ(log, (Log{"bars updated", "box up", "bars updated"}));

    log.clear();
    CDialog dialog(kTemplate);
    RunDialog(dialog, [&](CDialog& dlg) {
        log.push_back("dialog runs");
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(log, (Log{"bars updated", "dialog runs", "bars updated"}));
}

}   // namespace
