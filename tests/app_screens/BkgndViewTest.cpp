// The main screen: its picture buttons, their status under the picture and
// the components they open.
#include <gtest/gtest.h>

#include "analyzer/screens/IntroViewJournal.h"
#include "app/AccountDoc.h"
#include "app/screens/BkgndView.h"
#include "app/screens/MultiDocTemplateEx.h"
#include "app/screens/TestButton.h"
#include "app/screens/TestLauncher.h"
#include "framework/CurrentAccount.h"
#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "plane/screens/IntroViewPlane.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/draw/ClientDC.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"

// The main screen's frame as the tests need it: no data file.
class CBkgndTestFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CBkgndTestFrame)
public:
    CBkgndTestFrame() { SetFrameInfo("Background", "", "", 33074); }
    BOOL LoadData() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CBkgndTestFrame, CSerialFrame)

// A component's frame and first view for a stand-in launcher; the view
// notes the start index its launcher held while it was made.
// Notes the launcher's start index while it is made, whatever screen it
// opens on (the screen named by the opener is the component's own).
class CComponentTestFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CComponentTestFrame)
public:
    // Static, because the frame is made from its runtime class and a test has no pointer to it
    // beforehand. -2 differs from the indexes the tests expect (2 and 0), so a test that resets it
    // first can tell that LoadData ran.
    static inline int s_startIndex = -2;
    CComponentTestFrame() { SetFrameInfo("Component", "", "", 32813); }
    BOOL LoadData() override
    {
        for (int i = 0; i < LAUNCHER_COUNT; ++i)
            if (CTestLauncher* launcher = CTestLauncher::Get(i))
                s_startIndex = launcher->GetPendingIndex();
        return TRUE;
    }
};
// The launch tests hand this class to a template and a launcher as a runtime class; creating an
// object from one needs this macro and a default constructor.
IMPLEMENT_DYNCREATE(CComponentTestFrame, CSerialFrame)

class CComponentTestView : public CIntroViewJournal {
    DECLARE_DYNCREATE(CComponentTestView)
};
IMPLEMENT_DYNCREATE(CComponentTestView, CIntroViewJournal)

namespace {

constexpr COLORREF kStripColor = RGB(0xFF, 0xFB, 0xF0);   // the pictures' plain status strip
constexpr COLORREF kCheckGreen = RGB(0x00, 0x80, 0x00);

// The status box's rectangle in a button of the pictures' size.
const CRect kBox(CTestButton::kBoxLeft, 111 - CTestButton::kBoxFromBottom, CTestButton::kBoxLeft + 20, 107);
// Where the box and its word are drawn: the strip below the picture.
const CRect kStatusArea(kBox.left, kBox.top, 110, kBox.bottom);

// Holds the application, main window and account as plain members. The screen is built only when a
// test calls Show, so the test can fill the account first.
class BkgndViewTest : public testing::Test {
protected:
    BkgndViewTest()
    {
        // Registered before any window is made, since the screen takes its dialog and pictures
        // from these resources.
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        CBkgndView::RegisterResources();
        GetStockBrushes().CreateFonts();
        GetStockBrushes().CreateBrushes();
        // The main window is a member, not a heap object, so it must not delete itself when
        // destroyed. The same holds for the account below.
        m_main.m_bAutoDelete = FALSE;
        m_main.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 1000, 480});
        m_main.ShowWindow(SW_SHOW);
        m_app.m_pMainWnd = &m_main;
        m_account.m_bAutoDelete = false;
    }
    ~BkgndViewTest() override
    {
        // The order matters: destroying the main window takes its child frames along, the messages
        // this posts are delivered while the account still exists, and the pointers to members are
        // cleared before the members go.
        if (m_main.GetSafeHwnd())
            m_main.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        harness::DeliverPosted();
        SetCurrentAccount(nullptr);
    }

    // The main screen in a maximised frame, on the account when one is
    // logged in.
    CBkgndView* Show(BOOL loggedIn)
    {
        // The account reaches the screen in two ways, as the current account and as the document
        // in the create context. Both are null when nobody is logged in, so they never disagree.
        SetCurrentAccount(loggedIn ? &m_account : nullptr);
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CBkgndView);
        context.m_pCurrentDoc = loggedIn ? &m_account : nullptr;
        auto* frame = new CBkgndTestFrame;
        if (!frame->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, &m_main, &context))
            return nullptr;
        frame->InitialUpdateFrame(nullptr, TRUE);
        frame->ShowWindow(SW_SHOWMAXIMIZED);
        harness::DeliverPosted();
        // A frame keeps its view under the first pane's ID. The result is null if the view is of
        // another class, which the tests check before going on.
        return dynamic_cast<CBkgndView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
    }

    // Counts the pixels of area, in client coordinates, that have exactly this color, or with
    // equal false those that have any other. Asking for kStripColor with false therefore measures
    // what was drawn on the strip. The right and bottom edges are not included.
    static int CountPixels(CWnd* wnd, const CRect& area, COLORREF color, bool equal)
    {
        const QImage image = harness::GrabClient(wnd);
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const QRgb p = image.pixel(x, y);
                // QRgb and COLORREF keep red and blue in opposite places, so the channels are
                // repacked before comparing; alpha drops out.
                const bool same = RGB(qRed(p), qGreen(p), qBlue(p)) == color;
                count += same == equal;
            }
        return count;
    }

    CWinApp m_app;
    CMDIFrameWnd m_main;
    CAccountDoc m_account;
};

