#include <gtest/gtest.h>

#include <string>

#include "platform/base/Document.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// Commands 100-104: the view takes 100, the frame 100-101, the document
// 100-102, the main frame 100-103 and the application 100-104, so each ID
// shows which stop of the route is reached first. 105 nobody takes.
constexpr UINT ID_FIRST = 100;
// Update handlers: 110 disabled by the frame (the application has its
// command), 111 checked and renamed by the document (which has its
// command), 112 has only the application's command, 113 nothing at all.
constexpr UINT ID_DISABLED = 110;
constexpr UINT ID_CHECKED = 111;
constexpr UINT ID_APP_ONLY = 112;
constexpr UINT ID_NOBODY = 113;
// Control notifications with code EN_TEST_CHANGE: the view takes 120, the
// application would take 121.
constexpr UINT EN_TEST_CHANGE = 0x0300;
constexpr UINT ID_VIEW_CONTROL = 120;
constexpr UINT ID_APP_CONTROL = 121;

Log* g_pLog = nullptr;

void Note(const char* who, UINT id) { g_pLog->push_back(std::string(who) + " " + std::to_string(id)); }

class CRouteView : public CWnd {
protected:
    void OnCommandRange(UINT id) { Note("view", id); }
    void OnViewControl() { Note("view control", ID_VIEW_CONTROL); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteView, CWnd)
    ON_COMMAND_RANGE(100, 100, OnCommandRange)
    ON_CONTROL(EN_TEST_CHANGE, ID_VIEW_CONTROL, OnViewControl)
END_MESSAGE_MAP()

// A document of the screens that takes commands of its own.
class CRouteDoc : public CDocument, public CCmdTarget {
protected:
    void OnCommandRange(UINT id) { Note("document", id); }
    void OnChecked() { Note("document", ID_CHECKED); }
    void OnUpdateChecked(CCmdUI* ui)
    {
        ui->SetCheck(1);
        ui->SetText("Checked");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteDoc, CCmdTarget)
    ON_COMMAND_RANGE(100, 102, OnCommandRange)
    ON_COMMAND(ID_CHECKED, OnChecked)
    ON_UPDATE_COMMAND_UI(ID_CHECKED, OnUpdateChecked)
END_MESSAGE_MAP()

// A model document: no command target.
class CPlainDoc : public CDocument {};

class CRouteFrame : public CWnd {
public:
    CWnd* m_pActiveView = nullptr;
    CDocument* m_pDocument = nullptr;

protected:
    CWnd* GetRoutingChild() const override { return m_pActiveView; }
    CDocument* GetRoutingDocument() const override { return m_pDocument; }
    void OnCommandRange(UINT id) { Note("frame", id); }
    void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteFrame, CWnd)
    ON_COMMAND_RANGE(100, 101, OnCommandRange)
    ON_UPDATE_COMMAND_UI(ID_DISABLED, OnUpdateDisabled)
END_MESSAGE_MAP()

class CRouteMainFrame : public CWnd {
public:
    CWnd* m_pActiveChild = nullptr;

protected:
    CWnd* GetRoutingChild() const override { return m_pActiveChild; }
    void OnCommandRange(UINT id) { Note("main frame", id); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteMainFrame, CWnd)
    ON_COMMAND_RANGE(100, 103, OnCommandRange)
END_MESSAGE_MAP()

class CRouteApp : public CWinApp {
protected:
    void OnCommandRange(UINT id) { Note("application", id); }
    void OnAppControl() { Note("application control", ID_APP_CONTROL); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteApp, CWinApp)
    ON_COMMAND_RANGE(100, 104, OnCommandRange)
    ON_COMMAND_RANGE(ID_DISABLED, ID_DISABLED, OnCommandRange)
    ON_COMMAND_RANGE(ID_APP_ONLY, ID_APP_ONLY, OnCommandRange)
    ON_CONTROL(EN_TEST_CHANGE, ID_APP_CONTROL, OnAppControl)
END_MESSAGE_MAP()

// The main frame holds one child frame with one view on a document that
// takes commands.
class CommandRouting : public UiTest {
protected:
    void SetUp() override
    {
        g_pLog = &log;
        ASSERT_TRUE(main.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 300, 200), nullptr));
        ASSERT_TRUE(frame.Create(nullptr, WS_CHILD, Rect(0, 0, 300, 200), &main, 1));
        ASSERT_TRUE(view.Create(nullptr, WS_CHILD, Rect(0, 0, 300, 200), &frame, 2));
        ASSERT_TRUE(control.Create(nullptr, WS_CHILD, Rect(0, 0, 10, 10), &view, ID_VIEW_CONTROL));
        app.m_pMainWnd = &main;
        main.m_pActiveChild = &frame;
        frame.m_pActiveView = &view;
        frame.m_pDocument = &document;
    }
    void TearDown() override { g_pLog = nullptr; }

