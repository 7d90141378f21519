/*
 * Exercises MDI frames and their children: activation messages, z-order, the menu bar, saved
 * placement and documents opened through a template. The fixture registers the menu resources,
 * creates one main frame and holds three probe children that write their activations to a shared
 * log. The tests open children, drive the frame, then compare the log, a z-order string and the
 * menu titles with what they expect. Log entries pile up, so the tests clear the log before a step
 * they want to see alone.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <string>

#include "platform/base/Document.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/MDIChildWnd.h"
#include "platform/ui/frames/MDIClientArea.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "platform/ui/frames/MultiDocTemplate.h"
#include "platform/ui/frames/View.h"
#include "tests/support/MessageLog.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT kMainMenu = 9301;
constexpr UINT kChildMenu = 9302;

// In each popup the last number is the length of the item array before it, and the menus and the
// module below carry such counts too. They are written by hand, so a new entry needs its count
// raised.
constexpr MenuItemTemplate kMainFile[] = {{0, 9310, "E&xit", nullptr, 0}};
constexpr MenuItemTemplate kMainItems[] = {{MENU_POPUP, 0, "&User", kMainFile, 1}};
constexpr MenuItemTemplate kChildView[] = {{0, 9320, "&Next", nullptr, 0}};
constexpr MenuItemTemplate kChildItems[] = {{MENU_POPUP, 0, "&User", kMainFile, 1},
                                            {MENU_POPUP, 0, "&View", kChildView, 1}};
constexpr MenuTemplate kMenus[] = {{kMainMenu, kMainItems, 1}, {kChildMenu, kChildItems, 2}};
constexpr CResourceModule kModule{"mdi test", nullptr, 0, kMenus, 2, nullptr, 0, nullptr, 0, nullptr, 0};

// Logs the WM_MDIACTIVATE it gets: on/off, then the activated and the
// deactivated child.
class CMdiProbe : public CMDIChildWnd {
public:
    // The probes are fixture members, not heap objects, so the frame must not delete itself when
    // its window goes.
    CMdiProbe(Log* log, std::string name) : m_name(std::move(name)), m_pLog(log) { m_bAutoDelete = FALSE; }

    std::string m_name;
    // The child that must stay at the bottom of the z-order.
    static CMdiProbe* s_pBottom;

protected:
    void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated)
    {
        // Logged before the base class acts, so this entry precedes anything the base call sets
        // off. When b opens while a is active, a writes "a off b/a" and then b writes "b on b/a".
        m_pLog->push_back(m_name + (activate ? " on " : " off ") + NameOf(activated) + "/" + NameOf(deactivated));
        CMDIChildWnd::OnMDIActivate(activate, activated, deactivated);
    }
    // Keeps s_pBottom bottom-most: it never changes its place, and a child
    // sent to the bottom goes just above it.
    void OnWindowPosChanging(WINDOWPOS* pos)
    {
        // The handle is checked as well as the pointer, because the z-order test names its bottom
        // child before that child has a window.
        if (s_pBottom && s_pBottom->GetSafeHwnd()) {
            if (this == s_pBottom) {
                pos->flags |= SWP_NOZORDER;
            } else if (pos->hwndInsertAfter == HWND_BOTTOM || pos->hwndInsertAfter == s_pBottom->GetSafeHwnd()) {
                // Inserting after the window just above the bottom child puts this one between the
                // two. With the order c, b, a and c sent to the bottom, above is b and the result
                // is b, c, a. A window cannot be inserted after itself, so a child already in that
                // place keeps it.
                CWnd* above = s_pBottom->GetWindow(GW_HWNDPREV);
                if (above == this)
                    pos->flags |= SWP_NOZORDER;
                else
                    pos->hwndInsertAfter = GetSafeHwnd(above);
            }
        }
        CMDIChildWnd::OnWindowPosChanging(pos);
    }
    DECLARE_MESSAGE_MAP()

private:
    static std::string NameOf(CWnd* wnd)
    {
        // A null pointer and a window of another class both fail the cast and are logged as "-",
        // so "a on a/-" means that no probe was deactivated.
        auto* probe = dynamic_cast<CMdiProbe*>(wnd);
        return probe ? probe->m_name : "-";
    }
    Log* m_pLog;
};

CMdiProbe* CMdiProbe::s_pBottom = nullptr;

// Messages reach the handlers through this map, so a new handler in the probe needs an entry here
// too.
BEGIN_MESSAGE_MAP(CMdiProbe, CMDIChildWnd)
    ON_WM_MDIACTIVATE()
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

class Mdi : public UiTest {
protected:
    void SetUp() override
    {
        // Registered first, because creating the frame looks up kMainMenu in it.
        CResourceTables::Register(&kModule);
        main.m_bAutoDelete = FALSE;
        ASSERT_TRUE(
            main.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, Rect(0, 0, 400, 300), nullptr, kMainMenu));
    }
    void TearDown() override
    {
        // The pointer is static and outlives the fixture: left set, it would refer to a destroyed
        // probe in the next test. Cleared before the windows go, it also keeps the z-order rule
        // out of their destruction.
        CMdiProbe::s_pBottom = nullptr;
        main.DestroyWindow();
        CResourceTables::Unregister(&kModule);
    }

    // A menu id goes through LoadFrame and gives the child a menu of its own; zero goes through
    // Create and leaves it without one.
    bool Open(CMdiProbe& child, UINT menu = 0)
    {
        if (menu)
            return child.LoadFrame(menu, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, &main) != FALSE;
        return child.Create(nullptr, child.m_name.c_str(), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                            CFrameWnd::rectDefault, &main) != FALSE;
    }

    // The children, topmost first.
    std::string ZOrder()
    {
        std::string order;
        // The cast holds only while the children are all probes. A test that opens plain
        // CMDIChildWnd frames must not call this.
        for (CMDIChildWnd* child : MDIClientArea::GetChildren(main.m_hWndMDIClient))
            order += static_cast<CMdiProbe*>(child)->m_name;
        return order;
    }

    // Reads the Qt menu bar itself, so it checks what is displayed and not just the menu handle
    // the frame reports.
    std::vector<std::string> MenuTitles()
    {
        std::vector<std::string> titles;
        for (QAction* action : main.GetMenuBar()->actions())
            titles.push_back(action->text().toStdString());
        return titles;
    }

    // Declared before the probes, which keep its address: members are destroyed in reverse order,
    // so the log outlives them.
    Log log;
    CMDIFrameWnd main;
    CMdiProbe a{&log, "a"};
    CMdiProbe b{&log, "b"};
    CMdiProbe c{&log, "c"};
};

TEST_F(Mdi, ActivationTellsBothChildrenAndFollowsZOrder)
{
    ASSERT_TRUE(Open(a));
    ASSERT_TRUE(Open(b));
    EXPECT_EQ(log, (Log{"a on a/-", "a off b/a", "b on b/a"}));
    BOOL maximised = FALSE;
    EXPECT_EQ(main.MDIGetActive(&maximised), &b);
    EXPECT_TRUE(maximised);
    EXPECT_EQ(ZOrder(), "ba");

    // Children fill the client area.
    RECT client{};
    CWnd::FromHandle(main.m_hWndMDIClient)->GetClientRect(&client);
    RECT r{};
    a.GetClientRect(&r);
    EXPECT_EQ(r.right, client.right);
    EXPECT_EQ(r.bottom, client.bottom);
    EXPECT_TRUE(a.IsZoomed());

    log.clear();
    main.MDIActivate(&a);
    EXPECT_EQ(log, (Log{"b off a/b", "a on a/b"}));
    EXPECT_EQ(ZOrder(), "ab");
    log.clear();
    main.MDIActivate(&a);
    EXPECT_TRUE(log.empty()) << "activating the active child tells nobody";

    // The active child goes: the next in z-order takes over.
    ASSERT_TRUE(Open(c));
    log.clear();
    // The order is c, a, b here, so a is next. The destroyed child logs no "off" of its own, but a
    // is still told that c was the one deactivated.
    c.MDIDestroy();
    EXPECT_EQ(log, (Log{"a on a/c"}));
    EXPECT_EQ(main.MDIGetActive(), &a);
    a.DestroyWindow();
    b.DestroyWindow();
    // The flag still holds TRUE from the earlier call, so the check after this one shows that it
    // is written even when no child is active.
    EXPECT_EQ(main.MDIGetActive(&maximised), nullptr);
    EXPECT_FALSE(maximised);
}

TEST_F(Mdi, AWindowPosChangingHandlerKeepsTheBottomChildBottomMost)
{
    CMdiProbe::s_pBottom = &a;
    ASSERT_TRUE(Open(a));
    ASSERT_TRUE(Open(b));
    ASSERT_TRUE(Open(c));
    EXPECT_EQ(ZOrder(), "cba");

    log.clear();
    main.MDIActivate(&a);
    EXPECT_EQ(main.MDIGetActive(), &a) << "it is active";
    EXPECT_EQ(ZOrder(), "cba") << "but stays at the bottom";
    EXPECT_EQ(log, (Log{"c off a/c", "a on a/c"}));

    main.MDIActivate(&c);
    main.MDINext();   // c is left for b and sent down, but only as far as just above a
    EXPECT_EQ(main.MDIGetActive(), &b);
    EXPECT_EQ(ZOrder(), "bca");
}

TEST_F(Mdi, TheMainMenuBarShowsTheActiveChildsMenuOrItsOwn)
{
    EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"&User"}));
    // Taken while no child is open, as the reference for the later checks that the frame returns
    // to this same handle.
    const HMENU ownMenu = main.GetMenu()->GetSafeHmenu();

    ASSERT_TRUE(Open(a, kChildMenu));
    EXPECT_EQ(main.GetMenu()->GetSafeHmenu(), a.m_hMenuShared);
    EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"&User", "&View"}));

    ASSERT_TRUE(Open(b));   // no menu of its own
    EXPECT_EQ(main.GetMenu()->GetSafeHmenu(), ownMenu);
    main.MDIActivate(&a);
    EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"&User", "&View"}));

    a.DestroyWindow();
    b.DestroyWindow();
    EXPECT_EQ(main.GetMenu()->GetSafeHmenu(), ownMenu);
    EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"&User"}));
}

TEST_F(Mdi, AChildsPlacementKeepsItsRestoredRectangleWhileItIsShownMaximised)
{
    ASSERT_TRUE(Open(a));
    WINDOWPLACEMENT placement{};
    ASSERT_TRUE(a.GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));

    struct Step {
        UINT showCmd;
        bool visible;
        bool iconic;
    };
    // The order matters: the last step shows the child again, which the checks after the loop rely
    // on.
    for (const Step& step :
         {Step{SW_HIDE, false, false}, Step{SW_SHOWMINIMIZED, false, true}, Step{SW_SHOWNORMAL, true, false}}) {
        SCOPED_TRACE(step.showCmd);
        placement.showCmd = step.showCmd;
        // Rect takes a position and a size, so right is 10 + 100 = 110 and bottom is 20 + 80 =
        // 100.
        placement.rcNormalPosition = Rect(10, 20, 100, 80);
        ASSERT_TRUE(a.SetWindowPlacement(&placement));
        EXPECT_EQ((a.GetStyle() & WS_VISIBLE) != 0, step.visible);
        EXPECT_EQ(a.IsIconic() != FALSE, step.iconic);
        WINDOWPLACEMENT now{};
        ASSERT_TRUE(a.GetWindowPlacement(&now));
        EXPECT_EQ(now.rcNormalPosition.right, 110);
        EXPECT_EQ(now.rcNormalPosition.bottom, 100);
    }
    EXPECT_TRUE(a.IsZoomed()) << "shown again, it is maximised";
    RECT r{};
    a.GetClientRect(&r);
    RECT client{};
    CWnd::FromHandle(main.m_hWndMDIClient)->GetClientRect(&client);
    EXPECT_EQ(r.right, client.right);
}

// The template creates documents from their runtime class and cannot hand them a log, so the
// destructor reaches it through this global. It must stay set until the last document is gone.
Log* g_pTemplateLog = nullptr;

class CMdiTemplateDoc : public CDocument {
    DECLARE_DYNCREATE(CMdiTemplateDoc)
public:
    ~CMdiTemplateDoc() override { g_pTemplateLog->push_back("doc deleted"); }
};
IMPLEMENT_DYNCREATE(CMdiTemplateDoc, CDocument)

class CMdiListView : public CView {
    // The two view classes differ only in their runtime class, which is enough for IsKindOf to
    // tell which one the template used.
    DECLARE_DYNCREATE(CMdiListView)
};
IMPLEMENT_DYNCREATE(CMdiListView, CView)

class CMdiChartView : public CView {
    DECLARE_DYNCREATE(CMdiChartView)
};
IMPLEMENT_DYNCREATE(CMdiChartView, CView)

TEST_F(Mdi, ATemplateOpensDocumentsInChildFramesWithItsCurrentViewClass)
{
    g_pTemplateLog = &log;
    CWinApp app;
    // OpenDocumentFile is given no parent window; the application's main window is what links the
    // template to this frame.
    app.m_pMainWnd = &main;
    CMultiDocTemplate tmpl(kChildMenu, RUNTIME_CLASS(CMdiTemplateDoc), RUNTIME_CLASS(CMDIChildWnd),
                           RUNTIME_CLASS(CMdiListView));

    CDocument* first = tmpl.OpenDocumentFile(nullptr);
    ASSERT_NE(first, nullptr);
    CMDIChildWnd* frame = main.MDIGetActive();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->GetActiveView()->IsKindOf(RUNTIME_CLASS(CMdiListView)));
    EXPECT_EQ(frame->GetActiveDocument(), first);
    EXPECT_EQ(main.GetMenu()->GetSafeHmenu(), frame->m_hMenuShared) << "the template's menu";

    tmpl.SetViewClass(RUNTIME_CLASS(CMdiChartView));
    CDocument* second = tmpl.OpenDocumentFile(nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(main.MDIGetActive()->GetActiveView()->IsKindOf(RUNTIME_CLASS(CMdiChartView)));
    EXPECT_EQ(tmpl.GetDocuments(), (std::vector<CDocument*>{first, second}));

    // Closing a frame takes its document along, out of the template too.
    log.clear();
    // Sent to the first document's frame, though the second is the active one, so the second must
    // be the one that remains.
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(log, (Log{"doc deleted"}));
    EXPECT_EQ(tmpl.GetDocuments(), (std::vector<CDocument*>{second}));

    MessageLog boxes;
    EXPECT_EQ(tmpl.OpenDocumentFile("/nonexistent/folder/file.dat"), nullptr) << "a file that cannot be read";
    EXPECT_EQ(boxes.texts.size(), 1u) << "the document tells why";
    EXPECT_EQ(tmpl.GetDocuments().size(), 1u);
    EXPECT_EQ(MDIClientArea::GetChildren(main.m_hWndMDIClient).size(), 1u) << "and no frame is left for it";
    // Not left to TearDown: the second document is still open, and its destructor needs the log
    // pointer, which is reset below. The template and the application are locals and still exist
    // at this point.
    main.DestroyWindow();
    app.m_pMainWnd = nullptr;
    g_pTemplateLog = nullptr;
}

}   // namespace
