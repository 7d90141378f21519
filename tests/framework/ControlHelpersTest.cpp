/*
 * Exercises small helper functions through their visible effects: text in a buffer, a button's
 * caption, greyed menu items, help messages that reach a parent, and the current cursor. Two
 * fixtures build a real window for the helper to work on and destroy it in their destructors,
 * delivering posted messages while the member objects still exist. The menu fixture also sets the
 * application's main window, because EnableMainMenuItem is given only a text and a flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BasicAdvancedText.h"
#include "framework/ChildHelpRouting.h"
#include "framework/MainMenuItems.h"
#include "framework/NumberedLine.h"
#include "framework/PointingCursor.h"
#include "platform/base/BitmapResources.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/core/Menu.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/support/ByteWriter.h"

namespace {

TEST(NumberedLineTest, NumbersBelowTenAreLedByTwoBlanks)
{
    struct Case {
        int number;
        const char* text;
        const char* expected;
    };
    // One digit gets two blanks, not one, so "  9." is a character wider than "10."; from 10 on
    // nothing is added. An empty text still leaves the tab after the number.
    const Case cases[] = {
        {3, "Arts", "  3.\tArts"},         {9, "Arts", "  9.\tArts"}, {10, "Arts", "10.\tArts"},
        {123, "Science", "123.\tScience"}, {0, "", "  0.\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        char out[64];
        // The text goes into the caller's buffer and the same pointer comes back, so a call can
        // stand directly as an argument.
        EXPECT_EQ(FormatNumberedLine(c.number, c.text, out), out);
        EXPECT_STREQ(out, c.expected);
    }
}

class ButtonTextTest : public testing::Test {
protected:
    ButtonTextTest()
    {
        // The ASSERT macros cannot be used in a constructor, so a failed creation is reported here
        // but does not stop the fixture.
        EXPECT_TRUE(m_host.Create("host", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr));
        EXPECT_TRUE(m_button.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, RECT{10, 10, 110, 40}, &m_host, 950));
    }
    ~ButtonTextTest() override
    {
        // The button is a child of the host, so its window goes with this one.
        m_host.DestroyWindow();
        harness::DeliverPosted();
    }
    CString Caption() const
    {
        CString text;
        m_button.GetWindowText(text);
        return text;
    }

    CWnd m_host;
    CButton m_button;
};

TEST_F(ButtonTextTest, SetNamesTheLayoutTheButtonSwitchesTo)
{
    SetBasicAdvancedText(&m_button, TRUE);
    EXPECT_STREQ(Caption(), "Basic <<");
    SetBasicAdvancedText(&m_button, FALSE);
    EXPECT_STREQ(Caption(), "Advanced >>");
}

TEST_F(ButtonTextTest, ToggleSwitchesOnTheCaptionsLastCharacter)
{
    struct Case {
        const char* before;
        const char* after;
        BOOL basic;
    };
    // A last character '>' gives "Basic <<" and TRUE; anything else, even an empty caption, gives
    // "Advanced >>" and FALSE. "Twelve long>" has exactly 12 characters, so its '>' is still read,
    // while "More options >>" is read as "More options".
    const Case cases[] = {
        {"Advanced >>", "Basic <<", TRUE},
        {"Basic <<", "Advanced >>", FALSE},
        {">", "Basic <<", TRUE},
        {"", "Advanced >>", FALSE},
        // Only 12 characters are read: the '>' at the end is never seen.
        {"More options >>", "Advanced >>", FALSE},
        {"Twelve long>", "Basic <<", TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        m_button.SetWindowText(c.before);
        EXPECT_EQ(ToggleBasicAdvancedText(&m_button), c.basic);
        EXPECT_STREQ(Caption(), c.after);
    }
}

class MainMenuTest : public testing::Test {
protected:
    MainMenuTest()
    {
        // The frame is a member of the fixture, so it must not delete itself when its window is
        // destroyed.
        m_frame.m_bAutoDelete = FALSE;
        EXPECT_TRUE(m_frame.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        m_menu.CreateMenu();
        // The second "View" shows that the search ends at the first match. The long title has 20
        // characters, one more than are read.
        for (const char* title : {"&User", "View", "Component", "A title of twenty ch", "View"}) {
            CMenu popup;
            popup.CreatePopupMenu();
            popup.AppendMenu(MF_STRING, 100, "Item");
            // Detach hands the popup over to the menu bar; otherwise the local CMenu would destroy
            // it at the end of each pass.
            m_menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), title);
        }
        m_frame.SetMenu(&m_menu);
        m_app.m_pMainWnd = &m_frame;
    }
    ~MainMenuTest() override
    {
        m_app.m_pMainWnd = nullptr;
        // Destroying a window also destroys the menu attached to it, and m_menu still owns this
        // one, so it is taken off first.
        m_frame.SetMenu(nullptr);
        m_frame.DestroyWindow();
        harness::DeliverPosted();
    }

    // Greyed flags of the top-level items, in order.
    std::vector<bool> Greyed() const
    {
        std::vector<bool> greyed;
        // Items are read by position because two share a text. For a popup the state also holds
        // its item count in the high byte, which the mask removes.
        for (UINT pos = 0; pos < m_menu.GetMenuItemCount(); ++pos)
            greyed.push_back((m_menu.GetMenuState(pos, MF_BYPOSITION) & MF_GRAYED) != 0);
        return greyed;
    }

    CWinApp m_app;
    CFrameWnd m_frame;
    CMenu m_menu;
};

TEST_F(MainMenuTest, OnlyTheFirstItemWithExactlyThatTextChanges)
{
    EnableMainMenuItem("View", FALSE);
    EXPECT_EQ(Greyed(), (std::vector<bool>{false, true, false, false, false}));
    EnableMainMenuItem("View", TRUE);
    EXPECT_EQ(Greyed(), (std::vector<bool>(5, false)));
    // "View" was enabled again above, so the one greyed item is the result of this call. The
    // ampersand is part of the text compared.
    EnableMainMenuItem("&User", FALSE);
    EXPECT_EQ(Greyed(), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(MainMenuTest, TextNoTopLevelItemHasChangesNothing)
{
    // Case, the missing ampersand, and a title longer than the 19
    // characters read all miss.
    for (const char* text : {"view", "User", "Help", "A title of twenty ch", ""}) {
        SCOPED_TRACE(text);
        // All items start enabled, so disabling makes a wrong match visible as a greyed item.
        EnableMainMenuItem(text, FALSE);
        EXPECT_EQ(Greyed(), (std::vector<bool>(5, false)));
    }
}

// Counts the help requests it hears.
class CHelpWnd : public CWnd {
public:
    std::vector<LPARAM> helps;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The request ends here with TRUE, an answer the sender can check. The lParam is kept to
        // tell the requests apart.
        if (message == WM_HELP) {
            helps.push_back(lParam);
            return TRUE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(ChildHelpRoutingTest, HelpInADirectChildReachesTheWindow)
{
    CHelpWnd screen;
    ASSERT_TRUE(screen.Create("screen", WS_POPUP, RECT{0, 0, 200, 200}, nullptr));
    CWnd first;
    CWnd second;
    ASSERT_TRUE(first.Create("", WS_CHILD, RECT{0, 0, 10, 10}, &screen, 1));
    ASSERT_TRUE(second.Create("", WS_CHILD, RECT{20, 0, 30, 10}, &screen, 2));
    CWnd grandchild;
    ASSERT_TRUE(grandchild.Create("", WS_CHILD, RECT{0, 0, 5, 5}, &first, 3));

    // Before routing is set up, a child's help request does not reach the parent, so 11 must not
    // appear in the list.
    first.SendMessage(WM_HELP, 0, 11);
    EXPECT_TRUE(screen.helps.empty());

    RouteChildHelpToParent(&screen);
    // The parent's answer also comes back through the child as the result of SendMessage.
    EXPECT_EQ(first.SendMessage(WM_HELP, 0, 12), TRUE);
    second.SendMessage(WM_HELP, 0, 13);
    // Only the direct children pass it on; other messages go on as before.
    grandchild.SendMessage(WM_HELP, 0, 14);
    first.SetWindowText("still a window");
    // 11 came before the routing and 14 from a grandchild, so just these two remain, in the order
    // sent.
    EXPECT_EQ(screen.helps, (std::vector<LPARAM>{12, 13}));
    CString text;
    first.GetWindowText(text);
    EXPECT_STREQ(text, "still a window");
    screen.DestroyWindow();
}

TEST(PointingCursorTest, RegistersCursor436FromItsBitmapResource)
{
    // A 32 x 32 8-bit picture: white with a black dot at the fingertip.
    ByteWriter out;
    out.Dword(40).Long(32).Long(32).Word(1).Word(8).Dword(0).Dword(32 * 32).Long(0).Long(0).Dword(2).Dword(0);
    out.Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0).Byte(0).Byte(0).Byte(0).Byte(0);
    // A bitmap with a positive height stores its bottom row first, so row 31 is written first.
    // Rows of 32 one-byte pixels are already a multiple of four bytes and need no padding. The dot
    // in column 10 of row 1 is the hot spot expected below.
    for (int row = 31; row >= 0; --row)
        for (int x = 0; x < 32; ++x)
            out.Byte(row == 1 && x == 10 ? 1 : 0);
    const std::vector<BYTE> dib = out.bytes();
    const BitmapResource table[] = {{IDC_POINTING_HAND, nullptr, dib.data(), dib.size()}};

    const BitmapResource* before = FindBitmapResource(IDC_POINTING_HAND);
    // The refusal can be checked only when the process has not already registered a bitmap under
    // this id.
    if (!before) {
        EXPECT_FALSE(RegisterPointingCursor());
    }
    CBitmapResources::Register(table, 1);
    EXPECT_TRUE(RegisterPointingCursor());
    // The table points to local data and must leave the registry before the test ends. Loading the
    // cursor after this shows that it does not depend on the table.
    CBitmapResources::Unregister(table);
    const HCURSOR cursor = AfxLoadCursor(IDC_POINTING_HAND);
    ASSERT_NE(cursor, nullptr);
    CPoint hotSpot;
    EXPECT_TRUE(GetCursorPicture(cursor, &hotSpot));
    EXPECT_EQ(hotSpot, CPoint(10, 1));

    SetPointingCursor();
    EXPECT_EQ(GetCursor(), cursor);
    // The current cursor outlives the test, so the arrow is put back for whatever runs next.
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

}   // namespace
