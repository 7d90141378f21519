// The type description and the note on a type with X: what the
// description shows of its type and the strengths it starts from, the
// advanced layout with its spins, the weights its fields say (a typed
// text that is none of the words included), the box that makes the type
// the active one as the dialog closes, its colours, and that every type's
// texts and every note fit their panels in the fonts the panels draw with.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/StockBrushes.h"
#include "personality/PTypeTexts.h"
#include "personality/PersonalityTypeTable.h"
#include "personality/screens/TypeDescriptionDlg.h"
#include "personality/screens/TypeNoteDlg.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/ClientDC.h"
#include "tests/personality_screens/TypeTableHost.h"
#include "vocabulary/AttrTables.h"

namespace {

using Statement = CTypeDescriptionDlg::Statement;

// I and N by 30, T by 2, J by 16: strong, always, sometimes, moderate for
// INTJ's dominant N, attitude I, auxiliary T and lifestyle J.
const PreferenceScores kIntjScores = Scores(5, 35, 5, 35, 21, 19, 28, 12);

// Opens the modeless type description over a frame prepared with scores, saved tests or an X-Type,
// and reads back its words, weights, check box, colours and text sizes. What the description
// starts from is set on the frame before Open, since the words are settled as it opens. The dialog
// reports itself through m_pOpen and clears that pointer when it goes, so a test that opens
// several ends each one before the next. Closing with the box checked writes the choice back to
// the frame, which the tests read after the posted messages are delivered. The note on a type with
// X is modal and is worked by a scripted answer instead.
class TypeDescriptionDlgTest : public TypeTableHost {
protected:
    // A derived destructor runs before its base's, so a description that a test left open is
    // destroyed while the host and its frame still exist.
    ~TypeDescriptionDlgTest() override
    {
        if (m_pOpen)
            m_pOpen->DestroyWindow();
    }

    // The new object is reached through m_pOpen, which the dialog sets from the address it is
    // given; callers check the result for null. Nothing here deletes the object: a test ends it
    // with DestroyWindow or by closing it.
    CTypeDescriptionDlg* Open(const char* code, BOOL fromScores)
    {
        new CTypeDescriptionDlg(m_pFrame, &m_pOpen, FindPersonalityType(code), fromScores);
        return m_pOpen;
    }
    static CString Text(CWnd* wnd)
    {
        CString text;
        wnd->GetWindowText(text);
        return text;
    }
    static CString FieldText(CTypeDescriptionDlg* dlg, int statement)
    {
        return Text(&dlg->GetStrengthField(statement));
    }
    // The words come in statement order: dominant, attitude, auxiliary, lifestyle. They can be
    // read in the basic layout too, where the fields are hidden but already filled.
    std::vector<std::string> FieldTexts(CTypeDescriptionDlg* dlg)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < CTypeDescriptionDlg::kStatementCount; ++i)
            texts.emplace_back(FieldText(dlg, i).GetString());
        return texts;
    }
    // Clicks a quarter of the height from the top for up and from the bottom for down, away from
    // the line between the two buttons. In a spin 20 high these are y = 5 and y = 15.
    static void Spin(CTypeDescriptionDlg* dlg, int statement, bool up)
    {
        CSpinButtonCtrl& spin = dlg->GetStrengthSpin(statement);
        CRect rc;
        spin.GetClientRect(&rc);
        harness::Click(&spin, CPoint(rc.Width() / 2, up ? rc.Height() / 4 : rc.Height() * 3 / 4));
    }
    // The weights come in the order E I S N T F J P, two for each pair. The weakest word gives its
    // side 1 and the opposite side 0, the middle word 1 and -1, the strongest 2 and -2. A moderate
    // J thus ends the list with 1, -1.
    static std::vector<int> Weights(CTypeDescriptionDlg* dlg)
    {
        int weights[kStyleCount];
        dlg->CollectWeights(weights);
        return std::vector<int>(weights, weights + kStyleCount);
    }

    // The dialog holds the address of this pointer, so the fixture has to outlive every
    // description it opens.
    CTypeDescriptionDlg* m_pOpen = nullptr;
};

