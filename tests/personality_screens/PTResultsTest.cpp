// The Personality Type's results screen: the captions it shows for the
// frame's current test, the bars it draws from the middle, and what its
// clicks open: the questions of a style (through the frame), the style and
// scale pop-ups, the type's description and the note on a type with X.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/DefinitionPopupDlg.h"
#include "framework/PointingCursor.h"
#include "personality/PTypeTexts.h"
#include "personality/screens/IntroViewPType.h"
#include "personality/screens/PTResults.h"
#include "personality/screens/PTypeFrame.h"
#include "personality/screens/PersonalityScreens.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/ClientDC.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "resources/PersonalityIds.h"
#include "tests/framework/ComponentFrameHost.h"
#include "vocabulary/AttrTables.h"

namespace {

// The frame without its tours; it notes the styles whose questions the
// results ask for.
class CResultsTestFrame : public CPTypeFrame {
public:
    BOOL* GetAutoTipFlag(CView*) override { return nullptr; }
    std::vector<int> m_shownStyles;

protected:
    LRESULT OnShowStyleSeen(WPARAM wParam, LPARAM)
    {
        m_shownStyles.push_back(static_cast<int>(wParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CResultsTestFrame, CPTypeFrame)
    ON_MESSAGE(WM_PTYPE_SHOW_STYLE, OnShowStyleSeen)
END_MESSAGE_MAP()

// Scores by style: E I S N T F J P.
using Scores = std::vector<int>;

const char* const kStyleTemplate =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f1\\fnil\\fcharset2 Symbol;}{\\f4\\fswiss\\fprq2 MS Sans "
    "Serif;}}\\deflang1033\\pard\\plain\\f4\\fs22 %s\\par }";

std::string Caption(CWnd* control)
{
    auto* panel = dynamic_cast<CSSPNCtrl*>(control);
    return panel ? std::string(panel->GetCaption().GetString()) : std::string("(no panel)");
}

CRect ClientRectOf(CWnd* parent, CWnd* control)
{
    CRect r;
    control->GetWindowRect(&r);
    parent->ScreenToClient(&r);
    return r;
}

class PTResultsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterPersonalityScreens(); }
    // The hand comes from a framework picture, which the host registers.
    PTResultsTest() { RegisterPointingCursor(); }

    // The frame on its introduction, its current test set to the type and
    // scores, then the results.
    CPTResults* ShowResults(const char* type, const Scores& scores)
    {
        if (!m_pFrame)
            m_pFrame = m_host.Open<CResultsTestFrame>(IDR_PTYPE_FRAME, RUNTIME_CLASS(CIntroViewPType));
        if (!m_pFrame)
            return nullptr;
        m_pFrame->GetCurrentType() = type;
        for (int style = 0; style < kStyleCount; ++style)
            m_pFrame->GetCurrentScores()[style] = static_cast<WORD>(scores[static_cast<std::size_t>(style)]);
        m_pFrame->GetCurrentEvalTime() = CTime(2026, 3, 7, 14, 30, 0);
        if (!m_pFrame->ShowView(RUNTIME_CLASS(CPTResults), FALSE))
            return nullptr;
        harness::PumpFor(20);
        return dynamic_cast<CPTResults*>(m_pFrame->GetActiveView());
    }

    ComponentFrameHost m_host;
    CResultsTestFrame* m_pFrame = nullptr;
    harness::CScriptedMessageBoxes m_boxes;
};

TEST_F(PTResultsTest, ShowsTheCurrentTypeDateAndScoresBesideTheStyleNamesOfTheTemplate)
{
    CPTResults* results = ShowResults("ENTP", {31, 9, 12, 28, 22, 18, 3, 37});
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->GetHelpID(), 813);
    EXPECT_TRUE(results->HasFrameToolbarControls());
    EXPECT_FALSE(results->GetDlgItem(IDC_PTYPE_ANCHOR)->IsWindowVisible());
    EXPECT_EQ(Caption(results->GetPanel(IDC_PTRESULTS_TYPE)), "ENTP");
    EXPECT_EQ(Caption(results->GetPanel(IDC_PTRESULTS_DATE)), "3/7/26");

