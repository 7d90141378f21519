/*
 * Drives a track bar with simulated mouse and key input and checks its position, the WM_HSCROLL
 * messages its parent receives and the pixels it draws. The fixture puts a slider with the range 1
 * to 5 into a parent window whose handler turns each message into a log line, and the tests
 * compare that log with strings built in the same form. Moves made by the program must leave the
 * log empty, while a user's move closes with TB_ENDTRACK. The last test obtains its slider from a
 * dialog template instead.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>

#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/SliderCtrl.h"
#include "platform/ui/core/MessageMap.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT kSliderId = 610;

// Logs each WM_HSCROLL as "code pos" and the position the track bar had.
class CSliderParent : public CWnd {
public:
    Log m_log;

protected:
    // The position is read from the control while the message is being handled, so the number
    // after "@" shows whether the slider had already moved when it notified. If lParam names no
    // slider the entry ends in "@-1".
    LRESULT OnHScroll(WPARAM wParam, LPARAM lParam)
    {
        auto* slider = dynamic_cast<CSliderCtrl*>(CWnd::FromHandle(static_cast<HWND>(lParam)));
        m_log.push_back(std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)) + " @" +
                        std::to_string(slider ? slider->GetPos() : -1));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSliderParent, CWnd)
    ON_MESSAGE(WM_HSCROLL, OnHScroll)
END_MESSAGE_MAP()

class SliderCtrlTest : public UiTest {
protected:
    SliderCtrlTest()
    {
        m_parent.Create("dialog", WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 300, 100), nullptr);
        m_slider.Create(WS_VISIBLE | WS_TABSTOP | TBS_AUTOTICKS, Rect(20, 10, 224, 32), &m_parent, kSliderId);
        m_slider.SetRange(1, 5);
    }
    // Must produce the same text as CSliderParent::OnHScroll, since the logs are compared as whole
    // strings.
    std::string Code(UINT code, int pos, int at) const
    {
        return std::to_string(code) + " " + std::to_string(pos) + " @" + std::to_string(at);
    }

    // Declared before the slider, so the slider is destroyed first and its parent outlives it.
    CSliderParent m_parent;
    CSliderCtrl m_slider;
};

TEST_F(SliderCtrlTest, PositionsLieInEqualStepsBetweenTheInsetsAndStayInTheRange)
{
    EXPECT_EQ(m_slider.PositionToX(1), CSliderCtrl::kChannelInset);
    EXPECT_EQ(m_slider.PositionToX(5), 224 - CSliderCtrl::kChannelInset);
    // With equal insets the middle position falls at half the width, 224 / 2 = 112, whatever the
    // inset is.
    EXPECT_EQ(m_slider.PositionToX(3), 112);
    EXPECT_EQ(m_slider.PositionToX(2) - m_slider.PositionToX(1), m_slider.PositionToX(5) - m_slider.PositionToX(4));
    m_slider.SetPos(9);
    EXPECT_EQ(m_slider.GetPos(), 5);
    m_slider.SetPos(-3);
    EXPECT_EQ(m_slider.GetPos(), 1);
    EXPECT_EQ(m_slider.GetPageSize(), 1);
    EXPECT_TRUE(m_parent.m_log.empty()) << "the program's own moves notify nothing";
}

TEST_F(SliderCtrlTest, DraggingTheThumbTracksEachNewPositionThenEnds)
{
    m_slider.SetPos(2);
    const CPoint from = m_slider.GetThumbRect().CenterPoint();
    // The drag ends 30 pixels beyond the last position, so stopping at 5 also shows that the thumb
    // is held inside the range.
    ASSERT_TRUE(harness::Drag(&m_slider, from, CPoint(m_slider.PositionToX(5) + 30, from.y), 6));
    EXPECT_EQ(m_slider.GetPos(), 5);
    // Fatal on purpose: the index size() - 3 below would wrap round with fewer entries.
    ASSERT_GE(m_parent.m_log.size(), 3u);
    // Every track names the position it moved to; the release repeats the
    // last; the end closes the move.
    for (std::size_t i = 0; i + 2 < m_parent.m_log.size(); ++i)
        EXPECT_EQ(m_parent.m_log[i].substr(0, 2), "5 ") << m_parent.m_log[i];
    EXPECT_EQ(m_parent.m_log[m_parent.m_log.size() - 3], Code(TB_THUMBTRACK, 5, 5));
    EXPECT_EQ(m_parent.m_log[m_parent.m_log.size() - 2], Code(TB_THUMBPOSITION, 5, 5));
    EXPECT_EQ(m_parent.m_log.back(), Code(TB_ENDTRACK, 0, 5));
}

TEST_F(SliderCtrlTest, APressBesideTheThumbStepsAPageAndTheKeysStepAsTheySay)
{
    m_slider.SetPos(3);
    // The press is at the x of position 5 with the thumb at 3; the slider goes one page to 4 and
    // does not jump to the pointer.
    ASSERT_TRUE(harness::Click(&m_slider, CPoint(m_slider.PositionToX(5), 10)));
    EXPECT_EQ(m_slider.GetPos(), 4);
    ASSERT_TRUE(harness::Click(&m_slider, CPoint(2, 10)));
    EXPECT_EQ(m_slider.GetPos(), 3);
    EXPECT_EQ(m_parent.m_log,
              (Log{Code(TB_PAGEDOWN, 0, 4), Code(TB_ENDTRACK, 0, 4), Code(TB_PAGEUP, 0, 3), Code(TB_ENDTRACK, 0, 3)}));

    // The rows depend on their order, as each key starts where the one before left the slider:
    // from 3 to 4, 3, 5, 1, 2 and 1. VK_UP lowers the position, as VK_LEFT does.
    const struct {
        UINT key;
        int pos;
        UINT code;
    } keys[] = {{VK_RIGHT, 4, TB_LINEDOWN}, {VK_LEFT, 3, TB_LINEUP},   {VK_END, 5, TB_BOTTOM},
                {VK_HOME, 1, TB_TOP},       {VK_NEXT, 2, TB_PAGEDOWN}, {VK_UP, 1, TB_LINEUP}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        m_parent.m_log.clear();
        ASSERT_TRUE(harness::PressKey(&m_slider, k.key));
        EXPECT_EQ(m_slider.GetPos(), k.pos);
        EXPECT_EQ(m_parent.m_log, (Log{Code(k.code, 0, k.pos), Code(TB_ENDTRACK, 0, k.pos)}));
    }
    // At the end of the range a key moves nothing and only ends.
    m_parent.m_log.clear();
    // The last row of the table left the slider at 1, the lower end.
    ASSERT_TRUE(harness::PressKey(&m_slider, VK_LEFT));
    EXPECT_EQ(m_parent.m_log, (Log{Code(TB_ENDTRACK, 0, 1)}));
}

TEST_F(SliderCtrlTest, DrawsATickUnderEveryPositionAndComesFromDialogTemplates)
{
    const DialogItemTemplate item{DialogControlKind::Custom,
                                  CSliderCtrl::kClassName,
                                  kSliderId,
                                  "",
                                  0,
                                  0,
                                  0,
                                  0,
                                  WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS,
                                  {}};
    CWnd* made = CreateDialogControl(&m_parent, item, RECT{10, 40, 214, 72}, nullptr);
    // The cast gives null both for a failed creation and for a control of another class, so the
    // one assertion after it covers the two.
    auto* slider = dynamic_cast<CSliderCtrl*>(made);
    ASSERT_NE(slider, nullptr);
    slider->SetRange(1, 5);
    slider->SetPos(1);
    const QImage image = slider->GetWidget()->grab().toImage();
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    const int tickY = slider->GetThumbRect().bottom + 3;
    for (int pos = 1; pos <= 5; ++pos) {
        const QRgb p = image.pixel(slider->PositionToX(pos), tickY);
        EXPECT_EQ(RGB(qRed(p), qGreen(p), qBlue(p)), ink) << pos;
        // Three pixels beside a tick there must be no ink; a solid line would pass the tick check
        // alone.
        const QRgb between = image.pixel(slider->PositionToX(pos) + 3, tickY);
        EXPECT_NE(RGB(qRed(between), qGreen(between), qBlue(between)), ink) << pos;
    }
    made->DestroyWindow();
    DeletePendingDialogControls();
}

}   // namespace
