/*
 * Drives a CRichEditCtrl inside a real parent window and reads the results back through the
 * control's own calls. Text enters through StreamIn, which pulls it piece by piece from a Source
 * by way of the Pull callback; the parent records the scroll and resize notifications that come
 * back. The fixture creates the parent first and the control as its child, and each test then
 * loads the text it needs. Character positions count a paragraph end as one, although GetText
 * returns it as \r\n.
 */
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QScrollBar>
#include <QTextEdit>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/frames/ScrollView.h"
#include "platform/ui/harness/TestHarness.h"
#include "platform/ui/richtext/RichEditCtrl.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// A parent that records the notifications of its children.
class CHost : public CWnd {
public:
    std::vector<UINT> commands;
    std::vector<RECT> resizes;

protected:
    // The recorded messages return 0 here and do not reach the base class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND) {
            // The high word of wParam carries the notification code, the low word the id of the
            // control.
            commands.push_back(HIWORD(wParam));
            return 0;
        }
        if (message == WM_NOTIFY) {
            // Each notification structure begins with an NMHDR, so the code can be read first and
            // the pointer then cast to the larger type that belongs to it. The rectangle is copied
            // because the structure is the sender's.
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == EN_REQUESTRESIZE)
                resizes.push_back(reinterpret_cast<const REQRESIZE*>(lParam)->rc);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Streams a text in pieces, recording the size of each request.
struct Source {
    explicit Source(std::string t) : text(std::move(t)) {}
    std::string text;
    std::size_t pos = 0;
    std::vector<LONG> asked;
    DWORD failAt = 0;   // the request (1-based) that answers an error
};

// The callback of EDITSTREAM: 0 means success, anything else ends the stream and is handed on in
// dwError.
DWORD Pull(DWORD_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb)
{
    auto* source = reinterpret_cast<Source*>(cookie);
    source->asked.push_back(cb);
    // The request has just been added to the list, so the size of the list is its number counted
    // from 1. An error leaves before any text is copied.
    if (source->failAt && source->asked.size() == source->failAt)
        return 7;
    // At the end of the text this gives 0, and a piece of no bytes is what ends the stream.
    const std::size_t count = std::min(source->text.size() - source->pos, static_cast<std::size_t>(cb));
    std::memcpy(buffer, source->text.data() + source->pos, count);
    source->pos += count;
    *pcb = static_cast<LONG>(count);
    return 0;
}

// Returns the count from StreamIn after checking that the callback's error, 7 or none, arrived in
// dwError.
LONG Stream(CRichEditCtrl& edit, Source& source, int format = SF_RTF)
{
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&source), 0, &Pull};
    const LONG read = edit.StreamIn(format, es);
    EXPECT_EQ(es.dwError, source.failAt ? 7u : 0u);
    return read;
}

// The space after \fs20 ends that control word. Without it a body that begins with digits, as in
// the first test, would be read as part of the font size.
std::string Rtf(const std::string& body) { return R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 )" + body + "}"; }

std::string Lines(int count)
{
    std::string body;
    for (int i = 0; i < count; ++i)
        body += "line " + std::to_string(i) + "\\par ";
    return Rtf(body);
}

class RichEditCtrlTest : public UiTest {
protected:
    void SetUp() override
    {
        // The child needs its parent's window, and a failed ASSERT in SetUp keeps the test body
        // from running on windows that do not exist.
        ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, Rect(0, 0, 320, 240), nullptr));
        ASSERT_TRUE(
            edit.Create(WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, Rect(10, 10, 200, 80), &host, 42));
    }

    void Load(const std::string& rtf)
    {
        Source source{rtf};
        Stream(edit, source);
    }

    // The tests trigger actions on Qt's own scroll bar to stand for the user; this relies on the
    // control's widget being a QTextEdit.
    QScrollBar* Bar() { return static_cast<QTextEdit*>(edit.GetWidget())->verticalScrollBar(); }

    CHost host;
    CRichEditCtrl edit;
};

TEST_F(RichEditCtrlTest, TextLongerThanOnePieceArrivesWhole)
{
    std::string body;
    while (body.size() < 3 * static_cast<std::size_t>(CRichEditCtrl::kStreamPieceSize))
        body += "0123456789";
    Source source{Rtf(body)};
    // The count is that of the characters in the resulting text, so the RTF header and the braces
    // are not in it.
    EXPECT_EQ(Stream(edit, source), static_cast<LONG>(body.size()));
    EXPECT_EQ(edit.GetTextLength(), static_cast<LONG>(body.size()));
    EXPECT_STREQ(edit.GetText().GetString(), body.c_str());
    ASSERT_GE(source.asked.size(), 4u);   // three full pieces, a short one, then the empty one that ends it
    for (LONG asked : source.asked)
        EXPECT_EQ(asked, CRichEditCtrl::kStreamPieceSize);
}

