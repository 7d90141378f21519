/*
 * Creates the framework's combo box, edit, panel, view and modeless dialog as windows on a popup
 * host or a frame, acts on them by calls, messages or harness input, and checks the state they end
 * in. The fixture registers the dialog templates before a test starts and drops them once the host
 * window is gone. The controls are locals of the tests, so they are destroyed before the fixture
 * and its host.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/BkgndPanelCtrl.h"
#include "framework/ExactComboBox.h"
#include "framework/FormViewEx.h"
#include "framework/ModelessDlg.h"
#include "framework/ReadOnlyEdit.h"
#include "platform/base/BitmapResources.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/support/ByteWriter.h"

namespace {

constexpr UINT kModelessDialog = 61401;
constexpr UINT kViewDialog = 61402;
constexpr UINT kBackgroundBitmap = 61411;

const DialogTemplate kDialogs[] = {
    {kModelessDialog, "From the template", 120, 60, nullptr, 0, WS_POPUP | WS_CAPTION, nullptr, 0},
    {kViewDialog, "", 200, 120, nullptr, 0, 0, nullptr, 0},
};
// The 2 is the number of entries in kDialogs and has to grow with the array.
const CResourceModule kModule = {"CustomControlsTest", kDialogs, 2, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

class CustomControlsTest : public testing::Test {
protected:
    // A constructor cannot use ASSERT_TRUE, which returns from its function, so a host that fails
    // to open is only reported.
    CustomControlsTest()
    {
        CResourceTables::Register(&kModule);
        EXPECT_TRUE(m_host.Create("host", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 300}, nullptr));
    }
    ~CustomControlsTest() override
    {
        // The host goes before its templates are unregistered, and posted messages are delivered
        // last so that none is left for the next test.
        m_host.DestroyWindow();
        CResourceTables::Unregister(&kModule);
        harness::DeliverPosted();
    }

    CWnd m_host;
};

// The items test, Test, other, Test lie at 0 to 3. A search begins one past the start and wraps at
// the end, so "Test" gives 3 when searched from 1, and 1 when searched from 3.
TEST_F(CustomControlsTest, ExactComboFindsTheItemWhoseTextMatchesCaseIncluded)
{
    CExactComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VISIBLE, RECT{10, 10, 150, 200}, &m_host, 901));
    for (const char* item : {"test", "Test", "other", "Test"})
        combo.AddString(item);
    struct Case {
        int start;
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {-1, "Test", 1},                                             // the platform's search meets "test" first
        {-1, "test", 0},     {-1, "TEST", CB_ERR}, {1, "Test", 3},   // on from after the start
        {3, "Test", 1},                                              // round past the end
        {0, "test", 0},                                              // the start itself comes last
        {-1, "oth", CB_ERR}, {-1, "", CB_ERR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.text);
        EXPECT_EQ(combo.FindStringExact(c.start, c.text), c.expected);
    }

    // Item 2 is selected first, so a failed search that cleared or moved the selection would show.
    combo.SetCurSel(2);
    EXPECT_EQ(combo.SelectStringExact(-1, "TEST"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.SelectStringExact(-1, "Test"), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
}

TEST_F(CustomControlsTest, ExactComboComparesOnlyTheFirst31CharactersOfAnItem)
{
    CExactComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VISIBLE, RECT{10, 10, 150, 200}, &m_host, 901));
    // Item and search text are the same 40 characters, yet nothing is found: an item cut to 31
    // characters cannot equal a text of 40.
    const std::string longName(40, 'x');
    combo.AddString(longName.c_str());
    EXPECT_EQ(combo.FindStringExact(-1, longName.c_str()), CB_ERR);
}

// Knows when it has been deleted.
class CTrackedModelessDlg : public CModelessDlg {
public:
    // The flag belongs to the caller and must outlive the dialog, whose destructor writes to it.
    CTrackedModelessDlg(CString caption, CWnd* parent, bool* deleted)
        : CModelessDlg(kModelessDialog, std::move(caption), parent), m_pDeleted(deleted)
    {
    }
    ~CTrackedModelessDlg() override { *m_pDeleted = true; }

private:
    bool* m_pDeleted;
};

TEST_F(CustomControlsTest, ModelessDialogTakesItsCaptionAndDeletesItselfWhenClosed)
{
    struct Case {
        const char* caption;
        const char* shown;
    };
    // An empty caption leaves the template's own standing.
    const Case cases[] = {{"Career details", "Career details"}, {"", "From the template"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        bool deleted = false;
        // Made with new and not deleted here, because the dialog frees itself after it is closed.
        auto* dialog = new CTrackedModelessDlg(c.caption, &m_host, &deleted);
        ASSERT_TRUE(dialog->Create());
        // The handle is kept now because the dialog pointer dangles once the posted messages are
        // delivered.
        const HWND hWnd = dialog->GetSafeHwnd();
        CString caption;
        dialog->GetWindowText(caption);
        EXPECT_STREQ(caption, c.shown);
        EXPECT_EQ(dialog->GetOwnerWindow(), &m_host);
        // Centred over its parent.
        RECT host{};
        RECT placed{};
        m_host.GetWindowRect(&host);
        dialog->GetWindowRect(&placed);
        // One pixel of slack covers the half lost when an odd sum is divided by two.
        EXPECT_NEAR((placed.left + placed.right) / 2, (host.left + host.right) / 2, 1);
        EXPECT_NEAR((placed.top + placed.bottom) / 2, (host.top + host.bottom) / 2, 1);

        ::SendMessage(hWnd, WM_CLOSE);
        harness::DeliverPosted();
        EXPECT_TRUE(deleted);
        EXPECT_FALSE(IsWindow(hWnd));
    }
}

TEST_F(CustomControlsTest, ReadOnlyEditIgnoresPressesAndFocusAndShowsTheArrow)
{
    CReadOnlyEdit edit;
    ASSERT_TRUE(edit.Create(ES_MULTILINE | WS_VISIBLE, RECT{10, 10, 200, 100}, &m_host, 902));
    edit.SetWindowText("Some words to show");
    // The caret is put at 0 so that a press reaching the edit, which would move it or select a
    // word, shows in GetSel.
    edit.SetSel(0, 0);
    harness::Click(&m_host, CPoint(60, 20));
    harness::DoubleClick(&m_host, CPoint(60, 20));
    harness::Click(&m_host, CPoint(60, 20), harness::MouseButton::Right);
    EXPECT_NE(CWnd::GetFocus(), &edit);
    int start = -1;
    int end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);

    // With the cross set beforehand, the arrow found below can only come from the edit's answer to
    // WM_SETCURSOR.
    SetCursor(LoadCursor(nullptr, IDC_CROSS));
    EXPECT_TRUE(
        edit.SendMessage(WM_SETCURSOR, static_cast<WPARAM>(static_cast<std::intptr_t>(edit.GetSafeHwnd())), HTCLIENT));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(CustomControlsTest, ReadOnlyEditAddsTheScrollBarOnlyWhenTheTextOutgrowsTheFormatRect)
{
    CReadOnlyEdit edit;
    // The control is 200 by 100 pixels, the numbers the rectangles below are worked out from.
    ASSERT_TRUE(edit.Create(ES_MULTILINE | WS_VISIBLE, RECT{10, 10, 210, 110}, &m_host, 902));
    constexpr int kMargin = 4;
    edit.FitFormatRect("Short.", kMargin);
    EXPECT_FALSE(edit.GetStyle() & WS_VSCROLL);
    EXPECT_EQ(edit.GetFormatRect(), CRect(kMargin, kMargin, 200 - kMargin, 100 - kMargin));

    // Exactly as many lines as fit: still no scroll bar.
    const int fitting = (100 - 2 * kMargin) / edit.GetLineHeight();
    CString lines;
    for (int i = 0; i < fitting; ++i)
        lines += i ? "\nline" : "line";
    // Makes sure that no line wraps at the inner width of 192, as the count would then no longer
    // be the one meant.
    ASSERT_EQ(edit.CountTextLines(lines, 200 - 2 * kMargin), fitting);
    edit.FitFormatRect(lines, kMargin);
    EXPECT_FALSE(edit.GetStyle() & WS_VSCROLL);

    lines += "\none more";
    edit.FitFormatRect(lines, kMargin);
    EXPECT_TRUE(edit.GetStyle() & WS_VSCROLL);
    // The scroll bar's width comes off the right side only: with a bar of 17 pixels the right edge
    // is 200 - 17 - 4 = 179.
    EXPECT_EQ(edit.GetFormatRect(),
              CRect(kMargin, kMargin, 200 - GetSystemMetrics(SM_CXVSCROLL) - kMargin, 100 - kMargin));
}

// An 8-bit packed DIB of one colour, for a view palette.
std::vector<BYTE> OneColourDib(int w, int h)
{
    // DIB rows are padded to a multiple of four bytes, so a width of 41 takes 44.
    const int stride = (w + 3) & ~3;
    ByteWriter out;
    // The BITMAPINFOHEADER in field order; the 2 near its end is the number of colours that
    // follow.
    out.Dword(40).Long(w).Long(h).Word(1).Word(8).Dword(0).Dword(stride * h).Long(0).Long(0).Dword(2).Dword(0);
    // Colour table entries are stored blue, green, red, reserved, so the first is RGB(192, 128,
    // 64). Every pixel is index 0, which leaves the second unused.
    out.Byte(0x40).Byte(0x80).Byte(0xC0).Byte(0).Byte(0x10).Byte(0x20).Byte(0x30).Byte(0);
    for (int i = 0; i < stride * h; ++i)
        out.Byte(0);
    return out.bytes();
}

class TestView : public CFormViewEx {
public:
    // Auto-deletion is off because the view lives on the stack and must not delete itself when its
    // window goes.
    TestView() : CFormViewEx(kViewDialog, static_cast<UINT>(-1)) { m_bAutoDelete = FALSE; }
};

TEST_F(CustomControlsTest, PanelErasesWithThePaletteOfTheViewItLiesOn)
{
    // The resource table points at these bytes, so they have to stay in place until the table is
    // unregistered.
    std::vector<BYTE> dib = OneColourDib(40, 30);
    const BitmapResource table[] = {{kBackgroundBitmap, nullptr, dib.data(), dib.size()}};
    CBitmapResources::Register(table, 1);
    CFrameWnd frame;
    frame.m_bAutoDelete = FALSE;
    ASSERT_TRUE(frame.Create(nullptr, "Palette", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
    TestView view;
    ASSERT_TRUE(view.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 380, 260), &frame, AFX_IDW_PANE_FIRST));
    ASSERT_TRUE(view.LoadBackground(kBackgroundBitmap));
    ASSERT_NE(view.GetViewPalette(), nullptr);

    CBkgndPanelCtrl onView;
    ASSERT_TRUE(onView.Create("", WS_CHILD | WS_VISIBLE, RECT{5, 5, 50, 30}, &view, 903));
    // The dialog is a child or popup of the view, so a panel on it must look past its direct
    // parent to find the view.
    CDialog dialog(kModelessDialog, &view);
    ASSERT_TRUE(dialog.Create(kModelessDialog, &view));
    CBkgndPanelCtrl onDialog;
    ASSERT_TRUE(onDialog.Create("", WS_CHILD | WS_VISIBLE, RECT{5, 5, 50, 30}, &dialog, 904));
    CBkgndPanelCtrl elsewhere;
    ASSERT_TRUE(elsewhere.Create("", WS_CHILD | WS_VISIBLE, RECT{5, 5, 50, 30}, &m_host, 905));

    struct Case {
        const char* name;
        CBkgndPanelCtrl* panel;
        CFormViewEx* view;
    };
    const Case cases[] = {{"on the view", &onView, &view},
                          {"on a dialog of the view", &onDialog, &view},
                          {"on a plain window", &elsewhere, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.panel->FindOwningView(), c.view);
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        // Each case has a new DC, so this is the palette it starts with, and a panel without a
        // view must leave it selected.
        CPalette* before = dc.GetCurrentPalette();
        c.panel->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()));
        if (c.view)
            EXPECT_EQ(dc.GetCurrentPalette(), static_cast<CPalette*>(view.GetViewPalette()));
        else
            EXPECT_EQ(dc.GetCurrentPalette(), before);
    }
    // Windows are destroyed before the bitmap is unregistered, while the locals they use still
    // exist.
    dialog.DestroyWindow();
    frame.DestroyWindow();
    CBitmapResources::Unregister(table);
}

}   // namespace
