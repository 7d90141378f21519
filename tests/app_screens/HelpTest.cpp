// The program's help as the user asks for it: F1 on the screens, in a
// control, in a dialog and over a highlighted menu item; help mode and the
// click after it; the Help menu's pages; the search text's syntax help.
// Each check asks the installed help's maps which topic the context opens
// (HelpFolder.h), so it holds for the real help and the tests' own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>

#include "app/AppPaths.h"
#include "app/screens/AboutDlg.h"
#include "app/screens/BkgndView.h"
#include "brainstormer/screens/SearchFilterPage.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchPropSheet.h"
#include "brainstormer/screens/SearchView.h"
#include "framework/ContextHelpMode.h"
#include "framework/FormViewEx.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/help/HelpViewer.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"
#include "tests/app_screens/HelpFolder.h"
#include "tests/app_screens/NewUserSession.h"

namespace {

constexpr DWORD kScreenBase = 0x20000;
constexpr DWORD kCommandBase = 0x10000;

}   // namespace

class HelpTest : public NewUserSessionTest {
protected:
    HelpTest() : NewUserSessionTest("Robin Ashdown", "lantern hill") { m_help = InstallTestHelp(GetProgramFolder()); }

    // The help asked for last was the context's, and the viewer shows the
    // topic the installed maps give it.
    void ExpectHelpFor(DWORD context)
    {
        const CWinApp::HelpRequest& request = m_app.GetLastHelpRequest();
        EXPECT_EQ(request.command, HELP_CONTEXT);
        EXPECT_EQ(request.data, context) << std::hex << "asked 0x" << request.data << ", wanted 0x" << context;
        CHelpViewer* viewer = GetHelpViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->IsOpen());
        EXPECT_EQ(viewer->GetTopic(), InstalledTopic(m_help, context));
    }

    CFormViewEx* MainScreen() { return dynamic_cast<CFormViewEx*>(Main()->GetBackgroundFrame()->GetActiveView()); }
    CFormViewEx* ActiveScreen()
    {
        CMDIChildWnd* frame = Main()->MDIGetActive();
        return frame ? dynamic_cast<CFormViewEx*>(frame->GetActiveView()) : nullptr;
    }
    static DWORD ScreenContext(CFormViewEx* view) { return static_cast<DWORD>(view->GetHelpID()) + kScreenBase; }

    // Runs the step while help mode, which start begins, waits for it.
    static void DuringHelpMode(const std::function<void()>& start, std::function<void()> step)
    {
        QTimer::singleShot(30, std::move(step));
        start();
        harness::DeliverPosted();
    }

    std::string m_help;
};

TEST_F(HelpTest, F1OpensTheTopicOfTheMainScreenAndOfEachComponentsScreen)
{
    // The key reaches the screen that has the focus, as a user's press does.
    ASSERT_NE(MainScreen(), nullptr);
    ASSERT_TRUE(harness::PressKey(MainScreen(), VK_F1));
    ExpectHelpFor(IDD_BKGND_VIEW + kScreenBase);

    for (const UINT button : {CBkgndView::kPTypeButton, CBkgndView::kPlaneButton, CBkgndView::kAnalyzerButton,
                              CBkgndView::kSearchButton, CBkgndView::kAttributesButton}) {
        SCOPED_TRACE(button);
        ASSERT_NE(PressMainScreenButton(button), nullptr);
        CFormViewEx* screen = ActiveScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen, MainScreen());
        ASSERT_TRUE(harness::PressKey(screen, VK_F1));
        ExpectHelpFor(ScreenContext(screen));
        Main()->CloseAllFrames(FALSE);
        harness::DeliverPosted();
        ASSERT_EQ(ActiveScreen(), MainScreen());
    }
}

TEST_F(HelpTest, F1InAControlOpensItsScreensTopicAndTheSyntaxHelpItsOwn)
{
    ASSERT_NE(PressMainScreenButton(CBkgndView::kSearchButton), nullptr);
    auto* frame = dynamic_cast<CSearchFrame*>(Main()->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->ShowView(RUNTIME_CLASS(CSearchView), FALSE));
    auto* view = dynamic_cast<CSearchView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CSearchFilterPage& filter = view->GetSheet()->GetFilterPage();
    ASSERT_TRUE(view->GetSheet()->SetActivePage(&filter));
    harness::DeliverPosted();

    CWnd* text = filter.GetDlgItem(IDC_FILTER_TEXT);
    ASSERT_NE(text, nullptr);
    text->SetFocus();
    ASSERT_TRUE(harness::PressKey(text, VK_F1));
    ExpectHelpFor(ScreenContext(view));

    ASSERT_TRUE(harness::ClickControl(&filter, IDC_FILTER_SYNTAX_HELP));
    ExpectHelpFor(HELP_ID_SEARCH_SYNTAX);
    frame->SetModified(FALSE);
}

TEST_F(HelpTest, F1InADialogOpensTheDialogsTopic)
{
    m_dialogs.AnswerOnce(CAboutDlg::IDD, [](CDialog& dlg) {
        harness::PressKey(&dlg, VK_F1);
        return IDOK;
    });
    ASSERT_TRUE(harness::SendCommand(Main(), ID_APP_ABOUT));
    EXPECT_EQ(m_dialogs.OpenCount(CAboutDlg::IDD), 1);
    ExpectHelpFor(CAboutDlg::IDD + kScreenBase);
}