TEST_F(RichEditCtrlTest, CallbackErrorEndsTheStreamWithWhatCameBefore)
{
    // The first request gets exactly one full piece; the second fails before "tail" is copied. As
    // plain text each byte is one character, so the count equals the piece size.
    Source source{std::string(CRichEditCtrl::kStreamPieceSize, 'a') + "tail"};
    source.failAt = 2;
    EXPECT_EQ(Stream(edit, source, SF_TEXT), CRichEditCtrl::kStreamPieceSize);
    EXPECT_EQ(source.asked.size(), 2u);
}

TEST_F(RichEditCtrlTest, PlainTextParagraphsCountOneEach)
{
    Source source{"one\r\ntwo\nthree"};
    // 3 + 1 + 3 + 1 + 5 = 13: both \r\n and \n count as one paragraph end, while GetText writes
    // each of them as two characters.
    EXPECT_EQ(Stream(edit, source, SF_TEXT), 13);
    EXPECT_STREQ(edit.GetText().GetString(), "one\r\ntwo\r\nthree");
    EXPECT_EQ(edit.GetTextLength(), 13);
}

TEST_F(RichEditCtrlTest, FindAndReplaceFillsAMarker)
{
    // Positions in this text: the first marker covers 5 to 17, the comma is at 17, the paragraph
    // end at 18, REPLACE_TEXT2 covers 19 to 32 and replace_text starts at 37.
    Load(Rtf(R"(Dear REPLACE_TEXT,\par \b REPLACE_TEXT2\b0  and replace_text again)"));
    // The range {0, -1} is the whole text. Starting at 6 misses the first marker because its first
    // letter is already behind, and a range ending at 16 is one short of its end at 17. An empty
    // search text finds nothing.
    struct {
        const char* find;
        DWORD flags;
        CHARRANGE range;
        long expected;
    } cases[] = {
        {"REPLACE_TEXT", FR_DOWN, {0, -1}, 5},
        {"replace_text", FR_DOWN, {0, -1}, 5},   // any case
        {"replace_text", FR_DOWN | FR_MATCHCASE, {0, -1}, 37},
        {"REPLACE_TEXT", FR_DOWN, {6, -1}, 19},
        {"REPLACE_TEXT", FR_DOWN | FR_WHOLEWORD, {6, -1}, 37},   // REPLACE_TEXT2 is another word
        {"REPLACE_TEXT", 0, {0, -1}, 37},                        // upwards: the last one
        {"REPLACE_TEXT", FR_DOWN, {0, 16}, -1},                  // the range cuts the match
        {"absent", FR_DOWN, {0, -1}, -1},
        {"", FR_DOWN, {0, -1}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.find) + " " + std::to_string(c.flags) + " from " + std::to_string(c.range.cpMin));
        FINDTEXTEX ft{c.range, c.find, {0, 0}};
        EXPECT_EQ(edit.FindText(c.flags, &ft), c.expected);
        if (c.expected >= 0) {
            EXPECT_EQ(ft.chrgText.cpMin, c.expected);
            EXPECT_EQ(ft.chrgText.cpMax, c.expected + static_cast<LONG>(std::strlen(c.find)));
        }
    }

    FINDTEXTEX ft{{0, -1}, "REPLACE_TEXT2", {0, 0}};
    ASSERT_EQ(edit.FindText(FR_DOWN, &ft), 19);
    edit.SetSel(ft.chrgText);
    // The control was created read-only, which bars typing but not a replacement made by the
    // program.
    edit.ReplaceSel("Chris");
    EXPECT_STREQ(edit.GetText().GetString(), "Dear REPLACE_TEXT,\r\nChris and replace_text again");
    long start = 0;
    long end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 24);   // the caret after the new text
    EXPECT_EQ(end, 24);
    // The replacement takes the bold of the marker it replaced.
    edit.SetSel(19, 20);
    CHARFORMAT cf{};
    edit.GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
}

