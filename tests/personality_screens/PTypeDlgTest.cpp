// The Personality Type's question screen in its frame, driven by the
// clicks and commands a user's actions produce: the layout of the rows and
// the legend, answering and taking an answer back, Page Down, Find
// Unanswered and its red band, the style marks, Erase All, the
// demonstration answers, "Done !", the held arrow keys and the tips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cstring>
#include <string>

#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/draw/Dc.h"
#include "tests/framework/OwnDemoFile.h"
#include "tests/personality_screens/QuestionScreenFixture.h"

namespace {

using PTypeDlgTest = QuestionScreenTest;

// The demonstration file's 80 answers.
std::vector<int> DemoAnswers()
{
    // The answers are stored as consecutive 4-byte integers. Reading stops after 80 of them, or
    // 320 bytes, and an incomplete value at the end is ignored, so a short file gives a shorter
    // list and the caller has to check its size.
    const std::vector<std::uint8_t> bytes = TempDir::ReadAll(GetSystemPath(CPTypeDlg::kDemoFileName));
    std::vector<int> answers;
    for (std::size_t at = 0; at + 4 <= bytes.size() && answers.size() < kQuestionCount; at += 4) {
        // The bytes are copied into an integer, not read through a cast pointer, which keeps clear
        // of alignment and aliasing trouble. They are taken in the machine's own byte order.
        std::int32_t value = 0;
        std::memcpy(&value, &bytes[at], 4);
        answers.push_back(value);
    }
    return answers;
}

std::vector<int> RowAnswers(const CPTypeDlg* view)
{
    // The vector gets its full size first because the view writes through a bare pointer. The
    // answers come from the rows on screen, not from the frame's stored copy.
    std::vector<int> answers(kQuestionCount);
    view->CopyRowsToAnswers(answers.data());
    return answers;
}

TEST_F(PTypeDlgTest, LaysTheRowsAndTheLegendOutAsTheScreenIsDrawn)
{
    ASSERT_NE(m_pView, nullptr);
    ASSERT_EQ(m_pView->GetRowCount(), kQuestionCount);
    // The height of the first row stands for all of them; a row of another height would shift the
    // rows after it and fail the position check.
    const int height = Row(0)->GetRowSize().cy;
    int widest = 0;
    for (int i = 0; i < kQuestionCount; ++i) {
        // Rows are 18 pixels apart. With a height of 40, row 2 would start at 148 + 2 x 58 = 264.
        EXPECT_EQ(m_pView->GetRowRect(i).TopLeft(), CPoint(15, 148 + i * (height + 18))) << "row " << i;
        // The first row is left out because the scroll width is expected to follow the rows after
        // it. The explicit int in max is needed since the two arguments have different types.
        if (i > 0)
            widest = std::max<int>(widest, Row(i)->GetRowSize().cx);
    }
    CRect done;
    m_pView->GetDoneButton().GetWindowRect(&done);
    m_pView->ScreenToClient(&done);
    const CSize scroll = m_pView->GetScrollSize();
    // The height is the top margin, one extra gap, all the rows with their gaps, and the Done
    // button with 10 pixels to spare. As the button ends 5 pixels above the bottom, the other 5
    // lie above it.
    EXPECT_EQ(scroll, CSize(widest + GetSystemMetrics(SM_CXVSCROLL) + 4,
                            148 + 18 + kQuestionCount * (height + 18) + done.Height() + 10));
    EXPECT_EQ(m_pView->GetTotalSize(), scroll);
    EXPECT_EQ(done.left, 40);
    EXPECT_EQ(done.bottom, scroll.cy - 5);

    // The captions on the legend's five parts, the heading at its top.
    CRect scale;
    m_pView->GetDlgItem(IDC_PTYPE_LEGEND_SCALE)->GetWindowRect(&scale);
    m_pView->ScreenToClient(&scale);
    EXPECT_EQ(scale.Size(), CSize(13, 70)) << "the picture is as large as its bitmap";
    const UINT parts[] = {IDC_PTYPE_LEGEND_STRONG_A, IDC_PTYPE_LEGEND_SLIGHT_A, IDC_PTYPE_LEGEND_EQUAL,
                          IDC_PTYPE_LEGEND_SLIGHT_B, IDC_PTYPE_LEGEND_STRONG_B};
    // For the picture's 70 pixels this is 74 / 5 = 14 in whole numbers. The caption centres then
    // lie at 5, 19, 33, 47 and 61 pixels below the picture's top, with one pixel allowed for
    // rounding.
    const int part = (scale.Height() + 4) / 5;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    for (int i = 0; i < 5; ++i) {
        CWnd* caption = m_pView->GetDlgItem(static_cast<int>(parts[i]));
        CRect rect;
        caption->GetWindowRect(&rect);
        m_pView->ScreenToClient(&rect);
        EXPECT_NEAR(rect.CenterPoint().y, scale.top - 2 + part * i + part / 2, 1) << "caption " << i;
    }
    CRect heading;
    m_pView->GetDlgItem(IDC_PTYPE_LEGEND_PREFERENCE)->GetWindowRect(&heading);
    m_pView->ScreenToClient(&heading);
    EXPECT_EQ(heading.top, scale.top);

    // The rows' font is the legend's answers' face and size, its text fits
    // every legend caption.
    LOGFONT row{}, caption{};
    m_pView->GetRowFont().GetLogFont(&row);
    m_pView->GetDlgItem(IDC_PTYPE_LEGEND_ANSWER_A)->GetFont()->GetLogFont(&caption);
    EXPECT_STREQ(row.lfFaceName, caption.lfFaceName);
    EXPECT_EQ(row.lfHeight, caption.lfHeight);
    // The rows use only two weights: a bold or heavier caption gives bold, and anything lighter
    // gives medium.
    EXPECT_EQ(row.lfWeight, caption.lfWeight >= FW_BOLD ? FW_BOLD : FW_MEDIUM);
    for (UINT id :
         {IDC_PTYPE_LEGEND_EXAMPLE, IDC_PTYPE_LEGEND_ANSWER_A, IDC_PTYPE_LEGEND_ANSWER_B, IDC_PTYPE_LEGEND_STRONG_A,
          IDC_PTYPE_LEGEND_SLIGHT_A, IDC_PTYPE_LEGEND_EQUAL, IDC_PTYPE_LEGEND_SLIGHT_B, IDC_PTYPE_LEGEND_STRONG_B}) {
        CWnd* control = m_pView->GetDlgItem(static_cast<int>(id));
        CString text;
        control->GetWindowText(text);
        // The control's own font must be selected before measuring, or the extent would be that of
        // whatever font the device context held before.
        dc.SelectObject(control->GetFont());
        CRect rect;
        control->GetClientRect(&rect);
        const CSize extent = dc.GetTextExtent(text);
        EXPECT_LE(extent.cx, rect.Width()) << text;
        EXPECT_LE(extent.cy, rect.Height()) << text;
    }

    // The instructions, and the Page Down button's picture.
    const CString instructions = m_pView->GetInstructions().GetText();
    // Find gives -1 when the text is missing, so any other result means that the sentence is
    // there.
    EXPECT_NE(instructions.Find("Don't expect the answers to be opposites.  While many of them are, some are not."),
              -1);
    EXPECT_NE(instructions.Find("For best results, try to avoid selecting the middle answer unless you truly have "
                                "no preference."),
              -1);
    EXPECT_FALSE(m_pView->GetDlgItem(IDC_PTYPE_TEXT_PLACEHOLDER)->IsWindowVisible());
    EXPECT_EQ(m_pView->GetInstructions().GetMoreTextShowCmd(), SW_HIDE) << "the instructions fit their place";
    EXPECT_NE(m_pView->GetPageDownButton().GetBitmap(), nullptr);
    EXPECT_STREQ(m_pView->GetPageDownButton().GetCaption(), "Page Down");
    EXPECT_EQ(m_pView->GetHelpID(), 814);
}

TEST_F(PTypeDlgTest, ClickingTheChosenPositionAgainTakesTheAnswerBack)
{
    ASSERT_NE(m_pView, nullptr);
    // The arguments are the row and the position on its scale, both counted from 0. The second
    // click moves the answer from 4 to 1, and only the third, on the position already chosen,
    // clears it.
    ClickPosition(3, 4);
    EXPECT_EQ(Row(3)->GetAnswer(), 4);
    ClickPosition(3, 1);
    EXPECT_EQ(Row(3)->GetAnswer(), 1);
    ClickPosition(3, 1);
    EXPECT_EQ(Row(3)->GetAnswer(), kAnswerUnanswered);
    // The stored answer could be cleared while the picture still showed the old mark, so the pixel
    // in the middle of position 1 is checked as well.
    const COLORREF well = harness::PixelAt(Row(3), CQuestionCtrl::HitRect(1).CenterPoint());
    EXPECT_EQ(well, RGB(255, 255, 255)) << "the scale shows no position again";
    // Taking an answer back counts as a change like giving one, so three clicks make three
    // messages.
    EXPECT_EQ(m_pFrame->heard, std::vector<UINT>(3, WM_PTYPE_MODIFIED)) << "every click tells the frame";
    // A click beside the positions changes nothing and tells nobody.
    ASSERT_TRUE(harness::Click(Row(3), CPoint(100, 20)));
    EXPECT_EQ(m_pFrame->heard.size(), 3u);
}

TEST_F(PTypeDlgTest, WithEveryQuestionAnsweredPageDownHidesAndFindUnansweredIsDisabled)
{
    ASSERT_NE(m_pView, nullptr);
    EXPECT_TRUE(m_pView->GetPageDownButton().IsWindowVisible());
    EXPECT_TRUE(Enabled(ID_PTYPE_FIND_UNANSWERED));
    {
        // The demonstration file object only has to live while the command runs, hence the inner
        // block.
        OwnDemoFile demo(CPTypeDlg::kDemoFileName);
        ASSERT_TRUE(harness::SendCommand(m_pFrame, ID_HELP_DEMO_INIT));
    }
    EXPECT_TRUE(m_pView->AllAnswered());
    EXPECT_FALSE(m_pView->GetPageDownButton().IsWindowVisible());
    EXPECT_FALSE(Enabled(ID_PTYPE_FIND_UNANSWERED));
    // The start text shows that a search without a result returns false and also leaves the
    // caller's string as it was.
    CString number = "unchanged";
    EXPECT_FALSE(m_pView->GoToFirstUnanswered(&number));
    EXPECT_STREQ(number, "unchanged");

    // One answer taken back: the command comes back; Page Down with the
    // next scroll.
    ClickPosition(40, Row(40)->GetAnswer());
    // The menu command follows the answers at once, whereas the button is only placed and shown
    // again when the view scrolls, which the message below brings about.
    EXPECT_TRUE(Enabled(ID_PTYPE_FIND_UNANSWERED));
    m_pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0));
    EXPECT_TRUE(m_pView->GetPageDownButton().IsWindowVisible());
}