    const char* const names[kStyleCount] = {"Extraversion ", " Introversion", "Sensing ",  " iNtuition",
                                            "Thinking ",     " Feeling",      "Judgment ", " Perception"};
    const char* const scores[kStyleCount] = {"31", "9", "12", "28", "22", "18", "3", "37"};
    const COLORREF green = g_StockColors[SC_LT_GREEN];
    for (int style = 0; style < kStyleCount; ++style) {
        SCOPED_TRACE(names[style]);
        CSSPNCtrl* name = results->GetPanel(CPTResults::kNameIds[style]);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(Caption(name), names[style]);
        EXPECT_EQ(name->GetBackColor(), green);
        EXPECT_NE(dynamic_cast<CBkgndPanelCtrl*>(name), nullptr);
        EXPECT_EQ(Caption(results->GetPanel(CPTResults::kScoreIds[style])), scores[style]);
    }
    EXPECT_EQ(results->GetPanel(IDC_PTRESULTS_DATE)->GetBackColor(), green);
    EXPECT_NE(dynamic_cast<CBkgndPanelCtrl*>(results->GetPanel(IDC_PTRESULTS_DATE)), nullptr);

    // The hot rectangles are the controls' places on the screen.
    std::vector<UINT> hotIds(std::begin(CPTResults::kBarIds), std::end(CPTResults::kBarIds));
    hotIds.insert(hotIds.end(), std::begin(CPTResults::kScoreIds), std::end(CPTResults::kScoreIds));
    hotIds.insert(hotIds.end(), std::begin(CPTResults::kNameIds), std::end(CPTResults::kNameIds));
    hotIds.push_back(IDC_PTRESULTS_TYPE);
    ASSERT_EQ(hotIds.size(), static_cast<std::size_t>(CPTResults::kHotRectCount));
    for (int i = 0; i < CPTResults::kHotRectCount; ++i)
        EXPECT_EQ(results->GetHotRect(i), ClientRectOf(results, results->GetPanel(hotIds[static_cast<std::size_t>(i)])))
            << "hot rectangle " << i;

