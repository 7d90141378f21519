/*
 * Checks a form view whose controls come from a dialog template registered in a small resource
 * module. The fixture registers the module, then creates a frame that builds the view from its
 * runtime class, and takes both down in the reverse order. The tests resize the frame and scroll
 * the view to see bars and controls follow, and move text between a control and a member by data
 * exchange. One test lets a member object take over a control's window, give it back and take it
 * again.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/FormView.h"
#include "platform/ui/frames/FrameWnd.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

constexpr UINT kForm = 9601;
constexpr UINT kButton = 9610;
constexpr UINT kCorner = 9611;
constexpr DWORD kChildVisible = WS_CHILD | WS_VISIBLE;

// Positions and sizes are in dialog units, not pixels. The corner label ends at 190 by 88, just
// inside the 200 by 100 form.
constexpr DialogItemTemplate kItems[] = {
    {DialogControlKind::Button, "", kButton, "Press", 10, 10, 50, 14, kChildVisible | WS_TABSTOP, {}},
    {DialogControlKind::Static, "", kCorner, "corner", 150, 80, 40, 8, kChildVisible, {}},
};
// Dialog units scale with the font, so the form's pixel size isn't fixed here; the tests ask for
// it instead.
constexpr DialogTemplate kDialogs[] = {
    {kForm, "", 200, 100, "MS Sans Serif", 8, WS_CHILD, kItems, int(std::size(kItems))},
};
// Registered by address, so it has to exist for as long as it is registered.
constexpr CResourceModule kModule{"form view test", kDialogs, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

class CTestFormView : public CFormView {
    DECLARE_DYNCREATE(CTestFormView)
public:
    CTestFormView() : CFormView(kForm) {}
    // Starts as the template's own text, so an exchange towards the controls changes nothing until
    // a test sets it.
    CString m_strCorner = "corner";
    // The user's scrolls, as OnScrollBy heard them.
    std::vector<CSize> userScrolls;

    BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll) override
    {
        // Records every request, including those that only ask (bDoScroll FALSE), before the base
        // class limits or performs it.
        userScrolls.push_back(sizeScroll);
        return CFormView::OnScrollBy(sizeScroll, bDoScroll);
    }

protected:
    // One line serves both directions: UpdateData(FALSE) writes the member to the label and
    // UpdateData(TRUE) reads it back.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kCorner, m_strCorner); }
};
IMPLEMENT_DYNCREATE(CTestFormView, CFormView)

class FormViews : public UiTest {
protected:
    void SetUp() override
    {
        // Has to come before the frame is created, because creating the view looks up template
        // kForm.
        CResourceTables::Register(&kModule);
        // The frame is a member of the fixture, so it must not delete itself when its window is
        // destroyed.
        frame.m_bAutoDelete = FALSE;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CTestFormView);
        // A client area smaller than the form both ways.
        ASSERT_TRUE(
            frame.Create(nullptr, "Form", WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 200, 100), nullptr, 0, 0, &context));
        frame.InitialUpdateFrame(nullptr, TRUE);
        // A borrowed pointer: the view goes with the frame's window and must not be used after
        // that.
        view = dynamic_cast<CTestFormView*>(frame.GetActiveView());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        CResourceTables::Unregister(&kModule);
    }

    // Where a child lies in the view's client area.
    RECT ChildRect(UINT id)
    {
        RECT r{};
        // Window rectangles are in screen coordinates; converting them makes the result
        // independent of where the frame is and shows scrolling as a shift.
        view->GetDlgItem(static_cast<int>(id))->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    }

    CFrameWnd frame;
    CTestFormView* view = nullptr;
};

TEST_F(FormViews, TheTemplatesControlsAreMadeAndItsSizeIsTheScrollSize)
{
    CDialogTemplate tmpl;
    ASSERT_TRUE(tmpl.Load(kForm));
    CSize size;
    ASSERT_TRUE(tmpl.GetSizeInPixels(&size));
    EXPECT_EQ(view->GetTotalSize().cx, size.cx);
    EXPECT_EQ(view->GetTotalSize().cy, size.cy);
    ASSERT_NE(view->GetDlgItem(kButton), nullptr);
    EXPECT_TRUE(view->GetDlgItem(kButton)->IsKindOf(RUNTIME_CLASS(CButton)));
    EXPECT_NE(view->GetDlgItem(kCorner), nullptr);
}

TEST_F(FormViews, ScrollBarsAppearWhenTheFormIsLargerAndScrollingMovesTheControls)
{
    struct Case {
        const char* name;
        int width, height;
        DWORD bars;
    };
    // This one thickness is used for both bars, as the width of the vertical and the height of the
    // horizontal one.
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const CSize total = view->GetTotalSize();
    // In the third case the height alone would do, with 10 pixels to spare. The horizontal bar
    // needed for the width takes more than that, so a vertical bar has to follow. In the second
    // case 50 spare pixels are enough for the bar.
    const Case cases[] = {
        {"smaller both ways", 200, 100, WS_HSCROLL | WS_VSCROLL},
        {"only too narrow", total.cx - 10, total.cy + 50, WS_HSCROLL},
        {"too narrow, and its bar makes it too low", total.cx - 10, total.cy + 10, WS_HSCROLL | WS_VSCROLL},
        {"only too low", total.cx + 50, total.cy - 10, WS_VSCROLL},
        {"large enough", total.cx + 50, total.cy + 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.MoveWindow(0, 0, c.width, c.height);
        EXPECT_EQ(view->GetStyle() & (WS_HSCROLL | WS_VSCROLL), c.bars);
        RECT client{};
        view->GetClientRect(&client);
        // The view fills the frame, so each bar takes its thickness off the other direction: a
        // vertical bar narrows the client area, a horizontal one lowers it.
        EXPECT_EQ(client.right, c.width - ((c.bars & WS_VSCROLL) ? bar : 0));
        EXPECT_EQ(client.bottom, c.height - ((c.bars & WS_HSCROLL) ? bar : 0));
    }

    frame.MoveWindow(0, 0, 200, 100);
    const RECT before = ChildRect(kButton);
    view->ScrollToPosition(POINT{20, 10});
    EXPECT_EQ(view->GetScrollPosition(), CPoint(20, 10));
    const RECT after = ChildRect(kButton);
    // The controls move against the scroll position: 20 to the right shifts them 20 to the left.
    EXPECT_EQ(after.left, before.left - 20);
    EXPECT_EQ(after.top, before.top - 10);
    // Both coordinates are out of range: x is cut to the form's width less the visible width, y is
    // raised to 0.
    view->ScrollToPosition(POINT{100000, -5});
    RECT client{};
    view->GetClientRect(&client);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(total.cx - client.right, 0)) << "kept within the form";

    // A window large enough for the form scrolls back to the origin.
    frame.MoveWindow(0, 0, total.cx + 50, total.cy + 50);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
    EXPECT_EQ(ChildRect(kButton).left, before.left);
}

TEST_F(FormViews, TheUsersScrollingGoesThroughOnScrollByButTheProgramsDoesNot)
{
    frame.MoveWindow(0, 0, 200, 100);
    // Starts away from the top so that SB_TOP below has something to undo.
    view->ScrollToPosition(POINT{0, 10});
    EXPECT_TRUE(view->userScrolls.empty());
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0));
    ASSERT_EQ(view->userScrolls.size(), 1u);
    // The position started at 10, so the difference is the distance really moved. It matches the
    // request only while the end of the form doesn't cut the line short.
    EXPECT_EQ(view->userScrolls[0].cy, view->GetScrollPosition().y - 10) << "the line it moved by";
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0));
    EXPECT_EQ(view->GetScrollPosition().y, 0);
    // The result says whether the position would change. With FALSE as the second argument it is
    // only an answer and nothing moves.
    EXPECT_FALSE(view->OnScrollBy(CSize(0, -5), TRUE)) << "nothing above the top";
    EXPECT_TRUE(view->OnScrollBy(CSize(0, 5), FALSE));
    EXPECT_EQ(view->GetScrollPosition().y, 0) << "only asked";
}

TEST_F(FormViews, AMemberObjectTakesOverATemplateMadeControl)
{
    CWnd* made = view->GetDlgItem(kButton);
    ASSERT_TRUE(IsLayerOwnedControl(made));
    const HWND hWnd = made->GetSafeHwnd();
    QWidget* widget = made->GetWidget();

    CButton member;
    // Only the object behind the window changes. The handle, the widget, the control ID and the
    // parent must stay, as the checks below confirm one by one.
    ASSERT_TRUE(member.SubclassDlgItem(kButton, view));
    EXPECT_EQ(member.GetSafeHwnd(), hWnd);
    EXPECT_EQ(CWnd::FromHandle(hWnd), &member);
    EXPECT_EQ(CWnd::FromWidget(widget), &member);
    EXPECT_EQ(member.GetWidget(), widget);
    EXPECT_EQ(member.GetDlgCtrlID(), kButton);
    EXPECT_EQ(member.GetParent(), view);
    EXPECT_FALSE(IsLayerOwnedControl(made)) << "the layer's object is gone";
    EXPECT_FALSE(IsLayerOwnedControl(&member));
    EXPECT_EQ(view->GetDlgItem(kButton), &member);
    CString text;
    ::SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Pushed"));
    member.GetWindowText(text);
    EXPECT_STREQ(text, "Pushed");
    made->SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Through the old object"));
    member.GetWindowText(text);
    EXPECT_STREQ(text, "Through the old object") << "an old pointer still reaches the window";
    // One object holds one window at a time, so a second is refused while the first is attached.
    EXPECT_FALSE(member.SubclassWindow(view->GetDlgItem(kCorner)->GetSafeHwnd())) << "it has a window already";

    // Given back, the window lives on without the member.
    EXPECT_EQ(member.UnsubclassWindow(), hWnd);
    EXPECT_FALSE(member.GetSafeHwnd());
    ASSERT_TRUE(IsWindow(hWnd));
    // The handle still resolves to an object, just no longer to the member.
    EXPECT_NE(CWnd::FromHandle(hWnd), &member);
    EXPECT_EQ(CWnd::FromHandle(hWnd)->GetWidget(), widget);

    // Taken over again, it goes with the view.
    ASSERT_TRUE(member.SubclassWindow(hWnd));
    // Destroying the frame destroys the control as well, and the member must notice: it outlives
    // its window here and must end up without a handle.
    frame.DestroyWindow();
    EXPECT_FALSE(member.GetSafeHwnd());
    EXPECT_FALSE(IsWindow(hWnd));
}

TEST_F(FormViews, DataExchangeReachesTheFormsControls)
{
    view->m_strCorner = "a new text";
    // FALSE sends the member's value to the control; the call with TRUE below brings the typed
    // text back.
    ASSERT_TRUE(view->UpdateData(FALSE));
    char text[32] = {};
    view->GetDlgItem(kCorner)->GetWindowText(text, sizeof text);
    EXPECT_STREQ(text, "a new text");
    view->GetDlgItem(kCorner)->SetWindowText("typed");
    ASSERT_TRUE(view->UpdateData(TRUE));
    EXPECT_STREQ(view->m_strCorner, "typed");
}

}   // namespace
