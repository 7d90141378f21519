/*
 * Checks how a window and its children are moved and resized when their font is replaced, and how
 * the average letter width used for that is computed. The fixture builds a host, a window and two
 * children at known rectangles and measures the old font; the tests then compare the resulting
 * rectangles with values worked out from the fonts' measurements. A test that rescales more than
 * once calls SetUp again first, because a rescaled window has left its starting rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "framework/ApplyDialogFont.h"
#include "platform/base/Rect.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/Font.h"

namespace {

struct Metrics {
    int width;
    int line;
};

Metrics Measure(CFont* font)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(font);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    return {AverageCharWidth(&dc), static_cast<int>(tm.tmHeight + tm.tmExternalLeading)};
}

CRect RectIn(const CWnd& wnd, const CWnd& parent)
{
    CRect rect;
    // Goes through screen coordinates, so the result can be compared with the rectangle given to
    // Create.
    wnd.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

// Halves go up, also below zero: 10.5 gives 11 and -10.5 gives -10.
int Round(double value) { return static_cast<int>(std::floor(value + 0.5)); }

TEST(AverageCharWidthTest, IsTheLettersWidthPlusHalfALetterOver52)
{
    CFont font;
    font.CreatePointFont(100, "Arial");
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&font);
    const int letters = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").cx;
    // Adding 26, half the divisor, rounds to nearest: 390 gives 416 / 52 = 8, while 389 gives 7.
    EXPECT_EQ(AverageCharWidth(&dc), (letters + 26) / 52);
}

// A window at (100, 50) of 300 x 200 in a host, with two children, in
// 8-point MS Sans Serif, rescaled to another font.
class ApplyDialogFontTest : public testing::Test {
protected:
    void SetUp() override
    {
        // SetUp also runs in mid-test, so the earlier windows have to go before Create is called
        // on the same objects.
        host.DestroyWindow();
        ASSERT_TRUE(host.Create("host", WS_POPUP, CRect(0, 0, 800, 600), nullptr));
        ASSERT_TRUE(window.Create("", WS_CHILD | WS_VISIBLE, CRect(100, 50, 400, 250), &host));
        ASSERT_TRUE(first.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 60), &window));
        ASSERT_TRUE(second.Create("", WS_CHILD | WS_VISIBLE, CRect(21, 101, 201, 181), &window));
        if (!oldFont.GetSafeHandle())
            oldFont.CreatePointFont(80, "MS Sans Serif");
        window.SetFont(&oldFont, FALSE);
        old = Measure(&oldFont);
    }

    // A font of the face whose line height is the wanted one (null when
    // no size gives it).
    std::unique_ptr<CFont> FontWithLine(const char* face, int line)
    {
        // The measured line includes external leading, so it can differ from the height asked for;
        // sizes are created and measured in turn, and the smallest match wins.
        for (int height = 4; height < 80; ++height) {
            auto font = std::make_unique<CFont>();
            font->CreateFont(height, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, face);
            if (Measure(font.get()).line == line)
                return font;
        }
        return nullptr;
    }

    void TearDown() override { host.DestroyWindow(); }

    CWnd host;
    CWnd window;
    CWnd first;
    CWnd second;
    CFont oldFont;
    Metrics old{};
};

TEST_F(ApplyDialogFontTest, TheSameFontKeepsTheClientSizeButTheFixedCorrectionsApply)
{
    ApplyDialogFont(&window, &oldFont, 0);
    // At ratio 1 just the fixed corrections remain: the window loses two frame widths on the right
    // and gains 66 at the bottom, and a child loses 2 at the top, 3 at the right and 2 at the
    // bottom.
    EXPECT_EQ(RectIn(window, host), CRect(100, 50, 400 - 2 * GetSystemMetrics(SM_CXDLGFRAME), 250 + 66));
    EXPECT_EQ(RectIn(first, window), CRect(10, 22, 107, 58));
    EXPECT_EQ(RectIn(second, window), CRect(21, 103, 198, 179));
    EXPECT_EQ(window.GetFont(), &oldFont);
    EXPECT_EQ(first.GetFont(), &oldFont);
}

// Line heights from the old one up to less than twice it keep the client
// height and the top edges (factor 1); exactly twice doubles them. Bottom
// edges follow the exact ratio, widths the ratio of the character widths.
TEST_F(ApplyDialogFontTest, HeightsScaleByTheWholeQuotientAndBottomsByTheExactRatio)
{
    struct Case {
        const char* face;
        int line;
        int factor;
    };
    // With an old line of 13 the rows would ask for 16, 25 and 26, whose whole quotients are 1, 1
    // and 2.
    for (const Case& c :
         {Case{"Arial", old.line + 3, 1}, Case{"Arial", 2 * old.line - 1, 1}, Case{"MS Sans Serif", 2 * old.line, 2}}) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.line));
        SetUp();
        std::unique_ptr<CFont> font = FontWithLine(c.face, c.line);
        ASSERT_NE(font, nullptr);
        const Metrics now = Measure(font.get());
        ASSERT_EQ(now.line / old.line, c.factor);
        const double ratio = static_cast<double>(now.width) / old.width;

        ApplyDialogFont(&window, font.get(), 0);
        const int width = Round(300 * ratio);
        const int height = 200 * c.factor;
        // Mode 0 grows the window about its centre: a width of 450 gives left = 100 - 150 / 2 =
        // 25. The corrections come afterwards and touch the right and bottom edges alone.
        const int left = 100 - (width - 300) / 2;
        const int top = 50 - (height - 200) / 2;
        EXPECT_EQ(RectIn(window, host), CRect(left, top, left + width - 6, top + height + 66));
        // For lines of 13 and 16 the top is 20 * 1 + 2 = 22, but the bottom is 60 * 16 / 13 = 73,
        // less 2, so 71.
        EXPECT_EQ(RectIn(first, window),
                  CRect(Round(10 * ratio), 20 * c.factor + 2, Round(110 * ratio) - 3, 60 * now.line / old.line - 2));
        EXPECT_EQ(RectIn(second, window),
                  CRect(Round(21 * ratio), 101 * c.factor + 2, Round(201 * ratio) - 3, 181 * now.line / old.line - 2));
        EXPECT_EQ(second.GetFont(), font.get());
    }
}

TEST_F(ApplyDialogFontTest, ModeOneKeepsTheCornerAndModeTwoTheWindow)
{
    std::unique_ptr<CFont> font = FontWithLine("MS Sans Serif", 2 * old.line);
    ASSERT_NE(font, nullptr);
    const double ratio = static_cast<double>(Measure(font.get()).width) / old.width;
    ApplyDialogFont(&window, font.get(), 1);
    EXPECT_EQ(RectIn(window, host), CRect(100, 50, 100 + Round(300 * ratio) - 6, 50 + 400 + 66));

    SetUp();
    ApplyDialogFont(&window, font.get(), 2);
    // Mode 2 leaves the window's rectangle alone, without even the corrections, yet the children
    // and the font still change: 20 * 2 + 2 = 42.
    EXPECT_EQ(RectIn(window, host), CRect(100, 50, 400, 250));
    EXPECT_EQ(RectIn(first, window).top, 42);
    EXPECT_EQ(window.GetFont(), font.get());
}

}   // namespace
