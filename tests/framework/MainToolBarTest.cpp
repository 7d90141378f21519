// The main toolbar: hover tips, the Next Screen picture and the frames
// whose buttons it shows.
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include <QtTest/QTest>

#include "app/program/ComponentScreens.h"
#include "framework/MainToolBar.h"
#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "framework/ToolbarSetups.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/ui/controls/BitmapButton.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/harness/TestHarness.h"

namespace {

// A frame that only counts how often it was told to hide its controls.
class CountingFrame : public CSerialFrame {
public:
    void HideToolbarControls() override { ++hidden; }
    int hidden = 0;
};

class MainToolBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        RegisterComponentScreens();
        GetStockBrushes().CreateFonts();
        ASSERT_TRUE(m_host.Create("host", WS_OVERLAPPED | WS_VISIBLE, RECT{40, 30, 1840, 330}, nullptr));
        ASSERT_TRUE(m_bar.Create(&m_host));
        ASSERT_TRUE(m_bar.SetSizes(CSize(91, 21), CSize(84, 15)));
    }
    void TearDown() override
    {
        m_bar.DestroyWindow();
        m_host.DestroyWindow();
        CMessageQueue::TakeQuit();
    }

    // The Life Analyzer's set-up: three date boxes and three picture
    // buttons, all hidden.
    void SetUpAnalyzer(CSerialFrame* owner = nullptr)
    {
        CComboBox* combos[] = {&m_month, &m_day, &m_year};
        CBitmapButton* buttons[] = {&m_prevList, &m_nextList, &m_help};
        ASSERT_TRUE(ApplyToolbarSetup(m_bar, TOOLBAR_SETUP_ANALYZER, owner, combos, buttons));
    }
    void SetUpKind(ToolbarSetupKind kind, CSerialFrame* owner)
    {
        const ToolbarSetup& setup = GetToolbarSetup(kind);
        std::vector<CComboBox*> combos;
        for (int i = 0; i < setup.comboCount; ++i) {
            m_extraCombos.push_back(std::make_unique<CComboBox>());
            combos.push_back(m_extraCombos.back().get());
        }
        std::vector<CBitmapButton*> buttons;
        for (int i = 0; i < setup.pictureCount; ++i) {
            m_extraButtons.push_back(std::make_unique<CBitmapButton>());
            buttons.push_back(m_extraButtons.back().get());
        }
        ASSERT_TRUE(ApplyToolbarSetup(m_bar, kind, owner, combos.data(), buttons.data()));
    }

    CPoint CentreOf(int index) const
    {
        CRect rect;
        m_bar.GetItemRect(index, &rect);
        return rect.CenterPoint();
    }
    bool TipShown() { return m_bar.GetTipWnd().IsTipShown() != FALSE; }
    std::string TipText() { return m_bar.GetTipWnd().GetTipText().GetString(); }

    CWnd m_host;
    CMainToolBar m_bar;
    CComboBox m_month, m_day, m_year;
    CBitmapButton m_prevList, m_nextList, m_help;
    std::vector<std::unique_ptr<CComboBox>> m_extraCombos;
    std::vector<std::unique_ptr<CBitmapButton>> m_extraButtons;
};

