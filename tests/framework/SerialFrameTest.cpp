// The component frame base: its data file (new data, header-only and full
// saves, old tails, damaged and locked files, failed saves), the save
// question, screen changes on the shared account document, closing, the
// background frame's place in the z-order, message boxes and help.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/MessageBoxRoutine.h"
#include "app/program/ComponentScreens.h"
#include "framework/CurrentAccount.h"
#include "framework/FormViewEx.h"
#include "framework/MainFrame.h"
#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "framework/ToolbarSetups.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/ui/core/DeferredMsgQueue.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Passed to LoadFrame as the resource of the frames made here. Nothing in these tests registers a
// resource under this number.
constexpr UINT kExerciseResource = 9901;
// Handed to SetFrameInfo, and looked up on the program's toolbar to tell whose buttons it shows:
// an index of 0 or more while the exercise frame owns the bar, -1 once the main screen has it
// back.
constexpr UINT kExerciseFirstCommand = 32898;
constexpr UINT WM_PROBE = WM_APP + 200;   // what views leave in the deferred queue

// A window that counts the probe messages it receives.
class CProbeWnd : public CWnd {
public:
    int received = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counted and swallowed; the base class does not see it. The count stays 0 while the
        // message is merely posted, which is how the tests tell posting from sending.
        if (message == WM_PROBE) {
            ++received;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// What the test views see and do during their initial update.
struct ViewScript {
    CWnd* probe = nullptr;   // gets a deferred probe message
    bool failInit = false;   // the view cannot build its screen
    bool queueWasActive = false;
    int initialUpdates = 0;
    int live = 0;
    LRESULT commandHelpAnswer = 0;
    int commandHelpCalls = 0;
    // Seen when the view goes: whether its frame was being destroyed, and
    // whether the main window's title took the document's title then.
    CSerialFrame* watchedFrame = nullptr;
    bool frameDestroying = false;
    bool mainAddsToTitle = true;
};
// The framework makes the views from their runtime class, so a test has no way to pass them
// arguments. It sets this shared script before the view is made and reads the results from it
// afterwards.
ViewScript g_view;

class CTestView : public CView {
public:
    // Paired with the destructor, so live returns to 0 only when every view made since the last
    // reset has gone. Tests use it where the view pointers no longer exist.
    CTestView() { ++g_view.live; }
    ~CTestView() override { --g_view.live; }

    void OnInitialUpdate() override
    {
        CView::OnInitialUpdate();
        ++g_view.initialUpdates;
        // Sampled during the initial update itself, because the queue is inactive again by the
        // time ShowView or SwitchView returns.
        g_view.queueWasActive = g_DeferredMsgQueue.IsActive() != 0;
        // Nothing is queued when the queue is inactive, so a probe count of 1 also proves that the
        // frame had switched the queue on before this update.
        if (g_view.probe && g_DeferredMsgQueue.IsActive())
            g_DeferredMsgQueue.AddMessage(g_view.probe, WM_PROBE, 0, 0);
        // Only raises a flag on the frame. The view stays alive here, and ShowView reads the flag
        // after the update, returns FALSE and posts the close.
        if (g_view.failInit)
            if (auto* frame = dynamic_cast<CSerialFrame*>(GetParentFrame()))
                frame->SetViewInitFailed();
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Answers in place of CView, so the value that comes back from the frame's SendMessage
        // shows whether the frame asked its screen and passed the answer on.
        if (message == WM_COMMANDHELP) {
            ++g_view.commandHelpCalls;
            return g_view.commandHelpAnswer;
        }
        // Sampled while the view's window is going, when the frame object still exists. After
        // CloseFrame returns there is no frame left to ask.
        if (message == WM_DESTROY && g_view.watchedFrame) {
            g_view.frameDestroying = g_view.watchedFrame->IsDestroying() != 0;
            g_view.mainAddsToTitle = (AfxGetMainWnd()->GetStyle() & FWS_ADDTOTITLE) != 0;
        }
        return CView::WindowProc(message, wParam, lParam);
    }
};

// The component's first screen and a working screen.
class CSerialTestFirstView : public CTestView {
    DECLARE_DYNCREATE(CSerialTestFirstView)
};
// CView is named as the base because CTestView declares no runtime class of its own. IsKindOf
// therefore steps from this class straight to CView.
IMPLEMENT_DYNCREATE(CSerialTestFirstView, CView)

class CSerialTestWorkView : public CTestView {
    DECLARE_DYNCREATE(CSerialTestWorkView)
};
IMPLEMENT_DYNCREATE(CSerialTestWorkView, CView)

// A form screen of dialog 782 (its template has no controls here).
class CSerialTestFormView : public CFormViewEx {
    DECLARE_DYNCREATE(CSerialTestFormView)
public:
    CSerialTestFormView() : CFormViewEx(0, static_cast<UINT>(-1)) {}
    // The number that help builds on: the help test expects 782 + 0x20000 for this screen,
    // although the constructor was given no template number.
    int GetHelpID() override { return 782; }
    void SetupTipGuide() override { SetTipList(m_tips, "Test screen", "continue"); }

private:
    // The entry with kEndDirection and no text closes the list, so a new tip goes in front of it
    // and the array size grows with it.
    TipEntry m_tips[2] = {
        {10, 10, 0, "A tip", {}},
        {0, 0, TipEntry::kEndDirection, nullptr, {}},
    };
};
IMPLEMENT_DYNCREATE(CSerialTestFormView, CFormViewEx)

// A component frame as the derived frames are written: a header of two tip
// flags, a body of strings, defaults for new data, and a close that asks
// to save first.
class CSerialTestExerciseFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CSerialTestExerciseFrame)
public:
    // A closed frame deletes itself, so its pointer cannot be asked anything. Tests check this
    // count instead. Derived frames, such as the toolbar one, are counted here too.
    static inline int s_live = 0;

    CSerialTestExerciseFrame()
    {
        // The name becomes the window title and the part before the bar in message texts, the file
        // name is looked for beside the account file, and the third string completes the question
        // "Save the exercise?".
        SetFrameInfo("Test Exercise", "exercise.dat", "the exercise", kExerciseFirstCommand);
        ++s_live;
    }
    ~CSerialTestExerciseFrame() override { --s_live; }