TEST_F(PTypeDlgTest, AfterEraseAllQuestionOneIsTheFirstUnanswered)
{
    ASSERT_NE(m_pView, nullptr);
    {
        OwnDemoFile demo(CPTypeDlg::kDemoFileName);
        ASSERT_TRUE(harness::SendCommand(m_pFrame, ID_HELP_DEMO_INIT));
    }
    // Loading the demonstration answers sets both flags. They are cleared here so that the later
    // checks prove that the erasing sets them.
    m_pFrame->SetModified(FALSE);
    m_pFrame->SetTestModified(FALSE);
    {
        harness::CScriptedMessageBoxes boxes;
        // The first round answers No and must leave both the answers and the test's flag alone;
        // the second answers Yes. The inner block ends the scripted boxes before the results are
        // examined.
        boxes.Expect("Are you sure you want to\nerase all your answers?", IDNO);
        ASSERT_TRUE(harness::SendCommand(m_pFrame, ID_PTYPE_ERASE_ALL));
        EXPECT_FALSE(boxes.HadUnexpected());
        EXPECT_TRUE(m_pView->AllAnswered()) << "No keeps the answers";
        EXPECT_FALSE(m_pFrame->IsTestModified());
        boxes.Expect("erase all your answers", IDYES);
        ASSERT_TRUE(harness::SendCommand(m_pFrame, ID_PTYPE_ERASE_ALL));
        // Each command asks exactly once, so the two rounds make two boxes.
        EXPECT_EQ(boxes.Count(), 2);
        EXPECT_NE(boxes.Boxes()[1].type & MB_YESNO, 0u);
    }
    EXPECT_EQ(RowAnswers(m_pView), std::vector<int>(kQuestionCount, kAnswerUnanswered));
    EXPECT_TRUE(m_pFrame->IsTestModified());
    EXPECT_TRUE(m_pFrame->IsModified());
    // The start value is not a row index, so the 0 checked below must have been written by the
    // call.
    int first = -2;
    EXPECT_FALSE(m_pView->AllAnswered(&first));
    EXPECT_EQ(first, 0);
    CString number;
    ASSERT_TRUE(m_pView->GoToFirstUnanswered(&number));
    // The index counts from 0 but the number given to the user counts from 1, so row 0 is question
    // 1.
    EXPECT_STREQ(number, "1");
    EXPECT_EQ(m_pView->GetRowRect(0).top, CPTypeDlg::kScrollToY);
}