TEST_F(TypeDescriptionDlgTest, ShowsTheTypesFourStatementsInTheBasicLayout)
{
    // Comes before Open, because a description opened with fromScores TRUE takes its words from
    // the current test.
    SetCurrentTest(kIntjScores);
    CTypeDescriptionDlg* dlg = Open("INTJ", TRUE);
    ASSERT_NE(dlg, nullptr);
    const PersonalityTypeEntry& intj = g_PersonalityTypeTable[FindPersonalityType("INTJ")];
    EXPECT_EQ(Text(dlg), intj.fullName);
    EXPECT_EQ(Text(dlg->GetDialogItem(IDC_TYPEDESC_DOMINANT_HEADING)), "Most characteristic of you is your:");
    EXPECT_EQ(Text(dlg->GetDialogItem(IDC_TYPEDESC_ATTITUDE_HEADING)), intj.attitudeHeading);
    EXPECT_EQ(Text(dlg->GetDialogItem(IDC_TYPEDESC_AUXILIARY_HEADING)), intj.auxiliaryHeading);
    EXPECT_EQ(Text(dlg->GetDialogItem(IDC_TYPEDESC_LIFESTYLE_HEADING)), "In addition, you have a:");
    // In the order of the statement indexes, so that texts[i] belongs to panel, field and spin i.
    const char* texts[] = {intj.dominantText, intj.attitudeText, intj.auxiliaryText, intj.lifestyleText};
    for (int i = 0; i < CTypeDescriptionDlg::kStatementCount; ++i) {
        SCOPED_TRACE(i);
        CSSPNCtrl* panel = dlg->GetTextPanel(i);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetCaption(), texts[i]);
        EXPECT_EQ(panel->GetBackColor(), g_StockColors[SC_OFFWHITE]);
        EXPECT_FALSE(dlg->GetStrengthField(i).IsWindowVisible());
        EXPECT_FALSE(dlg->GetStrengthSpin(i).IsWindowVisible());
    }
    EXPECT_EQ(Text(&dlg->GetAdvancedButton()), "Advanced >>");
    EXPECT_EQ(Text(&dlg->GetUseTypeBox()), "Use this type when suggesting careers");
    EXPECT_EQ(Text(dlg->GetDialogItem(IDCANCEL)), "Close");
    EXPECT_EQ(dlg->GetUseTypeBox().GetCheck(), BST_UNCHECKED);
    // Strengths from the scores: the dominant and lifestyle in the strength
    // words, the attitude and auxiliary in the frequency words.
    EXPECT_EQ(FieldTexts(dlg), (std::vector<std::string>{"strong", "always", "sometimes", "moderate"}));
    // The spins hold the place of the word in its set of three: strong and always are 2, moderate
    // is 1, sometimes is 0.
    const int positions[] = {2, 2, 0, 1};
    for (int i = 0; i < CTypeDescriptionDlg::kStatementCount; ++i)
        EXPECT_EQ(dlg->GetStrengthSpin(i).GetPos(), positions[i]);
}

// The weights of an active X-Type come first, but only for its own type; then the current test's
// scores, if asked for; otherwise the weakest word of each set.
TEST_F(TypeDescriptionDlgTest, StartsFromTheScoresTheXTypeOrTheWeakestWords)
{
    SetCurrentTest(kIntjScores);
    CTypeDescriptionDlg* plain = Open("INTJ", FALSE);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(FieldTexts(plain), (std::vector<std::string>{"slight", "sometimes", "sometimes", "slight"}));
    plain->DestroyWindow();

    // The X-Type's own type starts from its weights, with or without scores.
    const int weights[kStyleCount] = {-1, 1, -2, 2, 1, 0, 2, -2};
    // The marker in place of a test's name is what makes the X-Type the active one; the code and
    // the weights alone do not say so.
    std::strcpy(m_pFrame->m_szActiveName, CPTypeData::kXTypeMarker);
    std::strcpy(m_pFrame->m_szXTypeCode, "INTJ");
    std::copy(weights, weights + kStyleCount, m_pFrame->m_nXTypeWeights);
    // The weights differ from the scores where it shows: by the scores the attitude would read
    // "always" and the lifestyle "moderate", by the weights they read "often" and "strong". The
    // same words for both flags prove that the X-Type wins.
    for (BOOL fromScores : {FALSE, TRUE}) {
        CTypeDescriptionDlg* xType = Open("INTJ", fromScores);
        ASSERT_NE(xType, nullptr);
        EXPECT_EQ(FieldTexts(xType), (std::vector<std::string>{"strong", "often", "sometimes", "strong"}));
        EXPECT_EQ(xType->GetUseTypeBox().GetCheck(), BST_CHECKED);
        xType->DestroyWindow();
    }
    // Another type than the X-Type's does not.
    CTypeDescriptionDlg* other = Open("INFJ", TRUE);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(FieldTexts(other), (std::vector<std::string>{"strong", "always", "sometimes", "moderate"}));
    // Strengths alone do not check the box: the active X-Type is INTJ and this description is of
    // INFJ.
    EXPECT_EQ(other->GetUseTypeBox().GetCheck(), BST_UNCHECKED);
}

