/*
 * Tests the control that shows a palette picture on a form view: its size and place after SetDib,
 * the colours it paints, and its placement beside a rectangle. The fixture builds bitmaps in
 * memory, registers them with a one-control dialog, loads a background into the view and attaches
 * the control to the dialog item. The background has to come first, because it gives the view the
 * palette to which later pictures are mapped.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <ostream>
#include <vector>

#include "framework/DibStatic.h"
#include "framework/FormViewEx.h"
#include "platform/base/BitmapResources.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/support/ByteWriter.h"

// Readable failure messages for the geometry types.
[[maybe_unused]] static void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
[[maybe_unused]] static void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
[[maybe_unused]] static void PrintTo(const CSize& s, std::ostream* os) { *os << "(" << s.cx << " x " << s.cy << ")"; }

namespace {

constexpr UINT kDialog = 61301;
constexpr UINT kPictureId = 1101;
constexpr UINT kBackgroundBitmap = 61311;
constexpr UINT kPicture = 61312;

// The picture control, 20 x 13 pixels at (30, 26) in the classic dialog font.
const DialogItemTemplate kItems[] = {
    {DialogControlKind::Static, "", kPictureId, "", 20, 16, 13, 8, WS_CHILD | WS_VISIBLE, {}},
};
const DialogTemplate kDialogs[] = {{kDialog, "", 200, 120, nullptr, 0, 0, kItems, 1}};
const CResourceModule kModule = {"DibStaticTest", kDialogs, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

// An 8-bit packed DIB, colours given as 0xRRGGBB.
std::vector<BYTE> PackedDib(int w, int h, const std::vector<unsigned>& colors, BYTE (*pixel)(int x, int y))
{
    // Rows are padded to four bytes: a width of 10 gives (10 + 3) & ~3 = 12, so the loop below
    // writes two zero bytes after each row.
    const int stride = (w + 3) & ~3;
    ByteWriter out;
    out.Dword(40)
        .Long(w)
        .Long(h)
        .Word(1)
        .Word(8)
        .Dword(0)
        .Dword(stride * h)
        .Long(0)
        .Long(0)
        .Dword(static_cast<std::uint32_t>(colors.size()))
        .Dword(0);
    // Colour table entries are stored blue first, so 0xFF0000 becomes the bytes 00 00 FF 00.
    for (unsigned c : colors)
        out.Byte(c & 0xFF).Byte((c >> 8) & 0xFF).Byte((c >> 16) & 0xFF).Byte(0);
    // The positive height in the header means bottom-up rows, so the last picture row is written
    // first.
    for (int row = h - 1; row >= 0; --row)
        for (int x = 0; x < stride; ++x)
            out.Byte(x < w ? pixel(x, row) : 0);
    return out.bytes();
}

class TestView : public CFormViewEx {
public:
    // The view is a fixture member and must not delete itself when its window goes.
    TestView() : CFormViewEx(kDialog, static_cast<UINT>(-1)) { m_bAutoDelete = FALSE; }
};

class DibStaticTest : public testing::Test {
protected:
    DibStaticTest()
    {
        CResourceTables::Register(&kModule);
        m_background = PackedDib(40, 30, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}, [](int, int) { return BYTE(1); });
        // Left half blue, right half near green.
        m_picture = PackedDib(10, 6, {0x0000F0, 0x10F010}, [](int x, int) { return BYTE(x < 5 ? 0 : 1); });
        // The entries hold pointers into the two vectors, so those must stay unchanged while the
        // table is registered.
        m_table[0] = {kBackgroundBitmap, nullptr, m_background.data(), m_background.size()};
        m_table[1] = {kPicture, nullptr, m_picture.data(), m_picture.size()};
        CBitmapResources::Register(m_table, 2);

        m_frame.m_bAutoDelete = FALSE;
        m_frame.Create(nullptr, "Pictures", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300));
        m_view.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 380, 260), &m_frame, AFX_IDW_PANE_FIRST);
        m_frame.RecalcLayout();
        m_view.LoadBackground(kBackgroundBitmap);
        m_static.SubclassDlgItem(kPictureId, &m_view);
    }
    // Destroying the frame first takes the child windows down while m_view and m_static still
    // exist; the registered tables go after the windows that were built from them.
    ~DibStaticTest() override
    {
        m_frame.DestroyWindow();
        CBitmapResources::Unregister(m_table);
        CResourceTables::Unregister(&kModule);
        harness::DeliverPosted();
    }

    // GetWindowRect answers in screen coordinates; the conversion makes the result comparable with
    // template positions in the view.
    CRect PlaceOf(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        m_view.ScreenToClient(&rect);
        return rect;
    }

    std::vector<BYTE> m_background;
    std::vector<BYTE> m_picture;
    BitmapResource m_table[2] = {};
    CFrameWnd m_frame;
    TestView m_view;
    CDibStatic m_static;
};

TEST_F(DibStaticTest, PictureOfTheControlsOwnSizeLeavesTheControlWhereItIs)
{
    CDIB picture;
    ASSERT_TRUE(picture.Create(20, 13));
    const CRect before = PlaceOf(m_static);
    // From dialog units: 20 * 6 / 4 = 30, 16 * 13 / 8 = 26, and the width 13 * 6 / 4 = 19.5 rounds
    // up to 20.
    ASSERT_EQ(before, CRect(30, 26, 50, 39));
    m_static.SetDib(&picture, &m_view);
    EXPECT_EQ(PlaceOf(m_static), before);
    EXPECT_EQ(m_static.GetDibClientRect(), CRect(0, 0, 20, 13));
}

TEST_F(DibStaticTest, PictureOfAnotherSizeResizesTheControlInPlace)
{
    std::unique_ptr<CDIB> picture(m_view.LoadDIB(kPicture));
    ASSERT_TRUE(picture);
    m_static.SetDib(picture.get(), &m_view);
    EXPECT_EQ(PlaceOf(m_static), CRect(30, 26, 40, 32));
    EXPECT_EQ(m_static.GetDibClientRect(), CRect(0, 0, 10, 6));
    EXPECT_EQ(m_static.GetDib(), picture.get());
    EXPECT_EQ(m_static.GetOwnerView(), &m_view);
}

TEST_F(DibStaticTest, ControlShowsThePictureInTheViewPalettesColours)
{
    std::unique_ptr<CDIB> picture(m_view.LoadDIB(kPicture));
    ASSERT_TRUE(picture);
    m_static.SetDib(picture.get(), &m_view);
    const QImage shown = harness::Grab(&m_static);
    ASSERT_EQ(shown.size(), QSize(10, 6));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // The mask drops alpha. The picture's 0x0000F0 and 0x10F010 appear as the background
            // palette's pure blue and pure green, its nearest entries.
            EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFF, x < 5 ? 0x0000FFu : 0x00FF00u);
        }
    // The picture went through the buffer's top-left corner.
    EXPECT_EQ(*m_view.GetBuffer()->GetPixelAddress(0, 0), 3);
    EXPECT_EQ(*m_view.GetBuffer()->GetPixelAddress(9, 5), 2);
    // Column 10 lies just past the 10-pixel picture, so it still has background index 1.
    EXPECT_EQ(*m_view.GetBuffer()->GetPixelAddress(10, 0), 1);
}

TEST_F(DibStaticTest, PlacingRightOfARectangleKeepsTheTopAndTheSize)
{
    const RECT other = {10, 100, 50, 120};
    m_static.PlaceRightOf(&other, &m_view);
    // The left edge lands at 125, which is 75 past the rectangle's right edge of 50; its vertical
    // range of 100 to 120 plays no part.
    EXPECT_EQ(PlaceOf(m_static), CRect(125, 26, 145, 39));
}

}   // namespace
