// Opening components through their launchers: an open frame is brought to
// the front (and switched to the screen asked for) instead of a second one,
// a start screen and a start index live only while the frame is made, a
// failed creation leaves the launcher as it was, a login comes first when
// nobody is logged in, and each component frame opens on its introduction
// screens with its own toolbar.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analyzer/screens/IntroViewJournal.h"
#include "analyzer/screens/JournalFrame.h"
#include "app/AccountDoc.h"
#include "app/program/ComponentScreens.h"
#include "app/screens/MultiDocTemplateEx.h"
#include "app/screens/TestLauncher.h"
#include "app/screens/VocatrixApp.h"
#include "attributes/screens/AttributesFrame.h"
#include "attributes/screens/IntroViewAttributes.h"
#include "brainstormer/screens/IntroViewSearch.h"
#include "brainstormer/screens/IntroViewSearch2.h"
#include "brainstormer/screens/SearchFrame.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "framework/StockBrushes.h"
#include "framework/ToolbarSetups.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "personality/screens/IntroViewPType.h"
#include "personality/screens/IntroViewPType2.h"
#include "personality/screens/PTypeFrame.h"
#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/IntroViewPlaneMags.h"
#include "plane/screens/IntroViewPlaneSeats.h"
#include "plane/screens/PlaneFrame.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "tests/framework/ProgramMainFrame.h"
#include "tests/support/TempDir.h"

// An introduction that notes the Attribute Ratings launcher's pending index
// while it is made, as the component's first view reads it.
class CLauncherProbeView : public CIntroViewAttributes {
    DECLARE_DYNCREATE(CLauncherProbeView)
public:
    // Starts at -2, which is neither the 0 that the test passes nor the -1 of a launcher with
    // nothing pending, so a probe that never ran cannot pass. It is static because the view is
    // made from its runtime class and the test holds no pointer to it beforehand.
    static inline int s_seenIndex = -2;
    void OnInitialUpdate() override
    {
        CIntroViewAttributes::OnInitialUpdate();
        // The view is handed no launcher, so it looks one up by slot. An empty slot leaves
        // s_seenIndex as it was.
        if (CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_ATTRIBUTES))
            s_seenIndex = launcher->GetPendingIndex();
    }
};
IMPLEMENT_DYNCREATE(CLauncherProbeView, CIntroViewAttributes)

// A frame that cannot be made: its toolbar set-up fails.
class CLauncherFailingFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CLauncherFailingFrame)
public:
    CLauncherFailingFrame() { SetFrameInfo("Failing", "", "", 32898); }
    // This FALSE is what stops the creation.
    BOOL SetupToolbar() override { return FALSE; }
    // Succeeds, so that loading data cannot be the reason the frame fails.
    BOOL LoadData() override { return TRUE; }
};
// The launcher and the template are given only a CRuntimeClass, so the frame has to be creatable
// through it.
IMPLEMENT_DYNCREATE(CLauncherFailingFrame, CSerialFrame)

