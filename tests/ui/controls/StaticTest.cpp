/*
 * Checks what static controls paint and when they report clicks. The host window answers a colour
 * request with a yellow brush and red text when told to, records who asked, and keeps the
 * notification codes that arrive by WM_COMMAND. Tests grab a control into an image and look at its
 * pixels, so the host's strong colours show which parts came from its answer. Those that want
 * these colours set m_bColor before they create the control.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <set>
#include <vector>

#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/SysColors.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// A parent that colours its statics (when asked to) and keeps their
// notifications.
class CColorHost : public CWnd {
public:
    bool m_bColor = false;
    // A member, so that the brush still exists when the static paints with the handle returned by
    // OnCtlColor.
    CBrush m_brush{RGB(255, 255, 0)};
    std::vector<UINT> codes;
    std::vector<UINT> askedTypes;
    std::vector<CWnd*> askedControls;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Commands end here, but all other messages must go on to CWnd, or the message map would
        // not reach OnCtlColor.
        if (message == WM_COMMAND) {
            codes.push_back(HIWORD(wParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType)
    {
        // Recorded before the colour check, so a request that goes unanswered is kept as well.
        askedTypes.push_back(ctlType);
        askedControls.push_back(control);
        if (!m_bColor)
            return nullptr;
        dc->SetTextColor(RGB(255, 0, 0));
        // Without this the text could bring a background colour of its own, and the test that
        // allows exactly two colours would fail.
        dc->SetBkMode(TRANSPARENT);
        return m_brush;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColorHost, CWnd)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

QImage Grab(CWnd& wnd) { return wnd.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The alpha byte is masked off so that the entries compare with plain 0xRRGGBB values.
std::set<QRgb> Colors(const QImage& image)
{
    std::set<QRgb> colors;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colors.insert(image.pixel(x, y) & 0xFFFFFF);
    return colors;
}

// The leftmost column holding the colour; -1 when none does.
int LeftmostOf(const QImage& image, QRgb color)
{
    // Columns form the outer loop, so the first match is the leftmost one in any row.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) == color)
                return x;
    return -1;
}

class StaticTest : public UiTest {
protected:
    // A fatal failure in SetUp keeps the test body from running without a host.
    void SetUp() override { ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, Rect(0, 0, 300, 200), nullptr)); }
    CColorHost host;
};

TEST_F(StaticTest, ParentsBrushAndTextColourPaintTheStatic)
{
    host.m_bColor = true;
    CStatic label;
    ASSERT_TRUE(label.Create("MMMM", WS_VISIBLE | SS_LEFT, Rect(10, 10, 120, 20), &host, 701));
    const QImage image = Grab(label);
    // The set must match exactly, so blended shades at the edges of the letters would fail too.
    // QRgb has red in the high byte, so yellow is 0xFFFF00 here, while the COLORREF RGB(255, 255,
    // 0) is 0x00FFFF.
    EXPECT_EQ(Colors(image), (std::set<QRgb>{0xFFFF00, 0xFF0000}));
    // The last pixel of the 120 x 20 control shows that the brush fills it to the corner.
    EXPECT_EQ(image.pixel(119, 19) & 0xFFFFFF, 0xFFFF00u);
    ASSERT_FALSE(host.askedTypes.empty());
    EXPECT_EQ(host.askedTypes.back(), CTLCOLOR_STATIC);
    EXPECT_EQ(host.askedControls.back(), &label);
}

TEST_F(StaticTest, UnansweredColourRequestPaintsTheSystemColours)
{
    CStatic label;
    ASSERT_TRUE(label.Create("MMMM", WS_VISIBLE, Rect(10, 10, 120, 20), &host, 702));
    const QImage image = Grab(label);
    // COLORREF and QRgb hold red and blue in opposite places, so system colours are converted
    // before comparing.
    const QRgb face = ColorToRgb(GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Colors(image), (std::set<QRgb>{face, ColorToRgb(GetSysColor(COLOR_BTNTEXT))}));
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, face);
}

TEST_F(StaticTest, TextFollowsItsAlignment)
{
    host.m_bColor = true;
    struct Case {
        DWORD style;
        int minLeft;
        int maxLeft;
    };
    // Bounds for the left edge of "MM" in a control 200 pixels wide, kept loose because the width
    // of the text depends on the font. Text that is not drawn gives -1 and fails every lower
    // bound.
    const Case cases[] = {{SS_LEFT, 0, 2}, {SS_CENTER, 60, 110}, {SS_RIGHT, 130, 198}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CStatic label;
        ASSERT_TRUE(label.Create("MM", WS_VISIBLE | c.style, Rect(0, 0, 200, 20), &host, 703));
        const int left = LeftmostOf(Grab(label), 0xFF0000);
        EXPECT_GE(left, c.minLeft);
        EXPECT_LE(left, c.maxLeft);
    }
}

TEST_F(StaticTest, FramesAndRectanglesUseTheSystemColours)
{
    host.m_bColor = true;
    struct Case {
        DWORD style;
        int sysColor;
        bool filled;   // a rectangle; a frame keeps the parent's brush inside
    };
    const Case cases[] = {
        {SS_BLACKFRAME, COLOR_WINDOWFRAME, false}, {SS_GRAYFRAME, COLOR_BTNSHADOW, false},
        {SS_WHITEFRAME, COLOR_WINDOW, false},      {SS_BLACKRECT, COLOR_WINDOWFRAME, true},
        {SS_GRAYRECT, COLOR_BTNSHADOW, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CStatic frame;
        ASSERT_TRUE(frame.Create("", WS_VISIBLE | c.style, Rect(0, 0, 40, 30), &host, 704));
        const QImage image = Grab(frame);
        const QRgb edge = ColorToRgb(GetSysColor(c.sysColor));
        // Two opposite corners of the 40 x 30 control must have the edge colour; the pixel in the
        // middle tells a filled rectangle from a frame.
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, edge);
        EXPECT_EQ(image.pixel(39, 29) & 0xFFFFFF, edge);
        EXPECT_EQ(image.pixel(20, 15) & 0xFFFFFF, c.filled ? edge : 0xFFFF00u);
    }
}

TEST_F(StaticTest, BitmapStaticShowsItsPicture)
{
    // Sixteen pixels for a 4 x 4 picture. Pure green reads the same whichever end red is stored
    // at.
    std::vector<unsigned> green(16, 0x00FF00);
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(4, 4, 1, 32, green.data()));
    CStatic image;
    ASSERT_TRUE(image.Create("", WS_VISIBLE | SS_BITMAP, Rect(0, 0, 10, 10), &host, 705));
    // SetBitmap returns the handle it replaces: null at first, and the picture's own when it is
    // taken out at the end.
    EXPECT_EQ(image.SetBitmap(picture), nullptr);
    EXPECT_EQ(image.GetBitmap(), picture.GetSafeHandle());
    const QImage shown = Grab(image);
    EXPECT_EQ(shown.pixel(1, 1) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shown.pixel(3, 3) & 0xFFFFFF, 0x00FF00u);
    // This pixel lies outside the 4 x 4 picture, so the face colour there shows that the picture
    // is not stretched over the control.
    EXPECT_EQ(shown.pixel(6, 6) & 0xFFFFFF, ColorToRgb(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(image.SetBitmap(nullptr), picture.GetSafeHandle());
}

TEST_F(StaticTest, OnlyANotifyingStaticReportsClicks)
{
    CStatic quiet;
    CStatic notifying;
    ASSERT_TRUE(quiet.Create("q", WS_VISIBLE, Rect(0, 0, 50, 20), &host, 706));
    ASSERT_TRUE(notifying.Create("n", WS_VISIBLE | SS_NOTIFY, Rect(0, 30, 50, 20), &host, 707));
    QTest::mouseClick(quiet.GetWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(host.codes.empty());
    QTest::mouseClick(notifying.GetWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(host.codes, std::vector<UINT>{STN_CLICKED});
    // Pressed, but released outside: no click.
    QTest::mousePress(notifying.GetWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    // x 70 is outside the control, which is 50 pixels wide.
    QTest::mouseRelease(notifying.GetWidget(), Qt::LeftButton, {}, QPoint(70, 5));
    EXPECT_EQ(host.codes.size(), 1u);
}

}   // namespace
