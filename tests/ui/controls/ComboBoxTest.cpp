/*
 * Checks the combo box's list, selection, search, sizes, text encoding and colours against the
 * results of the Windows messages it stands for, with CB_ERR for a bad index or a failed search.
 * Most of it calls the combo's methods directly; user input is simulated where the parent's
 * notifications matter, and painted pixels are counted for the colours. The hosts are the combo's
 * parents: one records notification codes and senders, the other answers the colour question. The
 * colour test works without the fixture and so does its own cleaning up.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/core/MessageMap.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Brush.h"
#include "platform/ui/draw/Dc.h"
#include "tests/support/ComboBoxTexts.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// Records the WM_COMMAND notifications. Entry i of codes and of senders describe the same one
// until a test clears just one of the two.
class CNotifyHost : public CWnd {
public:
    std::vector<UINT> codes;
    std::vector<HWND> senders;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND) {
            codes.push_back(HIWORD(wParam));
            senders.push_back(HWND(static_cast<std::uintptr_t>(lParam)));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ComboBoxTest : public UiTest {
protected:
    void SetUp() override { ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, Rect(0, 0, 300, 300), nullptr)); }

    CComboBox* Make(CComboBox& combo, DWORD style, const std::vector<const char*>& items = {})
    {
        // The 200 in the rectangle is the dropped height; the closed field has its own height.
        // Items are added after creation, when CBS_SORT already applies.
        EXPECT_TRUE(combo.Create(style | WS_VISIBLE | WS_VSCROLL, Rect(10, 20, 150, 200), &host, 901));
        for (const char* item : items)
            combo.AddString(item);
        return &combo;
    }

    CNotifyHost host;
};

TEST_F(ComboBoxTest, SortedComboInsertsInAlphabeticalPlaceIgnoringCase)
{
    CComboBox sorted;
    Make(sorted, CBS_DROPDOWNLIST | CBS_SORT, {"pear", "Apple", "fig", "apple", "Banana"});
    // "Apple" and "apple" compare equal, and the later one goes after the earlier.
    EXPECT_EQ(ComboBoxTexts(sorted), (std::vector<std::string>{"Apple", "apple", "Banana", "fig", "pear"}));
    // Goes after Apple, apple and Banana and before fig, which is index 3.
    EXPECT_EQ(sorted.AddString("Cherry"), 3);
    // InsertString puts the item where it is told, sorted or not.
    EXPECT_EQ(sorted.InsertString(0, "zebra"), 0);
    // -1 appends: the list holds seven items by now, so the new index is 7.
    EXPECT_EQ(sorted.InsertString(-1, "aardvark"), 7);
    // An index past the end is refused, not cut down to the end.
    EXPECT_EQ(sorted.InsertString(99, "x"), CB_ERR);

    CComboBox unsorted;
    Make(unsorted, CBS_DROPDOWNLIST, {"pear", "Apple"});
    EXPECT_EQ(ComboBoxTexts(unsorted), (std::vector<std::string>{"pear", "Apple"}));
}

TEST_F(ComboBoxTest, SelectionAndItemsByIndex)
{
    CComboBox combo;
    Make(combo, CBS_DROPDOWNLIST, {"one", "two", "three"});
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);   // nothing selected at first
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_STREQ(combo.GetText(), "two");
    EXPECT_EQ(combo.GetLBTextLen(2), 5);
    // This form of GetLBText is given no buffer size, so the caller must leave room for the text
    // and its final zero: 5 + 1 bytes here.
    char buffer[16] = {};
    EXPECT_EQ(combo.GetLBText(2, buffer), 5);
    EXPECT_STREQ(buffer, "three");
    // Starts non-empty to show that a failed read clears the string. Index 3 is just past the last
    // item.
    CString text = "stale";
    EXPECT_EQ(combo.GetLBText(3, text), CB_ERR);
    EXPECT_TRUE(text.IsEmpty());

    EXPECT_EQ(combo.SetItemData(2, 0xDEADBEEF), CB_OKAY);
    EXPECT_EQ(combo.GetItemData(2), 0xDEADBEEFu);
    EXPECT_EQ(combo.GetItemData(0), 0u);
    EXPECT_EQ(combo.SetItemData(7, 1), CB_ERR);

    // -1 is the way to clear the selection, and it returns CB_ERR although it did its work.
    EXPECT_EQ(combo.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    combo.SetCurSel(1);
    // A bad index fails and also clears the selection, which is why item 1 is selected first.
    EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);

    combo.SetCurSel(1);
    // Returns the number of items left, not an index.
    EXPECT_EQ(combo.DeleteString(1), 2);   // the selected one: no selection left
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.DeleteString(9), CB_ERR);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(ComboBoxTest, FindingTextsGoesRoundFromTheStart)
{
    CComboBox combo;
    Make(combo, CBS_DROPDOWNLIST, {"Alpha", "beta", "Alphabet", "alpha"});
    struct Case {
        bool exact;
        int start;
        const char* text;
        int found;
    };
    // The search begins after start and wraps, so -1 begins at item 0. Exact "alpha" from 0 passes
    // beta and Alphabet and finds 3; from 3 it wraps to 0. As a prefix, "ALPHA" from 0 stops at 2,
    // Alphabet.
    const Case cases[] = {
        {true, -1, "ALPHA", 0},     {true, 0, "alpha", 3},        {true, 3, "alpha", 0},
        {true, -1, "alph", CB_ERR}, {false, -1, "alph", 0},       {false, 0, "ALPHA", 2},
        {false, 3, "b", 1},         {false, -1, "gamma", CB_ERR}, {true, -1, "beta", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.start));
        EXPECT_EQ(c.exact ? combo.FindStringExact(c.start, c.text) : combo.FindString(c.start, c.text), c.found);
    }
    EXPECT_EQ(combo.SelectString(-1, "BE"), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    // A failed search leaves the selection alone, unlike SetCurSel with a bad index.
    EXPECT_EQ(combo.SelectString(-1, "zz"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 1);
}

TEST_F(ComboBoxTest, UserSelectionNotifiesTheParentAndTheProgramsDoesNot)
{
    CComboBox combo;
    Make(combo, CBS_DROPDOWNLIST, {"one", "two", "three"});
    combo.SetCurSel(0);
    combo.SelectString(-1, "th");
    EXPECT_TRUE(host.codes.empty());

    // SelectString has moved the selection to "three"; back at 0, the Down key has a next item to
    // go to.
    combo.SetCurSel(0);
    QTest::keyClick(combo.GetWidget(), Qt::Key_Down);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(host.codes, (std::vector<UINT>{CBN_SELCHANGE, CBN_SELENDOK}));
    EXPECT_EQ(host.senders.front(), combo.GetSafeHwnd());

    host.codes.clear();
    // The drop-down notice must have arrived when the call returns, while the close-up one is
    // given time below.
    combo.ShowDropDown(TRUE);
    EXPECT_EQ(host.codes, std::vector<UINT>{CBN_DROPDOWN});
    combo.ShowDropDown(FALSE);
    // The result is not looked at: after a timeout the comparison that follows fails and shows the
    // codes.
    PumpUntil([&] { return host.codes.size() == 2; }, 1000);
    EXPECT_EQ(host.codes, (std::vector<UINT>{CBN_DROPDOWN, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, SelectionFieldHeightAndDroppedRectangle)
{
    CComboBox combo;
    Make(combo, CBS_DROPDOWNLIST);
    EXPECT_EQ(combo.GetWidget()->height(), 21);
    EXPECT_EQ(combo.GetDroppedHeight(), 200);
    // Index -1 means the selection field instead of an item. The widget comes out 6 pixels taller
    // than the height set: 18 gives 24.
    EXPECT_EQ(combo.SetItemHeight(-1, 18), CB_OKAY);
    EXPECT_EQ(combo.GetItemHeight(-1), 18);
    EXPECT_EQ(combo.GetWidget()->height(), 24);
    EXPECT_EQ(combo.GetWidget()->y(), 20);
    RECT dropped;
    combo.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.right - dropped.left, 150);
    EXPECT_EQ(dropped.bottom - dropped.top, 200);
    EXPECT_EQ(combo.SetItemHeight(-1, 0), CB_ERR);

    // Moving it gives the dropped height; the field keeps its own.
    combo.MoveWindow(30, 40, 120, 150);
    // The height of 150 went to the dropped list; the field keeps the 24 it got from
    // SetItemHeight.
    EXPECT_EQ(combo.GetWidget()->geometry(), QRect(30, 40, 120, 24));
    EXPECT_EQ(combo.GetDroppedHeight(), 150);
}

TEST_F(ComboBoxTest, TextsAreWindows1252BothWays)
{
    CComboBox combo;
    Make(combo, CBS_DROPDOWN, {"Caf\xE9"});
    auto* widget = static_cast<QComboBox*>(combo.GetWidget());
    EXPECT_EQ(widget->itemText(0), QString::fromUtf8("Caf\u00E9"));
    EXPECT_EQ(combo.FindStringExact(-1, "caf\xE9"), 0);
    // Byte 80 is the euro sign in Windows-1252. The hex escape ends at the u, which is no hex
    // digit.
    combo.SetWindowText("\x80uro");
    EXPECT_STREQ(combo.GetText(), "\x80uro");
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);   // typed text that is no item
    CString text;
    combo.GetWindowText(text);
    EXPECT_STREQ(text, "\x80uro");
}

// Answers the combo box's colour question with black text on white.
class CColorComboHost : public CWnd {
public:
    // The brush is a member because its handle is still used after OnCtlColor has returned.
    CColorComboHost() { m_brush.CreateSolidBrush(RGB(255, 255, 255)); }

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd*, UINT)
    {
        dc->SetTextColor(RGB(0, 0, 0));
        dc->SetBkColor(RGB(255, 255, 255));
        return m_brush;
    }
    DECLARE_MESSAGE_MAP()

private:
    CBrush m_brush;
};
BEGIN_MESSAGE_MAP(CColorComboHost, CWnd)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(ComboBoxColorTest, ADisabledComboShowsItsTextGreyWhateverItsParentsColours)
{
    CColorComboHost host;
    ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, uitest::Rect(0, 0, 200, 100), nullptr));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VISIBLE, uitest::Rect(10, 10, 150, 80), &host, 901));
    combo.AddString("December");
    combo.SetCurSel(0);
    // The near-black pixels of the selection field's text.
    const auto darkPixels = [&combo]() {
        combo.GetWidget()->grab();   // the first paint asks for the colours
        // Lets anything the first paint has set off take effect before the pixels are read.
        QCoreApplication::processEvents();
        const QImage image = combo.GetWidget()->grab().toImage();
        int count = 0;
        // Looks at the left half alone, away from the arrow at the right, which may be dark
        // itself.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                count += qGray(image.pixel(x, y)) < 64;
        return count;
    };
    EXPECT_GT(darkPixels(), 10) << "enabled: the parent's black";
    combo.EnableWindow(FALSE);
    EXPECT_EQ(darkPixels(), 0) << "disabled: no black text";
    // This test has no UiTest destructor behind it, so it destroys the window and delivers what is
    // still queued itself.
    host.DestroyWindow();
    uitest::DeliverPosted();
}

}   // namespace
