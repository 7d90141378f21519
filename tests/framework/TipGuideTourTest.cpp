// The tip guide on a screen inside the main window: the tour, pick mode
// and a resize while a tip is shown.
#include <gtest/gtest.h>

#include <QTimer>
#include <string>

#include "framework/FormViewEx.h"
#include "framework/OverlayBitmapWnd.h"
#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "framework/TipBalloonDlg.h"
#include "framework/TipGuide.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "platform/ui/harness/TestHarness.h"

namespace {

constexpr UINT kTourDialog = 61501;
const DialogTemplate kDialogs[] = {{kTourDialog, "", 200, 150, nullptr, 0, 0, nullptr, 0}};
const CResourceModule kModule = {"TipGuideTourTest", kDialogs, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

}   // namespace

// A screen with three records, the middle one without a text. Each tip's
// area is a square of the view; the arrow points at its top-left corner.
class CTourScreen : public CFormViewEx {
    DECLARE_DYNCREATE(CTourScreen)
public:
    CTourScreen() : CFormViewEx(kTourDialog, static_cast<UINT>(-1)) {}

    void SetupTipGuide() override
    {
        ++setupCalls;
        static const CRect kAreas[] = {CRect(10, 10, 50, 40), CRect(0, 0, 0, 0), CRect(100, 60, 160, 100)};
        for (int i = 0; i < 3; ++i) {
            tips[i].direction = 0;
            tips[i].text = i == 1 ? nullptr : (i == 0 ? "First tip" : "Last tip");
        }
        tips[3] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
        SetTipList(tips, "Rating", "start the test");
        for (int i = 0; i < 3; ++i) {
            CRect area = kAreas[i];
            ClientToScreen(&area);
            tips[i].x = area.left;
            tips[i].y = area.top;
            if (i != 1)
                AddTipRect(tips[i].rects, &area);
        }
    }

    TipEntry tips[4] = {};
    int setupCalls = 0;
};
IMPLEMENT_DYNCREATE(CTourScreen, CFormViewEx)

class CTourFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CTourFrame)
public:
    CTourFrame() { SetFrameInfo("Tour Frame", "", "", 32813); }
    BOOL LoadData() override { return TRUE; }
    BOOL* GetAutoTipFlag(CView*) override { return &autoTip; }
    BOOL autoTip = FALSE;
};
IMPLEMENT_DYNCREATE(CTourFrame, CSerialFrame)

namespace {

class TipGuideTourTest : public testing::Test {
protected:
    TipGuideTourTest()
    {
        CMessageQueue::TakeQuit();
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        GetStockBrushes().CreateBrushes();
        CResourceTables::Register(&kModule);
        m_main.m_bAutoDelete = FALSE;
        m_main.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600});
        m_main.ShowWindow(SW_SHOW);
        m_app.m_pMainWnd = &m_main;

        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CTourScreen);
        m_frame = new CTourFrame;
        if (!m_frame->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, &m_main, &context)) {
            m_frame = nullptr;
            return;
        }
        m_frame->InitialUpdateFrame(nullptr, TRUE);
        m_view = dynamic_cast<CTourScreen*>(m_frame->GetDlgItem(AFX_IDW_PANE_FIRST));
        harness::DeliverPosted();
    }
    ~TipGuideTourTest() override
    {
        if (m_main.GetSafeHwnd())
            m_main.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        harness::DeliverPosted();
        CMessageQueue::TakeQuit();   // destroying the main window asked for the end
        CResourceTables::Unregister(&kModule);
    }

    // A press on the balloon's strip area: Prev, Next, Close or the whole
    // strip.
    static CPoint Centre(const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

    // A click on the view while pick mode runs (the loop is running then).
    void ClickViewDuringPickMode(CPoint client)
    {
        QTimer::singleShot(30, [this, client]() { harness::Click(m_view, client); });
    }

    CWinApp m_app;
    CMDIFrameWnd m_main;
    CTourFrame* m_frame = nullptr;
    CTourScreen* m_view = nullptr;
};

