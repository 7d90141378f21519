// The introduction screens: their dialogs and texts, the overflow rule and
// the notice of a framed picture.
#include <gtest/gtest.h>

#include "FrameworkPictures.h"
#include "FrameworkResources.h"
#include "framework/IntroView.h"
#include "attributes/screens/IntroViewAttributes.h"
#include "analyzer/screens/IntroViewJournal.h"
#include "personality/screens/IntroViewPType.h"
#include "personality/screens/IntroViewPType2.h"
#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/IntroViewPlaneMags.h"
#include "plane/screens/IntroViewPlaneSeats.h"
#include "brainstormer/screens/IntroViewSearch.h"
#include "brainstormer/screens/IntroViewSearch2.h"
#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/TestHarness.h"
#include "platform/ui/WinApp.h"

// An introduction whose text is far too long for its placeholder.
class CIntroViewTestLong : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewTestLong)
public:
    CIntroViewTestLong() : CIntroView(CIntroViewJournal::kDialogId, LongText(), FALSE) {}
    int GetHelpID() override { return static_cast<int>(CIntroViewJournal::kDialogId); }

    static const char* LongText()
    {
        static const CString text = [] {
            CString rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22 ";
            for (int i = 0; i < 80; ++i)
                rtf += "A line of an introduction that goes on and on.\\par ";
            rtf += "}";
            return rtf;
        }();
        return text;
    }
};
IMPLEMENT_DYNCREATE(CIntroViewTestLong, CIntroView)

// A component frame without a data file.
class CIntroTestFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CIntroTestFrame)
public:
    CIntroTestFrame() { SetFrameInfo("Intro Frame", "", "", 32813); }
    BOOL LoadData() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CIntroTestFrame, CSerialFrame)

namespace {

class IntroViewTest : public testing::Test {
protected:
    IntroViewTest()
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        GetStockBrushes().CreateBrushes();
        m_main.m_bAutoDelete = FALSE;
        m_main.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 900, 700});
        m_main.ShowWindow(SW_SHOW);
        m_app.m_pMainWnd = &m_main;
    }
    ~IntroViewTest() override
    {
        if (m_main.GetSafeHwnd())
            m_main.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        harness::DeliverPosted();
    }

    // Opens a frame on the view and runs its initial update.
    CIntroView* Show(const CRuntimeClass* viewClass)
    {
        CCreateContext context;
        context.m_pNewViewClass = const_cast<CRuntimeClass*>(viewClass);
        auto* frame = new CIntroTestFrame;
        if (!frame->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, &m_main, &context))
            return nullptr;
        frame->InitialUpdateFrame(nullptr, TRUE);
        return dynamic_cast<CIntroView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
    }

    static int CountBoxesWith(const harness::CScriptedMessageBoxes& boxes, const char* text)
    {
        int count = 0;
        for (const auto& box : boxes.Boxes())
            count += box.text.Find(text) >= 0;
        return count;
    }

    CWinApp m_app;
    CMDIFrameWnd m_main;
};

struct IntroCase {
    const CRuntimeClass* viewClass;
    UINT dialogId;
    const char* text;
    UINT framedPictureId;   // 0: none
    BOOL pictures;          // the view draws nothing itself
};

const IntroCase kIntroCases[] = {
    {RUNTIME_CLASS(CIntroViewJournal), 802, CIntroViewJournal::kRtfText, 0, FALSE},
    {RUNTIME_CLASS(CIntroViewPlane), 801, CIntroViewPlane::kRtfText, 0, TRUE},
    {RUNTIME_CLASS(CIntroViewPlaneMags), 800, CIntroViewPlaneMags::kRtfText, 998, TRUE},
    {RUNTIME_CLASS(CIntroViewPlaneSeats), 794, CIntroViewPlaneSeats::kRtfText, 1004, TRUE},
    {RUNTIME_CLASS(CIntroViewPType), 795, CIntroViewPType::kRtfText, 0, TRUE},
    {RUNTIME_CLASS(CIntroViewPType2), 796, CIntroViewPType2::kRtfText, 0, FALSE},
    {RUNTIME_CLASS(CIntroViewSearch), 797, CIntroViewSearch::kRtfText, 0, FALSE},
    {RUNTIME_CLASS(CIntroViewSearch2), 798, CIntroViewSearch2::kRtfText, 0, TRUE},
    {RUNTIME_CLASS(CIntroViewAttributes), 807, CIntroViewAttributes::kRtfText, 1009, TRUE},
};

TEST_F(IntroViewTest, EveryIntroductionShowsItsOwnTextOnItsDialogWithoutOverflow)
{
    for (const IntroCase& c : kIntroCases) {
        SCOPED_TRACE(c.viewClass->m_lpszClassName);
        harness::CScriptedMessageBoxes boxes;
        CIntroView* view = Show(c.viewClass);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetHelpID(), static_cast<int>(c.dialogId));
        EXPECT_EQ(view->GetTemplateId(), c.dialogId);
        EXPECT_EQ(view->GetAnchorId(), CIntroView::kAnchorId);
        EXPECT_EQ(view->GetRtfText(), c.text);
        EXPECT_EQ(view->GetRtfFileName(), nullptr);
        EXPECT_FALSE(view->IsTextOverflow());
        EXPECT_EQ(view->IsNoDraw(), c.pictures);
        EXPECT_EQ(CountBoxesWith(boxes, "#402"), 0);
        EXPECT_EQ(boxes.Count(), 0);   // every picture loaded
        ASSERT_NE(view->GetBodyText().GetSafeHwnd(), nullptr);
        EXPECT_TRUE(view->GetBodyText().IsWindowVisible());
        EXPECT_FALSE(view->GetDlgItem(CIntroView::kAnchorId)->IsWindowVisible());
        EXPECT_FALSE(view->GetDlgItem(999)->IsWindowVisible());
        if (c.framedPictureId) {
            ASSERT_NE(view->GetFramedPicture(), nullptr);
            EXPECT_EQ(view->GetFramedPicture()->GetDlgCtrlID(), static_cast<int>(c.framedPictureId));
        }
        else {
            EXPECT_EQ(view->GetFramedPicture(), nullptr);
        }
        view->GetParentFrame()->DestroyWindow();
    }
}

