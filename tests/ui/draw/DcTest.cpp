// Pixels of the software device context: GDI's edge rules, raster
// operations, pattern alignment, bevels, clipping and text placement on
// small memory bitmaps.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/FontTable.h"

// Rectangles in failure messages.
static void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A memory DC over a white bitmap.
class DcTest : public testing::Test {
protected:
    // The bitmap must be selected before the fill, or there is nothing to paint on. The fill also
    // leaves white as the DC's background colour, which later text and pattern drawing relies on.
    explicit DcTest(int width = 16, int height = 16)
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(&m_dc, width, height);
        m_old = m_dc.SelectObject(&m_bitmap);
        const CRect all(0, 0, width, height);
        m_dc.FillSolidRect(&all, kWhite);
    }
    // m_bitmap is declared after m_dc and so destroyed first; putting the old bitmap back keeps
    // the DC from holding a destroyed one.
    ~DcTest() override { m_dc.SelectObject(m_old); }

    COLORREF Px(int x, int y) const { return m_dc.GetPixel(x, y); }

    // The smallest rectangle holding every pixel that is not `background`.
    CRect Ink(COLORREF background = kWhite) const
    {
        // Right and bottom are one past the last pixel, as in any CRect: a lone pixel at (3, 4)
        // gives (3, 4, 4, 5). With no such pixel the result is the default, empty rectangle.
        const CSize size = m_bitmap.GetSize();
        CRect box;
        bool any = false;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                if (Px(x, y) != background) {
                    // The first hit sets the box; otherwise its starting zeros would pull left and
                    // top to the corner.
                    if (!any)
                        box = CRect(x, y, x + 1, y + 1);
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                    any = true;
                }
        return box;
    }

    // The pixels of a rectangle that have the colour.
    int Count(const CRect& r, COLORREF color) const
    {
        // The right column and bottom row are left out, so counts can be compared with width times
        // height.
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += Px(x, y) == color;
        return n;
    }

    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_old = nullptr;
};

// The shared shading brush: an 8 x 8 one-pixel checkerboard.
void MakeShadowBrush(CBrush& brush)
{
    // One WORD for each row, since bitmap rows are aligned to 16 bits; the 8 pixels come from the
    // low byte. 0x55 is 01010101, so the pixel at (0, 0) is a 0 bit, which is drawn in the text
    // colour.
    const WORD rows[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    CBitmap pattern;
    ASSERT_TRUE(pattern.CreateBitmap(8, 8, 1, 1, rows));
    // The pattern bitmap is destroyed when this function returns, so the brush has to keep its own
    // copy of the pixels.
    ASSERT_TRUE(brush.CreatePatternBrush(&pattern));
}

TEST_F(DcTest, FillRectLeavesOutRightColumnAndBottomRow)
{
    CBrush red(kRed);
    const CRect r(2, 3, 6, 8);
    m_dc.FillRect(&r, &red);
    EXPECT_EQ(Ink(), r);
    // Columns 2 to 5 and rows 3 to 7, which makes 20 pixels.
    EXPECT_EQ(Count(r, kRed), 4 * 5);
}

TEST_F(DcTest, FillSolidRectDrawsPaletteColoursAsRgbAndSetsBackground)
{
    // This form takes a width and height, not a right and bottom: columns 1 to 3 and rows 1 to 2
    // are filled.
    m_dc.FillSolidRect(1, 1, 3, 2, PALETTERGB(10, 20, 30));
    EXPECT_EQ(Px(1, 1), RGB(10, 20, 30));
    EXPECT_EQ(Px(3, 2), RGB(10, 20, 30));
    EXPECT_EQ(Px(4, 2), kWhite);
    // The background colour keeps its palette marking, although the pixels read back as plain RGB.
    EXPECT_EQ(m_dc.GetBkColor(), PALETTERGB(10, 20, 30));
}

TEST_F(DcTest, FrameRectDrawsOnePixelBorderInsideTheRectangle)
{
    CBrush blue(kBlue);
    const CRect r(2, 2, 8, 7);
    m_dc.FrameRect(&r, &blue);
    EXPECT_EQ(Ink(), r);
    // The rectangle is 6 wide and 5 high. Top and bottom take 6 pixels each, and the sides 3 each
    // between them, 18 in all.
    EXPECT_EQ(Count(r, kBlue), 2 * 6 + 2 * 3);
    EXPECT_EQ(Px(7, 6), kBlue);
    EXPECT_EQ(Px(3, 3), kWhite);
}

TEST_F(DcTest, RectangleOutlinesWithPenAndFillsWithBrush)
{
    CPen red(PS_SOLID, 1, kRed);
    CBrush blue(kBlue);
    m_dc.SelectObject(&red);
    m_dc.SelectObject(&blue);
    m_dc.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Ink(), CRect(1, 1, 6, 5));
    // The outline of a 5 x 4 rectangle: two full rows of 5 and two sides of 2, with the brush
    // filling the 3 x 2 pixels inside.
    EXPECT_EQ(Count(CRect(1, 1, 6, 5), kRed), 2 * 5 + 2 * 2);
    EXPECT_EQ(Count(CRect(2, 2, 5, 4), kBlue), 3 * 2);

    // Without a pen the inside alone is one pixel smaller each way.
    m_dc.SelectStockObject(NULL_PEN);
    // From 8 to 12 there are four columns, but without a pen the fill covers 8 to 10 and leaves
    // column 11 and row 11 white.
    m_dc.Rectangle(8, 8, 12, 12);
    EXPECT_EQ(Count(CRect(8, 8, 12, 12), kBlue), 3 * 3);
    EXPECT_EQ(Px(11, 11), kWhite);
}

