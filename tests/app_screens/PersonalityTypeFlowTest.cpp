// A new user's way through the Personality Type Inventory in the whole
// program: from the main screen's button over the introductions to the 80
// questions, answered with clicks on the rows' scales, to the results, the
// type table with its descriptions, the summary and the answer dump; then,
// opened again, two more tests saved under names, a fourth refused, one
// deleted, one opened and renamed. The account, ptype.dat and the main
// screen must show what the answers give.
//
// The expected scores, types and weights are worked out here from the
// orientation of the questions and the points of the scale positions, and
// the expected ptype.dat is built field by field from its layout.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/BkgndView.h"
#include "app/screens/TestButton.h"
#include "framework/FormViewEx.h"
#include "framework/TipBalloonDlg.h"
#include "framework/TipGuide.h"
#include "personality/PTypeQuestions.h"
#include "personality/PersonalityTypeTable.h"
#include "personality/screens/IntroViewPType.h"
#include "personality/screens/IntroViewPType2.h"
#include "personality/screens/OpenTestDlg.h"
#include "personality/screens/PTResults.h"
#include "personality/screens/PTTable.h"
#include "personality/screens/PTypeDlg.h"
#include "personality/screens/PTypeEnd.h"
#include "personality/screens/PTypeFrame.h"
#include "personality/screens/QuestionCtrl.h"
#include "personality/screens/TypeDescriptionDlg.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/controls/SpinButtonCtrl.h"
#include "platform/ui/frames/ScrollView.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "resources/PersonalityIds.h"
#include "tests/app_screens/NewUserSession.h"
#include "tests/personality/PTypeImages.h"
#include "tests/support/ComboText.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTables.h"

