// The main frame: its size and place, the options it keeps, closing the
// component frames, the palette relay, closing the program and the MDI
// client's refusal to maximise the main screen's frame.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "framework/ToolbarSetups.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/core/DeferredMsgQueue.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/frames/MDIChildWnd.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "tests/framework/MenuChecks.h"
#include "tests/framework/ProgramMainFrame.h"
#include "tests/ui/UiTest.h"

namespace {

using Log = std::vector<std::string>;

// A component frame without a data file that agrees to close or refuses,
// and notes the requests it gets.
class TestFrame : public CSerialFrame {
public:
    // agree fixes the answer QueryClose gives for the frame's whole life. The log is borrowed, not
    // owned, so it must outlive the frame; the fixture's m_log does, because TearDown destroys the
    // main frame and the frames inside it first.
    TestFrame(const char* name, Log* log, BOOL agree = TRUE) : m_log(log), m_bAgree(agree)
    {
        // This name is what GetFrameName later puts into the log lines, so a frame made as "First"
        // is expected as "close? First".
        SetFrameInfo(name, "", "", 0);
    }
    BOOL LoadData() override { return TRUE; }
    // The request is noted before the decision, so a refusal leaves an entry too. Agreeing also
    // closes the frame right here through CloseFrame, so a caller that gets TRUE must not count on
    // the frame still being there.
    BOOL QueryClose() override
    {
        m_log->push_back(std::string("close? ") + GetFrameName());
        if (!m_bAgree)
            return FALSE;
        CloseFrame();
        return TRUE;
    }
    // Notes the request and answers 0 without passing it to the base class.
    LRESULT OnMaximizeRequest(WPARAM, LPARAM)
    {
        m_log->push_back(std::string("maximise ") + GetFrameName());
        return 0;
    }
    // Notes the message, then leaves the closing to the base class. The entry lets a test tell a
    // frame that got its own WM_CLOSE from one that simply went down with its parent window.
    void OnClose()
    {
        m_log->push_back(std::string("WM_CLOSE ") + GetFrameName());
        CSerialFrame::OnClose();
    }

protected:
    DECLARE_MESSAGE_MAP()

private:
    Log* m_log;
    BOOL m_bAgree;
};

// Messages reach OnMaximizeRequest and OnClose through this map, not through a virtual call as
// with QueryClose. Without an entry the program still compiles, but the handler stays silent and
// its log line is missing.
BEGIN_MESSAGE_MAP(TestFrame, CSerialFrame)
    ON_MESSAGE(WM_MDIMAXIMIZE, OnMaximizeRequest)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

// A screen that notes the palette requests reaching it: in the foreground
// when the request names its own window, else in the background.
Log* g_paletteLog = nullptr;

// The frame makes this screen from its runtime class, so no log can be handed to a constructor.
// That is why the view writes to the global g_paletteLog, which the fixture points at its own log.
class CPaletteTestView : public CView {
    DECLARE_DYNCREATE(CPaletteTestView)
public:
    // The parent frame's title tells the screens apart in the log: a view in the frame titled
    // "Second" whose own handle comes in wParam writes "Second foreground", and with another
    // handle it writes "Second background".
    LRESULT OnRealizePalette(WPARAM wParam, LPARAM)
    {
        CString title;
        if (CFrameWnd* frame = GetParentFrame())
            frame->GetWindowText(title);
        const bool own = HWND(wParam) == GetSafeHwnd();
        // TearDown sets the pointer back to null, so a request that arrives outside a running test
        // is dropped instead of written to a log that is gone.
        if (g_paletteLog)
            g_paletteLog->push_back(std::string(title.GetString()) + (own ? " foreground" : " background"));
        return 0;
    }

protected:
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CPaletteTestView, CView)

BEGIN_MESSAGE_MAP(CPaletteTestView, CView)
    ON_MESSAGE(WM_REALIZE_PALETTE, OnRealizePalette)
END_MESSAGE_MAP()

const RECT kWorkArea{0, 0, 1024, 768};

// Keeps what the main frame needs around it: the program object, the options and one log shared by
// the test frames and palette views. Tests call CreateMain first, because AddFrame and
// AddBackground put their frames into the window that Main finds. TearDown then undoes the global
// state whatever the test left open.
class MainFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_paletteLog = &m_log;
        // The tables must be filled before CreateMain, whose LoadFrame looks up IDR_MAINFRAME.
        // This runs before each test of the fixture, so registering has to bear being repeated.
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        GetStockBrushes().CreateFonts();
        GetStockBrushes().CreateBrushes();
        // A fixed work area makes the choice of the starting rectangle independent of the screen
        // the tests run on.
        SetWorkAreaForTesting(&kWorkArea);
    }
    void TearDown() override
    {
        // The window is looked up by its handle because a test may have closed it already; the
        // lookup then gives null and there is nothing left to destroy.
        if (CWnd* main = CWnd::FromHandle(m_hMain))
            main->DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        // Messages still waiting are delivered while the log and the account are in place. The
        // quit request that closing the main window can leave behind is taken out next, so that it
        // does not end the message handling of the following test.
        uitest::DeliverPosted();
        CMessageQueue::TakeQuit();
        SetCurrentAccount(nullptr);
        SetWorkAreaForTesting(nullptr);
        g_paletteLog = nullptr;
    }

    CMainFrame* CreateMain(const RECT& optionRect = RECT{100, 50, 900, 650})
    {
        // The main frame gets a pointer to the fixture's options, not a copy: later moves show up
        // in m_options. They must be filled and handed over before LoadFrame, since the starting
        // rectangle is taken from them. The default, 800 by 600 at (100, 50), lies inside the work
        // area and is therefore used unchanged.
        m_options.rcFrame = optionRect;
        auto* main = new CMainFrame;
        main->SetOptions(&m_options);
        if (!main->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW))
            return nullptr;
        // The handle is kept rather than the pointer, because the frame object goes away with its
        // window. A test can ask Alive(m_hMain) after a close without touching a deleted object.
        m_hMain = main->GetSafeHwnd();
        m_app.m_pMainWnd = main;
        main->ShowWindow(SW_SHOW);
        return main;
    }
    // Looks the frame up anew on each call, so after a close it gives null instead of a stale
    // pointer.
    CMainFrame* Main() const { return dynamic_cast<CMainFrame*>(CWnd::FromHandle(m_hMain)); }

    // A frame, with a screen of viewClass when given, made active.
    TestFrame* AddFrame(const char* name, BOOL agree = TRUE, const CRuntimeClass* viewClass = nullptr)
    {
        // As usual with MFC frames, the object deletes itself when its window is destroyed. Tests
        // that expect a frame to close therefore keep its HWND and not this pointer.
        auto* frame = new TestFrame(name, &m_log, agree);
        CCreateContext context;
        context.m_pNewViewClass = viewClass;
        if (!frame->Create(nullptr, name, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, Main(),
                           viewClass ? &context : nullptr))
            return nullptr;
        // The view is made by Create from the context; this call then gives it its first update. A
        // frame without a view class has no screen to update.
        if (viewClass)
            frame->InitialUpdateFrame(nullptr, TRUE);
        // Activating the new frame makes the one added last the active one. The close-all and
        // palette tests rely on it: after "First" and "Second", the second is asked first and gets
        // the foreground request.
        frame->ActivateFrame();
        return frame;
    }
    // The main screen's frame, made first so that it lies at the bottom.
    TestFrame* AddBackground()
    {
        TestFrame* frame = AddFrame(CSerialFrame::kBackgroundFrameName);
        // The main frame has to be told which frame is the main screen's. CloseAllFrames and the
        // MDI client's maximise check are tested against the frame set here.
        if (frame)
            Main()->SetBackgroundFrame(frame);
        return frame;
    }
    static bool Alive(HWND hWnd) { return IsWindow(hWnd) != FALSE; }
    static void Minimise(CMDIChildWnd* frame)
    {
        // The current placement is read first so that just the show state changes and the normal
        // rectangle is written back as it was. The length field must be set before the call, as
        // Windows requires.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        frame->GetWindowPlacement(&placement);
        placement.showCmd = SW_SHOWMINIMIZED;
        frame->SetWindowPlacement(&placement);
    }

    CWinApp m_app;
    CMainFrameOptions m_options;
    HWND m_hMain;
    // TestFrame writes here through its own pointer and the palette views through g_paletteLog, so
    // the entries of both stand in the order they happened. Tests clear it before the step they
    // check.
    Log m_log;
};

