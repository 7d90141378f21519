#pragma once
// The whole program in a program folder of its own (ProgramFolder.h) with
// a new user logged in, as the walks through a component need it: the
// login answered with a new name and its password typed twice, the
// definition pop-ups kept quiet, and the program closed as the user closes
// it when the test is over.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "app/AppPaths.h"
#include "app/UserInfo.h"
#include "app/UserRecord.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/BkgndView.h"
#include "app/screens/TestButton.h"
#include "app/screens/UserLoginDlg.h"
#include "app/screens/VocatrixApp.h"
#include "framework/CurrentAccount.h"
#include "framework/DefinitionPopupShow.h"
#include "framework/FormViewEx.h"
#include "framework/MainFrame.h"
#include "framework/TipBalloonDlg.h"
#include "framework/TipGuide.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/ShellIds.h"
#include "tests/app_screens/ProgramFolder.h"

class NewUserSessionTest : public testing::Test {
protected:
    // careerDatabase: the program folder's occ.db (null: one career).
    NewUserSessionTest(const char* user, const char* password, const char* careerDatabase = nullptr)
        : m_folder(careerDatabase), m_user(user), m_password(password)
    {
    }

    // Logs the new user in; the account is open afterwards.
    void SetUp() override
    {
        m_previousPopup = SetDefinitionPopupPresenter(&NoPopup);
        m_dialogs.AnswerOnce(CUserLoginDlg::IDD, [this](CDialog& dlg) {
            dlg.GetDialogItem(IDC_LOGIN_NAME)->SetWindowText(m_user.c_str());
            dlg.GetDialogItem(IDC_LOGIN_PASSWORD)->SetWindowText(m_password.c_str());
            harness::ClickControl(&dlg, IDOK);
            dlg.GetDialogItem(IDC_LOGIN_PASSWORD)->SetWindowText(m_password.c_str());
            harness::ClickControl(&dlg, IDOK);
            return dlg.GetPendingModalResult().value_or(kStayed);
        });
        ASSERT_TRUE(m_app.InitInstance());
        ASSERT_NE(GetCurrentAccount(), nullptr);
    }
    // Closes the program as the user does; it must really go.
    void TearDown() override
    {
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_CLOSE);
        harness::DeliverPosted();
        EXPECT_EQ(AfxGetMainWnd(), nullptr) << "the program closed";
        if (CWnd* main = AfxGetMainWnd())
            main->DestroyWindow();
        CMessageQueue::TakeQuit();
        m_app.ExitInstance();
        SetDefinitionPopupPresenter(m_previousPopup);
    }

    CMainFrame* Main() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }
    // A file of the user's folder.
    std::string UserFile(const char* name) const
    {
        CUserInfo info;
        if (!info.Load())
            return "";
        const CUserRecord* record = info.FindUser(m_user.c_str());
        return record ? std::string(GetDataPath(record->GetFolder())) + "/" + name : std::string();
    }
    // Presses one of the main screen's component buttons; the frame that
    // is active afterwards.
    CMDIChildWnd* PressMainScreenButton(UINT button)
    {
        auto* background = dynamic_cast<CBkgndFrame*>(Main()->GetBackgroundFrame());
        CView* mainScreen = background ? background->GetActiveView() : nullptr;
        if (!mainScreen || !harness::ClickControl(mainScreen, button))
            return nullptr;
        harness::DeliverPosted();
        return Main()->MDIGetActive();
    }

    // Whether a component button of the main screen shows its box checked
    // (green ink in the box).
    bool MainScreenShowsComplete(UINT button)
    {
        auto* background = dynamic_cast<CBkgndFrame*>(Main()->GetBackgroundFrame());
        auto* view = background ? dynamic_cast<CBkgndView*>(background->GetActiveView()) : nullptr;
        CTestButton* shown = view ? view->GetButton(button) : nullptr;
        if (!shown)
            return false;
        const QImage image = harness::GrabClient(shown);
        const int top = image.height() - CTestButton::kBoxFromBottom;
        int green = 0;
        for (int y = top; y < top + CTestButton::kBoxSize && y < image.height(); ++y)
            for (int x = CTestButton::kBoxLeft; x < CTestButton::kBoxLeft + CTestButton::kBoxSize; ++x)
                green += image.pixel(x, y) == qRgb(0x00, 0x80, 0x00);
        return green > 0;
    }
    // A new user's screen opens with its tour: Begin Tips, then Close.
    static void TakeTheTour(CFormViewEx* view)
    {
        CTipGuide* guide = view->GetTipGuide();
        ASSERT_NE(guide, nullptr);
        ASSERT_TRUE(guide->IsIntroPending());
        ASSERT_NE(guide->GetBalloon(), nullptr);
        harness::Click(guide->GetBalloon(), guide->GetBalloon()->GetStripRect().CenterPoint());
        ASSERT_NE(guide->GetBalloon(), nullptr);
        harness::Click(guide->GetBalloon(), guide->GetBalloon()->GetCloseRect().CenterPoint());
        EXPECT_FALSE(guide->IsActive());
    }

    CVocatrixApp m_app;
    TestProgramFolder m_folder;
    harness::CScriptedMessageBoxes m_boxes;
    harness::CScriptedDialogs m_dialogs;

private:
    static constexpr int kStayed = 4242;   // a dialog that did not close itself
    static void NoPopup(const char*, int, int, CPoint, BOOL) {}

    std::string m_user;
    std::string m_password;
    DefinitionPopupPresenter m_previousPopup = nullptr;
};
