/*
 * Checks list boxes that refuse, relay or interpret mouse input, using harness clicks and drags on
 * a host window that holds one list at a time. Pop-up requests go to a recording function that
 * appends to a shared vector, so most tests compare what would be shown without opening a dialog.
 * The host records the mouse and change messages it gets from the lists. The fixture clears the
 * popup record and swaps the presenter before each test, then puts the former one back. Later
 * tests cover the real pop-up dialog and the functions that find the item under the cursor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/DefinitionListBox.h"
#include "framework/DefinitionPopupDlg.h"
#include "framework/DefinitionPopupShow.h"
#include "framework/ItemHitTest.h"
#include "framework/MouseRelayListBox.h"
#include "framework/NoClickListBox.h"
#include "framework/PointDefinitionListBox.h"
#include "framework/PointingCursor.h"
#include "framework/ReorderListBox.h"
#include "generated/FrameworkResources.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

namespace {

struct Shown {
    std::string rtf;
    int width;
    int placement;
    CPoint anchor;
    BOOL highlight;
};
// Global because the presenter is a plain function that carries no state of its own. It outlives a
// test, so the fixture clears it, and tests that loop over cases clear it again.
std::vector<Shown> g_shown;

// Takes the place of the real pop-up: the text is copied into a string, so it stays readable after
// the caller frees its buffer.
void RecordPopup(const char* rtf, int width, int placement, CPoint anchor, BOOL highlight)
{
    g_shown.push_back({rtf, width, placement, anchor, highlight});
}

// The pop-up text the trait table builds for a name.
std::string TraitRtf(const char* name)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s", name);
    CAttrTable table(g_TraitTable);
    int width = 0;
    // The returned array belongs to the caller and is freed with delete[]. Null, for a name
    // without a text, becomes an empty string.
    char* rtf = table.GetDescriptionRtf(buffer, width);
    std::string text = rtf ? rtf : "";
    delete[] rtf;
    return text;
}

struct MouseMsg {
    UINT message;
    WPARAM flags;
    CPoint point;
};

// The window the lists lie on: it records the mouse messages and the
// change messages it is sent.
class CHostWnd : public CWnd {
public:
    std::vector<MouseMsg> mouse;
    std::vector<std::pair<WPARAM, LPARAM>> changes;

protected:
    // Records first and then passes each message on, so the host still behaves as an ordinary
    // window.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The GET_X_LPARAM macros keep the sign, so a point left of or above the host would come
        // out negative, not as a large number.
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_MOUSEMOVE)
            mouse.push_back({message, wParam, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))});
        if (message == WM_CONTENT_CHANGED)
            changes.emplace_back(wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Top left corner of the list in the host's client area. The point helpers add it to item
// rectangles, which are relative to the list.
constexpr int kListX = 20;
constexpr int kListY = 30;

class CustomListBoxTest : public testing::Test {
protected:
    CustomListBoxTest()
    {
        // Whatever an earlier test recorded is dropped before the recorder is installed.
        g_shown.clear();
        m_previous = SetDefinitionPopupPresenter(&RecordPopup);
        EXPECT_TRUE(m_host.Create("host", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 300}, nullptr));
    }
    ~CustomListBoxTest() override
    {
        // The presenter is put back first, so nothing that happens while the host closes can reach
        // the recorder.
        SetDefinitionPopupPresenter(m_previous);
        m_host.DestroyWindow();
        harness::DeliverPosted();
    }

    // Without LBS_SORT in the style, AddString appends, so an item's index is its place in the
    // given vector. The tests rely on that.
    void Make(CListBox& list, const std::vector<const char*>& items, DWORD style = LBS_NOTIFY)
    {
        ASSERT_TRUE(list.Create(style | WS_VISIBLE, RECT{kListX, kListY, kListX + 150, kListY + 120}, &m_host, 1001));
        for (const char* item : items)
            list.AddString(item);
    }

    // The centre of an item in the host's client coordinates.
    static CPoint ItemPoint(const CListBox& list, int index)
    {
        // Adding the list's corner is enough because the list has no border: its client area
        // starts at its window corner.
        RECT rc{};
        EXPECT_EQ(list.GetItemRect(index, &rc), LB_OKAY);
        return CPoint(kListX + (rc.left + rc.right) / 2, kListY + (rc.top + rc.bottom) / 2);
    }
    // A point of the list below its last item.
    static CPoint BelowItems(const CListBox& list)
    {
        // The point must still lie inside the list, which is 120 pixels high, so this suits short
        // lists only. With three rows of 16 pixels it is 48 + 20 = 68 below the top.
        RECT rc{};
        list.GetItemRect(list.GetCount() - 1, &rc);
        return CPoint(kListX + 10, kListY + rc.bottom + 20);
    }

    static std::vector<std::string> Items(const CListBox& list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetText(i, text);
            items.emplace_back(text.GetString());
        }
        return items;
    }

    CHostWnd m_host;
    // The presenter in force before the test, given back by the destructor.
    DefinitionPopupPresenter m_previous = nullptr;
};

TEST_F(CustomListBoxTest, NoClickListBoxNeverChangesItsSelectionOrFocusByMouse)
{
    CNoClickListBox list;
    Make(list, {"one", "two", "three"});
    // Tried with no selection and with item 1 selected. The clicks go to items 0 and 2, so a press
    // that got through would change either state.
    for (const int selected : {-1, 1}) {
        SCOPED_TRACE(selected);
        list.SetCurSel(selected);
        harness::Click(&m_host, ItemPoint(list, 0));
        harness::DoubleClick(&m_host, ItemPoint(list, 2));
        EXPECT_EQ(list.GetCurSel(), selected < 0 ? LB_ERR : selected);
        EXPECT_NE(CWnd::GetFocus(), &list);
    }
}

TEST_F(CustomListBoxTest, MouseRelayListBoxSendsPressReleaseAndMovesToItsParentInTheParentsCoordinates)
{
    CMouseRelayListBox list;
    Make(list, {"one", "two", "three"});
    // Host coordinates. A relay that forgot to convert would report a point 20 to the left and 30
    // higher.
    const CPoint at = ItemPoint(list, 1);
    harness::Click(&m_host, at);
    const CPoint movedTo = ItemPoint(list, 2);
    harness::MoveMouse(&m_host, movedTo);

    struct Expected {
        UINT message;
        CPoint point;
        bool leftHeld;
    };
    const Expected expected[] = {
        {WM_LBUTTONDOWN, at, true},
        {WM_LBUTTONUP, at, false},
        {WM_MOUSEMOVE, movedTo, false},
    };
    // Moves to other places are left out, since the harness may move the mouse to a point before
    // it presses there.
    std::vector<MouseMsg> relayed;
    for (const MouseMsg& m : m_host.mouse)
        if (m.message != WM_MOUSEMOVE || m.point == movedTo)
            relayed.push_back(m);
    // Must hold before the loop, which uses the same index for both arrays.
    ASSERT_EQ(relayed.size(), std::size(expected));
    for (std::size_t i = 0; i < relayed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(relayed[i].message, expected[i].message);
        EXPECT_EQ(relayed[i].point, expected[i].point);
        // The button flag gives the state after the event, so it is set on the press and already
        // clear on the release.
        EXPECT_EQ((relayed[i].flags & MK_LBUTTON) != 0, expected[i].leftHeld);
    }
    // The list itself did nothing with the press.
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_NE(CWnd::GetFocus(), &list);
}

TEST_F(CustomListBoxTest, PointDefinitionListBoxShowsTheDefinitionOfTheItemUnderAScreenPoint)
{
    CPointDefinitionListBox list;
    // An item and a selection from before Setup, so that the checks after it show that both are
    // cleared.
    Make(list, {"stale"});
    list.SetCurSel(0);
    list.Setup(g_TraitTable);
    EXPECT_EQ(list.GetOwnRect(), CRect(kListX, kListY, kListX + 150, kListY + 120));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);

    list.AddString("organized");
    // The trailing dots are not part of the name looked up: the text expected below is that of
    // "creative".
    list.AddString("creative...");
    list.SetCurSel(1);
    // ShowDefinitionAt takes screen coordinates, so the host point is converted first.
    POINT hit = ItemPoint(list, 1);
    m_host.ClientToScreen(&hit);
    harness::MoveMouse(&m_host, ItemPoint(list, 1));
    list.ShowDefinitionAt(CPoint(hit.x, hit.y));
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0].rtf, TraitRtf("creative"));
    EXPECT_EQ(g_shown[0].width, 202);
    EXPECT_EQ(g_shown[0].placement, 3);
    EXPECT_EQ(g_shown[0].anchor, CPoint(hit.x, hit.y));
    EXPECT_TRUE(g_shown[0].highlight);
    // Showing the definition also takes the selection back, though item 1 was selected just
    // before.
    EXPECT_EQ(list.GetCurSel(), LB_ERR);

    // Selected again so that the miss can be seen to clear the selection too, while adding no
    // pop-up.
    list.SetCurSel(0);
    POINT miss = BelowItems(list);
    m_host.ClientToScreen(&miss);
    list.ShowDefinitionAt(CPoint(miss.x, miss.y));
    EXPECT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
}

TEST_F(CustomListBoxTest, DefinitionListBoxPressShowsTheItemsDefinitionOnlyWhenAsked)
{
    struct Case {
        const char* name;
        // When FALSE, a press only selects, as in an ordinary list box.
        BOOL showOnClick;
        // When TRUE, the name looked up is what follows the tab, so "  1.\tcreative" gives
        // "creative" and an item without a tab gives no name.
        BOOL textAfterTab;
        const char* item;
        bool below;             // the press misses every item
        const char* expected;   // the trait shown, null: none
        // With showOnClick set the selection is gone after the press even when nothing was shown.
        int selectedAfter;
    };
    const Case cases[] = {
        {"whole text", TRUE, FALSE, "creative", false, "creative", LB_ERR},
        {"text after the tab", TRUE, TRUE, "  1.\tcreative", false, "creative", LB_ERR},
        {"no tab in the item", TRUE, TRUE, "creative", false, nullptr, LB_ERR},
        {"below the last item", TRUE, FALSE, "creative", true, nullptr, LB_ERR},
        {"name the table lacks", TRUE, FALSE, "unknown", false, nullptr, LB_ERR},
        {"plain list box", FALSE, FALSE, "creative", false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_shown.clear();
        CDefinitionListBox list;
        Make(list, {c.item});
        list.Setup(g_TraitTable, nullptr, c.showOnClick, c.textAfterTab);
        harness::Click(&m_host, c.below ? BelowItems(list) : ItemPoint(list, 0));
        if (c.expected) {
            // ASSERT, not EXPECT, because the next line reads the first element.
            ASSERT_EQ(g_shown.size(), 1u);
            EXPECT_EQ(g_shown[0].rtf, TraitRtf(c.expected));
        } else {
            EXPECT_TRUE(g_shown.empty());
        }
        EXPECT_EQ(list.GetCurSel(), c.selectedAfter);
        // The window goes before the next case puts another list at the same place under the same
        // id.
        list.DestroyWindow();
    }
}

TEST_F(CustomListBoxTest, DefinitionListBoxDoubleClickShowsTheDefinitionAndTakesTheSelectionBack)
{
    for (const DWORD style : {DWORD(0), LBS_MULTIPLESEL}) {
        SCOPED_TRACE(style);
        g_shown.clear();
        CDefinitionListBox list;
        Make(list, {"organized", "creative", "open-minded"}, LBS_NOTIFY | style);
        CWnd focus;
        // Lies to the right of the list, which ends at x 170, so the clicks cannot hit it.
        ASSERT_TRUE(focus.Create("", WS_CHILD | WS_VISIBLE, RECT{200, 10, 220, 30}, &m_host, 1002));
        list.Setup(g_TraitTable, &focus, FALSE, FALSE);
        // Item 2 is selected beforehand in the multiple-selection list to tell clearing one item
        // from clearing all.
        if (style)
            list.SetSel(2, TRUE);
        harness::DoubleClick(&m_host, ItemPoint(list, 1));
        ASSERT_EQ(g_shown.size(), 1u);
        EXPECT_EQ(g_shown[0].rtf, TraitRtf("creative"));
        EXPECT_EQ(CWnd::GetFocus(), &focus);
        // Multiple selection is asked for item by item with GetSel; the single-selection list
        // answers through GetCurSel.
        if (style) {
            // Only the double-clicked item goes back; the others stay.
            EXPECT_EQ(list.GetSel(1), 0);
            EXPECT_GT(list.GetSel(2), 0);
        } else {
            EXPECT_EQ(list.GetCurSel(), LB_ERR);
        }
        list.DestroyWindow();
        focus.DestroyWindow();
    }
}

TEST_F(CustomListBoxTest, DraggingAnItemOverTheOthersMovesItAndTellsTheOwnerOnce)
{
    CReorderListBox list;
    // The numbers are part of the text and are not renumbered by a move, so they show where each
    // item came from.
    Make(list, {"  1.\tcreative", "  2.\torganized", "  3.\topen-minded"});
    list.Setup(g_TraitTable, &m_host, nullptr);
    ASSERT_TRUE(harness::Drag(&m_host, ItemPoint(list, 0), ItemPoint(list, 2), 6));
    EXPECT_EQ(Items(list), (std::vector<std::string>{"  2.\torganized", "  3.\topen-minded", "  1.\tcreative"}));
    // One message for the whole drag, although the item passes two others on the way.
    ASSERT_EQ(m_host.changes.size(), 1u);
    // wParam carries the address of the list object, not its window handle, so an owner can tell
    // its lists apart.
    EXPECT_EQ(m_host.changes[0].first, reinterpret_cast<WPARAM>(&list));
    EXPECT_EQ(m_host.changes[0].second, 0);
    EXPECT_TRUE(g_shown.empty());
    // Back to idle: no capture, no confinement, no selection.
    EXPECT_FALSE(list.IsDragging());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    RECT clip{};
    GetClipCursor(&clip);
    EXPECT_GT(clip.right - clip.left, 10000);   // the whole desktop again
    EXPECT_EQ(list.GetCurSel(), LB_ERR);

    // The next drag starts afresh: one more message, not two.
    ASSERT_TRUE(harness::Drag(&m_host, ItemPoint(list, 2), ItemPoint(list, 1), 3));
    // The item dropped last in the first drag moves from 2 up to 1 and pushes "open-minded" down.
    EXPECT_EQ(Items(list), (std::vector<std::string>{"  2.\torganized", "  1.\tcreative", "  3.\topen-minded"}));
    EXPECT_EQ(m_host.changes.size(), 2u);
}

TEST_F(CustomListBoxTest, ReorderListBoxClickWithoutMovingShowsTheDefinitionAndChangesNothing)
{
    CReorderListBox list;
    Make(list, {"  1.\tcreative", "no tab here"});
    list.Setup(g_TraitTable, &m_host, nullptr);
    // Press and release at one point count as a click, not a drag: the definition appears and no
    // change message is sent.
    harness::Click(&m_host, ItemPoint(list, 0));
    EXPECT_TRUE(m_host.changes.empty());
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0].rtf, TraitRtf("creative"));

    // An item without a tab, and a press on no item, show nothing.
    harness::Click(&m_host, ItemPoint(list, 1));
    harness::Click(&m_host, BelowItems(list));
    EXPECT_EQ(g_shown.size(), 1u);
    EXPECT_FALSE(list.IsDragging());
    EXPECT_EQ(Items(list), (std::vector<std::string>{"  1.\tcreative", "no tab here"}));
    EXPECT_TRUE(m_host.changes.empty());
}

TEST_F(CustomListBoxTest, ListsThatOfferDefinitionsShowThePointingCursorOverAnItem)
{
    // All pixels are white but one, at index 42, which is column 10 of row 1. The hot spot is
    // expected at that pixel.
    std::vector<unsigned> pixels(32 * 32, 0xFFFFFF);
    pixels[1 * 32 + 10] = 0x000000;
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(32, 32, 1, 32, pixels.data()));
    // Registered before the cursor is loaded, so that the handle compared below is the one made
    // from this picture.
    RegisterPointingCursor(picture);
    const HCURSOR pointing = AfxLoadCursor(IDC_POINTING_HAND);
    ASSERT_NE(pointing, nullptr);
    CPoint hotSpot;
    ASSERT_TRUE(GetCursorPicture(pointing, &hotSpot));
    EXPECT_EQ(hotSpot, CPoint(10, 1));

    CPointDefinitionListBox pointList;
    CDefinitionListBox definitionList;
    CReorderListBox reorderList;
    const std::pair<const char*, CListBox*> lists[] = {
        {"point definition", &pointList}, {"definition", &definitionList}, {"reorder", &reorderList}};
    for (const auto& [name, list] : lists) {
        SCOPED_TRACE(name);
        Make(*list, {"creative"});
        // The arrow is set first, so the pointing hand must come from the mouse move over the
        // item.
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        harness::MoveMouse(&m_host, ItemPoint(*list, 0));
        EXPECT_EQ(GetCursor(), pointing);
        list->DestroyWindow();
    }
}

TEST_F(CustomListBoxTest, DefinitionPopupOpensBelowTheMouseHighlightedOnlyForANameTheTableHas)
{
    RegisterFrameworkResources();   // the pop-up's dialog template
    // Null takes the recorder out, so the real dialog opens and the scripted answers can inspect
    // it. The fixture's destructor still restores the former presenter.
    SetDefinitionPopupPresenter(nullptr);
    harness::CScriptedDialogs dialogs;
    int placement = -1;
    BOOL highlighted = FALSE;
    // Runs while the dialog is open; the values are copied to locals because the dialog is gone
    // when the checks are made. Returning IDCANCEL closes it.
    dialogs.AnswerAlways(CDefinitionPopupDlg::kTemplateId, [&](CDialog& dialog) {
        auto* popup = dynamic_cast<CDefinitionPopupDlg*>(&dialog);
        EXPECT_NE(popup, nullptr);
        if (popup) {
            placement = popup->GetPlacement();
            highlighted = popup->IsHighlighted();
        }
        return IDCANCEL;
    });
    CWnd focus;
    ASSERT_TRUE(focus.Create("", WS_CHILD | WS_VISIBLE, RECT{200, 10, 220, 30}, &m_host, 1002));

    // For an unknown name no dialog opens.
    ShowDefinitionPopup("no such trait", &focus, g_TraitTable);
    EXPECT_EQ(dialogs.OpenCount(CDefinitionPopupDlg::kTemplateId), 0);
    EXPECT_EQ(CWnd::GetFocus(), &focus);   // the focus moves even so

    ShowDefinitionPopup("creative...", nullptr, g_TraitTable);
    EXPECT_EQ(dialogs.OpenCount(CDefinitionPopupDlg::kTemplateId), 1);
    EXPECT_EQ(placement, kDefinitionPopupBelow);
    EXPECT_TRUE(highlighted);
    EXPECT_FALSE(dialogs.HadUnexpected());
}

TEST_F(CustomListBoxTest, ItemUnderTheLatestMousePosition)
{
    CMouseRelayListBox list;
    Make(list, {"one", "two", "three"});
    harness::MoveMouse(&m_host, ItemPoint(list, 2));
    harness::MoveMouse(&m_host, ItemPoint(list, 2));
    EXPECT_EQ(ListBoxItemAtCursor(&list), 2);
    harness::MoveMouse(&m_host, ItemPoint(list, 0));
    EXPECT_EQ(ListBoxItemAtCursor(&list), 0);
    // Still inside the list but on no item, which gives the same -1 as a point outside it or a
    // null list.
    harness::MoveMouse(&m_host, BelowItems(list));
    EXPECT_EQ(ListBoxItemAtCursor(&list), -1);
    harness::MoveMouse(&m_host, CPoint(5, 5));   // outside the list
    EXPECT_EQ(ListBoxItemAtCursor(&list), -1);
    EXPECT_EQ(ListBoxItemAtCursor(nullptr), -1);
}

// A report list as ListCtrlItemAtCursor sees one: rows 10 pixels high,
// the first two overlapping by a pixel, at (100, 50) on the screen.
struct FakeListCtrl {
    int count = 3;
    void ScreenToClient(POINT* pt) const
    {
        pt->x -= 100;
        pt->y -= 50;
    }
    int GetItemCount() const { return count; }
    // Row 0 covers y 0 to 10, row 1 covers 10 to 19 and row 2 covers 20 to 29, as a rectangle's
    // bottom is exclusive.
    BOOL GetItemRect(int index, RECT* rc, UINT code) const
    {
        // Code 0 is LVIR_BOUNDS, the rectangle of the whole row.
        EXPECT_EQ(code, 0u);
        *rc = RECT{0, index * 10, 80, index * 10 + (index == 0 ? 11 : 10)};
        return TRUE;
    }
};

TEST_F(CustomListBoxTest, ReportListItemUnderTheLatestMousePositionTakesTheFirstInIndexOrder)
{
    struct Case {
        CPoint client;
        int expected;
    };
    // y 10 lies in rows 0 and 1 and the lower index wins; y 11 is in row 1 alone. The point (79,
    // 29) is the last pixel of row 2, while x 80 and y 30 are just outside.
    const Case cases[] = {{{5, 5}, 0}, {{5, 10}, 0}, {{5, 11}, 1}, {{79, 29}, 2}, {{80, 5}, -1}, {{5, 30}, -1}};
    FakeListCtrl list;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.x << ", " << c.client.y);
        // The wanted point in the fake list goes to screen coordinates and from there to the
        // host's, which MoveMouse takes.
        POINT screen{100 + c.client.x, 50 + c.client.y};
        m_host.ScreenToClient(&screen);
        harness::MoveMouse(&m_host, CPoint(screen.x, screen.y));
        POINT now{};
        GetCursorPos(&now);
        // Confirms that the cursor really stands there; otherwise the result below would say
        // nothing about the lookup.
        ASSERT_EQ(CPoint(now.x, now.y), CPoint(100 + c.client.x, 50 + c.client.y));
        EXPECT_EQ(ListCtrlItemAtCursor(&list), c.expected);
    }
}

}   // namespace
