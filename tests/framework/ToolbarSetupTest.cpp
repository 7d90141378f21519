// The six frames' toolbar set-ups: each gives the main toolbar exactly the
// buttons, gaps, controls and tips the frame shows, and agrees with the
// frame's toolbar resource.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "FrameworkPictures.h"
#include "FrameworkResources.h"

#include "framework/MainToolBar.h"
#include "framework/StockBrushes.h"
#include "framework/ToolbarSetups.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/BitmapButton.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogItems.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Wnd.h"
#include "resources/FrameworkIds.h"
#include "tests/support/ComponentScreens.h"

namespace {

// What one place of the toolbar must be: a picture button (91 wide), a
// plain gap, or a gap that carries a control with that ID.
enum class Place { Button, Gap, Control };
struct Item {
    Place place;
    UINT id;
    int width;
};
constexpr Item B(UINT id)
{
    return { Place::Button, id, 91 };
}
constexpr Item G(int width)
{
    return { Place::Gap, 0, width };
}
constexpr Item C(UINT id, int width)
{
    return { Place::Control, id, width };
}

struct Tip {
    int index;
    const char* text;
    UINT id;
};

struct Expected {
    ToolbarSetupKind kind;
    UINT bitmap;
    std::vector<Item> items;
    std::vector<Tip> tips;
    int lastNextImage;
};

const std::vector<Expected>& Setups()
{
    static const std::vector<Expected> setups = {
        { TOOLBAR_SETUP_MAIN_SCREEN, 2, { B(33074), G(14), B(33056), G(14), C(57669, 22) },
            { { 0, "Log Out Current User", 33074 }, { 2, "Print Test Results", 33056 }, { 4, "Context Help", 57669 } },
            4 },
        { TOOLBAR_SETUP_ATTRIBUTES, 499,
            { B(32898), G(14), B(32983), G(2), B(32984), G(14), B(32974), G(2), C(57669, 22) },
            { { 0, "Close Test", 32898 }, { 2, "Back to Prior Screen", 32983 }, { 4, "On to Next Screen", 32984 },
                { 6, "Context Tip", 32974 }, { 8, "Context Help", 57669 } },
            4 },
        { TOOLBAR_SETUP_ANALYZER, 212,
            { B(32815), G(14), B(32983), G(2), B(32984), G(2), B(32974), G(2), C(162, 90), G(2), C(161, 40), G(2),
                C(155, 54), G(2), C(32840, 22), G(2), C(32841, 22), G(2), C(57669, 22) },
            { { 0, "Close Life Analyzer", 32815 }, { 2, "Back to Prior Screen", 32983 },
                { 4, "On to Next Screen", 32984 }, { 6, "Context Tip", 32974 }, { 8, "Month", 7 }, { 10, "Day", 8 },
                { 12, "Year", 9 }, { 14, "Previous List", 32840 }, { 16, "Next List", 32841 },
                { 18, "Context Help", 57669 } },
            4 },
        { TOOLBAR_SETUP_PLANE, 240,
            { B(32850), G(14), B(32983), G(2), B(32984), G(14), B(32974), G(2), C(57669, 22), G(14), C(32851, 22) },
            { { 0, "Close Test", 32850 }, { 2, "Back to Prior Screen", 32983 }, { 4, "On to Next Screen", 32984 },
                { 6, "Context Tip", 32974 }, { 8, "Context Help", 57669 }, { 10, "Read All Conversations", 32851 } },
            4 },
        { TOOLBAR_SETUP_PTYPE, 126,
            { B(32776), G(14), B(32983), G(2), B(32984), G(14), B(32974), G(2), C(57669, 22), G(18), C(32779, 145) },
            { { 0, "Close Test", 32776 }, { 2, "Back to Prior Screen", 32983 }, { 4, "On to Next Screen", 32984 },
                { 6, "Context Tip", 32974 }, { 8, "Context Help", 57669 }, { 10, "Test Names", 5 } },
            4 },
        { TOOLBAR_SETUP_SEARCH, 206,
            { B(32813), G(14), B(32983), G(2), B(32984), G(14), B(57607), G(14), B(32974), G(2), C(57669, 22) },
            { { 0, "Close", 32813 }, { 2, "Back to Prior Screen", 32983 }, { 4, "On to Next Screen", 32984 },
                { 6, "Print Career Titles", 57607 }, { 8, "Context Tip", 32974 }, { 10, "Context Help", 57669 } },
            5 },
    };
    return setups;
}

class ToolbarSetupFixture : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        RegisterComponentScreens();
        GetStockBrushes().CreateFonts();
        ASSERT_TRUE(m_host.Create("host", WS_OVERLAPPED | WS_VISIBLE, RECT { 0, 0, 1800, 200 }, nullptr));
        ASSERT_TRUE(m_bar.Create(&m_host));
        ASSERT_TRUE(m_bar.SetSizes(CSize(91, 21), CSize(84, 15)));
    }
    void TearDown() override
    {
        m_bar.DestroyWindow();
        m_host.DestroyWindow();
        CMessageQueue::TakeQuit();
    }

    // Sets the toolbar up with fresh controls for every place of the
    // set-up.
    BOOL Apply(ToolbarSetupKind kind)
    {
        const ToolbarSetup& setup = GetToolbarSetup(kind);
        for (int i = 0; i < setup.comboCount; ++i)
            m_combos.push_back(std::make_unique<CComboBox>());
        for (int i = 0; i < setup.pictureCount; ++i)
            m_buttons.push_back(std::make_unique<CBitmapButton>());
        std::vector<CComboBox*> combos;
        for (auto& c : m_combos)
            combos.push_back(c.get());
        std::vector<CBitmapButton*> buttons;
        for (auto& b : m_buttons)
            buttons.push_back(b.get());
        return ApplyToolbarSetup(m_bar, kind, nullptr, combos.data(), buttons.data());
    }

    // The control of the toolbar at a button's place (its top-left corner
    // on the place's), null when none.
    CWnd* ControlAt(int index) const
    {
        CRect item;
        m_bar.GetItemRect(index, &item);
        for (CWnd* child = m_bar.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            CRect rect;
            child->GetWindowRect(&rect);
            m_bar.ScreenToClient(&rect);
            if (rect.TopLeft() == item.TopLeft())
                return child;
        }
        return nullptr;
    }

    CWnd m_host;
    CMainToolBar m_bar;
    std::vector<std::unique_ptr<CComboBox>> m_combos;
    std::vector<std::unique_ptr<CBitmapButton>> m_buttons;
};