TEST_F(IntroViewTest, TextTooLongForItsScreenIsReportedAndStaysScrollable)
{
    harness::CScriptedMessageBoxes boxes;
    boxes.Expect("Please notify Quorvane of introduction screen error #402", IDOK);
    CIntroView* view = Show(RUNTIME_CLASS(CIntroViewTestLong));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsTextOverflow());
    EXPECT_EQ(CountBoxesWith(boxes, "#402"), 1);
    EXPECT_EQ(boxes.PendingCount(), 0);
    EXPECT_TRUE(view->GetBodyText().IsVScrollBarShown());
}

TEST_F(IntroViewTest, ClickingTheFramedPictureShowsTheNoticeAndElsewhereNothing)
{
    harness::CScriptedMessageBoxes boxes;
    CIntroView* view = Show(RUNTIME_CLASS(CIntroViewPlaneMags));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetFramedPicture(), nullptr);
    const int before = boxes.Count();

    // The frame lies 5 pixels outside the picture, the caption right above.
    CRect picture = view->GetFramedPictureRect();
    CRect panel, caption;
    view->GetDlgItem(1007)->GetWindowRect(&panel);
    view->ScreenToClient(&panel);
    view->GetDlgItem(1008)->GetWindowRect(&caption);
    view->ScreenToClient(&caption);
    EXPECT_EQ(panel, CRect(picture.left - 5, picture.top - 5, picture.right + 5, picture.bottom + 5));
    EXPECT_EQ(caption.bottom, panel.top);
    EXPECT_EQ(caption.left, panel.left);
    EXPECT_EQ(caption.right, panel.right);

    ASSERT_TRUE(harness::Click(view, CPoint(2, view->GetFormSize().cy - 2)));
    EXPECT_EQ(boxes.Count(), before);

    ASSERT_TRUE(harness::ClickControl(view, 998));
    ASSERT_EQ(boxes.Count(), before + 1);
    EXPECT_EQ(boxes.TextOf(before), CString("Intro Frame|") + CIntroView::kPictureNotice);
}

struct SentenceCase {
    const char* name;
    BOOL magazines, seats, personality, attributes;
    const char* sentence;
    const char* verb;
    BOOL keepCongratulations;
};

const SentenceCase kSentenceCases[] = {
    {"all done", TRUE, TRUE, TRUE, TRUE, "You have completed all of the tests.", "have been", TRUE},
    {"nothing done", FALSE, FALSE, FALSE, FALSE,
     "You haven't completed any of the tests.  You can continue to explore the careers but Vocatrix can only "
     "brainstorm career possibilities based on your test results.",
     "will be", FALSE},
    {"only seats", FALSE, TRUE, FALSE, FALSE,
     "You've only completed the Plane Flight Seat Selection.  You'll get the best results if you complete the "
     "remaining tests so all your results can be considered.",
     "have been", FALSE},
    {"only magazines", TRUE, FALSE, FALSE, FALSE,
     "You've only completed the Plane Flight Magazine Selection.  You'll get the best results if you complete "
     "the remaining tests so all your results can be considered.",
     "have been", FALSE},
    {"magazines missing", FALSE, TRUE, TRUE, TRUE,
     "You've completed all but the Plane Flight test.  You'll get the best results if you complete this "
     "remaining test so all your results can be considered.",
     "have been", FALSE},
    {"both plane selections missing", FALSE, FALSE, TRUE, TRUE,
     "You've completed all but the Plane Flight tests.  You'll get the best results if you complete these "
     "remaining tests so all your results can be considered.",
     "have been", FALSE},
    {"plane and personality missing", TRUE, FALSE, FALSE, TRUE,
     "You've completed all but the Plane Flight and Personality Type tests.  You'll get the best results if "
     "you complete these remaining tests so all your results can be considered.",
     "have been", FALSE},
    {"both plane selections and attributes missing", FALSE, FALSE, TRUE, FALSE,
     "You've completed all but the Plane Flight and Attribute Ratings tests.  You'll get the best results if "
     "you complete these remaining tests so all your results can be considered.",
     "have been", FALSE},
};

TEST(IntroViewSearchSentence, FollowsTheTestsTheUserHasCompleted)
{
    for (const SentenceCase& c : kSentenceCases) {
        SCOPED_TRACE(c.name);
        const auto result = CIntroViewSearch::BuildTestsSentence(c.magazines, c.seats, c.personality, c.attributes);
        EXPECT_STREQ(result.sentence, c.sentence);
        EXPECT_STREQ(result.verb, c.verb);
        EXPECT_EQ(result.keepCongratulations, c.keepCongratulations);
    }
}

TEST_F(IntroViewTest, BrainstormerIntroductionFillsItsMarkersWithoutAnAccount)
{
    harness::CScriptedMessageBoxes boxes;
    CIntroView* view = Show(RUNTIME_CLASS(CIntroViewSearch));
    ASSERT_NE(view, nullptr);
    CString text;
    view->GetBodyText().GetWindowText(text);
    EXPECT_LT(text.Find("Congratulations!"), 0);
    EXPECT_LT(text.Find("REPLACE_TEXT"), 0);
    EXPECT_GE(text.Find("You haven't completed any of the tests."), 0);
    EXPECT_GE(text.Find("Your test results will be interpreted"), 0);
}

}  // namespace