// A saved rectangle is used only when both corners lie in the work area,
// whose right and bottom edges still count as inside.
TEST(MainFrameRectTest, UsesTheSavedRectangleOnlyWhenItLiesInTheWorkArea)
{
    struct Case {
        const char* name;
        RECT saved;
        RECT work;
        RECT chosen;
    };
    // The fallback lies at the origin even when the work area starts lower, as in the case whose
    // top is 30. Its size equals the smallest size the frame can be given.
    const RECT fallback{0, 0, 640, 485};
    // Lying inside is not enough. The corners (900, 650) and (100, 50) of the upside-down case are
    // both in the work area, and so is (0, 0) of the unsaved one, yet both get the fallback
    // because the rectangle has no positive width or height. At the edge, right 1024 is kept and
    // 1025 is refused.
    const Case cases[] = {
        {"inside", {100, 50, 900, 650}, {0, 0, 1024, 768}, {100, 50, 900, 650}},
        {"corner on the right and bottom edges", {384, 283, 1024, 768}, {0, 0, 1024, 768}, {384, 283, 1024, 768}},
        {"one pixel past the right edge", {385, 283, 1025, 768}, {0, 0, 1024, 768}, fallback},
        {"partly off to the right and bottom", {500, 400, 1140, 885}, {0, 0, 1024, 768}, fallback},
        {"partly off to the left", {-10, 0, 630, 485}, {0, 0, 1024, 768}, fallback},
        {"above a work area that starts lower", {0, 0, 640, 485}, {0, 30, 1024, 768}, fallback},
        {"nothing saved", {0, 0, 0, 0}, {0, 0, 1024, 768}, fallback},
        {"upside down", {900, 650, 100, 50}, {0, 0, 1024, 768}, fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CMainFrame::ChooseInitialRect(c.saved, c.work), CRect(c.chosen));
    }
}

