// The introduction screens of the Plane Flight Exercise: their dialogs and texts,
// and the notice of a framed picture.
#include <gtest/gtest.h>

#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/IntroViewPlaneMags.h"
#include "plane/screens/IntroViewPlaneSeats.h"
#include "resources/FrameworkIds.h"
#include "resources/PlaneIds.h"
#include "tests/framework/IntroViewFixture.h"

namespace {

// A new introduction is covered once it has a row here, as the test below runs through the whole
// table.
const IntroCase kIntroCases[] = {
    {RUNTIME_CLASS(CIntroViewPlane), 801, CIntroViewPlane::kRtfText, 0, TRUE},
    {RUNTIME_CLASS(CIntroViewPlaneMags), 800, CIntroViewPlaneMags::kRtfText, IDC_INTRO_PLANE_MAGS_PICTURE, TRUE},
    {RUNTIME_CLASS(CIntroViewPlaneSeats), 794, CIntroViewPlaneSeats::kRtfText, IDC_INTRO_PLANE_SEATS_PICTURE, TRUE},
};

TEST_F(IntroViewTest, EveryPlaneFlightIntroductionShowsItsOwnTextOnItsDialogWithoutOverflow)
{
    for (const IntroCase& c : kIntroCases)
        ExpectIntroduction(c);
}

TEST_F(IntroViewTest, ClickingTheFramedPictureShowsTheNoticeAndElsewhereNothing)
{
    harness::CScriptedMessageBoxes boxes;
    CIntroView* view = Show(RUNTIME_CLASS(CIntroViewPlaneMags));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetFramedPicture(), nullptr);
    // Counted after the view is up, so a box raised while it opens does not pass for the notice;
    // the count is also the index of the next box.
    const int before = boxes.Count();

    // The frame lies 5 pixels outside the picture, the caption right above.
    CRect picture = view->GetFramedPictureRect();
    // GetWindowRect gives screen coordinates, so both rectangles are turned into the view's client
    // coordinates before they are compared with the picture's.
    CRect panel, caption;
    view->GetDlgItem(IDC_INTRO_FRAME_PANEL)->GetWindowRect(&panel);
    view->ScreenToClient(&panel);
    view->GetDlgItem(IDC_INTRO_FRAME_CAPTION)->GetWindowRect(&caption);
    view->ScreenToClient(&caption);
    EXPECT_EQ(panel, CRect(picture.left - 5, picture.top - 5, picture.right + 5, picture.bottom + 5));
    // A rectangle's bottom lies just past its last row, so equal values mean the caption touches
    // the panel with no gap or overlap.
    EXPECT_EQ(caption.bottom, panel.top);
    EXPECT_EQ(caption.left, panel.left);
    EXPECT_EQ(caption.right, panel.right);

    // Two pixels in from the form's left and bottom edges, a point away from the picture.
    ASSERT_TRUE(harness::Click(view, CPoint(2, view->GetFormSize().cy - 2)));
    EXPECT_EQ(boxes.Count(), before);

    ASSERT_TRUE(harness::ClickControl(view, 998));
    ASSERT_EQ(boxes.Count(), before + 1);
    EXPECT_EQ(boxes.TextOf(before), CString("Intro Frame|") + CIntroView::kPictureNotice);
}

}   // namespace