    // The returned size must equal the bytes moved, since it decides where the body starts. One
    // version byte from the base and two flags make 3: a file of 3 bytes counts as new data, one
    // of 5 has a body holding an empty list.
    int SerializeHeader(CArchive& ar) override
    {
        int size = CSerialFrame::SerializeHeader(ar);
        if (ar.IsStoring()) {
            ar << static_cast<BYTE>(m_bIntroTips) << static_cast<BYTE>(m_bWorkTips);
        } else {
            // Read in the order written, intro flag first. Swapping the two in only one branch
            // would exchange the flags at the next load.
            m_bIntroTips = ar.ReadByte();
            m_bWorkTips = ar.ReadByte();
        }
        return size + 2;
    }
    // Handles the body only; the header has already been passed when this runs. The count goes
    // first because the strings have no end mark.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD>(m_items.size()));
            for (const CString& item : m_items)
                ar << item;
        } else {
            // Loading replaces the list, so strings present before the load do not mix with those
            // from the file.
            m_items.clear();
            const DWORD count = ar.ReadCount();
            // Trusts the announced count and leaves a short file to the archive: with five items
            // announced and one present, the second read runs past the end and the load is given
            // up as an unexpected format.
            for (DWORD i = 0; i < count; ++i) {
                CString item;
                ar >> item;
                m_items.push_back(item);
            }
        }
    }
    void InitNewData() override
    {
        CSerialFrame::InitNewData();
        m_items = {CString("default")};
        // Lets the load test see that defaults are set exactly once for new data and not at all
        // when a body was read.
        ++m_nInitNewData;
    }
    BOOL QueryClose() override
    {
        // SaveModified gives 1 for saved, 0 for not saved and -1 for cancelled. Only -1 keeps the
        // frame open; dropping the changes is a valid way to close.
        if (SaveModified(TRUE) == -1)
            return FALSE;
        // The frame deletes itself as part of closing, so no member may be touched between here
        // and the return.
        CloseFrame();
        return TRUE;
    }
    // Hands out the address of a member, valid as long as the frame lives. Every screen other than
    // the working one shares the intro flag, and so does a null view.
    BOOL* GetAutoTipFlag(CView* view) override
    {
        return view && view->IsKindOf(RUNTIME_CLASS(CSerialTestWorkView)) ? &m_bWorkTips : &m_bIntroTips;
    }

    // Kept as BOOL in memory but stored as one byte. Both start as TRUE, so a frame without a
    // stored header offers its tips.
    BOOL m_bIntroTips = TRUE;
    BOOL m_bWorkTips = TRUE;
    std::vector<CString> m_items;
    int m_nInitNewData = 0;
};
IMPLEMENT_DYNCREATE(CSerialTestExerciseFrame, CSerialFrame)

// The main screen's frame: no data file, never below the others.
class CSerialTestBackgroundFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CSerialTestBackgroundFrame)
public:
    CSerialTestBackgroundFrame() { SetFrameInfo(kBackgroundFrameName, "", "", 33074); }
    // Reports success without opening anything, as this frame has no file name. A frame whose load
    // fails is not made.
    BOOL LoadData() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CSerialTestBackgroundFrame, CSerialFrame)

// The frame base as it stands: closes at once when asked.
class CSerialTestPlainFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CSerialTestPlainFrame)
public:
    // QueryClose is not overridden, so this frame closes even when it is marked modified, and no
    // question appears.
    CSerialTestPlainFrame() { SetFrameInfo("Plain Frame", "plain.dat", "your changes", 32813); }
};
IMPLEMENT_DYNCREATE(CSerialTestPlainFrame, CSerialFrame)

// Frames that put their buttons on the program's toolbar, as the
// component and main-screen frames do.
CMainToolBar* ProgramToolBar()
{
    // Null when the main window is the plain MDI frame, or when there is none. The toolbar frames
    // below can therefore be made only under the program's main window.
    auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return main ? &main->GetToolBar() : nullptr;
}

class CSerialTestToolbarFrame : public CSerialTestExerciseFrame {
    DECLARE_DYNCREATE(CSerialTestToolbarFrame)
public:
    BOOL SetupToolbar() override
    {
        // Counted before the toolbar is looked for, so an attempt that fails is counted as well.
        ++m_nSetups;
        CMainToolBar* bar = ProgramToolBar();
        // FALSE without a toolbar, which makes LoadFrame refuse the frame. Passing this frame to
        // the setup makes it the bar's owner.
        return bar && ApplyToolbarSetup(*bar, TOOLBAR_SETUP_ATTRIBUTES, this);
    }
    int m_nSetups = 0;
};
IMPLEMENT_DYNCREATE(CSerialTestToolbarFrame, CSerialTestExerciseFrame)

class CSerialTestToolbarBackground : public CSerialTestBackgroundFrame {
    DECLARE_DYNCREATE(CSerialTestToolbarBackground)
public:
    BOOL SetupToolbar() override
    {
        ++m_nSetups;
        CMainToolBar* bar = ProgramToolBar();
        return bar && ApplyToolbarSetup(*bar, TOOLBAR_SETUP_MAIN_SCREEN, this);
    }
    int m_nSetups = 0;
};
IMPLEMENT_DYNCREATE(CSerialTestToolbarBackground, CSerialTestBackgroundFrame)

// An account document that tells when it is deleted.
class CWatchedAccount : public CAccountDoc {
public:
    // The flag belongs to the test fixture and must outlive the document, because the destructor
    // writes through the pointer.
    explicit CWatchedAccount(bool* deleted) : m_pDeleted(deleted) {}
    ~CWatchedAccount() override { *m_pDeleted = true; }

private:
    bool* m_pDeleted;
};

// Another view of the account (the main screen's, in the program), which
// keeps it from going with a frame's last view.
class CHolderView : public IDocumentView {
public:
    void OnUpdate(IDocumentView*, LPARAM, CObject*) override {}
    // Names plain CObject, so a test for one of the real view classes does not match this holder.
    const CRuntimeClass* GetViewClass() const override { return &CObject::classCObject; }
};

// The same byte order as SerializeHeader: version, intro flag, working flag. The version can be
// varied because the load accepts others, such as 7.
Bytes Header(BYTE introTips, BYTE workTips, BYTE version = 1) { return {version, introTips, workTips}; }

// A body of strings: WORD count, then each string with its BYTE length.
Bytes Body(const std::vector<std::string>& items)
{
    // The count is written low byte first with the high byte fixed at 0, so this serves lists of
    // up to 255 items. For "one" and "two" the result is 2, 0, 3, o, n, e, 3, t, w, o: 10 bytes.
    Bytes bytes = {static_cast<std::uint8_t>(items.size()), 0};
    for (const std::string& item : items) {
        bytes.push_back(static_cast<std::uint8_t>(item.size()));
        bytes.insert(bytes.end(), item.begin(), item.end());
    }
    return bytes;
}