namespace {

// Another view of the account (the main screen's, in the program), which
// keeps it alive whatever the component frames do.
class CHolderView : public IDocumentView {
public:
    void OnUpdate(IDocumentView*, LPARAM, CObject*) override {}
    // Names the root class, which is none of the screen classes that the tests compare with.
    const CRuntimeClass* GetViewClass() const override { return &CObject::classCObject; }
};

// One row for each component. The fixture builds a launcher from the slot, the resource id, the
// base message, the frame class and the first screen; the frame name and the toolbar kind are what
// the tests expect to find on the opened frame.
struct ComponentCase {
    int launcher;
    UINT resourceId;
    UINT baseMessage;
    const CRuntimeClass* frameClass;
    const char* frameName;
    ToolbarSetupKind toolbar;
    // The introduction screens in Next Screen order, with their View
    // commands.
    std::vector<std::pair<const CRuntimeClass*, UINT>> screens;
};

// Drives the fixture's set-up and clean-up as well as the loops in the tests. The first entry of
// screens is read with front(), so a row needs at least one screen, and that one must be the
// screen the component opens on.
const ComponentCase kComponents[] = {
    {LAUNCHER_PTYPE,
     862,
     WM_PTYPE_BASE,
     RUNTIME_CLASS(CPTypeFrame),
     "Personality Type Inventory",
     TOOLBAR_SETUP_PTYPE,
     {{RUNTIME_CLASS(CIntroViewPType), ID_VIEW_PTYPE_INTRO},
      {RUNTIME_CLASS(CIntroViewPType2), ID_VIEW_PTYPE_TEST_INTRO}}},
    {LAUNCHER_PLANE,
     864,
     WM_PLANE_BASE,
     RUNTIME_CLASS(CPlaneFrame),
     "Plane Flight Exercise",
     TOOLBAR_SETUP_PLANE,
     {{RUNTIME_CLASS(CIntroViewPlane), ID_VIEW_PLANE_INTRO},
      {RUNTIME_CLASS(CIntroViewPlaneMags), ID_VIEW_PLANE_MAGS_INTRO},
      {RUNTIME_CLASS(CIntroViewPlaneSeats), ID_VIEW_PLANE_SEATS_INTRO}}},
    {LAUNCHER_SEARCH,
     206,
     WM_SEARCH_BASE,
     RUNTIME_CLASS(CSearchFrame),
     "Career Brainstormer",
     TOOLBAR_SETUP_SEARCH,
     {{RUNTIME_CLASS(CIntroViewSearch), ID_VIEW_SEARCH_INTRO},
      {RUNTIME_CLASS(CIntroViewSearch2), ID_VIEW_SEARCH_INTRO2}}},
    {LAUNCHER_JOURNAL,
     863,
     WM_JOURNAL_BASE,
     RUNTIME_CLASS(CJournalFrame),
     "Life Analyzer",
     TOOLBAR_SETUP_ANALYZER,
     {{RUNTIME_CLASS(CIntroViewJournal), ID_VIEW_JOURNAL_INTRO}}},
    {LAUNCHER_ATTRIBUTES,
     865,
     WM_ATTRIBUTES_BASE,
     RUNTIME_CLASS(CAttributesFrame),
     "Attribute Ratings",
     TOOLBAR_SETUP_ATTRIBUTES,
     {{RUNTIME_CLASS(CIntroViewAttributes), ID_VIEW_ATTRIBUTES_INTRO}}},
};

// Gives a test a main frame, a current account in a temporary folder and one launcher for each row
// of kComponents. The launcher slots, the login function and the current account are shared by the
// whole process, so the destructor has to clear them before the next test.
class TestLauncherTest : public testing::Test {
protected:
    TestLauncherTest()
    {
        m_pMain = OpenProgramMainFrame(m_app);
        RegisterComponentScreens();
        CTestLauncher::RegisterResources();
        if (!m_pMain)
            return;

        m_pAccount = new CAccountDoc;
        m_pAccount->SetPathName(m_dir.File("user.act").c_str());
        m_pAccount->AddView(&m_holder);
        // Made current before any launcher is used, because opening a component with no current
        // account runs the login first.
        SetCurrentAccount(m_pAccount);

        for (const ComponentCase& c : kComponents) {
            const CRuntimeClass* firstView = c.screens.front().first;
            // The launcher and its template get the same resource id, frame class and first view,
            // so a plain Open() and the template agree on what is made.
            auto launcher = std::make_unique<CTestLauncher>(c.resourceId, c.baseMessage, c.frameClass, firstView);
            auto docTemplate = std::make_unique<CMultiDocTemplateEx>(c.resourceId, c.frameClass, firstView);
            // The launcher and the slot take raw pointers, while the two vectors own the objects.
            // Moving a unique_ptr into a vector does not move the object it points to, so those
            // pointers stay valid.
            launcher->SetTemplate(docTemplate.get());
            CTestLauncher::Set(c.launcher, launcher.get());
            m_launchers.push_back(std::move(launcher));
            m_templates.push_back(std::move(docTemplate));
        }
    }
    ~TestLauncherTest() override
    {
        // The members are destroyed only after this body has run, so the slots are emptied while
        // the launchers still exist and no slot is left pointing at a deleted one.
        for (const ComponentCase& c : kComponents)
            CTestLauncher::Set(c.launcher, nullptr);
        CTestLauncher::SetLoginFunction(nullptr);
        // Closed while the account still exists, because the views of component frames that a test
        // left open refer to it.
        CloseProgramMainFrame(m_app, m_pMain);
        SetCurrentAccount(nullptr);
        // A document with this flag set deletes itself when its last view is removed. It is
        // cleared before the holder goes, so that the delete below is the only one.
        m_pAccount->m_bAutoDelete = false;
        m_pAccount->RemoveView(&m_holder);
        delete m_pAccount;
    }

