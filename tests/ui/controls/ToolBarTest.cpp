/*
 * Checks a toolbar from its resource to its commands: loading, layout, hit testing, drawing,
 * clicks and the idle update. The fixture builds a picture strip in memory, registers it and a
 * button template under one id, and creates a frame; bars made in the tests find both by that id,
 * so registration has to come first. Frames and child controls write to one shared log, which
 * shows who received a click or notification. The idle tests rely on m_app naming the frame whose
 * handlers decide the button states.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/BitmapResources.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT ID_LOGOUT = 33074;
constexpr UINT ID_PRINT = 33056;
constexpr UINT ID_NEXT = 32984;
constexpr UINT ID_NOBODY = 32999;   // no handler anywhere
constexpr UINT ID_COMBO = 162;

// Names the toolbar template and its bitmap alike; CBarFrame loads the same number.
constexpr UINT kToolbarId = 7001;

// A strip of three 84 x 15 pictures, each one solid colour, as a packed
// 24-bit bottom-up DIB.
constexpr COLORREF kPictureColors[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};

// Builds the header and then the pixel rows, with the pictures side by side. For three pictures of
// 84 x 15 the strip is 252 pixels wide, a row takes 756 bytes, and the whole is 40 + 15 * 756 =
// 11380 bytes.
std::vector<BYTE> StripDib(int images, int width, int height)
{
    std::vector<BYTE> bytes;
    // DIB fields are little-endian, so the low byte goes first.
    auto dword = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<BYTE>(v >> (8 * i)));
    };
    auto word = [&](unsigned v) {
        bytes.push_back(static_cast<BYTE>(v));
        bytes.push_back(static_cast<BYTE>(v >> 8));
    };
    const int total = images * width;
    // The fields follow BITMAPINFOHEADER in order: size, width, height, planes, bit count, then
    // six dwords left at zero. That makes 12 + 4 + 24 = 40 bytes. The positive height marks the
    // rows as bottom-up.
    dword(40);
    dword(static_cast<std::uint32_t>(total));
    dword(static_cast<std::uint32_t>(height));
    word(1);
    word(24);
    for (int i = 0; i < 6; ++i)
        dword(0);
    // Each row is rounded up to a multiple of four bytes. 252 pixels take 756 bytes and need no
    // padding, while 5 pixels would take 15 and be padded to 16.
    const int stride = (total * 3 + 3) & ~3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < total; ++x) {
            // x / width is the picture's index: columns 0 to 83 are red and 84 to 167 green. The
            // remainder repeats the colours if more than three pictures are asked for. All rows
            // are alike, so their order does not show.
            const COLORREF c = kPictureColors[(x / width) % 3];
            // A 24-bit DIB stores blue, green, red.
            bytes.push_back(static_cast<BYTE>(GetBValue(c)));
            bytes.push_back(static_cast<BYTE>(GetGValue(c)));
            bytes.push_back(static_cast<BYTE>(GetRValue(c)));
        }
        for (int pad = total * 3; pad < stride; ++pad)
            bytes.push_back(0);
    }
    return bytes;
}

// Logs the commands and the one control notification the tests look for.
class CLogFrame : public CWnd {
public:
    // The log is borrowed, so it must outlive the frame.
    explicit CLogFrame(Log* log) : m_pLog(log) {}
    // Read by OnUpdatePrint at each update, so a change shows on the bar only after the next idle
    // pass.
    bool m_bPrintEnabled = true;

protected:
    void OnLogout() { m_pLog->push_back("logout"); }
    void OnPrint() { m_pLog->push_back("print"); }
    void OnNext() { m_pLog->push_back("next"); }
    void OnUpdatePrint(CCmdUI* ui) { ui->Enable(m_bPrintEnabled); }
    void OnComboChange() { m_pLog->push_back("combo changed"); }
    DECLARE_MESSAGE_MAP()

private:
    Log* m_pLog;
};

BEGIN_MESSAGE_MAP(CLogFrame, CWnd)
    ON_COMMAND(ID_LOGOUT, OnLogout)
    ON_COMMAND(ID_PRINT, OnPrint)
    ON_COMMAND(ID_NEXT, OnNext)
    ON_UPDATE_COMMAND_UI(ID_PRINT, OnUpdatePrint)
    ON_CONTROL(CBN_SELCHANGE, ID_COMBO, OnComboChange)
END_MESSAGE_MAP()

// A child control over a separator: logs the clicks it receives itself.
class CLogControl : public CWnd {
public:
    explicit CLogControl(Log* log) : m_pLog(log) {}

protected:
    // The point is relative to this control and not to the bar, which is how the log shows that
    // the click was translated.
    void OnLButtonUp(UINT, CPoint point)
    {
        m_pLog->push_back("control " + std::to_string(point.x) + "," + std::to_string(point.y));
    }
    DECLARE_MESSAGE_MAP()

private:
    Log* m_pLog;
};

BEGIN_MESSAGE_MAP(CLogControl, CWnd)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

// Counts the buttons it draws, to show when the bar repaints.
class CCountingToolBar : public CToolBar {
public:
    int m_nDrawn = 0;

protected:
    // Counts, then draws as the base class does, so the bar looks the same as an ordinary one.
    void DrawButton(CDC* dc, const Button& button, const RECT& rect) override
    {
        ++m_nDrawn;
        CToolBar::DrawButton(dc, button, rect);
    }
};

// A frame with its toolbar, as the program's main frame has one.
class CBarFrame : public CFrameWnd {
public:
    // The frame is a local variable in its test, so it must not delete itself when its window is
    // destroyed.
    explicit CBarFrame(Log* log) : m_pLog(log) { m_bAutoDelete = FALSE; }
    CToolBar m_bar;

protected:
    int OnCreate(LPCREATESTRUCT cs)
    {
        // The base class goes first, and -1 from a WM_CREATE handler makes the creation fail.
        if (CFrameWnd::OnCreate(cs) == -1)
            return -1;
        // The order matters: the bar needs its window before it loads buttons, and || stops at the
        // first step that fails.
        if (!m_bar.Create(this) || !m_bar.LoadToolBar(7001) || !m_bar.SetSizes(CSize(91, 21), CSize(84, 15)))
            return -1;
        return 0;
    }
    // Worded differently from CLogFrame's "next", so the log tells which of the two frames handled
    // the command.
    void OnNext() { m_pLog->push_back("frame next"); }
    DECLARE_MESSAGE_MAP()

private:
    Log* m_pLog;
};

BEGIN_MESSAGE_MAP(CBarFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_NEXT, OnNext)
END_MESSAGE_MAP()

const UINT kButtons[] = {ID_LOGOUT, 0, ID_PRINT, 0, ID_NEXT};
// The 5 counts the entries of kButtons, where 0 stands for a separator: three buttons with a gap
// between neighbours.
const ToolbarTemplate kToolbars[] = {{kToolbarId, "TOOLBAR_7001", kButtons, 5}};
// Only the toolbar table is filled in; its count of 1 must match kToolbars.
const CResourceModule kModule = {"ToolBarTest", nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, kToolbars, 1};

class ToolBarTest : public UiTest {
protected:
    // Members are initialised in the order of their declaration, so the strip is ready before the
    // constructor's body registers it, and m_log exists before the frame gets its address.
    ToolBarTest() : m_strip(StripDib(3, 84, 15)), m_frame(&m_log)
    {
        // The entry is given a pointer into m_strip, so the vector must not be changed while the
        // bitmap is registered.
        m_bitmaps[0] = BitmapResource{kToolbarId, "TOOLBAR_7001", m_strip.data(), m_strip.size()};
        CBitmapResources::Register(m_bitmaps, 1);
        CResourceTables::Register(&kModule);
        m_frame.Create("Frame", WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 640, 200), nullptr);
        m_app.m_pMainWnd = &m_frame;
    }
    ~ToolBarTest() override
    {
        // Cleared before the frame's window goes, so the application does not go on naming a
        // destroyed window. Both registrations are withdrawn here because their data includes
        // members of this fixture.
        m_app.m_pMainWnd = nullptr;
        m_frame.DestroyWindow();
        CResourceTables::Unregister(&kModule);
        CBitmapResources::Unregister(m_bitmaps);
    }

    // The toolbar resource at the program's sizes.
    void MakeBar(CToolBar& bar)
    {
        ASSERT_TRUE(bar.Create(&m_frame));
        ASSERT_TRUE(bar.LoadToolBar(kToolbarId));
        // 91 x 21 is the smallest button these pictures allow: 84 + 7 across and 15 + 6 down.
        ASSERT_TRUE(bar.SetSizes(CSize(91, 21), CSize(84, 15)));
    }

    // The separator at index 2 widened to 90 pixels for a control of
    // ID_COMBO; its rectangle.
    static RECT WidenForControl(CToolBar& bar)
    {
        // Index 2 is loaded as the ID_PRINT button. The call replaces its id, style and width, so
        // the bar no longer has a print button afterwards.
        bar.SetButtonInfo(2, ID_COMBO, TBBS_SEPARATOR, 90);
        RECT r;
        bar.GetItemRect(2, &r);
        return r;
    }

    // The result is in the bar's client coordinates. For the first button, 4 to 95 by 2 to 23,
    // integer division gives (49, 12).
    static CPoint Centre(const CToolBar& bar, int index)
    {
        RECT r;
        bar.GetItemRect(index, &r);
        return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    // The order of these members matters: the strip outlives the entry that points to it, and the
    // log outlives the frame that writes to it.
    std::vector<BYTE> m_strip;
    BitmapResource m_bitmaps[1]{};
    Log m_log;
    CWinApp m_app;
    CLogFrame m_frame;
};

TEST_F(ToolBarTest, StripButtonsAndSeparatorsLieInOneRow)
{
    CToolBar bar;
    MakeBar(bar);
    struct Item {
        UINT id;
        UINT style;
        int image;   // picture, or width of a separator
        RECT rect;
    };
    // The edges add up from the left border of 4: 4 + 91 = 95, + 8 = 103, + 91 = 194, + 8 = 202, +
    // 91 = 293. Down the bar, 2 + 21 = 23.
    const Item expected[] = {
        {ID_LOGOUT, TBBS_BUTTON, 0, {4, 2, 95, 23}},   {0, TBBS_SEPARATOR, 8, {95, 2, 103, 23}},
        {ID_PRINT, TBBS_BUTTON, 1, {103, 2, 194, 23}}, {0, TBBS_SEPARATOR, 8, {194, 2, 202, 23}},
        {ID_NEXT, TBBS_BUTTON, 2, {202, 2, 293, 23}},
    };
    ASSERT_EQ(bar.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        UINT id = 0, style = 0;
        int image = -1;
        bar.GetButtonInfo(i, id, style, image);
        EXPECT_EQ(id, expected[i].id);
        EXPECT_EQ(style, expected[i].style);
        EXPECT_EQ(image, expected[i].image);
        RECT r;
        bar.GetItemRect(i, &r);
        EXPECT_EQ(r.left, expected[i].rect.left);
        EXPECT_EQ(r.top, expected[i].rect.top);
        EXPECT_EQ(r.right, expected[i].rect.right);
        EXPECT_EQ(r.bottom, expected[i].rect.bottom);
    }
    EXPECT_EQ(bar.CommandToIndex(ID_NEXT), 4);
    EXPECT_EQ(bar.CommandToIndex(ID_NOBODY), -1);
    // Index 5 is one past the end: its id is 0, the same as a separator's, and its rectangle has
    // no width.
    EXPECT_EQ(bar.GetItemID(5), 0u);
    RECT outside;
    bar.GetItemRect(5, &outside);
    EXPECT_EQ(outside.right - outside.left, 0);
    // Button height, borders and the etched bottom line.
    EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE).cy, 21 + 2 + 2 + 2);
}

TEST_F(ToolBarTest, HitTestFindsTheItemUnderAPoint)
{
    CToolBar bar;
    MakeBar(bar);
    // Right and bottom edges are exclusive. The first button covers x 4 to 94 and y 2 to 22, so x
    // 95 belongs to the separator and y 23 to no item.
    const struct {
        CPoint point;
        int index;
    } cases[] = {
        {{4, 2}, 0},                                       // first pixel of the first button
        {{94, 22}, 0},                                     // its last pixel
        {{95, 10}, 1},                                     // the separator after it
        {{103, 10}, 2}, {{292, 10}, 4}, {{293, 10}, -1},   // past the last button
        {{3, 10}, -1},                                     // the left border
        {{50, 1}, -1},                                     // above the row
        {{50, 23}, -1},                                    // below it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        EXPECT_EQ(bar.HitTest(c.point), c.index);
    }
}

TEST_F(ToolBarTest, SizesLeavingNoRoomForTheEdgesAreRefused)
{
    CToolBar bar;
    MakeBar(bar);
    // Each call is one pixel short in one direction. A refused call must leave both earlier sizes
    // as they were.
    EXPECT_FALSE(bar.SetSizes(CSize(90, 21), CSize(84, 15)));
    EXPECT_FALSE(bar.SetSizes(CSize(91, 20), CSize(84, 15)));
    EXPECT_EQ(bar.GetButtonSize(), CSize(91, 21));
    EXPECT_EQ(bar.GetImageSize(), CSize(84, 15));
}

TEST_F(ToolBarTest, ButtonsShowTheirPicturesInOrderAndASwappedPicture)
{
    CToolBar bar;
    MakeBar(bar);
    for (int index : {0, 2, 4}) {
        SCOPED_TRACE(index);
        // Buttons are at the even indexes, so index / 2 gives the picture: 0, 2 and 4 show 0, 1
        // and 2.
        EXPECT_EQ(harness::PixelAt(&bar, Centre(bar, index)), kPictureColors[index / 2]);
    }
    bar.SetButtonImage(4, 0);
    EXPECT_EQ(bar.GetButtonImage(4), 0);
    EXPECT_EQ(harness::PixelAt(&bar, Centre(bar, 4)), kPictureColors[0]);
    // A picture the strip does not have is blank.
    bar.SetButtonImage(4, 9);
    EXPECT_EQ(harness::PixelAt(&bar, Centre(bar, 4)), GetSysColor(COLOR_BTNFACE));
    // A separator keeps its width.
    bar.SetButtonImage(1, 0);
    // For a separator the picture number is its width, so setting 0 must not shrink it from 8.
    EXPECT_EQ(bar.GetButtonImage(1), 8);
}

TEST_F(ToolBarTest, WithoutItsBitmapEveryPictureIsBlank)
{
    // Done before the bar loads, so it finds a button template but no strip. The fixture's
    // destructor makes the same call again.
    CBitmapResources::Unregister(m_bitmaps);
    CToolBar bar;
    MakeBar(bar);
    // MakeBar succeeded, so a missing bitmap does not stop the buttons from loading. An id without
    // a template does, as the last check shows.
    EXPECT_EQ(bar.GetCount(), 5);
    for (int index : {0, 2, 4}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(harness::PixelAt(&bar, Centre(bar, index)), GetSysColor(COLOR_BTNFACE));
    }
    EXPECT_FALSE(bar.LoadToolBar(kToolbarId + 1));
}

TEST_F(ToolBarTest, AControlOverAWidenedSeparatorTakesItsOwnClicks)
{
    CToolBar bar;
    MakeBar(bar);
    RECT r = WidenForControl(bar);
    EXPECT_EQ(r.left, 103);
    // 103 + 90 = 193. The item was 91 wide as a button, so those behind it move one pixel left:
    // 193 + 8 = 201 instead of 202.
    EXPECT_EQ(r.right, 193);
    // The buttons behind it move.
    bar.GetItemRect(4, &r);
    EXPECT_EQ(r.left, 201);
    EXPECT_EQ(bar.CommandToIndex(ID_COMBO), 2);

    CLogControl control(&m_log);
    // r held the last button's rectangle by now, so the widened item's is fetched again for the
    // control.
    bar.GetItemRect(2, &r);
    ASSERT_TRUE(control.Create(nullptr, WS_CHILD | WS_VISIBLE, r, &bar, ID_COMBO));
    EXPECT_EQ(bar.GetChildControlAt(CPoint(r.left + 10, r.top + 5)), &control);
    EXPECT_EQ(bar.GetChildControlAt(Centre(bar, 0)), nullptr);
    // The click is given in the bar's coordinates, 10 and 5 pixels into the control, and the
    // control logs it as "control 10,5".
    harness::Click(&bar, CPoint(r.left + 10, r.top + 5));
    EXPECT_EQ(m_log, (Log{"control 10,5"}));
    // The button after it still works at its new place.
    harness::Click(&bar, Centre(bar, 4));
    EXPECT_EQ(m_log, (Log{"control 10,5", "next"}));
    // A hidden control leaves a bare separator, which takes no click.
    control.ShowWindow(SW_HIDE);
    // The control still exists but is hidden, so the lookup must pass over it.
    EXPECT_EQ(bar.GetChildControlAt(CPoint(r.left + 10, r.top + 5)), nullptr);
    harness::Click(&bar, CPoint(r.left + 10, r.top + 5));
    EXPECT_EQ(m_log, (Log{"control 10,5", "next"}));
}

// A combo box on the bar tells the bar of a new selection; the frame that
// owns the bar handles it, as the bar's button commands.
TEST_F(ToolBarTest, ANotificationOfAControlOnTheBarReachesItsFrame)
{
    CToolBar bar;
    MakeBar(bar);
    RECT r = WidenForControl(bar);
    // The height given to a drop-down combo box includes its open list, so the rectangle is made
    // taller than the bar.
    r.bottom = r.top + 200;
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, r, &bar, ID_COMBO));
    combo.AddString("one");
    combo.AddString("two");
    combo.SetCurSel(0);
    // Filling the list and selecting from code notify nobody, so whatever is logged next comes
    // from the key.
    EXPECT_TRUE(m_log.empty());
    harness::PressKey(&combo, VK_DOWN);
    EXPECT_EQ(combo.GetCurSel(), 1);
    // The combo's parent is the bar, but the entry is written by CLogFrame, so the bar passed the
    // notification on.
    EXPECT_EQ(m_log, (Log{"combo changed"}));
}

TEST_F(ToolBarTest, AClickSendsTheButtonsCommandToItsFrame)
{
    CToolBar bar;
    MakeBar(bar);
    struct Case {
        const char* what;
        int pressAt;
        CPoint releaseOffset;   // from the pressed button's centre
        bool disabled;
        Log expected;
    };
    const Case cases[] = {
        {"click", 0, {0, 0}, false, {"logout"}},
        {"click on the last button", 4, {0, 0}, false, {"next"}},
        {"released off the button", 0, {60, 0}, false, {}},
        {"disabled button", 2, {0, 0}, true, {}},
        {"on a separator", 1, {0, 0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.clear();
        // The style is saved here and put back at the end of the round, so a disabled case does
        // not affect the next one.
        const UINT style = bar.GetButtonStyle(c.pressAt);
        if (c.disabled)
            bar.SetButtonStyle(c.pressAt, style | TBBS_DISABLED);
        const CPoint from = Centre(bar, c.pressAt);
        // With a zero offset the drag amounts to a plain click. The offset of 60 ends at x 49 + 60
        // = 109, inside the next button, and neither of the two buttons may fire.
        harness::Drag(&bar, from, CPoint(from.x + c.releaseOffset.x, from.y + c.releaseOffset.y), 2);
        EXPECT_EQ(m_log, c.expected);
        // Whatever the outcome, no button may stay pressed after the release.
        EXPECT_EQ(bar.GetButtonStyle(c.pressAt) & TBBS_PRESSED, 0u);
        bar.SetButtonStyle(c.pressAt, style);
    }
}

TEST_F(ToolBarTest, InAFrameTheBarLiesAlongTheTopAndSpeaksToTheFrame)
{
    CBarFrame frame(&m_log);
    ASSERT_TRUE(frame.Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, Rect(0, 0, 500, 300)));
    // Places the bar before its rectangle is measured.
    frame.RecalcLayout();
    CToolBar& bar = frame.m_bar;
    EXPECT_EQ(bar.GetCommandTarget(), &frame);
    RECT r;
    bar.GetWindowRect(&r);
    // GetWindowRect gives screen coordinates; the frame's client coordinates are needed for the
    // comparison.
    frame.ScreenToClient(&r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    // The height of the fixed layout: 21 for the buttons and 2 + 2 + 2 around them.
    EXPECT_EQ(r.bottom, 27);
    RECT client;
    frame.GetClientRect(&client);
    EXPECT_EQ(r.right, client.right);

    harness::Click(&frame, Centre(bar, 4));   // client points of the frame are the bar's
    EXPECT_EQ(m_log, (Log{"frame next"}));
    // The update pass routes through the frame: only its own command has
    // a handler there.
    m_app.m_pMainWnd = &frame;
    harness::RunIdle(1);
    EXPECT_EQ(bar.GetButtonStyle(4), TBBS_BUTTON);
    // CBarFrame has no handler for ID_LOGOUT. The fixture's frame has one, but it is not on this
    // bar's route, so the button is greyed.
    EXPECT_EQ(bar.GetButtonStyle(0), TBBS_DISABLED);
    // Put back before the local frame is destroyed, so m_app does not keep a pointer to it.
    m_app.m_pMainWnd = &m_frame;
    frame.DestroyWindow();
}

TEST_F(ToolBarTest, ACheckBoxButtonTogglesBeforeItsCommand)
{
    CToolBar bar;
    MakeBar(bar);
    bar.SetButtonStyle(0, TBBS_CHECKBOX);
    harness::Click(&bar, Centre(bar, 0));
    // The first click sets TBBS_CHECKED and the second clears it, and both send the command as
    // well.
    EXPECT_EQ(bar.GetButtonStyle(0), TBBS_CHECKBOX | TBBS_CHECKED);
    harness::Click(&bar, Centre(bar, 0));
    EXPECT_EQ(bar.GetButtonStyle(0), TBBS_CHECKBOX);
    EXPECT_EQ(m_log, (Log{"logout", "logout"}));
}

TEST_F(ToolBarTest, TheIdlePassGreysButtonsTheirHandlersDisable)
{
    CToolBar bar;
    MakeBar(bar);
    const UINT ids[] = {ID_LOGOUT, ID_PRINT, ID_NOBODY};
    // Replaces the loaded items with three buttons side by side and no separators, so ID_PRINT is
    // now at index 1 and shows picture 1.
    bar.SetButtons(ids, 3);
    const CPoint print = Centre(bar, 1);
    EXPECT_EQ(harness::PixelAt(&bar, print), kPictureColors[1]);

    m_frame.m_bPrintEnabled = false;
    harness::RunIdle(1);
    // ID_LOGOUT has a command handler but no update handler, and that is enough to keep its button
    // enabled.
    EXPECT_EQ(bar.GetButtonStyle(0), TBBS_BUTTON);
    EXPECT_EQ(bar.GetButtonStyle(1), TBBS_DISABLED);
    EXPECT_EQ(bar.GetButtonStyle(2), TBBS_DISABLED);   // no handler
    // Embossed: the picture's ink is the shadow colour, its right and
    // bottom edges show the highlight one pixel further.
    EXPECT_EQ(harness::PixelAt(&bar, print), GetSysColor(COLOR_BTNSHADOW));
    RECT r;
    bar.GetItemRect(1, &r);
    // A picture of 84 in a button of 91 has a left margin of 7 / 2 = 3. For a button starting at
    // 95 this gives 95 + 3 + 84 = 182, the first column right of the picture, where only the
    // shifted highlight can show.
    const int imageRight = r.left + (91 - 84) / 2 + 84;
    EXPECT_EQ(harness::PixelAt(&bar, CPoint(imageRight, print.y)), GetSysColor(COLOR_BTNHIGHLIGHT));

    m_frame.m_bPrintEnabled = true;
    harness::RunIdle(1);
    EXPECT_EQ(bar.GetButtonStyle(1), TBBS_BUTTON);
    EXPECT_EQ(harness::PixelAt(&bar, print), kPictureColors[1]);
    // A disabled button takes no click.
    m_log.clear();
    // The button for ID_NOBODY is still disabled, as no handler has come to enable it.
    harness::Click(&bar, Centre(bar, 2));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ToolBarTest, TheIdlePassRepaintsOnlyButtonsWhoseStateChanged)
{
    CCountingToolBar bar;
    MakeBar(bar);
    // The first pass brings the buttons to their proper states, which may repaint them, so it has
    // to be over before the count starts.
    harness::RunIdle(1);
    PumpFor(30);   // the first paints
    bar.m_nDrawn = 0;
    harness::RunIdle(1);   // nothing changed
    // Gives a queued repaint time to run; without the wait a needless one could go uncounted.
    PumpFor(30);
    EXPECT_EQ(bar.m_nDrawn, 0);

    m_frame.m_bPrintEnabled = false;
    harness::RunIdle(1);
    harness::Grab(&bar);
    EXPECT_GT(bar.m_nDrawn, 0);
}

TEST_F(ToolBarTest, AHiddenBarIsNotUpdated)
{
    CToolBar bar;
    MakeBar(bar);
    bar.ShowWindow(SW_HIDE);
    m_frame.m_bPrintEnabled = false;
    harness::RunIdle(1);
    // The handler would disable the button by now, but the pass skips a hidden bar, so the old
    // style remains until the first pass after it is shown.
    EXPECT_EQ(bar.GetButtonStyle(2), TBBS_BUTTON);
    bar.ShowWindow(SW_SHOW);
    harness::RunIdle(1);
    EXPECT_EQ(bar.GetButtonStyle(2), TBBS_DISABLED);
}

}   // namespace