    // A menu command, as the main frame receives it.
    LRESULT Command(UINT id) { return main.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0); }

    Log log;
    CRouteApp app;
    CRouteDoc document;
    CRouteMainFrame main;
    CRouteFrame frame;
    CRouteView view;
    CWnd control;
};

TEST_F(CommandRouting, ACommandGoesToTheViewFrameDocumentMainFrameAndApplicationInThatOrder)
{
    struct Case {
        UINT id;
        const char* handled;   // null: nobody
    };
    const Case cases[] = {
        {100, "view 100"},       {101, "frame 101"},       {102, "document 102"},
        {103, "main frame 103"}, {104, "application 104"}, {105, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        log.clear();
        const LRESULT result = Command(c.id);
        if (c.handled) {
            EXPECT_EQ(log, (Log{c.handled}));
            EXPECT_EQ(result, 1);
        } else {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(result, 0);
        }
    }
}

TEST_F(CommandRouting, ADocumentThatTakesNoCommandsIsPassedOver)
{
    CPlainDoc plain;
    frame.m_pDocument = &plain;

    Command(102);

    EXPECT_EQ(log, (Log{"main frame 102"}));
}

TEST_F(CommandRouting, ControlNotificationsAreRoutedButNotOfferedToTheApplication)
{
    const auto from = static_cast<LPARAM>(control.GetSafeHwnd());

    main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_VIEW_CONTROL, EN_TEST_CHANGE), from);
    main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_CONTROL, EN_TEST_CHANGE), from);

    EXPECT_EQ(log, (Log{"view control 120"}));
}

TEST_F(CommandRouting, UpdateHandlersAreFoundAlongTheSameRoute)
{
    const std::vector<UINT> ids = {ID_DISABLED, ID_CHECKED, ID_APP_ONLY, ID_NOBODY, 0};

    const std::vector<CCmdUI> strict = CCmdUI::UpdateCommands(&main, ids, TRUE);
    const std::vector<CCmdUI> lenient = CCmdUI::UpdateCommands(&main, ids, FALSE);

    ASSERT_EQ(strict.size(), ids.size());
    EXPECT_EQ(strict[0].m_bEnabled, FALSE);   // its update handler disables it
    EXPECT_EQ(strict[1].m_bEnabled, TRUE);    // its command has a handler
    EXPECT_EQ(strict[1].m_nCheck, 1);
    EXPECT_EQ(strict[1].m_strText, CString("Checked"));
    EXPECT_EQ(strict[2].m_bEnabled, TRUE);    // no update handler, a command handler
    EXPECT_EQ(strict[3].m_bEnabled, FALSE);   // nobody takes the command
    EXPECT_FALSE(strict[4].m_bEnabled);       // a separator is left alone
    EXPECT_EQ(strict[3].m_nIndex, 3u);

    EXPECT_EQ(lenient[0].m_bEnabled, FALSE);
    EXPECT_FALSE(lenient[2].m_bEnabled);   // left as it is
    EXPECT_FALSE(lenient[3].m_bEnabled);
    EXPECT_TRUE(log.empty()) << "updating runs no command";
}

TEST_F(CommandRouting, AMenuCommandItsUpdateHandlerDisablesDoesNothing)
{
    EXPECT_EQ(Command(ID_DISABLED), 1);
    EXPECT_TRUE(log.empty());

    // A button's click is not checked against the update handler: the
    // button itself is disabled when the command is.
    main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_DISABLED, BN_CLICKED), static_cast<LPARAM>(control.GetSafeHwnd()));
    EXPECT_EQ(log, (Log{"application 110"}));
}

}   // namespace