TEST_F(DcTest, LineToLeavesOutItsEndPoint)
{
    m_dc.MoveTo(0, 0);
    m_dc.LineTo(5, 0);
    // Pixels 0 to 4 are drawn by the default black pen.
    EXPECT_EQ(Count(CRect(0, 0, 16, 1), kBlack), 5);
    EXPECT_EQ(Px(5, 0), kWhite);
    m_dc.MoveTo(2, 2);
    m_dc.LineTo(6, 6);
    EXPECT_EQ(Px(2, 2), kBlack);
    EXPECT_EQ(Px(5, 5), kBlack);
    EXPECT_EQ(Px(6, 6), kWhite);
    // The position still moves to the end point, so a following line starts with the pixel this
    // one left out.
    EXPECT_EQ(m_dc.GetCurrentPosition(), CPoint(6, 6));
}

TEST_F(DcTest, ShadowBrushIsACheckerboardAlignedToTheDevice)
{
    CBrush shadow;
    MakeShadowBrush(shadow);
    // Fills starting at odd and even positions join into one board: the
    // pattern belongs to the device grid, not to the rectangle.
    const CRect a(3, 3, 9, 9), b(9, 3, 14, 9);
    m_dc.FillRect(&a, &shadow);
    m_dc.FillRect(&b, &shadow);
    for (int y = 3; y < 9; ++y)
        for (int x = 3; x < 14; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // Black is the default text colour and white the background the fixture set. At (3, 3)
            // the sum is 6, even, so the pixel is black.
            EXPECT_EQ(Px(x, y), (x + y) % 2 == 0 ? kBlack : kWhite);
        }
    // A monochrome pattern draws with the DC's text and background colours.
    m_dc.SetTextColor(kRed);
    m_dc.SetBkColor(kBlue);
    m_dc.SelectObject(&shadow);
    // PatBlt paints with the selected brush. The 0 bit at x = 0 takes the text colour and the 1
    // bit at x = 1 the background colour.
    m_dc.PatBlt(0, 0, 2, 1, PATCOPY);
    EXPECT_EQ(Px(0, 0), kRed);
    EXPECT_EQ(Px(1, 0), kBlue);
}

