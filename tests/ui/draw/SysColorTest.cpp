// The system colours: the classic scheme, its brushes, and DrawEdge
// painting with whatever the table holds.
#include <gtest/gtest.h>

#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/SysColors.h"

namespace {

// Gives each test an 8 by 8 memory bitmap to draw on. The colour table is shared by the whole
// process, so it is reset after each test; otherwise a changed colour would carry over into the
// next one.
class SysColorTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_bitmap.CreateCompatibleBitmap(nullptr, 8, 8);
        m_dc.CreateCompatibleDC(nullptr);
        m_dc.SelectObject(&m_bitmap);
    }
    void TearDown() override { ResetSysColors(); }

    // The bitmap comes before the DC so that it outlives the DC it is selected into.
    CBitmap m_bitmap;
    CDC m_dc;
};

}   // namespace

TEST_F(SysColorTest, TheClassicSchemeIsGreyWithWhiteWindows)
{
    // The last two rows lie just outside the table on either side. They give black, which is also
    // a valid colour, so the result alone doesn't reveal a bad index.
    const struct {
        int index;
        COLORREF color;
    } cases[] = {
        {COLOR_BTNFACE, RGB(0xC0, 0xC0, 0xC0)},
        {COLOR_3DFACE, RGB(0xC0, 0xC0, 0xC0)},
        {COLOR_BTNSHADOW, RGB(0x80, 0x80, 0x80)},
        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
        {COLOR_3DDKSHADOW, RGB(0, 0, 0)},
        {COLOR_3DLIGHT, RGB(0xDF, 0xDF, 0xDF)},
        {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_MENU, RGB(0xC0, 0xC0, 0xC0)},
        {COLOR_MENUTEXT, RGB(0, 0, 0)},
        {COLOR_HIGHLIGHT, RGB(0, 0, 0x80)},
        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_INFOBK, RGB(255, 255, 0xE1)},
        {COLOR_GRAYTEXT, RGB(0x80, 0x80, 0x80)},
        {-1, RGB(0, 0, 0)},
        {COLOR_COUNT, RGB(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetSysColor(c.index), c.color);
    }
}

TEST_F(SysColorTest, BrushesFollowTheTableAndKeepTheirHandles)
{
    // The handle is kept across the colour change below: the same brush must then report the new
    // colour, so holders of it needn't fetch it again.
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(CBrush::FromHandle(face)->GetColor(), RGB(0xC0, 0xC0, 0xC0));
    // SetSysColors takes two parallel arrays; with a count of 1, the addresses of single values
    // will do.
    const int element = COLOR_BTNFACE;
    const COLORREF teal = RGB(0, 0x80, 0x80);
    ASSERT_TRUE(SetSysColors(1, &element, &teal));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), teal);
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);
    EXPECT_EQ(CBrush::FromHandle(face)->GetColor(), teal);
    EXPECT_EQ(GetSysColorBrush(COLOR_COUNT), nullptr);

    // Index 99 is outside the table. The call fails there, but COLOR_WINDOW has already changed,
    // so a failure doesn't mean that the table is untouched.
    const int bad[] = {COLOR_WINDOW, 99};
    const COLORREF colors[] = {RGB(1, 2, 3), RGB(4, 5, 6)};
    EXPECT_FALSE(SetSysColors(2, bad, colors));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(1, 2, 3)) << "the elements before the bad one are set";
    ResetSysColors();
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(0xC0, 0xC0, 0xC0));
}

TEST_F(SysColorTest, DrawEdgePaintsWithTheSystemColoursOfTheMoment)
{
    // Six distinct colours, so every ring shows which element it used.
    const int elements[] = {COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_3DSHADOW, COLOR_3DHILIGHT, COLOR_3DFACE};
    // The red value names the element: 1 light, 2 dark shadow, 3 shadow, 4 highlight, 5 face.
    const COLORREF colors[] = {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0), RGB(5, 0, 0)};
    ASSERT_TRUE(SetSysColors(5, elements, colors));
    // Etched joins the sunken outer ring (3, 4) to the raised inner ring (4, 3). Bump joins the
    // raised outer ring (1, 2) to the sunken inner ring (2, 1).
    const struct {
        UINT edge;
        COLORREF outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    } cases[] = {
        {EDGE_RAISED, RGB(1, 0, 0), RGB(2, 0, 0), RGB(4, 0, 0), RGB(3, 0, 0)},
        {EDGE_SUNKEN, RGB(3, 0, 0), RGB(4, 0, 0), RGB(2, 0, 0), RGB(1, 0, 0)},
        {EDGE_ETCHED, RGB(3, 0, 0), RGB(4, 0, 0), RGB(4, 0, 0), RGB(3, 0, 0)},
        {EDGE_BUMP, RGB(1, 0, 0), RGB(2, 0, 0), RGB(2, 0, 0), RGB(1, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        // The fill wipes the previous case with a colour that no element has, so an unpainted
        // pixel can't pass.
        m_dc.FillSolidRect(0, 0, 8, 8, RGB(9, 9, 9));
        CRect r(0, 0, 8, 8);
        ASSERT_TRUE(m_dc.DrawEdge(&r, c.edge, BF_RECT | BF_MIDDLE));
        // In the 8 by 8 square the outer ring lies at 0 and 7 and the inner ring at 1 and 6.
        // Sampling at 3 along a side keeps clear of the corners, where two colours meet.
        EXPECT_EQ(m_dc.GetPixel(3, 0), c.outerTopLeft);
        EXPECT_EQ(m_dc.GetPixel(0, 3), c.outerTopLeft);
        EXPECT_EQ(m_dc.GetPixel(3, 7), c.outerBottomRight);
        EXPECT_EQ(m_dc.GetPixel(7, 3), c.outerBottomRight);
        EXPECT_EQ(m_dc.GetPixel(3, 1), c.innerTopLeft);
        EXPECT_EQ(m_dc.GetPixel(6, 3), c.innerBottomRight);
        EXPECT_EQ(m_dc.GetPixel(3, 3), RGB(5, 0, 0)) << "the middle is the face colour";
    }
}