// The buttons that carry a status. The Career Brainstormer's is left out because it has none.
const UINT kStatusButtons[] = {CBkgndView::kPlaneButton, CBkgndView::kPTypeButton, CBkgndView::kAnalyzerButton,
                               CBkgndView::kAttributesButton};

TEST_F(BkgndViewTest, ButtonsTakeTheirPicturesKindsAndPlacesFromTheDialog)
{
    harness::CScriptedMessageBoxes boxes;
    CBkgndView* view = Show(FALSE);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(boxes.Count(), 0);   // every picture loaded
    EXPECT_EQ(view->GetHelpID(), 782);

    struct Case {
        UINT id;
        int kind;
    };
    const Case cases[] = {
        {IDC_BKGND_PLANE, TEST_PLANE}, {IDC_BKGND_PTYPE, TEST_PERSONALITY},     {IDC_BKGND_ANALYZER, TEST_ANALYZER},
        {IDC_BKGND_SEARCH, TEST_NONE}, {IDC_BKGND_ATTRIBUTES, TEST_ATTRIBUTES},
    };
    // The Plane button's rectangle is the reference for the rows: the other exercises must share
    // its top edge. All rectangles here are in screen coordinates, so they compare directly.
    CRect plane;
    view->GetButton(IDC_BKGND_PLANE)->GetWindowRect(&plane);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CTestButton* button = view->GetButton(c.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetKind(), c.kind);
        ASSERT_NE(button->m_bitmap.GetSafeHandle(), nullptr);
        CRect rect;
        button->GetWindowRect(&rect);
        EXPECT_EQ(rect.Size(), CSize(160, 111));
        EXPECT_TRUE(button->IsWindowVisible());
        // The Life Analyzer and the Career Brainstormer lie below the
        // exercises.
        if (c.id == IDC_BKGND_ANALYZER || c.id == IDC_BKGND_SEARCH)
            EXPECT_GT(rect.top, plane.bottom);
        else
            EXPECT_EQ(rect.top, plane.top);
    }
    // Only the Personality Type button carries the portrait.
    EXPECT_EQ(view->GetButton(IDC_BKGND_PTYPE)->GetPictureRect(), CRect(57, 10, 100, 53));
    EXPECT_EQ(view->GetButton(IDC_BKGND_PLANE)->GetPicture(), nullptr);

    EXPECT_FALSE(view->GetDlgItem(IDC_BKGND_TOP_LEFT)->IsWindowVisible());
    EXPECT_FALSE(view->GetDlgItem(IDC_BKGND_BOTTOM_RIGHT)->IsWindowVisible());
    auto* banner = dynamic_cast<CSSPNCtrl*>(view->GetDlgItem(508));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetCaption(),
              CString("First, complete the 3 tests below (in any order).  Click on a button to start a test."));
    EXPECT_EQ(harness::PixelAt(view, CPoint(2, 2)), RGB(128, 128, 128));
}

