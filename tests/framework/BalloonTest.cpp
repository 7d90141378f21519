// Balloons: the definition pop-up's text, size and pixels, and how a
// balloon closes.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <string>

#include "framework/BalloonDlg.h"
#include "framework/DefinitionPopupDlg.h"
#include "framework/StockBrushes.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/harness/TestHarness.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

namespace {

// The two formats keep red and blue at opposite ends, so the value is taken apart and repacked:
// 0x0000FF, which is red, becomes 0xFFFF0000.
QRgb Q(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

class BalloonTest : public testing::Test {
protected:
    BalloonTest()
    {
        CMessageQueue::TakeQuit();
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        GetStockBrushes().CreateBrushes();
        // m_main is a member, so the frame must not delete itself when its window is destroyed.
        m_main.m_bAutoDelete = FALSE;
        m_main.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 640, 480});
        m_main.ShowWindow(SW_SHOW);
        m_app.m_pMainWnd = &m_main;
    }
    ~BalloonTest() override
    {
        // The window goes while m_app still points at it; posted messages are then delivered, and
        // a pending quit is taken so that the next test starts without one.
        if (m_main.GetSafeHwnd())
            m_main.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        harness::DeliverPosted();
        CMessageQueue::TakeQuit();
    }

    CWinApp m_app;
    CFrameWnd m_main;
};

TEST_F(BalloonTest, DefinitionPopupShowsTheAttributesTextSizedToItBesideTheAnchor)
{
    CAttrTable table(g_InterestTable);
    // GetDescriptionRtf wants a writable name, hence the copy. It sets width and returns an array
    // that the caller frees with delete[].
    std::string name = g_InterestTable[0].name;
    int width = 0;
    char* rtf = table.GetDescriptionRtf(name.data(), width);
    ASSERT_NE(rtf, nullptr);
    EXPECT_EQ(width, 202);

    CPoint anchor(100, 100);
    m_main.ClientToScreen(&anchor);
    CDefinitionPopupDlg popup(rtf, width, CDefinitionPopupDlg::kRight, anchor, FALSE);
    ASSERT_TRUE(popup.Create(CDefinitionPopupDlg::kTemplateId, &m_main));
    EXPECT_EQ(popup.GetParent(), &m_main);
    EXPECT_EQ(popup.GetColorIndex(), SC_WHITE);
    EXPECT_FALSE(popup.GetPanel().IsWindowVisible());

    // The text is the attribute's description, laid out at its width.
    const std::string shown(popup.GetTextCtrl().GetText());
    const std::string first(g_InterestTable[0].description, 0, 20);
    // Just the first word is looked for, or the whole 20 characters if they hold no space.
    EXPECT_NE(shown.find(first.substr(0, first.find(' '))), std::string::npos) << shown;

    // Framed text, margins of 20 and the 13-pixel shadow; right of the
    // anchor and centred on it vertically.
    CRect format;
    popup.GetTextCtrl().GetRect(&format);
    // A format 200 pixels wide gives 200 + 40 + 2 = 242 for the framed body and 255 with the
    // shadow. The vertical centring uses the body height h, without the shadow.
    const int w = format.right + 2 * 20 + 2;
    const int h = format.bottom + 2 * 20 + 2;
    CRect window;
    popup.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), w + 13);
    EXPECT_EQ(window.Height(), h + 13);
    EXPECT_EQ(window.left, anchor.x + 20);
    EXPECT_EQ(window.top, anchor.y - h / 2);
    EXPECT_TRUE(popup.IsSnapshotTaken());

    popup.DestroyWindow();
    delete[] rtf;
}

TEST_F(BalloonTest, AShownBalloonIsFramedAndCastsADottedShadowOverTheScreenBelow)
{
    // Grabbed before the balloon exists, since it is the reference for the pixels that must show
    // through.
    const QImage below = harness::GrabClient(&m_main);
    CPoint anchor(60, 40);
    m_main.ClientToScreen(&anchor);
    CDefinitionPopupDlg popup("{\\rtf1\\ansi Shadow}", 120, CDefinitionPopupDlg::kAt, anchor, TRUE);
    ASSERT_TRUE(popup.Create(CDefinitionPopupDlg::kTemplateId, &m_main));
    EXPECT_TRUE(popup.GetPanel().IsWindowVisible());   // highlighted

    const QImage image = harness::GrabClient(&popup);
    ASSERT_FALSE(image.isNull());
    const int cx = image.width();
    const int cy = image.height();
    EXPECT_EQ(image.pixel(0, 0), Q(GetSysColor(COLOR_WINDOWFRAME)));
    // The shadow takes the last 13 columns and rows, so the frame's lower right corner is 14 from
    // the end: at a width of 100 the shadow is 87 to 99 and the body ends at 86.
    EXPECT_EQ(image.pixel(cx - 14, cy - 14), Q(GetSysColor(COLOR_WINDOWFRAME)));

    // Left of x = 13 in the bottom strip (and above y = 13 in the right
    // one) the screen shows as it is; from (13, 13) on it is dotted black.
    const QPoint origin(60, 40);   // the balloon's place in the main window
    const auto screenAt = [&](int x, int y) { return below.pixel(origin + QPoint(x, y)); };
    EXPECT_EQ(image.pixel(5, cy - 5), screenAt(5, cy - 5));
    EXPECT_EQ(image.pixel(cx - 5, 5), screenAt(cx - 5, 5));
    int dark = 0, clear = 0;
    for (int x = 20; x < 40; ++x) {
        const QRgb p = image.pixel(x, cy - 5);
        // Half of the 20 pixels must be black and half unchanged. This needs a screen that is not
        // black in this row, as a black pixel there would count in both sums.
        dark += p == qRgb(0, 0, 0);
        clear += p == screenAt(x, cy - 5);
    }
    EXPECT_EQ(dark, 10);
    EXPECT_EQ(clear, 10);
    popup.DestroyWindow();
}

TEST_F(BalloonTest, APressAnywhereClosesTheBalloon)
{
    CPoint anchor(200, 200);
    m_main.ClientToScreen(&anchor);
    CDefinitionPopupDlg popup("{\\rtf1\\ansi Close me}", 120, CDefinitionPopupDlg::kBelow, anchor, FALSE);
    ASSERT_TRUE(popup.Create(CDefinitionPopupDlg::kTemplateId, &m_main));
    ASSERT_TRUE(popup.IsWindowVisible());
    EXPECT_EQ(CWnd::GetCapture(), &popup);

    // Far from the balloon, on the main window: the capture brings it here.
    harness::Click(&m_main, CPoint(5, 5));
    // Closing hides the window, gives up the capture and drops the snapshot; the test still
    // destroys the window itself.
    EXPECT_FALSE(popup.IsWindowVisible());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_FALSE(popup.IsSnapshotTaken());
    popup.DestroyWindow();
}

TEST(BalloonReleaseTest, WaitingForAReleaseThatNeverComesGivesUp)
{
    QElapsedTimer clock;
    clock.start();
    // No release is sent, so the wait has to end by its own limit, which must lie below 3 seconds.
    EXPECT_FALSE(CBalloonDlg::WaitForLButtonUp());
    EXPECT_LT(clock.elapsed(), 3000);
}

}   // namespace