TEST_F(MainFrameTest, StartsWhereTheOptionsSayOrAtTheOriginWhenThatLiesOffTheWorkArea)
{
    struct Case {
        const char* name;
        RECT saved;
        RECT window;
    };
    // In the second case right is 1240, past 1024, so the saved place and size are both given up
    // and the window opens at the origin with 640 by 485.
    const Case cases[] = {
        {"inside", {100, 50, 900, 650}, {100, 50, 900, 650}},
        {"partly off", {600, 400, 1240, 885}, {0, 0, 640, 485}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMainFrame* main = CreateMain(c.saved);
        ASSERT_NE(main, nullptr);
        CRect rect;
        main->GetWindowRect(&rect);
        EXPECT_EQ(rect, CRect(c.window));
        // Each round builds a new main frame on the same fixture, so the old one and the quit
        // request it may leave are cleared away before the next CreateMain.
        main->DestroyWindow();
        CMessageQueue::TakeQuit();
    }
}

TEST_F(MainFrameTest, IsCreatedWithTheMainScreensToolbarAndItsOwnWindowClass)
{
    CMainFrame* main = CreateMain();
    ASSERT_NE(main, nullptr);
    CMainToolBar& bar = main->GetToolBar();
    ASSERT_NE(bar.GetSafeHwnd(), HWND());
    EXPECT_EQ(bar.GetDlgCtrlID(), AFX_IDW_TOOLBAR);
    // MFC wants a button at least 7 pixels wider and 6 higher than its picture; 84 + 7 and 15 + 6
    // give exactly 91 by 21.
    EXPECT_EQ(bar.GetButtonSize(), CSize(91, 21));
    EXPECT_EQ(bar.GetImageSize(), CSize(84, 15));
    // A zero is a separator, which counts as an item of the bar. The print button thus has index
    // 2, not 1, and the bar has five items.
    const UINT ids[] = {33074, 0, 33056, 0, ID_TOOLBAR_HELP_SLOT};
    ASSERT_EQ(bar.GetCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bar.GetItemID(i), ids[i]) << "index " << i;
    // With this style set, MFC would add the active child's title to the frame's own.
    EXPECT_EQ(main->GetStyle() & FWS_ADDTOTITLE, 0u);
    EXPECT_EQ(main->GetWidget()->objectName().toStdString(), CMainFrame::kWindowClassName);
    EXPECT_EQ(main->GetMDIClient().GetSafeHwnd(), main->m_hWndMDIClient);
    EXPECT_NE(main->GetBoldFont().GetSafeHandle(), nullptr);
}

// Dragging the frame smaller stops at 640 x 485; larger sizes are kept.
TEST_F(MainFrameTest, NeverBecomesSmallerThan640By485)
{
    CMainFrame* main = CreateMain();
    ASSERT_NE(main, nullptr);
    struct Case {
        int cx;
        int cy;
        int wantCx;
        int wantCy;
    };
    // Width and height are limited separately: 639 x 600 becomes 640 x 600 and 800 x 484 becomes
    // 800 x 485, while the side that is large enough stays as asked.
    const Case cases[] = {{300, 200, 640, 485}, {639, 600, 640, 600}, {800, 484, 800, 485}, {700, 500, 700, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cx) + " x " + std::to_string(c.cy));
        main->MoveWindow(10, 20, c.cx, c.cy);
        CRect rect;
        main->GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), c.wantCx);
        EXPECT_EQ(rect.Height(), c.wantCy);
    }
}