namespace {

using namespace ptype_images;

constexpr const char* kUser = "Dana Reyes";
constexpr int kDialogStayed = 4242;   // a dialog that did not close itself
constexpr const char* kXTypeMarker = "#@^ X-Type ^@#";

// The style of answer A of each question; answer B's is the other style of
// its pair.
constexpr char kOrientation[] = "FJISFPISFJINFJINFJESTPINTPISTPESTJENFPENFJISTJESFPENTPENTJINTPENTPENFJISFPESTJIS";
constexpr char kLetters[] = "EISNTFJP";

int StyleOf(char letter) { return static_cast<int>(std::string(kLetters).find(letter)); }

using Scores = std::array<int, kStyleCount>;
using Weights = std::array<int, kStyleCount>;

// The points a scale position gives: strong and slight for answer A, none
// for equal, slight and strong for answer B.
Scores ScoresOf(const Answers& answers)
{
    Scores scores{};
    for (int q = 0; q < kQuestionCount; ++q) {
        const int a = StyleOf(kOrientation[q]);
        const int b = a ^ 1;
        const int points[5] = {2, 1, 0, 1, 2};
        const int answer = answers[static_cast<std::size_t>(q)];
        if (answer == 0 || answer == 1)
            scores[static_cast<std::size_t>(a)] += points[answer];
        else if (answer == 3 || answer == 4)
            scores[static_cast<std::size_t>(b)] += points[answer];
    }
    return scores;
}

std::string TypeOf(const Scores& s)
{
    std::string code;
    for (int pair = 0; pair < kPairCount; ++pair) {
        const int first = s[static_cast<std::size_t>(2 * pair)];
        const int second = s[static_cast<std::size_t>(2 * pair + 1)];
        code += first > second ? kLetters[2 * pair] : first < second ? kLetters[2 * pair + 1] : 'X';
    }
    return code;
}

// Every type whose letters lie within three points of the stronger one.
std::set<std::string> PossibleTypesOf(const Scores& s)
{
    std::set<std::string> codes{""};
    for (int pair = 0; pair < kPairCount; ++pair) {
        const int first = s[static_cast<std::size_t>(2 * pair)];
        const int second = s[static_cast<std::size_t>(2 * pair + 1)];
        std::set<std::string> longer;
        for (const std::string& code : codes) {
            if (first >= second - 3)
                longer.insert(code + kLetters[2 * pair]);
            if (second >= first - 3)
                longer.insert(code + kLetters[2 * pair + 1]);
        }
        codes = longer;
    }
    return codes;
}

// The career weights of a test: by the difference of a pair's scores, 0
// none, up to 13 +1 for the stronger, up to 29 +1/-1, from 30 +2/-2.
Weights WeightsOf(const Scores& s)
{
    Weights weights{};
    for (int pair = 0; pair < kPairCount; ++pair) {
        const int first = s[static_cast<std::size_t>(2 * pair)];
        const int second = s[static_cast<std::size_t>(2 * pair + 1)];
        const int d = std::abs(first - second);
        const int strong = d == 0 ? 0 : d < 30 ? 1 : 2;
        const int weak = d < 14 ? 0 : d < 30 ? -1 : -2;
        const std::size_t larger = static_cast<std::size_t>(first > second ? 2 * pair : 2 * pair + 1);
        weights[larger] = strong;
        weights[larger ^ 1] = d == 0 ? 0 : weak;
    }
    return weights;
}

// A chosen type's weights, per pair its letter with a strength 0..2:
// slight +1/0, moderate +1/-1, strong +2/-2.
Weights WeightsOfType(const std::string& code, const std::array<int, kPairCount>& strengths)
{
    Weights weights{};
    for (int pair = 0; pair < kPairCount; ++pair) {
        const std::size_t chosen = static_cast<std::size_t>(StyleOf(code[static_cast<std::size_t>(pair)]));
        const int s = strengths[static_cast<std::size_t>(pair)];
        weights[chosen] = s == 2 ? 2 : 1;
        weights[chosen ^ 1] = s == 0 ? 0 : -s;
    }
    return weights;
}

std::string DateOf(std::uint32_t time, bool leadingZeros)
{
    const std::time_t t = time;
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[32];
    if (leadingZeros)
        std::snprintf(text, sizeof text, "%02d/%02d/%02d", parts.tm_mon + 1, parts.tm_mday, parts.tm_year % 100);
    else
        std::snprintf(text, sizeof text, "%d/%d/%02d", parts.tm_mon + 1, parts.tm_mday, parts.tm_year % 100);
    return text;
}

// The answer dump of a test: the date, the type, then each question with a
// line per answer marked with the points it gives that side.
std::string AnswerDumpOf(std::uint32_t time, const std::string& type, const Answers& answers)
{
    const char* marksA[] = {"2", "1", "_", "_", "_"};
    const char* marksB[] = {"_", "_", "_", "1", "2"};
    std::string text = DateOf(time, true) + "\r\n" + type + "\r\n\r\n";
    for (int q = 0; q < kQuestionCount; ++q) {
        const QuestionEntry& entry = g_QuestionTable[q];
        const int answer = answers[static_cast<std::size_t>(q)];
        text += std::to_string(q + 1) + ".  " + entry.question + ":\r\n";
        text += std::string(answer < 0 ? "?" : marksA[answer]) + "__" + entry.answerA + "\r\n";
        text += std::string(answer < 0 ? "?" : marksB[answer]) + "__" + entry.answerB + "\r\n\r\n";
    }
    return text;
}

// The file as a save leaves it over what was there: saves never shorten it.
Bytes Over(const Bytes& before, const Bytes& written)
{
    Bytes file = written;
    if (before.size() > written.size())
        file.insert(file.end(), before.begin() + static_cast<long>(written.size()), before.end());
    return file;
}

TestImage Saved(const std::string& name, std::uint32_t time, const Answers& answers, bool evaluated)
{
    TestImage test;
    test.name = name;
    test.time = time;
    test.answers = answers;
    if (evaluated) {
        const Scores scores = ScoresOf(answers);
        test.typeCode = TypeOf(scores);
        std::copy(scores.begin(), scores.end(), test.scores.begin());
    }
    return test;
}

UINT CellId(const std::string& code)
{
    for (const CPTTable::Cell& cell : CPTTable::kCells)
        if (code == cell.code)
            return cell.id;
    return 0;
}

// The user's two complete tests and an unfinished one.
Answers FirstAnswers()
{
    Answers answers;
    for (int q = 0; q < kQuestionCount; ++q)
        answers[static_cast<std::size_t>(q)] = (3 * q + 3) % 5;
    return answers;
}
Answers SecondAnswers()
{
    Answers answers;
    for (int q = 0; q < kQuestionCount; ++q)
        answers[static_cast<std::size_t>(q)] = (2 * q + 1) % 5;
    return answers;
}
Answers UnfinishedAnswers()
{
    Answers answers = AllAnswers(-1);
    answers[0] = 4;
    answers[1] = 0;
    answers[2] = 3;
    return answers;
}

class PersonalityTypeFlowTest : public NewUserSessionTest {
protected:
    PersonalityTypeFlowTest() : NewUserSessionTest(kUser, "tall pines") {}