TEST_F(DcTest, SrcAndShadesOutsideTheMaskRegionAndKeepsItInside)
{
    const COLORREF picture = RGB(200, 100, 50);
    m_dc.FillSolidRect(0, 0, 16, 16, picture);

    // The mask: the checkerboard with the region painted white.
    CDC maskDc;
    // A new DC has black text on a white background, so the brush gives a pure black and white
    // mask here.
    maskDc.CreateCompatibleDC(&m_dc);
    CBitmap mask;
    mask.CreateCompatibleBitmap(&m_dc, 16, 16);
    CBitmap* old = maskDc.SelectObject(&mask);
    CBrush shadow, white(kWhite);
    MakeShadowBrush(shadow);
    const CRect all(0, 0, 16, 16);
    maskDc.FillRect(&all, &shadow);
    CRgn region;
    region.CreateRectRgn(4, 4, 8, 8);
    maskDc.FillRgn(&region, &white);

    // AND with white leaves a pixel as it is, and AND with black makes it black.
    m_dc.BitBlt(0, 0, 16, 16, &maskDc, 0, 0, SRCAND);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const bool inside = x >= 4 && x < 8 && y >= 4 && y < 8;
            // The condition groups as (inside || odd sum). So (0, 0) is black, (1, 0) keeps the
            // picture, and (5, 5) keeps it too, because it lies in the region despite its even
            // sum.
            EXPECT_EQ(Px(x, y), inside || (x + y) % 2 ? picture : kBlack);
        }
    // The mask is declared after its DC and destroyed first, so it is taken out of the DC here.
    maskDc.SelectObject(old);
}

TEST_F(DcTest, BitBltCombinesSourceAndDestinationByRasterOperation)
{
    // The values are chosen so that the operations differ. In red, 0x0F with 0x33 gives 0x03 for
    // AND, 0x3F for OR and 0x3C for XOR.
    const COLORREF src = RGB(0x0F, 0xF0, 0x55);
    const COLORREF dst = RGB(0x33, 0x33, 0xFF);
    struct Case {
        const char* name;
        DWORD rop;
        COLORREF expected;
    };
    const Case cases[] = {
        {"SRCCOPY", SRCCOPY, src},
        {"SRCAND", SRCAND, RGB(0x03, 0x30, 0x55)},
        {"SRCPAINT", SRCPAINT, RGB(0x3F, 0xF3, 0xFF)},
        {"SRCINVERT", SRCINVERT, RGB(0x3C, 0xC3, 0xAA)},
        {"NOTSRCCOPY", NOTSRCCOPY, RGB(0xF0, 0x0F, 0xAA)},
        {"DSTINVERT", DSTINVERT, RGB(0xCC, 0xCC, 0x00)},
        {"BLACKNESS", BLACKNESS, kBlack},
        {"WHITENESS", WHITENESS, kWhite},
    };
    CDC srcDc;
    srcDc.CreateCompatibleDC(&m_dc);
    CBitmap srcBitmap;
    srcBitmap.CreateCompatibleBitmap(&m_dc, 2, 2);
    CBitmap* old = srcDc.SelectObject(&srcBitmap);
    srcDc.FillSolidRect(0, 0, 2, 2, src);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Painted afresh because the previous operation changed the middle pixels. The copy covers
        // (1, 1) to (2, 2), so (0, 0) and (3, 3) must keep this colour.
        m_dc.FillSolidRect(0, 0, 4, 4, dst);
        m_dc.BitBlt(1, 1, 2, 2, &srcDc, 0, 0, c.rop);
        EXPECT_EQ(Px(1, 1), c.expected);
        EXPECT_EQ(Px(2, 2), c.expected);
        EXPECT_EQ(Px(3, 3), dst);
        EXPECT_EQ(Px(0, 0), dst);
    }
    srcDc.SelectObject(old);
}