TEST_F(PTypeDlgTest, FindUnansweredScrollsToTheGapAndLaysTheRedBandUnderIt)
{
    ASSERT_NE(m_pView, nullptr);
    std::vector<int> answers(kQuestionCount, 1);
    // A single gap at index 11 leaves no doubt about which row the search must find; it is
    // question 12.
    answers[11] = kAnswerUnanswered;
    SetAnswers(answers.data());
    ASSERT_TRUE(harness::SendCommand(m_pFrame, ID_PTYPE_FIND_UNANSWERED));
    const CRect row = m_pView->GetRowRect(11);
    EXPECT_EQ(row.top, CPTypeDlg::kScrollToY);
    // The band's rectangle is the row's own, made 5 pixels deeper. The row covers the upper part,
    // so only the strip below it can be seen.
    EXPECT_EQ(m_pView->GetMarkRect(), CRect(row.left, row.top, row.right, row.bottom + 5));
    EXPECT_TRUE(m_pFrame->IsTimerRunning()) << "the frame's highlight timer runs";
    const COLORREF red = g_StockColors[SC_RED];
    harness::DeliverPosted();
    // The points are the strip's first pixel, one in the middle and its last. A rectangle's right
    // and bottom edges lie outside it, so the last pixel is at right - 1 and bottom + 4.
    for (CPoint point : {CPoint(row.left, row.bottom), CPoint(row.CenterPoint().x, row.bottom + 2),
                         CPoint(row.right - 1, row.bottom + 4)})
        EXPECT_EQ(harness::PixelAt(m_pView, point), red) << point.x << ", " << point.y;
    // The fifth pixel below the row's bottom edge is the first one outside the band, and the one
    // left of the row is outside too, so both must show the background.
    EXPECT_EQ(harness::PixelAt(m_pView, CPoint(row.left, row.bottom + 5)), Gray()) << "5 pixels deep";
    EXPECT_EQ(harness::PixelAt(m_pView, CPoint(row.left - 1, row.bottom + 2)), Gray());
    // A repaint of the screen keeps it until it is taken away.
    m_pView->Invalidate();
    // UpdateWindow makes the repaint happen now, so the next pixel comes from fresh painting and
    // not from what was on screen before.
    m_pView->UpdateWindow();
    EXPECT_EQ(harness::PixelAt(m_pView, CPoint(row.left, row.bottom + 2)), red);

    CString number;
    ASSERT_TRUE(m_pView->GoToFirstUnanswered(&number));
    EXPECT_STREQ(number, "12");
    m_pView->RemoveMark();
    // The rectangle has to be emptied and the background restored; with only one of them, the band
    // would come back at the next repaint or stay until then.
    EXPECT_TRUE(m_pView->GetMarkRect().IsRectEmpty());
    EXPECT_EQ(harness::PixelAt(m_pView, CPoint(row.left, row.bottom + 2)), Gray());
}