TEST_F(TypeDescriptionDlgTest, AdvancedShowsTheSpinsWhichStopAtTheEndsOfTheWords)
{
    SetCurrentTest(kIntjScores);
    CTypeDescriptionDlg* dlg = Open("INTJ", TRUE);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(harness::ClickControl(dlg, IDC_TYPEDESC_ADVANCED));
    EXPECT_EQ(Text(&dlg->GetAdvancedButton()), "Basic <<");
    for (int i = 0; i < CTypeDescriptionDlg::kStatementCount; ++i) {
        EXPECT_TRUE(dlg->GetStrengthField(i).IsWindowVisible());
        EXPECT_TRUE(dlg->GetStrengthSpin(i).IsWindowVisible());
    }
    struct Step {
        int statement;
        bool up;
        const char* word;
        int position;
    };
    // Each step goes on from where the last one left the spin, so the order matters. The scores
    // start the dominant at 2, the attitude at 2, the auxiliary at 0 and the lifestyle at 1. A
    // step past either end leaves word and position as they were, as the first dominant step up
    // and the last one down show.
    const Step steps[] = {
        {Statement::DOMINANT, true, "strong", 2},      {Statement::DOMINANT, false, "moderate", 1},
        {Statement::DOMINANT, false, "slight", 0},     {Statement::DOMINANT, false, "slight", 0},
        {Statement::AUXILIARY, false, "sometimes", 0}, {Statement::AUXILIARY, true, "often", 1},
        {Statement::ATTITUDE, true, "always", 2},      {Statement::LIFESTYLE, true, "strong", 2},
        {Statement::LIFESTYLE, true, "strong", 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.word) + (step.up ? " up" : " down"));
        Spin(dlg, step.statement, step.up);
        EXPECT_EQ(FieldText(dlg, step.statement), step.word);
        EXPECT_EQ(dlg->GetStrengthSpin(step.statement).GetPos(), step.position);
    }
    ASSERT_TRUE(harness::ClickControl(dlg, IDC_TYPEDESC_ADVANCED));
    EXPECT_EQ(Text(&dlg->GetAdvancedButton()), "Advanced >>");
    EXPECT_FALSE(dlg->GetStrengthField(0).IsWindowVisible());
}

