// A static that passes its left presses on to its parent.
#include <gtest/gtest.h>

#include <vector>

#include "framework/ClickThroughStatic.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/harness/TestHarness.h"

namespace {

// Records the left presses it hears, in its client coordinates.
class CPressRecorder : public CWnd {
public:
    std::vector<CPoint> presses;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A press is noted and then still goes on to CWnd, so recording does not change how the
        // window handles it.
        if (message == WM_LBUTTONDOWN)
            presses.emplace_back(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(ClickThroughStaticTest, APressOnTheStaticReachesTheParentWhereItLies)
{
    CPressRecorder host;
    ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr));
    CClickThroughStatic through;
    ASSERT_TRUE(through.Create("High...", WS_VISIBLE, RECT{20, 30, 120, 50}, &host, 1001));
    CStatic plain;
    ASSERT_TRUE(plain.Create("Low...", WS_VISIBLE, RECT{20, 60, 120, 80}, &host, 1002));

    // Both points are in the host's coordinates and lie over a child, the first over the
    // click-through static and the second over the plain one. Inside the first static the point
    // would be (5, 5), so recording (25, 35) shows that the parent gets the press in its own
    // coordinates.
    EXPECT_TRUE(harness::Click(&host, CPoint(25, 35)));
    EXPECT_TRUE(harness::Click(&host, CPoint(25, 65)));
    EXPECT_EQ(host.presses, (std::vector<CPoint>{CPoint(25, 35)})) << "a plain static keeps its presses";
    // The windows go, and posted messages are delivered, while the objects behind them still
    // exist.
    host.DestroyWindow();
    harness::DeliverPosted();
}

}   // namespace