    // Every caption fits its panel on one line, and so do the widest the
    // type, the date and the scores can be.
    const auto expectFits = [](CSSPNCtrl* panel, const char* text) {
        CClientDC dc(panel);
        CFont* old = dc.SelectObject(panel->GetFont());
        const CSize size = dc.GetTextExtent(text, static_cast<int>(std::strlen(text)));
        dc.SelectObject(old);
        CRect client;
        panel->GetClientRect(&client);
        EXPECT_LE(size.cx, client.Width() - 2 * panel->GetBevelWidth()) << text;
        EXPECT_LE(size.cy, client.Height() - 2 * panel->GetBevelWidth()) << text;
    };
    for (UINT id : hotIds)
        expectFits(results->GetPanel(id), results->GetPanel(id)->GetCaption());
    for (const char* type : {"XXXX", "ENFJ", "ESTJ", "XNTJ"})
        expectFits(results->GetPanel(IDC_PTRESULTS_TYPE), type);
    expectFits(results->GetPanel(IDC_PTRESULTS_DATE), "12/28/26");
    for (UINT id : CPTResults::kScoreIds)
        expectFits(results->GetPanel(id), "40");
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(PTResultsTest, TheBarGrowsFromTheMiddleByTheDifferenceTowardsTheStrongerStyle)
{
    // E, I; the E/I bar's middle row is read pixel by pixel over the
    // panel's inside: 'b' bar, 'm' middle mark (BLACK), '.' the panel's
    // white.
    const int cases[][2] = {{25, 15}, {15, 25}, {40, 0}, {0, 40}, {20, 20}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "E " << c[0] << " I " << c[1]);
        CPTResults* results = ShowResults("ENTP", {c[0], c[1], 20, 20, 20, 20, 20, 20});
        ASSERT_NE(results, nullptr);
        CSSPNCtrl* bar = results->GetPanel(IDC_PTRESULTS_BAR_EI);
        ASSERT_NE(bar, nullptr);
        const int bevel = bar->GetBevelWidth();
        CRect client;
        bar->GetClientRect(&client);
        const CRect inner(bevel + 1, bevel, client.Width() - bevel, client.Height() - bevel);
        const int half = inner.Width() / 2;
        ASSERT_EQ(half % CPTResults::kMaxScore, 0) << "the layout gives whole pixels per point";
        const int length = half / CPTResults::kMaxScore * std::abs(c[0] - c[1]);
        const int middle = inner.left + half;
        // Towards E the bar ends at the middle; towards I it starts one
        // pixel right of it.
        const int start = c[0] > c[1] ? middle - length : middle + 1;

        const QImage image = harness::GrabClient(bar);
        ASSERT_EQ(image.width(), client.Width());
        const int y = inner.top + inner.Height() / 2;
        std::string shown, expected;
        for (int x = inner.left; x < inner.right; ++x) {
            const QRgb rgb = image.pixel(x, y);
            shown += rgb == qRgb(0, 0, 0) ? 'm' : rgb == qRgb(255, 255, 255) ? '.' : 'b';
            const bool mark = x >= half + 5 && x < half + 7;
            expected += mark ? 'm' : x >= start && x < start + length ? 'b' : '.';
        }
        EXPECT_EQ(shown, expected);
        // The bar fills the panel's inside from top to bottom.
        if (length > 12) {   // clear of the rounded outer end
            const int x = c[0] > c[1] ? middle - 2 : middle + 3;
            EXPECT_NE(image.pixel(x, inner.top), qRgb(255, 255, 255));
            EXPECT_NE(image.pixel(x, inner.bottom - 1), qRgb(255, 255, 255));
        }
    }
}

TEST_F(PTResultsTest, AScoreClickAsksTheFrameForTheStylesQuestionsUnlessTheScoreIsZero)
{
    CPTResults* results = ShowResults("XSFJ", {0, 0, 26, 14, 5, 35, 40, 0});
    ASSERT_NE(results, nullptr);
    for (int style = 0; style < kStyleCount; ++style)
        ASSERT_TRUE(harness::ClickControl(results, CPTResults::kScoreIds[style]));
    EXPECT_EQ(m_pFrame->m_shownStyles, (std::vector<int>{2, 3, 4, 5, 6}));

    // A zero score still shows the hand, as every score does.
    const HCURSOR pointing = AfxLoadCursor(IDC_POINTING_HAND);
    for (UINT id : {IDC_PTRESULTS_SCORE_E, IDC_PTRESULTS_SCORE_S, IDC_PTRESULTS_BAR_SN, IDC_PTRESULTS_NAME_P,
                    IDC_PTRESULTS_TYPE}) {
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        harness::MoveMouse(results, ClientRectOf(results, results->GetPanel(id)).CenterPoint());
        EXPECT_EQ(GetCursor(), pointing) << id;
    }
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    harness::MoveMouse(results, CPoint(2, 2));
    EXPECT_NE(GetCursor(), pointing);
}

struct PopupSeen {
    std::string text;
    int width = 0;
    int placement = -1;
    CPoint anchor;
    BOOL highlighted = FALSE;
    CRect window;     // screen coordinates
    CRect textRect;   // the text control, screen coordinates
    int moreText = -1;
};

harness::CScriptedDialogs::Answer Record(PopupSeen& seen)
{
    return [&seen](CDialog& dialog) {
        auto& popup = static_cast<CDefinitionPopupDlg&>(dialog);
        seen.text = popup.GetText() ? popup.GetText() : "";
        seen.width = popup.GetWidth();
        seen.placement = popup.GetPlacement();
        seen.anchor = popup.GetAnchor();
        seen.highlighted = popup.IsHighlighted();
        popup.GetWindowRect(&seen.window);
        popup.GetTextCtrl().GetWindowRect(&seen.textRect);
        seen.moreText = popup.GetTextCtrl().GetMoreTextShowCmd();
        return IDCANCEL;
    };
}

TEST_F(PTResultsTest, AStyleNameOpensTheStylesDescriptionRightOfTheClick)
{
    CPTResults* results = ShowResults("ENTP", {31, 9, 12, 28, 22, 18, 3, 37});
    ASSERT_NE(results, nullptr);
    for (int style = 0; style < kStyleCount; ++style) {
        SCOPED_TRACE(g_StyleTable[style].name);
        PopupSeen seen;
        harness::CScriptedDialogs dialogs;
        dialogs.AnswerOnce(IDD_DEFINITION_POPUP, Record(seen));
        const CRect name = ClientRectOf(results, results->GetPanel(CPTResults::kNameIds[style]));
        const CPoint click(name.left + 7, name.top + 5);
        ASSERT_TRUE(harness::Click(results, click));
        EXPECT_EQ(dialogs.Opened(), std::vector<UINT>{IDD_DEFINITION_POPUP});
        CString expected;
        expected.Format(kStyleTemplate, g_StyleTable[style].description);
        EXPECT_EQ(seen.text, expected.GetString());
        EXPECT_EQ(seen.width, 302);
        EXPECT_EQ(seen.placement, CDefinitionPopupDlg::kRight);
        EXPECT_TRUE(seen.highlighted);
        CPoint screen = click;
        results->ClientToScreen(&screen);
        EXPECT_EQ(seen.anchor, screen) << "the mouse position of the click";
    }
}

TEST_F(PTResultsTest, ABarPressOpensItsScaleAboveTheBarAndEveryScaleTextFitsItsPopup)
{
    CPTResults* results = ShowResults("ENTP", {31, 9, 12, 28, 22, 18, 3, 37});
    ASSERT_NE(results, nullptr);
    CRect view;
    results->GetWindowRect(&view);
    for (int pair = 0; pair < kPairCount; ++pair) {
        SCOPED_TRACE(pair);
        PopupSeen seen;
        harness::CScriptedDialogs dialogs;
        dialogs.AnswerOnce(IDD_DEFINITION_POPUP, Record(seen));
        CWnd* bar = results->GetPanel(CPTResults::kBarIds[pair]);
        CRect window;
        bar->GetWindowRect(&window);
        const CPoint press(window.left + window.Width() / 2 + 17, window.top + 9);
        CPoint client = press;
        results->ScreenToClient(&client);
        ASSERT_TRUE(harness::Click(results, client));
        EXPECT_EQ(dialogs.Opened(), std::vector<UINT>{IDD_DEFINITION_POPUP});
        EXPECT_EQ(seen.text, ScaleText(pair));
        EXPECT_EQ(seen.width, 452);
        EXPECT_EQ(seen.placement, CDefinitionPopupDlg::kAbove);
        EXPECT_TRUE(seen.highlighted);
        EXPECT_EQ(seen.anchor, CPoint(press.x, window.top));
        // Laid out at 452 pixels with the pop-up's own fonts, the whole
        // text shows, and the balloon is no taller than the screen it
        // explains.
        EXPECT_LE(seen.textRect.Width(), 452);
        EXPECT_EQ(seen.moreText, SW_HIDE);
        EXPECT_LE(seen.window.Height(), view.Height());
    }
}

TEST_F(PTResultsTest, AClearTypeOpensItsDescriptionAndANewClickReplacesIt)
{
    CPTResults* results = ShowResults("INFJ", {12, 28, 9, 31, 15, 25, 30, 10});
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->GetDescription(), nullptr);
    harness::CScriptedDialogs dialogs;
    ASSERT_TRUE(harness::ClickControl(results, IDC_PTRESULTS_TYPE));
    EXPECT_NE(results->GetDescription(), nullptr);
    EXPECT_FALSE(dialogs.HadUnexpected()) << "the description is modeless";
    results->CloseDescription();
    EXPECT_EQ(results->GetDescription(), nullptr);
    EXPECT_EQ(m_boxes.Count(), 0);
}