TEST_F(PTypeDlgTest, ShowStyleMarksOnlyAnswersThatScoredForTheStyle)
{
    ASSERT_NE(m_pView, nullptr);
    // Every J/P question answered for P, strongly or slightly, the others
    // for their answer A.
    std::vector<int> answers(kQuestionCount, 0);
    // Answers 0 and 1 lean to side A, 3 and 4 to side B. Where side A is J, a choice for P is
    // therefore 4 or 3, and where side A is P it is 0 or 1. The remainder by 8 mixes strong and
    // slight ones: index 1 gives 4, index 5 would give 3.
    for (int i = 0; i < kQuestionCount; ++i) {
        if (QuestionStyleA(i) == STYLE_J)
            answers[i] = i % 8 < 4 ? 4 : 3;
        else if (QuestionStyleA(i) == STYLE_P)
            answers[i] = i % 8 < 4 ? 0 : 1;
    }
    SetAnswers(answers.data());
    // Nobody scored for J here, so no row may be marked and the view has to stay at the top.
    m_pView->ShowStyle(STYLE_J);
    EXPECT_EQ(m_pView->GetScrollPosition(), CPoint(0, 0)) << "nothing to scroll to";
    for (int i = 0; i < kQuestionCount; ++i)
        EXPECT_FALSE(Row(i)->IsHighlightA() || Row(i)->IsHighlightB()) << "question " << i + 1;

    m_pView->ShowStyle(STYLE_P);
    EXPECT_TRUE(m_pView->AreStyleMarksShown());
    // Question 2 is the first J/P question.
    EXPECT_EQ(m_pView->GetRowRect(1).top, CPTypeDlg::kScrollToY);
    int marked = 0;
    for (int i = 0; i < kQuestionCount; ++i) {
        const bool isPair = QuestionStyleA(i) == STYLE_J || QuestionStyleA(i) == STYLE_P;
        // The mark goes on the side that stands for P, whichever that is in the question. Rows of
        // other pairs expect FALSE on both sides.
        const BOOL expectA = QuestionStyleA(i) == STYLE_P;
        const BOOL expectB = QuestionStyleA(i) == STYLE_J;
        EXPECT_EQ(Row(i)->IsHighlightA(), expectA) << "question " << i + 1;
        EXPECT_EQ(Row(i)->IsHighlightB(), expectB) << "question " << i + 1;
        // This counts J/P questions from the question table, not marks seen. It guards against a
        // loop that passes because no question matched.
        marked += isPair;
    }
    EXPECT_EQ(marked, 20);
    // Both the posted messages and the row's own painting have to be finished before its pixel is
    // read.
    harness::DeliverPosted();
    Row(1)->UpdateWindow();
    const CPoint answer = Row(1)->GetAnswerBPos() + CPoint(0, 1);
    EXPECT_EQ(harness::PixelAt(Row(1), answer), g_StockColors[SC_BLUE]) << "question 2's P answer, on blue";

    // The next refresh takes the marks away.
    m_pView->OnUpdate(nullptr, 1, nullptr);
    // The marks are temporary: any refresh of the view drops the flag together with the rows'
    // highlights.
    EXPECT_FALSE(m_pView->AreStyleMarksShown());
    EXPECT_FALSE(Row(1)->IsHighlightB());
}