TEST_F(MainFrameTest, KeepsItsNormalRectangleInTheOptions)
{
    CMainFrame* main = CreateMain();
    ASSERT_NE(main, nullptr);
    // The options hold edges, not sizes: left 20 plus width 700 gives right 720, and top 30 plus
    // height 500 gives bottom 530.
    main->MoveWindow(20, 30, 700, 500);
    EXPECT_EQ(m_options.rcFrame, CRect(20, 30, 720, 530));
    EXPECT_FALSE(m_options.bMaximized);
    main->MoveWindow(60, 70, 700, 500);
    EXPECT_EQ(m_options.rcFrame, CRect(60, 70, 760, 570)) << "a move alone updates it too";
    // Maximising changes the flag alone. If the full-screen rectangle went into rcFrame, the size
    // to restore to would be lost.
    main->ShowWindow(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(m_options.bMaximized);
    EXPECT_EQ(m_options.rcFrame, CRect(60, 70, 760, 570)) << "the normal rectangle stays";
    main->ShowWindow(SW_RESTORE);
    EXPECT_FALSE(m_options.bMaximized);
}

// The idle pass shows the tip of the button under the resting cursor only
// after 500 passes, and takes it away as soon as the cursor leaves the
// toolbar.
TEST_F(MainFrameTest, TheIdlePassShowsTheTipOfTheButtonTheCursorRestsOn)
{
    CMainFrame* main = CreateMain();
    ASSERT_NE(main, nullptr);
    CMainToolBar& bar = main->GetToolBar();
    CBitmapButton help;
    CBitmapButton* buttons[] = {&help};
    // The main screen's set-up takes one picture button, for the help slot, and no combo boxes, so
    // null is passed for those and for the owner frame.
    ASSERT_TRUE(ApplyToolbarSetup(bar, TOOLBAR_SETUP_MAIN_SCREEN, nullptr, nullptr, buttons));
    CRect logout;
    bar.GetItemRect(0, &logout);
    ASSERT_TRUE(harness::MoveMouse(&bar, logout.CenterPoint()));

    // In MFC's idle scheme TRUE asks for another pass. Pass 499 therefore shows no tip but must
    // keep the idling alive, or the count would not reach 500, where the tip appears and the
    // answer turns to FALSE.
    EXPECT_TRUE(main->OnIdleHoverTip(CMainFrame::kTipIdleCount - 1, FALSE)) << "keeps idling";
    EXPECT_FALSE(bar.GetTipWnd().IsTipShown());
    EXPECT_FALSE(main->OnIdleHoverTip(CMainFrame::kTipIdleCount, FALSE)) << "then answers as the framework did";
    ASSERT_TRUE(bar.GetTipWnd().IsTipShown());
    EXPECT_STREQ(bar.GetTipWnd().GetTipText().GetString(), "Log Out Current User");

    CRect client;
    main->GetMDIClient().GetClientRect(&client);
    ASSERT_TRUE(harness::MoveMouse(&main->GetMDIClient(), client.CenterPoint()));
    // A count of 0 is enough here: taking the tip away does not wait for the 500 passes as showing
    // it does.
    EXPECT_TRUE(main->OnIdleHoverTip(0, FALSE));
    EXPECT_FALSE(bar.GetTipWnd().IsTipShown());
    EXPECT_EQ(bar.GetHoverIndex(), -1);
}

TEST_F(MainFrameTest, WritesTheHelpHintAtTheRightOfTheMenuBar)
{
    CMainFrame* main = CreateMain();
    ASSERT_NE(main, nullptr);
    // A wParam of 1 asks for the whole non-client area to be painted, the menu bar included.
    // Posted messages are delivered before the picture is taken, so that any drawing they cause is
    // in it.
    main->SendMessage(WM_NCPAINT, 1, 0);
    uitest::DeliverPosted();
    const QImage image = harness::Grab(main);
    ASSERT_FALSE(image.isNull());
    // Dark text pixels in the menu bar's rows, counted from x on.
    const int menuRows = GetSystemMetrics(SM_CYMENU);
    // Counts from fromX up to but not including toX, and cuts both to the image, so a narrow
    // window cannot lead to reading outside it. A grey value below 80 counts as dark.
    auto darkPixels = [&](int fromX, int toX) {
        int n = 0;
        for (int y = 0; y < menuRows; ++y)
            for (int x = std::max(fromX, 0); x < std::min(toX, image.width()); ++x)
                n += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
        return n;
    };
    // For an image 800 wide the strips are 670 to 799 for the hint, 796 to 799 for its margin and
    // 300 to 659 for the empty middle. The middle starts at 300 to stay clear of the menu titles.
    EXPECT_GT(darkPixels(image.width() - 130, image.width()), 20) << "the hint at the right end";
    EXPECT_EQ(darkPixels(image.width() - 4, image.width()), 0) << "a margin after the hint";
    EXPECT_EQ(darkPixels(300, image.width() - 140), 0) << "nothing between the menus and the hint";
}

// Close-all goes through the component frames from the active one and
// never asks the main screen's frame.
TEST_F(MainFrameTest, ClosesEveryComponentFrameAndStopsAtARefusalWhenAsked)
{
    struct Case {
        const char* name;
        BOOL secondAgrees;
        BOOL stop;
        BOOL result;
        Log asked;
        bool firstOpen;
        bool secondOpen;
    };
    // The stop flag changes just the answer. Second is active and is asked first; when it refuses,
    // First is not asked in either case and both stay open, but the result is FALSE with the flag
    // and TRUE without it.
    const Case cases[] = {
        {"all agree", TRUE, TRUE, TRUE, {"close? Second", "close? First"}, false, false},
        {"refusal, stopping", FALSE, TRUE, FALSE, {"close? Second"}, true, true},
        {"refusal, not stopping", FALSE, FALSE, TRUE, {"close? Second"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(CreateMain(), nullptr);
        ASSERT_NE(AddBackground(), nullptr);
        const HWND first = AddFrame("First")->GetSafeHwnd();
        const HWND second = AddFrame("Second", c.secondAgrees)->GetSafeHwnd();
        // Drops whatever the frames noted while they were being made, so the comparison sees the
        // close requests alone.
        m_log.clear();
        EXPECT_EQ(Main()->CloseAllFrames(c.stop), c.result);
        EXPECT_EQ(m_log, c.asked);
        EXPECT_EQ(Alive(first), c.firstOpen);
        EXPECT_EQ(Alive(second), c.secondOpen);
        EXPECT_TRUE(Alive(Main()->GetBackgroundFrame()->GetSafeHwnd()));
        Main()->DestroyWindow();
        CMessageQueue::TakeQuit();
        uitest::DeliverPosted();
    }
}

TEST_F(MainFrameTest, CloseAllStartingOnTheMainScreenMovesOnToTheComponents)
{
    ASSERT_NE(CreateMain(), nullptr);
    const HWND first = AddFrame("First")->GetSafeHwnd();
    // Made after First here, unlike in the other close-all tests, and then activated, so the walk
    // starts on the one frame it has to skip. Stopping there would leave First open.
    TestFrame* background = AddBackground();
    ASSERT_NE(background, nullptr);
    background->MDIActivate();
    ASSERT_EQ(Main()->MDIGetActive(), background);
    m_log.clear();
    EXPECT_TRUE(Main()->CloseAllFrames(TRUE));
    EXPECT_EQ(m_log, Log{"close? First"});
    EXPECT_FALSE(Alive(first));
    EXPECT_TRUE(Alive(background->GetSafeHwnd()));
}

TEST_F(MainFrameTest, CloseAllWithOnlyTheMainScreenAsksNobody)
{
    ASSERT_NE(CreateMain(), nullptr);
    ASSERT_NE(AddBackground(), nullptr);
    m_log.clear();
    EXPECT_TRUE(Main()->CloseAllFrames(TRUE));
    EXPECT_TRUE(m_log.empty());
}

// While a frame builds a new screen the palette notifications wait in the
// deferred queue and come back to the main frame afterwards.
TEST_F(MainFrameTest, QueuesPaletteMessagesWhileAScreenIsBeingBuilt)
{
    ASSERT_NE(CreateMain(), nullptr);
    ASSERT_NE(AddFrame("First", TRUE, RUNTIME_CLASS(CPaletteTestView)), nullptr);

    g_DeferredMsgQueue.Begin();
    EXPECT_EQ(Main()->SendMessage(WM_PALETTECHANGED, 77, 0), 0);
    EXPECT_EQ(Main()->SendMessage(WM_QUERYNEWPALETTE), TRUE) << "a queued request counts as handled";
    // Delivering the posted messages while the queue is still open shows that the two requests are
    // really held back and not merely posted.
    uitest::DeliverPosted();
    EXPECT_TRUE(m_log.empty());

    // Both come back once the screen is in place, in the order they came.
    g_DeferredMsgQueue.Flush();
    // Flush hands the messages back and this delivery brings them to the main frame. The single
    // screen is the active one, so the palette change and the palette request each write "First
    // foreground".
    uitest::DeliverPosted();
    EXPECT_EQ(m_log, (Log{"First foreground", "First foreground"}));
}

// A palette change reaches every screen, the active one in the foreground;
// a new palette request only the active screen.
TEST_F(MainFrameTest, RelaysPaletteMessagesToTheScreensWhileAFrameIsActive)
{
    ASSERT_NE(CreateMain(), nullptr);
    EXPECT_EQ(Main()->SendMessage(WM_QUERYNEWPALETTE), FALSE) << "no frame, nothing to realize";
    Main()->SendMessage(WM_PALETTECHANGED, 77, 0);
    EXPECT_TRUE(m_log.empty());

    ASSERT_NE(AddFrame("First", TRUE, RUNTIME_CLASS(CPaletteTestView)), nullptr);
    ASSERT_NE(AddFrame("Second", TRUE, RUNTIME_CLASS(CPaletteTestView)), nullptr);
    Main()->SendMessage(WM_PALETTECHANGED, 77, 0);
    // The order in which the screens are reached is not part of the check, so the entries are
    // sorted before the comparison.
    std::sort(m_log.begin(), m_log.end());
    EXPECT_EQ(m_log, (Log{"First background", "Second foreground"}));

    m_log.clear();
    EXPECT_EQ(Main()->SendMessage(WM_QUERYNEWPALETTE), TRUE);
    EXPECT_EQ(m_log, Log{"Second foreground"});
}

// Closing the program while someone is logged in logs them out first; a
// refused logout (a save question cancelled) keeps the program running.
TEST_F(MainFrameTest, ClosingLogsTheUserOutFirst)
{
    struct Case {
        const char* name;
        bool loggedIn;
        BOOL logoutAgrees;
        bool logoutAsked;
        bool stillOpen;
    };
    const Case cases[] = {
        {"nobody logged in", false, TRUE, false, false},
        {"logout refused", true, FALSE, true, true},
        {"logout done", true, TRUE, true, false},
    };
    CAccountDoc account;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCurrentAccount(c.loggedIn ? &account : nullptr);
        ASSERT_NE(CreateMain(), nullptr);
        TestFrame* background = AddBackground();
        ASSERT_NE(background, nullptr);
        const HWND backgroundWnd = background->GetSafeHwnd();
        std::vector<BOOL> asked;
        // The handler's answer decides whether the close goes on: FALSE keeps the program open. It
        // captures this round's variables by reference, so the main frame must be gone before the
        // round ends, which the clean-up below sees to.
        Main()->SetLogoutHandler([&](BOOL exiting) {
            asked.push_back(exiting);
            return c.logoutAgrees;
        });
        m_log.clear();
        Main()->SendMessage(WM_CLOSE);
        EXPECT_EQ(!asked.empty(), c.logoutAsked);
        if (!asked.empty()) {
            EXPECT_TRUE(asked[0]) << "the logout is told that the program exits";
        }
        EXPECT_EQ(Alive(m_hMain), c.stillOpen);
        EXPECT_EQ(Alive(backgroundWnd), c.stillOpen);
        if (c.loggedIn && c.logoutAgrees) {
            // The main screen's frame is closed by a WM_CLOSE of its own and is not asked through
            // QueryClose, which would have left a "close? Background" entry.
            EXPECT_EQ(m_log, Log{"WM_CLOSE Background"});
        }
        // After a refused logout the window is still there and must go before the next round; in
        // the other two cases it has closed itself.
        if (Alive(m_hMain))
            Main()->DestroyWindow();
        CMessageQueue::TakeQuit();
        uitest::DeliverPosted();
    }
}

TEST_F(MainFrameTest, TheDesktopShuttingDownClosesTheProgramAndAgrees)
{
    CAccountDoc account;
    SetCurrentAccount(&account);
    ASSERT_NE(CreateMain(), nullptr);
    ASSERT_NE(AddBackground(), nullptr);
    int logouts = 0;
    Main()->SetLogoutHandler([&](BOOL) {
        ++logouts;
        return TRUE;
    });
    // TRUE tells Windows that the session may end. The close runs inside this message, so the
    // logout has been asked once and the window is gone by the time the answer arrives.
    EXPECT_EQ(Main()->SendMessage(WM_QUERYENDSESSION), TRUE);
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(Alive(m_hMain));
}

TEST_F(MainFrameTest, ARefusedCloseAtTheDesktopsEndIsNotReportedAsDone)
{
    CAccountDoc account;
    SetCurrentAccount(&account);
    ASSERT_NE(CreateMain(), nullptr);
    ASSERT_NE(AddBackground(), nullptr);
    Main()->SetLogoutHandler([](BOOL) { return FALSE; });
    // FALSE asks Windows to keep the session, matching the refused logout that left the window
    // open.
    EXPECT_EQ(Main()->SendMessage(WM_QUERYENDSESSION), FALSE);
    EXPECT_TRUE(Alive(m_hMain));
    Main()->DestroyWindow();
    CMessageQueue::TakeQuit();
    uitest::DeliverPosted();
    // The account is a local of this test, so it is withdrawn before it goes out of scope, and
    // after the main frame is destroyed.
    SetCurrentAccount(nullptr);
}

TEST_F(MainFrameTest, EnterRestoresAMinimisedFrame)
{
    ASSERT_NE(CreateMain(), nullptr);
    TestFrame* frame = AddFrame("First");
    ASSERT_NE(frame, nullptr);
    Minimise(frame);
    ASSERT_TRUE(frame->IsIconic());
    ASSERT_TRUE(harness::PressKey(Main(), VK_RETURN));
    EXPECT_FALSE(frame->IsIconic());
    // Enter on a frame that is not minimised changes nothing.
    Main()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_RESTORE_ACTIVE_CHILD, 1), 0);
    EXPECT_FALSE(frame->IsIconic());
    EXPECT_TRUE(frame->IsZoomed());
}