TEST_F(TipGuideTourTest, TourRunsFromTheIntroductionThroughNextPrevAndClose)
{
    ASSERT_NE(m_view, nullptr);
    m_frame->autoTip = TRUE;
    m_view->StartTipGuide(TRUE);
    CTipGuide* guide = m_view->GetTipGuide();
    CTipBalloonDlg* balloon = guide->GetBalloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->GetStripBitmapId(), 683u);
    EXPECT_EQ(guide->GetArrowWnd(), nullptr);
    // The balloon lies inside the main window.
    EXPECT_EQ(balloon->GetParent(), &m_main);

    // Begin Tips: the introduction is done and no longer starts by itself.
    harness::Click(balloon, Centre(balloon->GetStripRect()));
    EXPECT_FALSE(guide->IsIntroPending());
    EXPECT_EQ(m_frame->autoTip, FALSE);

    struct Step {
        const char* button;   // pressed on the balloon before the check
        int tip;
        UINT strip;
    } const steps[] = {
        {nullptr, 0, 680},   // the first tip: Prev greyed
        {"Next", 2, 684},    // over the record without text; the last: Click to End Tips
        {"Prev", 0, 680},
        {"Prev", 0, 680},   // on the first tip Prev does nothing
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button ? step.button : "first");
        if (step.button) {
            balloon = guide->GetBalloon();
            ASSERT_NE(balloon, nullptr);
            harness::Click(
                balloon, Centre(std::string(step.button) == "Next" ? balloon->GetNextRect() : balloon->GetPrevRect()));
        }
        EXPECT_EQ(guide->GetCurrentTip(), step.tip);
        ASSERT_NE(guide->GetBalloon(), nullptr);
        EXPECT_EQ(guide->GetBalloon()->GetStripBitmapId(), step.strip);
        // The arrow's tip (direction 0: its top-left corner) is on the point.
        ASSERT_NE(guide->GetArrowWnd(), nullptr);
        EXPECT_EQ(guide->GetArrowPos(), CPoint(m_view->tips[step.tip].x, m_view->tips[step.tip].y));
    }

    balloon = guide->GetBalloon();
    harness::Click(balloon, Centre(balloon->GetCloseRect()));
    EXPECT_EQ(guide->GetCurrentTip(), -1);
    EXPECT_EQ(guide->GetBalloon(), nullptr);
    EXPECT_EQ(guide->GetArrowWnd(), nullptr);
    EXPECT_FALSE(guide->IsActive());
}

TEST_F(TipGuideTourTest, PickModeShowsTheTipUnderTheClickOrRestartsTheTour)
{
    ASSERT_NE(m_view, nullptr);
    struct Case {
        const char* name;
        CPoint client;   // in the view
        bool intro;      // the tour started again from the introduction
        int tip;
        UINT strip;
    } const cases[] = {
        {"on the last tip's area", {120, 80}, false, 2, 681},   // picked and last: Next greyed
        {"on no tip", {180, 130}, true, 0, 683},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTipGuide* guide = m_view->GetTipGuide();
        guide->HideTip();
        guide->SetActive(FALSE);
        ClickViewDuringPickMode(c.client);
        m_view->StartTipGuide(FALSE);
        harness::DeliverPosted();

        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        EXPECT_EQ(guide->IsIntroPending(), c.intro ? TRUE : FALSE);
        EXPECT_EQ(guide->IsActive(), c.intro ? TRUE : FALSE);
        ASSERT_NE(guide->GetBalloon(), nullptr);
        EXPECT_EQ(guide->GetBalloon()->GetStripBitmapId(), c.strip);
        if (!c.intro) {
            CPoint screen = c.client;
            m_view->ClientToScreen(&screen);
            EXPECT_EQ(guide->GetCurrentTip(), c.tip);
            EXPECT_TRUE(guide->IsPicked());
            EXPECT_EQ(guide->GetArrowPos(), screen);   // the arrow points where the user clicked
        }
    }
}

TEST_F(TipGuideTourTest, PickModeDoesNotStartWhileAnotherWindowHoldsTheCapture)
{
    ASSERT_NE(m_view, nullptr);
    m_main.SetCapture();
    m_view->StartTipGuide(FALSE);
    EXPECT_FALSE(m_view->GetTipGuide()->IsActive());
    EXPECT_EQ(CWnd::GetCapture(), &m_main);
    ReleaseCapture();
}

TEST_F(TipGuideTourTest, AResizeShowsTheSameTipAgainAtItsNewPlace)
{
    ASSERT_NE(m_view, nullptr);
    m_view->StartTipGuide(TRUE);
    CTipGuide* guide = m_view->GetTipGuide();
    guide->SetIntroPending(FALSE);
    guide->ShowNextTip();
    ASSERT_NE(guide->GetBalloon(), nullptr);
    const int setups = m_view->setupCalls;

    CRect frame;
    m_frame->GetWindowRect(&frame);
    m_main.ScreenToClient(&frame);
    m_frame->MoveWindow(frame.left, frame.top, frame.Width() + 120, frame.Height() + 80);
    harness::DeliverPosted();

    EXPECT_GT(m_view->setupCalls, setups);
    EXPECT_FALSE(m_view->IsTipGuideSuspended());
    EXPECT_EQ(guide->GetCurrentTip(), 0);
    ASSERT_NE(guide->GetBalloon(), nullptr);
    EXPECT_EQ(guide->GetArrowPos(), CPoint(m_view->tips[0].x, m_view->tips[0].y));
}

}   // namespace