// The first argument is a copy, so the caller's header or file image can be used again after
// joining.
Bytes Join(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Turned into standard strings so that whole lists compare by content and appear readably in a
// failed expectation.
std::vector<std::string> Strings(const std::vector<CString>& items)
{
    std::vector<std::string> out;
    for (const CString& item : items)
        out.push_back(item.GetString());
    return out;
}

class SerialFrameTest : public testing::Test {
protected:
    enum class MainWindow { Plain, Program };

    // Plain: an MDI frame of the windowing layer, without the program's
    // toolbar; Program: the program's main frame with its toolbar.
    explicit SerialFrameTest(MainWindow kind = MainWindow::Plain)
    {
        // Comes first because the script is global: values left by the previous test would
        // otherwise steer the views of this one.
        g_view = ViewScript();
        if (kind == MainWindow::Program) {
            // The program's resources, pictures and screens have to be registered before LoadFrame
            // looks up IDR_MAINFRAME.
            RegisterFrameworkResources();
            RegisterFrameworkPictures();
            RegisterComponentScreens();
            GetStockBrushes().CreateFonts();
            GetStockBrushes().CreateBrushes();
            auto* main = new CMainFrame;
            // The pointer is kept only on success. After a failure m_pMain stays null, which is
            // reported below.
            if (main->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW))
                m_pMain = main;
        } else {
            m_pMain = new CMDIFrameWnd;
            if (!m_pMain->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}))
                m_pMain = nullptr;
        }
        // ADD_FAILURE records the problem without returning, since the fatal ASSERT macros cannot
        // be used in a constructor.
        if (m_pMain)
            m_pMain->ShowWindow(SW_SHOW);
        else
            ADD_FAILURE() << "no main window";
        // AfxGetMainWnd answers from this. The toolbar lookup and the title check in the test
        // views depend on it, so it is set before any frame is opened.
        m_app.m_pMainWnd = m_pMain;
        m_probe.Create("probe", WS_CHILD, RECT{0, 0, 1, 1}, m_pMain);

        m_pAccount = new CWatchedAccount(&m_bAccountDeleted);
        // Only the path matters and no account file is written. The frames find their data file in
        // the folder of this path, which makes DataPath point at the same file.
        m_pAccount->SetPathName(m_dir.File("user.act").c_str());
        m_pAccount->m_bAutoDelete = true;
        m_pAccount->AddView(&m_holder);
        SetCurrentAccount(m_pAccount);
    }
    ~SerialFrameTest() override
    {
        // Done first, in case a test ended before it removed its own hook; a hook left behind
        // would make saves in later tests fail.
        CFile::SetCommitHookForTesting(nullptr);
        // The probe is a member and a child window of the main window, so its window goes before
        // the parent takes it down.
        if (m_probe.GetSafeHwnd())
            m_probe.DestroyWindow();
        // Also takes down the frames a test left open, such as those of the title and z-order
        // tests. They must go while the account still exists, because their views are attached to
        // it.
        if (IsWindow(CWnd::GetSafeHwnd(m_pMain)))
            m_pMain->DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        // Delivers what the closing windows left posted. Any quit message is then taken out as
        // well, so the next test starts with an empty queue.
        harness::DeliverPosted();
        CMessageQueue::TakeQuit();
        SetCurrentAccount(nullptr);
        // When the account has already been deleted, m_pAccount dangles and must not be touched.
        if (!m_bAccountDeleted) {
            // With automatic deletion on, removing the last view would delete the account, and the
            // delete below would then be the second one.
            m_pAccount->m_bAutoDelete = false;
            m_pAccount->RemoveView(&m_holder);
            delete m_pAccount;
        }
    }

    std::string DataPath() const { return m_dir.File("exercise.dat"); }
    void WriteData(const Bytes& bytes) const { TempDir::WriteAll(DataPath(), bytes); }
    Bytes ReadData() const { return TempDir::ReadAll(DataPath()); }

    // Lets the account go with the last view of a frame (nothing else
    // shows it).
    void DropHolder()
    {
        // Switched off for the removal because the holder may be the only view, and the account
        // would go at once. It is switched on again so that the frames under test meet an account
        // that can go with its last view.
        m_pAccount->m_bAutoDelete = false;
        m_pAccount->RemoveView(&m_holder);
        m_pAccount->m_bAutoDelete = true;
    }

    // Makes a frame of frameClass on the account as a launcher does, with
    // viewClass as its first view (none when null); null when the frame
    // refused to be made.
    template <class Frame>
    Frame* Open(const CRuntimeClass* viewClass = RUNTIME_CLASS(CSerialTestFirstView))
    {
        // Carries what the frame needs to make its first view: the class and the document it
        // shows. A null class gives a frame without a view.
        CCreateContext context;
        context.m_pNewViewClass = viewClass;
        context.m_pCurrentDoc = m_pAccount;
        // Not deleted by the caller in either outcome: the frame deletes itself when LoadFrame
        // fails and when it is closed.
        auto* frame = new Frame;
        if (!frame->LoadFrame(kExerciseResource, WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, m_pMain, &context))
            return nullptr;   // the frame has deleted itself
        // Runs the first view's OnInitialUpdate and shows the frame. Tests that count updates must
        // therefore reset the count after Open.
        frame->InitialUpdateFrame(nullptr, TRUE);
        return frame;
    }

    // Listed from the top down: GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it.
    // The first element is the frame in front.
    std::vector<CWnd*> Children() const
    {
        std::vector<CWnd*> children;
        CWnd* client = m_pMain->GetMDIClient();
        for (CWnd* child = client->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            children.push_back(child);
        return children;
    }

    CWinApp m_app;
    TempDir m_dir;
    // Records the boxes of tests that script no answers of their own. A count of 0 here proves
    // that nothing was asked or reported.
    harness::CScriptedMessageBoxes m_boxes;
    // Not owned through this pointer: the window deletes itself when it is destroyed, so the
    // destructor checks the handle before using it.
    CMDIFrameWnd* m_pMain = nullptr;
    CProbeWnd m_probe;
    CHolderView m_holder;
    CWatchedAccount* m_pAccount = nullptr;
    bool m_bAccountDeleted = false;
};

// ---------------------------------------------------------------------------
// Loading