// The main screen's frame is maximised already and stays as it is;
// requests for other frames go through.
TEST_F(MainFrameTest, TheMDIClientRefusesToMaximiseTheMainScreensFrame)
{
    ASSERT_NE(CreateMain(), nullptr);
    TestFrame* background = AddBackground();
    TestFrame* frame = AddFrame("First");
    ASSERT_NE(frame, nullptr);
    // Both frames start minimised so that a maximise request that gets through shows as a frame
    // that is no longer an icon.
    Minimise(background);
    Minimise(frame);
    CMDIClient& client = Main()->GetMDIClient();
    // The request goes to the client, with the frame's handle in wParam. The client compares that
    // handle with the main screen's frame and answers 0 itself instead of carrying the request
    // out.
    EXPECT_EQ(client.SendMessage(WM_MDIMAXIMIZE, static_cast<WPARAM>(background->GetSafeHwnd().Value())), 0);
    EXPECT_TRUE(background->IsIconic()) << "the request never reached the frame";
    client.SendMessage(WM_MDIMAXIMIZE, static_cast<WPARAM>(frame->GetSafeHwnd().Value()));
    EXPECT_FALSE(frame->IsIconic());
}

TEST_F(MainFrameTest, HidingTheToolbarTipForgetsIt)
{
    CMainFrame* main = CreateMain();
    ASSERT_NE(main, nullptr);
    // Puts up a tip without moving the mouse or waiting for the idle passes, so the test has
    // something to hide.
    ASSERT_TRUE(ShowPrintResultsTip(main));
    CMainToolBar& bar = main->GetToolBar();
    // The tip lies on the main frame, above its other windows.
    EXPECT_EQ(bar.GetTipWnd().GetParent(), main);
    main->HideToolbarTip();
    EXPECT_FALSE(bar.GetTipWnd().IsTipShown());
    EXPECT_EQ(bar.GetHoverIndex(), -1);
}

}   // namespace

