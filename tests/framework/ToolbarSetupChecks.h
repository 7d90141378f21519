#pragma once
// The checks every toolbar set-up passes: it gives the main toolbar exactly
// the buttons, gaps, controls and tips the frame shows, and agrees with the
// frame's toolbar resource. The framework's tests check the main screen's
// set-up with them, each component's screens' tests its frame's: one source
// file of a test program includes this and instantiates the table tests
// with its set-ups (ToolbarSetupName names them).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/MainToolBar.h"
#include "framework/StockBrushes.h"
#include "framework/ToolbarSetups.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/BitmapButton.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "resources/FrameworkIds.h"

// What one place of the toolbar must be: a picture button (91 wide), a
// plain gap, or a gap that carries a control with that ID.
enum class Place { Button, Gap, Control };
struct Item {
    Place place;
    UINT id;
    int width;
};
constexpr Item B(UINT id) { return {Place::Button, id, 91}; }
constexpr Item G(int width) { return {Place::Gap, 0, width}; }
constexpr Item C(UINT id, int width) { return {Place::Control, id, width}; }

struct Tip {
    int index;
    const char* text;
    UINT id;
};

struct Expected {
    ToolbarSetupKind kind;
    void (*registerScreens)();   // the screens whose set-up it is; null: the framework's own
    UINT bitmap;
    std::vector<Item> items;
    std::vector<Tip> tips;
    int lastNextImage;
};

class ToolbarSetupFixture : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        GetStockBrushes().CreateFonts();
        ASSERT_TRUE(m_host.Create("host", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 1800, 200}, nullptr));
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

class ToolbarSetupTableTest : public ToolbarSetupFixture, public testing::WithParamInterface<Expected> {
protected:
    void SetUp() override
    {
        if (GetParam().registerScreens)
            GetParam().registerScreens();
        ToolbarSetupFixture::SetUp();
    }
};

inline std::string ToolbarSetupName(const testing::TestParamInfo<Expected>& info)
{
    return std::string("Bitmap") + std::to_string(info.param.bitmap);
}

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
