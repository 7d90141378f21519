/*
 * Checks painting and input on windows that sit on Qt widgets. The painting tests draw through a
 * paint or client DC, then grab the widget into an image and compare single pixels. The input
 * tests push Qt events at a window's widget and read back the messages as text entries in a Log
 * that the test owns and the window only points to. Comparing the whole log makes an extra,
 * missing or reordered message fail. The last test runs a real application loop, in which a script
 * called from the idle handler posts the events and finally quits.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/draw/ClientDC.h"
#include "platform/ui/draw/PaintDC.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// The colour of a grabbed pixel as a COLORREF.
COLORREF PixelAt(const QImage& image, int x, int y)
{
    // Qt packs a QRgb as 0xAARRGGBB and a COLORREF is 0x00BBGGRR, so the channels are taken apart
    // and repacked; a plain cast would swap red and blue.
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// QWidget::grab renders the widget with its children on demand, so it also works for windows
// created without WS_VISIBLE.
QImage Grab(CWnd& wnd) { return wnd.GetWidget()->grab().toImage(); }

// Paints a blue background with a red square at (10, 10)-(20, 20), and
// logs each paint's area.
class CPaintingWnd : public CWnd {
public:
    int m_nPaints = 0;
    RECT m_rcLastPaint{};

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        ++m_nPaints;
        // The update rectangle belongs to this paint cycle, so it is copied out while the paint DC
        // is alive.
        m_rcLastPaint = dc.m_ps.rcPaint;
        RECT client;
        GetClientRect(&client);
        // Fills the whole client area rather than the update rectangle, so the picture is the same
        // whichever part was invalid.
        dc.FillSolidRect(&client, RGB(0, 0, 255));
        // This overload takes x, y, width and height: the square covers pixels 10 to 19 both ways.
        dc.FillSolidRect(10, 10, 10, 10, RGB(255, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintingWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// Logs the mouse and key messages it receives.
class CInputWnd : public CWnd {
public:
    // The log is borrowed and must outlive the window. The prefix tells two windows that share one
    // log apart.
    explicit CInputWnd(Log* log, std::string prefix = "") : m_pLog(log), m_prefix(std::move(prefix)) {}

protected:
    void Mouse(const char* name, UINT flags, CPoint p)
    {
        // Starting with the std::string member makes the whole chain string concatenation. A left
        // press with Shift at the origin gives "ldown 5 0,0".
        m_pLog->push_back(m_prefix + name + " " + std::to_string(flags) + " " + std::to_string(p.x) + "," +
                          std::to_string(p.y));
    }
    void OnLButtonDown(UINT f, CPoint p) { Mouse("ldown", f, p); }
    void OnLButtonUp(UINT f, CPoint p) { Mouse("lup", f, p); }
    void OnLButtonDblClk(UINT f, CPoint p) { Mouse("ldbl", f, p); }
    void OnRButtonDown(UINT f, CPoint p) { Mouse("rdown", f, p); }
    void OnMouseMove(UINT f, CPoint p) { Mouse("move", f, p); }
    void OnKeyDown(UINT c, UINT n, UINT) { m_pLog->push_back("key " + std::to_string(c) + " x" + std::to_string(n)); }
    void OnChar(UINT c, UINT, UINT) { m_pLog->push_back("char " + std::to_string(c)); }
    DECLARE_MESSAGE_MAP()

private:
    Log* m_pLog;
    std::string m_prefix;
};

BEGIN_MESSAGE_MAP(CInputWnd, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

class PaintTest : public UiTest {};

TEST_F(PaintTest, WhatOnPaintDrawsThroughThePaintDcIsWhatTheWindowShows)
{
    CPaintingWnd wnd;
    ASSERT_TRUE(wnd.Create("paint", WS_OVERLAPPED, Rect(0, 0, 40, 30), nullptr));
    const QImage image = Grab(wnd);
    // The pixel checks need one image pixel per client pixel; a scaled grab would be larger and is
    // caught here first.
    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_GE(wnd.m_nPaints, 1);
    EXPECT_EQ(PixelAt(image, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(image, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 19, 19), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 20, 20), RGB(0, 0, 255));   // FillSolidRect leaves out the far edges
    EXPECT_EQ(PixelAt(image, 39, 29), RGB(0, 0, 255));
    EXPECT_EQ(wnd.m_rcLastPaint.right, 40);
    EXPECT_EQ(wnd.m_rcLastPaint.bottom, 30);
}

TEST_F(PaintTest, AChildWindowPaintsItselfInsideItsParent)
{
    CPaintingWnd parent;
    ASSERT_TRUE(parent.Create("parent", WS_OVERLAPPED, Rect(0, 0, 60, 60), nullptr));
    CPaintingWnd child;
    // The child spans 30 to 49 in the parent, so its red square fills 40 to 49, its lower right
    // quarter.
    ASSERT_TRUE(child.Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(30, 30, 20, 20), &parent, 5));
    const QImage image = Grab(parent);
    // The child's red square at its own (10, 10) is the parent's (40, 40).
    EXPECT_EQ(PixelAt(image, 40, 40), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 31, 31), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(image, 15, 15), RGB(255, 0, 0));   // the parent's own square
}

TEST_F(PaintTest, InvalidateAndUpdateWindowPaintAgainAtOnce)
{
    CPaintingWnd wnd;
    ASSERT_TRUE(wnd.Create("paint", WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 40, 30), nullptr));
    // The first paint of a visible window comes from the event loop. It has to be over before
    // counting, or it could pass for the repaint tested below.
    ASSERT_TRUE(PumpUntil([&] { return wnd.m_nPaints > 0; }));
    const int before = wnd.m_nPaints;
    wnd.Invalidate();
    // Nothing is pumped between this call and the check, so the paint must have happened by the
    // time UpdateWindow returns.
    wnd.UpdateWindow();
    EXPECT_GT(wnd.m_nPaints, before);

    const int again = wnd.m_nPaints;
    RECT part{5, 5, 15, 12};
    wnd.InvalidateRect(&part);
    // Without UpdateWindow the invalid rectangle is painted only once messages are pumped.
    ASSERT_TRUE(PumpUntil([&] { return wnd.m_nPaints > again; }));
    // The paint covers at least the rectangle asked for.
    EXPECT_LE(wnd.m_rcLastPaint.left, 5);
    EXPECT_LE(wnd.m_rcLastPaint.top, 5);
    EXPECT_GE(wnd.m_rcLastPaint.right, 15);
    EXPECT_GE(wnd.m_rcLastPaint.bottom, 12);
}

TEST_F(PaintTest, AClientDcDrawingOutsidePaintStaysOnTheWindow)
{
    CWnd wnd;   // no WM_PAINT handler of its own
    ASSERT_TRUE(wnd.Create("client", WS_OVERLAPPED, Rect(0, 0, 30, 30), nullptr));
    {
        // The inner block ends the DC's life before the window is grabbed.
        CClientDC dc(&wnd);
        ASSERT_NE(dc.GetSafeHdc(), nullptr);
        dc.FillSolidRect(0, 0, 30, 30, RGB(0, 128, 0));
        // Covers pixels 5 and 6 both ways, so (6, 6) is yellow and (7, 7) is green again.
        dc.FillSolidRect(5, 5, 2, 2, RGB(255, 255, 0));
    }
    const QImage image = Grab(wnd);
    EXPECT_EQ(PixelAt(image, 0, 0), RGB(0, 128, 0));
    EXPECT_EQ(PixelAt(image, 6, 6), RGB(255, 255, 0));
    EXPECT_EQ(PixelAt(image, 7, 7), RGB(0, 128, 0));
}

TEST_F(PaintTest, AClientDcOfAWindowNotYetMadeHasNoSurface)
{
    CWnd wnd;
    CClientDC dc(&wnd);   // not made yet
    EXPECT_EQ(dc.GetSafeHdc(), nullptr);
}

// Mouse events on a child window arrive as its messages, in its client
// coordinates, with the buttons and keys held.
TEST_F(PaintTest, QtMouseEventsArriveAsMouseMessagesInClientCoordinates)
{
    Log log;
    CInputWnd parent(&log, "parent ");
    ASSERT_TRUE(parent.Create("parent", WS_OVERLAPPED, Rect(0, 0, 200, 200), nullptr));
    CInputWnd child(&log);
    ASSERT_TRUE(child.Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(50, 60, 80, 80), &parent, 7));
    QWidget* widget = child.GetWidget();

    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        QPoint at;
        const char* expected;
    };
    // The number after the name is the MK_ mask: left 1, right 2, Shift 4, Control 8. Left with
    // Shift gives 5, while a left release with Control gives 8, since the button is no longer
    // held. The move to (-5, 90) lies outside the 80 by 80 child and must arrive unclamped.
    const Case cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, {12, 34}, "ldown 1 12,34"},
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier, {0, 0}, "ldown 5 0,0"},
        {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier, {79, 79}, "lup 8 79,79"},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, {3, 4}, "ldbl 1 3,4"},
        {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::NoModifier, {20, 21}, "rdown 2 20,21"},
        {QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier, {-5, 90}, "move 1 -5,90"},
        {QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier, {1, 2}, "move 0 1,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        log.clear();
        const QPointF local(c.at);
        QMouseEvent event(c.type, local, widget->mapToGlobal(local), c.button, c.buttons, c.modifiers);
        // sendEvent delivers before it returns, so the event can live on the stack and the log is
        // complete for the check.
        QCoreApplication::sendEvent(widget, &event);
        // The child's message is all there is: the parent hears nothing.
        EXPECT_EQ(log, (Log{c.expected}));
    }
}

TEST_F(PaintTest, KeyPressesArriveAsKeyDownThenCharacters)
{
    Log log;
    CInputWnd wnd(&log);
    ASSERT_TRUE(wnd.Create("keys", WS_OVERLAPPED, Rect(0, 0, 50, 50), nullptr));
    struct Case {
        int key;
        QString text;
        bool autoRepeat;
        Log expected;
    };
    // The key code ignores case, and the character follows the event's text: 97 for "a", 65 for
    // "A". Keys without text, such as F2, give no character message. An auto-repeated press still
    // counts as one.
    const Case cases[] = {
        {Qt::Key_A, QStringLiteral("a"), false, {"key 65 x1", "char 97"}},
        {Qt::Key_A, QStringLiteral("A"), true, {"key 65 x1", "char 65"}},
        {Qt::Key_Return, QStringLiteral("\r"), false, {"key 13 x1", "char 13"}},
        {Qt::Key_F2, QString(), false, {"key 113 x1"}},
        {Qt::Key_Left, QString(), false, {"key 37 x1"}},
        {Qt::Key_E, QString::fromUtf8("\xC3\xA9"), false, {"key 69 x1", "char 233"}},   // é is 0xE9 in the code page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        log.clear();
        QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.text, c.autoRepeat);
        QCoreApplication::sendEvent(wnd.GetWidget(), &event);
        EXPECT_EQ(log, c.expected);
    }
}

// An application whose idle pass logs its count and then follows a
// script.
class CScriptIdleApp : public CWinApp {
public:
    CScriptIdleApp(Log* log, std::function<BOOL(LONG count)> script) : m_pLog(log), m_script(std::move(script)) {}

    BOOL OnIdle(LONG count) override
    {
        // Logged before the script runs, so whatever the script sets off appears after its pass.
        m_pLog->push_back("idle " + std::to_string(count));
        return m_script(count);
    }

    // Runs the loop; the exit code, -1 when the script never quits.
    int RunGuarded()
    {
        // Ends a loop that the script fails to quit: after ten seconds the exit code is -1 and the
        // test fails instead of hanging. The timer dies with this call, so it can't fire into a
        // later loop.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { PostQuitMessage(-1); });
        watchdog.start(10000);
        return Run();
    }

private:
    Log* m_pLog;
    std::function<BOOL(LONG count)> m_script;
};

// Paints like CPaintingWnd and logs it.
class CLoggedPaintWnd : public CPaintingWnd {
public:
    explicit CLoggedPaintWnd(Log* log) : m_pLog(log) {}

protected:
    void OnPaint()
    {
        m_pLog->push_back("paint");
        CPaintingWnd::OnPaint();
    }
    DECLARE_MESSAGE_MAP()

private:
    Log* m_pLog;
};

// This class needs its own WM_PAINT entry, which is found ahead of the one in the base map; its
// handler then calls the base OnPaint, which does the drawing and counting.
BEGIN_MESSAGE_MAP(CLoggedPaintWnd, CPaintingWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(PaintTest, AMouseMessageRestartsTheIdleCountAndAPaintDoesNot)
{
    Log log;
    CInputWnd input(&log);
    ASSERT_TRUE(input.Create("input", WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 50, 50), nullptr));
    CLoggedPaintWnd painted(&log);
    ASSERT_TRUE(painted.Create("paint", WS_OVERLAPPED | WS_VISIBLE, Rect(60, 0, 50, 50), nullptr));
    // The initial paint is waited out and then cleared from the log, leaving only what the script
    // causes.
    ASSERT_TRUE(PumpUntil([&] { return painted.m_nPaints > 0; }));
    log.clear();

    int zeros = 0;
    CScriptIdleApp app(&log, [&](LONG count) {
        QWidget* widget = input.GetWidget();
        // The first pass at 0 makes zeros 1 and posts the press. The press restarts the count, so
        // the second pass at 0 makes zeros 2 and invalidates the other window. Pass 1 does nothing
        // and pass 2 quits.
        if (count == 0 && ++zeros == 1) {
            // Posting leaves the press to the loop; sending it would deliver it inside the idle
            // pass. The event queue takes ownership, hence the heap object.
            QCoreApplication::postEvent(
                widget, new QMouseEvent(QEvent::MouseButtonPress, QPointF(2, 3), widget->mapToGlobal(QPointF(2, 3)),
                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        } else if (count == 0) {
            painted.Invalidate();
        } else if (count == 2) {
            PostQuitMessage(0);
        }
        // TRUE asks for another idle pass, which keeps the count rising.
        return TRUE;
    });
    EXPECT_EQ(app.RunGuarded(), 0);
    // The press is delivered before the next pass, which starts at 0 again;
    // the paint comes between passes that go on counting.
    EXPECT_EQ(log, (Log{"idle 0", "ldown 1 2,3", "idle 0", "paint", "idle 1", "idle 2"}));
}

}   // namespace