struct NoteCase {
    const char* type;
    const char* note;
};

TEST_F(PTResultsTest, ATypeWithXShowsTheNoteThatNamesTheTiedPairs)
{
    if (!FindDialogTemplate(IDD_PTYPE_NOTE))
        GTEST_SKIP() << "the note dialog is not part of this build";
    const char* const tail =
        ".\r\n\r\nSince at least one of your preferences are not clear, you do not have a definitive type.  For "
        "more information, hit the F1 key.";
    const NoteCase cases[] = {
        {"XNTJ", "The X in your type indicates that you showed no preference between Introversion and Extraversion"},
        {"XXTP", "The X's  in your type indicate that you showed no preference between Introversion and "
                 "Extraversion or Sensing and iNtuition"},
        {"IXXX", "The X's  in your type indicate that you showed no preference between Sensing and iNtuition, "
                 "Thinking and Feeling or Judgment and Perception"},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.type);
        CPTResults* results = ShowResults(c.type, {20, 20, 20, 20, 20, 20, 20, 20});
        ASSERT_NE(results, nullptr);
        std::string title, note;
        harness::CScriptedDialogs dialogs;
        dialogs.AnswerOnce(IDD_PTYPE_NOTE, [&](CDialog& dialog) {
            title = Caption(harness::FindControl(&dialog, 834));
            note = Caption(harness::FindControl(&dialog, 833));
            return IDOK;
        });
        ASSERT_TRUE(harness::ClickControl(results, IDC_PTRESULTS_TYPE));
        EXPECT_EQ(dialogs.Opened(), std::vector<UINT>{IDD_PTYPE_NOTE});
        EXPECT_EQ(title, c.type);
        EXPECT_EQ(note, std::string(c.note) + tail);
        EXPECT_EQ(results->GetDescription(), nullptr);
    }
}

