/*
 * Checks the panel control by grabbing its picture and by sending it Qt mouse events. The fixture
 * creates a parent and a panel of 120 by 40 in it; the parent's message map turns what the panel
 * reports into log texts that the cases compare. Background, bevel and caption are checked pixel
 * by pixel, and the numbered properties are read and written beside the named methods.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <string>

#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/core/MessageMap.h"
#include "platform/ui/core/Wnd.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// The panel is created with this id and both map entries name it; if they differed, the parent's
// handlers would not be called.
constexpr UINT kPanelId = 1234;

// Turns Qt's pixel into a COLORREF. The two keep red and blue in opposite places, so comparing the
// raw values would fail for most colours.
COLORREF PixelAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// Logs the panel's notifications as a screen's map would receive them.
class CPanelParent : public CWnd {
public:
    Log m_log;

protected:
    void OnPanelClicked() { m_log.push_back("click"); }
    // The panel sends a larger structure that starts with the NMHDR, so the header pointer can be
    // turned back into it. A left press at (30, 12) with Shift is logged as "down 1234 b1 s1
    // 30,12".
    void OnPanelMouseDown(NMHDR* header, LRESULT*)
    {
        const auto* info = reinterpret_cast<NMSSPNMOUSE*>(header);
        m_log.push_back("down " + std::to_string(info->hdr.idFrom) + " b" + std::to_string(info->nButton) + " s" +
                        std::to_string(info->nShift) + " " + std::to_string(info->pt.x) + "," +
                        std::to_string(info->pt.y));
    }
    DECLARE_MESSAGE_MAP()
};

// The click arrives as a plain control notification without details, the press as a WM_NOTIFY that
// carries button, keys and position.
BEGIN_MESSAGE_MAP(CPanelParent, CWnd)
    ON_CONTROL(SPN_CLICKED, kPanelId, OnPanelClicked)
    ON_NOTIFY(SPN_MOUSEDOWN, kPanelId, OnPanelMouseDown)
END_MESSAGE_MAP()

class SSPNCtrlTest : public UiTest {
protected:
    // The parent has to exist before the panel can be created in it. As members they are destroyed
    // in reverse order, the panel first.
    SSPNCtrlTest()
    {
        m_parent.Create("dialog", WS_OVERLAPPED, Rect(0, 0, 200, 100), nullptr);
        m_panel.Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(20, 10, 120, 40), &m_parent, kPanelId);
    }

    QImage GrabPanel() { return m_panel.GetWidget()->grab().toImage(); }

    void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* widget = m_panel.GetWidget();
        // Qt's list of held buttons no longer includes the one just released, so a release reports
        // none.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, modifiers);
        QCoreApplication::sendEvent(widget, &event);
    }

    CPanelParent m_parent;
    CSSPNCtrl m_panel;
};

// The panel's last column is 119 and its last row 39. With a bevel of 4, rows 0 to 3 are light,
// row 4 and row 35 show the background, and rows 36 to 39 are shadow. With 0 the loop is skipped
// and the outermost pixels are already background.
TEST_F(SSPNCtrlTest, ShowsItsBackgroundAndABevelOfTheGivenWidth)
{
    m_panel.SetBackColor(RGB(10, 200, 30));
    for (const short bevel : {short(0), short(1), short(4), short(6)}) {
        SCOPED_TRACE(bevel);
        m_panel.SetBevelWidth(bevel);
        const QImage image = GrabPanel();
        ASSERT_EQ(image.size(), QSize(120, 40));
        // Light rings along the top and left, shadow along the bottom and
        // right, as many as the width; the background inside.
        for (int i = 0; i < bevel; ++i) {
            // The samples lie at the middle of each side, away from the corners where light and
            // shadow meet.
            EXPECT_EQ(PixelAt(image, 60, i), RGB(255, 255, 255));
            EXPECT_EQ(PixelAt(image, i, 20), RGB(255, 255, 255));
            EXPECT_EQ(PixelAt(image, 60, 39 - i), RGB(128, 128, 128));
            EXPECT_EQ(PixelAt(image, 119 - i, 20), RGB(128, 128, 128));
        }
        EXPECT_EQ(PixelAt(image, 60, bevel), RGB(10, 200, 30));
        EXPECT_EQ(PixelAt(image, bevel, 20), RGB(10, 200, 30));
        EXPECT_EQ(PixelAt(image, 60, 39 - bevel), RGB(10, 200, 30));
        EXPECT_EQ(PixelAt(image, 119 - bevel, 20), RGB(10, 200, 30));
    }
}

// The high byte marks the colour as palette-relative. Drawing must ignore it, while GetBackColor
// has to return the value exactly as it was set.
TEST_F(SSPNCtrlTest, APaletteRelativeBackColourDrawsAsItsRgb)
{
    m_panel.SetBackColor(0x02000000 | RGB(255, 251, 240));
    EXPECT_EQ(PixelAt(GrabPanel(), 60, 20), RGB(255, 251, 240));
    EXPECT_EQ(m_panel.GetBackColor(), 0x02000000u | RGB(255, 251, 240));
}

TEST_F(SSPNCtrlTest, DrawsTheCaptionCentredInItsTextColour)
{
    m_panel.SetBackColor(RGB(255, 255, 255));
    m_panel.SetForeColor(RGB(0, 0, 255));
    m_panel.SetCaption("WWW");
    EXPECT_EQ(m_panel.GetCaption(), CString("WWW"));
    const QImage image = GrabPanel();
    // Starts with an empty box turned inside out: if no pixel differs from the background, right
    // stays below left and the check after the loop fails.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const COLORREF c = PixelAt(image, x, y);
            if (c == RGB(255, 255, 255))
                continue;
            // Text has exactly the text colour (no smoothing).
            ASSERT_EQ(c, RGB(0, 0, 255)) << x << "," << y;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, left) << "no caption drawn";
    // Centred within a couple of pixels either way.
    EXPECT_NEAR(left + right, 119, 3);
    EXPECT_NEAR(top + bottom, 39, 4);
}

// Property 7 is the bevel width under another name: writing either one shows in the other.
// Property 18 is a separate long that starts at 0.
TEST_F(SSPNCtrlTest, IntegerPropertiesRoundTripByDispatchId)
{
    short bevel = 0;
    EXPECT_TRUE(m_panel.SetShortProperty(7, 6));
    EXPECT_TRUE(m_panel.GetShortProperty(7, &bevel));
    EXPECT_EQ(bevel, 6);
    EXPECT_EQ(m_panel.GetBevelWidth(), 6);
    m_panel.SetBevelWidth(4);
    EXPECT_TRUE(m_panel.GetShortProperty(7, &bevel));
    EXPECT_EQ(bevel, 4);

    long value = 0;
    EXPECT_TRUE(m_panel.GetLongProperty(18, &value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(m_panel.SetLongProperty(18, 2));
    EXPECT_TRUE(m_panel.GetLongProperty(18, &value));
    EXPECT_EQ(value, 2);
    // -70000 does not fit into 16 bits, so this shows that the value is kept at full width and
    // with its sign.
    EXPECT_TRUE(m_panel.SetLongProperty(18, -70000));
    EXPECT_TRUE(m_panel.GetLongProperty(18, &value));
    EXPECT_EQ(value, -70000);

    // Other IDs are not the panel's integers, and change nothing.
    EXPECT_FALSE(m_panel.SetShortProperty(18, 1));
    EXPECT_FALSE(m_panel.SetLongProperty(7, 1));
    EXPECT_FALSE(m_panel.GetShortProperty(8, &bevel));
    EXPECT_EQ(m_panel.GetBevelWidth(), 4);
}

TEST_F(SSPNCtrlTest, APressIsMouseDownAndItsReleaseOverThePanelIsClick)
{
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {30, 12}, Qt::ShiftModifier);
    EXPECT_EQ(m_parent.m_log, (Log{"down 1234 b1 s1 30,12"}));
    // The press alone reports only the mouse down; the click is added by the release, which need
    // not be at the same point.
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {31, 13});
    EXPECT_EQ(m_parent.m_log, (Log{"down 1234 b1 s1 30,12", "click"}));
}

TEST_F(SSPNCtrlTest, OnlyAPressReleasedOverThePanelClicks)
{
    struct Case {
        const char* name;
        Qt::MouseButton button;
        QPoint release;
        Log expected;
    };
    // x = 130 lies beyond the panel's last column, 119, so that release does not click. The right
    // button, logged as b2, reports its press but no click even when released over the panel.
    const Case cases[] = {
        {"released outside", Qt::LeftButton, {130, 20}, {"down 1234 b1 s0 5,5"}},
        {"right button", Qt::RightButton, {5, 5}, {"down 1234 b2 s0 5,5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_parent.m_log.clear();
        Mouse(QEvent::MouseButtonPress, c.button, {5, 5});
        Mouse(QEvent::MouseButtonRelease, c.button, c.release);
        EXPECT_EQ(m_parent.m_log, c.expected);
    }
    // A release with no press before it (the press was elsewhere).
    m_parent.m_log.clear();
    // Being over the panel is not enough; the press must have come to the panel too.
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
    EXPECT_TRUE(m_parent.m_log.empty());
}

}   // namespace