    static CTestLauncher* Launcher(int index) { return CTestLauncher::Get(index); }

    // The component frames in the main window, newest included.
    int FrameCount() const
    {
        int count = 0;
        CWnd* client = &m_pMain->GetMDIClient();
        // Walks the children of the MDI client. The cast leaves out any child that is not a
        // CSerialFrame, so other windows in the client area do not count.
        for (CWnd* child = client->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            count += dynamic_cast<CSerialFrame*>(child) != nullptr;
        return count;
    }

    static const CRuntimeClass* ActiveViewClass(CSerialFrame* frame)
    {
        // A null frame or a frame without an active view gives null, so a comparison fails instead
        // of the test crashing.
        CView* view = frame ? frame->GetActiveView() : nullptr;
        return view ? view->GetRuntimeClass() : nullptr;
    }

    CWinApp m_app;
    TempDir m_dir;
    // Answers the message boxes. A test that foresees none ends by checking that Count() is 0.
    harness::CScriptedMessageBoxes m_boxes;
    CMainFrame* m_pMain = nullptr;
    CHolderView m_holder;
    CAccountDoc* m_pAccount = nullptr;
    std::vector<std::unique_ptr<CTestLauncher>> m_launchers;
    std::vector<std::unique_ptr<CMultiDocTemplateEx>> m_templates;
};

TEST_F(TestLauncherTest, OpeningAnOpenComponentActivatesItsFrameAndSwitchesToTheViewAsked)
{
    CSerialFrame* ptype = Launcher(LAUNCHER_PTYPE)->Open();
    ASSERT_NE(ptype, nullptr);
    // Opening a second component puts the first one behind it, so that the next Open() has
    // something to bring forward.
    CSerialFrame* plane = Launcher(LAUNCHER_PLANE)->Open();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(m_pMain->MDIGetActive(), plane);
    EXPECT_EQ(FrameCount(), 2);

    // No view is named here, so the frame comes to the front still on its first introduction. The
    // same pointer coming back shows that no second frame was made.
    EXPECT_EQ(Launcher(LAUNCHER_PTYPE)->Open(), ptype);
    EXPECT_EQ(m_pMain->MDIGetActive(), ptype);
    EXPECT_EQ(ActiveViewClass(ptype), RUNTIME_CLASS(CIntroViewPType));

    // Naming a view changes the screen inside the same frame, so the count stays at 2: this frame
    // and the plane one.
    EXPECT_EQ(Launcher(LAUNCHER_PTYPE)->Open(RUNTIME_CLASS(CIntroViewPType2)), ptype);
    EXPECT_EQ(ActiveViewClass(ptype), RUNTIME_CLASS(CIntroViewPType2));
    EXPECT_EQ(FrameCount(), 2);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(TestLauncherTest, AStartViewAndIndexLastOnlyWhileTheFrameIsMade)
{
    CTestLauncher* launcher = Launcher(LAUNCHER_ATTRIBUTES);
    // Reset because a static keeps its value from an earlier run of the test in the same process.
    CLauncherProbeView::s_seenIndex = -2;
    // Index 0 is a real index, so it also checks that the launcher does not take 0 for "none",
    // which is -1.
    CSerialFrame* frame = launcher->Open(RUNTIME_CLASS(CLauncherProbeView), 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ActiveViewClass(frame), RUNTIME_CLASS(CLauncherProbeView));
    EXPECT_EQ(CLauncherProbeView::s_seenIndex, 0);
    // The view saw 0 while it was made, yet the launcher is back to -1 as soon as Open() returns.
    // A leftover index would reach the next frame too.
    EXPECT_EQ(launcher->GetPendingIndex(), -1);
    // The template is back on the component's own first view. Left on the probe, it would start
    // the next plain open there.
    EXPECT_EQ(launcher->GetTemplate()->GetViewClass(), RUNTIME_CLASS(CIntroViewAttributes));
    EXPECT_FALSE(frame->IsCreating());

    // Made hidden at 640 x 485, then shown maximised with that as its
    // restored rectangle.
    EXPECT_TRUE(frame->IsWindowVisible());
    const CRect saved = frame->GetSavedNormalRect();
    EXPECT_EQ(saved.Width(), 640);
    EXPECT_EQ(saved.Height(), 485);
    // A maximised window keeps its normal position apart from its current rectangle, so the
    // placement shows the size it would return to.
    WINDOWPLACEMENT placement{};
    ASSERT_TRUE(frame->GetWindowPlacement(&placement));
    EXPECT_EQ(CRect(placement.rcNormalPosition), saved);

    // The first frame has to be gone before the plain open. An open frame would only be brought
    // forward, still showing the probe, and the check of the first view would fail.
    ASSERT_TRUE(frame->QueryClose());
    CSerialFrame* plain = launcher->Open();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(ActiveViewClass(plain), RUNTIME_CLASS(CIntroViewAttributes));
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(TestLauncherTest, AFailedCreationIsReportedAndLeavesTheLauncherAsItWas)
{
    // A launcher of the test's own, in no slot, with a resource id that no row of kComponents
    // uses. The fixture's launchers are not touched.
    CTestLauncher launcher(9901, WM_APP + 90, RUNTIME_CLASS(CLauncherFailingFrame), RUNTIME_CLASS(CIntroViewJournal));
    CMultiDocTemplateEx docTemplate(9901, RUNTIME_CLASS(CLauncherFailingFrame), RUNTIME_CLASS(CIntroViewJournal));
    launcher.SetTemplate(&docTemplate);
    // Announced before Open(), because the box is shown and answered during that call.
    m_boxes.Expect("Error opening frame for new test.", IDOK);

    // A start view and an index are passed so that the failure has something to undo. Without
    // that, the template would be left on CIntroViewPType and the pending index at 2.
    EXPECT_EQ(launcher.Open(RUNTIME_CLASS(CIntroViewPType), 2), nullptr);
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_EQ(docTemplate.GetViewClass(), RUNTIME_CLASS(CIntroViewJournal));
    EXPECT_EQ(launcher.GetPendingIndex(), -1);
    EXPECT_EQ(FrameCount(), 0);
}

TEST_F(TestLauncherTest, OpeningWhileNobodyIsLoggedInRunsTheLoginFirst)
{
    struct Case {
        const char* name;
        bool loginSucceeds;
    };
    // The cancelled login has to come first. After the successful one a journal frame is open, and
    // the expected count of 0 could no longer hold.
    for (const Case c : {Case{"login cancelled", false}, Case{"user logged in", true}}) {
        SCOPED_TRACE(c.name);
        // Only ends the login. The account itself lives on through m_holder, so the login function
        // can make it current again.
        SetCurrentAccount(nullptr);
        int logins = 0;
        // Captures logins and c by reference, so it may be called only during this pass. The next
        // pass replaces it, and the fixture's destructor clears the last one.
        CTestLauncher::SetLoginFunction([&] {
            ++logins;
            if (c.loginSucceeds)
                SetCurrentAccount(m_pAccount);
            return c.loginSucceeds ? TRUE : FALSE;
        });
        CSerialFrame* frame = Launcher(LAUNCHER_JOURNAL)->Open();
        EXPECT_EQ(logins, 1);
        EXPECT_EQ(frame != nullptr, c.loginSucceeds);
        EXPECT_EQ(FrameCount(), c.loginSucceeds ? 1 : 0);
        if (frame) {
            CView* view = frame->GetActiveView();
            ASSERT_NE(view, nullptr);
            // The frame shows the account that the login has just set, so the launcher must look
            // for the current account after the login and not before it.
            EXPECT_EQ(view->GetDocument(), m_pAccount);
        }
    }
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(TestLauncherTest, EachComponentOpensOnItsFirstIntroductionWithItsOwnToolbarAndMenu)
{
    for (const ComponentCase& c : kComponents) {
        SCOPED_TRACE(c.frameName);
        CSerialFrame* frame = Launcher(c.launcher)->Open();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->IsKindOf(c.frameClass));
        EXPECT_STREQ(frame->GetFrameName(), c.frameName);

        // The shared set-up table serves as the expectation. Its first id is also the component's
        // close command, which is sent further down.
        const ToolbarSetup& setup = GetToolbarSetup(c.toolbar);
        EXPECT_EQ(frame->GetFirstToolbarCommand(), setup.ids[0]);
        CMainToolBar& bar = m_pMain->GetToolBar();
        EXPECT_EQ(bar.GetOwnerFrame(), frame);
        EXPECT_EQ(bar.GetCount(), setup.count);
        EXPECT_GE(bar.CommandToIndex(setup.ids[0]), 0);
        EXPECT_FALSE(frame->NeedsToolbarSetup());

        // The menu of the launcher's resource; the main frame's
        // accelerators serve the frame, which has none of its own.
        EXPECT_NE(FindMenuTemplate(c.resourceId), nullptr);
        EXPECT_EQ(FindAcceleratorTable(c.resourceId), nullptr);
        EXPECT_NE(frame->m_hMenuShared, nullptr);

        // The first introduction is shown, and its View entry checked.
        EXPECT_EQ(ActiveViewClass(frame), c.screens.front().first);
        // Asks the frame to update the command as a menu would. An entry that no handler enabled
        // or checked has no value, and value_or turns that into a failure.
        const CCmdUI entry = harness::UpdateCommand(frame, c.screens.front().second);
        EXPECT_EQ(entry.m_bEnabled.value_or(FALSE), TRUE);
        EXPECT_EQ(entry.m_nCheck.value_or(0), 1);

        // A new user has nothing to be asked about: the component's close
        // command closes it at once.
        EXPECT_TRUE(harness::SendCommand(frame, setup.ids[0]));
        // Handles whatever the close has posted before the frames are counted. The count must be
        // back at 0, or the next component would start with an old frame still open.
        harness::DeliverPosted();
        EXPECT_EQ(FrameCount(), 0);
    }
    EXPECT_EQ(m_boxes.Count(), 0);
}

// One popup of a menu template as text: items "id text", separators "-".
std::vector<std::string> PopupItems(const MenuItemTemplate& popup)
{
    std::vector<std::string> items;
    for (int i = 0; i < popup.itemCount; ++i) {
        const MenuItemTemplate& item = popup.items[i];
        // The flag is looked at first, so a separator adds only "-" and its id and text are not
        // used. An item with id 32866 and text "&Save" becomes "32866 &Save".
        items.push_back((item.flags & MENU_SEPARATOR) ? std::string("-") : std::to_string(item.id) + " " + item.text);
    }
    return items;
}

TEST_F(TestLauncherTest, TheCareerBrainstormerReplacesTheMainMenuWithItsOwnFileViewOptionsAndHelp)
{
    // 206 is the resource id of the LAUNCHER_SEARCH row in kComponents.
    const MenuTemplate* menu = FindMenuTemplate(206);
    ASSERT_NE(menu, nullptr);
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"File", {"32866 &Save", "57607 &Print", "-", "32813 &Close"}},
        {"View",
         {"59392 &Toolbar", "-", "32894 S&ort by Title", "32895 Sort by &Match Percent", "-", "32997 &Introduction",
          "33055 I&ntroduction (cont.)", "32881 &Suggested Careers", "32880 &Career Criteria", "-",
          "32983 &Previous Screen", "32984 &Next Screen"}},
        {"Options", {"3 &Search Again"}},
        {"Help",
         {"33089 Help on This &Screen", "32974 &Tips", "-", "57667 &Help Topics", "57666 I&ndex", "-",
          "33096 &Change OOH Url"}},
    };
    // This stops the test on a mismatch, because the loop below runs to the menu's own count and
    // uses it to index expected.
    ASSERT_EQ(menu->itemCount, static_cast<int>(expected.size()));
    for (int i = 0; i < menu->itemCount; ++i) {
        SCOPED_TRACE(expected[static_cast<std::size_t>(i)].first);
        // Each top entry must be a popup, since PopupItems reads its child items.
        EXPECT_TRUE(menu->items[i].flags & MENU_POPUP);
        EXPECT_STREQ(menu->items[i].text, expected[static_cast<std::size_t>(i)].first.c_str());
        EXPECT_EQ(PopupItems(menu->items[i]), expected[static_cast<std::size_t>(i)].second);
    }

    // The prompts of the component's own commands.
    const std::pair<UINT, const char*> prompts[] = {
        {32866, "Save the current search criteria"},
        {57607, "Print"},
        {32813, "Close Career Brainstormer component and return to the main screen"},
        {32894, "Sort the list of careers by title"},
        {32895, "Sort the list of careers by the percentage match"},
        {32997, "Show the introduction to the Career Brainstormer"},
        {32881, "Show the list of suggested careers"},
        {32880, "Show the criteria by which careers are selected"},
        {3, "Show List of Suggested Careers"},
    };
    for (const auto& [id, prompt] : prompts)
        EXPECT_EQ(LoadResourceString(id), CString(prompt)) << id;

    // The frame opens on its first introduction with that menu; printing
    // stays grey until the results can be printed.
    CSerialFrame* frame = Launcher(LAUNCHER_SEARCH)->Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->m_hMenuShared, nullptr);
    EXPECT_STREQ(frame->GetDataFileName(), "search.dat");
    EXPECT_STREQ(frame->GetSaveNoun(), "your changes");
    EXPECT_EQ(ActiveViewClass(frame), RUNTIME_CLASS(CIntroViewSearch));
    // Passes when a handler disables the command and also when none answers for it.
    EXPECT_FALSE(harness::UpdateCommand(frame, 57607).m_bEnabled.value_or(FALSE));
    // 32813 is the Close entry of the File menu above. Nothing has been changed, so the frame
    // closes without a question.
    EXPECT_TRUE(harness::SendCommand(frame, 32813));
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_EQ(m_boxes.Count(), 0);
}

// The program's launchers find each component's frame and first screen by
// their class names once the components' screens are registered, as the
// program's start-up registers them.
TEST(ProgramLaunchersTest, FindEveryComponentsFrameAndFirstScreenByName)
{
    // Registered before CreateTemplates(), which looks the classes up by name. The test uses no
    // fixture, because the program object makes its own launchers and needs neither a main frame
    // nor an account for that.
    RegisterComponentScreens();
    CVocatrixApp app;
    app.CreateTemplates();
    for (const ComponentCase& c : kComponents) {
        SCOPED_TRACE(c.frameName);
        const CTestLauncher* launcher = app.GetLauncher(c.launcher);
        ASSERT_NE(launcher, nullptr);
        EXPECT_EQ(launcher->GetFrameClass(), c.frameClass);
        EXPECT_EQ(launcher->GetFirstViewClass(), c.screens.front().first);
        EXPECT_NE(launcher->GetTemplate(), nullptr);
    }
    // The slots are shared with the other tests and app ends with this one, so none may keep a
    // pointer to its launchers.
    for (int i = 0; i < LAUNCHER_COUNT; ++i)
        CTestLauncher::Set(i, nullptr);
    // The login function is shared by the process in the same way.
    CTestLauncher::SetLoginFunction(nullptr);
}

}   // namespace
