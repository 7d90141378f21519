/*
 * Checks the edit control in its single-line and multi-line forms: text in and out, selection,
 * typing limits, read-only and password styles, and the notifications sent to the parent. Text is
 * set both by the program and by simulated keys, since the two differ: a limit or the read-only
 * style stops typing but not SetWindowText. Offsets and lengths are those of the Windows text, in
 * which a line break is two characters and an accented letter one byte.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// Keeps just the notification codes, so a test with two edits tells them apart by what it did
// last, not by sender.
class CNotifyHost : public CWnd {
public:
    std::vector<UINT> codes;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND) {
            codes.push_back(HIWORD(wParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// An edit whose left presses are heard and, unless passed on, kept from
// the field (a display-only edit).
class CPressEdit : public CEdit {
public:
    // While false, the press ends in the handler and the field does not see it.
    bool m_bPassOn = false;
    int m_nPresses = 0;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point)
    {
        ++m_nPresses;
        if (m_bPassOn)
            CEdit::OnLButtonDown(nFlags, point);
    }
    DECLARE_MESSAGE_MAP()
};

// This entry is what routes the press to OnLButtonDown, which does not override a virtual method.
BEGIN_MESSAGE_MAP(CPressEdit, CEdit)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class EditTest : public UiTest {
protected:
    void SetUp() override { ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, Rect(0, 0, 300, 200), nullptr)); }

    CEdit* Make(CEdit& edit, DWORD style, UINT id = 801)
    {
        // Edits of one test lie on the same spot, which does no harm as keys and clicks are sent
        // to a given widget.
        EXPECT_TRUE(edit.Create(style | WS_VISIBLE | WS_BORDER, Rect(10, 10, 200, 24), &host, id));
        return &edit;
    }

    CNotifyHost host;
};

TEST_F(EditTest, PasswordIsShownMaskedAndReadPlain)
{
    CEdit edit;
    Make(edit, ES_PASSWORD | ES_AUTOHSCROLL);
    edit.SetWindowText("secret");
    // One mask character for each of the six letters; GetWindowText below still gives the real
    // text.
    EXPECT_STREQ(edit.GetDisplayText(), "******");
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "secret");
    EXPECT_EQ(edit.GetPasswordChar(), '*');

    CEdit plain;
    Make(plain, ES_AUTOHSCROLL, 802);
    plain.SetWindowText("shown");
    EXPECT_STREQ(plain.GetDisplayText(), "shown");
    EXPECT_EQ(plain.GetPasswordChar(), 0);
}

TEST_F(EditTest, ChangesAndFocusReachTheParent)
{
    CEdit edit;
    CEdit other;
    Make(edit, ES_AUTOHSCROLL);
    Make(other, ES_AUTOHSCROLL, 802);
    // Setting the text from the program notifies the parent once, just as each typed key does.
    edit.SetWindowText("a");
    EXPECT_EQ(host.codes, std::vector<UINT>{EN_CHANGE});
    host.codes.clear();
    QTest::keyClicks(edit.GetWidget(), "bc");
    EXPECT_EQ(host.codes, (std::vector<UINT>{EN_CHANGE, EN_CHANGE}));
    EXPECT_STREQ(edit.GetText(), "abc");

    // Focus moves are reported while the window is active, and PumpFor lets the events that carry
    // them arrive.
    QApplication::setActiveWindow(host.GetWidget());
    edit.SetFocus();
    PumpFor(10);
    // Drops the notices of the first focus change, so the first code left must come from edit
    // losing the focus.
    host.codes.clear();
    other.SetFocus();
    PumpFor(10);
    ASSERT_FALSE(host.codes.empty());
    EXPECT_EQ(host.codes.front(), EN_KILLFOCUS);
}

TEST_F(EditTest, LimitCutsTypingButNotTheProgramsText)
{
    CEdit edit;
    Make(edit, ES_AUTOHSCROLL);
    edit.LimitText(3);
    QTest::keyClicks(edit.GetWidget(), "abcdef");
    EXPECT_STREQ(edit.GetText(), "abc");
    // Eleven characters pass a limit of 3, and the limit itself stays in force.
    edit.SetWindowText("longer text");
    EXPECT_STREQ(edit.GetText(), "longer text");
    EXPECT_EQ(edit.GetLimitText(), 3u);

    // A line break counts as its two characters.
    CEdit lines;
    Make(lines, ES_MULTILINE | ES_WANTRETURN, 802);
    lines.LimitText(5);
    QTest::keyClicks(lines.GetWidget(), "ab");
    QTest::keyClick(lines.GetWidget(), Qt::Key_Return);
    // "ab" and the line break use 4 of the 5 characters, so c fits and d is refused, which sends
    // EN_MAXTEXT last.
    QTest::keyClicks(lines.GetWidget(), "cd");
    EXPECT_STREQ(lines.GetText(), "ab\r\nc");
    EXPECT_EQ(host.codes.back(), EN_MAXTEXT);
}

TEST_F(EditTest, SelectionIsReplaced)
{
    struct Case {
        int start;
        int end;
        const char* insert;
        const char* result;
    };
    // In the last row the end is cut from 50 to 11, so "rld" is replaced and "hello wo" stays.
    const Case cases[] = {
        {0, 5, "HELLO", "HELLO world"},
        {6, -1, "there", "hello there"},   // -1: to the end
        {3, 3, "X", "helXlo world"},       // a caret inserts
        {0, -1, "", ""},                   // all
        {8, 50, "!", "hello wo!"},         // an end past the text is the end
    };
    CEdit edit;
    Make(edit, ES_AUTOHSCROLL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Set anew for each row, and before SetSel, so that no row builds on the one before.
        edit.SetWindowText("hello world");
        edit.SetSel(c.start, c.end);
        edit.ReplaceSel(c.insert);
        EXPECT_STREQ(edit.GetText(), c.result);
    }
    edit.SetWindowText("hello world");
    edit.SetSel(2, 7);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 7);
    // The short form packs start into the low word and end into the high one: 2 + 7 * 65536 =
    // 458754.
    EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELPARAM(2, 7)));
}

TEST_F(EditTest, MultiLineTextKeepsCrLf)
{
    CEdit edit;
    Make(edit, ES_MULTILINE | ES_AUTOVSCROLL);
    edit.SetWindowText("one\r\ntwo");
    EXPECT_STREQ(edit.GetText(), "one\r\ntwo");
    EXPECT_EQ(edit.GetLineCount(), 2);
    // The offsets count CR at 3 and LF at 4, so the second line begins at 5.
    edit.SetSel(5, 8);   // "two", after the CR LF
    edit.ReplaceSel("2");
    EXPECT_STREQ(edit.GetText(), "one\r\n2");
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    // The caret stands after the inserted character: 5 + 1 = 6.
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 6);
}

TEST_F(EditTest, ReadOnlyEditTakesNoTyping)
{
    CEdit edit;
    Make(edit, ES_READONLY | ES_AUTOHSCROLL);
    edit.SetWindowText("fixed");
    QTest::keyClicks(edit.GetWidget(), "xyz");
    EXPECT_STREQ(edit.GetText(), "fixed");
    edit.SetReadOnly(FALSE);
    EXPECT_EQ(edit.GetStyle() & ES_READONLY, 0u) << "the style follows";
    // Puts the caret at the end of the five letters, so that the typed character is appended.
    edit.SetSel(5, 5);
    QTest::keyClicks(edit.GetWidget(), "!");
    EXPECT_STREQ(edit.GetText(), "fixed!");
    edit.SetReadOnly(TRUE);
    EXPECT_NE(edit.GetStyle() & ES_READONLY, 0u);
}

TEST_F(EditTest, TextIsWindows1252BothWays)
{
    CEdit edit;
    Make(edit, ES_AUTOHSCROLL);
    edit.SetWindowText("\x80 5 \xE9");
    EXPECT_EQ(static_cast<QLineEdit*>(edit.GetWidget())->text(), QString::fromUtf8("\u20AC 5 \u00E9"));
    // The other direction: text put in through Qt comes out as one Windows-1252 byte, and the
    // length counts that byte, not the two of UTF-8.
    static_cast<QLineEdit*>(edit.GetWidget())->setText(QString::fromUtf8("\u00FC"));
    EXPECT_STREQ(edit.GetText(), "\xFC");
    EXPECT_EQ(edit.GetWindowTextLength(), 1);
}

TEST_F(EditTest, PressesTheHandlerKeepsLeaveTheCaretAlone)
{
    for (const bool passOn : {false, true}) {
        SCOPED_TRACE(passOn);
        CPressEdit edit;
        edit.m_bPassOn = passOn;
        Make(edit, ES_AUTOHSCROLL);
        edit.SetWindowText("hello");
        // The caret starts at 0, away from where the click would put it.
        edit.SetSel(0, 0);
        // Far to the right of the short text: a press that is passed on moves the caret to the
        // end, offset 5.
        QTest::mouseClick(edit.GetWidget(), Qt::LeftButton, {}, QPoint(190, 12));
        EXPECT_EQ(edit.m_nPresses, 1);
        // Starts at -1, a value no selection has, so that GetSel must be seen to write it.
        int start = -1;
        int end = -1;
        edit.GetSel(start, end);
        EXPECT_EQ(start, passOn ? 5 : 0);
    }
}

}   // namespace
