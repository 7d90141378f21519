/*
 * Clicks keys into an MDI main frame holding one child frame and view, and checks which ones the
 * frame's accelerator table turns into commands and which arrive as plain key messages. The
 * handlers append to one shared log, so an expected log shows who took a command and that nobody
 * else did. The resource module has to be registered before a table is loaded from it. The last
 * test needs no windows and asks the table functions directly.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <string>

#include "platform/base/ResourceTables.h"
#include "platform/ui/core/Accelerators.h"
#include "platform/ui/dialogs/MessageBoxPresenter.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/MDIChildWnd.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "platform/ui/frames/View.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT kTable = 9501;
enum : UINT { kHelp = 9510, kContextHelp = 9511, kSave = 9512, kEnter = 9513 };

// Modifier flags, key, command. F1 stands twice, told apart by the Shift flag alone. The tests
// count on the gaps too: plain S and Ctrl+Shift+S have no entry, and kEnter has an entry but no
// handler in the view or the main frame.
constexpr AcceleratorEntry kEntries[] = {
    {0, static_cast<WORD>(VK_F1), kHelp},
    {ACCEL_SHIFT, static_cast<WORD>(VK_F1), kContextHelp},
    {ACCEL_CONTROL, 'S', kSave},
    {0, static_cast<WORD>(VK_RETURN), kEnter},
};
constexpr AcceleratorTable kTables[] = {{kTable, kEntries, int(std::size(kEntries))}};
constexpr CResourceModule kModule{"accelerator test", nullptr, 0, nullptr, 0, kTables, 1, nullptr, 0, nullptr, 0};

// The child frame creates the view from its runtime class, so no log can be handed to it; the
// handlers use this pointer instead. It is valid only between SetUp and TearDown.
Log* g_pLog = nullptr;

// The view takes the save command; a child edit control of it has the
// focus; everything else is the main frame's.
class CAccelView : public CView {
    DECLARE_DYNCREATE(CAccelView)
protected:
    void OnSave() { g_pLog->push_back("view: save"); }
    // QTest::keyClick also presses the modifier keys as events of their own, which would add lines
    // to the Ctrl+Shift+S case.
    void OnKeyDown(UINT key, UINT, UINT)
    {
        if (key != VK_SHIFT && key != VK_CONTROL)   // pressing the modifiers themselves
            g_pLog->push_back("view: key " + std::to_string(key));
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CAccelView, CView)
BEGIN_MESSAGE_MAP(CAccelView, CView)
    ON_COMMAND(kSave, OnSave)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class CAccelMain : public CMDIFrameWnd {
protected:
    void OnHelp() { g_pLog->push_back("main: help"); }
    void OnContextHelp() { g_pLog->push_back("main: context help"); }
    // Handles the same command as the view, so a Ctrl+S that went past the view would show in the
    // log.
    void OnSave() { g_pLog->push_back("main: save"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CAccelMain, CMDIFrameWnd)
    ON_COMMAND(kHelp, OnHelp)
    ON_COMMAND(kContextHelp, OnContextHelp)
    ON_COMMAND(kSave, OnSave)
END_MESSAGE_MAP()

class Accelerators : public UiTest {
protected:
    void SetUp() override
    {
        g_pLog = &log;
        CResourceTables::Register(&kModule);
        // Both frames are members of the fixture, so they must not delete themselves when their
        // windows go.
        main.m_bAutoDelete = FALSE;
        ASSERT_TRUE(main.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, Rect(0, 0, 400, 300)));
        ASSERT_TRUE(main.LoadAccelTable(kTable));
        child.m_bAutoDelete = FALSE;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CAccelView);
        ASSERT_TRUE(
            child.Create(nullptr, "Child", WS_CHILD | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, &main, &context));
        child.InitialUpdateFrame(nullptr, TRUE);
        view = child.GetActiveView();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        // Goes first, while the module is still registered and the handlers still have a log to
        // write to.
        main.DestroyWindow();
        CResourceTables::Unregister(&kModule);
        g_pLog = nullptr;
    }

    Log log;
    CAccelMain main;
    CMDIChildWnd child;
    CView* view = nullptr;
};

TEST_F(Accelerators, AMatchingKeyBecomesACommandBeforeTheFocusedWindowSeesIt)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Log expected;
    };
    // Return is the telling case: it matches kEnter, which nobody handles, and the log stays
    // empty. Had the key been passed on, it would hold "view: key 13".
    const Case cases[] = {
        {"F1", Qt::Key_F1, Qt::NoModifier, {"main: help"}},
        {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, {"main: context help"}},
        {"Ctrl+S reaches the view first", Qt::Key_S, Qt::ControlModifier, {"view: save"}},
        {"S alone is a key", Qt::Key_S, Qt::NoModifier, {"view: key 83"}},
        {"Ctrl+Shift+S matches no entry", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, {"view: key 83"}},
        {"a command nobody handles is still taken", Qt::Key_Return, Qt::NoModifier, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        QTest::keyClick(view->GetWidget(), c.key, c.modifiers);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(Accelerators, KeysInsideAControlsOwnWidgetsAreTranslatedToo)
{
    // A Qt widget of a control, not itself a window of the program.
    auto* edit = new QLineEdit(view->GetClientWidget());
    // Qt leaves a child widget hidden when it is added to a parent that is already visible.
    edit->show();
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(log, (Log{"view: save"}));
    // Only the "a" arrives as text, and the view logs no key for it: Ctrl+S was taken before the
    // edit saw it, and the unmatched key stayed with the edit.
    EXPECT_EQ(edit->text().toStdString(), "a");
}

TEST_F(Accelerators, EnterInABoxOverTheFramePressesTheBoxsDefaultButton)
{
    // The frame's table takes Enter; the box, a window of its own, keeps it.
    CMessageBoxPresenter::SetShownHook([](QWidget* box) {
        // Show returns only once the box has ended, so the key has to be pressed from the hook.
        QTest::keyClick(box, Qt::Key_Return);
        // Should the key go elsewhere, the box still ends, with Cancel.
        QTimer::singleShot(3000, box, [box] { static_cast<QMessageBox*>(box)->reject(); });
    });
    EXPECT_EQ(CMessageBoxPresenter::Show(&main, "Ready?", "Vocatrix", MB_OKCANCEL), IDOK);
    // The hook is not tied to this box; left set, it would press Enter in later ones as well.
    CMessageBoxPresenter::SetShownHook(nullptr);
    EXPECT_EQ(log, Log{});
}

TEST(AcceleratorTables, EntriesMatchTheKeyAndExactlyTheirModifiers)
{
    CResourceTables::Register(&kModule);
    const HACCEL table = LoadAccelerators(kTable);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(LoadAccelerators(kTable + 1), nullptr);
    EXPECT_EQ(FindAcceleratorCommand(table, static_cast<WORD>(VK_F1), 0), kHelp);
    EXPECT_EQ(FindAcceleratorCommand(table, static_cast<WORD>(VK_F1), ACCEL_SHIFT), kContextHelp);
    // Modifiers are compared as a whole: Ctrl+F1 does not fall back to F1, nor Ctrl+Alt+S to
    // Ctrl+S. A result of 0 means no match, which a null table gives too.
    EXPECT_EQ(FindAcceleratorCommand(table, static_cast<WORD>(VK_F1), ACCEL_CONTROL), 0u);
    EXPECT_EQ(FindAcceleratorCommand(table, 'S', ACCEL_CONTROL | ACCEL_ALT), 0u);
    EXPECT_EQ(FindAcceleratorCommand(nullptr, 'S', ACCEL_CONTROL), 0u);
    CResourceTables::Unregister(&kModule);
}

}   // namespace
