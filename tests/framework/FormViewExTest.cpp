/*
 * Tests the form view base class: the list of dirty rectangles, loading pictures into a shared
 * palette, composing and copying the buffer, dragging sprites, centring the form, help, colours,
 * demonstration data and the tip guide. Pictures are built as packed DIBs in memory and registered
 * by the fixture, and the first one a view loads fixes its palette and buffer size. Pixels go from
 * the background and sprites into the buffer, and from there to a window or device context. Tests
 * that need real windows put the view in a Host frame; the others use a view object alone.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "framework/FormViewEx.h"
#include "framework/Sprite.h"
#include "framework/StockBrushes.h"
#include "platform/base/Archive.h"
#include "platform/base/BitmapResources.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTables.h"

// Readable failure messages for the geometry types.
[[maybe_unused]] static void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
[[maybe_unused]] static void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
[[maybe_unused]] static void PrintTo(const CSize& s, std::ostream* os) { *os << "(" << s.cx << " x " << s.cy << ")"; }

namespace {

// Dialog templates. The classic dialog font's base units are 6 x 13, so
// 160 x 96 dialog units are 240 x 156 pixels.
constexpr UINT kFormDialog = 61101;
constexpr UINT kPictureDialog = 61102;
constexpr UINT kAnchorId = 1001;
constexpr UINT kOtherId = 1002;
constexpr UINT kFrameItemId = 1010;
constexpr int kFormWidth = 240;
constexpr int kFormHeight = 156;

// The anchor sits at (0, 0), so its position after centring is the form's own offset. The label at
// (40, 40) units lies at 40 * 6 / 4 = 60 and 40 * 13 / 8 = 65 pixels from it.
const DialogItemTemplate kFormItems[] = {
    {DialogControlKind::Static, "", kAnchorId, "", 0, 0, 8, 8, WS_CHILD | WS_VISIBLE, {}},
    {DialogControlKind::Static, "", kOtherId, "Label", 40, 40, 40, 8, WS_CHILD | WS_VISIBLE, {}},
};
const DialogItemTemplate kPictureItems[] = {
    {DialogControlKind::Static, "", kFrameItemId, "", 100, 80, 20, 20, WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, {}},
};
const DialogTemplate kDialogs[] = {
    {kFormDialog, "", 160, 96, nullptr, 0, 0, kFormItems, 2},
    {kPictureDialog, "", 160, 96, nullptr, 0, 0, kPictureItems, 1},
};
const CResourceModule kModule = {"FormViewExTest", kDialogs, 2, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

// Bitmap resources.
constexpr UINT kBackgroundBitmap = 61201;
constexpr UINT kSecondBitmap = 61202;
constexpr UINT kFourBitBitmap = 61203;
constexpr UINT kSpriteBitmap = 61204;
constexpr UINT kMissingBitmap = 61299;

// RGBQUAD keeps its bytes as blue, green, red, reserved, hence the reversed arguments.
constexpr RGBQUAD Rgb(int r, int g, int b) { return RGBQUAD{BYTE(b), BYTE(g), BYTE(r), 0}; }
// The first picture's colours: its indexes are the view palette's.
enum : BYTE { BLACK, WHITE, RED, GREEN, BLUE };
const std::vector<RGBQUAD> kViewColors = {Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(0, 255, 0),
                                          Rgb(0, 0, 255)};

// A packed DIB as a bitmap resource holds it: header, colours, rows
// bottom-up padded to 4 bytes.
std::vector<BYTE> PackedDib(int w, int h, int bitCount, const std::vector<RGBQUAD>& colors,
                            const std::function<BYTE(int, int)>& pixel)
{
    // Bits per row rounded up to whole 32-bit units: 6 pixels of 8 bits are 48, and (48 + 31) / 32
    // * 4 = 8 bytes; 8 pixels of 4 bits are 32, which need 4 bytes.
    const int stride = ((w * bitCount + 31) / 32) * 4;
    ByteWriter out;
    out.Dword(40)
        .Long(w)
        .Long(h)
        .Word(1)
        .Word(bitCount)
        .Dword(0)
        .Dword(stride * h)
        .Long(0)
        .Long(0)
        .Dword(static_cast<std::uint32_t>(colors.size()))
        .Dword(0);
    for (const RGBQUAD& c : colors)
        out.Byte(c.rgbBlue).Byte(c.rgbGreen).Byte(c.rgbRed).Byte(0);
    // pixel is called just for 8-bit pictures and inside the width; other depths get zero bytes,
    // which is why the 4-bit picture may pass a null function.
    for (int row = h - 1; row >= 0; --row)
        for (int x = 0; x < stride; ++x)
            out.Byte(bitCount == 8 && x < w ? pixel(x, row) : 0);
    return out.bytes();
}

QRgb Q(const RGBQUAD& c) { return qRgb(c.rgbRed, c.rgbGreen, c.rgbBlue); }

// Takes over as message box handler while it lives: texts are collected, no box appears and the
// answer is IDOK. The previous handler comes back in the destructor, so recorders must end in the
// reverse order of their creation.
class Recorder : public IMessageBoxHandler {
public:
    Recorder() : m_previous(GetMessageBoxHandler()) { SetMessageBoxHandler(this); }
    ~Recorder() override { SetMessageBoxHandler(m_previous); }
    int DoMessageBox(const char* text, UINT, UINT) override
    {
        texts.emplace_back(text);
        return IDOK;
    }
    std::vector<std::string> texts;

private:
    IMessageBoxHandler* m_previous;
};

// Exposes the view's hooks to the tests and counts calls to two of them. It lives on the stack or
// in a unique_ptr, so m_bAutoDelete is off; otherwise the view would also delete itself when its
// window goes.
class TestView : public CFormViewEx {
public:
    TestView(UINT templateId, UINT anchorId) : CFormViewEx(templateId, anchorId) { m_bAutoDelete = FALSE; }

    int GetHelpID() override { return static_cast<int>(GetTemplateId()); }
    // Counts each call, and hands over the list if the test has set one. The guide keeps the
    // pointer itself, so the array must outlive its use by the view.
    void SetupTipGuide() override
    {
        ++setupCalls;
        if (tips)
            SetTipList(tips, "Test", "continue");
    }
    void SerializeInitData(CArchive& ar) override
    {
        ++serializeCalls;
        loading = ar.IsLoading();
        ar >> demoText;
    }

    // Copies go to this window instead of the view.
    void UsePictureWnd(CWnd* wnd) { m_pPictureWnd = wnd; }

    TipEntry* tips = nullptr;
    int setupCalls = 0;
    int serializeCalls = 0;
    bool loading = false;
    CString demoText;
};

// A frame holding one form view that fills its client area.
struct Host {
    // Declared before the view, so it would be destroyed after it; the destructor closes the
    // window earlier, while both objects exist.
    CFrameWnd frame;
    std::unique_ptr<TestView> view;

    Host(UINT templateId, UINT anchorId, int clientWidth, int clientHeight)
    {
        frame.m_bAutoDelete = FALSE;
        frame.Create(nullptr, "Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300));
        view = std::make_unique<TestView>(templateId, anchorId);
        view->Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &frame, AFX_IDW_PANE_FIRST);
        frame.SetActiveView(view.get(), FALSE);
        ResizeClient(clientWidth, clientHeight);
    }
    ~Host()
    {
        if (frame.GetSafeHwnd())
            frame.DestroyWindow();
    }

    // Sets the frame's outer size so that the client area gets the wanted size: the non-client
    // insets are added on each side. RecalcLayout then fits the view into it, and posted messages
    // are delivered so that a caller sees the finished layout.
    void ResizeClient(int width, int height)
    {
        const RECT insets = frame.GetNonClientInsets();
        frame.MoveWindow(0, 0, width + insets.left + insets.right, height + insets.top + insets.bottom);
        frame.RecalcLayout();
        harness::DeliverPosted();
    }

    // Gives the control's top-left corner in the view's client coordinates, converted from the
    // screen. The number must belong to a control that exists in the form.
    CPoint PosOf(UINT id) const
    {
        CRect rect;
        view->GetDlgItem(static_cast<int>(id))->GetWindowRect(&rect);
        view->ScreenToClient(&rect);
        return rect.TopLeft();
    }
};

class FormViewExTest : public testing::Test {
protected:
    // Bitmaps are added first and registered last, since m_table.data() may change while the
    // vector grows. After that the table must stay as it is: the destructor unregisters by the
    // same address.
    FormViewExTest()
    {
        CResourceTables::Register(&kModule);
        AddBitmap(kBackgroundBitmap, PackedDib(20, 16, 8, kViewColors, [](int, int) { return RED; }));
        AddBitmap(kSecondBitmap, PackedDib(6, 4, 8, {Rgb(0, 250, 0), Rgb(250, 250, 250), Rgb(10, 0, 0)},
                                           [](int x, int) { return static_cast<BYTE>(x % 3); }));
        AddBitmap(kFourBitBitmap, PackedDib(8, 8, 4, std::vector<RGBQUAD>(16, Rgb(1, 2, 3)), nullptr));
        // Green with a white corner (the transparent index once mapped).
        AddBitmap(kSpriteBitmap,
                  PackedDib(6, 5, 8, kViewColors, [](int x, int y) { return x == 0 && y == 0 ? WHITE : GREEN; }));
        CBitmapResources::Register(m_table.data(), static_cast<int>(m_table.size()));
    }
    ~FormViewExTest() override
    {
        CBitmapResources::Unregister(m_table.data());
        CResourceTables::Unregister(&kModule);
        harness::DeliverPosted();
    }

    void AddBitmap(UINT id, std::vector<BYTE> bytes)
    {
        // Each picture has a vector of its own on the heap, so the address stored in the table
        // holds when m_bytes grows.
        m_bytes.push_back(std::make_unique<std::vector<BYTE>>(std::move(bytes)));
        m_table.push_back({id, nullptr, m_bytes.back()->data(), m_bytes.back()->size()});
    }

    std::vector<std::unique_ptr<std::vector<BYTE>>> m_bytes;
    std::vector<BitmapResource> m_table;
};

// The dirty list.

TEST_F(FormViewExTest, DirtyRectanglesMergeOnlyIntoTheNewestOne)
{
    TestView view(kFormDialog, kAnchorId);
    view.AddDirtyRect(CRect(0, 0, 10, 10));   // A
    view.AddDirtyRect(CRect(5, 5, 15, 15));   // B overlaps A
    // The union (0, 0, 15, 15) is stored in place of A.
    ASSERT_EQ(view.GetDirtyRectCount(), 1);
    EXPECT_EQ(view.GetDirtyRect(0), CRect(0, 0, 15, 15));

    view.AddDirtyRect(CRect(40, 40, 50, 50));   // C apart
    ASSERT_EQ(view.GetDirtyRectCount(), 2);
    EXPECT_EQ(view.GetDirtyRect(0), CRect(40, 40, 50, 50));

    view.AddDirtyRect(CRect(10, 10, 20, 20));   // D overlaps A+B, not C
    // D shares the area from 10 to 15 with A+B, but is compared with C alone, which is the newest;
    // with no overlap there it becomes an entry of its own at index 0 and the older ones move up.
    ASSERT_EQ(view.GetDirtyRectCount(), 3);
    EXPECT_EQ(view.GetDirtyRect(0), CRect(10, 10, 20, 20));
    EXPECT_EQ(view.GetDirtyRect(1), CRect(40, 40, 50, 50));
    EXPECT_EQ(view.GetDirtyRect(2), CRect(0, 0, 15, 15));
}

TEST_F(FormViewExTest, DirtyRectanglesThatOnlyTouchStaySeparateAndReversedOnesAreNormalized)
{
    TestView view(kFormDialog, kAnchorId);
    view.AddDirtyRect(CRect(0, 0, 10, 10));
    view.AddDirtyRect(CRect(10, 0, 20, 10));   // shares the edge x = 10
    // Right and bottom edges are exclusive, so rectangles that meet at x = 10 have no pixel in
    // common.
    EXPECT_EQ(view.GetDirtyRectCount(), 2);
    view.AddDirtyRect(CRect(25, 8, 12, 2));   // right-to-left, bottom-up
    ASSERT_EQ(view.GetDirtyRectCount(), 2);
    // Normalized, the third rectangle is (12, 2, 25, 8). It overlaps the newest entry (10, 0, 20,
    // 10), and their union is this one.
    EXPECT_EQ(view.GetDirtyRect(0), CRect(10, 0, 25, 10));
    view.ClearDirtyRects();
    EXPECT_EQ(view.GetDirtyRectCount(), 0);
}

// Pictures and the buffer.

TEST_F(FormViewExTest, SecondPictureKeepsTheFirstPicturesPaletteAndIsMappedToIt)
{
    TestView view(kFormDialog, kAnchorId);
    // The first picture decides both the five palette entries and the 20 x 16 buffer.
    std::unique_ptr<CDIB> first(view.LoadDIB(kBackgroundBitmap));
    ASSERT_TRUE(first);
    ASSERT_NE(view.GetViewPalette(), nullptr);
    ASSERT_NE(view.GetBuffer(), nullptr);

    std::unique_ptr<CDIB> second(view.LoadDIB(kSecondBitmap));
    ASSERT_TRUE(second);
    CDIBPalette* palette = view.GetViewPalette();
    // Still five entries, although the second picture brought three colours of its own.
    ASSERT_EQ(palette->GetEntryCount(), 5);
    PALETTEENTRY entries[5];
    palette->GetPaletteEntries(0, 5, entries);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].peRed, kViewColors[i].rgbRed);
        EXPECT_EQ(entries[i].peGreen, kViewColors[i].rgbGreen);
        EXPECT_EQ(entries[i].peBlue, kViewColors[i].rgbBlue);
        EXPECT_EQ(Q(second->GetColorTable()[i]), Q(kViewColors[i]));
    }
    // Near green, near white and near black become the palette's.
    const BYTE mapped[] = {GREEN, WHITE, BLACK};
    for (int x = 0; x < 6; ++x) {
        SCOPED_TRACE(x);
        // Row 2 stands for the others, since the picture's pixels depend on x alone. Index 0, the
        // near green (0, 250, 0), has become 3.
        EXPECT_EQ(*second->GetPixelAddress(x, 2), mapped[x % 3]);
    }
    // The buffer keeps the first picture's size.
    EXPECT_EQ(view.GetBuffer()->GetWidth(), 20);
    EXPECT_EQ(view.GetBuffer()->GetHeight(), 16);
}

TEST_F(FormViewExTest, PicturesThatCannotBeLoadedAreReportedAndLeaveNoBuffer)
{
    struct Case {
        UINT id;
        const char* message;
    };
    const Case cases[] = {
        {kMissingBitmap, "Failed to load DIB from resource"},
        {kFourBitBitmap, "Only 8-bpp DIBs are supported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TestView view(kFormDialog, kAnchorId);
        Recorder boxes;
        EXPECT_EQ(view.LoadDIB(c.id), nullptr);
        EXPECT_FALSE(view.LoadBackground(c.id));
        EXPECT_EQ(boxes.texts, (std::vector<std::string>{c.message, c.message}));
        EXPECT_EQ(view.GetBuffer(), nullptr);
        EXPECT_EQ(view.GetViewPalette(), nullptr);
        EXPECT_EQ(view.GetBackgroundDIB(), nullptr);
    }
}

TEST_F(FormViewExTest, ComposingDrawsTheBackgroundThenSpritesWithTheLowestZInFront)
{
    TestView view(kFormDialog, kAnchorId);
    ASSERT_TRUE(view.LoadBackground(kBackgroundBitmap));
    CSpriteZList list;
    view.SetSpriteList(&list);
    list.GetSink()->SetView(&view);
    auto* back = new CSprite;
    auto* front = new CSprite;
    for (CSprite* sprite : {back, front}) {
        ASSERT_TRUE(sprite->Load(kSpriteBitmap));
        // Mapping comes before the sprite is drawn, since transparency is decided by a palette
        // index, white here. The sprite's colours equal the view's, so its indexes do not change.
        view.MapDIBToPalette(sprite, FALSE);
        list.Insert(sprite);
    }
    // The back sprite blue, the front one green; both white at the corner.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            if (x || y)
                *back->GetPixelAddress(x, y) = BLUE;
    // The higher z is farther away. The back sprite covers x 2 to 7 and y 2 to 6, the front one x
    // 5 to 10 and y 4 to 8, so they overlap in x 5 to 7 and y 4 to 6.
    back->SetZ(60);
    front->SetZ(20);
    back->SetPosition(2, 2);
    front->SetPosition(5, 4);
    view.ComposeBuffer(nullptr);

    CDIB* buffer = view.GetBuffer();
    struct Case {
        int x, y;
        BYTE expected;
    };
    const Case cases[] = {
        {0, 0, RED},      // background
        {2, 2, RED},      // the back sprite's transparent corner
        {3, 3, BLUE},     // back sprite alone
        {5, 4, BLUE},     // the front sprite's transparent corner shows the back one
        {6, 5, GREEN},    // overlap: the front sprite wins
        {10, 8, GREEN},   // front sprite alone
        {11, 9, RED},     // past both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(*buffer->GetPixelAddress(c.x, c.y), c.expected);
    }

    // A clip recomposes only its own part.
    *view.GetBackgroundDIB()->GetPixelAddress(0, 0) = WHITE;
    *view.GetBackgroundDIB()->GetPixelAddress(15, 15) = WHITE;
    const CRect clip(10, 10, 20, 16);
    view.ComposeBuffer(&clip);
    // The background at (0, 0) is white by now, yet lies outside the clip, so the buffer keeps its
    // old red; (15, 15) is inside and is refreshed.
    EXPECT_EQ(*buffer->GetPixelAddress(0, 0), RED);
    EXPECT_EQ(*buffer->GetPixelAddress(15, 15), WHITE);
    // The view lets go of the list before the sprites in it are deleted.
    view.SetSpriteList(nullptr);
    list.DeleteAll();
}

TEST_F(FormViewExTest, MaskedCopyShadesEverythingOutsideTheMaskWithTheCheckerboard)
{
    TestView view(kFormDialog, kAnchorId);
    ASSERT_TRUE(view.LoadBackground(kBackgroundBitmap));

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap target;
    target.CreateBitmap(24, 20, 1, 32, nullptr);
    CBitmap* old = dc.SelectObject(&target);
    dc.FillSolidRect(0, 0, 24, 20, RGB(1, 2, 3));

    CRgn mask;
    mask.CreateRectRgn(4, 2, 8, 6);
    const CRect rect(1, 0, 9, 8);
    view.BlitBuffer(&rect, &mask, &dc);

    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            COLORREF expected = RGB(1, 2, 3);
            if (CRect(rect).PtInRect(CPoint(x, y))) {
                const bool inMask = x >= 4 && x < 8 && y >= 2 && y < 6;
                // The checkerboard starts at the copied area's corner.
                const bool shaded = ((x - rect.left) + (y - rect.top)) % 2 == 0;
                expected = inMask || !shaded ? RGB(255, 0, 0) : RGB(0, 0, 0);
            }
            EXPECT_EQ(dc.GetPixel(x, y), expected);
        }
    // The buffer itself carries the shading until it is composed again.
    EXPECT_EQ(*view.GetBuffer()->GetPixelAddress(1, 0), BLACK);
    EXPECT_EQ(*view.GetBuffer()->GetPixelAddress(2, 0), RED);
    // A bitmap must not be deleted while a device context has it selected, and target is destroyed
    // before dc.
    dc.SelectObject(old);
}

TEST_F(FormViewExTest, CopiesShowThePalettesCurrentColoursAndLeaveOutTheBuffersLastRowAndColumn)
{
    TestView view(kFormDialog, kAnchorId);
    ASSERT_TRUE(view.LoadBackground(kBackgroundBitmap));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap target;
    target.CreateBitmap(30, 30, 1, 32, nullptr);
    CBitmap* old = dc.SelectObject(&target);
    dc.FillSolidRect(0, 0, 30, 30, RGB(1, 2, 3));

    // A new colour for the palette's red entry shows without remapping.
    PALETTEENTRY orange{255, 128, 0, 0};
    view.GetViewPalette()->SetPaletteEntries(RED, 1, &orange);
    const CRect whole(0, 0, 30, 30);
    view.BlitBuffer(&whole, nullptr, &dc);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 128, 0));
    // Column 18 and row 14 are the last ones copied; column 19 and row 15 below keep the marker
    // colour.
    EXPECT_EQ(dc.GetPixel(18, 14), RGB(255, 128, 0));
    EXPECT_EQ(dc.GetPixel(19, 5), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetPixel(5, 15), RGB(1, 2, 3));

    // With a source point the buffer is read from there, not cut to it.
    dc.FillSolidRect(0, 0, 30, 30, RGB(1, 2, 3));
    const CRect rect(10, 10, 14, 13);
    // Four columns from 16 and three rows from 13 reach column 19 and row 15, so this copy does
    // include the buffer's last ones: the target pixel (13, 12) comes from (19, 15).
    const POINT source{16, 13};
    view.BlitBuffer(&rect, nullptr, &dc, CPoint(0, 0), &source);
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(255, 128, 0));
    EXPECT_EQ(dc.GetPixel(13, 12), RGB(255, 128, 0));
    EXPECT_EQ(dc.GetPixel(14, 10), RGB(1, 2, 3));
    dc.SelectObject(old);
}

TEST_F(FormViewExTest, RenderingTheWholeBackgroundRedrawsExactlyTheBackground)
{
    Host host(kPictureDialog, static_cast<UINT>(-1), 300, 200);
    TestView& view = *host.view;
    // The copies go into a plain window that shows only what was drawn
    // into it.
    CWnd screen;
    ASSERT_TRUE(screen.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 30), &view, 0x7777));
    view.UsePictureWnd(&screen);
    ASSERT_TRUE(view.LoadBackground(kBackgroundBitmap));
    // A small pending rectangle, which the full render must neither be limited to nor leave in the
    // list.
    view.AddDirtyRect(CRect(1, 1, 3, 3));
    const QImage before = harness::Grab(&screen);
    ASSERT_EQ(before.pixel(5, 5) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);

    // New background pixels everywhere: only a full render shows them all.
    CDIB* background = view.GetBackgroundDIB();
    // Writing straight into the background adds no dirty rectangle, so a render limited to the
    // list would miss most of the change.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
            *background->GetPixelAddress(x, y) = BLUE;
    view.RenderDirtyRects(nullptr, TRUE);
    EXPECT_EQ(view.GetDirtyRectCount(), 0);
    EXPECT_EQ(*view.GetBuffer()->GetPixelAddress(19, 15), BLUE);

    const QImage after = harness::Grab(&screen);
    ASSERT_EQ(after.size(), QSize(40, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // The copy leaves out the buffer's last column and row.
            if (x < 19 && y < 15) {
                EXPECT_EQ(after.pixel(x, y) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
            } else {
                EXPECT_EQ(after.pixel(x, y), before.pixel(x, y));
            }
        }
    // screen is destroyed before the view, so the view must forget it first.
    view.UsePictureWnd(nullptr);
}

TEST_F(FormViewExTest, ViewPaintsTheBufferAtItsTopLeftCorner)
{
    Host host(kPictureDialog, static_cast<UINT>(-1), 300, 200);
    TestView& view = *host.view;
    ASSERT_TRUE(view.LoadBackground(kBackgroundBitmap));
    const QImage shown = harness::Grab(&view);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(shown.pixel(18, 14) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
    EXPECT_NE(shown.pixel(25, 5) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
}

// Sprite dragging.

TEST_F(FormViewExTest, ClampingKeepsADraggedSpriteInsideTheBackground)
{
    TestView view(kFormDialog, kAnchorId);
    ASSERT_TRUE(view.LoadBackground(kBackgroundBitmap));   // 20 x 16
    CSprite sprite;
    sprite.Create(6, 4);
    struct Case {
        int x, y;
        CPoint expected;
    };
    // A sprite that overruns a side is set one pixel clear of it, so x = -5 gives 1 and x = 16
    // gives 13. A sprite that just fits is not moved: 14 + 6 = 20 and 12 + 4 = 16 are the
    // background's limits, and (0, 0) stays as well.
    const Case cases[] = {
        {-5, 6, CPoint(1, 6)},      // past the left edge
        {16, 6, CPoint(13, 6)},     // past the right edge: 20 - 6 - 1
        {4, -2, CPoint(4, 1)},      // past the top
        {4, 14, CPoint(4, 11)},     // past the bottom: 16 - 4 - 1
        {-3, 13, CPoint(1, 11)},    // a corner
        {14, 12, CPoint(14, 12)},   // exactly fitting at the bottom-right stays
        {0, 0, CPoint(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(view.ClampSpritePos(c.x, c.y, c.x + 6, c.y + 4, &sprite), c.expected);
    }
}

TEST_F(FormViewExTest, DraggingMovesTheSpriteByTheGrabOffsetAndDropsItUnclamped)
{
    Host host(kPictureDialog, static_cast<UINT>(-1), 300, 200);
    TestView& view = *host.view;
    ASSERT_TRUE(view.LoadBackground(kBackgroundBitmap));
    CSpriteZList list;
    view.SetSpriteList(&list);
    list.GetSink()->SetView(&view);
    auto* sprite = new CSprite;
    ASSERT_TRUE(sprite->Load(kSpriteBitmap));   // 6 x 5
    view.MapDIBToPalette(sprite, FALSE);
    list.Insert(sprite);
    sprite->SetPosition(8, 6);
    // Empties the list, so that the count checked below belongs to the drag alone.
    view.ClearDirtyRects();

    view.BeginSpriteDrag(sprite, 10, 9, nullptr);   // grabbed 2, 3 inside
    EXPECT_TRUE(view.IsDragging());
    EXPECT_EQ(view.GetGrabOffset(), CPoint(2, 3));
    EXPECT_EQ(CWnd::GetCapture(), &view);

    view.DragSpriteTo(5, 6);
    // The cursor less the grab offset: 5 - 2 = 3 and 6 - 3 = 3.
    EXPECT_EQ(CPoint(sprite->GetX(), sprite->GetY()), CPoint(3, 3));
    EXPECT_EQ(view.GetDirtyRectCount(), 0);   // drawn at once
    EXPECT_EQ(*view.GetBuffer()->GetPixelAddress(4, 4), GREEN);
    EXPECT_EQ(*view.GetBuffer()->GetPixelAddress(10, 8), RED);   // the old place is background again

    view.DragSpriteTo(1, 6);   // x would be -1
    EXPECT_EQ(sprite->GetX(), 1);
    view.DragSpriteTo(30, 6);   // right edge: 20 - 6 - 1
    // 30 - 2 = 28 would end at 34, past the width of 20, so the clamp gives 13.
    EXPECT_EQ(sprite->GetX(), 13);

    view.EndSpriteDrag(30, 6, TRUE);
    EXPECT_FALSE(view.IsDragging());
    EXPECT_EQ(view.GetDragSprite(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // A drop takes the position from the cursor as it is, 30 - 2 = 28, even outside the
    // background.
    EXPECT_EQ(CPoint(sprite->GetX(), sprite->GetY()), CPoint(28, 3));
    view.SetSpriteList(nullptr);
    list.DeleteAll();
}

TEST_F(FormViewExTest, ConfinedDragKeepsTheCursorNearTheWindowAndAnEndWithoutDropLeavesTheSprite)
{
    Host host(kPictureDialog, static_cast<UINT>(-1), 300, 200);
    TestView& view = *host.view;
    ASSERT_TRUE(view.LoadBackground(kBackgroundBitmap));
    CSprite sprite;
    ASSERT_TRUE(sprite.Load(kSpriteBitmap));
    sprite.SetPosition(4, 4);

    view.BeginSpriteDrag(&sprite, 6, 6, &view);
    CRect expected;
    view.GetWindowRect(&expected);
    expected.InflateRect(15, 15);
    RECT clip{};
    ASSERT_TRUE(GetClipCursor(&clip));
    EXPECT_EQ(CRect(clip), expected);

    view.DragSpriteTo(10, 9);
    view.EndSpriteDrag(40, 40, FALSE);
    // Still where the last DragSpriteTo put it, 10 - 2 and 9 - 2; the end point (40, 40) is
    // ignored without a drop.
    EXPECT_EQ(CPoint(sprite.GetX(), sprite.GetY()), CPoint(8, 7));
    ASSERT_TRUE(GetClipCursor(&clip));
    EXPECT_NE(CRect(clip), expected);
    // A point far off the window lies in the clip again, so the cursor is free.
    EXPECT_TRUE(CRect(clip).PtInRect(CPoint(-1000, -1000)));
}

// Centring.

TEST_F(FormViewExTest, FormIsCentredInTheFrameAndALargerFormGoesToTheTopLeft)
{
    Host host(kFormDialog, kAnchorId, 500, 400);
    // Available: the client area less 4 pixels each way; the form's centre
    // lies on its centre.
    const CPoint centred((500 - 4) / 2 - kFormWidth / 2, (400 - 4) / 2 - kFormHeight / 2);
    EXPECT_EQ(host.PosOf(kAnchorId), centred);
    // The other controls move with the anchor.
    const CPoint other = host.PosOf(kOtherId);
    EXPECT_EQ(other, CPoint(centred.x + 60, centred.y + 65));

    // Resizing the same way keeps the form in place.
    host.ResizeClient(500, 400);
    EXPECT_EQ(host.PosOf(kAnchorId), centred);

    // Smaller than the form both ways: aligned left and top.
    host.ResizeClient(200, 120);
    // The centring formula would give 196 / 2 - 120 = -22 and 116 / 2 - 78 = -20, which would push
    // the form's top-left part out of view, so zero is used.
    EXPECT_EQ(host.PosOf(kAnchorId), CPoint(0, 0));
    EXPECT_EQ(host.PosOf(kOtherId), CPoint(60, 65));
}

TEST_F(FormViewExTest, FormWithoutAnchorNeverMovesItsControls)
{
    // The number -1 stands for no anchor; the controls keep the places the template gives them,
    // however the frame is resized here.
    Host host(kFormDialog, static_cast<UINT>(-1), 500, 400);
    EXPECT_EQ(host.PosOf(kAnchorId), CPoint(0, 0));
    EXPECT_EQ(host.PosOf(kOtherId), CPoint(60, 65));
    host.ResizeClient(700, 500);
    host.view->CenterForm();
    EXPECT_EQ(host.PosOf(kOtherId), CPoint(60, 65));
    EXPECT_EQ(host.view->GetFormSize(), CSize(0, 0));   // never even measured
}

TEST_F(FormViewExTest, PictureAreaFramesTheBackgroundAndSizesTheForm)
{
    Host host(kPictureDialog, static_cast<UINT>(-1), 300, 200);
    TestView& view = *host.view;
    ASSERT_TRUE(view.LoadBackground(kBackgroundBitmap));   // 20 x 16
    view.CreatePictureArea(kFrameItemId);

    CWnd* picture = view.GetPictureWnd();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetDlgCtrlID(), CFormViewEx::kPictureControlId);
    CRect rect;
    picture->GetWindowRect(&rect);
    view.ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(4, 32, 24, 48));
    view.GetDlgItem(kFrameItemId)->GetWindowRect(&rect);
    view.ScreenToClient(&rect);
    // The frame leaves 4 pixels at the left and top of the picture and 3 at the right and bottom.
    // Its far corner (27, 51) then becomes the form size and the scrolling size.
    EXPECT_EQ(rect, CRect(0, 28, 27, 51));
    EXPECT_EQ(view.GetFormSize(), CSize(27, 51));
    EXPECT_EQ(view.GetTotalSize(), CSize(27, 51));

    // The picture control shows the buffer.
    const QImage shown = harness::Grab(picture);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(shown.pixel(18, 14) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
}

// Help, colours and demonstration data.

TEST_F(FormViewExTest, HelpOpensTheScreensContextUnlessOneIsGiven)
{
    Host host(kFormDialog, kAnchorId, 500, 400);
    CWinApp app;
    EXPECT_EQ(host.view->SendMessage(WM_COMMANDHELP, 0, 0), TRUE);
    // With a zero lParam the view takes its own help number, here the template number, and adds
    // 0x20000: 61101 + 131072 = 192173.
    EXPECT_EQ(app.GetLastHelpRequest().data, kFormDialog + 0x20000u);
    EXPECT_EQ(app.GetLastHelpRequest().command, HELP_CONTEXT);

    // A context that comes with the message is used as it stands, without the offset.
    host.view->SendMessage(WM_COMMANDHELP, 0, 0x10123);
    EXPECT_EQ(app.GetLastHelpRequest().data, 0x10123u);
    EXPECT_EQ(app.GetLastHelpRequest().count, 2);

    EXPECT_EQ(host.view->SendMessage(WM_HELPHITTEST, 0, 0), static_cast<LRESULT>(kFormDialog + 0x20000));
}

TEST_F(FormViewExTest, ControlsPaintOnGreyWithTheSharedGreyBrush)
{
    Host host(kFormDialog, kAnchorId, 500, 400);
    CWnd* label = host.view->GetDlgItem(kOtherId);
    ASSERT_NE(label, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const HBRUSH brush = SendCtlColor(label, &dc, CTLCOLOR_STATIC);
    EXPECT_EQ(brush, GetStockBrushes().GetBrushHandle(SC_GRAY));
    EXPECT_EQ(dc.GetBkColor(), RGB(192, 192, 192));
}

// Points the program folder at a temporary one with a system folder in it. The old value is saved
// in the initializer list, before the body changes it, and put back in the destructor so that
// later tests are not affected.
class DemoDataTest : public FormViewExTest {
protected:
    DemoDataTest() : m_oldFolder(GetProgramFolder())
    {
        std::filesystem::create_directory(m_dir.File("system"));
        SetProgramFolder(m_dir.path().c_str());
    }
    ~DemoDataTest() override { SetProgramFolder(m_oldFolder.c_str()); }

    std::string SystemFile(const char* name) const { return m_dir.File(std::string("system/") + name); }

    TempDir m_dir;
    std::string m_oldFolder;
};

TEST_F(DemoDataTest, DemoDataIsReadFromTheSystemFolderThroughTheView)
{
    TempDir::WriteAll(SystemFile("InitPType.dat"), ByteWriter().ShortString("demo").bytes());
    TestView view(kFormDialog, kAnchorId);
    Recorder boxes;
    // LoadInitData finds the file in the system folder, opens it and passes the archive to
    // SerializeInitData, which reads the string.
    EXPECT_TRUE(view.LoadInitData(CArchive::load, "InitPType.dat"));
    EXPECT_EQ(view.serializeCalls, 1);
    EXPECT_TRUE(view.loading);
    EXPECT_EQ(view.demoText, CString("demo"));
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(DemoDataTest, MissingOrLockedDemoFilesAreReportedAndNothingIsRead)
{
    TempDir::WriteAll(SystemFile("InitAnalyzer.dat"), ByteWriter().ShortString("x").bytes());
    CFile holder;   // another open holds the file exclusively
    // The file exists but cannot be opened while holder has it, which separates the second message
    // from the first, for a file that is not there.
    ASSERT_TRUE(holder.Open(SystemFile("InitAnalyzer.dat").c_str(), CFile::modeRead | CFile::shareExclusive));

    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"InitAttributes.dat", "Cannot find the demo init data file.\nPlease contact Quorvane."},
        {"InitAnalyzer.dat", "Cannot open the demo init data file.\nPlease contact Quorvane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TestView view(kFormDialog, kAnchorId);
        Recorder boxes;
        EXPECT_FALSE(view.LoadInitData(CArchive::load, c.file));
        // The hook must not run without an open archive, since it reads from it at once.
        EXPECT_EQ(view.serializeCalls, 0);
        EXPECT_EQ(boxes.texts, std::vector<std::string>{c.message});
    }
    holder.Close();
}

// The tip guide.

TEST_F(FormViewExTest, TourStartsOnceFromTheIntroductionAtTheFirstTipWithAText)
{
    // The entry with kEndDirection closes the list. The first entry has no text, so the tour
    // begins at index 1. The array is declared before the view, because the guide keeps a pointer
    // to it.
    TipEntry tips[] = {
        {10, 10, 0, nullptr, {{1, 1, 5, 5}}},
        {20, 20, 1, "Second", {{2, 2, 6, 6}, {7, 7, 9, 9}}},
        {0, 0, TipEntry::kEndDirection, nullptr, {}},
    };
    TestView view(kFormDialog, kAnchorId);
    view.tips = tips;
    view.OnInitialUpdate();
    CTipGuide* guide = view.GetTipGuide();
    ASSERT_NE(guide, nullptr);

    // TRUE asks for the tour with its introduction; FALSE, in the next test, for the mode without
    // it.
    view.StartTipGuide(TRUE);
    EXPECT_EQ(view.setupCalls, 1);
    EXPECT_EQ(guide->GetTipList(), tips);
    EXPECT_STREQ(guide->GetTitle(), "Test");
    EXPECT_STREQ(guide->GetAction(), "continue");
    EXPECT_EQ(guide->GetOwnerView(), &view);
    // The rectangles are emptied for the view to fill in.
    EXPECT_TRUE(CRect(tips[0].rects[0]).IsRectNull());
    EXPECT_TRUE(CRect(tips[1].rects[1]).IsRectNull());
    EXPECT_TRUE(guide->IsActive());
    EXPECT_TRUE(guide->IsIntroPending());
    EXPECT_FALSE(guide->IsPicked());
    EXPECT_EQ(guide->GetCurrentTip(), 1);
    EXPECT_TRUE(guide->IsBalloonShown());

    // Running already: neither a second start nor a restart does anything.
    view.StartTipGuide(TRUE);
    view.SendMessage(WM_RESTART_TIP_GUIDE);
    EXPECT_EQ(view.setupCalls, 1);

    // A resize hides the balloon and shows the same tip again.
    view.SuspendTipGuide();
    EXPECT_TRUE(view.IsTipGuideSuspended());
    EXPECT_FALSE(guide->IsBalloonShown());
    view.ResumeTipGuide();
    EXPECT_FALSE(view.IsTipGuideSuspended());
    EXPECT_TRUE(guide->IsBalloonShown());
    EXPECT_EQ(guide->GetCurrentTip(), 1);

    // Once the tour has ended a restart builds the list again.
    guide->SetActive(FALSE);
    view.OnRestartTipGuide(0, 0);
    EXPECT_EQ(view.setupCalls, 2);
    EXPECT_TRUE(guide->IsActive());
}

TEST_F(FormViewExTest, PickModeAndShowTipDriveTheGuideWithoutTheTour)
{
    TipEntry tips[] = {
        {20, 20, 1, "Only", {}},
        {0, 0, TipEntry::kEndDirection, nullptr, {}},
    };
    TestView view(kFormDialog, kAnchorId);
    view.tips = tips;
    view.OnInitialUpdate();
    CTipGuide* guide = view.GetTipGuide();

    view.StartTipGuide(FALSE);
    EXPECT_EQ(view.setupCalls, 1);
    EXPECT_FALSE(guide->IsIntroPending());

    // The tip is chosen before OnShowTip, which gets just the pointer position and shows the
    // current one.
    guide->SetCurrentTip(0);
    view.OnShowTip(120, 80);
    EXPECT_EQ(guide->GetPointerPos(), CPoint(120, 80));
    EXPECT_TRUE(guide->IsBalloonShown());

    // Without a shown balloon a resize has nothing to hide.
    guide->HideTip();
    view.SuspendTipGuide();
    // The flag stays off because no balloon was hidden, and a later resume has none to bring back.
    EXPECT_FALSE(view.IsTipGuideSuspended());
}

}   // namespace