TEST_F(BkgndViewTest, NobodyLoggedInShowsNoStatusOnAnyButton)
{
    CBkgndView* view = Show(FALSE);
    ASSERT_NE(view, nullptr);
    for (UINT id : kStatusButtons) {
        SCOPED_TRACE(id);
        // A single pixel of another colour would fail this, so neither a box nor a word may be
        // drawn.
        EXPECT_EQ(CountPixels(view->GetButton(id), kStatusArea, kStripColor, false), 0);
    }
}

TEST_F(BkgndViewTest, StatusBoxIsCheckedExactlyForTheCompletedExercises)
{
    // One rated criterion completes Personality Type. The 12 entries set below do not check the
    // Life Analyzer's box, which shows a count instead.
    const RatingItem criteria[] = {{12, 2}};
    m_account.m_PTypeCriteria.SetItems(criteria, 1);   // only Personality Type done
    m_account.m_wAnalyzerEntries = 12;
    CBkgndView* view = Show(TRUE);
    ASSERT_NE(view, nullptr);

    struct Case {
        UINT id;
        bool checked;
    };
    const Case cases[] = {
        {IDC_BKGND_PLANE, false}, {IDC_BKGND_PTYPE, true}, {IDC_BKGND_ANALYZER, false}, {IDC_BKGND_ATTRIBUTES, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CTestButton* button = view->GetButton(c.id);
        // The box and a word are drawn on the plain strip.
        EXPECT_GT(CountPixels(button, kStatusArea, kStripColor, false), 40);
        // Any green pixel counts as a check mark, so the test does not depend on its exact shape.
        EXPECT_EQ(CountPixels(button, kBox, kCheckGreen, true) > 0, c.checked);
    }
    // The Career Brainstormer's button has no status.
    EXPECT_EQ(harness::PixelAt(view->GetButton(244), kBox.TopLeft()),
              harness::PixelAt(view->GetButton(244), CPoint(kBox.left, kBox.top - 2)));

    // The status follows the account at the next paint.
    m_account.m_PTypeCriteria.RemoveAll();
    view->RefreshButtons();
    EXPECT_EQ(CountPixels(view->GetButton(418), kBox, kCheckGreen, true), 0);
}

TEST_F(BkgndViewTest, AttributeRatingsIsCompleteOnlyWhileEachOfItsThreeListsRatesSomething)
{
    // One weight other than 0 is enough for a list to count as rated: here 52 has -1 while 31
    // stays neutral. The neutral list has the same two items, so only the weights make the
    // difference.
    const RatingItem rated[] = {{31, 0}, {52, -1}};
    const RatingItem neutral[] = {{31, 0}, {52, 0}};
    // Pointers into the account itself, so each change below is what the button reads at its next
    // paint.
    CRatingList* lists[] = {&m_account.m_AttrTraits, &m_account.m_AttrActivities, &m_account.m_AttrContexts};
    for (CRatingList* list : lists)
        list->SetItems(rated, 2);
    CBkgndView* view = Show(TRUE);
    ASSERT_NE(view, nullptr);
    CTestButton* button = view->GetButton(IDC_BKGND_ATTRIBUTES);
    // Right of the box: the word, "complete" or the longer "incomplete".
    const CRect word(kBox.right, kBox.top, 160, kBox.bottom);
    EXPECT_GT(CountPixels(button, kBox, kCheckGreen, true), 0);
    // The ink of "complete" is the yardstick. "incomplete" has two letters more and must cover
    // more pixels, which tells the words apart without reading them.
    const int completeInk = CountPixels(button, word, kStripColor, false);
    EXPECT_GT(completeInk, 20);

    for (std::size_t i = 0; i < std::size(lists); ++i) {
        for (bool empty : {false, true}) {
            SCOPED_TRACE(testing::Message() << "list " << i << (empty ? " empty" : " all neutral"));
            if (empty)
                lists[i]->RemoveAll();
            else
                lists[i]->SetItems(neutral, 2);
            view->RefreshButtons();
            EXPECT_EQ(CountPixels(button, kBox, kCheckGreen, true), 0);
            EXPECT_GT(CountPixels(button, word, kStripColor, false), completeInk);
        }
        // Restored before the next list is spoiled, so a single list is at fault in each round and
        // each one is shown to matter alone.
        lists[i]->SetItems(rated, 2);
    }
    view->RefreshButtons();
    EXPECT_GT(CountPixels(button, kBox, kCheckGreen, true), 0);
    EXPECT_EQ(CountPixels(button, word, kStripColor, false), completeInk);
}

TEST_F(BkgndViewTest, LifeAnalyzerShowsItsEntryCountInBlueInItsBox)
{
    m_account.m_wAnalyzerEntries = 7;
    CBkgndView* view = Show(TRUE);
    ASSERT_NE(view, nullptr);
    // Shrunk by 2 pixels on every side to keep the box's edge out of the count.
    CRect inside = kBox;
    inside.DeflateRect(2, 2);
    EXPECT_GT(CountPixels(view->GetButton(817), inside, RGB(0, 0, 255), true), 0);
    // The counter-check: the Plane button's box shows no blue, so the colour belongs to the entry
    // count.
    EXPECT_EQ(CountPixels(view->GetButton(232), inside, RGB(0, 0, 255), true), 0);
}

// Needs no window, since both functions are static. The count is capped above 99: 99 gives "99",
// 100 gives "99+". For the Life Analyzer the word follows the count alone (1 gives "entry", 0 and
// 2 give "entries"); for the exercises it follows completion and ignores the count.
TEST(TestButtonText, CountAndWordFollowTheEntriesAndCompletion)
{
    struct Case {
        int kind;
        BOOL complete;
        int count;
        const char* countText;
        const char* word;
    };
    const Case cases[] = {
        {TEST_ANALYZER, FALSE, 0, "0", "entries"},    {TEST_ANALYZER, FALSE, 1, "1", "entry"},
        {TEST_ANALYZER, FALSE, 2, "2", "entries"},    {TEST_ANALYZER, FALSE, 99, "99", "entries"},
        {TEST_ANALYZER, TRUE, 100, "99+", "entries"}, {TEST_ANALYZER, FALSE, 150, "99+", "entries"},
        {TEST_PLANE, TRUE, 1, "1", "complete"},       {TEST_PERSONALITY, FALSE, 1, "1", "incomplete"},
        {TEST_ATTRIBUTES, TRUE, 0, "0", "complete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " count " << c.count);
        EXPECT_EQ(CTestButton::EntryCountText(c.count), CString(c.countText));
        EXPECT_STREQ(CTestButton::StatusWord(c.kind, c.complete, c.count), c.word);
    }
}

TEST_F(BkgndViewTest, PressedButtonShowsItsPortraitOnePixelRightAndDown)
{
    CBkgndView* view = Show(FALSE);
    ASSERT_NE(view, nullptr);
    CTestButton* button = view->GetButton(CBkgndView::kPTypeButton);

    // The button drawn into a bitmap, up and pressed.
    const auto draw = [button](UINT state, CBitmap& target) {
        CClientDC screen(button);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        // Made compatible with the button's DC, not the memory DC: a new memory DC holds a
        // monochrome bitmap, and a bitmap matched to it would lose the colours.
        target.CreateCompatibleBitmap(&screen, 160, 111);
        CBitmap* old = dc.SelectObject(&target);
        // Filled by hand as an owner-drawn button would receive it, so both states can be drawn
        // without pressing the mouse.
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = CBkgndView::kPTypeButton;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hDC = &dc;
        item.rcItem = RECT{0, 0, 160, 111};
        button->DrawItem(&item);
        // The old bitmap goes back in before the DC ends, so target is no longer selected when the
        // caller reads its image.
        dc.SelectObject(old);
    };
    CBitmap up, down;
    draw(0, up);
    draw(ODS_SELECTED, down);
    const QImage& upImage = up.Image();
    const QImage& downImage = down.Image();

    CBitmap portrait;
    ASSERT_TRUE(portrait.LoadBitmap(CBkgndView::kPTypePicture));
    // The portrait's first pixel lands at (57, 10), the corner of its picture rectangle. The mask
    // drops the alpha byte, which may differ between the two images.
    EXPECT_EQ(upImage.pixel(57, 10) & 0xFFFFFF, portrait.Image().pixel(0, 0) & 0xFFFFFF);
    int moved = 0;
    for (int y = 10; y < 53; ++y)
        for (int x = 57; x < 100; ++x)
            moved += upImage.pixel(x, y) == downImage.pixel(x + 1, y + 1);
    // The portrait covers x 57 to 99 and y 10 to 52, which is 43 by 43 pixels. Each must reappear
    // one to the right and one down, so (57, 10) moves to (58, 11).
    EXPECT_EQ(moved, 43 * 43);
    // The corner the portrait has left must look different, which a button drawn the same in both
    // states would fail.
    EXPECT_NE(downImage.pixel(57, 10), upImage.pixel(57, 10));
}

// One stand-in launcher, set at one place of the launcher array at a time.
class BkgndViewLaunchTest : public BkgndViewTest {
protected:
    BkgndViewLaunchTest()
        : m_template(0, RUNTIME_CLASS(CComponentTestFrame), RUNTIME_CLASS(CComponentTestView)),
          m_launcher(0, WM_APP + 100, RUNTIME_CLASS(CComponentTestFrame), RUNTIME_CLASS(CComponentTestView))
    {
        m_launcher.SetTemplate(&m_template);
    }
    // The launcher array outlives the test, so it must let go of m_launcher before that member is
    // destroyed.
    ~BkgndViewLaunchTest() override { Place(-1); }

    // The stand-in at index alone (-1: no launcher at all).
    void Place(int index)
    {
        for (int i = 0; i < LAUNCHER_COUNT; ++i)
            CTestLauncher::Set(i, i == index ? &m_launcher : nullptr);
    }
    // The component's frame open on the account, null when none.
    CSerialFrame* OpenFrame()
    {
        // Searches the account's views, so it finds a component only if the screen was shown with
        // Show(TRUE). The main screen's own view is passed over because its frame is a
        // CBkgndTestFrame.
        for (IDocumentView* docView : m_account.GetViews())
            if (auto* view = dynamic_cast<CView*>(docView))
                if (auto* frame = dynamic_cast<CComponentTestFrame*>(view->GetParentFrame()))
                    return frame;
        return nullptr;
    }
    CView* OpenView()
    {
        CSerialFrame* frame = OpenFrame();
        return frame ? dynamic_cast<CView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }

    // Declared before the launcher, which keeps a pointer to it, and so destroyed after it.
    CMultiDocTemplateEx m_template;
    CTestLauncher m_launcher;
};

TEST_F(BkgndViewLaunchTest, EachButtonAndMenuCommandOpensItsComponentThroughItsLauncher)
{
    struct Case {
        UINT button;
        UINT command;
        int launcher;
        const CRuntimeClass* view;
    };
    const Case cases[] = {
        {232, 32862, LAUNCHER_PLANE, RUNTIME_CLASS(CIntroViewPlane)},
        {418, 32861, LAUNCHER_PTYPE, RUNTIME_CLASS(CComponentTestView)},
        {817, 32860, LAUNCHER_JOURNAL, RUNTIME_CLASS(CComponentTestView)},
        {244, 32809, LAUNCHER_SEARCH, RUNTIME_CLASS(CComponentTestView)},
        {243, 32900, LAUNCHER_ATTRIBUTES, RUNTIME_CLASS(CComponentTestView)},
    };
    harness::CScriptedMessageBoxes boxes;
    CBkgndView* view = Show(TRUE);
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        for (bool byButton : {true, false}) {
            Place(c.launcher == LAUNCHER_PLANE ? LAUNCHER_PTYPE : LAUNCHER_PLANE);   // the wrong one
            ASSERT_TRUE(byButton ? harness::ClickControl(view, c.button) : harness::SendCommand(view, c.command));
            // With only another component's launcher in place nothing may open, which proves that
            // the button looks in its own place of the array.
            EXPECT_EQ(OpenFrame(), nullptr);

            Place(c.launcher);
            ASSERT_TRUE(byButton ? harness::ClickControl(view, c.button) : harness::SendCommand(view, c.command));
            CView* opened = OpenView();
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(opened->GetRuntimeClass(), c.view);
            // Opened from the main screen, a component has no completion callback and so is not
            // set to close itself when done.
            EXPECT_FALSE(OpenFrame()->GetCompletionCallback());
            // The frame must be gone before the next round, or OpenFrame would find it and the
            // check for null would fail.
            OpenFrame()->DestroyWindow();
            harness::DeliverPosted();
        }
    }
    // The rounds with the wrong launcher are refused silently, without a message box.
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(BkgndViewLaunchTest, OpenedToReturnTheExerciseClosesItselfWhenDone)
{
    CBkgndView* view = Show(TRUE);
    ASSERT_NE(view, nullptr);
    Place(LAUNCHER_ATTRIBUTES);
    CComponentTestFrame::s_startIndex = -2;
    // The 2 is handed on as the start index; TRUE asks for the frame to close on completion, which
    // is what sets the callback checked below.
    ASSERT_TRUE(view->OpenAttributeRatings(2, TRUE));
    EXPECT_EQ(CComponentTestFrame::s_startIndex, 2);   // the work contexts tab
    CSerialFrame* frame = OpenFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->GetCompletionCallback());
    // Called by hand in place of finishing the exercise. The check comes after the posted messages
    // are delivered, so the close may be a posted one.
    frame->GetCompletionCallback()(frame);
    harness::DeliverPosted();
    EXPECT_EQ(OpenFrame(), nullptr);

    // The exercise's own message opens the first tab, for good.
    CComponentTestFrame::s_startIndex = -2;
    EXPECT_EQ(view->SendMessage(WM_OPEN_ATTRIBUTES, 0, 0), 0);
    EXPECT_EQ(CComponentTestFrame::s_startIndex, 0);
    ASSERT_NE(OpenFrame(), nullptr);
    EXPECT_FALSE(OpenFrame()->GetCompletionCallback());
    OpenFrame()->DestroyWindow();
    harness::DeliverPosted();

    // Without its launcher nothing opens.
    Place(-1);
    // The openers report the absent launcher by returning FALSE, even when asked to return the
    // exercise.
    EXPECT_FALSE(view->OpenPersonalityType(TRUE));
    EXPECT_FALSE(view->OpenPlaneFlight(RUNTIME_CLASS(CIntroViewPlane), TRUE));
    EXPECT_EQ(OpenFrame(), nullptr);
}

}   // namespace
