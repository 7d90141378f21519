/*
 * Checks the read-only rich text control and its caption, prompt, intro and summary variants, made
 * as real child windows of a host that records their notifications. Text reaches a control as RTF,
 * either given directly or read from a file in the program folder's system directory, and the
 * tests look at the resulting text, colours, placement, scrolling and messages. Painting and
 * posted messages happen later than the call that causes them, so tests pump or deliver before
 * looking. The file tests redirect the global program folder to a temporary one and script the
 * message boxes that failures bring up.
 */
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QScrollBar>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "framework/RichCaptionCtrl.h"
#include "framework/RichIntroCtrl.h"
#include "framework/RichPromptCtrl.h"
#include "framework/RichSummaryCtrl.h"
#include "framework/RichTextCtrl.h"
#include "platform/base/File.h"
#include "platform/base/Rect.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/frames/ScrollView.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTables.h"

namespace fs = std::filesystem;

namespace {

// A parent that records what its children tell it.
class CHost : public CWnd {
public:
    std::vector<UINT> commands;
    int contentChanged = 0;

protected:
    // Both messages are answered here and go no further. For WM_COMMAND the high word is kept,
    // which is the notification code.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND) {
            commands.push_back(HIWORD(wParam));
            return 0;
        }
        if (message == WM_CONTENT_CHANGED) {
            ++contentChanged;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Takes a position and a size, not two corners: Rect(10, 100, 300, 120) ends at 310, 220.
RECT Rect(int x, int y, int cx, int cy) { return RECT{x, y, x + cx, y + cy}; }

CRect RectInParent(CWnd* wnd)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    wnd->GetParent()->ScreenToClient(&rect);
    return rect;
}

// Adds the header that makes a fragment a complete document. \fs counts half points, so the text
// is 10 points high.
std::string Rtf(const std::string& body)
{
    return R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss MS Sans Serif;}}\pard\plain\f0\fs20 )" + body + "}";
}

// Numbered from 0, each line closed by \par. The last \par adds no line: Lines(40) counts as 40.
std::string Lines(int count)
{
    std::string body;
    for (int i = 0; i < count; ++i)
        body += "line " + std::to_string(i) + "\\par ";
    return Rtf(body);
}

class RichTextCtrlTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, Rect(0, 0, 400, 300), nullptr)); }
    // Done in the destructor because the file fixture overrides TearDown without calling a base
    // version. The body runs before host is destructed, so messages still posted to it arrive, and
    // a quit left in the queue does not reach the next test.
    ~RichTextCtrlTest() override
    {
        harness::DeliverPosted();
        CMessageQueue::TakeQuit();
    }

    // Gives the scroll bar of the underlying widget, to scroll as a user does instead of by a
    // window message.
    QScrollBar* Bar(CRichTextCtrl& ctrl) { return static_cast<QTextEdit*>(ctrl.GetWidget())->verticalScrollBar(); }

    CHost host;
};

// The background colour is applied even when SetRtfText returns FALSE because no text was read.
// Light green is the one case here that has the control keep a palette of its own.
TEST_F(RichTextCtrlTest, TextShowsOnItsSharedColour)
{
    const struct {
        const char* name;
        std::string rtf;
        int color;
        BOOL read;
        COLORREF pixel;
        BOOL ownerPalette;
    } cases[] = {
        {"gray", Rtf("text"), SC_GRAY, TRUE, RGB(192, 192, 192), FALSE},
        {"offwhite", Rtf("text"), SC_OFFWHITE, TRUE, RGB(255, 251, 240), FALSE},
        {"palette-relative green", Rtf("text"), SC_LT_GREEN, TRUE, RGB(128, 192, 192), TRUE},
        {"RTF without text", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\pard\plain })", SC_WHITE, FALSE, RGB(255, 255, 255),
         FALSE},
        {"nothing at all", "", SC_GRAY, FALSE, RGB(192, 192, 192), FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRichTextCtrl ctrl;
        ASSERT_TRUE(ctrl.Create(Rect(10, 10, 200, 100), &host, 0));
        EXPECT_EQ(ctrl.GetDlgCtrlID(), 0u);
        EXPECT_EQ(ctrl.SetRtfText(c.rtf.c_str(), c.color), c.read);
        EXPECT_EQ(ctrl.HasOwnerPalette(), c.ownerPalette);
        EXPECT_TRUE(ctrl.GetStyle() & ES_READONLY);
        harness::PumpFor(10);
        // Near the lower right corner of a control of 200 by 100, clear of the text at the top
        // left.
        EXPECT_EQ(harness::PixelAt(&ctrl, CPoint(190, 90)), c.pixel);
    }
}

