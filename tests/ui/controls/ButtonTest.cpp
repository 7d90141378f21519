/*
 * Drives buttons with simulated mouse and key input and checks what their parent window receives,
 * how their check state moves and what they paint. The host window records WM_COMMAND and
 * WM_DRAWITEM messages in the order they arrive, and the tests compare those records with the
 * state read back from the button. Painting is checked by grabbing the widget, which also forces
 * the draw messages, so a test must grab before it looks at the newest draw record.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <vector>

#include "platform/ui/controls/Button.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Bitmap.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// One WM_COMMAND taken apart: the control's id from the low word of wParam, the notification code
// from the high word, and the sender's handle from lParam.
struct Command {
    UINT id;
    UINT code;
    HWND from;
};

// A parent that keeps the notifications of its controls and paints their
// owner-drawn faces: red while pressed, blue otherwise.
class CHostWnd : public CWnd {
public:
    std::vector<Command> commands;
    // Copies of the structures, oldest first. The tests read their plain fields later but leave
    // hDC alone, which is used just while the message is handled.
    std::vector<DRAWITEMSTRUCT> draws;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND) {
            commands.push_back({LOWORD(wParam), HIWORD(wParam), HWND(static_cast<std::uintptr_t>(lParam))});
            return 0;
        }
        if (message == WM_DRAWITEM) {
            auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            draws.push_back(*dis);
            // The two colours let a single grabbed pixel tell which state the parent was asked to
            // draw.
            dis->hDC->FillSolidRect(&dis->rcItem, (dis->itemState & ODS_SELECTED) ? RGB(255, 0, 0) : RGB(0, 0, 255));
            return TRUE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The host is a fixture member and the buttons are locals of the tests, so the buttons are
// destroyed before their parent.
class ButtonTest : public UiTest {
protected:
    void SetUp() override { ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, Rect(0, 0, 300, 200), nullptr)); }

    CButton* Make(CButton& button, DWORD style, UINT id, int y)
    {
        // EXPECT, because gtest's ASSERT macros return without a value and so cannot stand in a
        // function that returns a pointer.
        EXPECT_TRUE(button.Create("b", style | WS_VISIBLE, Rect(10, y, 80, 20), &host, id));
        return &button;
    }

    // Near the left edge, where a check box or radio button has its box.
    static void Click(CWnd& wnd) { QTest::mouseClick(wnd.GetWidget(), Qt::LeftButton, {}, QPoint(6, 10)); }

    static QRgb Pixel(CWnd& wnd, int x, int y) { return wnd.GetWidget()->grab().toImage().pixel(x, y) & 0xFFFFFF; }

    CHostWnd host;
};

TEST_F(ButtonTest, ClickReachesTheParentAsBnClickedWithTheButtonsHandle)
{
    CButton push;
    Make(push, BS_PUSHBUTTON, 301, 10);
    Click(push);
    // Space clicks a push button too, so the mouse and the keyboard give two equal notifications.
    QTest::keyClick(push.GetWidget(), Qt::Key_Space);
    ASSERT_EQ(host.commands.size(), 2u);
    for (const Command& c : host.commands) {
        EXPECT_EQ(c.id, 301u);
        EXPECT_EQ(c.code, BN_CLICKED);
        EXPECT_EQ(c.from, push.GetSafeHwnd());
    }

    host.commands.clear();
    push.EnableWindow(FALSE);
    // A disabled button swallows the click: the parent hears nothing.
    Click(push);
    EXPECT_TRUE(host.commands.empty());
}

TEST_F(ButtonTest, ChecksFollowTheButtonKind)
{
    // The check is set to before, the button is clicked once, and afterClick is what must be read
    // back.
    struct Case {
        const char* name;
        DWORD style;
        int before;
        int afterClick;
    };
    // Automatic kinds move their own check, while plain ones leave it to the parent. The
    // three-state row shows the wrap from the last state back to unchecked.
    const Case cases[] = {
        {"automatic check box checks", BS_AUTOCHECKBOX, BST_UNCHECKED, BST_CHECKED},
        {"automatic check box unchecks", BS_AUTOCHECKBOX, BST_CHECKED, BST_UNCHECKED},
        {"plain check box waits for the program", BS_CHECKBOX, BST_UNCHECKED, BST_UNCHECKED},
        {"three-state goes on from indeterminate", BS_AUTO3STATE, BST_INDETERMINATE, BST_UNCHECKED},
        {"automatic radio stays checked", BS_AUTORADIOBUTTON, BST_CHECKED, BST_CHECKED},
        {"plain radio waits for the program", BS_RADIOBUTTON, BST_UNCHECKED, BST_UNCHECKED},
        {"push button has no check", BS_PUSHBUTTON, BST_UNCHECKED, BST_UNCHECKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CButton button;
        Make(button, c.style, 310, 40);
        button.SetCheck(c.before);
        // Drops whatever creation and SetCheck may have sent, so that the count below belongs to
        // the click.
        host.commands.clear();
        Click(button);
        EXPECT_EQ(button.GetCheck(), c.afterClick);
        // One notification is due for each kind, even where the check did not move.
        ASSERT_EQ(host.commands.size(), 1u);
        EXPECT_EQ(host.commands[0].code, BN_CLICKED);
    }
}

TEST_F(ButtonTest, AutomaticRadioButtonClearsOnlyItsOwnGroup)
{
    // Two groups: a, b, c (a starts it) and d, e (d starts it).
    CButton a, b, c, d, e;
    // WS_GROUP opens a group that runs, in creation order, up to the next button with that style.
    // The order of these calls therefore decides who belongs together.
    Make(a, BS_AUTORADIOBUTTON | WS_GROUP, 401, 0);
    Make(b, BS_AUTORADIOBUTTON, 402, 20);
    Make(c, BS_RADIOBUTTON, 403, 40);
    Make(d, BS_AUTORADIOBUTTON | WS_GROUP, 404, 60);
    Make(e, BS_AUTORADIOBUTTON, 405, 80);
    a.SetCheck(BST_CHECKED);
    c.SetCheck(BST_CHECKED);   // not automatic: left alone
    d.SetCheck(BST_CHECKED);
    // Clears a, the other automatic button of the group. c is in the group but is not automatic,
    // and d is beyond the next WS_GROUP.
    Click(b);
    EXPECT_EQ(a.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(b.GetCheck(), BST_CHECKED);
    EXPECT_EQ(c.GetCheck(), BST_CHECKED);
    EXPECT_EQ(d.GetCheck(), BST_CHECKED);
    EXPECT_EQ(e.GetCheck(), BST_UNCHECKED);
    // The same from the second group: d is cleared while b, in the first, stays checked.
    Click(e);
    EXPECT_EQ(d.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(b.GetCheck(), BST_CHECKED);
}

TEST_F(ButtonTest, OwnerDrawnButtonPaintsThroughItsParent)
{
    CButton button;
    Make(button, BS_OWNERDRAW, 501, 10);
    // Must come first: the grab makes the button send the WM_DRAWITEM that the next lines examine.
    EXPECT_EQ(Pixel(button, 40, 10), 0x0000FFu);
    ASSERT_FALSE(host.draws.empty());
    // A copy, since later draws may reallocate the vector and would leave a reference dangling.
    const DRAWITEMSTRUCT first = host.draws.back();
    EXPECT_EQ(first.CtlType, ODT_BUTTON);
    EXPECT_EQ(first.CtlID, 501u);
    EXPECT_EQ(first.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(first.itemState, 0u);
    EXPECT_EQ(first.hwndItem, button.GetSafeHwnd());
    // The rectangle is in the button's own coordinates: 80 x 20 from its corner, not offset by its
    // place in the host.
    EXPECT_EQ(first.rcItem.right, 80);
    EXPECT_EQ(first.rcItem.bottom, 20);

    // Held down: a selection change, drawn selected.
    QTest::mousePress(button.GetWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Pixel(button, 40, 10), 0xFF0000u);
    EXPECT_EQ(host.draws.back().itemAction, ODA_SELECT);
    EXPECT_TRUE(host.draws.back().itemState & ODS_SELECTED);
    EXPECT_TRUE(button.GetState() & BST_PUSHED);
    QTest::mouseRelease(button.GetWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Pixel(button, 40, 10), 0x0000FFu);
    EXPECT_FALSE(host.draws.back().itemState & ODS_SELECTED);
    ASSERT_FALSE(host.commands.empty());
    EXPECT_EQ(host.commands.back().id, 501u);

    button.EnableWindow(FALSE);
    // The colour is ignored; the grab is there to force a paint in the disabled state.
    Pixel(button, 0, 0);
    EXPECT_TRUE(host.draws.back().itemState & ODS_DISABLED);

    // SetState shows it pressed without a click.
    host.commands.clear();
    button.EnableWindow(TRUE);
    button.SetState(TRUE);
    EXPECT_EQ(Pixel(button, 40, 10), 0xFF0000u);
    EXPECT_EQ(host.draws.back().itemAction, ODA_SELECT);
    button.SetState(FALSE);
    EXPECT_TRUE(host.commands.empty());
}

TEST_F(ButtonTest, CaptionIsWindowsText)
{
    CButton button;
    Make(button, BS_PUSHBUTTON, 601, 10);
    // Byte E9 is e-acute in Windows-1252. The widget must hold it as U+00E9, and reading it back
    // must give the single byte again.
    button.SetWindowText("Caf\xE9");
    EXPECT_EQ(qobject_cast<QAbstractButton*>(button.GetWidget())->text(), QString::fromUtf8("Caf\u00E9"));
    CString text;
    button.GetWindowText(text);
    EXPECT_STREQ(text, "Caf\xE9");
}

TEST_F(ButtonTest, BitmapButtonShowsItsPictureOnItsFaceAndKeepsItsCaption)
{
    // A green picture whose left half is the pictures' button-face grey.
    std::vector<unsigned> pixels(12 * 8, 0x00FF00);
    // Columns 0 to 5 of each 12-pixel row: in row 1 these are indexes 12 to 17.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 6; ++x)
            pixels[static_cast<std::size_t>(y * 12 + x)] = 0xC0C0C0;
    // Declared before the buttons, so the bitmap outlives the buttons that are given its handle.
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(12, 8, 1, 32, pixels.data()));
    CButton button;
    CButton plain;
    Make(button, BS_PUSHBUTTON | BS_BITMAP, 602, 10);
    // The same size but without BS_BITMAP: its face is the background that the picture's grey is
    // compared with.
    Make(plain, BS_PUSHBUTTON, 603, 40);
    button.SetWindowText("Page Down");
    // Returns the picture set before, here none; the call with nullptr further down gets this one
    // back.
    EXPECT_EQ(button.SetBitmap(static_cast<HBITMAP>(picture.GetSafeHandle())), nullptr);
    EXPECT_EQ(button.GetBitmap(), picture.GetSafeHandle());
    CString text;
    button.GetWindowText(text);
    EXPECT_STREQ(text, "Page Down");
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(button.GetWidget())->text().isEmpty()) << "the picture instead";

    const QImage shown = button.GetWidget()->grab().toImage();
    const QImage face = plain.GetWidget()->grab().toImage();
    int green = 0;
    int grey = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // The comparison adds 0 or 1. Exactly 48 green pixels mean the picture was drawn once
            // and unscaled.
            green += (shown.pixel(x, y) & 0xFFFFFF) == 0x00FF00u;
            // A grey pixel counts against the button just where the plain face differs, as the
            // face itself may happen to have that grey.
            grey += (shown.pixel(x, y) & 0xFFFFFF) == 0xC0C0C0u && (face.pixel(x, y) & 0xFFFFFF) != 0xC0C0C0u;
        }
    EXPECT_EQ(green, 6 * 8) << "the picture's own pixels, once";
    EXPECT_EQ(grey, 0) << "its grey shows the button's face";

    EXPECT_EQ(button.SetBitmap(nullptr), picture.GetSafeHandle());
    // Removing the picture brings the caption back to the widget, so it was kept while hidden.
    EXPECT_EQ(qobject_cast<QAbstractButton*>(button.GetWidget())->text(), QString("Page Down"));
    // A button without BS_BITMAP keeps its caption.
    plain.SetBitmap(static_cast<HBITMAP>(picture.GetSafeHandle()));
    EXPECT_EQ(plain.GetBitmap(), nullptr);
}

}   // namespace
