// The form view inside a component frame: what it tells the frame and how
// it applies a pending window placement.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "framework/FormViewEx.h"
#include "framework/SerialFrame.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "platform/ui/harness/TestHarness.h"

[[maybe_unused]] static void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

constexpr UINT kScreenDialog = 61401;
const DialogTemplate kDialogs[] = {{kScreenDialog, "", 100, 60, nullptr, 0, 0, nullptr, 0}};
const CResourceModule kModule = {"FormViewExFrameTest", kDialogs, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

}   // namespace

// A screen as the components write them: creatable by name on its template.
class CFormViewExTestScreen : public CFormViewEx {
    // The frame builds its view through the runtime class, which needs this macro pair and a
    // constructor without arguments.
    DECLARE_DYNCREATE(CFormViewExTestScreen)
public:
    CFormViewExTestScreen() : CFormViewEx(kScreenDialog, static_cast<UINT>(-1)) {}
};
IMPLEMENT_DYNCREATE(CFormViewExTestScreen, CFormViewEx)

// A component frame without a data file that records the views it hears of.
class CFormViewExTestFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CFormViewExTestFrame)
public:
    CFormViewExTestFrame() { SetFrameInfo("Test Frame", "", "", 32813); }
    // Reports success without reading, which lets the frame come up with no data file.
    BOOL LoadData() override { return TRUE; }
    void OnViewChanged(CView* view) override
    {
        CSerialFrame::OnViewChanged(view);
        changed.push_back(view);
    }
    std::vector<CView*> changed;
};
IMPLEMENT_DYNCREATE(CFormViewExTestFrame, CSerialFrame)

namespace {

// The main window, recording the palette notices it is sent.
class PaletteMain : public CMDIFrameWnd {
public:
    // wParam of WM_PALETTECHANGED names the window that realized its palette, so the tests can
    // tell who caused the notice. The notice stops here; the base class is not called.
    LRESULT OnPaletteChanged(WPARAM wParam, LPARAM)
    {
        notices.push_back(static_cast<HWND>(wParam));
        return 0;
    }
    std::vector<HWND> notices;

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaletteMain, CMDIFrameWnd)
    ON_MESSAGE(WM_PALETTECHANGED, OnPaletteChanged)
END_MESSAGE_MAP()

class FormViewExFrameTest : public testing::Test {
protected:
    // The template has to be registered before LoadFrame, which creates the view from it. The main
    // window is shown first as well, since a child window counts as visible just when its parents
    // are.
    FormViewExFrameTest()
    {
        CResourceTables::Register(&kModule);
        m_main.m_bAutoDelete = FALSE;
        m_main.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600});
        m_main.ShowWindow(SW_SHOW);
        m_app.m_pMainWnd = &m_main;

        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CFormViewExTestScreen);
        m_frame = new CFormViewExTestFrame;
        // A fatal assertion cannot be used in a constructor, so a failure is added by hand and
        // m_view stays null; each test therefore starts by checking m_view.
        if (!m_frame->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, &m_main, &context)) {
            m_frame = nullptr;
            ADD_FAILURE() << "no frame";
            return;
        }
        m_view = dynamic_cast<CFormViewEx*>(m_frame->GetDlgItem(AFX_IDW_PANE_FIRST));
    }
    // The frame and view live on the heap and go with the main window, so they are not deleted
    // here. The application's pointer is cleared before m_main itself ends.
    ~FormViewExFrameTest() override
    {
        if (m_main.GetSafeHwnd())
            m_main.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        harness::DeliverPosted();
        CResourceTables::Unregister(&kModule);
    }

    CWinApp m_app;
    PaletteMain m_main;
    CFormViewExTestFrame* m_frame = nullptr;
    CFormViewEx* m_view = nullptr;
};

TEST_F(FormViewExFrameTest, FrameHearsOfTheViewOnItsFirstUpdateAndOnEveryActivation)
{
    ASSERT_NE(m_view, nullptr);
    m_frame->InitialUpdateFrame(nullptr, TRUE);
    // The number of calls during the first update is left open; what counts is that the first
    // names this view.
    ASSERT_FALSE(m_frame->changed.empty());
    EXPECT_EQ(m_frame->changed.front(), m_view);
    ASSERT_NE(m_view->GetTipGuide(), nullptr);

    m_frame->changed.clear();
    m_main.notices.clear();
    // The view that loses activation is null and so differs from m_view; this makes it a real
    // change, which goes to the frame and sends no palette notice.
    m_view->OnActivateView(TRUE, m_view, nullptr);
    m_view->OnActivateFrame(WA_ACTIVE, m_frame);
    EXPECT_EQ(m_frame->changed, (std::vector<CView*>{m_view, m_view}));
    EXPECT_TRUE(m_main.notices.empty());

    // Deactivation tells nobody.
    m_view->OnActivateView(FALSE, nullptr, m_view);
    EXPECT_EQ(m_frame->changed.size(), 2u);
}

TEST_F(FormViewExFrameTest, ReactivatingTheSameViewMakesEveryScreenRealizeItsPalette)
{
    ASSERT_NE(m_view, nullptr);
    m_frame->InitialUpdateFrame(nullptr, TRUE);
    m_frame->changed.clear();
    m_main.notices.clear();
    // The same view given as both the new and the old one means the palette must be realized
    // again: the main window hears of it with the view's handle, and the frame is not told of a
    // change.
    m_view->OnActivateView(TRUE, m_view, m_view);
    EXPECT_EQ(m_main.notices, std::vector<HWND>{m_view->GetSafeHwnd()});
    EXPECT_TRUE(m_frame->changed.empty());
}

TEST_F(FormViewExFrameTest, PendingPlacementKeepsTheNormalRectangleAndHidesTheFrameOnce)
{
    ASSERT_NE(m_view, nullptr);
    m_frame->InitialUpdateFrame(nullptr, TRUE);
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement requires the length to be set beforehand.
    placement.length = sizeof placement;
    ASSERT_TRUE(m_frame->GetWindowPlacement(&placement));
    // Without a visible frame at this point the later check that it is hidden would prove nothing.
    ASSERT_TRUE(m_frame->IsWindowVisible());

    m_view->SetPendingPlacement(TRUE);
    m_view->OnActivateFrame(WA_ACTIVE, m_frame);
    EXPECT_FALSE(m_view->IsPendingPlacement());
    EXPECT_EQ(m_frame->GetSavedNormalRect(), CRect(placement.rcNormalPosition));
    EXPECT_FALSE(m_frame->IsWindowVisible());

    // Only once: the next activation leaves the frame as it is.
    m_frame->ShowWindow(SW_SHOW);
    // An arbitrary rectangle as a marker: if the placement were applied a second time, it would be
    // overwritten.
    m_frame->SetSavedNormalRect(CRect(1, 2, 3, 4));
    m_view->OnActivateFrame(WA_ACTIVE, m_frame);
    EXPECT_TRUE(m_frame->IsWindowVisible());
    EXPECT_EQ(m_frame->GetSavedNormalRect(), CRect(1, 2, 3, 4));
}

}   // namespace
