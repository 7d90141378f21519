/*
 * Checks the arithmetic that places a definition balloon beside an anchor point. One table of
 * cases runs through PlaceBalloon, so no window is needed; each case gives the anchor, a placement
 * from 0 to 4 and the top-left corner expected.
 */
#include <gtest/gtest.h>

#include "framework/DefinitionPopupDlg.h"

namespace {

TEST(DefinitionPopupTest, PlacementKeepsTheBalloonInsideTheView)
{
    const CRect view(0, 0, 400, 300);
    const CSize size(100, 60);
    const CPoint centre(150, 120);
    // Worked from the 100 x 60 size: to the right of (100, 100) gives x = 100 + 20 and y = 100 -
    // 60 / 2. At x = 350 the right edge would be 470, past 400, so x becomes 350 - 100 - 10 = 240.
    struct Case {
        const char* name;
        CPoint anchor;
        int placement;
        CPoint expected;
    } const cases[] = {
        {"right, room", {100, 100}, 0, {120, 70}},
        {"right at the right edge flips left", {350, 100}, 0, {240, 70}},
        {"left, room", {200, 100}, 1, {90, 70}},
        {"left at the left edge flips right", {50, 100}, 1, {70, 70}},
        {"above, room", {200, 200}, 2, {150, 132}},
        {"above at the top goes below", {200, 30}, 2, {150, 50}},
        {"below, room", {200, 100}, 3, {150, 120}},
        {"below at the bottom goes 8 above", {200, 260}, 3, {150, 192}},
        {"below near the left edge", {10, 100}, 3, {1, 120}},
        {"at the anchor, pulled up from the bottom", {20, 280}, 4, {20, 235}},
        {"at the anchor, pulled in from the right", {350, 20}, 4, {295, 20}},
        {"right in the bottom-right corner: flipped and pulled up", {390, 295}, 0, {280, 235}},
        {"neither corner inside: centred on the view", {200, 400}, 4, {150, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CPoint p = CDefinitionPopupDlg::PlaceBalloon(view, c.anchor, size, c.placement, centre);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
    }
}

}   // namespace
