// The type table in the Personality Type frame: which cells the current
// test marks and the legend that explains them, the painted swatches, the
// type descriptions the cells open, the style descriptions, the pointing
// cursor, the pictures round the grid and the tips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/DefinitionPopupDlg.h"
#include "framework/DibStatic.h"
#include "personality/PersonalityTypeTable.h"
#include "personality/screens/TypeDescriptionDlg.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/desktop/Cursor.h"
#include "resources/FrameworkIds.h"
#include "tests/framework/PictureTest.h"
#include "tests/personality_screens/TypeTableHost.h"
#include "vocabulary/AttrTables.h"

namespace {

// I, N, T, J each by far.
const PreferenceScores kClearIntj = Scores(5, 35, 5, 35, 35, 5, 35, 5);
// As clear, but Thinking only two points ahead of Feeling.
const PreferenceScores kCloseFeeling = Scores(5, 35, 5, 35, 21, 19, 35, 5);
// Thinking and Judgment both close.
const PreferenceScores kCloseFeelingAndPerception = Scores(5, 35, 5, 35, 21, 19, 21, 19);
// Sensing and iNtuition tied: IXTJ.
const PreferenceScores kTiedSensing = Scores(5, 35, 20, 20, 35, 5, 35, 5);

// The fixture adds the shared steps: Table puts a test in place and opens the screen, while Cell,
// Visible and Text read the result back. Cell goes through the global type table, the other two
// through the screen's own controls.
class PTTableTest : public TypeTableHost {
protected:
    // The type is emptied after SetCurrentTest and before ShowTable, so the screen opens with
    // scores present but no type worked out. The result can be null, which is why callers assert
    // it before use.
    CPTTable* Table(const PreferenceScores& scores, bool evaluated = true)
    {
        SetCurrentTest(scores);
        if (!evaluated)
            m_pFrame->GetCurrentType().Empty();
        return ShowTable();
    }
    // The row found is used directly as an index, so code must be one the table holds. The pointer
    // is only there while the table screen is shown; it is null once another view has replaced it.
    static CSSPNCtrl* Cell(const char* code) { return g_PersonalityTypeTable[FindPersonalityType(code)].cellPanel; }
    // IsWindowVisible is also false when a parent window is hidden, so a true answer needs the
    // whole frame to be on screen, not just this control.
    static bool Visible(CPTTable* table, UINT id) { return table->GetDlgItem(static_cast<int>(id))->IsWindowVisible(); }
    static CString Text(CPTTable* table, UINT id)
    {
        CString text;
        table->GetDlgItem(static_cast<int>(id))->GetWindowText(text);
        return text;
    }
};

TEST_F(PTTableTest, MarksTheTypesTheCurrentTestMakesPossibleAndExplainsThemInTheLegend)
{
    // A null mostLikely means that no cell may be marked as the likeliest. The others list holds
    // the remaining marked types and never repeats mostLikely, so the two together are all the
    // marked cells.
    struct Case {
        const char* name;
        PreferenceScores scores;
        bool evaluated;
        const char* mostLikely;
        std::vector<std::string> others;
        const char* othersLegend;   // null: hidden
    };
    // Each close pair doubles the possible codes. With T 21 to F 19 and J 21 to P 19 there are 2 x
    // 2 = 4: INTJ is the likeliest and the other three go in the list. A tie at 20 to 20 has no
    // likeliest type, so both codes land in the list and the legend changes its wording.
    const Case cases[] = {
        {"no evaluated test", kClearIntj, false, nullptr, {}, nullptr},
        {"one clear type", kClearIntj, true, "INTJ", {}, nullptr},
        {"one close pair", kCloseFeeling, true, "INTJ", {"INFJ"}, CPTTable::kOthersLegend},
        {"two close pairs",
         kCloseFeelingAndPerception,
         true,
         "INTJ",
         {"INTP", "INFJ", "INFP"},
         CPTTable::kOthersLegend},
        {"a tie", kTiedSensing, true, nullptr, {"INTJ", "ISTJ"}, CPTTable::kPossibleLegend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPTTable* table = Table(c.scores, c.evaluated);
        ASSERT_NE(table, nullptr);
        // The refresh is run directly, so the marks, the legend and the swatches read below belong
        // to the scores just set.
        table->OnUpdate(nullptr, 1, nullptr);
        for (const PersonalityTypeEntry& type : g_PersonalityTypeTable) {
            SCOPED_TRACE(type.code);
            // The null check has to come first, because building a std::string from a null pointer
            // is undefined.
            const bool likely = c.mostLikely && std::string(c.mostLikely) == type.code;
            bool other = false;
            for (const std::string& code : c.others)
                other = other || code == type.code;
            // No expected value is -1, so a property read that leaves its variable untouched fails
            // the checks instead of passing by chance.
            short bevel = -1;
            long prop18 = -1;
            ASSERT_NE(type.cellPanel, nullptr);
            type.cellPanel->GetShortProperty(SSPN_DISPID_BEVELWIDTH, &bevel);
            type.cellPanel->GetLongProperty(SSPN_DISPID_18, &prop18);
            // For the one close pair, INTJ gets a bevel of 6 and blue, INFJ 4 and purple, and the
            // other fourteen cells 0 and black.
            EXPECT_EQ(bevel, likely ? 6 : other ? 4 : 0);
            // This property is 2 for both kinds of marked cell, so it only separates marked from
            // unmarked; the bevel and the colour tell the two kinds apart.
            EXPECT_EQ(prop18, likely || other ? 2 : 0);
            EXPECT_EQ(type.cellPanel->GetForeColor(), likely  ? g_StockColors[SC_BLUE]
                                                      : other ? g_StockColors[SC_PURPLE]
                                                              : g_StockColors[SC_BLACK]);
        }
        EXPECT_EQ(table->GetMostLikelyCell(), c.mostLikely ? Cell(c.mostLikely) : nullptr);
        int others = 0;
        // The list of other cells ends with a null pointer. With no others it must still be a
        // valid array whose first entry is null, since the loop reads that entry before anything
        // else.
        while (table->GetOtherCells()[others])
            ++others;
        EXPECT_EQ(others, static_cast<int>(c.others.size()));

        EXPECT_EQ(Visible(table, IDC_PTTABLE_LEGEND_LIKELY), c.mostLikely != nullptr);
        if (c.mostLikely) {
            // The wording is only compared when the legend is visible; what a hidden legend holds
            // is left open.
            EXPECT_EQ(Text(table, IDC_PTTABLE_LEGEND_LIKELY), "Your most likely type");
        }
        EXPECT_EQ(Visible(table, IDC_PTTABLE_LEGEND_OTHERS), c.othersLegend != nullptr);
        if (c.othersLegend) {
            EXPECT_EQ(Text(table, IDC_PTTABLE_LEGEND_OTHERS), c.othersLegend);
        }

        // The swatches show their colours beside the legends that are shown.
        table->UpdateWindow();
        // Pending painting has to be finished before pixels are read, and the swatch rectangles
        // must be known before their centres mean anything. Swatch 0 belongs to the likeliest
        // type, swatch 1 to the others.
        ASSERT_TRUE(table->AreSwatchesSet());
        const COLORREF likelySwatch = harness::PixelAt(table, table->GetSwatchRect(0).CenterPoint());
        const COLORREF othersSwatch = harness::PixelAt(table, table->GetSwatchRect(1).CenterPoint());
        // A swatch whose legend is hidden must show the screen's grey, so no colour may remain
        // without an explanation beside it.
        EXPECT_EQ(likelySwatch, c.mostLikely ? g_StockColors[SC_BLUE] : g_StockColors[SC_GRAY]);
        EXPECT_EQ(othersSwatch, c.othersLegend ? g_StockColors[SC_PURPLE] : g_StockColors[SC_GRAY]);
        // Going back to the introduction ends this table, so the next case opens one for its own
        // scores and not one still marked for these.
        m_pFrame->ShowView(RUNTIME_CLASS(CIntroViewPType), FALSE);
    }
    // The loop compares the control with the constant only, so a changed constant would pass
    // there. The literal here pins the wording, including the six leading spaces.
    EXPECT_EQ(std::string("      Your possible types"), CPTTable::kPossibleLegend);
}

// The cell pointers live in a global table but belong to the screen. They are filled when it opens
// and must be null after it goes, so code that reads them at other times has to allow for null.
TEST_F(PTTableTest, TheCellsAreTheTableScreensOnlyWhileItIsShown)
{
    CPTTable* table = Table(kClearIntj);
    ASSERT_NE(table, nullptr);
    for (const PersonalityTypeEntry& type : g_PersonalityTypeTable) {
        ASSERT_NE(type.cellPanel, nullptr);
        EXPECT_EQ(type.cellPanel->GetCaption(), type.code);
        EXPECT_EQ(type.cellPanel->GetParent(), table);
    }
    m_pFrame->ShowView(RUNTIME_CLASS(CIntroViewPType), FALSE);
    for (const PersonalityTypeEntry& type : g_PersonalityTypeTable)
        EXPECT_EQ(type.cellPanel, nullptr);
}

// The dialogs of the top-level windows, counted by type row.
int DescriptionCount(int row)
{
    int count = 0;
    CWnd* main = AfxGetMainWnd();
    // The walk starts at the top of the Z order and covers the main window's siblings. Hidden
    // dialogs count too, since visibility is not asked, and a window of another class fails the
    // cast and is skipped. Counting real windows shows a second dialog for a row, which the
    // table's single pointer per row could not. Without a main window the count is 0.
    for (CWnd* wnd = main ? main->GetWindow(GW_HWNDFIRST) : nullptr; wnd; wnd = wnd->GetWindow(GW_HWNDNEXT))
        if (auto* dialog = dynamic_cast<CTypeDescriptionDlg*>(wnd); dialog && dialog->GetTypeRow() == row)
            ++count;
    return count;
}

TEST_F(PTTableTest, ACellOpensItsTypesDescriptionOnceAndBringsItBackToTheFront)
{
    // These scores give one cell of each kind to click: INTJ is the likeliest, INFJ is close, and
    // ESTP is unmarked.
    CPTTable* table = Table(kCloseFeeling);
    ASSERT_NE(table, nullptr);
    const int intj = FindPersonalityType("INTJ");
    const int infj = FindPersonalityType("INFJ");
    const int estp = FindPersonalityType("ESTP");
    ASSERT_TRUE(harness::ClickControl(table, IDC_PTTABLE_INTJ));
    ASSERT_TRUE(harness::ClickControl(table, IDC_PTTABLE_INFJ));
    ASSERT_TRUE(harness::ClickControl(table, IDC_PTTABLE_ESTP));
    CTypeDescriptionDlg* first = table->GetDescription(intj);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(table->GetDescription(infj), nullptr);
    ASSERT_NE(table->GetDescription(estp), nullptr);
    // Marked types start from the test's scores, the others do not.
    EXPECT_TRUE(first->HasStrengthsFromScores());
    EXPECT_TRUE(table->GetDescription(infj)->HasStrengthsFromScores());
    EXPECT_FALSE(table->GetDescription(estp)->HasStrengthsFromScores());
    // ESTP was opened last, so INTJ's dialog must not be in front yet. Without this check the
    // later one could pass even if the second click did nothing.
    EXPECT_NE(first->GetWindow(GW_HWNDFIRST), first);

    ASSERT_TRUE(harness::ClickControl(table, IDC_PTTABLE_INTJ));
    // The second click has to reuse the dialog. The same pointer, a count of one and the first
    // place in the Z order together rule out both a replacement and a duplicate.
    EXPECT_EQ(table->GetDescription(intj), first);
    EXPECT_EQ(DescriptionCount(intj), 1);
    EXPECT_EQ(first->GetWindow(GW_HWNDFIRST), first);

    // The pointer in first is not used beyond this call. Each row is checked twice, through the
    // table's record and through the windows that really exist.
    table->CloseDescriptions();
    for (int row = 0; row < kPersonalityTypeCount; ++row) {
        EXPECT_EQ(table->GetDescription(row), nullptr);
        EXPECT_EQ(DescriptionCount(row), 0);
    }
}

TEST_F(PTTableTest, LeavingTheTableClosesItsDescriptionsSoACheckedBoxTakesEffect)
{
    CPTTable* table = Table(kCloseFeeling);
    ASSERT_NE(table, nullptr);
    const int infj = FindPersonalityType("INFJ");
    ASSERT_TRUE(harness::ClickControl(table, IDC_PTTABLE_INFJ));
    ASSERT_TRUE(harness::ClickControl(table, IDC_PTTABLE_ESTP));
    CTypeDescriptionDlg* description = table->GetDescription(infj);
    ASSERT_NE(description, nullptr);
    // Ticking the box is not enough by itself for this test; the choice is read from the frame
    // only after the screen has been left and its dialogs have closed.
    ASSERT_TRUE(harness::ClickControl(description, IDC_TYPEDESC_USE_TYPE));
    m_pFrame->ShowView(RUNTIME_CLASS(CIntroViewPType), FALSE);
    // Posted messages are delivered before the windows are counted, so a close that finishes by a
    // posted message is complete by then.
    harness::DeliverPosted();
    for (int row = 0; row < kPersonalityTypeCount; ++row)
        EXPECT_EQ(DescriptionCount(row), 0);
    // INFJ from the scores: Feeling two points behind, so sometimes.
    EXPECT_TRUE(m_pFrame->IsXTypeActive());
    EXPECT_STREQ(m_pFrame->m_szXTypeCode, "INFJ");
    // The weights follow the order of the scores. A clear pair gives 2 to the style in the code
    // and -2 to its opposite, as with E 5 to I 35. The close pair T 21 to F 19 gives 1 to F, which
    // INFJ contains, and 0 to T.
    EXPECT_EQ(std::vector<int>(m_pFrame->m_nXTypeWeights, m_pFrame->m_nXTypeWeights + kStyleCount),
              (std::vector<int>{-2, 2, -2, 2, 0, 1, 2, -2}));
}

TEST_F(PTTableTest, AStyleNameShowsTheStylesDescriptionLeftOfTheMouse)
{
    struct Shown {
        std::string rtf;
        int width;
        int placement;
        BOOL highlighted;
    };
    std::vector<Shown> shown;
    // The handler copies what the popup holds while the dialog still exists, then answers IDCANCEL
    // so that the click can return. It writes to shown through a reference, so shown has to be
    // declared before it.
    m_dialogs.AnswerAlways(CDefinitionPopupDlg::kTemplateId, [&shown](CDialog& dialog) {
        auto& popup = dynamic_cast<CDefinitionPopupDlg&>(dialog);
        shown.push_back({popup.GetText(), popup.GetWidth(), popup.GetPlacement(), popup.IsHighlighted()});
        return IDCANCEL;
    });
    CPTTable* table = Table(kClearIntj);
    ASSERT_NE(table, nullptr);
    for (int style = 0; style < CPTTable::kStyleNameCount; ++style) {
        SCOPED_TRACE(style);
        ASSERT_TRUE(harness::ClickControl(table, CPTTable::kStyleNameIds[style]));
        // Each click must bring up exactly one popup. This is an assertion because back() on an
        // empty vector would be undefined.
        ASSERT_EQ(static_cast<int>(shown.size()), style + 1);
        const Shown& popup = shown.back();
        EXPECT_EQ(popup.width, 302);
        EXPECT_EQ(popup.placement, CDefinitionPopupDlg::kLeft);
        EXPECT_TRUE(popup.highlighted);
        // The description is expected inside a fixed RTF frame, in font f4 at \fs22, which is 11
        // points because RTF counts in half points. The name controls and the style table must
        // keep the same order for one index to serve both.
        EXPECT_EQ(popup.rtf,
                  "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f1\\fnil\\fcharset2 Symbol;}{\\f4\\fswiss\\fprq2 "
                  "MS Sans Serif;}}\\deflang1033\\pard\\plain\\f4\\fs22 " +
                      std::string(g_StyleTable[style].description) + "\\par }");
    }
    // The letters round the grid explain nothing.
    ASSERT_TRUE(harness::ClickControl(table, IDC_PTTABLE_TOP_S1));
    EXPECT_EQ(shown.size(), 8u);
}

TEST_F(PTTableTest, ThePointingCursorShowsOverTheCellsAndTheStyleNamesOnly)
{
    HCURSOR pointing = AfxLoadCursor(IDC_POINTING_HAND);
    // A null cursor would make the comparison in the loop meaningless, so the test stops here if
    // the hand cannot be loaded.
    ASSERT_NE(pointing, nullptr);
    CPTTable* table = Table(kClearIntj);
    ASSERT_NE(table, nullptr);
    std::vector<std::pair<UINT, bool>> controls = {
        {IDC_PTTABLE_TOP_S1, false}, {IDC_PTTABLE_RIGHT_J2, false}, {IDC_PTTABLE_LEGEND_LIKELY, false}};
    for (UINT id : CPTTable::kStyleNameIds)
        controls.emplace_back(id, true);
    for (const CPTTable::Cell& cell : CPTTable::kCells)
        controls.emplace_back(cell.id, true);
    // Every pass starts from the arrow, so a hand left over from the previous control cannot make
    // the next one pass.
    for (const auto& [id, hot] : controls) {
        SCOPED_TRACE(id);
        ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
        CWnd* control = table->GetDlgItem(static_cast<int>(id));
        ASSERT_NE(control, nullptr);
        CRect rc;
        control->GetClientRect(&rc);
        harness::MoveMouse(control, rc.CenterPoint());
        EXPECT_EQ(GetCursor() == pointing, hot);
    }
}

TEST_F(PTTableTest, TheLettersAndStyleNamesShowTheirPicturesBesideTheGrid)
{
    // The letters use pictures 662 to 669 at 24 by 24, the style names 651 to 658 at 96 by 24.
    ExpectPicturesOfSize({{662, 24, 24},
                          {663, 24, 24},
                          {664, 24, 24},
                          {665, 24, 24},
                          {666, 24, 24},
                          {667, 24, 24},
                          {668, 24, 24},
                          {669, 24, 24},
                          {651, 96, 24},
                          {652, 96, 24},
                          {653, 96, 24},
                          {654, 96, 24},
                          {655, 96, 24},
                          {656, 96, 24},
                          {657, 96, 24},
                          {658, 96, 24}});
    CPTTable* table = Table(kClearIntj);
    ASSERT_NE(table, nullptr);
    // GetWindowRect answers in screen coordinates. Converting to the table's client area keeps the
    // distances independent of where the window stands.
    const auto clientRect = [table](UINT id) {
        CRect rect;
        table->GetDlgItem(static_cast<int>(id))->GetWindowRect(&rect);
        table->ScreenToClient(&rect);
        return rect;
    };
    const CRect j = clientRect(IDC_PTTABLE_RIGHT_J1);
    for (UINT id : CPTTable::kStyleNameIds) {
        SCOPED_TRACE(id);
        const CRect name = clientRect(id);
        EXPECT_EQ(name.left, j.right + 75);
        EXPECT_EQ(name.Size(), CSize(96, 24));
        // The cast shows that the control is really the picture class and not a plain static, and
        // the next check that it has a picture loaded.
        auto* picture = dynamic_cast<CDibStatic*>(table->GetDlgItem(static_cast<int>(id)));
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->GetDib(), nullptr);
        // The picture's grey meets the screen's.
        EXPECT_EQ(harness::PixelAt(picture, CPoint(1, 1)), g_StockColors[SC_GRAY]);
    }
    // One letter is taken from each side of the grid.
    for (UINT id : {IDC_PTTABLE_TOP_S1, IDC_PTTABLE_BOTTOM_T2, IDC_PTTABLE_LEFT_I1, IDC_PTTABLE_RIGHT_J2}) {
        SCOPED_TRACE(id);
        CWnd* letter = table->GetDlgItem(static_cast<int>(id));
        EXPECT_EQ(clientRect(id).Size(), CSize(24, 24));
        // The letter's white box inside its frame.
        EXPECT_EQ(harness::PixelAt(letter, CPoint(4, 4)), RGB(255, 255, 255));
        EXPECT_EQ(harness::PixelAt(letter, CPoint(2, 2)), RGB(0x33, 0x33, 0x99));
    }
}

TEST_F(PTTableTest, TheTipsExplainTheStyleNamesAndEachGroupOfCells)
{
    const char* const names = "Click on a style name to see its description";
    const char* const likely = "Your most likely type.\\par \\par Click to see its description.";
    const char* const others = "One of the other types you tested close to that you might want to consider.\\par "
                               "\\par Click to see its description.";
    const char* const another =
        "Another type you tested close to that you might want to consider.\\par \\par Click to see its description.";
    const char* const possible = "One of your possible types.\\par \\par Click to see its description.";
    const char* const remaining = "Click on any of the 4-letter types to see its description.";
    // The first text belongs to the style names and the other three to the likeliest cell, the
    // other marked cells and the rest. The cells array has no entry for the names, so its index is
    // one behind the texts.
    struct Case {
        const char* name;
        PreferenceScores scores;
        bool evaluated;
        const char* texts[4];
        int cells[3];
    };
    // The three counts add up to all 16 cells, for example 1 + 3 + 12 with two close pairs. The
    // wording changes with the number: a single other type is "Another type", several are "One of
    // the other types", and a tie speaks of possible types.
    const Case cases[] = {
        {"no evaluated test", kClearIntj, false, {names, nullptr, nullptr, remaining}, {0, 0, 16}},
        {"one clear type", kClearIntj, true, {names, likely, nullptr, remaining}, {1, 0, 15}},
        {"one other", kCloseFeeling, true, {names, likely, another, remaining}, {1, 1, 14}},
        {"three others", kCloseFeelingAndPerception, true, {names, likely, others, remaining}, {1, 3, 12}},
        {"a tie", kTiedSensing, true, {names, nullptr, possible, remaining}, {0, 2, 14}},
    };
    // The rectangles in use come first, and one whose top and bottom are both 0 ends them. A full
    // array has no such end, hence the limit tested first.
    const auto rectCount = [](const TipEntry& tip) {
        int n = 0;
        while (n < TipEntry::kRectCount && !(tip.rects[n].top == 0 && tip.rects[n].bottom == 0))
            ++n;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPTTable* table = Table(c.scores, c.evaluated);
        ASSERT_NE(table, nullptr);
        table->SetupTipGuide();
        const TipEntry* tips = table->GetTipGuide()->GetTipList();
        ASSERT_NE(tips, nullptr);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            // Null becomes an empty string on both sides, because a std::string must not be built
            // from null. A group without cells therefore passes with either a null or an empty
            // text.
            EXPECT_EQ(tips[i].text ? std::string(tips[i].text) : std::string(),
                      c.texts[i] ? std::string(c.texts[i]) : std::string());
        }
        // The four tips keep their places even when a group is empty, so the end marker is always
        // at index 4.
        EXPECT_EQ(tips[4].direction, TipEntry::kEndDirection);
        EXPECT_EQ(rectCount(tips[0]), 8);
        // Groups without a text are skipped, so their rectangles are not held to any count.
        for (int group = 0; group < 3; ++group)
            if (c.texts[group + 1]) {
                EXPECT_EQ(rectCount(tips[group + 1]), c.cells[group]);
            }
        // The style names' tip points at the left middle of Thinking.
        CRect t;
        GetDlgItemRect(table, IDC_PTTABLE_NAME_T, &t);
        EXPECT_EQ(tips[0].direction, 2);
        // The point is in the middle of the left edge, so the balloon's target touches the name
        // without covering it.
        EXPECT_EQ(CPoint(tips[0].x, tips[0].y), CPoint(t.left, t.top + t.Height() / 2));
        // A group's tip points at the centre of its first cell.
        if (c.texts[1]) {
            CRect cell;
            // Tip points are in screen coordinates, so the rectangle is compared without any
            // conversion.
            table->GetMostLikelyCell()->GetWindowRect(&cell);
            EXPECT_EQ(CPoint(tips[1].x, tips[1].y), cell.CenterPoint());
        }
        m_pFrame->ShowView(RUNTIME_CLASS(CIntroViewPType), FALSE);
    }
}

}   // namespace