TEST_F(PTypeDlgTest, DemonstrationAnswersComeFromTheSystemFolderAndGoBackTheSameWay)
{
    ASSERT_NE(m_pView, nullptr);
    // The answers are read before the command runs. Inside the block below, the same name means
    // the file object, and the vector is visible again after it.
    const std::vector<int> demo = DemoAnswers();
    ASSERT_EQ(demo.size(), static_cast<std::size_t>(kQuestionCount));
    {
        OwnDemoFile demo(CPTypeDlg::kDemoFileName);
        ASSERT_TRUE(harness::SendCommand(m_pFrame, ID_HELP_DEMO_INIT));
    }
    EXPECT_EQ(RowAnswers(m_pView), demo);
    int answered = 0;
    // Each comparison adds 1 when the answer is one of the five positions, so the sum reaches 80
    // only if no question is left open.
    for (int answer : demo)
        answered += answer >= 0 && answer <= 4;
    EXPECT_EQ(answered, kQuestionCount);
    EXPECT_TRUE(m_pFrame->IsTestModified());
    EXPECT_TRUE(m_pFrame->IsModified());

    // Storing writes the 80 answers in the file's own form.
    TempDir dir;
    {
        CFile file;
        ASSERT_TRUE(file.Open(dir.File("stored.dat").c_str(), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        m_pView->SerializeInitData(ar);
        // Closing the archive writes its buffer to the file, so it must come before the file is
        // closed; otherwise the last bytes would have nowhere to go.
        ar.Close();
        file.Close();
    }
    // Comparing whole files also catches a wrong length, which comparing 80 values would miss.
    EXPECT_EQ(TempDir::ReadAll(dir.File("stored.dat")), TempDir::ReadAll(GetSystemPath(CPTypeDlg::kDemoFileName)));
}

TEST_F(PTypeDlgTest, PageDownBringsTheFirstQuestionNotWhollyInViewToTheTop)
{
    ASSERT_NE(m_pView, nullptr);
    CRect client;
    m_pView->GetClientRect(&client);
    // The target is fetched anew at each call, as every scroll changes it. A failed assertion
    // inside only leaves the lambda, so the test goes on with its next step.
    const auto expectAboveTarget = [&] {
        const int target = m_pView->GetPageTarget();
        ASSERT_GE(target, 0);
        // The target's bottom with its 18-pixel gap lies below the visible area, while the row
        // before it still fits with its gap. Both together make it the first row not wholly in
        // view. Row 0 has no row before it, hence the condition.
        EXPECT_GT(m_pView->GetRowRect(target).bottom + 18, client.bottom);
        if (target > 0) {
            EXPECT_LE(m_pView->GetRowRect(target - 1).bottom + 18, client.bottom);
        }
        CRect button;
        m_pView->GetPageDownButton().GetWindowRect(&button);
        m_pView->ScreenToClient(&button);
        EXPECT_EQ(button.left, 0);
        EXPECT_EQ(button.bottom, m_pView->GetRowRect(target).top) << "just above its row";
        EXPECT_TRUE(m_pView->GetPageDownButton().IsWindowVisible());
    };
    expectAboveTarget();
    // The target is kept before the click, because the click picks a new one and the old row is
    // the one that must arrive at the top.
    const int target = m_pView->GetPageTarget();
    ASSERT_TRUE(harness::ClickControl(m_pView, IDC_PTYPE_PAGE_DOWN));
    // Paging puts the row at the very top, unlike Find Unanswered, which stops it at kScrollToY.
    EXPECT_EQ(m_pView->GetRowRect(target).top, 0);
    expectAboveTarget();
    EXPECT_GT(m_pView->GetPageTarget(), target);
    // The scroll bar's page moves it along too.
    m_pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0));
    expectAboveTarget();
    // After paging by button and by scroll bar the focus must be on the Done button, not on the
    // Page Down button that was clicked.
    EXPECT_EQ(CWnd::GetFocus(), &m_pView->GetDoneButton());
}