    CPTypeFrame* Frame() { return Main() ? dynamic_cast<CPTypeFrame*>(Main()->MDIGetActive()) : nullptr; }
    template <class View>
    View* Shown()
    {
        return Frame() ? dynamic_cast<View*>(Frame()->GetActiveView()) : nullptr;
    }
    bool Command(UINT id)
    {
        const bool sent = harness::SendCommand(Frame(), id);
        harness::DeliverPosted();
        return sent;
    }
    Bytes DataFile() const { return TempDir::ReadAll(UserFile("ptype.dat")); }

    // Brings a row wholly into view as a user does, with Page Down while
    // it is offered and the scroll bar otherwise.
    static void BringIntoView(CPTypeDlg* view, int row)
    {
        CRect client;
        view->GetClientRect(&client);
        for (int step = 0; step < 2 * kQuestionCount; ++step) {
            const CRect rect = view->GetRowRect(row);
            if (rect.top >= client.top && rect.bottom <= client.bottom)
                return;
            if (rect.bottom > client.bottom && view->GetPageDownButton().IsWindowVisible())
                ASSERT_TRUE(harness::ClickControl(view, IDC_PTYPE_PAGE_DOWN));
            else
                view->SendMessage(WM_VSCROLL, MAKEWPARAM(rect.top < client.top ? SB_LINEUP : SB_LINEDOWN, 0), 0);
            harness::DeliverPosted();
        }
        FAIL() << "row " << row << " never came into view";
    }
    // A click on a row's scale position where the screen shows it.
    static void Answer(CPTypeDlg* view, int row, int position)
    {
        ASSERT_NO_FATAL_FAILURE(BringIntoView(view, row));
        const CPoint point = view->GetRowRect(row).TopLeft() + CQuestionCtrl::HitRect(position).CenterPoint();
        ASSERT_TRUE(harness::Click(view, point));
        EXPECT_EQ(view->GetRow(row)->GetAnswer(), position) << "question " << row + 1;
    }
    static void ScrollToTheEnd(CPTypeDlg* view)
    {
        view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
        view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
        harness::DeliverPosted();
    }

    // The band under a row: the strip the row leaves free below it.
    static COLORREF BandPixel(CPTypeDlg* view, int row)
    {
        const CRect rect = view->GetRowRect(row);
        return harness::PixelAt(view, CPoint(rect.left + 10, rect.bottom + 2));
    }

    // The name dialog, answered with a name (null: its proposal) and OK;
    // its caption and proposal are kept.
    void AnswerName(const char* name)
    {
        m_dialogs.AnswerOnce(IDD_PTYPE_TEST_NAME, [this, name](CDialog& dlg) {
            CString caption;
            CString proposal;
            dlg.GetWindowText(caption);
            dlg.GetDialogItem(IDC_PTYPE_NAME_EDIT)->GetWindowText(proposal);
            m_nameDialogs.push_back(std::string(caption.GetString()) + "|" + proposal.GetString());
            if (name)
                dlg.GetDialogItem(IDC_PTYPE_NAME_EDIT)->SetWindowText(name);
            harness::ClickControl(&dlg, IDOK);
            return dlg.GetPendingModalResult().value_or(kDialogStayed);
        });
    }

