// The toolbar set-up of the Personality Type Inventory's frame.
#include <gtest/gtest.h>

#include "personality/screens/PersonalityScreens.h"
#include "tests/framework/ToolbarSetupChecks.h"

namespace {

// Checks the toolbar set-up of the personality screens in two ways: one entry feeds the shared
// table test, and one test applies the set-up twice. The list of buttons, gaps and controls counts
// positions from 0 with gaps included, so the tip rows name 0, 2, 4, 6, 8 and 10. The second test
// relies on that count too, as its box is position 10, the one listed with a width of 145.
INSTANTIATE_TEST_SUITE_P(PersonalityType, ToolbarSetupTableTest,
                         testing::Values(Expected{TOOLBAR_SETUP_PTYPE,
                                                  RegisterPersonalityScreens,
                                                  126,
                                                  {B(32776), G(14), B(32983), G(2), B(32984), G(14), B(32974), G(2),
                                                   C(57669, 22), G(18), C(32779, 145)},
                                                  {{0, "Close Test", 32776},
                                                   {2, "Back to Prior Screen", 32983},
                                                   {4, "On to Next Screen", 32984},
                                                   {6, "Context Tip", 32974},
                                                   {8, "Context Help", 57669},
                                                   {10, "Test Names", 5}},
                                                  4}),
                         ToolbarSetupName);

// A frame that keeps its controls across set-ups gets the same windows
// back: the toolbar makes a control only once.
TEST_F(ToolbarSetupFixture, LeavesControlsThatExistAlreadyAsTheyAre)
{
    RegisterPersonalityScreens();
    ASSERT_TRUE(Apply(TOOLBAR_SETUP_PTYPE));
    // The handle, the added string and the visible state are three traces that a newly made box
    // would not carry.
    const HWND combo = m_combos[0]->GetSafeHwnd();
    m_combos[0]->AddString("Spring test");
    m_combos[0]->ShowWindow(SW_SHOW);
    const ToolbarSetup& setup = GetToolbarSetup(TOOLBAR_SETUP_PTYPE);
    CComboBox* combos[] = {m_combos[0].get()};
    CBitmapButton* buttons[] = {m_buttons[0].get()};
    ASSERT_TRUE(ApplyToolbarSetup(m_bar, TOOLBAR_SETUP_PTYPE, nullptr, combos, buttons));
    EXPECT_EQ(m_combos[0]->GetSafeHwnd(), combo);
    EXPECT_EQ(m_combos[0]->GetCount(), 1);
    EXPECT_TRUE(m_combos[0]->IsWindowVisible());
    CRect rect;
    // Position 10 is the last of the eleven entries, and the count below shows that applying twice
    // did not append them again.
    m_bar.GetItemRect(10, &rect);
    EXPECT_EQ(rect.Width(), 145) << "the gap still makes room for the box";
    EXPECT_EQ(m_bar.GetCount(), setup.count);
}

}   // namespace