// A field's text counts by itself if it is one of that field's own words; otherwise the position
// of its spin counts. Typing does not move the spin, which is why "very" still weighs as "always"
// after "often" had been typed.
TEST_F(TypeDescriptionDlgTest, ATypedTextThatIsNoneOfTheWordsCountsWithItsSpin)
{
    SetCurrentTest(kIntjScores);
    CTypeDescriptionDlg* dlg = Open("INTJ", TRUE);
    ASSERT_NE(dlg, nullptr);
    // Strong N, always I, sometimes T, moderate J.
    EXPECT_EQ(Weights(dlg), (std::vector<int>{-2, 2, -2, 2, 1, 0, 1, -1}));
    struct Case {
        int statement;
        const char* typed;
        std::vector<int> weights;
    };
    const Case cases[] = {
        // A word of the field's own set counts, whatever the spin says.
        {Statement::ATTITUDE, "often", {-1, 1, -2, 2, 1, 0, 1, -1}},
        // Anything else counts as the spin's position (always).
        {Statement::ATTITUDE, "very", {-2, 2, -2, 2, 1, 0, 1, -1}},
        {Statement::ATTITUDE, "", {-2, 2, -2, 2, 1, 0, 1, -1}},
        // The other set's words are none of the field's.
        {Statement::LIFESTYLE, "always", {-1, 1, -2, 2, 1, 0, 1, -1}},
        {Statement::AUXILIARY, "strong", {-1, 1, -2, 2, 1, 0, 1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CEdit& field = dlg->GetStrengthField(c.statement);
        // Cleared first, so that the typed text replaces the old word and does not join it.
        field.SetWindowText("");
        harness::TypeText(&field, c.typed);
        EXPECT_EQ(Weights(dlg), c.weights);
        // Puts the attitude at "often" for the cases that type elsewhere, hence their leading -1,
        // 1. The other fields are not reset: in the last case the lifestyle still says "always"
        // and counts by its spin at 1, giving 1, -1.
        dlg->GetStrengthField(Statement::ATTITUDE).SetWindowText("often");
    }
}

// ESTP with the weakest words gives E, S, T and P 1 each and their opposites 0. No saved test has
// these strengths, so closing makes an X-Type of them.
TEST_F(TypeDescriptionDlgTest, TheWeakestWordsMakeAnXTypeOfPlusOneAndZeroWhenTheBoxIsChecked)
{
    CTypeDescriptionDlg* dlg = Open("ESTP", FALSE);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(harness::ClickControl(dlg, IDC_TYPEDESC_USE_TYPE));
    ASSERT_EQ(dlg->GetUseTypeBox().GetCheck(), BST_CHECKED);
    ASSERT_TRUE(harness::ClickControl(dlg, IDCANCEL));
    // Lets the messages posted by the close run before the pointer and the frame are looked at.
    harness::DeliverPosted();
    EXPECT_EQ(m_pOpen, nullptr);
    EXPECT_TRUE(m_pFrame->IsXTypeActive());
    EXPECT_STREQ(m_pFrame->m_szXTypeCode, "ESTP");
    EXPECT_EQ(std::vector<int>(m_pFrame->m_nXTypeWeights, m_pFrame->m_nXTypeWeights + kStyleCount),
              (std::vector<int>{1, 0, 1, 0, 1, 0, 0, 1}));
}

// Closing with the box checked looks for a saved test with the same strengths first. "Spring" has
// them, so its name becomes the active one and the X-Type code stays empty.
TEST_F(TypeDescriptionDlgTest, TheStrengthsOfASavedTestActivateThatTestInsteadOfAnXType)
{
    SaveTest("Spring", kIntjScores);
    SetCurrentTest(kIntjScores);
    CTypeDescriptionDlg* dlg = Open("INTJ", TRUE);
    ASSERT_NE(dlg, nullptr);
    // The saved test matches already but is not the active one yet, so the box starts clear.
    EXPECT_EQ(dlg->GetUseTypeBox().GetCheck(), BST_UNCHECKED);
    ASSERT_TRUE(harness::ClickControl(dlg, IDC_TYPEDESC_USE_TYPE));
    // Closing the window takes the same path as the Close button.
    dlg->SendMessage(WM_CLOSE);
    harness::DeliverPosted();
    EXPECT_EQ(m_pOpen, nullptr);
    EXPECT_STREQ(m_pFrame->m_szActiveName, "Spring");
    EXPECT_FALSE(m_pFrame->IsXTypeActive());
    EXPECT_STREQ(m_pFrame->m_szXTypeCode, "");

    // Now the test is the active one, its strengths check the box, and
    // other strengths clear it.
    dlg = Open("INTJ", TRUE);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetUseTypeBox().GetCheck(), BST_CHECKED);
    ASSERT_TRUE(harness::ClickControl(dlg, IDC_TYPEDESC_ADVANCED));
    // The lifestyle goes from moderate to slight, so J and P weigh 1, 0 and no longer 1, -1 as in
    // the saved test. The box follows at once, and the step back up checks it again.
    Spin(dlg, Statement::LIFESTYLE, false);
    EXPECT_EQ(dlg->GetUseTypeBox().GetCheck(), BST_UNCHECKED);
    Spin(dlg, Statement::LIFESTYLE, true);
    EXPECT_EQ(dlg->GetUseTypeBox().GetCheck(), BST_CHECKED);
    // Unchecked, closing changes nothing.
    ASSERT_TRUE(harness::ClickControl(dlg, IDC_TYPEDESC_USE_TYPE));
    // Makes the strengths differ from those of "Spring" while the box is clear, so a close that
    // ignored the box would show as a changed active name.
    Spin(dlg, Statement::LIFESTYLE, false);
    ASSERT_TRUE(harness::ClickControl(dlg, IDCANCEL));
    EXPECT_STREQ(m_pFrame->m_szActiveName, "Spring");
}

// Sends the colour message by hand for each control and checks both halves of the answer: the
// brush returned and the text colour left in the device context.
TEST_F(TypeDescriptionDlgTest, TheFieldsShowTheirWordsInBlueOnWhiteOnAnOffWhiteDialog)
{
    CTypeDescriptionDlg* dlg = Open("INFP", FALSE);
    ASSERT_NE(dlg, nullptr);
    CDC dc;
    // A memory context is enough, since nothing is painted and only its text colour is read back.
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CStockBrushes& brushes = GetStockBrushes();
    struct Case {
        const char* name;
        CWnd* control;
        UINT type;
        const char* text;   // the field's text, when not null
        COLORREF textColor;
        int brush;
    };
    // A colour that none of the expected ones equals, so a text colour the dialog left alone can
    // be told from one it set.
    const COLORREF defaultText = RGB(1, 2, 3);
    const Case cases[] = {
        {"a word", &dlg->GetStrengthField(1), CTLCOLOR_EDIT, "often", g_StockColors[SC_BLUE], SC_WHITE},
        {"another text", &dlg->GetStrengthField(1), CTLCOLOR_EDIT, "very", defaultText, SC_WHITE},
        {"the check box", &dlg->GetUseTypeBox(), CTLCOLOR_BTN, nullptr, g_StockColors[SC_BLACK], SC_GRAY},
        {"a heading", dlg->GetDialogItem(IDC_TYPEDESC_ATTITUDE_HEADING), CTLCOLOR_STATIC, nullptr,
         g_StockColors[SC_BLACK], SC_OFFWHITE},
        {"the dialog", dlg, CTLCOLOR_DLG, nullptr, g_StockColors[SC_BLACK], SC_OFFWHITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text)
            c.control->SetWindowText(c.text);
        // Set again for each case, because a text colour stays in the context and blue from the
        // first case would otherwise carry over to the second.
        dc.SetTextColor(defaultText);
        CTLCOLORINFO info{c.control->GetSafeHwnd(), c.type};
        const auto brush = reinterpret_cast<HBRUSH>(
            dlg->SendMessage(WM_CTLCOLOR, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(&info)));
        EXPECT_EQ(brush, brushes.GetBrushHandle(c.brush));
        EXPECT_EQ(dc.GetTextColor(), c.textColor);
    }
}

// The height and width a panel's caption needs inside its bevel, measured
// as the panel lays it out.
CSize CaptionNeeds(CSSPNCtrl* panel, const char* text)
{
    CRect client;
    panel->GetClientRect(&client);
    // The bevel comes off both sides: a client area 200 wide with a bevel of 2 leaves 196 for the
    // text.
    client.DeflateRect(panel->GetBevelWidth(), panel->GetBevelWidth());
    CClientDC dc(panel);
    CFont* old = dc.SelectObject(panel->GetFont());
    RECT measured = client;
    // With DT_CALCRECT nothing is drawn. The rectangle keeps its width for breaking the lines and
    // grows downwards, and it widens only for a word that is too long for a line, so both measures
    // can show an overflow.
    dc.DrawText(text, -1, &measured, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    dc.SelectObject(old);
    return CSize(measured.right - measured.left, measured.bottom - measured.top);
}

// Works through ASSERT in a void function, so a missing panel ends this check alone and the loops
// that call it go on to the next text.
void ExpectFits(CSSPNCtrl* panel, const char* text)
{
    ASSERT_NE(panel, nullptr);
    // Without a font of the panel's own the text would be measured in the context's default font,
    // which says nothing about how the panel draws it.
    ASSERT_NE(panel->GetFont(), nullptr);
    CRect inner;
    panel->GetClientRect(&inner);
    inner.DeflateRect(panel->GetBevelWidth(), panel->GetBevelWidth());
    const CSize needs = CaptionNeeds(panel, text);
    EXPECT_LE(needs.cy, inner.Height()) << text;
    EXPECT_LE(needs.cx, inner.Width()) << text;
}

// Goes through the whole type table, so a longer text in any row has to fit its panel. Opened
// without scores, the descriptions need no current test.
TEST_F(TypeDescriptionDlgTest, EveryTypesTextsAndHeadingsFitTheirPlaces)
{
    for (int row = 0; row < kPersonalityTypeCount; ++row) {
        const PersonalityTypeEntry& type = g_PersonalityTypeTable[row];
        SCOPED_TRACE(type.code);
        CTypeDescriptionDlg* dlg = Open(type.code, FALSE);
        ASSERT_NE(dlg, nullptr);
        const char* texts[] = {type.dominantText, type.attitudeText, type.auxiliaryText, type.lifestyleText};
        for (int i = 0; i < CTypeDescriptionDlg::kStatementCount; ++i)
            ExpectFits(dlg->GetTextPanel(i), texts[i]);
        // Each heading on one line left of its field.
        for (UINT id : CTypeDescriptionDlg::kHeadingIds) {
            CWnd* heading = dlg->GetDialogItem(static_cast<int>(id));
            CRect rect;
            heading->GetClientRect(&rect);
            CClientDC dc(heading);
            // The heading's own font has to be selected before measuring, and the old one goes
            // back before the context is destroyed.
            CFont* old = dc.SelectObject(heading->GetFont());
            const CString text = Text(heading);
            EXPECT_LE(dc.GetTextExtent(text, text.GetLength()).cx, rect.Width()) << text;
            dc.SelectObject(old);
        }
        // Ends this description before the next row opens its own, as m_pOpen can follow just one.
        dlg->DestroyWindow();
    }
}

TEST_F(TypeDescriptionDlgTest, TheXNoteShowsTheTypeOverItsNoteAndFitsItsPanel)
{
    // The codes put an X in each of the four places alone, then in two and three places together,
    // and last in all four.
    for (const char* code : {"XNTJ", "IXFP", "ESXJ", "ENFX", "XXTP", "IXXJ", "XXXJ", "XSXX", "XXXX"}) {
        SCOPED_TRACE(code);
        const CString note = FormatXTypeNote(code);
        // One answer is queued for each dialog shown. It may capture code and note by reference,
        // because DoModal below runs it within the same pass of the loop.
        m_dialogs.AnswerOnce(CTypeNoteDlg::IDD, [&](CDialog& dialog) {
            auto* title = dynamic_cast<CSSPNCtrl*>(dialog.GetDialogItem(IDC_TYPENOTE_TITLE));
            auto* panel = dynamic_cast<CSSPNCtrl*>(dialog.GetDialogItem(IDC_TYPENOTE_TEXT));
            EXPECT_NE(title, nullptr);
            EXPECT_NE(panel, nullptr);
            // EXPECT does not stop the lambda, so a missing panel has to return here before its
            // caption is read.
            if (!title || !panel)
                return IDOK;
            EXPECT_EQ(title->GetCaption(), code);
            EXPECT_EQ(panel->GetCaption(), note);
            EXPECT_EQ(panel->GetBackColor(), g_StockColors[SC_OFFWHITE]);
            ExpectFits(title, code);
            ExpectFits(panel, note);
            return IDOK;
        });
        CTypeNoteDlg dialog(code, note, m_pFrame);
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_FALSE(m_dialogs.HadUnexpected());
}

}   // namespace