TEST_F(SerialFrameTest, LoadReadsABodyOnlyWhenTheFileIsLongerThanTheHeader)
{
    struct Case {
        const char* name;
        bool exists;
        Bytes file;
        bool newData;
        std::vector<std::string> items;
    };
    // The header takes 3 bytes. A file of 3 bytes or fewer gives the defaults, while the 5 bytes
    // of a header and an empty list load as an empty list, so a list the user emptied is not
    // filled again.
    const Case cases[] = {
        {"missing file", false, {}, true, {"default"}},
        {"empty file", true, {}, true, {"default"}},
        {"header only", true, Header(0, 1), true, {"default"}},
        {"header and an empty list", true, Join(Header(0, 1), Body({})), false, {}},
        {"header and two items", true, Join(Header(0, 1), Body({"one", "two"})), false, {"one", "two"}},
        {"other format version", true, Join(Header(0, 1, 7), Body({"one"})), false, {"one"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves its file behind, and the missing-file case needs the place
        // empty.
        std::remove(DataPath().c_str());
        if (c.exists)
            WriteData(c.file);

        auto* frame = Open<CSerialTestExerciseFrame>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->IsNewData(), c.newData ? TRUE : FALSE);
        EXPECT_EQ(frame->m_nInitNewData, c.newData ? 1 : 0);
        EXPECT_EQ(Strings(frame->m_items), c.items);
        // The files with content store 0 for the intro tips while the member starts as TRUE, so a
        // 0 proves that the header was read, even where no body followed. An empty file leaves the
        // flag as it was, so it is not checked.
        if (!c.file.empty()) {
            EXPECT_EQ(frame->m_bIntroTips, 0);
        }
        // Loading never changes the file; a missing one is created empty.
        EXPECT_EQ(ReadData(), c.file);
        EXPECT_EQ(m_boxes.Count(), 0);
        frame->CloseFrame();
    }
}

TEST_F(SerialFrameTest, NewDataIsSavedInFullWithoutAsking)
{
    auto* frame = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(frame, nullptr);
    frame->SetModified();
    frame->m_bWorkTips = FALSE;

    // New data has no body on disk that could be kept, so everything is written and the result is
    // 1, as after a "yes".
    EXPECT_EQ(frame->SaveModified(TRUE), 1);

    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_FALSE(frame->IsModified());
    // 13 bytes: 3 of header, 2 of count, 1 of length and the 7 letters of "default". Finding the
    // default item here shows that defaults are saved like data the user entered.
    EXPECT_EQ(ReadData(), Join(Header(1, 0), Body({"default"})));
    frame->CloseFrame();
}

TEST_F(SerialFrameTest, UnreadableDataFileIsReportedAndTheFrameIsNotMade)
{
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"damaged body", "Test Exercise|Unexpected file format."},
        {"file locked by another opener", "Test Exercise|Error opening data file"},
        {"a folder in the file's place", "Test Exercise|Error opening data file"},
    };
    // The header is whole and the file is longer than 3 bytes, so the load goes on to the body,
    // and it is there that the data runs out.
    const Bytes damaged = {1, 1, 1, 5, 0, 3, 'o', 'n', 'e'};   // five items announced, one there
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must cope with both a file and a folder, since either may be left from the case before.
        std::filesystem::remove_all(DataPath());
        CFile locker;
        if (std::string(c.name) == "a folder in the file's place") {
            std::filesystem::create_directory(DataPath());
        } else {
            WriteData(damaged);
            if (std::string(c.name) == "file locked by another opener") {
                // The locked file holds the same damaged bytes. The message about opening, not
                // about the format, shows that the load stopped before reading.
                ASSERT_TRUE(locker.Open(DataPath().c_str(), CFile::modeRead | CFile::shareExclusive));
            }
        }
        // The fixture's record grows over the cases, so each case compares with the count from
        // before it.
        const int boxesBefore = m_boxes.Count();

        // The view is already made when the load fails, so the checks below cover the frame, its
        // window, the view and the account it was attached to.
        EXPECT_EQ(Open<CSerialTestExerciseFrame>(), nullptr);

        EXPECT_EQ(CSerialTestExerciseFrame::s_live, 0);
        EXPECT_TRUE(Children().empty());
        EXPECT_EQ(g_view.live, 0);
        EXPECT_FALSE(m_bAccountDeleted);
        ASSERT_EQ(m_boxes.Count(), boxesBefore + 1);
        const auto& box = m_boxes.Boxes().back();
        EXPECT_STREQ(box.text.GetString(), c.message);
        EXPECT_EQ(box.helpId, HELP_ID_FRAME_MESSAGE);
        // Releases the lock before the file is read back. In the other cases the locker holds no
        // file.
        locker.Abort();
        // In the folder case there is no file whose bytes could be compared.
        if (std::filesystem::is_regular_file(DataPath())) {
            EXPECT_EQ(ReadData(), damaged);
        }
    }
}

TEST_F(SerialFrameTest, FrameWithoutAToolbarIsNotMade)
{
    // Needs no runtime class of its own, because the test creates it directly and nothing looks
    // its class up.
    class CSerialTestNoToolbarFrame : public CSerialTestExerciseFrame {
    public:
        BOOL SetupToolbar() override { return FALSE; }
    };
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CSerialTestFirstView);
    context.m_pCurrentDoc = m_pAccount;
    // Without the holder, the view made during LoadFrame is the account's only one. Its removal is
    // then the moment at which the account could be deleted.
    DropHolder();
    auto* frame = new CSerialTestNoToolbarFrame;
    EXPECT_FALSE(frame->LoadFrame(kExerciseResource, WS_CHILD | WS_OVERLAPPEDWINDOW, m_pMain, &context));

    EXPECT_EQ(CSerialTestExerciseFrame::s_live, 0);
    EXPECT_EQ(g_view.live, 0);
    // The view made on the account went without taking the account along.
    EXPECT_FALSE(m_bAccountDeleted);
    EXPECT_TRUE(m_pAccount->GetViews().empty());
    // Loading creates a missing file, so its absence shows that the toolbar is set up before the
    // data file is touched.
    EXPECT_FALSE(std::filesystem::exists(DataPath()));
}

// ---------------------------------------------------------------------------
// Saving