TEST_F(HelpTest, F1OverAHighlightedMenuItemOpensAFrameworkCommandsTopicElseTheScreens)
{
    struct Case {
        const char* name;
        UINT button;   // the component to open first; 0: the main screen
        UINT item;
        bool framework;
    };
    const Case cases[] = {
        {"About", 0, ID_APP_ABOUT, true},
        {"Index", 0, ID_HELP_INDEX, true},
        {"Help on This Screen", 0, ID_HELP_THIS_SCREEN, false},
        {"Log Out", 0, ID_USER_LOGOUT, false},
        {"a component's Index", CBkgndView::kPlaneButton, ID_HELP_INDEX, true},
        {"a component's Tips", CBkgndView::kPlaneButton, ID_HELP_TIPS, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.button) {
            ASSERT_NE(PressMainScreenButton(c.button), nullptr);
        }
        CFormViewEx* screen = ActiveScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(harness::HighlightMenuItem(Main(), c.item));
        ASSERT_TRUE(harness::PressMenuKey(VK_F1));
        ExpectHelpFor(c.framework ? c.item + kCommandBase : ScreenContext(screen));
        // Help has closed the menu, and the item's command did not run.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(m_dialogs.OpenCount(CAboutDlg::IDD), 0);
        EXPECT_NE(GetCurrentAccount(), nullptr);
        // Once the menu is closed, F1 is the screen's again.
        ASSERT_TRUE(harness::PressKey(Main(), VK_F1));
        ExpectHelpFor(ScreenContext(screen));
        if (c.button) {
            Main()->CloseAllFrames(FALSE);
            harness::DeliverPosted();
        }
    }
}

TEST_F(HelpTest, HelpModeOpensTheTopicOfWhatTheNextClickLandsOnAndEscapeLeavesIt)
{
    CFormViewEx* screen = MainScreen();
    ASSERT_NE(screen, nullptr);
    HCURSOR during = nullptr;

    // Shift+F1, then a click on a component's button: the main screen's
    // topic opens, and the component does not.
    DuringHelpMode([&] { harness::PressKey(Main(), VK_F1, harness::KEY_SHIFT); },
                   [&] {
                       during = GetCursor();
                       harness::ClickControl(screen, CBkgndView::kPlaneButton);
                   });
    EXPECT_EQ(CContextHelpMode::GetActive(), nullptr);
    EXPECT_EQ(during, AfxLoadCursor(IDB_HELP_CURSOR));
    EXPECT_NE(GetCursor(), AfxLoadCursor(IDB_HELP_CURSOR));
    ExpectHelpFor(ScreenContext(screen));
    EXPECT_EQ(ActiveScreen(), screen);

    // The toolbar's button, then About chosen from the menu: its topic,
    // and no About box.
    CBitmapButton& button = Main()->GetBackgroundFrame()->GetHelpButton();
    ASSERT_TRUE(button.IsWindowVisible());
    CRect face;
    button.GetClientRect(&face);
    DuringHelpMode([&] { harness::Click(&button, face.CenterPoint()); },
                   [&] {
                       harness::HighlightMenuItem(Main(), ID_APP_ABOUT);
                       harness::ChooseMenuItem();
                   });
    ExpectHelpFor(ID_APP_ABOUT + kCommandBase);
    EXPECT_EQ(m_dialogs.OpenCount(CAboutDlg::IDD), 0);

    // Escape: no help, and the next click is the screen's again.
    const int requests = m_app.GetLastHelpRequest().count;
    DuringHelpMode([&] { harness::SendCommand(Main(), ID_CONTEXT_HELP); },
                   [&] { harness::PressKey(screen, VK_ESCAPE); });
    EXPECT_EQ(CContextHelpMode::GetActive(), nullptr);
    EXPECT_EQ(m_app.GetLastHelpRequest().count, requests);
}

TEST_F(HelpTest, TheHelpMenusCommandsOpenTheirPagesInTheOneViewerWindow)
{
    const struct {
        UINT command;
        UINT request;
        const char* topic;
    } cases[] = {
        {ID_HELP_INDEX, HELP_INDEX, CHelpViewer::kIndexTopic},
        {ID_HELP_FINDER, HELP_FINDER, CHelpViewer::kContentsTopic},
        {ID_HELP_USING, HELP_HELPONHELP, CHelpViewer::kUsingHelpTopic},
        {ID_DEFAULT_HELP, HELP_FINDER, CHelpViewer::kContentsTopic},
    };
    QWidget* window = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_TRUE(harness::UpdateCommand(Main(), c.command).m_bEnabled.value_or(false));
        ASSERT_TRUE(harness::SendCommand(Main(), c.command));
        EXPECT_EQ(m_app.GetLastHelpRequest().command, c.request);
        CHelpViewer* viewer = GetHelpViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->GetTopic(), c.topic);
        if (!window)
            window = viewer->GetWindow();
        EXPECT_EQ(viewer->GetWindow(), window);
    }
}
