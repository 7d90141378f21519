/*
 * Exercises placement, stacking, coordinate mapping, focus, mouse routing, text and child lookup
 * on one top-level window with three overlapping children. CPlacedWnd writes the messages it gets
 * into a log shared by the four windows, so a test can compare both their content and their order
 * across windows. Its WM_WINDOWPOSCHANGING handler passes the proposal to m_rewrite, through which
 * a test changes a move or resize before it takes effect. Tests clear the log after their own
 * preparations, since moving and focusing windows are logged too.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <string>

#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Font.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// Writes left, top, right, bottom, so a failed comparison shows the numbers.
std::string Str(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Logs where it is placed and moved; its WM_WINDOWPOSCHANGING handler may
// rewrite the proposal.
class CPlacedWnd : public CWnd {
public:
    CPlacedWnd(Log* log, std::string name) : m_pLog(log), m_name(std::move(name)) {}

    std::function<void(WINDOWPOS*)> m_rewrite;
    BOOL m_bSetsCursor = FALSE;

protected:
    void OnWindowPosChanging(WINDOWPOS* pos)
    {
        // Runs before the window is moved; what the function changes in pos is what gets applied
        // and reported. With no function set the proposal passes unchanged.
        if (m_rewrite)
            m_rewrite(pos);
    }
    void OnMove(int x, int y) { m_pLog->push_back(m_name + " move " + std::to_string(x) + "," + std::to_string(y)); }
    void OnSize(UINT, int cx, int cy)
    {
        m_pLog->push_back(m_name + " size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void OnSetFocus(CWnd* old) { m_pLog->push_back(m_name + " setfocus from " + NameOf(old)); }
    void OnKillFocus(CWnd* next) { m_pLog->push_back(m_name + " killfocus to " + NameOf(next)); }
    BOOL OnSetCursor(CWnd* wnd, UINT hit, UINT message)
    {
        m_pLog->push_back(m_name + " setcursor " + NameOf(wnd) + " " + std::to_string(hit) + " " +
                          std::to_string(message));
        // The base handler is called only if this window doesn't claim the cursor itself, because
        // that handler passes the question on to the parent.
        return m_bSetsCursor || CWnd::OnSetCursor(wnd, hit, message);
    }
    void OnMouseMove(UINT, CPoint p)
    {
        m_pLog->push_back(m_name + " mousemove " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    DECLARE_MESSAGE_MAP()

private:
    static std::string NameOf(CWnd* wnd)
    {
        // Casting a null pointer gives null, so the second test separates no window, written "-",
        // from a window of another class, written "?".
        auto* placed = dynamic_cast<CPlacedWnd*>(wnd);
        return placed ? placed->m_name : wnd ? "?" : "-";
    }
    Log* m_pLog;
    std::string m_name;
};

BEGIN_MESSAGE_MAP(CPlacedWnd, CWnd)
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_MOVE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

class WndGeometry : public UiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(top.Create("Top", WS_OVERLAPPED | WS_VISIBLE, Rect(100, 50, 300, 200), nullptr));
        // The children are made in the order a, b, c at the same place, which leaves c on top and
        // a at the bottom.
        for (CPlacedWnd* child : {&a, &b, &c})
            ASSERT_TRUE(child->Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(10, 10, 50, 40), &top, 0));
        // Creation itself may log moves, sizes or focus changes; tests start from an empty log.
        log.clear();
    }

    // A mouse move that Qt reports on the widget at a client point.
    static void MoveMouse(CWnd& wnd, QPoint local)
    {
        QWidget* widget = wnd.GetWidget();
        // The event carries the local point and the matching screen point, as a real one does. It
        // is sent directly, so the handlers have run by the time MoveMouse returns.
        QMouseEvent event(QEvent::MouseMove, QPointF(local), QPointF(widget->mapToGlobal(local)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    Log log;
    CPlacedWnd top{&log, "top"};
    CPlacedWnd a{&log, "a"};
    CPlacedWnd b{&log, "b"};
    CPlacedWnd c{&log, "c"};
};

TEST_F(WndGeometry, SetWindowPosReportsOnlyWhatChangedAfterTheHandlerRewroteIt)
{
    struct Case {
        const char* name;
        UINT flags;
        std::function<void(WINDOWPOS*)> rewrite;
        Log expected;
        RECT rect;   // in the parent's client area afterwards
    };
    const Case cases[] = {
        {"move only", SWP_NOSIZE | SWP_NOZORDER, nullptr, {"a move 30,40"}, {30, 40, 70, 70}},
        {"size only", SWP_NOMOVE | SWP_NOZORDER, nullptr, {"a size 70x20"}, {10, 10, 80, 30}},
        {"both", SWP_NOZORDER, nullptr, {"a move 30,40", "a size 70x20"}, {30, 40, 100, 60}},
        {"the handler keeps the size",
         SWP_NOZORDER,
         [](WINDOWPOS* p) { p->flags |= SWP_NOSIZE; },
         {"a move 30,40"},
         {30, 40, 70, 70}},
        {"the handler enforces a minimum",
         SWP_NOZORDER,
         [](WINDOWPOS* p) { p->cx = std::max(p->cx, 100); },
         {"a move 30,40", "a size 100x20"},
         {30, 40, 130, 60}},
        {"nothing changes", SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER, nullptr, {}, {10, 10, 50, 40}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        // Puts the window back to 10,10 with size 40x30 while no rewrite is set, so that one case
        // can't influence the next.
        a.MoveWindow(10, 10, 40, 30);
        log.clear();
        a.m_rewrite = cs.rewrite;
        // The proposal is the same in each case: position 30,40 and size 70x20. Flags and handler
        // decide what remains of it. With the minimum of 100, cx goes from 70 to 100, the size is
        // logged as 100x20 and the right edge lands at 30 + 100 = 130.
        a.SetWindowPos(nullptr, 30, 40, 70, 20, cs.flags);
        EXPECT_EQ(log, cs.expected);
        RECT r{};
        a.GetWindowRect(&r);
        // GetWindowRect answers in screen coordinates, while the expected rectangles are relative
        // to the parent's client area.
        top.ScreenToClient(&r);
        EXPECT_EQ(Str(r), Str(cs.rect));
        a.m_rewrite = nullptr;
    }
}

TEST_F(WndGeometry, TheDesktopsResizeIsHeldToWhatTheHandlerAllows)
{
    top.m_rewrite = [](WINDOWPOS* p) {
        p->cx = std::max(p->cx, 150);
        p->cy = std::max(p->cy, 120);
    };
    // Goes past SetWindowPos straight to the Qt widget. The width 60 is raised to 150; the height
    // 200 is already above the minimum of 120 and stays.
    top.GetWidget()->resize(60, 200);   // as a drag of the border would
    EXPECT_EQ(top.GetWidget()->width(), 150);
    EXPECT_EQ(top.GetWidget()->height(), 200);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "top size 150x200");
    EXPECT_EQ(std::count(log.begin(), log.end(), "top size 60x200"), 0) << "the refused size is never reported";
}

TEST_F(WndGeometry, ZOrderFollowsSetWindowPosAndAHandlerMayRedirectIt)
{
    // Newest on top.
    EXPECT_EQ(top.GetTopWindow(), &c);
    // From top to bottom the order is c, b, a. GW_HWNDNEXT steps downwards and GW_HWNDPREV
    // upwards, so nothing follows a.
    EXPECT_EQ(c.GetWindow(GW_HWNDNEXT), &b);
    EXPECT_EQ(a.GetWindow(GW_HWNDPREV), &b);
    EXPECT_EQ(a.GetWindow(GW_HWNDNEXT), nullptr);
    EXPECT_EQ(b.GetWindow(GW_HWNDFIRST), &c);
    EXPECT_EQ(b.GetWindow(GW_HWNDLAST), &a);

    // The order changes step by step: raising a gives a, c, b; sending c to the bottom gives a, b,
    // c; placing b after c gives a, c, b.
    a.BringWindowToTop();
    EXPECT_EQ(top.GetTopWindow(), &a);
    c.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(a.GetWindow(GW_HWNDLAST), &c);
    b.SetWindowPos(&c, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);   // below c
    EXPECT_EQ(a.GetWindow(GW_HWNDLAST), &b);
    EXPECT_TRUE(log.empty()) << "restacking moves and sizes nothing";

    // c refuses to go anywhere but the bottom.
    c.m_rewrite = [](WINDOWPOS* p) { p->hwndInsertAfter = HWND_BOTTOM; };
    // Asks for the top, but the handler replaces the target with the bottom, so a, c, b becomes a,
    // b, c.
    c.BringWindowToTop();
    EXPECT_EQ(a.GetWindow(GW_HWNDLAST), &c);
    EXPECT_EQ(top.GetTopWindow(), &a);
    // The widgets stack the same way.
    EXPECT_LT(top.GetWidget()->children().indexOf(c.GetWidget()), top.GetWidget()->children().indexOf(a.GetWidget()));
}

TEST_F(WndGeometry, PointsAndRectanglesMapBetweenClientAreasAndTheScreen)
{
    a.MoveWindow(10, 20, 40, 30);
    b.MoveWindow(60, 5, 40, 30);
    RECT r{};
    a.GetWindowRect(&r);
    POINT origin{0, 0};
    // The screen position of top's client origin is asked for rather than assumed, since it
    // depends on the window's place and frame.
    top.ClientToScreen(&origin);
    EXPECT_EQ(Str(r), Str(RECT{origin.x + 10, origin.y + 20, origin.x + 50, origin.y + 50}));

    POINT p{5, 6};
    // The point goes through the common parent: 5,6 in a is 15,26 in top, and relative to b at
    // 60,5 that is -45,21.
    a.MapWindowPoints(&b, &p, 1);
    EXPECT_EQ(p.x, 5 + 10 - 60);
    EXPECT_EQ(p.y, 6 + 20 - 5);
    RECT rect{0, 0, 4, 4};
    // The corner 0,0 of b is 60,5 in top; seen from a at 10,20 it is 50,-15, and the 4x4 size is
    // kept.
    b.MapWindowPoints(nullptr, &rect);   // to the screen
    a.ScreenToClient(&rect);
    EXPECT_EQ(Str(rect), Str(RECT{50, -15, 54, -11}));

    // A top-level window with a caption has the classic frame around its
    // client area.
    CWnd framed;
    // The last two arguments of Rect are width and height, so the window is 200 wide and 150 tall.
    // The frame takes 8 from the width and 27 from the height, which leaves a client area of
    // 192x123.
    ASSERT_TRUE(framed.Create("Framed", WS_OVERLAPPEDWINDOW, Rect(40, 30, 200, 150), nullptr));
    RECT window{};
    framed.GetWindowRect(&window);
    RECT client{};
    framed.GetClientRect(&client);
    EXPECT_EQ(Str(window), Str(Rect(40, 30, 200, 150)));
    EXPECT_EQ(client.right, 200 - 8);
    EXPECT_EQ(client.bottom, 150 - 4 - 19 - 4);
}

TEST_F(WndGeometry, FocusMovesWithKillAndSetFocusNamingTheOtherWindow)
{
    a.SetFocus();
    log.clear();
    // SetFocus returns the window that had the focus before. That window hears of its loss first,
    // and each message names the other side.
    EXPECT_EQ(b.SetFocus(), &a);
    EXPECT_EQ(CWnd::GetFocus(), &b);
    EXPECT_EQ(log, (Log{"a killfocus to b", "b setfocus from a"}));
    log.clear();
    EXPECT_EQ(b.SetFocus(), &b);
    EXPECT_TRUE(log.empty()) << "focusing the focused window changes nothing";

    b.EnableWindow(FALSE);
    EXPECT_FALSE(b.IsWindowEnabled());
    EXPECT_TRUE(b.GetStyle() & WS_DISABLED);
    b.DestroyWindow();
    // Destroying the window that was given the focus must not leave GetFocus pointing at it.
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

TEST_F(WndGeometry, TheCaptureGetsTheMouseInItsOwnCoordinatesAndConfinementClampsIt)
{
    a.MoveWindow(0, 0, 40, 30);
    b.MoveWindow(100, 50, 40, 30);
    log.clear();
    EXPECT_EQ(a.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), &a);
    // The mouse is over b, but a has the capture: 5,5 in b at 100,50 is 105,55 in a, which sits at
    // the parent's origin.
    MoveMouse(b, QPoint(5, 5));
    EXPECT_EQ(log, (Log{"a mousemove 105,55"})) << "no WM_SETCURSOR while captured";

    // Confined to a's screen rectangle: the position is clamped into it.
    RECT confine{};
    a.GetWindowRect(&confine);
    ClipCursor(&confine);
    log.clear();
    MoveMouse(b, QPoint(5, 5));
    // The right and bottom edges are outside the rectangle, so in a 40x30 window the last point is
    // 39,29.
    EXPECT_EQ(log, (Log{"a mousemove 39,29"}));
    POINT told{};
    GetCursorPos(&told);
    EXPECT_EQ(told.x, confine.right - 1);
    // The confinement applies beyond this window and would distort the mouse moves below, so it is
    // lifted before the capture is released.
    ClipCursor(nullptr);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_FALSE(ReleaseCapture());

    // Without the capture the window under the mouse hears it, after
    // WM_SETCURSOR, whose default handling asks the parent.
    log.clear();
    MoveMouse(b, QPoint(5, 5));
    // The same text is expected from both windows: the parent is told that the mouse is over b,
    // not over itself.
    const std::string setCursor = " setcursor b " + std::to_string(HTCLIENT) + " " + std::to_string(WM_MOUSEMOVE);
    EXPECT_EQ(log, (Log{"b" + setCursor, "top" + setCursor, "b mousemove 5,5"}));
    b.m_bSetsCursor = TRUE;
    log.clear();
    MoveMouse(b, QPoint(6, 5));
    EXPECT_EQ(log, (Log{"b" + setCursor, "b mousemove 6,5"})) << "a window that sets the cursor asks no parent";
}

TEST_F(WndGeometry, TextFontAndDialogItemsAreTheWindowsOwn)
{
    top.SetWindowText("Caf\xe9");
    char buffer[4];
    // Three characters and the terminating zero fill the four bytes; the text is cut, while
    // GetWindowTextLength still reports the full 4.
    EXPECT_EQ(top.GetWindowText(buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "Caf");
    EXPECT_EQ(top.GetWindowTextLength(), 4);
    // The window's text is held in one byte per character; E9 must reach the widget as the letter
    // whose UTF-8 form is C3 A9.
    EXPECT_EQ(top.GetWidget()->windowTitle(), QString::fromUtf8("Caf\xc3\xa9"));

    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "Arial"));
    a.SetFont(&font);
    EXPECT_EQ(a.GetFont(), &font);
    EXPECT_EQ(b.GetFont(), nullptr);

    CWnd grandchild;
    ASSERT_TRUE(grandchild.Create(nullptr, WS_CHILD, Rect(0, 0, 5, 5), &b, 77));
    EXPECT_EQ(top.GetDlgItem(77), nullptr) << "direct children only";
    EXPECT_EQ(top.GetDescendantWindow(77), &grandchild);
    EXPECT_TRUE(top.IsChild(&grandchild));
    EXPECT_FALSE(a.IsChild(&grandchild));
    EXPECT_EQ(grandchild.GetTopLevelParent(), &top);
}

TEST_F(WndGeometry, PlacementOfATopLevelWindowSurvivesMaximising)
{
    WINDOWPLACEMENT placement{};
    ASSERT_TRUE(top.GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    EXPECT_EQ(Str(placement.rcNormalPosition), Str(Rect(100, 50, 300, 200)));

    top.ShowWindow(SW_SHOWMAXIMIZED);
    // Lets the event loop run, so that a change of window state that arrives as an event has been
    // taken in before it is checked.
    PumpFor(20);
    EXPECT_TRUE(top.IsZoomed());
    ASSERT_TRUE(top.GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    // While maximised, the normal position must remain the one to return to, not the rectangle
    // that fills the screen.
    EXPECT_EQ(Str(placement.rcNormalPosition), Str(Rect(100, 50, 300, 200)));

    placement.showCmd = SW_SHOWNORMAL;
    // Reuses the structure filled above and changes only the state and the rectangle. Setting it
    // must both leave the maximised state and move the window.
    placement.rcNormalPosition = Rect(20, 30, 150, 100);
    ASSERT_TRUE(top.SetWindowPlacement(&placement));
    PumpFor(20);
    EXPECT_FALSE(top.IsZoomed());
    RECT r{};
    top.GetWindowRect(&r);
    EXPECT_EQ(Str(r), Str(Rect(20, 30, 150, 100)));
}

}   // namespace
