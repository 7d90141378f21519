/*
 * Checks an up-down control: its arrows step the position by one, ask the parent first through
 * UDN_DELTAPOS, and stop or wrap at the ends of the range. Press sends mouse events straight to
 * the control's widget, the parent logs each request and may refuse it, and an edit control serves
 * as the buddy. The fixture creates only the parent and the buddy; two tests create the spin
 * button with the styles they need, and the last takes one from a dialog template.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <string>

#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/SpinButtonCtrl.h"
#include "platform/ui/core/MessageMap.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/SysColors.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT kSpinId = 784;
constexpr UINT kBuddyId = 789;

// Logs each step it is asked for and refuses them while told to.
class CSpinParent : public CWnd {
public:
    Log m_log;
    // Copied into the notification's result, where a nonzero value refuses the step.
    BOOL m_bRefuse = FALSE;

protected:
    void OnDeltaPos(NMHDR* header, LRESULT* result)
    {
        // The cast relies on hdr being the first member of NMUPDOWN. iPos is the position before
        // the step: "784 9 1" means control 784 stands at 9 and is about to go up by one.
        const auto* info = reinterpret_cast<NMUPDOWN*>(header);
        m_log.push_back(std::to_string(info->hdr.idFrom) + " " + std::to_string(info->iPos) + " " +
                        std::to_string(info->iDelta));
        *result = m_bRefuse;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSpinParent, CWnd)
    ON_NOTIFY(UDN_DELTAPOS, kSpinId, OnDeltaPos)
END_MESSAGE_MAP()

class SpinButtonCtrlTest : public UiTest {
protected:
    SpinButtonCtrlTest()
    {
        m_parent.Create("dialog", WS_OVERLAPPED, Rect(0, 0, 200, 100), nullptr);
        m_buddy.Create(WS_CHILD | WS_VISIBLE, Rect(10, 10, 50, 30), &m_parent, kBuddyId);
    }

    void Press(bool upper)
    {
        QWidget* widget = m_spin.GetWidget();
        // Picks the arrow by height alone: in a widget 30 pixels high the presses land at y 2 and
        // y 27.
        const QPointF at(widget->width() / 2, upper ? 2 : widget->height() - 3);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Qt's held buttons describe the state after the event, so a release no longer lists
            // the left button.
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::KeyboardModifiers());
            // sendEvent delivers before it returns, so callers can check the position right after
            // Press.
            QCoreApplication::sendEvent(widget, &event);
        }
    }

    CSpinParent m_parent;
    CEdit m_buddy;
    CSpinButtonCtrl m_spin;
};

TEST_F(SpinButtonCtrlTest, TheArrowsStepThePositionInsideTheRangeAfterAskingTheParent)
{
    ASSERT_TRUE(m_spin.Create(WS_VISIBLE, Rect(50, 10, 62, 30), &m_parent, kSpinId));
    m_spin.SetRange(0, 10);
    m_spin.SetBuddy(&m_buddy);
    EXPECT_EQ(m_spin.GetBuddy(), &m_buddy);
    // SetPos returns the position it replaces, which is 0 for a new control.
    EXPECT_EQ(m_spin.SetPos(9), 0);
    Press(true);
    EXPECT_EQ(m_spin.GetPos(), 10);
    Press(true);   // asked, but the range ends here
    EXPECT_EQ(m_spin.GetPos(), 10);
    Press(false);
    EXPECT_EQ(m_spin.GetPos(), 9);
    EXPECT_EQ(m_parent.m_log, (Log{"784 9 1", "784 10 1", "784 10 -1"}));
    // The buddy is not written to without UDS_SETBUDDYINT.
    EXPECT_EQ(m_buddy.GetText(), CString(""));

    m_parent.m_bRefuse = TRUE;
    Press(false);
    // The refused step leaves 9 in place, and the release still lets the arrow go.
    EXPECT_EQ(m_spin.GetPos(), 9);
    EXPECT_EQ(m_spin.GetPressedArrow(), 0);

    // A position set outside the range, or a range that leaves it behind,
    // is kept inside.
    m_spin.SetPos(40);
    // 40 is cut to the upper limit 10; narrowing the range to 2 to 5 then pulls that 10 down to 5.
    EXPECT_EQ(m_spin.GetPos(), 10);
    m_spin.SetRange(2, 5);
    EXPECT_EQ(m_spin.GetPos(), 5);
    int lower = 0, upper = 0;
    m_spin.GetRange(lower, upper);
    EXPECT_EQ(lower, 2);
    EXPECT_EQ(upper, 5);
}

TEST_F(SpinButtonCtrlTest, WrapsAndWritesItsBuddyWhenItsStyleSaysSo)
{
    ASSERT_TRUE(m_spin.Create(WS_VISIBLE | UDS_WRAP | UDS_SETBUDDYINT, Rect(50, 10, 62, 30), &m_parent, kSpinId));
    m_spin.SetRange(0, 3);
    m_spin.SetBuddy(&m_buddy);
    m_spin.SetPos(3);
    Press(true);
    // Up from 3 passes the upper limit and lands on 0, and down from 0 returns to 3. The buddy's
    // text follows each time.
    EXPECT_EQ(m_spin.GetPos(), 0);
    EXPECT_EQ(m_buddy.GetText(), CString("0"));
    Press(false);
    EXPECT_EQ(m_spin.GetPos(), 3);
    EXPECT_EQ(m_buddy.GetText(), CString("3"));
}

TEST_F(SpinButtonCtrlTest, DrawsTwoButtonsWithArrowsAndComesFromDialogTemplates)
{
    const DialogItemTemplate item{
        DialogControlKind::Custom, CSpinButtonCtrl::kClassName, kSpinId, "", 0, 0, 0, 0, WS_CHILD | WS_VISIBLE, {}};
    CWnd* made = CreateDialogControl(&m_parent, item, RECT{100, 10, 112, 34}, nullptr);
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(made);
    ASSERT_NE(spin, nullptr);
    const QImage image = spin->GetWidget()->grab().toImage();
    // The rectangle 100 to 112 by 10 to 34 gives 12 x 24 pixels. The scans and corner checks below
    // use these numbers, so another size must stop the test.
    ASSERT_EQ(image.size(), QSize(12, 24));
    auto pixel = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    // Each half holds an arrow: the upper one widest at its bottom, the
    // lower one at its top.
    auto rowWidth = [&](int y) {
        // Counts the ink pixels in one row; each match adds 1.
        int n = 0;
        for (int x = 0; x < 12; ++x)
            n += pixel(x, y) == ink;
        return n;
    };
    // -1 means no inked row was found. In each half of 12 rows the top keeps the first inked row
    // and the bottom takes the last.
    int upperTop = -1, upperBottom = -1, lowerTop = -1, lowerBottom = -1;
    for (int y = 0; y < 12; ++y)
        if (rowWidth(y)) {
            upperTop = upperTop < 0 ? y : upperTop;
            upperBottom = y;
        }
    for (int y = 12; y < 24; ++y)
        if (rowWidth(y)) {
            lowerTop = lowerTop < 0 ? y : lowerTop;
            lowerBottom = y;
        }
    // A half without an arrow must stop the test here, or rowWidth would be asked for row -1.
    ASSERT_GE(upperTop, 0);
    ASSERT_GE(lowerTop, 0);
    EXPECT_LT(rowWidth(upperTop), rowWidth(upperBottom));
    EXPECT_GT(rowWidth(lowerTop), rowWidth(lowerBottom));
    // A light top left corner and a dark bottom right one give the raised look.
    EXPECT_EQ(pixel(0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(pixel(11, 23), GetSysColor(COLOR_BTNSHADOW));
    made->DestroyWindow();
    DeletePendingDialogControls();
}

}   // namespace