TEST_F(DcTest, BitBltIsCutToTheSourcePictureAndTheTarget)
{
    CDC srcDc;
    srcDc.CreateCompatibleDC(&m_dc);
    CBitmap srcBitmap;
    srcBitmap.CreateCompatibleBitmap(&m_dc, 4, 4);
    CBitmap* old = srcDc.SelectObject(&srcBitmap);
    srcDc.FillSolidRect(0, 0, 4, 4, kRed);
    // One odd pixel in the source's last corner shows which part of the picture arrived, not just
    // how much.
    srcDc.SetPixel(3, 3, kBlue);

    struct Case {
        const char* name;
        int x, y, srcX, srcY;
        CRect expectedInk;
        CPoint corner;   // where the source's blue corner pixel lands, if it does
    };
    // In the last case source column 0 belongs at x = 5 + 3 = 8 and the copy ends before x = 9, so
    // one column is left. Source row 0 belongs at y = 5 + 1 = 6, leaving rows 6 to 8. The blue
    // corner would fall outside.
    const Case cases[] = {
        {"off the top-left of the target", -2, -2, 0, 0, CRect(0, 0, 2, 2), CPoint(1, 1)},
        {"off the bottom-right of the target", 14, 14, 0, 0, CRect(14, 14, 16, 16), CPoint(-1, -1)},
        {"source beyond its picture", 5, 5, 2, 2, CRect(5, 5, 7, 7), CPoint(6, 6)},
        {"source before its picture", 5, 5, -3, -1, CRect(8, 6, 9, 9), CPoint(-1, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dc.FillSolidRect(0, 0, 16, 16, kWhite);
        m_dc.BitBlt(c.x, c.y, 4, 4, &srcDc, c.srcX, c.srcY, SRCCOPY);
        EXPECT_EQ(Ink(), c.expectedInk);
        if (c.corner.x >= 0) {
            EXPECT_EQ(Px(c.corner.x, c.corner.y), kBlue);
        }
        // A stray second copy of the corner pixel would show up here.
        EXPECT_EQ(Count(CRect(0, 0, 16, 16), kBlue), c.corner.x >= 0 ? 1 : 0);
    }
    srcDc.SelectObject(old);
}

TEST_F(DcTest, ClipRectanglesAndRegionsLimitDrawingAndSaveDcRestoresThem)
{
    CBrush red(kRed);
    const CRect all(0, 0, 16, 16);
    const int saved = m_dc.SaveDC();
    m_dc.IntersectClipRect(2, 2, 6, 6);
    // Clip rectangles narrow one another: (2, 2, 6, 6) and (4, 0, 16, 5) share (4, 2, 6, 5), which
    // is 2 x 3 pixels.
    m_dc.IntersectClipRect(4, 0, 16, 5);
    CRect box;
    EXPECT_EQ(m_dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(4, 2, 6, 5));
    m_dc.FillRect(&all, &red);
    EXPECT_EQ(Ink(), CRect(4, 2, 6, 5));
    EXPECT_EQ(Count(all, kRed), 2 * 3);

    // Takes the clipping off again; otherwise the white fill below would reach those six pixels
    // alone.
    ASSERT_TRUE(m_dc.RestoreDC(saved));
    m_dc.FillSolidRect(0, 0, 16, 16, kWhite);
    CRgn a, b, both;
    a.CreateRectRgn(0, 0, 2, 2);
    b.CreateRectRgn(10, 10, 12, 13);
    // CombineRgn writes into an existing region, so an empty one is made first.
    both.CreateRectRgn(0, 0, 0, 0);
    both.CombineRgn(&a, &b, RGN_OR);
    // Two separate rectangles cannot be described by one box, hence the complex result.
    EXPECT_EQ(m_dc.SelectClipRgn(&both), COMPLEXREGION);
    m_dc.FillRect(&all, &red);
    // The first rectangle has 2 x 2 pixels and the second 2 x 3.
    EXPECT_EQ(Count(all, kRed), 4 + 6);
    EXPECT_EQ(Px(11, 12), kRed);
    EXPECT_EQ(Px(5, 5), kWhite);

    // A null region removes the clip, and the fill reaches all 16 x 16 pixels.
    m_dc.SelectClipRgn(nullptr);
    m_dc.FillRect(&all, &red);
    EXPECT_EQ(Count(all, kRed), 256);
}

TEST_F(DcTest, SaveDcRestoresSelectedObjectsAndColours)
{
    CPen red(PS_SOLID, 1, kRed);
    CPen* defaultPen = m_dc.GetCurrentPen();
    const int saved = m_dc.SaveDC();
    m_dc.SelectObject(&red);
    m_dc.SetTextColor(kBlue);
    m_dc.SetBkMode(TRANSPARENT);
    m_dc.SaveDC();
    m_dc.SetTextColor(kRed);
    // -1 undoes the latest save alone: the text goes back from red to blue, while the pen and mode
    // set before that save stay.
    EXPECT_TRUE(m_dc.RestoreDC(-1));
    EXPECT_EQ(m_dc.GetTextColor(), kBlue);
    EXPECT_TRUE(m_dc.RestoreDC(saved));
    EXPECT_EQ(m_dc.GetCurrentPen(), defaultPen);
    EXPECT_EQ(m_dc.GetTextColor(), kBlack);
    EXPECT_EQ(m_dc.GetBkMode(), OPAQUE);
    // Restoring to a saved state uses it up, so the same number fails the second time.
    EXPECT_FALSE(m_dc.RestoreDC(saved));

    // What SelectStockObject hands back goes back in through SelectObject.
    CBrush* defaultBrush = m_dc.GetCurrentBrush();
    // The old object comes back as the general CGdiObject, and SelectObject has to work out from
    // it that a brush is meant.
    CGdiObject* old = m_dc.SelectStockObject(NULL_BRUSH);
    EXPECT_EQ(old, defaultBrush);
    EXPECT_TRUE(m_dc.GetCurrentBrush()->IsNull());
    m_dc.SelectObject(old);
    EXPECT_EQ(m_dc.GetCurrentBrush(), defaultBrush);
}

TEST_F(DcTest, DrawEdgePaintsTwoPixelBevels)
{
    const COLORREF light = RGB(223, 223, 223), hilight = kWhite, shadow = RGB(128, 128, 128), dark = kBlack;
    struct Case {
        const char* name;
        UINT edge;
        COLORREF outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    };
    // Sunken uses the same four colours as raised with the light falling the other way: dark tones
    // at the top left, light ones at the bottom right.
    const Case cases[] = {
        {"raised", EDGE_RAISED, light, dark, hilight, shadow},
        {"sunken", EDGE_SUNKEN, shadow, hilight, dark, light},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dc.FillSolidRect(0, 0, 16, 16, RGB(1, 2, 3));
        CRect r(2, 2, 10, 9);
        m_dc.DrawEdge(&r, c.edge, BF_RECT | BF_ADJUST);
        // BF_ADJUST takes the two-pixel border off each side, so the caller is left with the
        // inside.
        EXPECT_EQ(r, CRect(4, 4, 8, 7));
        EXPECT_EQ(Px(2, 2), c.outerTopLeft);
        EXPECT_EQ(Px(5, 2), c.outerTopLeft);
        EXPECT_EQ(Px(2, 6), c.outerTopLeft);
        // The bottom and right lines own the far corners.
        EXPECT_EQ(Px(9, 2), c.outerBottomRight);
        EXPECT_EQ(Px(2, 8), c.outerBottomRight);
        EXPECT_EQ(Px(9, 8), c.outerBottomRight);
        EXPECT_EQ(Px(3, 3), c.innerTopLeft);
        // The inner lines follow the same rule one pixel further in: the right one is column 8 and
        // the bottom one row 7.
        EXPECT_EQ(Px(8, 3), c.innerBottomRight);
        EXPECT_EQ(Px(3, 7), c.innerBottomRight);
        EXPECT_EQ(Px(4, 4), RGB(1, 2, 3));   // no BF_MIDDLE
        // Right and bottom are exclusive, so (10, 9) is already outside the bevel.
        EXPECT_EQ(Px(10, 9), RGB(1, 2, 3));
    }
}

// A wider bitmap with a 12-pixel Arial selected, so that a few words fit. The expected sizes are
// measured through the same DC, as they depend on the installed font.
class DcTextTest : public DcTest {
protected:
    DcTextTest() : DcTest(96, 40)
    {
        m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        m_dc.SelectObject(&m_font);
    }
    CFont m_font;
};

TEST_F(DcTextTest, TextOutDrawsWithinItsExtent)
{
    // Without a background fill, the ink found below is that of the letters themselves.
    m_dc.SetBkMode(TRANSPARENT);
    m_dc.SetTextColor(kRed);
    m_dc.TextOut(5, 4, CString("Wg|j"));
    const CSize extent = m_dc.GetTextExtent(CString("Wg|j"));
    const CRect box(5, 4, 5 + extent.cx, 4 + extent.cy);
    const CRect ink = Ink();
    ASSERT_FALSE(ink.IsRectEmpty());
    CRect both;
    // If the overlap of ink and box equals the ink, no pixel lies outside the box.
    both.IntersectRect(&ink, &box);
    EXPECT_EQ(both, ink);
    // Without anti-aliasing every drawn pixel has the text colour.
    EXPECT_EQ(Count(ink, kRed) + Count(ink, kWhite), ink.Width() * ink.Height());

    // Opaque mode fills the extent with the background colour.
    m_dc.FillSolidRect(0, 0, 96, 40, kWhite);
    m_dc.SetBkMode(OPAQUE);
    // Must follow the fill, because FillSolidRect has just set the background colour to white.
    m_dc.SetBkColor(kBlue);
    m_dc.TextOut(5, 4, CString("Wg|j"));
    // The blue cell is expected to fill the measured extent exactly, even where the letters do not
    // reach its edge.
    EXPECT_EQ(Ink(), box);
}

TEST_F(DcTextTest, TextIsWindows1252)
{
    const QFontMetrics fm(m_font.GetQFont());
    // In Windows-1252 the bytes 0x80 and 0xE9 are the euro sign and an accented e. The width must
    // equal what Qt measures for those two characters.
    EXPECT_EQ(m_dc.GetTextExtent(CString("\x80\xE9")).cx, fm.horizontalAdvance(QString::fromUtf8("\u20AC\u00E9")));
    m_dc.TextOut(0, 0, CString("\x80"));
    EXPECT_FALSE(Ink().IsRectEmpty());
}

TEST_F(DcTextTest, DrawTextPlacesLinesByFormat)
{
    TEXTMETRIC tm;
    ASSERT_TRUE(m_dc.GetTextMetrics(&tm));
    const CSize extent = m_dc.GetTextExtent(CString("Hello"));

    CRect calc(10, 5, 10, 5);
    // The returned value is the height of the text, one line here, and the rectangle grows from
    // empty to the measured extent with its top left corner kept.
    EXPECT_EQ(m_dc.DrawText(CString("Hello"), &calc, DT_SINGLELINE | DT_CALCRECT), tm.tmHeight);
    EXPECT_EQ(calc, CRect(10, 5, 10 + extent.cx, 5 + extent.cy));
    EXPECT_EQ(Ink(), CRect());   // measuring draws nothing

    // Word breaking puts each word that no longer fits on a line of its own.
    CRect narrow(0, 0, extent.cx + 2, 0);
    // The box has room for one "Hello" and 2 pixels more, so a space and a second word do not fit
    // and three lines result.
    EXPECT_EQ(m_dc.DrawText(CString("Hello Hello Hello"), &narrow, DT_WORDBREAK | DT_CALCRECT), 3 * tm.tmHeight);
    EXPECT_EQ(narrow.Height(), 3 * tm.tmHeight);
    // A word wider than the box stays whole on its line, or with the edit
    // control's breaking is cut by characters, every line within the box.
    CRect whole(0, 0, extent.cx / 2, 0);
    EXPECT_EQ(m_dc.DrawText(CString("Hello"), &whole, DT_WORDBREAK | DT_CALCRECT), tm.tmHeight);
    CRect cut(0, 0, extent.cx / 2, 0);
    const int cutHeight = m_dc.DrawText(CString("Hello Hello"), &cut, DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT);
    // Half the width of "Hello" forces at least two lines for each of the two words.
    EXPECT_GE(cutHeight, 4 * tm.tmHeight);
    EXPECT_LE(cut.Width(), extent.cx / 2);
    CRect lines(0, 0, 96, 0);
    // A carriage return with a line feed counts as one break, as does a line feed alone, so there
    // are three lines.
    EXPECT_EQ(m_dc.DrawText(CString("a\r\nb\nc"), &lines, DT_CALCRECT), 3 * tm.tmHeight);

    struct Case {
        const char* name;
        UINT format;
        CRect expected;   // where the whole line box lies
    };
    const CRect box(4, 2, 90, 38);
    // Half of the free space goes before the text: with an extent 28 wide, (86 - 28) / 2 = 29 is
    // added to 4, giving 33.
    const int cx = box.left + (box.Width() - extent.cx) / 2;
    const int cy = box.top + (box.Height() - extent.cy) / 2;
    const Case cases[] = {
        {"left top", DT_LEFT | DT_TOP | DT_SINGLELINE, CRect(4, 2, 4 + extent.cx, 2 + extent.cy)},
        {"right bottom", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, CRect(90 - extent.cx, 38 - extent.cy, 90, 38)},
        {"centred", DT_CENTER | DT_VCENTER | DT_SINGLELINE, CRect(cx, cy, cx + extent.cx, cy + extent.cy)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dc.FillSolidRect(0, 0, 96, 40, kWhite);
        // Set after the fill, which would otherwise turn it back to white and leave the line box
        // invisible.
        m_dc.SetBkColor(kBlue);   // opaque: the line box shows as blue
        CRect r(box);
        m_dc.DrawText(CString("Hello"), &r, c.format);
        EXPECT_EQ(Ink(), c.expected);
    }
}

TEST_F(DcTextTest, DrawTextIsClippedToItsRectangle)
{
    m_dc.SetBkMode(TRANSPARENT);
    // 20 pixels are far too few for this text, so it must be cut at the right edge instead of
    // running on.
    CRect r(10, 10, 30, 20);
    m_dc.DrawText(CString("A long line of words"), &r, DT_LEFT | DT_SINGLELINE);
    const CRect ink = Ink();
    ASSERT_FALSE(ink.IsRectEmpty());
    CRect both;
    both.IntersectRect(&ink, &r);
    EXPECT_EQ(both, ink);
}

TEST_F(DcTextTest, TabbedTextOutPutsRunsAtTheTabStops)
{
    m_dc.SetBkMode(TRANSPARENT);
    const int stops[] = {30, 60};
    struct Case {
        const char* name;
        int x, tabOrigin;
        int secondRunAt;   // device x of the run after the first tab
    };
    // A stop is counted from the tab origin, not from the text: 5 + 30 = 35 in the first case, and
    // 0 + 30 = 30 in the second, although the text starts at 10.
    const Case cases[] = {
        {"stops from the text's start", 5, 5, 35},
        {"stops from an origin left of the text", 10, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dc.FillSolidRect(0, 0, 96, 40, kWhite);
        const CSize extent = m_dc.TabbedTextOut(c.x, 0, CString("i\tI"), 2, stops, c.tabOrigin);
        // The extent is counted from where the text starts: in the first case 35 - 5 = 30 pixels
        // plus the width of the "I".
        EXPECT_EQ(extent.cx, c.secondRunAt - c.x + m_dc.GetTextExtent(CString("I")).cx);
        // Nothing between the two runs.
        const int firstRunEnd = c.x + m_dc.GetTextExtent(CString("i")).cx;
        // The gap must be white over the full bitmap height of 40 rows.
        EXPECT_EQ(Count(CRect(firstRunEnd, 0, c.secondRunAt, 40), kWhite), (c.secondRunAt - firstRunEnd) * 40);
        EXPECT_GT(Count(CRect(c.secondRunAt, 0, 96, 40), kBlack), 0);
    }
    // The two given stops serve the first two tabs. The third lands eight average character widths
    // beyond 60, and the "d" follows it.
    EXPECT_EQ(m_dc.GetTabbedTextExtent(CString("a\tb\tc\td"), 2, stops).cx,
              60 + 8 * QFontMetrics(m_font.GetQFont()).averageCharWidth() + m_dc.GetTextExtent(CString("d")).cx);
}

TEST(FontTableTest, ProgramFacesMapToInstalledStandIns)
{
    struct Case {
        const char* face;
        const char* family;
    };
    const Case cases[] = {
        {"MS Sans Serif", "Liberation Sans"}, {"ms sans serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},         {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},   {"Symbol", "DejaVu Sans"},
        {"No Such Face", "Liberation Sans"},  {"", "Liberation Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        // The first family that is missing skips the rest of the test, not just this face.
        if (!QFontDatabase::hasFamily(QString::fromLatin1(c.family)))
            GTEST_SKIP() << c.family << " is not installed";
        EXPECT_EQ(CFontTable::FamilyFor(c.face).toStdString(), c.family);
        LOGFONT lf{};
        lf.lfHeight = -12;
        std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", c.face);
        // QFontInfo tells which font Qt really uses, so this also catches a mapped family that is
        // replaced when the font is made.
        EXPECT_EQ(QFontInfo(CFontTable::MakeFont(lf)).family().toStdString(), c.family);
    }
}

// The Symbol face's double arrow at the prompts' 10 points, bold: an arrow
// whose head reaches above and below its two bars, not an "=".
TEST(FontTableTest, SymbolDoubleArrowDrawsWithItsHead)
{
    LOGFONT lf{};
    // 10 points at 96 dpi are 10 * 96 / 72 = 13.3 pixels, and the minus sign asks for character
    // height.
    lf.lfHeight = -13;
    lf.lfWeight = FW_BOLD;
    std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", "Symbol");
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(CFontTable::MakeFont(lf));
    painter.setPen(Qt::black);
    // The y of 16 is the baseline, which leaves room in the 24 rows for ink above and below.
    painter.drawText(4, 16, QString(QChar(0x21D2)));
    painter.end();
    // Rows with a long dark run are the bars; the head is dark beyond them.
    int firstBar = -1;
    int lastBar = -1;
    int firstInk = -1;
    int lastInk = -1;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = 0; x < image.width(); ++x) {
            // Counts dark pixels in a row and starts over at a light one; grey edges count as dark
            // below half brightness.
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest > 0) {
            firstInk = firstInk < 0 ? y : firstInk;
            lastInk = y;
        }
        // Five dark pixels side by side make a row part of a bar; shorter runs come from the
        // slanted head.
        if (longest >= 5) {
            firstBar = firstBar < 0 ? y : firstBar;
            lastBar = y;
        }
    }
    ASSERT_GE(firstBar, 0) << "nothing drawn";
    EXPECT_GT(lastBar, firstBar);
    // Ink above the first bar and below the last one is the head; an equals sign would have its
    // first and last ink in the bars themselves.
    EXPECT_LT(firstInk, firstBar);
    EXPECT_GT(lastInk, lastBar);
}

TEST(FontTableTest, HeightsAreCharacterOrCellHeightsInPixels)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    TEXTMETRIC tm;

    CFont em;
    em.CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&em);
    dc.GetTextMetrics(&tm);
    // A negative height means the characters without the internal leading, so 12 is expected after
    // taking that off.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 12);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_GT(tm.tmAveCharWidth, 0);

    CFont cell;
    cell.CreateFont(14, 0, 0, 0, FW_MEDIUM, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&cell);
    dc.GetTextMetrics(&tm);
    // A positive height is that of the whole cell, leading included. It may come out one pixel
    // smaller, but not larger than asked.
    EXPECT_LE(tm.tmHeight, 14);
    EXPECT_GE(tm.tmHeight, 13);

    // Points at a fixed 96 dpi: 8 points are 11 pixels.
    CFont points;
    // The size is in tenths of a point: 80 is 8 points, and 8 * 96 / 72 = 10.7 rounds to 11,
    // stored as a negative character height.
    points.CreatePointFont(80, "MS Sans Serif");
    LOGFONT lf;
    points.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -11);

    // A face nobody has still measures text.
    CFont missing;
    missing.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "No Such Face");
    dc.SelectObject(&missing);
    EXPECT_GT(dc.GetTextExtent(CString("abc")).cx, 0);
    dc.GetTextMetrics(&tm);
    EXPECT_GT(tm.tmHeight, 0);
}

