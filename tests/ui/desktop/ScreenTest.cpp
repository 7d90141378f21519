/*
 * Checks the Windows-style screen queries against the Qt primary screen, against a work area set
 * by the test, and against a fixed table of frame sizes.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/desktop/Screen.h"

namespace {

TEST(Screen, TheWorkAreaIsTheDesktopsUnlessATestSetsOne)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    RECT area{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0));
    EXPECT_EQ(area.left, available.left());
    // A RECT's right and bottom lie one past the last pixel, whereas QRect::right() is left +
    // width - 1, so the edge is worked out from the width.
    EXPECT_EQ(area.right, available.left() + available.width());
    EXPECT_EQ(area.bottom, available.top() + available.height());

    const RECT testArea{0, 0, 800, 570};   // a desktop with a task bar below
    SetWorkAreaForTesting(&testArea);
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0));
    EXPECT_EQ(area.right, 800);
    EXPECT_EQ(area.bottom, 570);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    // A maximized window is wider than the screen by a frame on either side: 800 + 2 * 4 = 808.
    EXPECT_EQ(GetSystemMetrics(SM_CXMAXIMIZED), 800 + 2 * GetSystemMetrics(SM_CXFRAME));

    // The test area outlasts the call that set it, so it is taken back here or later tests would
    // see 800 by 570.
    SetWorkAreaForTesting(nullptr);
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0));
    EXPECT_EQ(area.right, available.left() + available.width());
    EXPECT_FALSE(SystemParametersInfo(0x1234, 0, &area, 0)) << "other actions are not answered";
    EXPECT_FALSE(SystemParametersInfo(SPI_GETWORKAREA, 0, nullptr, 0));
}

TEST(Screen, TheFrameMetricsAreTheClassicOnesWhateverTheDesktop)
{
    struct Metric {
        int index;
        int value;
    };
    // The last entry is an index that is not known, which has to give 0.
    const Metric metrics[] = {
        {SM_CXFRAME, 4},    {SM_CYFRAME, 4}, {SM_CYCAPTION, 19}, {SM_CYMENU, 19},  {SM_CXVSCROLL, 16},
        {SM_CYHSCROLL, 16}, {SM_CXICON, 32}, {SM_CXSMICON, 16},  {SM_CXBORDER, 1}, {9999, 0},
    };
    for (const Metric& m : metrics) {
        SCOPED_TRACE(m.index);
        EXPECT_EQ(GetSystemMetrics(m.index), m.value);
    }
}

}   // namespace