TEST_F(SerialFrameTest, SaveQuestionAnswersDecideWhatIsWritten)
{
    struct Case {
        const char* name;
        BOOL allowCancel;
        std::vector<int> answers;
        int result;
        BOOL modifiedAfter;
        bool bodySaved;
    };
    // A second question follows only a "no" that may still be cancelled: "yes" to it drops the
    // changes and gives 0, "no" gives -1 and keeps them. Only IDNO leaves the body unsaved, so an
    // answer of 0, which is neither button, saves as "yes" does.
    const Case cases[] = {
        {"yes", TRUE, {IDYES}, 1, FALSE, true},
        {"no, then yes to losing the changes", TRUE, {IDNO, IDYES}, 0, FALSE, false},
        {"no, then no: cancelled", TRUE, {IDNO, IDNO}, -1, TRUE, false},
        {"no without a cancel", FALSE, {IDNO}, 0, FALSE, false},
        // A box that the program's end closed answers none of its buttons.
        {"closed by the end of the session", TRUE, {0}, 1, FALSE, true},
    };
    const Bytes oldBody = Body({"one", "two"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteData(Join(Header(1, 1), oldBody));
        auto* frame = Open<CSerialTestExerciseFrame>();
        ASSERT_NE(frame, nullptr);
        // The new body takes 13 bytes against 10 for the old one, so no old bytes remain behind it
        // and the file can be compared whole.
        frame->m_items = {CString("three"), CString("four")};   // no shorter than the old body
        frame->m_bIntroTips = FALSE;
        frame->SetModified();
        // A fresh script for each case, so its count starts at 0 and the first question is at
        // index 0.
        harness::CScriptedMessageBoxes boxes;
        for (int answer : c.answers)
            boxes.Expect(answer);

        EXPECT_EQ(frame->SaveModified(c.allowCancel), c.result);

        EXPECT_EQ(frame->IsModified(), c.modifiedAfter);
        ASSERT_EQ(boxes.Count(), static_cast<int>(c.answers.size()));
        EXPECT_STREQ(boxes.TextOf(0).GetString(), "Test Exercise|Save the exercise?");
        EXPECT_EQ(boxes.Boxes()[0].type, MB_YESNO);
        EXPECT_EQ(boxes.Boxes()[0].helpId, HELP_ID_FRAME_MESSAGE);
        if (c.answers.size() > 1) {
            EXPECT_STREQ(boxes.TextOf(1).GetString(),
                         "Test Exercise|Your changes will be lost.\r\n\r\nDo you want to continue?");
            EXPECT_EQ(boxes.Boxes()[1].type, MB_YESNO | MB_ICONEXCLAMATION);
        }
        // The header (the tip flags) is written whatever the answer.
        EXPECT_EQ(ReadData(), Join(Header(0, 1), c.bodySaved ? Body({"three", "four"}) : oldBody));
        // The cancelled case leaves the frame modified; clearing the flag lets every case close
        // with nothing to save.
        frame->SetModified(FALSE);
        frame->CloseFrame();
    }
}

TEST_F(SerialFrameTest, UnmodifiedFrameRewritesOnlyItsHeaderWithoutAsking)
{
    const Bytes body = Body({"one", "two"});
    WriteData(Join(Header(1, 1), body));
    auto* frame = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(frame, nullptr);
    frame->m_bWorkTips = FALSE;
    frame->m_items.clear();   // not marked modified, so not saved

    // The result is 0 although the file changed: it tells whether the body was saved, not whether
    // anything was written.
    EXPECT_EQ(frame->SaveModified(TRUE), 0);

    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_EQ(ReadData(), Join(Header(1, 0), body));
    frame->CloseFrame();
}

TEST_F(SerialFrameTest, ShorterFullSaveKeepsTheOldTailWhichTheNextLoadIgnores)
{
    const Bytes old = Join(Header(1, 1), Body({"first", "second", "third"}));
    WriteData(old);
    auto* frame = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(frame, nullptr);
    frame->m_items = {CString("x")};
    frame->SetModified();

    ASSERT_TRUE(frame->SaveData(TRUE));
    EXPECT_FALSE(frame->IsModified());
    Bytes expected = Join(Header(1, 1), Body({"x"}));
    // The new save fills the first 7 bytes: 3 of header, 2 of count, 2 for "x". The file keeps its
    // old length of 24, so the 17 old bytes from offset 7 on stay behind it.
    expected.insert(expected.end(), old.begin() + static_cast<long>(expected.size()), old.end());
    EXPECT_EQ(ReadData(), expected);
    frame->CloseFrame();

    auto* again = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(again, nullptr);
    // The stored count of 1 ends the reading after "x", so the leftover bytes are not taken for
    // items.
    EXPECT_EQ(Strings(again->m_items), std::vector<std::string>{"x"});
    EXPECT_FALSE(again->IsNewData());
    again->CloseFrame();
}

TEST_F(SerialFrameTest, HeaderOnlySaveLeavesTheBodyAndTheModifiedFlag)
{
    const Bytes body = Body({"one", "two"});
    WriteData(Join(Header(1, 1), body));
    auto* frame = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(frame, nullptr);
    frame->m_items = {CString("changed")};
    frame->m_bIntroTips = FALSE;
    frame->m_bWorkTips = FALSE;
    frame->SetModified();

    // FALSE asks for the header alone. The changed list is still unsaved afterwards, so the
    // modified flag has to stay set or a later close would lose the change without a question.
    ASSERT_TRUE(frame->SaveData(FALSE));

    EXPECT_EQ(ReadData(), Join(Header(0, 0), body));
    EXPECT_TRUE(frame->IsModified());
    frame->SetModified(FALSE);
    frame->CloseFrame();
}

TEST_F(SerialFrameTest, FailedSaveLeavesTheFileWholeAndIsReported)
{
    const Bytes old = Join(Header(1, 1), Body({"one"}));
    WriteData(old);
    auto* frame = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(frame, nullptr);
    // Longer than the stored list, so even a partly written file would differ from the old bytes.
    frame->m_items = {CString("a much longer list"), CString("of items")};
    frame->SetModified();
    // The hook refuses the step that puts the new contents in place, so the save fails after the
    // data has been prepared.
    CFile::SetCommitHookForTesting([](const char*) { return false; });

    EXPECT_FALSE(frame->SaveData(TRUE));

    CFile::SetCommitHookForTesting(nullptr);
    EXPECT_EQ(ReadData(), old);
    EXPECT_TRUE(frame->IsModified());
    // The account exists only as a path and has no file here, so the data file is the single entry
    // expected.
    EXPECT_EQ(m_dir.Entries().size(), 1u);   // no temporary file left beside it
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_STREQ(m_boxes.TextOf(0).GetString(), "Test Exercise|Destination disk drive is full.");
    frame->SetModified(FALSE);
    frame->CloseFrame();
}

// ---------------------------------------------------------------------------
// Closing

TEST_F(SerialFrameTest, CloseFrameMessageIsAnsweredWithWhetherTheFrameClosed)
{
    struct Case {
        const char* name;
        bool exercise;
        std::vector<int> answers;
        LRESULT result;
        bool stillOpen;
    };
    // The answer to the message is what QueryClose returns. In the cancelled case two times "no"
    // give -1 from SaveModified, QueryClose returns FALSE, and the frame and its changes remain.
    const Case cases[] = {
        {"frame base", false, {}, TRUE, false},
        {"saved", true, {IDYES}, TRUE, false},
        {"changes dropped", true, {IDNO, IDYES}, TRUE, false},
        {"cancelled", true, {IDNO, IDNO}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteData(Join(Header(1, 1), Body({"one"})));
        // The casts give both branches one common type, which the conditional needs because the
        // two frame classes are unrelated to each other.
        CSerialFrame* frame = c.exercise ? static_cast<CSerialFrame*>(Open<CSerialTestExerciseFrame>())
                                         : static_cast<CSerialFrame*>(Open<CSerialTestPlainFrame>());
        ASSERT_NE(frame, nullptr);
        frame->SetModified();
        // Taken before the message is sent, because the frame object may be gone afterwards and
        // only the handle can still be asked.
        const HWND hwnd = frame->GetSafeHwnd();
        harness::CScriptedMessageBoxes boxes;
        for (int answer : c.answers)
            boxes.Expect(answer);

        EXPECT_EQ(::SendMessage(hwnd, WM_CLOSE_FRAME, 0, 0), c.result);

        EXPECT_EQ(IsWindow(hwnd) != 0, c.stillOpen);
        // Every scripted answer must be used up, so a question left out is noticed as well.
        EXPECT_EQ(boxes.PendingCount(), 0);
        if (c.stillOpen) {
            EXPECT_TRUE(frame->IsModified());
            frame->SetModified(FALSE);
            frame->CloseFrame();
        }
        EXPECT_FALSE(m_bAccountDeleted);
    }
}

TEST_F(SerialFrameTest, ClosingTheLastFrameOfTheAccountLeavesTheAccount)
{
    DropHolder();
    auto* frame = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(frame, nullptr);
    // With the holder gone, each change of screen removes a view that may be the account's last.
    // The account must survive that, not just the closing of the frame.
    ASSERT_TRUE(frame->ShowView(RUNTIME_CLASS(CSerialTestWorkView), FALSE));
    ASSERT_TRUE(frame->ShowView(RUNTIME_CLASS(CSerialTestFirstView), TRUE));
    EXPECT_EQ(g_view.live, 1);
    EXPECT_EQ(m_pAccount->GetViews().size(), 1u);

    frame->CloseFrame();

    EXPECT_FALSE(m_bAccountDeleted);
    // The frame may hold off automatic deletion only while its own views go. The account's setting
    // has to be back afterwards.
    EXPECT_TRUE(m_pAccount->m_bAutoDelete);
    EXPECT_TRUE(m_pAccount->GetViews().empty());
    EXPECT_EQ(CSerialTestExerciseFrame::s_live, 0);
    EXPECT_EQ(g_view.live, 0);
}

// ---------------------------------------------------------------------------
// Screens

TEST_F(SerialFrameTest, ViewSwitchDefersMessagesUntilTheNewScreenIsUp)
{
    DropHolder();
    auto* frame = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(frame, nullptr);
    // Set after Open, so the first view has queued nothing and the single message counted later
    // comes from the switch.
    g_view.probe = &m_probe;
    // Open has already run one initial update, which must not count towards the switch.
    g_view.initialUpdates = 0;

    ASSERT_TRUE(frame->SwitchView(RUNTIME_CLASS(CSerialTestWorkView)));

    EXPECT_EQ(g_view.initialUpdates, 1);
    EXPECT_TRUE(g_view.queueWasActive);
    EXPECT_FALSE(g_DeferredMsgQueue.IsActive());
    EXPECT_EQ(m_probe.received, 0);   // posted, not sent
    harness::DeliverPosted();
    EXPECT_EQ(m_probe.received, 1);

    CView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CSerialTestWorkView)));
    EXPECT_EQ(view->GetDocument(), m_pAccount);
    // The new view must take over the first pane's number, by which a frame finds the view that
    // fills its client area.
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(g_view.live, 1);
    EXPECT_FALSE(m_bAccountDeleted);
    EXPECT_TRUE(m_pAccount->m_bAutoDelete);
    frame->CloseFrame();
}