namespace {

// The main menu as the main frame and the main screen show it; a null text
// is a separator.
TEST_F(MainFrameTest, ShowsTheMainMenu)
{
    // Log Out and Print Results carry the same numbers, 33074 and 33056, as the first two toolbar
    // buttons, so menu and toolbar send the same command. Changing one side alone would separate
    // them.
    const std::vector<MenuPopupCheck> popups = {
        {"User",
         {{"Log &Out", 33074},
          {"&Modify", 33073},
          {"&Delete", 33072},
          {nullptr, 0},
          {"&Print Results", 33056},
          {nullptr, 0},
          {"&Administration", 33097},
          {nullptr, 0},
          {"&Close Program", 57665}}},
        {"View", {{"&Toolbar", 59392}}},
        {"Component",
         {{"&Plane Flight", 32862},
          {"Personality &Type", 32861},
          {"&Attribute Ratings", 32900},
          {"&Life Analyzer", 32860},
          {nullptr, 0},
          {"&Career Brainstormer", 32809}}},
        {"Help",
         {{"Help on This &Screen", 33089},
          {nullptr, 0},
          {"&Help Topics", 57667},
          {"&Index", 57666},
          {"&Using Help", 57668},
          {nullptr, 0},
          {"&About Vocatrix..", 57664},
          {"&Product Support", 32773}}},
    };
    CMainFrame* main = CreateMain();
    ASSERT_NE(main, nullptr);
    CMenu* menu = main->GetMenu();
    ASSERT_NE(menu, nullptr);
    ExpectMenu(menu, popups);
    // The program keeps no list of windows, so there is no Window menu.
    for (UINT p = 0; p < menu->GetMenuItemCount(); ++p) {
        CString title;
        // The titles are fetched by position because a popup in the menu bar has no command number
        // to look it up by.
        menu->GetMenuString(p, title, MF_BYPOSITION);
        EXPECT_STRNE(title.GetString(), "Window");
    }
}

// The prompts of the commands every component shares are the strings of
// the commands' numbers (one of them ends in a blank).
TEST(SharedCommandPromptTest, AreTheStringsOfTheCommandNumbers)
{
    // This test does not use the fixture, so it has to fill the string table itself.
    RegisterFrameworkResources();
    struct Prompt {
        UINT id;
        const char* text;
    };
    const Prompt prompts[] = {
        {ID_HELP_TIPS, "Explain key elements of the window"},
        {ID_VIEW_PREV_SCREEN, "Go back to the previous screen"},
        {ID_VIEW_NEXT_SCREEN, "Go to the next screen"},
        {ID_VIEW_INTRO, "Show the introduction"},
        {ID_VIEW_ATTRIBUTES_INTRO, "Show the introduction to the Attribute Rating exercise"},
        {ID_VIEW_ATTRIBUTES_SUMMARY, "Show the career criteria that results from the Attribute Rating "},
        {ID_VIEW_SEARCH_INTRO, "Show the introduction to the Career Brainstormer"},
        {ID_VIEW_PLANE_INTRO, "Show the introduction to the magazine rack"},
        {ID_VIEW_PLANE_SEATS_INTRO, "Show the introduction to the seat selection"},
        {ID_VIEW_PLANE_SUMMARY, "Show the career criteria that results from the Plane Exercise"},
        {ID_VIEW_JOURNAL_INTRO, "Show the introduction to the Life Analyzer exercise"},
        {ID_VIEW_JOURNAL_SUMMARY, "Show the career criteria that results from the Life Analyzer exercise"},
        {ID_VIEW_PTYPE_INTRO, "Show the introduction to the Personality Type Test"},
        {ID_VIEW_PTYPE_SUMMARY, "Show the career criteria that results from the Personality Type Test"},
    };
    for (const Prompt& p : prompts) {
        SCOPED_TRACE(p.id);
        const StringTableEntry* entry = CResourceTables::FindString(p.id);
        // An id without a string gives null, as the last loop checks for four commands, so the
        // entry must be tested before its text is read.
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->text, p.text);
    }
    // Commands without a prompt.
    for (UINT id : {ID_VIEW_PLANE_MAGS_INTRO, ID_TOOLBAR_HELP_SLOT, ID_HELP_DEMO_INIT, ID_HELP_THIS_SCREEN})
        EXPECT_EQ(CResourceTables::FindString(id), nullptr) << id;
}

}   // namespace