class ToolbarSetupTableTest : public ToolbarSetupFixture, public testing::WithParamInterface<Expected> { };

TEST_P(ToolbarSetupTableTest, GivesTheFramesButtonsGapsAndWidths)
{
    const Expected& expected = GetParam();
    ASSERT_TRUE(Apply(expected.kind));
    ASSERT_EQ(m_bar.GetCount(), static_cast<int>(expected.items.size()));
    EXPECT_EQ(m_bar.GetButtonCount(), static_cast<int>(expected.items.size()));
    int left = -1;
    for (int i = 0; i < m_bar.GetCount(); ++i) {
        SCOPED_TRACE("index " + std::to_string(i));
        const Item& item = expected.items[static_cast<std::size_t>(i)];
        CRect rect;
        m_bar.GetItemRect(i, &rect);
        EXPECT_EQ(rect.Width(), item.width);
        if (left >= 0) {
            EXPECT_EQ(rect.left, left) << "places follow each other without gaps of their own";
        }
        left = rect.right;
        EXPECT_EQ(m_bar.GetItemID(i), item.id);
        const bool separator = (m_bar.GetButtonStyle(i) & TBBS_SEPARATOR) != 0;
        EXPECT_EQ(separator, item.place != Place::Button);
        CWnd* control = ControlAt(i);
        EXPECT_EQ(control != nullptr, item.place == Place::Control);
        if (control) {
            EXPECT_EQ(control->GetDlgCtrlID(), item.id);
            EXPECT_FALSE(control->IsWindowVisible()) << "frames show their controls themselves";
        }
    }
}

TEST_P(ToolbarSetupTableTest, StoresOneTipPerButtonThatHasOne)
{
    const Expected& expected = GetParam();
    ASSERT_TRUE(Apply(expected.kind));
    ASSERT_EQ(m_bar.GetTipCount(), static_cast<int>(expected.tips.size()));
    for (int i = 0; i < m_bar.GetTipCount(); ++i) {
        SCOPED_TRACE("tip " + std::to_string(i));
        const CMainToolBar::ToolbarTip& tip = m_bar.GetTip(i);
        const Tip& want = expected.tips[static_cast<std::size_t>(i)];
        EXPECT_EQ(tip.index, want.index);
        EXPECT_STREQ(tip.text.GetString(), want.text);
        EXPECT_EQ(tip.id, want.id);
        CRect item;
        m_bar.GetItemRect(want.index, &item);
        EXPECT_EQ(tip.rect, item) << "the tip covers its button's place";
    }
}

TEST_P(ToolbarSetupTableTest, KeepsTheLastScreenNextImageOfTheStrip)
{
    const Expected& expected = GetParam();
    const ToolbarSetup& setup = GetToolbarSetup(expected.kind);
    EXPECT_EQ(setup.bitmap, expected.bitmap);
    ASSERT_TRUE(Apply(expected.kind));
    EXPECT_EQ(m_bar.GetLastNextImage(), expected.lastNextImage);
    EXPECT_EQ(m_bar.GetNextImage(), 2);
}

