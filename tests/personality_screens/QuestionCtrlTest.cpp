// The question rows of the Personality Type's question screen: where the
// five positions take clicks, what a row marks for a style, how it paints,
// and that every question and its answers fit the row the screen makes.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/draw/Dc.h"
#include "tests/personality_screens/QuestionScreenFixture.h"

namespace {

using QuestionCtrlTest = QuestionScreenTest;

// The boxes are 13 pixels square and stacked without gaps from (27, 38), so position k covers y 38
// + 13k to 50 + 13k. For example, y 50 still belongs to position 0 and y 51 to position 1. A
// rectangle's right and bottom edges lie outside it, which is why x 40 and y 103 miss while 39 and
// 102 hit.
TEST_F(QuestionCtrlTest, TheFivePositionsTakeClicksInTheirThirteenPixelBoxesOnly)
{
    ASSERT_NE(m_pView, nullptr);
    const struct {
        CPoint point;
        int answer;
    } cases[] = {
        {{27, 38}, 0},  {{39, 50}, 0},   {{33, 44}, 0},  {{27, 51}, 1},  {{33, 57}, 1},  {{39, 63}, 1},
        {{33, 70}, 2},  {{33, 83}, 3},   {{39, 102}, 4}, {{27, 90}, 4},  {{26, 44}, -1}, {{40, 44}, -1},
        {{33, 37}, -1}, {{33, 103}, -1}, {{5, 5}, -1},   {{80, 44}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        // Clearing the answer first makes a miss read back as -1 and keeps the previous case's
        // answer from passing for this one.
        Row(5)->SetAnswer(kAnswerUnanswered);
        ASSERT_TRUE(harness::Click(Row(5), c.point));
        EXPECT_EQ(Row(5)->GetAnswer(), c.answer);
    }
}

// The return value and the two highlights must agree: a match marks only the side that was chosen.
// Answers 0 and 1 lean to A and so score F, while 3 and 4 lean to B and score T. An unanswered
// row, a style the question does not score, and STYLE_NONE all leave both sides unmarked.
TEST_F(QuestionCtrlTest, MarksOnlyAnAnswerThatScoredForTheStyle)
{
    ASSERT_NE(m_pView, nullptr);
    // Question 1: answer A is F, answer B is T.
    CQuestionCtrl* row = Row(0);
    const struct {
        int answer;
        int style;
        BOOL marked, a, b;
    } cases[] = {
        {0, STYLE_F, TRUE, TRUE, FALSE},    {1, STYLE_F, TRUE, TRUE, FALSE},   {3, STYLE_F, FALSE, FALSE, FALSE},
        {4, STYLE_T, TRUE, FALSE, TRUE},    {3, STYLE_T, TRUE, FALSE, TRUE},   {1, STYLE_T, FALSE, FALSE, FALSE},
        {-1, STYLE_F, FALSE, FALSE, FALSE}, {0, STYLE_E, FALSE, FALSE, FALSE}, {4, STYLE_NONE, FALSE, FALSE, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << ", style " << c.style);
        // Marks are cleared before each case so that a highlight left by the one before cannot be
        // read as this one's.
        row->ClearStyleMarks();
        row->SetAnswer(c.answer);
        EXPECT_EQ(row->MarkIfStyle(c.style), c.marked);
        EXPECT_EQ(row->IsHighlightA(), c.a);
        EXPECT_EQ(row->IsHighlightB(), c.b);
    }
    // "equal" scores for no style, so no row marks it.
    for (int i = 0; i < kQuestionCount; ++i) {
        Row(i)->SetAnswer(kAnswerEqual);
        for (int style = 0; style < kStyleCount; ++style)
            EXPECT_FALSE(Row(i)->MarkIfStyle(style)) << "question " << i + 1 << ", style " << style;
    }
}

TEST_F(QuestionCtrlTest, PaintsTheChosenPositionAndAMarkedAnswerInWhiteOnBlue)
{
    ASSERT_NE(m_pView, nullptr);
    CQuestionCtrl* row = Row(0);
    const auto centre = [](int position) { return CQuestionCtrl::HitRect(position).CenterPoint(); };
    // Position 1 leans to answer A, which scores F, so this click also sets up the STYLE_F mark
    // made further down.
    ClickPosition(0, 1);
    row->UpdateWindow();
    EXPECT_EQ(harness::PixelAt(row, centre(1)), RGB(0, 0, 0)) << "the chosen stop's dot";
    for (int position : {0, 2, 3, 4})
        EXPECT_EQ(harness::PixelAt(row, centre(position)), RGB(255, 255, 255)) << "an empty stop " << position;

    // A marked answer: its text's background is blue, the other's grey.
    const CPoint cornerA = row->GetAnswerAPos() + CPoint(0, 1);
    const CPoint cornerB = row->GetAnswerBPos() + CPoint(0, 1);
    // Reading grey before the mark proves that the blue seen later comes from the mark.
    EXPECT_EQ(harness::PixelAt(row, cornerA), Gray());
    ASSERT_TRUE(row->MarkIfStyle(STYLE_F));
    // UpdateWindow paints only what has been invalidated, so the whole row is invalidated before
    // the pixels are read again.
    row->Invalidate();
    row->UpdateWindow();
    EXPECT_EQ(harness::PixelAt(row, cornerA), g_StockColors[SC_BLUE]);
    EXPECT_EQ(harness::PixelAt(row, cornerB), Gray());
    const QImage pixels = harness::GrabClient(row);
    // The text is measured in the row's own font, since the extent depends on the font selected
    // into the context.
    const CSize extent = [&] {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&m_pView->GetRowFont());
        return dc.GetTextExtent(row->GetAnswerAText());
    }();
    // One pure white pixel is enough, as the background here is blue and letter edges may be
    // blended. The scan starts one pixel below the text's top, so the height is cut by one to end
    // at its bottom.
    bool white = false;
    for (int x = cornerA.x; x < cornerA.x + extent.cx && !white; ++x)
        for (int y = cornerA.y; y < cornerA.y + extent.cy - 1 && !white; ++y)
            white = pixels.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_TRUE(white) << "the marked answer is written in white";
}

// Texts are measured in the font the view gives its rows, so a longer wording or a larger font
// fails here with the question's number.
TEST_F(QuestionCtrlTest, EveryQuestionAndBothAnswersFitTheirRow)
{
    ASSERT_NE(m_pView, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&m_pView->GetRowFont());
    CRect client;
    m_pView->GetClientRect(&client);
    for (int i = 0; i < kQuestionCount; ++i) {
        SCOPED_TRACE(testing::Message() << "question " << i + 1);
        const CQuestionCtrl* row = Row(i);
        const CRect rect = m_pView->GetRowRect(i);
        const CSize label = dc.GetTextExtent(row->GetLabel());
        const CSize answerA = dc.GetTextExtent(row->GetAnswerAText());
        const CSize answerB = dc.GetTextExtent(row->GetAnswerBText());
        EXPECT_EQ(rect.Size(), row->GetRowSize()) << "the row is as large as it measured itself";
        EXPECT_LE(CQuestionCtrl::kLabelLeft + label.cx, rect.Width()) << "the label is not clipped";
        EXPECT_LE(CQuestionCtrl::kLabelTop + label.cy, CQuestionCtrl::kHitTop) << "the label stays above the scale";
        EXPECT_LE(row->GetAnswerAPos().x + answerA.cx, rect.Width());
        EXPECT_LE(row->GetAnswerBPos().x + answerB.cx, rect.Width());
        // Answer B stands lower than answer A, so its bottom edge is the one held against the
        // row's height.
        EXPECT_LE(row->GetAnswerBPos().y + answerB.cy, rect.Height());
        EXPECT_LE(rect.right, m_pView->GetScrollSize().cx) << "the row lies within the scrolling area";
        EXPECT_LE(rect.right, client.right) << "the row needs no sideways scrolling";
    }
}

// The offsets follow from the scale picture. With a picture of 13 by 70, the row is 70 + 35 = 105
// high and the answers start at x 13 + 33 = 46, six pixels right of the picture's edge. The
// numbers 44 and 96 are the middles of the first and last boxes, and half the label's height is
// taken off to centre the text there: a height of 16 gives 36 and 88.
TEST_F(QuestionCtrlTest, SetupBuildsTheLabelAndPlacesTheAnswersOnTheEndPositions)
{
    ASSERT_NE(m_pView, nullptr);
    const CQuestionCtrl* row = Row(0);
    EXPECT_STREQ(row->GetLabel(), "1.  Would you more often prefer to relate to others by:");
    EXPECT_STREQ(row->GetAnswerAText(), "sharing feelings");
    EXPECT_STREQ(row->GetAnswerBText(), "discussing a common interest");
    EXPECT_STREQ(Row(79)->GetLabel().Left(5), "80.  ");
    CBitmap scale;
    ASSERT_TRUE(scale.LoadBitmap(IDB_PTYPE_SCALE_NONE));
    const CSize scaleSize = scale.GetSize();
    EXPECT_EQ(row->GetRowSize().cy, scaleSize.cy + 35);
    EXPECT_EQ(row->GetAnswerAPos(), CPoint(scaleSize.cx + 33, 44 - row->GetLabelSize().cy / 2));
    EXPECT_EQ(row->GetAnswerBPos(), CPoint(scaleSize.cx + 33, 96 - row->GetLabelSize().cy / 2));
    // Question 3 answered "slight b." scores one point for E.
    int points = -1;
    // GetAnswerScore returns the style and writes the points through its argument; starting from
    // -1 shows that it wrote them.
    Row(2)->SetAnswer(3);
    EXPECT_EQ(Row(2)->GetAnswerScore(&points), STYLE_E);
    EXPECT_EQ(points, 1);
}

// Ties the artwork to the click boxes, so moving either one alone fails. It uses no view, and
// therefore registers the screens itself before loading the pictures.
TEST(QuestionScalePictures, HaveTheirStopsWhereTheRowsTakeClicks)
{
    RegisterPersonalityScreens();
    // Stop k's box lies at y 3 + 13k of the picture drawn at (27, 35): a
    // white well in a black ring, the chosen one with a black dot.
    for (int answer = -1; answer <= 4; ++answer) {
        SCOPED_TRACE(testing::Message() << "answer " << answer);
        CBitmap picture;
        ASSERT_TRUE(picture.LoadBitmap(CQuestionCtrl::ScaleBitmapOf(answer)));
        const QImage& image = std::as_const(picture).Image();
        EXPECT_EQ(picture.GetSize(), CSize(13, 70));
        for (int stop = 0; stop < CQuestionCtrl::kPositionCount; ++stop) {
            // HitRect is in row coordinates, so the picture's origin is subtracted: stop 0 has its
            // centre at (33, 44) in the row and (6, 9) in the picture.
            const CPoint centre =
                CQuestionCtrl::HitRect(stop).CenterPoint() - CSize(CQuestionCtrl::kScaleLeft, CQuestionCtrl::kScaleTop);
            // With answer -1 no stop matches, so all five centres must be white.
            const QRgb expected = stop == answer ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            // The mask drops the alpha byte, leaving only the colour to compare.
            EXPECT_EQ(image.pixel(centre.x, centre.y) & 0xFFFFFF, expected & 0xFFFFFF) << "stop " << stop;
            EXPECT_EQ(image.pixel(centre.x + 3, centre.y) & 0xFFFFFF, 0xFFFFFFu) << "the well of stop " << stop;
            EXPECT_EQ(image.pixel(centre.x + 4, centre.y) & 0xFFFFFF, 0u) << "the ring of stop " << stop;
        }
    }
}

}   // namespace
