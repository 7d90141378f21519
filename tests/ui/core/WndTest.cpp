/*
 * Follows windows from creation to destruction and checks that window object, handle and Qt widget
 * disappear together, whichever side starts it. CProbeWnd logs its messages and its end; its flags
 * make it refuse to close, destroy itself during a resize or delete itself in PostNcDestroy. Tests
 * keep the handle, a QPointer to the widget or a flag outside the object, because these can still
 * be read after the object is gone. Other tests cover how closing passes through the message
 * queue, how the main window ends the program and how creation fails.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <set>
#include <string>

#include "platform/base/Exception.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"
#include "tests/support/MessageLog.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// Logs its WM_DESTROY, WM_SIZE and end; may refuse WM_CLOSE, destroy itself
// on WM_SIZE, or delete itself when destroyed.
class CProbeWnd : public CWnd {
public:
    CProbeWnd(Log* log, std::string name) : m_pLog(log), m_name(std::move(name)) {}

    bool m_bRefuseClose = false;
    bool m_bDestroyOnSize = false;
    bool m_bSelfDeleting = false;
    // Points to a variable of the test that the destructor sets, so a deletion can be seen without
    // touching the deleted object.
    bool* m_pDeleted = nullptr;

    ~CProbeWnd() override
    {
        if (m_pDeleted)
            *m_pDeleted = true;
    }

protected:
    void OnDestroy()
    {
        m_pLog->push_back(m_name + " destroy");
        CWnd::OnDestroy();
    }
    void OnClose()
    {
        m_pLog->push_back(m_name + " close");
        // The default handling of WM_CLOSE destroys the window; refusing means simply not asking
        // for it.
        if (!m_bRefuseClose)
            Default();
    }
    void OnSize(UINT type, int cx, int cy)
    {
        m_pLog->push_back(m_name + " size " + std::to_string(type) + " " + std::to_string(cx) + "x" +
                          std::to_string(cy));
        // Nothing may follow this call, as it deletes the object when m_bSelfDeleting is set.
        if (m_bDestroyOnSize)
            DestroyWindow();
    }
    void PostNcDestroy() override
    {
        // Logged before the deletion, since the log pointer and the name are members.
        m_pLog->push_back(m_name + " end");
        if (m_bSelfDeleting)
            delete this;
    }

    DECLARE_MESSAGE_MAP()

private:
    Log* m_pLog;
    std::string m_name;
};

BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

class CThrowingWnd : public CWnd {
protected:
    // The exception leaves a message handler in the middle of Create. It must be caught on the
    // way, shown to the user and turned into a failed creation.
    int OnCreate(LPCREATESTRUCT) { throw CArchiveException(CArchiveException::endOfFile); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class Windows : public UiTest {
protected:
    Log log;
};

TEST_F(Windows, AHandleFindsItsWindowUntilTheWindowIsDestroyed)
{
    CProbeWnd wnd(&log, "w");
    ASSERT_TRUE(wnd.Create("w", WS_OVERLAPPED, Rect(0, 0, 100, 80), nullptr));
    // Kept as a copy because the window's own handle becomes null on destruction, and the test
    // asks about the old value afterwards.
    const HWND hWnd = wnd.GetSafeHwnd();
    ASSERT_TRUE(hWnd);
    EXPECT_EQ(CWnd::FromHandle(hWnd), &wnd);
    EXPECT_TRUE(IsWindow(hWnd));

    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(CWnd::FromHandle(hWnd), nullptr);
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_FALSE(wnd.GetSafeHwnd());
    // The first call did the work; a second one finds no window and reports failure rather than
    // going wrong.
    EXPECT_FALSE(wnd.DestroyWindow());

    EXPECT_EQ(CWnd::FromHandle(HWND()), nullptr);
    EXPECT_EQ(CWnd::GetSafeHwnd(nullptr), HWND());
}

TEST_F(Windows, HandlesAreNeverReused)
{
    std::set<HWND> seen;
    for (int i = 0; i < 5; ++i) {
        // Each window dies at the end of its round, so a handle given out again would already be
        // in the set and make insert fail.
        CWnd wnd;
        ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));
        EXPECT_TRUE(seen.insert(wnd.GetSafeHwnd()).second) << wnd.GetSafeHwnd();
    }
}

TEST_F(Windows, TheWindowObjectOwnsItsWidget)
{
    struct Case {
        const char* name;
        bool selfDeleting;
    };
    const Case cases[] = {{"destroyed, object kept", false}, {"self-deleting object", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool deleted = false;
        auto* wnd = new CProbeWnd(&log, "w");
        wnd->m_bSelfDeleting = c.selfDeleting;
        wnd->m_pDeleted = &deleted;
        ASSERT_TRUE(wnd->Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 50, 50), nullptr));
        // A QPointer turns null by itself when its widget is deleted, so it can be asked after the
        // destruction.
        QPointer<QWidget> widget = wnd->GetWidget();

        wnd->DestroyWindow();
        EXPECT_TRUE(widget.isNull());
        // Reads the flag and not the window, which in the self-deleting case no longer exists. For
        // the same reason only the other case deletes it below.
        EXPECT_EQ(deleted, c.selfDeleting);
        if (!c.selfDeleting)
            delete wnd;
    }
}

TEST_F(Windows, DeletingTheObjectDestroysItsWindow)
{
    auto* wnd = new CProbeWnd(&log, "w");
    ASSERT_TRUE(wnd->Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 50, 50), nullptr));
    const HWND hWnd = wnd->GetSafeHwnd();
    QPointer<QWidget> widget = wnd->GetWidget();
    // No DestroyWindow call comes first: the destructors alone must remove the handle and the
    // widget.
    delete wnd;
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_TRUE(widget.isNull());
}

TEST_F(Windows, DestroyingAWindowDestroysItsChildAndOwnedWindowsAfterTellingIt)
{
    CProbeWnd parent(&log, "parent");
    CProbeWnd child(&log, "child");
    CProbeWnd grandchild(&log, "grandchild");
    CProbeWnd owned(&log, "owned");
    ASSERT_TRUE(parent.Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 200, 200), nullptr));
    ASSERT_TRUE(child.Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(0, 0, 100, 100), &parent, 1));
    ASSERT_TRUE(grandchild.Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(0, 0, 50, 50), &child, 2));
    // A popup with a parent is owned by it and is not a child inside it, so it has to be destroyed
    // separately.
    ASSERT_TRUE(owned.Create(nullptr, WS_POPUP, Rect(0, 0, 30, 30), &parent));
    log.clear();

    parent.DestroyWindow();

    // WM_DESTROY travels from the parent down, while the ends come back from the innermost window
    // up. Owned windows follow once the children are finished, and the parent ends last, so its
    // object still exists while the others go.
    EXPECT_EQ(log, (Log{"parent destroy", "child destroy", "grandchild destroy", "grandchild end", "child end",
                        "owned destroy", "owned end", "parent end"}));
    EXPECT_FALSE(child.GetSafeHwnd());
    EXPECT_FALSE(grandchild.GetSafeHwnd());
    EXPECT_FALSE(owned.GetSafeHwnd());
}

TEST_F(Windows, AWidgetDeletedBehindTheObjectsBackTakesTheWindowWithIt)
{
    CProbeWnd wnd(&log, "w");
    ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 50, 50), nullptr));
    const HWND hWnd = wnd.GetSafeHwnd();
    log.clear();

    // Skips DestroyWindow altogether. The window must notice the loss of its widget and still send
    // WM_DESTROY and reach PostNcDestroy, in the usual order.
    delete wnd.GetWidget();

    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(wnd.GetWidget(), nullptr);
    EXPECT_EQ(log, (Log{"w destroy", "w end"}));
}

TEST_F(Windows, DestroyingTheMainWindowEndsTheProgram)
{
    CWinApp app;
    CWnd main;
    ASSERT_TRUE(main.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 50, 50), nullptr));
    app.m_pMainWnd = &main;
    // Makes sure that the quit found below comes from destroying the main window and not from
    // something earlier.
    ASSERT_FALSE(CMessageQueue::IsQuitPending());

    main.DestroyWindow();

    EXPECT_EQ(app.m_pMainWnd, nullptr);
    // The quit carries exit code 0.
    EXPECT_EQ(CMessageQueue::TakeQuit(), 0);
}

TEST_F(Windows, TheDesktopsCloseRequestArrivesAsWmCloseThroughTheQueue)
{
    struct Case {
        bool refuse;
        bool destroyed;
    };
    const Case cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refuse ? "handler refuses" : "default handling");
        log.clear();
        CProbeWnd wnd(&log, "w");
        wnd.m_bRefuseClose = c.refuse;
        ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 50, 50), nullptr));
        const HWND hWnd = wnd.GetSafeHwnd();
        log.clear();

        // Acts like the desktop's close button: Qt is asked to close the widget, and the handler
        // runs only once DeliverPosted hands out the queued message.
        wnd.GetWidget()->close();
        EXPECT_TRUE(IsWindow(hWnd)) << "WM_CLOSE is queued, not handled inside Qt's close";
        DeliverPosted();

        EXPECT_EQ(log.front(), "w close");
        EXPECT_EQ(!IsWindow(hWnd), c.destroyed);
    }
}

TEST_F(Windows, ResizingMinimisingAndRestoringSendWmSize)
{
    CProbeWnd wnd(&log, "w");
    ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 100, 80), nullptr));
    log.clear();

    wnd.MoveWindow(10, 10, 300, 200);
    wnd.ShowWindow(SW_MINIMIZE);
    wnd.ShowWindow(SW_RESTORE);

    // Type 0 is an ordinary or restored size, type 1 a minimised one, which is reported as 0x0.
    // Restoring reports 300x200 again although the size was not set anew.
    EXPECT_EQ(log, (Log{"w size 0 300x200", "w size 1 0x0", "w size 0 300x200"}));
}

TEST_F(Windows, AWindowMayDeleteItselfWhileHandlingAMessageMadeFromAQtEvent)
{
    bool deleted = false;
    auto* wnd = new CProbeWnd(&log, "w");
    wnd->m_bSelfDeleting = true;
    wnd->m_pDeleted = &deleted;
    ASSERT_TRUE(wnd->Create(nullptr, WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 100, 80), nullptr));
    const HWND hWnd = wnd->GetSafeHwnd();
    QPointer<QWidget> widget = wnd->GetWidget();
    // Set only after creation, so that a WM_SIZE sent while the window is being made can't destroy
    // it.
    wnd->m_bDestroyOnSize = true;

    wnd->MoveWindow(0, 0, 120, 90);   // WM_SIZE from inside Qt's resize event

    EXPECT_TRUE(deleted);
    EXPECT_FALSE(IsWindow(hWnd));
    // The widget is still inside its own resize event when the window object dies, so it may be
    // deleted a little later; the test waits for that instead of checking at once.
    EXPECT_TRUE(PumpUntil([&] { return widget.isNull(); }));
}

TEST_F(Windows, AFileErrorInAHandlerIsReportedAndACreationItBreaksFails)
{
    // Has to exist before Create, so that it can collect the message that the failure produces.
    MessageLog boxes;
    CThrowingWnd wnd;

    EXPECT_FALSE(wnd.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 50, 50), nullptr));

    EXPECT_FALSE(wnd.GetSafeHwnd());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "The end of the archive was reached unexpectedly.");
}

TEST_F(Windows, AChildWindowNeedsAParent)
{
    CWnd child;
    // The child style without a parent is refused, and the object is left without a handle.
    EXPECT_FALSE(child.Create(nullptr, WS_CHILD, Rect(0, 0, 10, 10), nullptr));
    EXPECT_FALSE(child.GetSafeHwnd());
}

}   // namespace