TEST_F(PTResultsTest, TheFourTipsPointAtTheTypeTheNamesTheBarsAndTheScores)
{
    CPTResults* results = ShowResults("ENTP", {31, 9, 12, 28, 22, 18, 3, 37});
    ASSERT_NE(results, nullptr);
    results->SetupTipGuide();
    ASSERT_NE(results->GetTipGuide(), nullptr);
    const TipEntry* tips = results->GetTipGuide()->GetTipList();
    ASSERT_NE(tips, nullptr);
    EXPECT_STREQ(results->GetTipGuide()->GetTitle(), "Personality Type Results");
    EXPECT_STREQ(results->GetTipGuide()->GetAction(), "continue");
    const struct {
        std::vector<UINT> ids;
        const char* text;
    } expected[] = {
        {{IDC_PTRESULTS_TYPE}, "Your \\b Personality Type\\b0 .\\par \\par Click to see its description."},
        {std::vector<UINT>(std::begin(CPTResults::kNameIds), std::end(CPTResults::kNameIds)),
         "One of 8 personality styles, paired with its opposite style on the other end of the bar.\\par \\par "
         "Click to see its description."},
        {std::vector<UINT>(std::begin(CPTResults::kBarIds), std::end(CPTResults::kBarIds)),
         "The bars show where you fall on the scale between a pair of personality styles.\\par \\par Click to "
         "see a description."},
        {std::vector<UINT>(std::begin(CPTResults::kScoreIds), std::end(CPTResults::kScoreIds)),
         "The number of points scored for the given style, out of a possible 40.\\par \\par Click to see which "
         "answers contributed to this score."},
    };
    for (int tip = 0; tip < 4; ++tip) {
        SCOPED_TRACE(tip);
        EXPECT_STREQ(tips[tip].text, expected[tip].text);
        std::size_t count = 0;
        while (count < TipEntry::kRectCount && (tips[tip].rects[count].top || tips[tip].rects[count].bottom))
            ++count;
        ASSERT_EQ(count, expected[tip].ids.size());
        for (std::size_t r = 0; r < count; ++r) {
            CRect window;
            results->GetPanel(expected[tip].ids[r])->GetWindowRect(&window);
            EXPECT_EQ(CRect(tips[tip].rects[r]), window);
        }
        const CRect first(tips[tip].rects[0]);
        const CPoint at = tip == 2 ? CPoint(first.left + first.Width() / 2, first.bottom)
                                   : CPoint(first.right, first.top + first.Height() / 2);
        EXPECT_EQ(CPoint(tips[tip].x, tips[tip].y), at);
    }
    EXPECT_EQ(tips[4].direction, TipEntry::kEndDirection);
}

}   // namespace