TEST(BitmapTest, ReportsSizeAndDepth)
{
    CBitmap colour, mono;
    ASSERT_TRUE(colour.CreateCompatibleBitmap(nullptr, 10, 7));
    // One WORD holds a whole row, as 12 pixels at one bit each fit into 16 bits.
    const WORD rows[2] = {0xFFFF, 0x0000};
    ASSERT_TRUE(mono.CreateBitmap(12, 2, 1, 1, rows));
    BITMAP info;
    ASSERT_GT(colour.GetBitmap(&info), 0);
    EXPECT_EQ(info.bmWidth, 10);
    EXPECT_EQ(info.bmHeight, 7);
    EXPECT_EQ(info.bmBitsPixel, 32);
    ASSERT_GT(mono.GetBitmap(&info), 0);
    EXPECT_EQ(info.bmBitsPixel, 1);
    // 12 bits need 2 bytes, which is already a multiple of the 16-bit row alignment.
    EXPECT_EQ(info.bmWidthBytes, 2);
    // A width of 0 is refused both on a bitmap that is already made and on an empty one, which
    // stays without a handle.
    EXPECT_FALSE(colour.CreateCompatibleBitmap(nullptr, 0, 5));
    CBitmap empty;
    EXPECT_FALSE(empty.CreateCompatibleBitmap(nullptr, 0, 5));
    EXPECT_EQ(empty.GetSafeHandle(), nullptr);
}

}   // namespace