TEST_F(RichEditCtrlTest, SelectionRangesAreClamped)
{
    Load(Rtf("abcdef"));
    // The text has six characters, so larger positions become 6. An end of -1 means the end of the
    // text, and a start beyond the end is swapped with it.
    const struct {
        long start, end, wantStart, wantEnd;
    } cases[] = {{0, -1, 0, 6}, {2, 4, 2, 4}, {4, 2, 2, 4}, {3, 99, 3, 6}, {99, 99, 6, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        edit.SetSel(c.start, c.end);
        CHARRANGE cr{};
        edit.GetSel(cr);
        EXPECT_EQ(cr.cpMin, c.wantStart);
        EXPECT_EQ(cr.cpMax, c.wantEnd);
    }
}

TEST_F(RichEditCtrlTest, UserScrollingTellsTheParentWhenAsked)
{
    Load(Lines(30));
    ASSERT_TRUE(edit.IsVScrollBarShown());
    // triggerAction takes the path of a user's click on the bar, unlike setting its value from
    // code.
    Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_TRUE(host.commands.empty()) << "no notification without ENM_SCROLL";
    EXPECT_GT(edit.GetScrollPos(SB_VERT), 0);

    edit.SetEventMask(ENM_SCROLL);
    host.commands.clear();
    Bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(host.commands, std::vector<UINT>{EN_VSCROLL});

    // The program's own scrolling is no user's.
    host.commands.clear();
    // Far more lines than there are above, so the position has to stop at the top.
    edit.LineScroll(-100);
    EXPECT_TRUE(host.commands.empty());
    EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
    EXPECT_EQ(edit.GetScrollPos(SB_VERT), 0);
}

TEST_F(RichEditCtrlTest, ScrollMessageScrollsByLines)
{
    Load(Lines(30));
    edit.SetEventMask(ENM_SCROLL);
    // A scroll message is reported to the parent even when the program sends it, unlike LineScroll
    // in the test before.
    edit.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    edit.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 2);
    EXPECT_EQ(host.commands, (std::vector<UINT>{EN_VSCROLL, EN_VSCROLL}));
    edit.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    int minPos = -1;
    int maxPos = -1;
    ASSERT_TRUE(edit.GetScrollRange(SB_VERT, &minPos, &maxPos));
    EXPECT_EQ(minPos, 0);
    // The range includes its maximum, so the last position that can be reached is max + 1 - page:
    // a range of 0 to 99 with a page of 20 ends at 80.
    EXPECT_EQ(edit.GetScrollPos(SB_VERT), maxPos + 1 - edit.GetScrollPage(SB_VERT));
}

// Spaced paragraphs, some of which wrap only at the width the scroll bar
// leaves them: at the bottom the last line lies inside the client area,
// however often the lines are asked about afterwards.
TEST_F(RichEditCtrlTest, BottomShowsTheLastLineOfTextTheBarNarrows)
{
    std::string body;
    for (int i = 0; i < 12; ++i) {
        body += "\\pard\\sa120 Words";
        // From 12 to 23 words are added, so the paragraphs differ in length and some come close to
        // the width at which the bar makes them wrap.
        for (int word = 0; word < 12 + i; ++word)
            body += " x";
        body += "\\par ";
    }
    Load(Rtf(body));
    edit.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    int maxPos = -1;
    ASSERT_TRUE(edit.GetScrollRange(SB_VERT, nullptr, &maxPos));
    // Taken before the lines are asked about; if those calls laid the text out anew, the position
    // compared at the end would no longer match.
    const int bottom = maxPos + 1 - edit.GetScrollPage(SB_VERT);
    RECT client{};
    edit.GetClientRect(&client);
    const int last = edit.GetLineCount() - 1;
    int top = 0;
    int height = 0;
    ASSERT_TRUE(edit.GetLineExtent(last, &top, &height));
    EXPECT_LE(top + height, client.bottom);
    EXPECT_EQ(edit.GetScrollPos(SB_VERT), bottom);
}

TEST_F(RichEditCtrlTest, LinesFollowTheLayout)
{
    Load(Rtf(R"(short\par a paragraph long enough to wrap onto a second line at this width\par )"));
    EXPECT_GE(edit.GetLineCount(), 3);
    EXPECT_EQ(edit.LineIndex(0), 0);
    // "short" has five characters and its paragraph end counts as one, so the next line starts at
    // 6.
    EXPECT_EQ(edit.LineIndex(1), 6);
    EXPECT_EQ(edit.LineFromChar(7), 1);
    // Valid line numbers end at the count less one; the count itself answers -1.
    EXPECT_EQ(edit.LineIndex(edit.GetLineCount()), -1);
    const CPoint first = edit.GetCharPos(0);
    const CPoint second = edit.GetCharPos(edit.LineIndex(1));
    EXPECT_EQ(first.x, second.x);
    EXPECT_GT(second.y, first.y);
    int top = 0;
    int height = 0;
    ASSERT_TRUE(edit.GetLineExtent(0, &top, &height));
    EXPECT_EQ(top, first.y);
    EXPECT_EQ(second.y - first.y, height);
}