TEST_F(RichTextCtrlTest, CreationAsksForScrollAndResizeNotificationsAndFetchesTheOleInterface)
{
    CRichTextCtrl ctrl;
    EXPECT_EQ(ctrl.GetRichEditOle(), nullptr);
    ASSERT_TRUE(ctrl.Create(Rect(0, 0, 100, 50), &host, 0));
    // Both bits are tested together; a mask holding just one of them would fail.
    EXPECT_EQ(ctrl.GetEventMask() & (ENM_SCROLL | ENM_REQUESTRESIZE), ENM_SCROLL | ENM_REQUESTRESIZE);
    ASSERT_NE(ctrl.GetRichEditOle(), nullptr);
    IRichEditOleCallback* callback = ctrl.GetOLECallback();
    ASSERT_NE(callback, nullptr);
    IStorage* storage = nullptr;
    EXPECT_EQ(callback->GetNewStorage(&storage), S_OK);
    ASSERT_NE(storage, nullptr);
    // GetNewStorage hands its caller a reference, which is released here.
    storage->Release();
    EXPECT_EQ(callback->QueryInsertObject(nullptr, nullptr, 0), S_OK);
    EXPECT_EQ(callback->DeleteObject(nullptr), S_OK);
    EXPECT_EQ(callback->ShowContainerUI(TRUE), E_NOTIMPL);
    EXPECT_EQ(callback->GetContextMenu(0, nullptr, nullptr, nullptr), E_NOTIMPL);
}

// The object may go before its window (a member of a window destroyed
// later): its callback, one of its members, must be released while the
// object is whole. The sanitizer build stops on a release after that.
TEST_F(RichTextCtrlTest, ObjectThatGoesBeforeItsWindowReleasesItsCallbackWhileWhole)
{
    // On the heap so that the object can be deleted while its window still exists; the delete has
    // to take the window with it.
    auto* ctrl = new CRichTextCtrl;
    ASSERT_TRUE(ctrl->Create(Rect(0, 0, 100, 50), &host, 0));
    const HWND hWnd = ctrl->GetSafeHwnd();
    ASSERT_NE(ctrl->GetOLECallback(), nullptr);
    delete ctrl;
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(host.GetWindow(GW_CHILD), nullptr);
}

TEST_F(RichTextCtrlTest, MoreTextHintShowsWhileALineReachesBelowTheBottom)
{
    CRichTextCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(Rect(0, 0, 200, 60), &host, 0));
    ctrl.SetRtfText(Rtf("one short line").c_str(), SC_WHITE);
    EXPECT_EQ(ctrl.GetMoreTextShowCmd(), SW_HIDE);

    // Twelve lines do not fit into 60 pixels, so the hint shows until the end has been scrolled
    // into view.
    ctrl.SetRtfText(Lines(12).c_str(), SC_WHITE);
    EXPECT_EQ(ctrl.GetMoreTextShowCmd(), SW_SHOW);
    ctrl.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(ctrl.GetMoreTextShowCmd(), SW_HIDE);

    // A last line cut in half by the bottom edge.
    int top = 0;
    int height = 0;
    ctrl.SetRtfText(Lines(2).c_str(), SC_WHITE);
    ASSERT_TRUE(ctrl.GetLineExtent(1, &top, &height));
    ctrl.MoveWindow(0, 0, 200, top + height / 2);
    EXPECT_EQ(ctrl.GetMoreTextShowCmd(), SW_SHOW);
    ctrl.MoveWindow(0, 0, 200, top + height);
    EXPECT_EQ(ctrl.GetMoreTextShowCmd(), SW_HIDE);
}

