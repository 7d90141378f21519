/*
 * Loads a menu from a static resource table and checks it in two forms: as a CMenu tree that can
 * be edited, and as the Qt menu bar of a frame with a view inside. The frame tests fire the Qt
 * signals and actions by hand, and the resulting commands pass through the message maps of the
 * view and the frame. Handlers append to the log behind g_pLog, so its entries show who answered
 * and in what order. The resource module has to be registered before a menu is loaded from it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "platform/base/ResourceTables.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/core/Menu.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/draw/WindowDC.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/frames/View.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT kMenu = 9401;
enum : UINT {
    kViewHandles = 9410,   // the view has a handler
    kNobody = 9411,        // nobody has one
    kFrameGreys = 9412,    // the frame's update handler disables it
    kFrameChecks = 9413,   // the frame's update handler checks it
    kBoth = 9414,          // the view and the frame both handle it
    kRenamed = 9415,       // the view's update handler renames it
};

// The tests address these entries by position as well as by id: the separator is at 1 and kNobody
// at 2. Moving an entry breaks those checks.
constexpr MenuItemTemplate kTools[] = {
    {0, kViewHandles, "&View's", nullptr, 0},
    {MENU_SEPARATOR, 0, "", nullptr, 0},
    {0, kNobody, "&Nobody's", nullptr, 0},
    {0, kFrameGreys, "&Greyed\tCtrl+G", nullptr, 0},
    {0, kFrameChecks, "&Checked", nullptr, 0},
    {0, kBoth, "&Both", nullptr, 0},
    {MENU_GRAYED, kRenamed, "&Old name", nullptr, 0},
};
// kBoth stands in the popup and also directly on the bar, so the same command can be chosen by two
// routes. ToolsMenu() relies on the popup being entry 0.
constexpr MenuItemTemplate kBar[] = {{MENU_POPUP, 0, "&Tools", kTools, int(std::size(kTools))},
                                     {0, kBoth, "&Direct", nullptr, 0}};
// The 2 is the number of entries in kBar and has to follow it when entries come or go.
constexpr MenuTemplate kMenus[] = {{kMenu, kBar, 2}};
constexpr CResourceModule kModule{"menu test", nullptr, 0, kMenus, 1, nullptr, 0, nullptr, 0, nullptr, 0};

// The view is created from its runtime class, which leaves no place to hand it a log, so the view
// and the frame both write through this pointer. It is set only while a FrameMenus test runs.
Log* g_pLog = nullptr;

class CMenuTestView : public CView {
    DECLARE_DYNCREATE(CMenuTestView)
protected:
    void OnViews() { g_pLog->push_back("view: views"); }
    void OnBoth() { g_pLog->push_back("view: both"); }
    // Changes the text and never calls Enable, yet the item that the template greys is expected to
    // be enabled after the update, since kRenamed has a command handler as well.
    void OnUpdateRenamed(CCmdUI* ui) { ui->SetText("&New name"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CMenuTestView, CView)
BEGIN_MESSAGE_MAP(CMenuTestView, CView)
    ON_COMMAND(kViewHandles, OnViews)
    ON_COMMAND(kBoth, OnBoth)
    ON_COMMAND(kRenamed, OnBoth)
    ON_UPDATE_COMMAND_UI(kRenamed, OnUpdateRenamed)
END_MESSAGE_MAP()

class CMenuTestFrame : public CFrameWnd {
protected:
    // Must stay out of the log in these tests, because the view handles kBoth too and is asked
    // first.
    void OnBoth() { g_pLog->push_back("frame: both"); }
    void OnGreyed() { g_pLog->push_back("frame: greyed"); }
    void OnUpdateGreyed(CCmdUI* ui) { ui->Enable(FALSE); }
    void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    void OnNcPaint()
    {
        // Writes into the menu bar band, as the main frame writes its help
        // hint there.
        CWindowDC dc(this);
        const RECT band = CWindowDC::GetMenuBarBand(this);
        // Fills the last 20 pixels of the band over its whole height. The painting test samples a
        // point 10 pixels from the right edge, in the middle of this strip.
        dc.FillSolidRect(band.right - 20, band.top, 20, band.bottom - band.top, RGB(255, 0, 0));
        g_pLog->push_back("frame: ncpaint");
    }
    DECLARE_MESSAGE_MAP()
};
// kFrameGreys and kFrameChecks have command handlers too. An item without one is disabled anyway,
// as kNobody is, and the effect of the update handlers could not be told apart from that.
BEGIN_MESSAGE_MAP(CMenuTestFrame, CFrameWnd)
    ON_COMMAND(kBoth, OnBoth)
    ON_COMMAND(kFrameGreys, OnGreyed)
    ON_COMMAND(kFrameChecks, OnGreyed)
    ON_UPDATE_COMMAND_UI(kFrameGreys, OnUpdateGreyed)
    ON_UPDATE_COMMAND_UI(kFrameChecks, OnUpdateChecked)
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

TEST(MenuTemplates, ALoadedMenuHasTheTemplatesTreeAndItsItemsCanBeEdited)
{
    CResourceTables::Register(&kModule);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMenu));
    EXPECT_FALSE(CMenu().LoadMenu(1)) << "no such menu";
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    EXPECT_EQ(menu.GetMenuItemID(0), static_cast<UINT>(-1)) << "a popup";
    EXPECT_EQ(menu.GetMenuItemID(1), kBoth);
    CMenu* tools = menu.GetSubMenu(0);
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(menu.GetSubMenu(0), tools) << "the same object for the same popup";
    EXPECT_EQ(tools->GetMenuItemCount(), std::size(kTools));
    EXPECT_EQ(tools->GetMenuItemID(1), 0u) << "a separator";
    CString text;
    // The length counts the ampersand and the tab: 7 for "&Greyed", 1 for the tab and 6 for
    // "Ctrl+G" make 14.
    EXPECT_EQ(menu.GetMenuString(kFrameGreys, text, MF_BYCOMMAND), 14) << "found inside the popup";
    EXPECT_STREQ(text, "&Greyed\tCtrl+G");
    EXPECT_EQ(tools->GetMenuState(kRenamed, MF_BYCOMMAND), MF_GRAYED);

    // This call and the next return the state the item had before the change. Both are made on the
    // outer menu, so the search by id has to go down into the popup.
    EXPECT_EQ(menu.EnableMenuItem(kRenamed, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(menu.CheckMenuItem(kNobody, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(tools->GetMenuState(2, MF_BYPOSITION), MF_CHECKED);
    EXPECT_TRUE(tools->ModifyMenu(kNobody, MF_BYCOMMAND | MF_STRING, 9499, "Other"));
    // The replacement keeps position 2 under its new id. Deleting the separator at 1 then moves it
    // up to position 1.
    EXPECT_EQ(tools->GetMenuItemID(2), 9499u);
    EXPECT_TRUE(tools->DeleteMenu(1, MF_BYPOSITION));
    EXPECT_EQ(tools->GetMenuItemID(1), 9499u);
    // An id found nowhere in the tree gives -1 instead of an earlier state.
    EXPECT_EQ(menu.EnableMenuItem(4242, MF_BYCOMMAND), static_cast<UINT>(-1));

    // A popup made on its own belongs to the menu it is appended to.
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, 9490, "Added");
    // Kept in a variable because popup lets go of the handle further down, while the later checks
    // still look the menu up by it.
    const HMENU hPopup = popup.GetSafeHmenu();
    ASSERT_TRUE(menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), "&Extra"));
    EXPECT_EQ(menu.GetSubMenu(2)->GetSafeHmenu(), hPopup);
    EXPECT_FALSE(menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), "again")) << "one owner only";
    popup.DestroyMenu();   // only lets go of it
    EXPECT_EQ(menu.GetSubMenu(2)->GetMenuItemID(0), 9490u);
    menu.DestroyMenu();
    EXPECT_EQ(CMenu::FromHandle(hPopup), nullptr) << "gone with its menu";
    CResourceTables::Unregister(&kModule);
}

class FrameMenus : public UiTest {
protected:
    void SetUp() override
    {
        // Set before Create, because the frame's OnNcPaint writes to the log and may run once the
        // window exists.
        g_pLog = &log;
        CResourceTables::Register(&kModule);
        // The frame is a member of the fixture, so it must not delete itself when its window is
        // destroyed.
        frame.m_bAutoDelete = FALSE;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CMenuTestView);
        ASSERT_TRUE(frame.Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, Rect(0, 0, 400, 300), nullptr,
                                 kMenu, 0, &context));
        frame.InitialUpdateFrame(nullptr, TRUE);
        ASSERT_NE(frame.GetMenuBar(), nullptr);
    }
    void TearDown() override
    {
        // The window goes first, while the log and the menu resources are still in place.
        frame.DestroyWindow();
        CResourceTables::Unregister(&kModule);
        g_pLog = nullptr;
    }

    QMenu* ToolsMenu() { return frame.GetMenuBar()->actions().at(0)->menu(); }

    // Searches this one menu, not its submenus, for the action whose data holds the command id.
    // Separators are passed over, and an id that is not there gives null.
    QAction* Item(QMenu* menu, UINT id)
    {
        for (QAction* action : menu->actions())
            if (action->data().toUInt() == id && !action->isSeparator())
                return action;
        return nullptr;
    }

    Log log;
    CMenuTestFrame frame;
};

TEST_F(FrameMenus, OpeningAPopupRunsTheUpdateHandlersOfItsItems)
{
    QMenu* tools = ToolsMenu();
    ASSERT_NE(tools, nullptr);
    // Emitting the signal by hand runs the update pass without putting a popup on the screen.
    emit tools->aboutToShow();

    struct Expect {
        UINT id;
        bool enabled;
        bool checked;
    };
    // kNobody is off because it has no handler at all, kFrameGreys because its update handler says
    // so although its command has one.
    const Expect expected[] = {
        {kViewHandles, true, false}, {kNobody, false, false}, {kFrameGreys, false, false},
        {kFrameChecks, true, true},  {kBoth, true, false},    {kRenamed, true, false},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.id);
        QAction* action = Item(tools, e.id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isEnabled(), e.enabled);
        EXPECT_EQ(action->isChecked(), e.checked);
    }
    EXPECT_EQ(Item(tools, kRenamed)->text().toStdString(), "&New name");
    EXPECT_EQ(Item(tools, kFrameGreys)->text().toStdString(), "&Greyed\tCtrl+G");
    // The menu itself holds the states the handlers decided.
    EXPECT_EQ(frame.GetMenu()->GetMenuState(kNobody, MF_BYCOMMAND), MF_GRAYED);
}

TEST_F(FrameMenus, ChoosingAnItemSendsItsCommandWhichTheViewGetsFirst)
{
    QMenu* tools = ToolsMenu();
    emit tools->aboutToShow();
    Item(tools, kBoth)->trigger();
    Item(tools, kViewHandles)->trigger();
    frame.GetMenuBar()->actions().at(1)->trigger();   // a command on the bar itself
    EXPECT_EQ(log, (Log{"view: both", "view: views", "view: both"}));

    // A command its update handler greys does nothing, however it comes.
    log.clear();
    // Goes straight to the frame, past the disabled Qt action. OnGreyed is in the map and would
    // log, so an empty log shows that the command was stopped before it.
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(kFrameGreys, 0), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(FrameMenus, WhatWmNcPaintDrawsInTheMenuBandShowsAtTheRightEndOfTheMenuBar)
{
    const RECT band = CWindowDC::GetMenuBarBand(&frame);
    EXPECT_EQ(band.top, GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(band.bottom - band.top, GetSystemMetrics(SM_CYMENU));

    // grab() renders the widget during the call, so the paint handler has run by the time the log
    // is searched.
    const QImage shot = frame.GetWidget()->grab().toImage();
    EXPECT_NE(std::find(log.begin(), log.end(), "frame: ncpaint"), log.end()) << "the bar's painting asks for it";
    QMenuBar* bar = frame.GetMenuBar();
    const QPoint inBar(bar->width() - 10, bar->height() / 2);
    EXPECT_EQ(shot.pixelColor(bar->mapTo(frame.GetWidget(), inBar)), QColor(255, 0, 0));
    const QPoint onTitle = bar->actionGeometry(bar->actions().at(0)).center();
    EXPECT_NE(shot.pixelColor(bar->mapTo(frame.GetWidget(), onTitle)), QColor(255, 0, 0))
        << "the menu titles stay visible";
}

}   // namespace
