/*
 * Checks which picture a bitmap button paints by grabbing its widget and reading single pixels.
 * Solid red, green and blue pictures are built in memory and registered as bitmap resources before
 * a test and withdrawn after it, so one pixel's colour names the picture shown. The tests take the
 * pictures by resource number, by the button's caption, or not at all, which leaves a plain raised
 * face.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <vector>

#include "platform/base/BitmapResources.h"
#include "platform/ui/controls/BitmapButton.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/SysColors.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// A packed 24-bit picture of one colour (0xRRGGBB), as a bitmap resource
// holds it.
std::vector<BYTE> SolidDib(int width, int height, unsigned rgb)
{
    // Rows are padded to a multiple of four bytes: 30 pixels take 90 bytes, (90 + 3) & ~3 gives
    // 92.
    const int stride = (width * 3 + 3) & ~3;
    // The zero fill supplies the header fields not set below. A 30 x 20 picture takes 40 + 92 * 20
    // = 1880 bytes.
    std::vector<BYTE> dib(40 + static_cast<size_t>(stride * height), 0);
    auto put32 = [&](size_t at, unsigned v) { std::memcpy(&dib[at], &v, 4); };
    put32(0, 40);
    put32(4, static_cast<unsigned>(width));
    put32(8, static_cast<unsigned>(height));
    dib[12] = 1;    // planes
    dib[14] = 24;   // bits per pixel
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Bytes go blue, green, red, so 0xFF0000 is stored as 00 00 FF.
            BYTE* p = &dib[40 + static_cast<size_t>(y * stride + x * 3)];
            p[0] = static_cast<BYTE>(rgb);
            p[1] = static_cast<BYTE>(rgb >> 8);
            p[2] = static_cast<BYTE>(rgb >> 16);
        }
    return dib;
}

const std::vector<BYTE> kRed = SolidDib(30, 20, 0xFF0000);
const std::vector<BYTE> kGreen = SolidDib(30, 20, 0x00FF00);
const std::vector<BYTE> kBlue = SolidDib(30, 20, 0x0000FF);
// Holds bare pointers into the vectors above, which must therefore be defined first and stay
// unchanged while registered. There is no PICF entry, which the tests of a missing focus picture
// rely on.
const BitmapResource kBitmaps[] = {
    {7301, "PICU", kRed.data(), kRed.size()},
    {7302, "PICD", kGreen.data(), kGreen.size()},
    {7303, "PICX", kBlue.data(), kBlue.size()},
};

class BitmapButtonTest : public UiTest {
protected:
    void SetUp() override
    {
        CBitmapResources::Register(kBitmaps, 3);
        ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, Rect(0, 0, 300, 200), nullptr));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        CBitmapResources::Unregister(kBitmaps);
    }

    // grab() paints at once, so no event loop is needed; the mask drops the alpha byte.
    static QRgb Pixel(CWnd& wnd, int x, int y) { return wnd.GetWidget()->grab().toImage().pixel(x, y) & 0xFFFFFF; }

    CWnd host;
};

TEST_F(BitmapButtonTest, ButtonWithoutPicturesShowsAPlainFace)
{
    CBitmapButton button;
    ASSERT_TRUE(button.Create("", BS_OWNERDRAW | WS_VISIBLE, Rect(10, 10, 40, 30), &host, 1101));
    EXPECT_EQ(Pixel(button, 20, 15), ColorToRgb(GetSysColor(COLOR_BTNFACE)));
    // Raised: light outer and white inner edge at the top left.
    EXPECT_EQ(Pixel(button, 0, 0), ColorToRgb(GetSysColor(COLOR_3DLIGHT)));
    EXPECT_EQ(Pixel(button, 1, 1), ColorToRgb(GetSysColor(COLOR_BTNHIGHLIGHT)));
    EXPECT_FALSE(button.LoadBitmaps(9999u));
}

TEST_F(BitmapButtonTest, EachStateShowsItsPicture)
{
    CBitmapButton button;
    ASSERT_TRUE(button.Create("", BS_OWNERDRAW | WS_VISIBLE, Rect(10, 10, 60, 50), &host, 1102));
    // The order is up, down, focus, disabled; 0 means no focus picture.
    ASSERT_TRUE(button.LoadBitmaps(7301, 7302, 0, 7303));
    // Shrinks the 60 x 50 button to the picture's 30 x 20 and keeps its position.
    button.SizeToContent();
    EXPECT_EQ(button.GetWidget()->geometry(), QRect(10, 10, 30, 20));
    EXPECT_EQ(Pixel(button, 5, 5), 0xFF0000u);
    QTest::mousePress(button.GetWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Pixel(button, 5, 5), 0x00FF00u);
    QTest::mouseRelease(button.GetWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Pixel(button, 5, 5), 0xFF0000u);
    button.EnableWindow(FALSE);
    EXPECT_EQ(Pixel(button, 5, 5), 0x0000FFu);
    // No focus picture: the focused button shows the up picture.
    button.EnableWindow(TRUE);
    EXPECT_EQ(Pixel(button, 5, 5), 0xFF0000u);
}

TEST_F(BitmapButtonTest, AutoLoadTakesTheButtonAndThePicturesItsCaptionNames)
{
    const DialogItemTemplate item{DialogControlKind::Button, "", 1103, "Pic", 0, 0, 10, 10,
                                  0x50000000 | BS_OWNERDRAW, {}};
    ASSERT_NE(CreateDialogControl(&host, item, RECT{5, 5, 90, 90}, nullptr), nullptr);
    CBitmapButton button;
    // Attaches the object to the control already created under 1103. The caption "Pic" finds PICU,
    // PICD and PICX despite the case, and the absent PICF does not make the load fail.
    ASSERT_TRUE(button.AutoLoad(1103, &host));
    EXPECT_EQ(host.GetDlgItem(1103), &button);
    EXPECT_EQ(button.GetWidget()->geometry(), QRect(5, 5, 30, 20));
    EXPECT_TRUE(button.m_bitmapSel.GetSafeHandle());
    EXPECT_FALSE(button.m_bitmapFocus.GetSafeHandle());
    EXPECT_EQ(Pixel(button, 1, 1), 0xFF0000u);

    // No control has this id, so there is nothing to attach to.
    CBitmapButton none;
    EXPECT_FALSE(none.AutoLoad(4242, &host));
}

}   // namespace