TEST_F(RichTextCtrlTest, ReplaceTextFillsTheFirstMarkerOnly)
{
    CRichTextCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(Rect(0, 0, 300, 100), &host, 0));
    // Holds the marker three ways: plain, in lower case and as the start of a longer word. The
    // lower-case one stays, so the search minds case, and REPLACE_TEXT2 is filled without touching
    // the REPLACE_TEXT that stands before it.
    ctrl.SetRtfText(Rtf(R"(Hello REPLACE_TEXT, \b replace_text\b0  and REPLACE_TEXT2.)").c_str(), SC_WHITE);
    ctrl.ReplaceText("REPLACE_TEXT2", "two");
    ctrl.ReplaceText("REPLACE_TEXT", "Sam");
    EXPECT_STREQ(ctrl.GetText().GetString(), "Hello Sam, replace_text and two.");
    ctrl.ReplaceText("absent", "never");
    EXPECT_STREQ(ctrl.GetText().GetString(), "Hello Sam, replace_text and two.");
    // The replacing leaves no selection behind, not even after a marker that was not found: it is
    // back at the start of the text.
    CHARRANGE sel{};
    ctrl.GetSel(sel);
    EXPECT_EQ(sel.cpMin, 0);
    EXPECT_EQ(sel.cpMax, 0);
}

TEST_F(RichTextCtrlTest, UserScrollingPostsContentChangedInsteadOfTheScrollNotification)
{
    CRichTextCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(Rect(0, 0, 200, 60), &host, 0));
    ctrl.SetRtfText(Lines(20).c_str(), SC_WHITE);
    // Forgets what loading the text sent, so that the codes checked below come from the scrolling.
    host.commands.clear();
    Bar(ctrl)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The parent hears of it only when the queue is delivered, after the control has finished
    // scrolling.
    EXPECT_EQ(host.contentChanged, 0) << "posted, not sent";
    harness::DeliverPosted();
    EXPECT_EQ(host.contentChanged, 1);
    EXPECT_GT(ctrl.GetFirstVisibleLine(), 0);
    for (UINT code : host.commands)
        EXPECT_NE(code, EN_VSCROLL);
}

TEST_F(RichTextCtrlTest, ClicksAndKeysChangeNothing)
{
    CRichTextCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(Rect(0, 0, 200, 60), &host, 0));
    ctrl.SetRtfText(Rtf("some text to click into").c_str(), SC_WHITE);
    const CString before = ctrl.GetText();
    ASSERT_TRUE(harness::Click(&ctrl, CPoint(40, 6)));
    ASSERT_TRUE(harness::DoubleClick(&ctrl, CPoint(40, 6)));
    ASSERT_TRUE(harness::Drag(&ctrl, CPoint(2, 6), CPoint(120, 6)));
    ASSERT_TRUE(harness::Click(&ctrl, CPoint(40, 6), harness::MouseButton::Right));
    EXPECT_NE(CWnd::GetFocus(), &ctrl);
    CHARRANGE sel{};
    ctrl.GetSel(sel);
    EXPECT_EQ(sel.cpMin, sel.cpMax) << "nothing selected";

    // Keys that would move a caret or select, delivered straight to it.
    ctrl.SetFocus();
    // A caret inside the text, so that a key that worked would show: Shift+End and Shift+Right
    // would extend the selection from 3, and Ctrl+A would take the whole text.
    ctrl.SetSel(3, 3);
    for (UINT vk : {static_cast<UINT>(VK_END), static_cast<UINT>(VK_RIGHT), static_cast<UINT>('A')})
        harness::PressKey(&ctrl, vk, vk == 'A' ? harness::KEY_CONTROL : harness::KEY_SHIFT);
    ctrl.GetSel(sel);
    EXPECT_EQ(sel.cpMin, 3);
    EXPECT_EQ(sel.cpMax, 3);
    EXPECT_STREQ(ctrl.GetText().GetString(), before.GetString());
}

