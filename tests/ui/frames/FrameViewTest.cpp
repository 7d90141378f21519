/*
 * Checks how a frame, its views and a document work together: creation from a context, switching
 * views, drawing, closing, control bars and printing. The test classes write their activations,
 * updates and deletions to one log reached through a global pointer, and the tests compare it to
 * prove the order of events. The fixture builds a document and a frame with a first view; SwitchTo
 * replaces that view while keeping the document alive. Frame, views and document can delete
 * themselves, so the fixture tracks the frame by its window handle.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <string>

#include "platform/base/Document.h"
#include "platform/ui/controls/ControlBar.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/RecordingPrinterDC.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// Views are created through their runtime class, which leaves no constructor argument for a log.
// While this is null, Note does nothing.
Log* g_pLog = nullptr;

void Note(const std::string& entry)
{
    if (g_pLog)
        g_pLog->push_back(entry);
}

class CFvDoc : public CDocument {
    DECLARE_DYNCREATE(CFvDoc)
public:
    ~CFvDoc() override { Note("doc deleted"); }
};
IMPLEMENT_DYNCREATE(CFvDoc, CDocument)

class CFvFirstView : public CView {
    DECLARE_DYNCREATE(CFvFirstView)
public:
    // In a destructor the virtual call stops at this class, so Name() gives "first" for the
    // derived views too: a second view also logs "first deleted".
    ~CFvFirstView() override { Note(Name() + " deleted"); }
    virtual std::string Name() const { return "first"; }
    void OnInitialUpdate() override { Note(Name() + " initial update"); }
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override
    {
        // The suffix marks calls in which both view pointers are equal, as when the frame
        // activates its only view.
        Note(Name() + (activate ? " activated" : " deactivated") + (activated == deactivated ? " (same)" : ""));
    }
};
IMPLEMENT_DYNCREATE(CFvFirstView, CView)

// Draws a red square at the top-left of the view.
class CFvDrawnView : public CFvFirstView {
    DECLARE_DYNCREATE(CFvDrawnView)
public:
    std::string Name() const override { return "drawn"; }
    void OnDraw(CDC* dc) override { dc->FillSolidRect(0, 0, 10, 10, RGB(255, 0, 0)); }
};
IMPLEMENT_DYNCREATE(CFvDrawnView, CFvFirstView)

class CFvSecondView : public CFvFirstView {
    DECLARE_DYNCREATE(CFvSecondView)
public:
    ~CFvSecondView() override = default;
    std::string Name() const override { return "second"; }
};
IMPLEMENT_DYNCREATE(CFvSecondView, CFvFirstView)

// Takes the print command.
class CFvPrintingView : public CFvFirstView {
    DECLARE_DYNCREATE(CFvPrintingView)
public:
    std::string Name() const override { return "printing"; }
    void OnDraw(CDC* dc) override { dc->TextOut(0, 0, CString("printed view")); }

protected:
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CFvPrintingView, CFvFirstView)
BEGIN_MESSAGE_MAP(CFvPrintingView, CFvFirstView)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
END_MESSAGE_MAP()

// A bar 30 pixels tall.
class CFvBar : public CControlBar {
public:
    // The height of 30 is what pushes the view down; the tests expect the view's top exactly
    // there.
    CSize CalcFixedLayout(BOOL, BOOL) override { return CSize(0, 30); }
};

class FrameViews : public UiTest {
protected:
    void SetUp() override
    {
        g_pLog = &log;
        // On the heap because the document deletes itself along with its last view while
        // auto-delete is on.
        doc = new CFvDoc;
        doc->SetTitle("Plan");
        frame = new CFrameWnd;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CFvFirstView);
        context.m_pCurrentDoc = doc;
        ASSERT_TRUE(frame->Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, Rect(0, 0, 300, 200), nullptr,
                                  0, 0, &context));
        // The frame deletes itself when its window goes, so later checks use the handle instead of
        // a pointer that may dangle.
        hFrame = frame->GetSafeHwnd();
        frame->InitialUpdateFrame(doc, TRUE);
    }
    void TearDown() override
    {
        // A test may already have closed the frame; the handle then finds no object and there is
        // nothing to destroy.
        if (CWnd* wnd = CWnd::FromHandle(hFrame))
            wnd->DestroyWindow();
        // Cleared only after the window is gone, so the deletions still reach the log, and before
        // the log itself is destroyed with the fixture.
        g_pLog = nullptr;
    }

    // What the frames' view switch does: the new view first, then the old
    // one goes with the document's auto-delete off.
    CView* SwitchTo(const CRuntimeClass* viewClass)
    {
        CCreateContext context;
        context.m_pNewViewClass = viewClass;
        context.m_pCurrentDoc = doc;
        context.m_pCurrentFrame = frame;
        auto* view = dynamic_cast<CView*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST));
        if (!view)
            return nullptr;
        if (CView* old = frame->GetActiveView()) {
            // Destroying the old view must not take the document with it. The flag is set again
            // right after, so closing the frame later still deletes the document.
            doc->m_bAutoDelete = false;
            old->DestroyWindow();
            doc->m_bAutoDelete = true;
        }
        // The view is activated before its initial update; the switching test expects the log in
        // that order.
        frame->SetActiveView(view);
        view->SendMessage(WM_INITIALUPDATE);
        // The new view gets its place only from the layout; without this it wouldn't fill the
        // client area.
        frame->RecalcLayout();
        return view;
    }

    Log log;
    CFvDoc* doc = nullptr;
    CFrameWnd* frame = nullptr;
    HWND hFrame;
};

TEST_F(FrameViews, TheFramesViewIsMadeFromTheContextsClassAndShowsTheDocument)
{
    auto* view = dynamic_cast<CFvFirstView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument(), doc);
    EXPECT_EQ(doc->GetViews().size(), 1u);
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(view->GetParentFrame(), frame);
    EXPECT_EQ(frame->GetActiveDocument(), doc);
    EXPECT_EQ(log, (Log{"first initial update", "first activated (same)"}));
    CString title;
    frame->GetWindowText(title);
    // FWS_ADDTOTITLE makes the frame add the document's title to its own.
    EXPECT_STREQ(title, "Frame - Plan");
}

TEST_F(FrameViews, SwitchingViewsReplacesTheViewAndKeepsTheDocument)
{
    // Drops the entries made by SetUp so that only the switch is compared.
    log.clear();
    CView* second = SwitchTo(RUNTIME_CLASS(CFvSecondView));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsKindOf(RUNTIME_CLASS(CFvSecondView)));
    EXPECT_EQ(frame->GetActiveView(), second);
    EXPECT_EQ(log, (Log{"first deleted", "second activated", "second initial update"}));
    ASSERT_EQ(doc->GetViews().size(), 1u);
    EXPECT_EQ(doc->GetViews()[0], second);
    RECT client{};
    frame->GetClientRect(&client);
    RECT area{};
    second->GetClientRect(&area);
    EXPECT_EQ(area.right, client.right);
    EXPECT_EQ(area.bottom, client.bottom);
}

TEST_F(FrameViews, AViewPaintsWithOnDraw)
{
    CView* view = SwitchTo(RUNTIME_CLASS(CFvDrawnView));
    ASSERT_NE(view, nullptr);
    const QImage shot = view->GetWidget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_NE(shot.pixelColor(15, 15), QColor(255, 0, 0));
}

TEST_F(FrameViews, ClosingTheFrameTakesTheDocumentAlongOnlyWithAutoDeleteOn)
{
    // The first round closes the frame from the fixture's own SetUp, so the second has to call
    // SetUp again for a new frame and document.
    for (const bool autoDelete : {false, true}) {
        SCOPED_TRACE(autoDelete ? "auto-delete on" : "auto-delete off");
        if (!IsWindow(hFrame))
            SetUp();
        doc->m_bAutoDelete = autoDelete;
        log.clear();
        frame->SendMessage(WM_CLOSE);
        EXPECT_FALSE(IsWindow(hFrame));
        // The log is asked rather than the document, because doc may already point to a deleted
        // object.
        const bool docDeleted = std::find(log.begin(), log.end(), "doc deleted") != log.end();
        EXPECT_EQ(docDeleted, autoDelete);
        EXPECT_NE(std::find(log.begin(), log.end(), "first deleted"), log.end());
        // With auto-delete off, the document outlives the frame without views, and the test has to
        // delete it.
        if (!docDeleted) {
            EXPECT_TRUE(doc->GetViews().empty());
            delete doc;
        }
    }
}

TEST_F(FrameViews, ControlBarsStackAtTheTopAndTheToolbarCommandShowsAndHidesThem)
{
    // The bar doesn't delete itself, so the test destroys its window and then deletes it at the
    // end.
    auto* bar = new CFvBar;
    ASSERT_TRUE(bar->Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(0, 0, 10, 10), frame, AFX_IDW_TOOLBAR));
    frame->RecalcLayout();
    CView* view = frame->GetActiveView();
    RECT r{};
    view->GetWindowRect(&r);
    frame->ScreenToClient(&r);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(frame->GetControlBar(AFX_IDW_TOOLBAR), bar);

    struct Step {
        BOOL checkedBefore;
        int viewTopAfter;
    };
    // The bar starts visible: its command is checked, and running it hides the bar and moves the
    // view to 0. The second step finds it unchecked and brings back the 30 pixels.
    for (const Step& step : {Step{TRUE, 0}, Step{FALSE, 30}}) {
        // A new object for each step, so the check state can only come from this update.
        CCmdUI state(ID_VIEW_TOOLBAR);
        state.DoUpdate(frame, TRUE);
        ASSERT_TRUE(state.m_nCheck.has_value());
        EXPECT_EQ(*state.m_nCheck, step.checkedBefore ? 1 : 0);
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_VIEW_TOOLBAR, 0), 0);
        view->GetWindowRect(&r);
        frame->ScreenToClient(&r);
        EXPECT_EQ(r.top, step.viewTopAfter);
    }
    bar->DestroyWindow();
    delete bar;
}

}   // namespace

TEST_F(FrameViews, ThePrintCommandReachesTheActiveViewThatTakesIt)
{
    // Has to exist before the command is sent, so that a print job is recorded.
    harness::CRecordedPrinting printing;
    // The first view has no entry for the command, so it goes unhandled and no job starts.
    EXPECT_FALSE(harness::SendCommand(frame, ID_FILE_PRINT));
    EXPECT_EQ(printing.JobCount(), 0);

    ASSERT_NE(SwitchTo(RUNTIME_CLASS(CFvPrintingView)), nullptr);
    // The command is sent to the frame and passed on to the active view, which is why switching
    // the view is enough to make it work.
    EXPECT_TRUE(harness::SendCommand(frame, ID_FILE_PRINT));
    ASSERT_EQ(printing.JobCount(), 1);
    // The job takes its name from the document title set in SetUp.
    EXPECT_EQ(printing.Job(0).docName, "Plan");
    ASSERT_EQ(printing.Job(0).pages.size(), 1u);
    EXPECT_NE(printing.Job(0).pages[0].FindText("printed view"), nullptr);
}