TEST_P(ToolbarSetupTableTest, AgreesWithTheFramesToolbarResource)
{
    const ToolbarSetup& setup = GetToolbarSetup(GetParam().kind);
    const ToolbarTemplate* resource = CResourceTables::FindToolbar(setup.bitmap);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(std::string(resource->bitmapName), "TOOLBAR_" + std::to_string(setup.bitmap));
    ASSERT_EQ(resource->buttonCount, setup.count);
    for (int i = 0; i < setup.count; ++i)
        EXPECT_EQ(resource->buttons[i], setup.ids[i]) << "index " << i;
    // The context-help button's place holder.
    int helpSlots = 0;
    for (int i = 0; i < setup.count; ++i)
        helpSlots += resource->buttons[i] == ID_TOOLBAR_HELP_SLOT ? 1 : 0;
    EXPECT_EQ(helpSlots, 1);
}

INSTANTIATE_TEST_SUITE_P(
    SixFrames, ToolbarSetupTableTest, testing::ValuesIn(Setups()), [](const testing::TestParamInfo<Expected>& info) {
        return std::string("Bitmap") + std::to_string(info.param.bitmap);
    });

// The controls a set-up makes: combo boxes as drop-down lists in the small
// bold font, picture buttons of the picture's size.
TEST_F(ToolbarSetupFixture, MakesTheLifeAnalyzersDateBoxesAndListButtons)
{
    ASSERT_TRUE(Apply(TOOLBAR_SETUP_ANALYZER));
    struct ComboCase {
        int index;
        UINT id;
        bool sorted;
    };
    const ComboCase combos[] = { { 8, 162, false }, { 10, 161, false }, { 12, 155, true } };
    for (std::size_t i = 0; i < std::size(combos); ++i) {
        SCOPED_TRACE("combo " + std::to_string(combos[i].id));
        CComboBox& combo = *m_combos[i];
        ASSERT_NE(combo.GetSafeHwnd(), HWND());
        EXPECT_EQ(combo.GetParent(), &m_bar);
        EXPECT_EQ(combo.GetDlgCtrlID(), combos[i].id);
        EXPECT_EQ((combo.GetStyle() & 0x3u), CBS_DROPDOWNLIST);
        EXPECT_EQ((combo.GetStyle() & CBS_SORT) != 0, combos[i].sorted);
        EXPECT_NE(combo.GetStyle() & WS_BORDER, 0u);
        EXPECT_EQ(combo.GetDroppedHeight(), 200);
        EXPECT_EQ(combo.GetItemHeight(-1), 18);
        EXPECT_EQ(combo.GetFont(), GetStockBrushes().GetFont(1));
    }
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        CBitmapButton& button = *m_buttons[i];
        ASSERT_NE(button.GetSafeHwnd(), HWND());
        CRect rect;
        button.GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), 22);
        EXPECT_EQ(rect.Height(), 21);
        EXPECT_NE(button.GetStyle() & BS_OWNERDRAW, 0u);
        EXPECT_NE(button.m_bitmap.GetSafeHandle(), nullptr);
        EXPECT_NE(button.m_bitmapSel.GetSafeHandle(), nullptr);
    }
    // Previous and Next List have a disabled picture, context help has none.
    EXPECT_NE(m_buttons[0]->m_bitmapDisabled.GetSafeHandle(), nullptr);
    EXPECT_NE(m_buttons[1]->m_bitmapDisabled.GetSafeHandle(), nullptr);
    EXPECT_EQ(m_buttons[2]->m_bitmapDisabled.GetSafeHandle(), nullptr);
}

// A frame that keeps its controls across set-ups gets the same windows
// back: the toolbar makes a control only once.
TEST_F(ToolbarSetupFixture, LeavesControlsThatExistAlreadyAsTheyAre)
{
    ASSERT_TRUE(Apply(TOOLBAR_SETUP_PTYPE));
    const HWND combo = m_combos[0]->GetSafeHwnd();
    m_combos[0]->AddString("Spring test");
    m_combos[0]->ShowWindow(SW_SHOW);
    const ToolbarSetup& setup = GetToolbarSetup(TOOLBAR_SETUP_PTYPE);
    CComboBox* combos[] = { m_combos[0].get() };
    CBitmapButton* buttons[] = { m_buttons[0].get() };
    ASSERT_TRUE(ApplyToolbarSetup(m_bar, TOOLBAR_SETUP_PTYPE, nullptr, combos, buttons));
    EXPECT_EQ(m_combos[0]->GetSafeHwnd(), combo);
    EXPECT_EQ(m_combos[0]->GetCount(), 1);
    EXPECT_TRUE(m_combos[0]->IsWindowVisible());
    CRect rect;
    m_bar.GetItemRect(10, &rect);
    EXPECT_EQ(rect.Width(), 145) << "the gap still makes room for the box";
    EXPECT_EQ(m_bar.GetCount(), setup.count);
}

} // namespace