TEST_F(RichTextCtrlTest, StripsArePlacedAgainstTheirControl)
{
    CStatic sheet;
    ASSERT_TRUE(sheet.Create("", WS_CHILD | WS_VISIBLE, Rect(10, 100, 300, 120), &host, 1200));

    CRichCaptionCtrl caption;
    ASSERT_TRUE(caption.CreateAbove(&host, &sheet, Rtf("Caption").c_str()));
    // The caption has the control's left edge and width, starts 18 pixels above its top and is 25
    // high, so it reaches 7 pixels into it: 100 - 18 = 82 and 82 + 25 = 107. The prompt below is
    // 28 high and ends exactly at the control's top.
    EXPECT_EQ(RectInParent(&caption), CRect(10, 82, 310, 107));
    EXPECT_TRUE(caption.IsWindowVisible());
    EXPECT_EQ(sheet.GetWindow(GW_HWNDNEXT), &caption) << "right after the control";
    harness::PumpFor(10);
    EXPECT_EQ(harness::PixelAt(&caption, CPoint(295, 3)), RGB(192, 192, 192));

    CRichPromptCtrl prompt;
    ASSERT_TRUE(prompt.CreateAbove(&host, &sheet, Rtf("Prompt").c_str()));
    EXPECT_EQ(RectInParent(&prompt), CRect(10, 72, 310, 100));
    CRichPromptCtrl empty;
    // RTF without any text makes no strip, and CreateAbove says so by returning FALSE.
    EXPECT_FALSE(empty.CreateAbove(&host, &sheet, R"({\rtf1 })"));
}

TEST_F(RichTextCtrlTest, InPlaceControlsTakeThePlaceholdersRectangle)
{
    CStatic placeholder;
    ASSERT_TRUE(placeholder.Create("", WS_CHILD | WS_VISIBLE, Rect(20, 30, 250, 80), &host, 1300));

    CRichIntroCtrl intro;
    ASSERT_TRUE(intro.CreateInPlace(&host, &placeholder, Rtf("Welcome").c_str(), 0));
    EXPECT_FALSE(placeholder.IsWindowVisible());
    // The placeholder is hidden, not destroyed, and still gives its position to the summary
    // control made further down.
    EXPECT_EQ(RectInParent(&intro), CRect(20, 30, 270, 110));
    harness::PumpFor(10);
    EXPECT_EQ(harness::PixelAt(&intro, CPoint(240, 70)), RGB(255, 251, 240));

    CRichSummaryCtrl summary;
    // A bare fragment without header or colour table. The control supplies them: bold 12-point
    // black text, with blue as colour 1.
    ASSERT_TRUE(summary.CreateInPlace(&host, &placeholder, R"(Done: {\cf1 blue})", SC_WHITE));
    EXPECT_EQ(summary.GetOwnerView(), nullptr) << "the parent is no form view";
    EXPECT_STREQ(summary.GetText().GetString(), "Done: blue");
    CHARFORMAT cf{};
    summary.SetSel(0, 1);
    summary.GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
    // yHeight is in twips, twenty to a point.
    EXPECT_EQ(cf.yHeight, 240);   // 12 points
    EXPECT_EQ(cf.crTextColor, RGB(0, 0, 0));
    // "Done: " has six characters, so this selects the "b" of "blue".
    summary.SetSel(6, 7);
    summary.GetSelectionCharFormat(cf);
    EXPECT_EQ(cf.crTextColor, RGB(0, 0, 255));
}

// Adds a program folder with a system directory in it, and a dialog holding the placeholder that
// CreateFromPlaceholder replaces. The placeholder is given the id kPlaceholderId, as no pointer to
// it is passed.
class RichTextFileTest : public RichTextCtrlTest {
protected:
    void SetUp() override
    {
        RichTextCtrlTest::SetUp();
        fs::create_directories(m_dir / "system");
        // The program folder is global, so the old one is kept and put back in TearDown; otherwise
        // later tests would look for their files in a directory that is gone.
        m_oldFolder = GetProgramFolder();
        SetProgramFolder(m_dir.c_str());
        ASSERT_TRUE(m_dialog.Create("", WS_CHILD | WS_VISIBLE, Rect(0, 0, 300, 200), &host, 500));
        ASSERT_TRUE(m_placeholder.Create("", WS_CHILD | WS_VISIBLE, Rect(5, 6, 200, 100), &m_dialog,
                                         CRichTextCtrl::kPlaceholderId));
    }
    void TearDown() override { SetProgramFolder(m_oldFolder.c_str()); }
    void Write(const char* name, const std::string& text)
    {
        std::ofstream(m_dir / "system" / name, std::ios::binary) << text;
    }

    TempDir m_tempDir;
    // Initialised from m_tempDir, which therefore has to be declared before it.
    const fs::path m_dir = m_tempDir.path();
    std::string m_oldFolder;
    CWnd m_dialog;
    CStatic m_placeholder;
};