TEST_F(SerialFrameTest, ScreenThatFailsToInitialiseClosesTheFrameAfterTheQueueIsFlushed)
{
    auto* frame = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(frame, nullptr);
    const HWND hwnd = frame->GetSafeHwnd();
    g_view.probe = &m_probe;
    g_view.failInit = true;

    EXPECT_FALSE(frame->ShowView(RUNTIME_CLASS(CSerialTestWorkView), FALSE));

    // Already cleared when ShowView returns, so one failed screen does not mark the next one as
    // failed.
    EXPECT_FALSE(frame->IsViewInitFailed());
    EXPECT_FALSE(g_DeferredMsgQueue.IsActive());
    EXPECT_TRUE(IsWindow(hwnd));   // the close is posted
    harness::DeliverPosted();
    // The view had queued this before it reported its failure, so a failed screen does not swallow
    // the messages waiting in the queue.
    EXPECT_EQ(m_probe.received, 1);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(CSerialTestExerciseFrame::s_live, 0);
    EXPECT_FALSE(m_bAccountDeleted);
}

TEST_F(SerialFrameTest, ActivateFrameAlwaysMaximises)
{
    auto* frame = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(frame, nullptr);
    // The list includes -1, the framework's default, and requests to minimise. The frame is
    // minimised before each call, so the maximised state cannot be a leftover from the last round.
    for (int show : {-1, SW_SHOWNORMAL, SW_RESTORE, SW_SHOWMINIMIZED, SW_MINIMIZE, SW_SHOW}) {
        SCOPED_TRACE(show);
        frame->ShowWindow(SW_MINIMIZE);
        frame->ActivateFrame(show);
        EXPECT_TRUE(frame->IsZoomed());
        EXPECT_FALSE(frame->IsIconic());
        EXPECT_EQ(m_pMain->MDIGetActive(), frame);
    }
    frame->CloseFrame();
}

TEST_F(SerialFrameTest, WhileAFrameIsDestroyedItSaysSoAndTheMainTitleIgnoresDocuments)
{
    // Given to the main window here, so there is a style for the closing frame to take away and to
    // put back.
    m_pMain->ModifyStyle(0, FWS_ADDTOTITLE);
    auto* frame = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->IsZoomed());
    g_view.watchedFrame = frame;

    frame->CloseFrame();

    // The script starts with the opposite values, false here and true for the title. Both checks
    // would fail if the view had not seen WM_DESTROY at all.
    EXPECT_TRUE(g_view.frameDestroying);
    EXPECT_FALSE(g_view.mainAddsToTitle);
    EXPECT_TRUE(m_pMain->GetStyle() & FWS_ADDTOTITLE);
    EXPECT_EQ(CSerialTestExerciseFrame::s_live, 0);
}

TEST_F(SerialFrameTest, TitleIsTheFrameNameExceptForTheBackground)
{
    auto* background = Open<CSerialTestBackgroundFrame>();
    auto* exercise = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(exercise, nullptr);
    CString text;
    background->GetWindowText(text);
    // The background frame was given a name as well, so the empty title is the frame base's choice
    // and not a missing name.
    EXPECT_STREQ(text.GetString(), "");
    exercise->GetWindowText(text);
    EXPECT_STREQ(text.GetString(), "Test Exercise");
    // Open asks for WS_OVERLAPPEDWINDOW, which includes WS_SYSMENU, so the frame itself must have
    // removed it.
    EXPECT_FALSE(exercise->GetStyle() & WS_SYSMENU);
}