    static std::vector<std::string> Lines(CListBox& list)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetText(i, text);
            lines.emplace_back(text.GetString());
        }
        return lines;
    }
    static void ExpectPanel(CPTResults* results, UINT id, const std::string& caption)
    {
        CSSPNCtrl* panel = results->GetPanel(id);
        ASSERT_NE(panel, nullptr) << id;
        EXPECT_EQ(std::string(panel->GetCaption().GetString()), caption) << id;
    }
    static void Spin(CTypeDescriptionDlg* dlg, int statement)
    {
        CSpinButtonCtrl& spin = dlg->GetStrengthSpin(statement);
        CRect rect;
        spin.GetClientRect(&rect);
        harness::Click(&spin, CPoint(rect.Width() / 2, rect.Height() / 4));
    }
    // The account as user.act holds it.
    void ExpectAccount(const std::string& type, const Weights& weights, const Scores& scores)
    {
        CAccountDoc stored;
        stored.m_bAutoDelete = false;
        ASSERT_TRUE(stored.OnOpenDocument(UserFile("user.act").c_str()));
        EXPECT_EQ(std::string(stored.m_strTypeCode.GetString()), type);
        ASSERT_EQ(stored.m_PTypeCriteria.GetCount(), kStyleCount);
        for (int style = 0; style < kStyleCount; ++style) {
            SCOPED_TRACE(style);
            EXPECT_EQ(stored.m_PTypeCriteria.GetItem(style).id, g_StyleTable[style].id);
            EXPECT_EQ(stored.m_PTypeCriteria.GetItem(style).value, weights[static_cast<std::size_t>(style)]);
            EXPECT_EQ(stored.m_nPrefScores[style], scores[static_cast<std::size_t>(style)]);
        }
    }

    std::vector<std::string> m_nameDialogs;
};