TEST_F(RichTextFileTest, PlaceholderShowsTheFileFromTheTop)
{
    Write("intro.rtf", Lines(40));
    harness::CScriptedMessageBoxes boxes;
    CRichTextCtrl ctrl;
    ctrl.CreateFromPlaceholder(&m_dialog, nullptr, SC_OFFWHITE, nullptr, "intro.rtf", 0);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(m_placeholder.IsWindowVisible());
    EXPECT_EQ(RectInParent(&ctrl), CRect(5, 6, 205, 106));
    EXPECT_EQ(ctrl.GetLineCount(), 40);
    EXPECT_EQ(ctrl.GetFirstVisibleLine(), 0);
    // Loading must not leave the text scrolled to its end, where 40 lines in 100 pixels would hide
    // the beginning.
    EXPECT_EQ(ctrl.GetScrollPos(SB_VERT), 0);
    EXPECT_EQ(ctrl.GetMoreTextShowCmd(), SW_SHOW);
    CHARFORMAT cf{};
    ctrl.SetSel(0, 1);
    ctrl.GetSelectionCharFormat(cf);
    // The file's 10 points are 200 twips, or 13.3 pixels at 15 twips each. The control holds whole
    // pixels, so 13 * 15 = 195 comes back.
    EXPECT_EQ(cf.yHeight, 13 * 15) << "the first character keeps its size";
}

TEST_F(RichTextFileTest, MissingFileIsReportedAndTheErrorTextShown)
{
    harness::CScriptedMessageBoxes boxes;
    const std::string path = (m_dir / "system" / "absent.rtf").string();
    boxes.Expect(("Cannot find the text file '" + path + "'.").c_str(), IDOK);
    CRichTextCtrl ctrl;
    // The file name wins over the text passed along with it: when the file is missing, an error
    // text is shown and the given one is not used. The placeholder is replaced all the same.
    ctrl.CreateFromPlaceholder(&m_dialog, "{\\rtf1 unused}", SC_WHITE, nullptr, "absent.rtf", 0);
    EXPECT_FALSE(boxes.HadUnexpected());
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_STREQ(ctrl.GetText().GetString(),
                 "Error reading the introduction text file.  Re-install the program to correct the problem.");
    EXPECT_FALSE(m_placeholder.IsWindowVisible());
}

TEST_F(RichTextFileTest, FileThatCannotBeOpenedIsReported)
{
    fs::create_directories(m_dir / "system" / "folder.rtf");
    Write("locked.rtf", Rtf("x"));
    fs::permissions(m_dir / "system" / "locked.rtf", fs::perms::none);
    // Permissions do not bind a privileged user, so it is tried out whether the locked file can be
    // read, and that part is left out if it can.
    const bool rootCanRead = std::ifstream(m_dir / "system" / "locked.rtf").good();
    harness::CScriptedMessageBoxes boxes;
    CFile file;
    // A directory under the wanted name counts as a missing file, not as one that failed to open.
    // The two cases have different messages.
    EXPECT_FALSE(CRichTextCtrl::OpenTextFile("folder.rtf", &file));
    EXPECT_TRUE(boxes.TextOf(0).Find("Cannot find the text file") >= 0);
    if (!rootCanRead) {
        EXPECT_FALSE(CRichTextCtrl::OpenTextFile("locked.rtf", &file));
        const std::string expected = "Error opening the text file.\r\n" + (m_dir / "system" / "locked.rtf").string();
        // Index 1 is the second box, since the directory above brought up the first.
        EXPECT_STREQ(boxes.TextOf(1).GetString(), expected.c_str());
    }
}

TEST_F(RichTextFileTest, WithoutAFileNameTheTextIsShown)
{
    harness::CScriptedMessageBoxes boxes;
    CRichTextCtrl ctrl;
    // With a null file name no file is looked for, so no box appears and the RTF passed in is
    // shown in the placeholder's stead.
    ctrl.CreateFromPlaceholder(&m_dialog, Rtf("Given text").c_str(), SC_WHITE, nullptr, nullptr, 0);
    EXPECT_STREQ(ctrl.GetText().GetString(), "Given text");
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(m_placeholder.IsWindowVisible());
}

}   // namespace
