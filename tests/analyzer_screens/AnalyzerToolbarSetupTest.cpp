// The toolbar set-up of the Life Analyzer's frame.
#include <gtest/gtest.h>

#include "analyzer/screens/AnalyzerScreens.h"
#include "tests/framework/ToolbarSetupChecks.h"

namespace {

// Runs the shared table test on this one set-up. The first braces give the row from left to right,
// and the number that opens each text row is a position in it. The gaps take a position too, which
// is why the texts sit at the even numbers 0 to 18. The last number of a text row repeats the
// item's id except for the three date boxes, which have 7, 8 and 9.
INSTANTIATE_TEST_SUITE_P(LifeAnalyzer, ToolbarSetupTableTest,
                         testing::Values(Expected{
                             TOOLBAR_SETUP_ANALYZER,
                             RegisterAnalyzerScreens,
                             212,
                             {B(32815), G(14), B(32983), G(2), B(32984), G(2), B(32974), G(2), C(162, 90), G(2),
                              C(161, 40), G(2), C(155, 54), G(2), C(32840, 22), G(2), C(32841, 22), G(2), C(57669, 22)},
                             {{0, "Close Life Analyzer", 32815},
                              {2, "Back to Prior Screen", 32983},
                              {4, "On to Next Screen", 32984},
                              {6, "Context Tip", 32974},
                              {8, "Month", 7},
                              {10, "Day", 8},
                              {12, "Year", 9},
                              {14, "Previous List", 32840},
                              {16, "Next List", 32841},
                              {18, "Context Help", 57669}},
                             4}),
                         ToolbarSetupName);

// The controls a set-up makes: combo boxes as drop-down lists in the small
// bold font, picture buttons of the picture's size.
TEST_F(ToolbarSetupFixture, MakesTheLifeAnalyzersDateBoxesAndListButtons)
{
    // The set-ups have to be registered before Apply can find this one by its id.
    RegisterAnalyzerScreens();
    ASSERT_TRUE(Apply(TOOLBAR_SETUP_ANALYZER));
    struct ComboCase {
        int index;
        UINT id;
        bool sorted;
    };
    // CBS_SORT orders strings as text, which would put 10 before 2 and April before January;
    // four-digit years come out right that way.
    const ComboCase combos[] = {{8, 162, false}, {10, 161, false}, {12, 155, true}};
    for (std::size_t i = 0; i < std::size(combos); ++i) {
        SCOPED_TRACE("combo " + std::to_string(combos[i].id));
        CComboBox& combo = *m_combos[i];
        ASSERT_NE(combo.GetSafeHwnd(), HWND());
        EXPECT_EQ(combo.GetParent(), &m_bar);
        EXPECT_EQ(combo.GetDlgCtrlID(), combos[i].id);
        // The drop-down kind is a value in the two lowest style bits, not a flag of its own, so it
        // is masked out and compared whole.
        EXPECT_EQ((combo.GetStyle() & 0x3u), CBS_DROPDOWNLIST);
        EXPECT_EQ((combo.GetStyle() & CBS_SORT) != 0, combos[i].sorted);
        EXPECT_NE(combo.GetStyle() & WS_BORDER, 0u);
        EXPECT_EQ(combo.GetDroppedHeight(), 200);
        // Index -1 asks for the height of the closed box's own field instead of a list line.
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
    // The buttons stand in the order of the row: 32840, 32841, then 57669.
    EXPECT_NE(m_buttons[1]->m_bitmapDisabled.GetSafeHandle(), nullptr);
    EXPECT_EQ(m_buttons[2]->m_bitmapDisabled.GetSafeHandle(), nullptr);
}

}   // namespace
