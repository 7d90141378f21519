/*
 * Checks the UI test harness itself: scripted answers to message boxes and dialogs, simulated
 * mouse and keyboard input, pixel grabs, command routing and idle passes. Small window classes
 * record what reaches them in a log or in counters, or paint known colours, and the tests compare
 * that with what the harness was asked to do. Scripted message boxes take over the global handler
 * for the lifetime of their object. Menu and dialog tables are registered before windows are made
 * from them and unregistered once those are gone.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/support/TempDir.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// ---------------------------------------------------------------- message boxes

TEST(ScriptedMessageBoxesTest, AnswersAreTakenInOrderAndSurprisesReported)
{
    // Kept to show that the scripted handler installs itself on construction and puts the previous
    // one back when the block ends.
    IMessageBoxHandler* before = GetMessageBoxHandler();
    {
        harness::CScriptedMessageBoxes boxes;
        EXPECT_EQ(GetMessageBoxHandler(), &boxes);
        boxes.Expect(IDNO);
        // An answer with a text waits for a box containing it, wherever it stands: "Save" fits
        // "Plane Flight|Save the test?". The answer without a text above takes whatever box comes
        // first.
        boxes.Expect("Save", IDCANCEL);
        boxes.Expect("Delete", IDYES);

        struct Case {
            const char* text;
            UINT type;
            int answer;
            bool expected;
        };
        // The cases share one script, so their order matters. The two surprises are answered from
        // their type alone: MB_DEFBUTTON2 on an OK/Cancel box gives Cancel, and a Yes/No box
        // without a default flag gives Yes.
        const Case cases[] = {
            {"Anything at all", MB_YESNO, IDNO, true},
            {"Plane Flight|Save the test?", MB_YESNOCANCEL, IDCANCEL, true},
            // The next answer waits for "Delete": this box is a surprise,
            // gets its default button and leaves the script alone.
            {"Error opening data file", MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL, false},
            {"Delete this user?", MB_YESNO, IDYES, true},
            // Nothing is left to answer with.
            {"One more", MB_YESNO, IDYES, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(AfxMessageBox(c.text, c.type, 74841), c.answer);
        }
        // Surprises are recorded too, so there is one record for each case. An assertion, because
        // the loop below indexes the records up to this count.
        ASSERT_EQ(boxes.Count(), 5);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const auto& box = boxes.Boxes()[static_cast<std::size_t>(i)];
            EXPECT_EQ(box.text, CString(cases[i].text));
            EXPECT_EQ(box.type, cases[i].type);
            EXPECT_EQ(box.helpId, 74841u);
            EXPECT_EQ(box.answer, cases[i].answer);
            EXPECT_EQ(box.expected, cases[i].expected);
        }
        // An empty script does not mean that nothing went wrong: all three answers were used up
        // and yet two boxes were surprises. The two checks are independent.
        EXPECT_TRUE(boxes.HadUnexpected());
        EXPECT_EQ(boxes.PendingCount(), 0);
    }
    EXPECT_EQ(GetMessageBoxHandler(), before);
}

TEST(ScriptedMessageBoxesTest, AnswersNoBoxTookAreLeftPending)
{
    harness::CScriptedMessageBoxes boxes;
    boxes.Expect("Save", IDYES);
    boxes.Expect(IDNO);
    EXPECT_EQ(AfxMessageBox("Save your changes?", MB_YESNO), IDYES);
    EXPECT_FALSE(boxes.HadUnexpected());
    // The box took the "Save" answer, which came first; the general IDNO is still waiting.
    EXPECT_EQ(boxes.PendingCount(), 1);
    EXPECT_EQ(boxes.TextOf(0), CString("Save your changes?"));
    // One box was shown, so index 1 lies past the records and gives an empty text.
    EXPECT_EQ(boxes.TextOf(1), CString());
}

// ---------------------------------------------------------------- input

constexpr UINT ID_BUTTON = 1201;
constexpr UINT ID_PANE = 1202;

// Logs its buttons' clicks, its mouse and its keys.
class CHarnessInputWnd : public CWnd {
public:
    // Both windows of the input fixture write to one log and the entries do not name the window.
    // The coordinates, relative to the window that got the message, tell them apart.
    explicit CHarnessInputWnd(Log* log) : m_pLog(log) {}

protected:
    void OnButton() { m_pLog->push_back("clicked"); }
    void OnLButtonDown(UINT, CPoint p) { Note("down", p); }
    void OnLButtonUp(UINT, CPoint p) { Note("up", p); }
    void OnRButtonUp(UINT, CPoint p) { Note("rup", p); }
    // Moves without the left button are dropped, so a plain move before a press would leave no
    // trace in the log.
    void OnMouseMove(UINT flags, CPoint p)
    {
        if (flags & MK_LBUTTON)
            Note("drag", p);
    }
    void OnKeyDown(UINT key, UINT, UINT) { m_pLog->push_back("key " + std::to_string(key)); }
    void OnChar(UINT ch, UINT, UINT) { m_pLog->push_back("char " + std::to_string(ch)); }
    DECLARE_MESSAGE_MAP()

private:
    void Note(const char* what, CPoint p)
    {
        m_pLog->push_back(std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    Log* m_pLog;
};

BEGIN_MESSAGE_MAP(CHarnessInputWnd, CWnd)
    ON_BN_CLICKED(ID_BUTTON, OnButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

class HarnessInputTest : public UiTest {
protected:
    HarnessInputTest() : m_top(&m_log), m_pane(&m_log)
    {
        m_top.Create("Top", WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 300, 200), nullptr);
        // The pane covers 150 x 100 pixels from (100, 50), so the point (110, 60) of the top
        // window is (10, 10) in the pane. The click and drag tests rest on this offset.
        m_pane.Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(100, 50, 150, 100), &m_top, ID_PANE);
    }

    // Declared first because both windows keep its address. Destruction runs backwards: the pane,
    // then its parent, then the log.
    Log m_log;
    CHarnessInputWnd m_top;
    CHarnessInputWnd m_pane;   // the button's parent, one level down
};

TEST_F(HarnessInputTest, AClickByIdReachesTheButtonsParentAtAnyDepth)
{
    CButton button;
    ASSERT_TRUE(
        button.Create("Press", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, Rect(10, 10, 80, 24), &m_pane, ID_BUTTON));
    // The search starts at the top window although the button is a child of the pane, so it has to
    // descend two levels.
    EXPECT_TRUE(harness::ClickControl(&m_top, ID_BUTTON));
    EXPECT_EQ(m_log, (Log{"clicked"}));
    EXPECT_EQ(harness::FindControl(&m_top, ID_BUTTON), &button);
    EXPECT_EQ(harness::FindControl(&m_pane, ID_PANE), nullptr);   // not its own descendant
    EXPECT_FALSE(harness::ClickControl(&m_top, 4242));
    // The pane is hidden, not the button. ClickControl must therefore take the parents' visibility
    // into account, and the unchanged log below shows that a refused click sends nothing.
    m_pane.ShowWindow(SW_HIDE);
    EXPECT_FALSE(harness::ClickControl(&m_top, ID_BUTTON));
    EXPECT_EQ(m_log, (Log{"clicked"}));
}

TEST_F(HarnessInputTest, APointGoesToTheVisibleChildUnderIt)
{
    struct Case {
        const char* what;
        CPoint point;
        harness::MouseButton button;
        Log expected;
    };
    // The window class handles only the release of the right button, hence the single entry in the
    // last case.
    const Case cases[] = {
        {"outside the pane", {20, 30}, harness::MouseButton::Left, {"down 20,30", "up 20,30"}},
        {"on the pane", {110, 60}, harness::MouseButton::Left, {"down 10,10", "up 10,10"}},
        {"right button", {5, 6}, harness::MouseButton::Right, {"rup 5,6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.clear();
        harness::Click(&m_top, c.point, c.button);
        EXPECT_EQ(m_log, c.expected);
    }
    // With the pane hidden, the same point belongs to the top window and arrives unconverted.
    m_pane.ShowWindow(SW_HIDE);
    m_log.clear();
    harness::Click(&m_top, CPoint(110, 60));
    EXPECT_EQ(m_log, (Log{"down 110,60", "up 110,60"}));
}

TEST_F(HarnessInputTest, ADragStaysWithTheWindowThatTookThePress)
{
    // Two steps put the moves at the midpoint (60, 40) and at the end (10, 20). Less the pane's
    // origin (100, 50), these are (-40, -10) and (-90, -30).
    harness::Drag(&m_top, CPoint(110, 60), CPoint(10, 20), 2);
    // The pane took the press: every point is in its coordinates, also
    // outside it.
    EXPECT_EQ(m_log, (Log{"down 10,10", "drag -40,-10", "drag -90,-30", "up -90,-30"}));
}

TEST_F(HarnessInputTest, KeysAndTypedTextArriveAsKeyDownAndCharacters)
{
    struct Case {
        const char* what;
        std::function<void()> input;
        Log expected;
    };
    // Key entries hold virtual-key codes and char entries hold character codes: A without Shift is
    // key 65 but char 97. Shift shows up as key 16 ahead of the key it modifies, and F1 yields no
    // character. In the typed text Z comes with its key presses, while the other two characters
    // arrive as characters alone.
    const Case cases[] = {
        {"letter", [&] { harness::PressKey(&m_top, 'A'); }, {"key 65", "char 97"}},
        {"shifted letter",
         [&] { harness::PressKey(&m_top, 'A', harness::KEY_SHIFT); },
         {"key 16", "key 65", "char 65"}},
        {"function key", [&] { harness::PressKey(&m_top, VK_F1); }, {"key 112"}},
        {"Enter", [&] { harness::PressKey(&m_top, VK_RETURN); }, {"key 13", "char 13"}},
        {"Windows-1252 text",
         [&] { harness::TypeText(&m_top, "Z\xE9!"); },
         {"key 16", "key 90", "char 90", "char 233", "char 33"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.clear();
        c.input();
        EXPECT_EQ(m_log, c.expected);
    }
}

// ---------------------------------------------------------------- pixels

// Paints its left half red and its right half blue.
class CTwoColourWnd : public CWnd {
protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        RECT client;
        GetClientRect(&client);
        // The division rounds down and the blue part takes what is left, so an odd width is still
        // covered completely. A width of 40 gives red in columns 0 to 19 and blue in 20 to 39.
        const int half = client.right / 2;
        dc.FillSolidRect(0, 0, half, client.bottom, RGB(255, 0, 0));
        dc.FillSolidRect(half, 0, client.right - half, client.bottom, RGB(0, 0, 255));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTwoColourWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(HarnessPixelsTest, AGrabShowsTheWindowWithItsChildrenAndSurvivesAPngRoundTrip)
{
    CTwoColourWnd top;
    ASSERT_TRUE(top.Create("Pixels", WS_OVERLAPPED | WS_VISIBLE, Rect(0, 0, 40, 20), nullptr));
    CTwoColourWnd child;   // 10 x 10 at (15, 5): red over the blue half's edge
    ASSERT_TRUE(child.Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(15, 5, 10, 10), &top));

    const struct {
        CPoint point;
        COLORREF color;
    } expected[] = {
        {{0, 0}, RGB(255, 0, 0)},   {{14, 19}, RGB(255, 0, 0)},
        {{39, 0}, RGB(0, 0, 255)},  {{20, 10}, RGB(0, 0, 255)},   // the child's right half
        {{19, 10}, RGB(255, 0, 0)},                               // its left half
        {{24, 4}, RGB(0, 0, 255)},  {{22, 15}, RGB(0, 0, 255)},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(std::to_string(e.point.x) + "," + std::to_string(e.point.y));
        EXPECT_EQ(harness::PixelAt(&top, e.point), e.color);
    }
    // Column 40 is the first one outside a window 40 wide. RGB() leaves the top byte zero, so this
    // value cannot be mistaken for a colour.
    EXPECT_EQ(harness::PixelAt(&top, CPoint(40, 0)), 0xFFFFFFFFu);
    EXPECT_EQ(harness::PixelAt(&top, CPoint(-1, 3)), 0xFFFFFFFFu);

    TempDir dir;
    const std::string path = dir.File("grab.png");
    ASSERT_TRUE(harness::SavePng(&top, path.c_str()));
    const QImage read(QString::fromStdString(path), "PNG");
    // The size is asserted first because the loop below reads pixels by position and needs them to
    // lie inside the image.
    ASSERT_EQ(read.width(), 40);
    ASSERT_EQ(read.height(), 20);
    for (const auto& e : expected) {
        SCOPED_TRACE(std::to_string(e.point.x) + "," + std::to_string(e.point.y));
        // QRgb and COLORREF order their channels differently, so the colour is taken apart and put
        // together again before the comparison.
        const QRgb rgb = read.pixel(e.point.x, e.point.y);
        EXPECT_EQ(RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)), e.color);
    }
    // A missing folder is not created; the save reports failure.
    EXPECT_FALSE(harness::SavePng(&top, (dir.path() + "/missing/grab.png").c_str()));
}

constexpr UINT IDR_HARNESS_MENU = 8201;
const MenuItemTemplate kFileItems[] = {{0, 57665, "E&xit", nullptr, 0}};
const MenuItemTemplate kMenuBar[] = {{MENU_POPUP, 0, "&File", kFileItems, 1}};
const MenuTemplate kMenus[] = {{IDR_HARNESS_MENU, kMenuBar, 1}};
const CResourceModule kMenuModule = {"HarnessMenus", nullptr, 0, kMenus, 1, nullptr, 0, nullptr, 0, nullptr, 0};

TEST(HarnessPixelsTest, AFramesClientPointsLieBelowItsMenuBar)
{
    CResourceTables::Register(&kMenuModule);
    Log log;
    {
        // The inner block ends the lives of the frame and its children before the menu module is
        // unregistered.
        CFrameWnd frame;
        frame.m_bAutoDelete = FALSE;
        ASSERT_TRUE(frame.Create(nullptr, "Menu frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, Rect(0, 0, 200, 120), nullptr,
                                 IDR_HARNESS_MENU));
        CHarnessInputWnd pane(&log);   // at the client area's top-left corner
        ASSERT_TRUE(pane.Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(0, 0, 40, 30), &frame));
        CTwoColourWnd corner;
        // A marker at the client origin: 4 pixels wide, so columns 0 and 1 are red and 2 and 3 are
        // blue. If PixelAt counted from the top of the whole frame, menu bar included, the points
        // (0, 0) and (3, 3) would miss it.
        ASSERT_TRUE(corner.Create(nullptr, WS_CHILD | WS_VISIBLE, Rect(0, 0, 4, 4), &pane));

        const QImage whole = harness::Grab(&frame);
        const QImage client = harness::GrabClient(&frame);
        RECT rect;
        frame.GetClientRect(&rect);
        EXPECT_EQ(client.height(), rect.bottom);
        EXPECT_GT(whole.height(), client.height());   // the menu bar
        EXPECT_EQ(harness::PixelAt(&frame, CPoint(0, 0)), RGB(255, 0, 0));
        EXPECT_EQ(harness::PixelAt(&frame, CPoint(3, 3)), RGB(0, 0, 255));

        // The point lies outside the 4 x 4 marker but inside the pane. The pane starts at the
        // client origin, so the coordinates must arrive unchanged; a menu bar counted in would
        // shift the y value.
        harness::Click(&frame, CPoint(20, 15));
        EXPECT_EQ(log, (Log{"down 20,15", "up 20,15"}));
        frame.DestroyWindow();
    }
    CResourceTables::Unregister(&kMenuModule);
}

// ---------------------------------------------------------------- commands and idle

constexpr UINT ID_TAKEN = 300;
constexpr UINT ID_GREYED = 301;
// The message map below has no entry for this id, so it plays the command that nobody handles.
constexpr UINT ID_UNKNOWN = 302;

class CCommandWnd : public CWnd {
public:
    int m_nTaken = 0;
    int m_nGreyed = 0;

protected:
    void OnTaken() { ++m_nTaken; }
    void OnGreyed() { ++m_nGreyed; }
    // Sets the check mark and leaves the enabled state alone, so the enabled result in the test
    // does not come from here.
    void OnUpdateTaken(CCmdUI* ui) { ui->SetCheck(1); }
    void OnUpdateGreyed(CCmdUI* ui) { ui->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandWnd, CWnd)
    ON_COMMAND(ID_TAKEN, OnTaken)
    ON_COMMAND(ID_GREYED, OnGreyed)
    ON_UPDATE_COMMAND_UI(ID_TAKEN, OnUpdateTaken)
    ON_UPDATE_COMMAND_UI(ID_GREYED, OnUpdateGreyed)
END_MESSAGE_MAP()

TEST(HarnessCommandTest, CommandsGoTheMenusWayAndUpdatesTellTheirState)
{
    CCommandWnd frame;
    ASSERT_TRUE(frame.Create("Frame", WS_OVERLAPPED, Rect(0, 0, 50, 50), nullptr));
    EXPECT_TRUE(harness::SendCommand(&frame, ID_TAKEN));
    EXPECT_EQ(frame.m_nTaken, 1);
    // A command its update handler disables does nothing.
    EXPECT_TRUE(harness::SendCommand(&frame, ID_GREYED));
    // The call reports TRUE even though the handler did not run, so the return value alone does
    // not tell whether a command was carried out. The counter does.
    EXPECT_EQ(frame.m_nGreyed, 0);
    EXPECT_FALSE(harness::SendCommand(&frame, ID_UNKNOWN));

    const struct {
        UINT id;
        bool enabled;
        int check;   // -1: left alone
    } cases[] = {{ID_TAKEN, true, 1}, {ID_GREYED, false, -1}, {ID_UNKNOWN, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const CCmdUI state = harness::UpdateCommand(&frame, c.id);
        // Asserted because the next line dereferences the optional, which is undefined when it is
        // empty.
        ASSERT_TRUE(state.m_bEnabled.has_value());
        EXPECT_EQ(*state.m_bEnabled != 0, c.enabled);
        // An update handler that never sets the check leaves m_nCheck empty, and value_or turns
        // that into the -1 of the table.
        EXPECT_EQ(state.m_nCheck.value_or(-1), c.check);
    }
}

// Wants idle passes up to the count m_nLast.
class CCountingApp : public CWinApp {
public:
    LONG m_nLast = 0;
    std::vector<LONG> m_counts;
    BOOL OnIdle(LONG count) override
    {
        m_counts.push_back(count);
        // With m_nLast at 3, the counts 0, 1 and 2 ask for another pass and 3 does not, which
        // makes four passes. The default of 0 makes one.
        return count < m_nLast ? TRUE : FALSE;
    }
};

TEST(HarnessIdleTest, TheIdlePassRunsWithARisingCountWhileItAsksForMore)
{
    // Has to come before the application object below is constructed, since that makes it the
    // current application.
    EXPECT_EQ(harness::RunIdle(5), 0);   // no application
    CCountingApp app;
    app.m_nLast = 3;
    EXPECT_EQ(harness::RunIdle(10), 4);
    EXPECT_EQ(app.m_counts, (std::vector<LONG>{0, 1, 2, 3}));
    app.m_counts.clear();
    // Here the limit ends the run while the application still asks for more; above, the
    // application stopped well before the limit of 10. The count starts again at 0 for each run.
    EXPECT_EQ(harness::RunIdle(2), 2);
    EXPECT_EQ(app.m_counts, (std::vector<LONG>{0, 1}));
}

// ---------------------------------------------------------------- dialogs

constexpr UINT IDD_ASK = 8101;
constexpr UINT IDD_OTHER = 8102;
constexpr UINT ID_NAME = 8110;

const DialogItemTemplate kAskItems[] = {
    {DialogControlKind::Edit, "", ID_NAME, "", 5, 5, 80, 12, 0, {}},
    {DialogControlKind::DefPushButton, "", IDOK, "OK", 5, 20, 40, 14, 0, {}},
};
const DialogTemplate kDialogs[] = {
    {IDD_ASK, "Ask", 100, 40, "MS Sans Serif", 8, 0, kAskItems, 2},
    {IDD_OTHER, "Other", 100, 40, "MS Sans Serif", 8, 0, nullptr, 0},
};
const CResourceModule kDialogModule = {"HarnessDialogs", kDialogs, 2, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

class HarnessDialogTest : public UiTest {
protected:
    // Registered for the whole test, so that a CDialog made from a number finds its template.
    HarnessDialogTest() { CResourceTables::Register(&kDialogModule); }
    ~HarnessDialogTest() override { CResourceTables::Unregister(&kDialogModule); }
};

TEST_F(HarnessDialogTest, ModalDialogsAreAnsweredByTemplateAndRecorded)
{
    harness::CScriptedDialogs dialogs;
    CString typed;
    // The callback runs while the dialog is open and can work its controls; what it returns
    // becomes the result of DoModal.
    dialogs.AnswerOnce(IDD_ASK, [&](CDialog& dialog) {
        CWnd* edit = dialog.GetDialogItem(ID_NAME);
        // ASSERT_NE contains a plain return and would not compile in a lambda that returns a
        // value, so the pointer is checked again by hand.
        EXPECT_NE(edit, nullptr);
        if (edit) {
            harness::TypeText(edit, "K\xE9m");
            edit->GetWindowText(typed);
        }
        return IDOK;
    });
    // The single answer goes first and this one serves the openings after it: OK once, then Cancel
    // each time.
    dialogs.AnswerAlways(IDD_ASK, IDCANCEL);

    // Nothing was scripted for IDD_OTHER. It is closed with Cancel, still counts as opened and is
    // listed as unexpected.
    const struct {
        UINT id;
        int result;
    } openings[] = {{IDD_ASK, IDOK}, {IDD_ASK, IDCANCEL}, {IDD_ASK, IDCANCEL}, {IDD_OTHER, IDCANCEL}};
    for (const auto& o : openings) {
        SCOPED_TRACE(o.id);
        CDialog dialog(o.id);
        EXPECT_EQ(dialog.DoModal(), o.result);
    }
    EXPECT_EQ(typed, CString("K\xE9m"));   // typed into the edit control, Windows-1252 and all
    EXPECT_EQ(dialogs.Opened(), (std::vector<UINT>{IDD_ASK, IDD_ASK, IDD_ASK, IDD_OTHER}));
    EXPECT_EQ(dialogs.OpenCount(IDD_ASK), 3);
    EXPECT_TRUE(dialogs.HadUnexpected());
    EXPECT_EQ(dialogs.Unexpected(), (std::vector<UINT>{IDD_OTHER}));
}

}   // namespace