TEST_F(PTypeDlgTest, DoneAsksTheFrameForTheResults)
{
    ASSERT_NE(m_pView, nullptr);
    // The Done button lies below the last row, so the view is scrolled down before it is clicked.
    m_pView->ScrollToPosition(CPoint(0, m_pView->GetScrollSize().cy));
    ASSERT_TRUE(harness::ClickControl(m_pView, IDC_PTYPE_DONE));
    // The whole list is compared, so the click must send this one message and no report of a
    // changed answer with it.
    EXPECT_EQ(m_pFrame->heard, std::vector<UINT>{WM_PTYPE_EVALUATE});
}

TEST_F(PTypeDlgTest, SwallowsTheUpAndDownKeysWhileTheyAreHeld)
{
    ASSERT_NE(m_pView, nullptr);
    // Only the key-down messages of the two arrows are held back. The last case needs care: 40 is
    // VK_DOWN as a key code but an opening parenthesis as a character, so the message has to be
    // tested along with the value.
    const struct {
        UINT message;
        WPARAM key;
        BOOL swallowed;
    } cases[] = {
        {WM_KEYDOWN, VK_DOWN, TRUE}, {WM_KEYDOWN, VK_UP, TRUE},    {WM_KEYUP, VK_DOWN, FALSE},
        {WM_KEYUP, VK_UP, FALSE},    {WM_KEYDOWN, VK_NEXT, FALSE}, {WM_CHAR, 40, FALSE},
    };
    for (const auto& c : cases) {
        // The message goes straight to the filter without passing through the queue. TRUE means
        // that it is used up and will not be dispatched.
        MSG msg{m_pView->GetSafeHwnd(), c.message, c.key, 0};
        EXPECT_EQ(m_pView->PreTranslateMessage(&msg), c.swallowed) << c.message << " " << c.key;
    }
}