TEST_F(SerialFrameTest, NothingGoesBelowTheBackgroundFrame)
{
    auto* background = Open<CSerialTestBackgroundFrame>();
    auto* first = Open<CSerialTestExerciseFrame>();
    auto* second = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each new frame is placed on top, so the list runs against the order of creation, with the
    // background last.
    const std::vector<CWnd*> start = {second, first, background};
    ASSERT_EQ(Children(), start);

    struct Case {
        const char* name;
        CSerialFrame* mover;
        const CWnd* insertAfter;
        std::vector<CWnd*> order;
    };
    // A move to the bottom ends just above the background: from second, first, background it gives
    // first, second, background. The last case asks for the bottom when the frame is already as
    // low as it may go, and nothing changes.
    const Case cases[] = {
        {"to the bottom, from the top", second, &CWnd::wndBottom, {first, second, background}},
        {"under the background", second, background, {first, second, background}},
        {"to the bottom, lying just above it already", first, &CWnd::wndBottom, {second, first, background}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Raises the second frame again, which undoes the first two cases. Without this, each case
        // would start from the order the last one left.
        second->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ASSERT_EQ(Children(), start);

        c.mover->SetWindowPos(c.insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

        EXPECT_EQ(Children(), c.order);
    }
}

// ---------------------------------------------------------------------------
// Message boxes and help

TEST_F(SerialFrameTest, FrameMessageBoxIsCaptionedWithTheFrameName)
{
    class CRecordingPresenter : public IMessageBoxPresenter {
    public:
        int ShowMessageBox(const MessageBoxRequest& request) override
        {
            shown.push_back(request);
            // Answers "no", so the test can see the presenter's answer come back through the
            // routine and the frame unchanged.
            return IDNO;
        }
        std::vector<MessageBoxRequest> shown;
    };
    CRecordingPresenter presenter;
    CMessageBoxRoutine routine(&presenter);
    // Replaces the fixture's recorder, which keeps the text with its bar. The program's routine is
    // needed here because it splits "Test Exercise|..." into caption and text.
    SetMessageBoxHandler(&routine);
    auto* frame = Open<CSerialTestExerciseFrame>();
    ASSERT_NE(frame, nullptr);

    EXPECT_EQ(frame->FrameMessageBox("Save the exercise?", MB_YESNO), IDNO);
    frame->FrameMessageBox("Error opening data file", MB_OK);

    // The fixture's recorder goes back in before the local routine goes out of scope and before
    // the frame closes.
    SetMessageBoxHandler(&m_boxes);
    ASSERT_EQ(presenter.shown.size(), 2u);
    EXPECT_STREQ(presenter.shown[0].caption.GetString(), "Test Exercise");
    EXPECT_STREQ(presenter.shown[0].text.GetString(), "Save the exercise?");
    // The question icon is added by the routine, as the frame asked for MB_YESNO alone. The plain
    // MB_OK box gets no icon.
    EXPECT_EQ(presenter.shown[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_STREQ(presenter.shown[1].caption.GetString(), "Test Exercise");
    EXPECT_EQ(presenter.shown[1].type, MB_OK);
    frame->CloseFrame();
}

TEST_F(SerialFrameTest, HelpOpensTheContextOfTheCommandOrTheScreen)
{
    struct Case {
        const char* name;
        bool withView;
        UINT trackedCommand;
        LPARAM context;
        LRESULT result;
        DWORD helpContext;   // 0: the frame opens no help itself
        int viewAsked;
    };
    // A given context is opened as it is. A framework command gets 0x10000 added, so 0xE140
    // becomes 0x1E140. A program command, or none, goes to the screen, whose answer 0x20777 is
    // returned; with no screen the frame opens 0x20002 itself.
    const Case cases[] = {
        {"context given", true, 0, 0x20123, TRUE, 0x20123, 0},
        {"framework command highlighted in a menu", true, 0xE140, 0, TRUE, 0x1E140, 0},
        {"program command highlighted: the screen answers", true, 32983, 0, 0x20777, 0, 1},
        {"no command: the screen answers", true, 0, 0, 0x20777, 0, 1},
        {"no screen", false, 0, 0, TRUE, 0x20002, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* frame = Open<CSerialTestExerciseFrame>(c.withView ? RUNTIME_CLASS(CSerialTestFirstView) : nullptr);
        ASSERT_NE(frame, nullptr);
        frame->SetTrackedMenuCommand(c.trackedCommand);
        g_view.commandHelpAnswer = 0x20777;
        g_view.commandHelpCalls = 0;
        // The application keeps its count over all cases, so each one is judged by the difference.
        const int requestsBefore = m_app.GetLastHelpRequest().count;

        EXPECT_EQ(frame->SendMessage(WM_COMMANDHELP, 0, c.context), c.result);

        EXPECT_EQ(g_view.commandHelpCalls, c.viewAsked);
        const auto& help = m_app.GetLastHelpRequest();
        if (c.helpContext) {
            EXPECT_EQ(help.count, requestsBefore + 1);
            EXPECT_EQ(help.data, c.helpContext);
            EXPECT_EQ(help.command, HELP_CONTEXT);
        } else {
            // Only the count is checked, because the other fields still hold the request of an
            // earlier case.
            EXPECT_EQ(help.count, requestsBefore);
        }
        frame->CloseFrame();
    }
}

TEST_F(SerialFrameTest, HelpOnThisScreenOpensTheScreensContext)
{
    struct Case {
        const char* name;
        const CRuntimeClass* screen;
        DWORD context;
    };
    // 782 + 0x20000 is 0x2030E. The working screen is no form view and has no number to offer, so
    // the frame falls back to its fixed context.
    const Case cases[] = {
        {"form screen of dialog 782", RUNTIME_CLASS(CSerialTestFormView), 782 + 0x20000},
        {"no form screen", RUNTIME_CLASS(CSerialTestWorkView), CSerialFrame::kNoScreenHelpContext},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* frame = Open<CSerialTestExerciseFrame>();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->ShowView(c.screen, FALSE));

        EXPECT_TRUE(harness::SendCommand(frame, ID_HELP_THIS_SCREEN));

        EXPECT_EQ(m_app.GetLastHelpRequest().data, c.context);
        EXPECT_EQ(m_app.GetLastHelpRequest().command, HELP_CONTEXT);
        frame->CloseFrame();
    }
}

TEST_F(SerialFrameTest, TipTourStartsByItselfOnlyWhenTheScreensFlagIsSet)
{
    for (BOOL flag : {TRUE, FALSE}) {
        SCOPED_TRACE(flag);
        auto* frame = Open<CSerialTestExerciseFrame>();
        ASSERT_NE(frame, nullptr);
        // Set after the frame is open and before the form screen is shown, because the flag is
        // consulted when a screen comes up.
        frame->m_bIntroTips = flag;   // the flag of every screen but the working one

        ASSERT_TRUE(frame->ShowView(RUNTIME_CLASS(CSerialTestFormView), FALSE));

        auto* view = dynamic_cast<CFormViewEx*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        // The guide may be null, so it is tested before it is asked. A tour counts as started only
        // when its balloon is really shown.
        const bool touring =
            view->GetTipGuide() && view->GetTipGuide()->IsActive() && view->GetTipGuide()->IsBalloonShown();
        EXPECT_EQ(touring, flag == TRUE);
        frame->CloseFrame();
    }
}

// ---------------------------------------------------------------------------
// The program's toolbar

class SerialFrameToolbarTest : public SerialFrameTest {
protected:
    SerialFrameToolbarTest() : SerialFrameTest(MainWindow::Program) {}

    // Valid only while the program's main frame is the main window, since the lookup gives null
    // otherwise.
    CMainToolBar& Bar() { return *ProgramToolBar(); }
    // Looks at the window's own WS_VISIBLE style and not at its parents, so a button in a covered
    // frame is judged by itself. One whose window was not created counts as hidden.
    static bool Shown(CWnd& wnd) { return wnd.GetSafeHwnd() && (wnd.GetStyle() & WS_VISIBLE); }
};

TEST_F(SerialFrameToolbarTest, ActivationSetsTheToolbarUpOnlyWhenItShowsAnotherFramesButtons)
{
    auto* background = Open<CSerialTestToolbarBackground>();
    ASSERT_NE(background, nullptr);
    background->OnFrameActivated();   // as the launcher does once the frame is made
    auto* exercise = Open<CSerialTestToolbarFrame>();
    ASSERT_NE(exercise, nullptr);
    // The creation has already made this frame the bar's owner, so activation finds its buttons in
    // place and sets nothing up.
    exercise->OnFrameActivated();
    EXPECT_EQ(exercise->m_nSetups, 1);   // during its creation
    EXPECT_EQ(Bar().GetOwnerFrame(), exercise);
    EXPECT_GE(Bar().CommandToIndex(kExerciseFirstCommand), 0);
    EXPECT_TRUE(Shown(exercise->GetHelpButton()));
    EXPECT_FALSE(Shown(background->GetHelpButton()));

    exercise->ActivateFrame();
    EXPECT_EQ(exercise->m_nSetups, 1);
    EXPECT_FALSE(exercise->NeedsToolbarSetup());

    // Compared with the count from before, so the test does not depend on how many setups the
    // opening took.
    const int backgroundSetups = background->m_nSetups;
    background->MDIActivate();
    EXPECT_EQ(m_pMain->MDIGetActive(), background);
    EXPECT_EQ(background->m_nSetups, backgroundSetups + 1);
    EXPECT_EQ(Bar().GetOwnerFrame(), background);
    EXPECT_TRUE(Shown(background->GetHelpButton()));
    EXPECT_FALSE(Shown(exercise->GetHelpButton()));

    exercise->MDIActivate();
    // Once at its creation and once now, because the background had taken the bar in between.
    EXPECT_EQ(exercise->m_nSetups, 2);
    EXPECT_EQ(Bar().GetOwnerFrame(), exercise);
    EXPECT_TRUE(Shown(exercise->GetHelpButton()));
    EXPECT_FALSE(Shown(background->GetHelpButton()));
}

TEST_F(SerialFrameToolbarTest, ComponentScreensSetTheNextScreenPicture)
{
    auto* background = Open<CSerialTestToolbarBackground>();
    auto* exercise = Open<CSerialTestToolbarFrame>();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(exercise, nullptr);
    exercise->OnFrameActivated();
    // The position is looked up once and used throughout, since the exercise frame keeps the bar
    // during this test.
    const int next = Bar().CommandToIndex(ID_VIEW_NEXT_SCREEN);
    ASSERT_GE(next, 0);

    // The second argument marks the last screen of the component, which selects the other picture;
    // FALSE brings the normal one back.
    ASSERT_TRUE(exercise->ShowView(RUNTIME_CLASS(CSerialTestWorkView), TRUE));
    EXPECT_EQ(Bar().GetButtonImage(next), Bar().GetLastNextImage());
    ASSERT_TRUE(exercise->ShowView(RUNTIME_CLASS(CSerialTestFirstView), FALSE));
    EXPECT_EQ(Bar().GetButtonImage(next), CMainToolBar::kNextImage);

    // The main screen has no Next Screen button of its own and leaves it be.
    ASSERT_TRUE(background->ShowView(RUNTIME_CLASS(CSerialTestFirstView), TRUE));
    EXPECT_EQ(Bar().GetButtonImage(next), CMainToolBar::kNextImage);
}

TEST_F(SerialFrameToolbarTest, ClosedFrameIsForgottenByTheToolbar)
{
    for (bool withBackground : {false, true}) {
        SCOPED_TRACE(withBackground ? "the main screen takes the toolbar back" : "no frame left");
        // Stays null in the first round, and null is then also what the checks below expect for
        // the active frame and the bar's owner.
        CSerialTestToolbarBackground* background = nullptr;
        if (withBackground) {
            background = Open<CSerialTestToolbarBackground>();
            ASSERT_NE(background, nullptr);
            background->OnFrameActivated();
        }
        auto* exercise = Open<CSerialTestToolbarFrame>();
        ASSERT_NE(exercise, nullptr);
        exercise->OnFrameActivated();
        ASSERT_EQ(Bar().GetOwnerFrame(), exercise);

        exercise->CloseFrame();

        // The closed frame is neither the owner nor the previous owner
        // (whose controls the next owner would have hidden).
        EXPECT_EQ(m_pMain->MDIGetActive(), background);
        EXPECT_EQ(Bar().GetOwnerFrame(), background);
        EXPECT_EQ(Bar().GetPreviousOwnerFrame(), nullptr);
        if (background) {
            // The exercise's first command is off the bar, so the main screen's setup has replaced
            // the buttons and not just the owner.
            EXPECT_EQ(Bar().CommandToIndex(kExerciseFirstCommand), -1);
            EXPECT_TRUE(Shown(background->GetHelpButton()));
            background->CloseFrame();
        }
    }
}

}   // namespace