// Over a control's place the tip belongs to the control: only a control
// that is shown there has one.
TEST_F(MainToolBarTest, ShowsAControlsTipOnlyWhileTheControlIsVisible)
{
    SetUpAnalyzer();
    struct Case {
        const char* name;
        CWnd* control;
        int index;
        bool visible;
        const char* tip;   // null: none
    };
    const Case cases[] = {
        {"hidden month box", &m_month, 8, false, nullptr},
        {"visible month box", &m_month, 8, true, "Month"},
        {"hidden year box", &m_year, 12, false, nullptr},
        {"visible year box", &m_year, 12, true, "Year"},
        {"hidden help button", &m_help, 18, false, nullptr},
        {"visible help button", &m_help, 18, true, "Context Help"},
        {"visible next list button", &m_nextList, 16, true, "Next List"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_bar.HideHoverTip();
        c.control->ShowWindow(c.visible ? SW_SHOW : SW_HIDE);
        m_bar.ShowHoverTip(CentreOf(c.index));
        EXPECT_EQ(TipShown(), c.tip != nullptr);
        if (c.tip) {
            EXPECT_EQ(TipText(), c.tip);
            EXPECT_EQ(m_bar.GetTip(m_bar.GetHoverIndex()).index, c.index);
        } else {
            EXPECT_EQ(m_bar.GetHoverIndex(), -1);
        }
        c.control->ShowWindow(SW_HIDE);
    }
}

// The idle pass reads the cursor position the windows were told of. The
// desktop tells a widget of a move with no button down only when it
// follows the mouse, so the bar's controls must, or the position stays
// where the mouse left the bar and the control never gets its tip.
TEST_F(MainToolBarTest, TheCursorOverAShownControlReachesItsTip)
{
    SetUpAnalyzer();
    m_help.ShowWindow(SW_SHOW);
    m_month.ShowWindow(SW_SHOW);
    QWidget* window = m_host.GetWidget()->window();
    const auto moveTo = [&](CPoint barPoint) {
        CPoint screen = barPoint;
        m_bar.ClientToScreen(&screen);
        // As the desktop moves the mouse: into the window, not to a widget.
        QTest::mouseMove(window->windowHandle(), window->windowHandle()->mapFromGlobal(QPoint(screen.x, screen.y)));
        harness::DeliverPosted();
        CPoint cursor;
        GetCursorPos(&cursor);
        m_bar.ScreenToClient(&cursor);
        return cursor;
    };
    struct Case {
        int index;
        const char* tip;
    };
    for (const Case& c : {Case{18, "Context Help"}, Case{8, "Month"}}) {
        SCOPED_TRACE(c.tip);
        m_bar.HideHoverTip();
        moveTo(CentreOf(0));   // from a plain button of the bar
        const CPoint cursor = moveTo(CentreOf(c.index));
        EXPECT_EQ(cursor, CentreOf(c.index));
        m_bar.ShowHoverTip(cursor);
        EXPECT_TRUE(TipShown());
        EXPECT_EQ(TipText(), c.tip);
    }
}

TEST_F(MainToolBarTest, MovingOntoAHiddenControlTakesTheShownTipAway)
{
    SetUpAnalyzer();
    m_bar.ShowHoverTip(CentreOf(0));
    ASSERT_TRUE(TipShown());
    ASSERT_EQ(TipText(), "Close Life Analyzer");
    m_bar.ShowHoverTip(CentreOf(10));   // the hidden day box
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(m_bar.GetHoverIndex(), -1);
}

// Resting on the same button does not draw its tip again; the next button
// gets its own.
TEST_F(MainToolBarTest, DoesNotRedrawTheTipWhileTheCursorStaysOnTheButton)
{
    SetUpAnalyzer();
    m_bar.ShowHoverTip(CentreOf(2));
    ASSERT_TRUE(TipShown());
    const int hover = m_bar.GetHoverIndex();
    // Take the tip away behind the toolbar's back: only a redraw would
    // bring it back.
    m_bar.GetTipWnd().HideTip();
    CRect button;
    m_bar.GetItemRect(2, &button);
    m_bar.ShowHoverTip(CPoint(button.left + 1, button.top + 1));
    m_bar.ShowHoverTip(CPoint(button.right - 1, button.bottom - 1));
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(m_bar.GetHoverIndex(), hover);

    m_bar.ShowHoverTip(CentreOf(4));
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(TipText(), "On to Next Screen");
}

TEST_F(MainToolBarTest, AGapOrAButtonWithoutTipLeavesTheShownTipAsItIs)
{
    SetUpAnalyzer();
    m_bar.ShowHoverTip(CentreOf(6));
    ASSERT_EQ(TipText(), "Context Tip");
    m_bar.ShowHoverTip(CentreOf(7));   // the gap after it
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(TipText(), "Context Tip");
    CRect bar;
    m_bar.GetClientRect(&bar);
    m_bar.ShowHoverTip(CPoint(bar.right - 2, bar.top + 2));   // past the last button
    EXPECT_TRUE(TipShown());
}

// The tip hangs from the toolbar's lower edge, centred under its button,
// four pixels of margin either side of the text.
TEST_F(MainToolBarTest, PlacesTheTipCentredUnderItsButton)
{
    SetUpAnalyzer();
    for (int index : {2, 4, 14}) {
        SCOPED_TRACE("button " + std::to_string(index));
        m_bar.HideHoverTip();
        if (index == 14)
            m_prevList.ShowWindow(SW_SHOW);
        m_bar.ShowHoverTip(CentreOf(index));
        ASSERT_TRUE(TipShown());
        const CRect tip = m_bar.GetTipWnd().GetTipRect();
        CRect bar;
        m_bar.GetWindowRect(&bar);
        CRect button;
        m_bar.GetItemRect(index, &button);
        m_bar.ClientToScreen(&button);
        const CSize text = m_bar.GetTipWnd().GetTextExtent(TipText().c_str());
        EXPECT_GT(text.cx, 0);
        EXPECT_EQ(tip.top, bar.bottom - 2);
        EXPECT_EQ(tip.bottom, bar.bottom + text.cy);
        EXPECT_EQ(tip.Width(), text.cx + 8);
        EXPECT_LE(std::abs((tip.left + tip.right) / 2 - (button.left + button.right) / 2), 1);
    }
}

// The tip is drawn only inside the window under the bar: one that would
// stick out past its left or right edge is moved in, keeping its size.
TEST_F(MainToolBarTest, MovesATipThatWouldStickOutIntoTheWindow)
{
    SetUpAnalyzer();
    m_help.ShowWindow(SW_SHOW);
    CRect help;
    m_bar.GetItemRect(18, &help);
    // The window ends a few pixels after the last button.
    CRect hostRect;
    m_host.GetWindowRect(&hostRect);
    m_host.MoveWindow(hostRect.left, hostRect.top, help.right + 3, hostRect.Height());
    CRect area;
    m_host.GetClientRect(&area);
    m_host.ClientToScreen(&area);
    ASSERT_EQ(area.right - 3, [&] {
        CRect r = help;
        m_bar.ClientToScreen(&r);
        return r.right;
    }());

    struct Case {
        int index;
        bool left;   // moved against the left edge, else the right
    };
    for (const Case& c : {Case{0, true}, Case{18, false}}) {
        SCOPED_TRACE(c.index);
        m_bar.HideHoverTip();
        m_bar.ShowHoverTip(CentreOf(c.index));
        ASSERT_TRUE(TipShown());
        CRect button;
        m_bar.GetItemRect(c.index, &button);
        m_bar.ClientToScreen(&button);
        const CSize text = m_bar.GetTipWnd().GetTextExtent(TipText().c_str());
        const int centredLeft = (button.left + button.right) / 2 - text.cx / 2 - 4;
        // Centred, the tip would stick out.
        if (c.left)
            ASSERT_LT(centredLeft, area.left);
        else
            ASSERT_GT(centredLeft + text.cx + 8, area.right);
        const CRect tip = m_bar.GetTipWnd().GetTipRect();
        EXPECT_EQ(c.left ? tip.left : tip.right, c.left ? area.left : area.right);
        EXPECT_EQ(tip.Width(), text.cx + 8);
        CRect bar;
        m_bar.GetWindowRect(&bar);
        EXPECT_EQ(tip.top, bar.bottom - 2);
        EXPECT_EQ(tip.bottom, bar.bottom + text.cy);
    }
}

// A black frame, the light yellow of the shared brushes inside, the text
// in black.
TEST_F(MainToolBarTest, DrawsTheTipAsAFramedLightYellowBox)
{
    SetUpAnalyzer();
    m_bar.ShowHoverTip(CentreOf(0));
    ASSERT_TRUE(TipShown());
    CToolBarTipWnd& tip = m_bar.GetTipWnd();
    CRect client;
    tip.GetClientRect(&client);
    ASSERT_FALSE(client.IsRectEmpty());
    const COLORREF black = RGB(0, 0, 0);
    EXPECT_EQ(harness::PixelAt(&tip, CPoint(0, 0)), black);
    EXPECT_EQ(harness::PixelAt(&tip, CPoint(client.right - 1, client.bottom - 1)), black);
    EXPECT_EQ(harness::PixelAt(&tip, CPoint(1, 1)), RGB(255, 255, 192));
    int text = 0;
    for (int x = 2; x < client.right - 2; ++x)
        for (int y = 2; y < client.bottom - 2; ++y)
            text += harness::PixelAt(&tip, CPoint(x, y)) == black ? 1 : 0;
    EXPECT_GT(text, 10) << "the text is drawn inside";
}

TEST_F(MainToolBarTest, HidingTheTipMovesItOutOfSightAndForgetsIt)
{
    SetUpAnalyzer();
    EXPECT_FALSE(m_bar.HideHoverTip()) << "nothing shown yet";
    m_bar.ShowHoverTip(CentreOf(0));
    ASSERT_TRUE(TipShown());
    EXPECT_TRUE(m_bar.HideHoverTip());
    EXPECT_FALSE(TipShown());
    EXPECT_TRUE(m_bar.GetTipWnd().GetTipRect().IsRectEmpty());
    EXPECT_EQ(m_bar.GetHoverIndex(), -1);
    // The same button shows its tip again after a hide.
    m_bar.ShowHoverTip(CentreOf(0));
    EXPECT_TRUE(TipShown());
}

// The Next Screen button: picture 2 on ordinary screens, the strip's
// last-screen picture on a frame's last screen.
TEST_F(MainToolBarTest, GivesTheNextScreenButtonItsPictureForTheScreen)
{
    struct Case {
        ToolbarSetupKind kind;
        BOOL last;
        int image;
    };
    const Case cases[] = {
        {TOOLBAR_SETUP_PTYPE, TRUE, 4},   {TOOLBAR_SETUP_PTYPE, FALSE, 2},   {TOOLBAR_SETUP_SEARCH, TRUE, 5},
        {TOOLBAR_SETUP_SEARCH, FALSE, 2}, {TOOLBAR_SETUP_ANALYZER, TRUE, 4}, {TOOLBAR_SETUP_ATTRIBUTES, TRUE, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetToolbarSetup(c.kind).frameName + std::string(c.last ? " last" : " not last"));
        SetUpKind(c.kind, nullptr);
        const int index = m_bar.CommandToIndex(32984);
        ASSERT_EQ(index, 4);
        m_bar.SetNextButtonImage(c.last);
        EXPECT_EQ(m_bar.GetButtonImage(index), c.image);
        m_bar.SetNextButtonImage(!c.last);
        EXPECT_EQ(m_bar.GetButtonImage(index), c.last ? 2 : GetToolbarSetup(c.kind).lastNextImage);
    }
}

TEST_F(MainToolBarTest, TheMainScreenHasNoNextButtonToChange)
{
    SetUpKind(TOOLBAR_SETUP_MAIN_SCREEN, nullptr);
    std::vector<int> before;
    for (int i = 0; i < m_bar.GetCount(); ++i)
        before.push_back(m_bar.GetButtonImage(i));
    m_bar.SetNextButtonImage(TRUE);
    for (int i = 0; i < m_bar.GetCount(); ++i)
        EXPECT_EQ(m_bar.GetButtonImage(i), before[static_cast<std::size_t>(i)]) << "index " << i;
}

// Each set-up hands the toolbar to a new owner; the one before hides its
// controls when the new one asks, once.
TEST_F(MainToolBarTest, TheFrameThatShowedTheButtonsBeforeHidesItsControlsOnce)
{
    CountingFrame first;
    CountingFrame second;
    SetUpKind(TOOLBAR_SETUP_ATTRIBUTES, &first);
    EXPECT_EQ(m_bar.GetOwnerFrame(), &first);
    EXPECT_EQ(m_bar.GetPreviousOwnerFrame(), nullptr);
    m_bar.HidePreviousFrameButton();
    EXPECT_EQ(first.hidden, 0);

    SetUpKind(TOOLBAR_SETUP_SEARCH, &second);
    EXPECT_EQ(m_bar.GetOwnerFrame(), &second);
    EXPECT_EQ(m_bar.GetPreviousOwnerFrame(), &first);
    m_bar.HidePreviousFrameButton();
    m_bar.HidePreviousFrameButton();
    EXPECT_EQ(first.hidden, 1);
    EXPECT_EQ(second.hidden, 0);
    EXPECT_EQ(m_bar.GetPreviousOwnerFrame(), nullptr);

    // A frame that closes leaves no owner behind to be called later.
    SetUpKind(TOOLBAR_SETUP_ATTRIBUTES, &first);
    m_bar.ClearFrameOwners();
    EXPECT_EQ(m_bar.GetOwnerFrame(), nullptr);
    EXPECT_EQ(m_bar.GetPreviousOwnerFrame(), nullptr);
    m_bar.HidePreviousFrameButton();
    EXPECT_EQ(second.hidden, 0);
}

TEST_F(MainToolBarTest, FailsWithoutItsStripBitmap)
{
    const UINT ids[] = {32776, 0, 32983};
    const CMainToolBar::TipSpec tips[] = {{"Close Test", 32776}, {nullptr, 0}, {"Back", 32983}};
    const CMainToolBar::PlaceholderSpec gaps[] = {{-1, 0}};
    EXPECT_FALSE(m_bar.SetupToolbar(4242, ids, 3, tips, gaps, nullptr, nullptr, nullptr, 4));
}

// The tip table holds 50 entries, the last of them the end mark.
TEST_F(MainToolBarTest, KeepsAtMostFortyNineTips)
{
    std::vector<UINT> ids(60);
    std::vector<CMainToolBar::TipSpec> tips(60);
    for (int i = 0; i < 60; ++i) {
        ids[static_cast<std::size_t>(i)] = 40000u + static_cast<UINT>(i);
        tips[static_cast<std::size_t>(i)] = {"Tip", 40000u + static_cast<UINT>(i)};
    }
    const CMainToolBar::PlaceholderSpec gaps[] = {{-1, 0}};
    ASSERT_TRUE(m_bar.SetupToolbar(2, ids.data(), 60, tips.data(), gaps, nullptr, nullptr, nullptr, 4));
    EXPECT_EQ(m_bar.GetTipCount(), CMainToolBar::kMaxTips - 1);
    EXPECT_EQ(m_bar.GetTip(48).index, 48);
}

// A later set-up with fewer tips leaves none of the earlier ones behind.
TEST_F(MainToolBarTest, ASetUpReplacesTheTipsOfTheOneBefore)
{
    SetUpAnalyzer();
    ASSERT_EQ(m_bar.GetTipCount(), 10);
    SetUpKind(TOOLBAR_SETUP_MAIN_SCREEN, nullptr);
    EXPECT_EQ(m_bar.GetTipCount(), 3);
    m_bar.ShowHoverTip(CentreOf(2));
    EXPECT_EQ(TipText(), "Print Test Results");
}

}   // namespace