TEST_F(PTypeDlgTest, TipsPointAtTheRowsInViewPageDownAndTheScrollBar)
{
    ASSERT_NE(m_pView, nullptr);
    m_pView->SetupTipGuide();
    const TipEntry* tips = m_pView->GetTips();
    // The text is RTF, so single passages are looked for, including the bold and underlined ones,
    // and not the whole string.
    EXPECT_NE(std::string(tips[0].text).find("Click on one of the 5 buttons to specify your answer."),
              std::string::npos);
    EXPECT_NE(std::string(tips[0].text).find("{\\b Remember:}"), std::string::npos);
    EXPECT_NE(std::string(tips[0].text).find("{\\ul really}"), std::string::npos);
    EXPECT_EQ(tips[3].direction, TipEntry::kEndDirection);
    CRect first = m_pView->GetRowRect(0);
    // Row rectangles are in client coordinates and tips in screen coordinates, so the row is
    // converted before the comparison.
    m_pView->ClientToScreen(&first);
    EXPECT_EQ(CRect(tips[0].rects[0]), first);
    EXPECT_EQ(CPoint(tips[0].x, tips[0].y), CPoint(first.left + 50, first.CenterPoint().y + 15));
    CRect client;
    m_pView->GetClientRect(&client);
    int shown = 0;
    for (int i = 0; i < kQuestionCount; ++i) {
        const CRect row = m_pView->GetRowRect(i);
        // A row counts as soon as any part of it is in view, so one cut off at the bottom is
        // included. A row that only touches an edge is not.
        shown += row.bottom > client.top && row.top < client.bottom;
    }
    int rects = 0;
    // A bottom of 0 marks the first unused rectangle. The limit comes first so that a full array
    // is not read past its end.
    while (rects < TipEntry::kRectCount && tips[0].rects[rects].bottom != 0)
        ++rects;
    EXPECT_EQ(rects, shown);
    CRect button;
    m_pView->GetPageDownButton().GetWindowRect(&button);
    EXPECT_EQ(CPoint(tips[1].x, tips[1].y), CPoint(button.right - 10, button.top));
    CRect window;
    m_pView->GetWindowRect(&window);
    // The third tip points 10 pixels left of the scroll bar, halfway down the window.
    EXPECT_EQ(tips[2].x, window.right - GetSystemMetrics(SM_CXVSCROLL) - 10);
    EXPECT_EQ(tips[2].y, window.CenterPoint().y);

    // Tips: pick mode, and a release over a question shows the rows' tip.
    QWidget* widget = Row(0)->GetWidget();
    const QPointF local(40, 40);
    // The release is queued before the command is sent, so it is already waiting when pick mode
    // begins. The event has to come from new because postEvent takes ownership and deletes it.
    QApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, local, widget->mapToGlobal(local),
                                                    Qt::LeftButton, Qt::NoButton, Qt::KeyboardModifiers()));
    EXPECT_TRUE(harness::SendCommand(m_pFrame, ID_HELP_TIPS));
    harness::DeliverPosted();
    CTipGuide* guide = m_pView->GetTipGuide();
    EXPECT_EQ(guide->GetCurrentTip(), 0);
    EXPECT_TRUE(guide->IsBalloonShown());
    // The balloon is taken down again so that it does not outlast the test.
    guide->HideTip();
}

}   // namespace