TEST_F(PersonalityTypeFlowTest, ANewUsersAnswersReachTheResultsTheAccountAndPtypeDat)
{
    const std::uint32_t start = static_cast<std::uint32_t>(std::time(nullptr));
    const Answers first = FirstAnswers();
    const Scores firstScores = ScoresOf(first);
    const std::string firstType = TypeOf(firstScores);
    const std::set<std::string> firstPossible = PossibleTypesOf(firstScores);
    ASSERT_EQ(firstType.find('X'), std::string::npos) << "the answers give one clear type";
    ASSERT_GT(firstPossible.size(), 1u) << "and others close to it";
    EXPECT_FALSE(MainScreenShowsComplete(CBkgndView::kPTypeButton));

    // ---- The main screen's button, the two introductions, the questions.
    PressMainScreenButton(CBkgndView::kPTypeButton);
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NE(Shown<CIntroViewPType>(), nullptr);
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    ASSERT_NE(Shown<CIntroViewPType2>(), nullptr);
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    CPTypeDlg* questions = Shown<CPTypeDlg>();
    ASSERT_NE(questions, nullptr);
    TakeTheTour(questions);

    // Every question but 37 and 61, top to bottom.
    for (int q = 0; q < kQuestionCount; ++q) {
        if (q != 36 && q != 60) {
            ASSERT_NO_FATAL_FAILURE(Answer(questions, q, first[static_cast<std::size_t>(q)]));
        }
    }
    CPTypeFrame* frame = Frame();
    EXPECT_TRUE(frame->IsTestModified());

    // Find Unanswered goes back to question 37 and lays the band under it;
    // an answer takes the band away.
    ASSERT_TRUE(harness::UpdateCommand(frame, ID_PTYPE_FIND_UNANSWERED).m_bEnabled.value_or(FALSE));
    ASSERT_TRUE(Command(ID_PTYPE_FIND_UNANSWERED));
    EXPECT_EQ(questions->GetRowRect(36).top, CPTypeDlg::kScrollToY);
    EXPECT_TRUE(frame->IsTimerRunning());
    EXPECT_EQ(BandPixel(questions, 36), g_StockColors[SC_RED]);
    ASSERT_NO_FATAL_FAILURE(Answer(questions, 36, first[36]));
    EXPECT_FALSE(frame->IsTimerRunning());
    EXPECT_TRUE(questions->GetMarkRect().IsRectEmpty());
    EXPECT_EQ(BandPixel(questions, 36), g_StockColors[SC_GRAY]);

    // "Done !" with question 61 still open: said, scrolled to and marked.
    ScrollToTheEnd(questions);
    m_boxes.Expect("You missed question 61.  Please answer\nall the questions before "
                   "evaluating the test.",
                   IDOK);
    ASSERT_TRUE(harness::ClickControl(questions, IDC_PTYPE_DONE));
    harness::DeliverPosted();
    EXPECT_EQ(m_boxes.Count(), 1);
    ASSERT_EQ(Shown<CPTypeDlg>(), questions);
    EXPECT_EQ(questions->GetRowRect(60).top, CPTypeDlg::kScrollToY);
    EXPECT_TRUE(frame->IsTimerRunning());
    EXPECT_EQ(BandPixel(questions, 60), g_StockColors[SC_RED]);
    EXPECT_TRUE(frame->IsNewTest());
    ASSERT_NO_FATAL_FAILURE(Answer(questions, 60, first[60]));
    EXPECT_FALSE(frame->IsTimerRunning());
    EXPECT_EQ(BandPixel(questions, 60), g_StockColors[SC_GRAY]);
    EXPECT_FALSE(questions->GetPageDownButton().IsWindowVisible()) << "every question answered";
    EXPECT_FALSE(harness::UpdateCommand(frame, ID_PTYPE_FIND_UNANSWERED).m_bEnabled.value_or(TRUE));

    // ---- "Done !": the results of the first test, saved as Test1 without
    // a question.
    ScrollToTheEnd(questions);
    ASSERT_TRUE(harness::ClickControl(questions, IDC_PTYPE_DONE));
    harness::DeliverPosted();
    CPTResults* results = Shown<CPTResults>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_dialogs.OpenCount(IDD_PTYPE_TEST_NAME), 0);
    EXPECT_STREQ(frame->GetCurrentName(), "Test1");
    TakeTheTour(results);
    const CPTypeTest* test1 = frame->FindTestByName("Test1");
    ASSERT_NE(test1, nullptr);
    const auto time1 = static_cast<std::uint32_t>(test1->m_timeEvaluated.GetTime());
    EXPECT_GE(time1, start);
    EXPECT_LE(time1, static_cast<std::uint32_t>(std::time(nullptr)));
    ExpectPanel(results, IDC_PTRESULTS_TYPE, firstType);
    ExpectPanel(results, IDC_PTRESULTS_DATE, DateOf(time1, false));
    for (int style = 0; style < kStyleCount; ++style)
        ExpectPanel(results, CPTResults::kScoreIds[style],
                    std::to_string(firstScores[static_cast<std::size_t>(style)]));
    ExpectAccount(firstType, WeightsOf(firstScores), firstScores);
    // The main toolbar's box names the test shown.
    EXPECT_TRUE(frame->GetTestCombo().IsWindowVisible());
    EXPECT_EQ(SelectedText(frame->GetTestCombo()), "Test1");

    // The answer dump goes into the current directory, the program folder.
    const std::string dump = (std::filesystem::current_path() / (std::string(kUser) + ".txt")).string();
    ASSERT_FALSE(std::filesystem::exists(dump));
    ASSERT_TRUE(Command(ID_PTYPE_SAVE_ANSWERS));
    const Bytes dumped = TempDir::ReadAll(dump);
    EXPECT_EQ(std::string(dumped.begin(), dumped.end()), AnswerDumpOf(time1, firstType, first));
    EXPECT_TRUE(std::filesystem::equivalent(dump, m_folder.File(std::string(kUser) + ".txt")));

    // The type opens its description, which goes when the results go.
    ASSERT_TRUE(harness::ClickControl(results, IDC_PTRESULTS_TYPE));
    ASSERT_NE(results->GetDescription(), nullptr);
    EXPECT_TRUE(results->GetDescription()->HasStrengthsFromScores());
    const HWND fromResults = results->GetDescription()->GetSafeHwnd();
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    CPTTable* table = Shown<CPTTable>();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(IsWindow(fromResults));
    TakeTheTour(table);

    // ---- The type table marks the most likely type and the others close.
    const int likelyRow = FindPersonalityType(firstType.c_str());
    ASSERT_GE(likelyRow, 0);
    EXPECT_EQ(table->GetMostLikelyCell(), table->GetCell(likelyRow));
    std::set<std::string> others;
    for (CSSPNCtrl* const* cell = table->GetOtherCells(); *cell; ++cell)
        for (int row = 0; row < kPersonalityTypeCount; ++row)
            if (table->GetCell(row) == *cell)
                others.insert(g_PersonalityTypeTable[row].code);
    std::set<std::string> expectedOthers = firstPossible;
    expectedOthers.erase(firstType);
    EXPECT_EQ(others, expectedOthers);
    EXPECT_TRUE(table->GetDlgItem(IDC_PTTABLE_LEGEND_LIKELY)->IsWindowVisible());
    EXPECT_TRUE(table->GetDlgItem(IDC_PTTABLE_LEGEND_OTHERS)->IsWindowVisible());

    // INFJ with strengths: a strong iNtuition and a moderate Judgment,
    // used for careers from its Close button on.
    const int infj = FindPersonalityType("INFJ");
    ASSERT_TRUE(harness::ClickControl(table, CellId("INFJ")));
    CTypeDescriptionDlg* description = table->GetDescription(infj);
    ASSERT_NE(description, nullptr);
    EXPECT_FALSE(description->HasStrengthsFromScores());
    ASSERT_TRUE(harness::ClickControl(description, IDC_TYPEDESC_ADVANCED));
    const int dominant = CTypeDescriptionDlg::DOMINANT;
    const int lifestyle = CTypeDescriptionDlg::LIFESTYLE;
    ASSERT_EQ(description->StatementStyle(dominant), STYLE_N);
    ASSERT_EQ(description->StatementStyle(lifestyle), STYLE_J);
    Spin(description, dominant);
    Spin(description, dominant);
    Spin(description, lifestyle);
    CString word;
    description->GetStrengthField(dominant).GetWindowText(word);
    EXPECT_EQ(word, CString("strong"));
    EXPECT_EQ(description->GetUseTypeBox().GetCheck(), BST_UNCHECKED);
    ASSERT_TRUE(harness::ClickControl(description, IDC_TYPEDESC_USE_TYPE));
    ASSERT_TRUE(harness::ClickControl(description, IDCANCEL));
    EXPECT_EQ(table->GetDescription(infj), nullptr);
    const Weights infjWeights = WeightsOfType("INFJ", {0, 2, 0, 1});
    EXPECT_STREQ(frame->m_szActiveName, kXTypeMarker);
    ExpectAccount("INFJ", infjWeights, firstScores);

    // The most likely type's description, left open, goes with the table.
    ASSERT_TRUE(harness::ClickControl(table, CellId(firstType)));
    ASSERT_NE(table->GetDescription(likelyRow), nullptr);
    EXPECT_TRUE(table->GetDescription(likelyRow)->HasStrengthsFromScores());
    const HWND fromTable = table->GetDescription(likelyRow)->GetSafeHwnd();
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    CPTypeEnd* summary = Shown<CPTypeEnd>();
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(IsWindow(fromTable));
    EXPECT_STREQ(frame->m_szActiveName, kXTypeMarker) << "its box was not checked";

    // ---- The summary: the X-Type in use, the test below it.
    EXPECT_EQ(
        Lines(summary->GetTestList()),
        (std::vector<std::string>{"Use This Type -->\tINFJ", "\t" + firstType + "\tTest1\t" + DateOf(time1, true)}));
    EXPECT_EQ(summary->GetCriteriaList().GetCount(), kStyleCount);
    EXPECT_NE(summary->GetSummarySentence().Find("INFJ"), -1);

    // The header holds the X-Type and the tours seen; Test1 is in slot 1.
    HeaderImage header;
    header.activeName = kXTypeMarker;
    header.xTypeCode = "INFJ";
    std::copy(infjWeights.begin(), infjWeights.end(), header.weights.begin());
    header.flags = {0, 0, 0};
    const TestImage saved1 = Saved("Test1", time1, first, true);
    EXPECT_EQ(DataFile(), File(header, saved1));

    // Next on the summary closes the component; the main screen shows it
    // complete.
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    ASSERT_EQ(Main()->MDIGetActive(), Main()->GetBackgroundFrame());
    EXPECT_TRUE(MainScreenShowsComplete(CBkgndView::kPTypeButton));

    // ---- Opened again: the data file is no longer new, so new tests are
    // named in the name dialog.
    PressMainScreenButton(CBkgndView::kPTypeButton);
    frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_STREQ(frame->GetCurrentName(), "Test1");
    ASSERT_TRUE(Command(ID_PTYPE_NEW));
    questions = Shown<CPTypeDlg>();
    ASSERT_NE(questions, nullptr);
    EXPECT_TRUE(frame->IsNewTest());
    const Answers second = SecondAnswers();
    for (int q = 0; q < kQuestionCount; ++q)
        ASSERT_NO_FATAL_FAILURE(Answer(questions, q, second[static_cast<std::size_t>(q)]));
    AnswerName(nullptr);
    ASSERT_TRUE(Command(ID_PTYPE_SAVE));
    EXPECT_STREQ(frame->GetCurrentName(), "Test2");

    ASSERT_TRUE(Command(ID_PTYPE_NEW));
    ASSERT_EQ(Shown<CPTypeDlg>(), questions);
    for (int q = 0; q < kQuestionCount; ++q)
        EXPECT_EQ(questions->GetRow(q)->GetAnswer(), -1) << q;
    const Answers unfinished = UnfinishedAnswers();
    for (int q = 0; q < 3; ++q)
        ASSERT_NO_FATAL_FAILURE(Answer(questions, q, unfinished[static_cast<std::size_t>(q)]));
    AnswerName(nullptr);
    ASSERT_TRUE(Command(ID_PTYPE_SAVE));
    EXPECT_STREQ(frame->GetCurrentName(), "Test3");
    EXPECT_EQ(m_nameDialogs, (std::vector<std::string>{"Save Test|Test2", "Save Test|Test3"}));

    // Saving the unfinished test made it the active one: no type in use.
    const CPTypeTest* test2 = frame->FindTestByName("Test2");
    ASSERT_NE(test2, nullptr);
    const auto time2 = static_cast<std::uint32_t>(test2->m_timeEvaluated.GetTime());
    header.activeName = "Test3";
    const Bytes threeTests =
        File(header, saved1, Saved("Test2", time2, second, true), Saved("Test3", 0, unfinished, false));
    EXPECT_EQ(DataFile(), threeTests);
    EXPECT_TRUE(GetCurrentAccount()->m_PTypeCriteria.IsEmpty());

    // A fourth test is refused.
    m_boxes.Expect("No more new tests allowed.\nDelete an old test first.", IDOK);
    ASSERT_TRUE(Command(ID_PTYPE_NEW));
    EXPECT_STREQ(frame->GetCurrentName(), "Test3");

    // ---- Test3 deleted; Test2 opened from the list and renamed.
    m_boxes.Expect("Are you sure you want to delete 'Test3'?", IDYES);
    ASSERT_TRUE(Command(ID_PTYPE_DELETE));
    EXPECT_STREQ(frame->GetCurrentName(), "Test1");
    EXPECT_EQ(frame->FindTestByName("Test3"), nullptr);

    std::vector<std::string> listed;
    m_dialogs.AnswerOnce(IDD_PTYPE_OPEN_TEST, [&listed](CDialog& dlg) {
        CListBox& list = dynamic_cast<COpenTestDlg&>(dlg).GetTestList();
        listed = Lines(list);
        for (int i = 0; i < list.GetCount(); ++i) {
            if (listed[static_cast<std::size_t>(i)].find("\tTest2\t") == std::string::npos)
                continue;
            RECT item;
            list.GetItemRect(i, &item);
            harness::Click(&list, CRect(item).CenterPoint());
        }
        harness::ClickControl(&dlg, IDOK);
        return dlg.GetPendingModalResult().value_or(kDialogStayed);
    });
    ASSERT_TRUE(Command(ID_PTYPE_OPEN));
    const std::string secondType = TypeOf(ScoresOf(second));
    EXPECT_EQ(listed, (std::vector<std::string>{"\t" + firstType + "\tTest1\t" + DateOf(time1, true),
                                                "\t" + secondType + "\tTest2\t" + DateOf(time2, true)}));
    EXPECT_STREQ(frame->GetCurrentName(), "Test2");
    EXPECT_STREQ(frame->m_szActiveName, "Test2");
    ASSERT_EQ(Shown<CPTypeDlg>(), questions);
    for (int q = 0; q < kQuestionCount; ++q)
        EXPECT_EQ(questions->GetRow(q)->GetAnswer(), second[static_cast<std::size_t>(q)]) << q;

    AnswerName("Evening");
    ASSERT_TRUE(Command(ID_PTYPE_RENAME));
    EXPECT_EQ(m_nameDialogs.back(), "Rename Test|");
    EXPECT_STREQ(frame->GetCurrentName(), "Evening");
    EXPECT_EQ(SelectedText(frame->GetTestCombo()), "Evening");

    // ---- The summary saves the renamed test after asking.
    m_boxes.Expect("Save Evening?", IDYES);
    ASSERT_TRUE(Command(ID_VIEW_PTYPE_SUMMARY));
    summary = Shown<CPTypeEnd>();
    ASSERT_NE(summary, nullptr);
    const CPTypeTest* evening = frame->FindTestByName("Evening");
    ASSERT_NE(evening, nullptr);
    const auto timeEvening = static_cast<std::uint32_t>(evening->m_timeEvaluated.GetTime());
    EXPECT_EQ(
        Lines(summary->GetTestList()),
        (std::vector<std::string>{"Use This Type -->\tINFJ", "\t" + firstType + "\tTest1\t" + DateOf(time1, true),
                                  "Use This Type -->\t" + secondType + "\tEvening\t" + DateOf(timeEvening, true)}));
    EXPECT_NE(summary->GetSummarySentence().Find(secondType.c_str()), -1);
    EXPECT_FALSE(frame->GetTestCombo().IsWindowVisible());

    // The account holds what the opened test's answers give; ptype.dat the
    // three slots, the deleted one with its answers under an empty name.
    const Scores secondScores = ScoresOf(second);
    ExpectAccount(secondType, WeightsOf(secondScores), secondScores);
    header.activeName = "Evening";
    const Bytes finalTests =
        File(header, saved1, Saved("Evening", timeEvening, second, true), Saved("", 0, unfinished, false));
    EXPECT_EQ(DataFile(), Over(threeTests, finalTests));

    // ---- Back on the table, a description checked as the component
    // closes takes effect then: ESTJ, slight everywhere, as the X-Type.
    ASSERT_TRUE(Command(ID_VIEW_PREV_SCREEN));
    table = Shown<CPTTable>();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(harness::ClickControl(table, CellId("ESTJ")));
    description = table->GetDescription(FindPersonalityType("ESTJ"));
    ASSERT_NE(description, nullptr);
    ASSERT_TRUE(harness::ClickControl(description, IDC_TYPEDESC_USE_TYPE));
    ASSERT_TRUE(Command(ID_PTYPE_CLOSE));
    ASSERT_EQ(Main()->MDIGetActive(), Main()->GetBackgroundFrame());
    const Weights estjWeights = WeightsOfType("ESTJ", {0, 0, 0, 0});
    ExpectAccount("ESTJ", estjWeights, secondScores);
    header.activeName = kXTypeMarker;
    header.xTypeCode = "ESTJ";
    std::copy(estjWeights.begin(), estjWeights.end(), header.weights.begin());
    EXPECT_EQ(DataFile(), Over(threeTests, File(header, saved1, Saved("Evening", timeEvening, second, true),
                                                Saved("", 0, unfinished, false))));
    EXPECT_TRUE(MainScreenShowsComplete(CBkgndView::kPTypeButton));
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_FALSE(m_dialogs.HadUnexpected());
    EXPECT_EQ(m_boxes.PendingCount(), 0);
}

}   // namespace