TEST_F(RichEditCtrlTest, BulletTextLinesUpWithItsWrappedLines)
{
    // Indent and first-line indent in twips, and where the bullet and the
    // text then stand in pixels (the text margin is 1).
    const struct {
        // 15 twips make a pixel at 96 dots per inch: 180 gives 12, plus the margin of 1 makes 13.
        // The second case fits each indent being rounded by itself: 28.8 to 29 and -14.4 to -14,
        // so the bullet stands at 1 + 29 - 14 = 16, where rounding the sum would give 15.
        int left, first, bulletX, textX;
    } cases[] = {{180, -180, 1, 13}, {432, -216, 16, 30}, {360, 0, 25, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.first));
        const std::string indents = "\\li" + std::to_string(c.left) + "\\fi" + std::to_string(c.first);
        Load(R"({\rtf1\ansi\deff0{\fonttbl{\f1\fnil\fcharset2 Symbol;}{\f4\fswiss MS Sans Serif;}})"
             R"(\pard)" +
             indents +
             R"({\*\pn\pnlvlblt\pnf1\pnindent180{\pntxtb\'b7}}\plain\f4\fs22 )"
             R"({\pntext\f1\'b7\tab}an item long enough to wrap onto another line here\par })");
        ASSERT_GE(edit.GetLineCount(), 2);
        EXPECT_EQ(edit.GetCharPos(0).x, c.bulletX);
        EXPECT_EQ(edit.GetCharPos(edit.LineIndex(1)).x, c.textX);
        // Without a hanging first line the bullet already stands at the indent, so the tab after
        // it has to end further right than the wrapped lines.
        if (c.first < 0) {
            EXPECT_EQ(edit.GetCharPos(2).x, c.textX);   // after the bullet and its tab
        }
    }
}

TEST_F(RichEditCtrlTest, ContentChangesAskForTheSizeTheTextNeeds)
{
    // The mask is set before loading, since the load itself is the change to be reported, once for
    // each load.
    edit.SetEventMask(ENM_REQUESTRESIZE);
    Load(Lines(2));
    ASSERT_EQ(host.resizes.size(), 1u);
    const RECT twoLines = host.resizes.back();
    EXPECT_EQ(twoLines.left, 0);
    EXPECT_EQ(twoLines.top, 0);
    EXPECT_EQ(twoLines.right, 200);
    Load(Lines(6));
    ASSERT_EQ(host.resizes.size(), 2u);
    // Six lines against two would be three times the height; asking for more than twice leaves
    // room for a fixed margin in both.
    EXPECT_GT(host.resizes.back().bottom, 2 * twoLines.bottom);
    // An explicit request is answered although the content has not changed.
    edit.RequestResize();
    EXPECT_EQ(host.resizes.size(), 3u);
}

TEST_F(RichEditCtrlTest, BackgroundShowsItsColour)
{
    Load(Rtf("x"));
    edit.SetBackgroundColor(FALSE, RGB(0, 128, 64));
    // The colour shows after a repaint, which needs the event loop to run before the pixel is
    // read.
    harness::PumpFor(20);
    // This point lies far from the single letter at the top left, so it shows plain background.
    EXPECT_EQ(harness::PixelAt(&edit, CPoint(150, 60)), RGB(0, 128, 64));
    const COLORREF previous = edit.SetBackgroundColor(FALSE, RGB(255, 255, 224));
    EXPECT_EQ(previous, RGB(0, 128, 64));
    harness::PumpFor(20);
    EXPECT_EQ(harness::PixelAt(&edit, CPoint(150, 60)), RGB(255, 255, 224));
    EXPECT_EQ(harness::PixelAt(&edit, CPoint(0, 0)), RGB(255, 255, 224));
}

TEST_F(RichEditCtrlTest, PressTakesTheFocusByDefault)
{
    Load(Rtf("text"));
    ASSERT_TRUE(harness::Click(&edit, CPoint(20, 5)));
    EXPECT_EQ(CWnd::GetFocus(), &edit);
}

TEST_F(RichEditCtrlTest, OleInterfacesAreCounted)
{
    IRichEditOle* ole = edit.GetIRichEditOle();
    ASSERT_NE(ole, nullptr);
    EXPECT_EQ(ole->GetObjectCount(), 0);
    void* same = nullptr;
    EXPECT_EQ(ole->QueryInterface(IID_IRichEditOle, &same), S_OK);
    EXPECT_EQ(same, ole);
    void* other = nullptr;
    // A refused interface must leave the pointer null and take no reference.
    EXPECT_EQ(ole->QueryInterface(IID_IStorage, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    // Two references are held, one from GetIRichEditOle and one from the successful
    // QueryInterface, so two releases are due.
    ole->Release();
    ole->Release();

    IStorage* storage = nullptr;
    ASSERT_EQ(CreateMemoryStorage(&storage), S_OK);
    ASSERT_NE(storage, nullptr);
    // Release returns the references left; 0 shows that the caller held the sole one.
    EXPECT_EQ(storage->Release(), 0u);
}

}   // namespace
