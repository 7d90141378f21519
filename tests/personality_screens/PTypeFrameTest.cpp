// The Personality Type Inventory's frame: ptype.dat as the frame writes it
// and when, the working copy of the current test with its saves, names,
// renames and deletions, the hand-over into the account, the screen
// sequence with its completeness checks and completion callback, the
// test-name box of the main toolbar, the highlight timer, and the frame's
// own menu and prompts.
//
// The screens stand apart from these tests: the working copy is set through
// the frame's accessors, the question screen is shown only where the frame
// reads it, and dialogs and message boxes are answered by the harness.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "framework/FormViewEx.h"
#include "framework/MainFrame.h"
#include "generated/ComponentsResources.h"
#include "personality/PTypeScoring.h"
#include "personality/screens/IntroViewPType.h"
#include "personality/screens/IntroViewPType2.h"
#include "personality/screens/PTResults.h"
#include "personality/screens/PTTable.h"
#include "personality/screens/PTypeDlg.h"
#include "personality/screens/PTypeEnd.h"
#include "personality/screens/PTypeFrame.h"
#include "personality/screens/PersonalityScreens.h"
#include "personality/screens/TestNameDlg.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/core/Menu.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "resources/PersonalityIds.h"
#include "tests/framework/ComponentFrameHost.h"
#include "tests/framework/MenuChecks.h"
#include "tests/personality/PTypeImages.h"
#include "tests/support/ComboText.h"
#include "tests/support/TempDir.h"

namespace {

using namespace ptype_images;

// Bare templates of the name and open-test dialogs, found only where the
// component's own are not registered, so that the harness can answer the
// dialogs whatever their controls.
const DialogTemplate kStandInDialogs[] = {
    {IDD_PTYPE_TEST_NAME, "Save Test", 150, 50, "MS Sans Serif", 8, 0, nullptr, 0},
    {IDD_PTYPE_OPEN_TEST, "Open Test", 150, 80, "MS Sans Serif", 8, 0, nullptr, 0},
};
const CResourceModule kStandIns = {
    "PTypeFrameTest", kStandInDialogs, 2, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

constexpr bool kEstj[kPairCount] = {true, true, true, true};
constexpr bool kInfp[kPairCount] = {false, false, false, false};
constexpr std::uint32_t kTime = 1000000000;

// A saved test whose type and scores are those of its answers.
TestImage Evaluated(const std::string& name, const bool firstSide[kPairCount])
{
    TestImage test;
    test.name = name;
    test.time = kTime;
    test.answers = StrongAnswers(firstSide);
    PreferenceScores scores;
    CString type;
    CTime time;
    EXPECT_TRUE(EvaluateTest(test.answers.data(), scores, type, time));
    test.typeCode = type.GetString();
    for (int style = 0; style < kStyleCount; ++style)
        test.scores[style] = scores[style];
    return test;
}

// A saved test left incomplete: some answers, no type.
TestImage Incomplete(const std::string& name)
{
    TestImage test;
    test.name = name;
    test.answers[0] = 1;
    test.answers[5] = 4;
    return test;
}

// The tips of the screens off, as a user who has seen them.
HeaderImage Header(const std::string& activeName = "")
{
    HeaderImage header;
    header.activeName = activeName;
    header.flags = {0, 0, 0};
    return header;
}

PreferenceScores ScoresOf(const TestImage& test)
{
    PreferenceScores scores;
    for (int style = 0; style < kStyleCount; ++style)
        scores[style] = static_cast<WORD>(test.scores[style]);
    return scores;
}

class PTypeFrameTest : public testing::Test {
protected:
    PTypeFrameTest()
    {
        RegisterPersonalityScreens();
        RegisterComponentsResources();   // the frame's menu, as in the program
        CResourceTables::Register(&kStandIns);
    }
    ~PTypeFrameTest() override
    {
        m_host.CloseMain();
        CResourceTables::Unregister(&kStandIns);
    }

    // The frame as its launcher opens it: made on the first view, then
    // activated on the main toolbar.
    CPTypeFrame* Open(const CRuntimeClass* firstView = RUNTIME_CLASS(CIntroViewPType2))
    {
        CPTypeFrame* frame = m_host.Open<CPTypeFrame>(IDR_PTYPE_FRAME, firstView);
        if (frame)
            frame->OnFrameActivated();
        return frame;
    }
    // Opened on a new user's folder; the tips off at once.
    CPTypeFrame* OpenNew(const CRuntimeClass* firstView = RUNTIME_CLASS(CIntroViewPType2))
    {
        CPTypeFrame* frame = Open(firstView);
        if (frame)
            for (int& flag : frame->m_bAutoTips)
                flag = 0;
        return frame;
    }
    CPTypeFrame* OpenOn(const Bytes& file, const CRuntimeClass* firstView = RUNTIME_CLASS(CIntroViewPType2))
    {
        TempDir::WriteAll(DataPath(), file);
        return Open(firstView);
    }

    // Test1 (ESTJ) and Test2 (INFP), both evaluated, one of them active.
    CPTypeFrame* OpenOnTwoTests(const char* active, const CRuntimeClass* firstView = RUNTIME_CLASS(CIntroViewPType2))
    {
        return OpenOn(File(Header(active), m_first, m_second), firstView);
    }

    int FrameCount() const { return m_host.Count<CPTypeFrame>(); }
    static const CRuntimeClass* Shown(CPTypeFrame* frame) { return ComponentFrameHost::ShownViewClass(frame); }
    std::string DataPath() const { return m_host.File("ptype.dat"); }
    Bytes DataFile() const { return TempDir::ReadAll(DataPath()); }

    // The test names the toolbar's box lists, in its order.
    static std::vector<std::string> ComboNames(CPTypeFrame* frame)
    {
        std::vector<std::string> names;
        CExactComboBox& combo = frame->GetTestCombo();
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            names.emplace_back(text.GetString());
        }
        return names;
    }
    static std::string ComboSelection(CPTypeFrame* frame) { return SelectedText(frame->GetTestCombo()); }

    // The name dialog answered with name (OK) or cancelled (null); the
    // proposals it opened with are kept.
    void AnswerName(const char* name)
    {
        m_dialogs.AnswerOnce(IDD_PTYPE_TEST_NAME, [this, name](CDialog& dialog) {
            auto& names = dynamic_cast<CTestNameDlg&>(dialog);
            m_proposals.emplace_back(names.m_strName.GetString());
            if (!name)
                return IDCANCEL;
            names.m_strName = name;
            return IDOK;
        });
    }

    // The working copy answered as the answers say, with the changes
    // unsaved.
    static void SetAnswers(CPTypeFrame* frame, const Answers& answers)
    {
        std::copy(answers.begin(), answers.end(), frame->GetCurrentAnswers());
        frame->SetTestModified(TRUE);
    }

    ComponentFrameHost m_host;
    CAccountDoc* m_pAccount = m_host.GetAccount();
    harness::CScriptedMessageBoxes m_boxes;
    harness::CScriptedDialogs m_dialogs;
    std::vector<std::string> m_proposals;
    const TestImage m_first = Evaluated("Test1", kEstj);
    const TestImage m_second = Evaluated("Test2", kInfp);
};

// ---------------------------------------------------------------------------
// ptype.dat

TEST_F(PTypeFrameTest, TheFirstOpeningWritesTheWholeNewFileAtOnce)
{
    ASSERT_FALSE(std::filesystem::exists(DataPath()));
    CPTypeFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_STREQ(frame->GetFrameName(), "Personality Type Inventory");
    EXPECT_STREQ(frame->GetDataFileName(), "ptype.dat");
    EXPECT_STREQ(frame->GetSaveNoun(), "the test");
    EXPECT_EQ(frame->GetFirstToolbarCommand(), 32776u);

    // Format byte 1, no active name, no X-Type, zero weights, every tip on,
    // three free slots: 1082 bytes, written before the user did anything.
    const Bytes file = DataFile();
    ASSERT_EQ(file.size(), 1082u);
    EXPECT_EQ(file, File(HeaderImage{}));
    EXPECT_EQ(file[0], 1);
    EXPECT_EQ(Bytes(file.begin() + 1, file.begin() + 53), Bytes(52, 0));   // name, code, weights
    EXPECT_EQ(Bytes(file.begin() + 53, file.begin() + 56), (Bytes{1, 1, 1}));
    for (std::size_t slot = 0; slot < 3; ++slot) {
        const std::size_t at = 56 + slot * 342;
        EXPECT_EQ(file[at], 0) << slot;       // an empty name
        EXPECT_EQ(file[at + 5], 0) << slot;   // no type
        EXPECT_EQ(Bytes(file.begin() + static_cast<long>(at) + 6, file.begin() + static_cast<long>(at) + 10),
                  (Bytes{0xFF, 0xFF, 0xFF, 0xFF}))
            << slot;   // question 1 unanswered
    }
    EXPECT_TRUE(frame->IsNewData());
    // The current test is a new one without a slot.
    EXPECT_TRUE(frame->IsNewTest());
    EXPECT_STREQ(frame->GetCurrentName(), "      ");
    EXPECT_TRUE(frame->GetCurrentType().IsEmpty());
    for (int q = 0; q < kQuestionCount; ++q)
        EXPECT_EQ(frame->GetCurrentAnswers()[q], -1) << q;
    EXPECT_FALSE(frame->IsTestModified());

    // Closing unchanged writes the header again, as it was.
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_CLOSE));
    harness::DeliverPosted();
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_EQ(DataFile(), File(HeaderImage{}));
    EXPECT_EQ(m_boxes.Count(), 0);
}

// The header alone is rewritten when the active name changes and when a
// save finds nothing changed or the user declines it; header and body when
// a test is saved or deleted. A renamed test waits for the next save. The
// body on disk holds an answer outside the scale (read as unanswered), which
// only a write of the body turns into -1.
TEST_F(PTypeFrameTest, TheHeaderAloneOrTheWholeFileIsWrittenAtTheirMoments)
{
    const TestImage& first = m_first;
    TestImage onDisk = m_second;
    onDisk.answers[7] = 9;
    const Bytes original = File(Header("Test1"), first, onDisk);
    CPTypeFrame* frame = OpenOn(original);
    ASSERT_NE(frame, nullptr);
    ASSERT_STREQ(frame->GetCurrentName(), "Test1");
    EXPECT_FALSE(frame->IsNewData());

    auto headerWith = [](const std::string& active, std::array<unsigned, 3> flags) {
        HeaderImage header = Header(active);
        header.flags = flags;
        return header;
    };
    auto bodyOnDisk = [&](const HeaderImage& header) { return File(header, first, onDisk); };

    // Nothing changed: a save writes the header (a tip flag changed in
    // memory shows it), the body stays.
    frame->m_bAutoTips[1] = 1;
    EXPECT_EQ(frame->SaveCurrentTest(TRUE, TRUE), 1);
    EXPECT_EQ(DataFile(), bodyOnDisk(headerWith("Test1", {0, 1, 0})));

    // Changes declined: the header again.
    SetAnswers(frame, StrongAnswers(kInfp));
    frame->m_bAutoTips[1] = 0;
    m_boxes.Expect("Personality Type Inventory|Save Test1?", IDNO);
    EXPECT_EQ(frame->SaveCurrentTest(FALSE, TRUE), 0);
    EXPECT_FALSE(frame->IsTestModified());
    EXPECT_EQ(DataFile(), bodyOnDisk(Header("Test1")));

    // Another test made current is made active: the header.
    frame->SelectTest("Test2");
    EXPECT_STREQ(frame->GetCurrentName(), "Test2");
    EXPECT_EQ(DataFile(), bodyOnDisk(Header("Test2")));

    // A rename writes nothing.
    AnswerName("Renamed");
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_RENAME));
    EXPECT_EQ(DataFile(), bodyOnDisk(Header("Test2")));

    // The save that follows writes everything: the new name, and the body
    // as the frame holds it.
    m_boxes.Expect("Save Renamed?", IDYES);
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_SAVE));
    TestImage renamed = m_second;
    renamed.name = "Renamed";
    renamed.answers[7] = -1;
    EXPECT_EQ(DataFile(), File(Header("Renamed"), first, renamed));

    // A deletion writes everything as well; the slot keeps its content
    // under an empty name.
    const Bytes beforeDelete = DataFile();
    m_boxes.Expect("Are you sure you want to delete 'Renamed'?", IDYES);
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_DELETE));
    TestImage deleted = renamed;
    deleted.name.clear();
    // The file is never shortened: the bytes of the longer name's save
    // stay behind the new end.
    Bytes expected = File(Header(""), first, deleted);
    ASSERT_GT(beforeDelete.size(), expected.size());
    expected.insert(expected.end(), beforeDelete.begin() + static_cast<long>(expected.size()), beforeDelete.end());
    EXPECT_EQ(DataFile(), expected);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_FALSE(m_dialogs.HadUnexpected());
}

// ---------------------------------------------------------------------------
// Saving the current test

TEST_F(PTypeFrameTest, ANewUsersTestsAreNamedWithoutAskingWhileTheFrameStaysOpen)
{
    CPTypeFrame* frame = OpenNew();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->IsNewData());

    // Evaluated elsewhere: the working copy as the question screen leaves it.
    const TestImage estj = Evaluated("", kEstj);
    SetAnswers(frame, estj.answers);
    frame->GetCurrentType() = estj.typeCode.c_str();
    frame->GetCurrentScores() = ScoresOf(estj);
    frame->GetCurrentEvalTime() = CTime(static_cast<std::time_t>(kTime));
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_SAVE));
    EXPECT_STREQ(frame->GetCurrentName(), "Test1");
    EXPECT_FALSE(frame->IsTestModified());
    EXPECT_EQ(ComboNames(frame), (std::vector<std::string>{"Test1"}));
    EXPECT_EQ(ComboSelection(frame), "Test1");

    // The saved test is the active one; its type reaches the account.
    TestImage test1 = estj;
    test1.name = "Test1";
    EXPECT_EQ(DataFile(), File(Header("Test1"), test1));
    EXPECT_STREQ(m_pAccount->m_strTypeCode, "ESTJ");
    EXPECT_EQ(m_pAccount->m_PTypeCriteria.GetCount(), kStyleCount);

    // The next new test gets the next name the same way, unevaluated.
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_NEW));
    EXPECT_TRUE(frame->IsNewTest());
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTypeDlg));
    EXPECT_EQ(ComboSelection(frame), "      ");
    harness::SendCommand(frame, ID_VIEW_PTYPE_TEST_INTRO);
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CIntroViewPType2));
    SetAnswers(frame, AllAnswers(-1));
    frame->GetCurrentAnswers()[3] = 2;
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_SAVE));
    EXPECT_STREQ(frame->GetCurrentName(), "Test2");
    EXPECT_EQ(ComboNames(frame), (std::vector<std::string>{"Test1", "Test2"}));
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_TRUE(m_dialogs.Opened().empty());
    ASSERT_NE(frame->FindTestByName("Test2"), nullptr);
    EXPECT_TRUE(frame->FindTestByName("Test2")->m_strTypeCode.IsEmpty());
    EXPECT_EQ(frame->FindTestByName("Test2")->m_nAnswers[3], 2);
}

// Once the user has a data file, a new test's first save asks its name
// until it is one no test has; Cancel keeps the test unsaved, and where the
// caller allows it, asks whether to drop it.
TEST_F(PTypeFrameTest, ANewTestOfAKnownUserIsNamedInTheNameDialog)
{
    CPTypeFrame* frame = OpenOn(File(Header(), m_first));
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(frame->IsNewData());
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_NEW));
    ASSERT_TRUE(frame->IsNewTest());
    SetAnswers(frame, AllAnswers(-1));

    struct Case {
        const char* what;
        BOOL askCancel;
        std::vector<const char*> names;   // the dialog's answers; null: Cancel
        int lostAnswer;                   // 0: no question
        int result;
        const char* savedAs;   // null: not saved
    };
    const Case cases[] = {
        {"cancelled, not asked", FALSE, {nullptr}, 0, 1, nullptr},
        {"cancelled, then kept", TRUE, {nullptr}, IDCANCEL, -1, nullptr},
        {"a name in use, then another", FALSE, {"Test1", "My test"}, 0, 1, "My test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_proposals.clear();
        for (const char* name : c.names)
            AnswerName(name);
        if (c.names.front() && std::string(c.names.front()) == "Test1")
            m_boxes.Expect("This name is used for another test.\nPlease enter a new name.", IDOK);
        if (c.lostAnswer)
            m_boxes.Expect("Changes to the new test will be lost.", c.lostAnswer);
        EXPECT_EQ(frame->SaveCurrentTest(c.askCancel, TRUE), c.result);
        // Every opening proposes the default name.
        EXPECT_EQ(m_proposals, std::vector<std::string>(c.names.size(), "Test2"));
        if (c.savedAs) {
            EXPECT_STREQ(frame->GetCurrentName(), c.savedAs);
            EXPECT_NE(frame->FindTestByName(c.savedAs), nullptr);
            EXPECT_FALSE(frame->IsTestModified());
            EXPECT_EQ(ComboNames(frame), (std::vector<std::string>{"My test", "Test1"}));
        } else {
            EXPECT_TRUE(frame->IsNewTest());
            EXPECT_TRUE(frame->IsTestModified());
            EXPECT_EQ(frame->FindFreeTest(), &frame->m_tests[1]);
        }
    }

    // Dropping the new test when asked: OK goes on without saving.
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_NEW));
    SetAnswers(frame, AllAnswers(-1));
    AnswerName(nullptr);
    m_boxes.Expect("Changes to the new test will be lost.", IDOK);
    EXPECT_EQ(frame->SaveCurrentTest(TRUE, TRUE), 1);
    EXPECT_FALSE(frame->IsTestModified());
    EXPECT_EQ(frame->FindTestByName("Test2"), nullptr);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_FALSE(m_dialogs.HadUnexpected());
}

// Leaving the questions for the type table saves the test on the way: an
// unfinished new test asks its name, and Cancel still shows the table.
TEST_F(PTypeFrameTest, LeavingTheQuestionsForTheTableAsksTheNameOfAnUnfinishedNewTest)
{
    CPTypeFrame* frame = OpenOn(File(Header(), m_first));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_NEW));
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CPTypeDlg));
    SetAnswers(frame, AllAnswers(-1));
    frame->GetCurrentAnswers()[0] = 3;
    AnswerName(nullptr);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PTYPE_TABLE));
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTTable));
    EXPECT_EQ(m_dialogs.OpenCount(IDD_PTYPE_TEST_NAME), 1);
    EXPECT_TRUE(frame->IsNewTest());
    EXPECT_TRUE(frame->IsTestModified());
    EXPECT_EQ(frame->FindFreeTest(), &frame->m_tests[1]);
    EXPECT_EQ(m_boxes.Count(), 0);
}

// The X-Type chosen in a description is active: the first saved test is
// current. A save makes the saved test active, and an X-Type equal to one of
// the saved tests is dropped on the way.
TEST_F(PTypeFrameTest, ASaveDropsAnXTypeEqualToASavedTestAndMakesTheSavedTestActive)
{
    HeaderImage header = Header("#@^ X-Type ^@#");
    header.xTypeCode = m_first.typeCode;
    int weights[kStyleCount];
    PairWeights(ScoresOf(m_first), weights);
    std::copy(std::begin(weights), std::end(weights), header.weights.begin());
    CPTypeFrame* frame = OpenOn(File(header, m_second, m_first));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsXTypeActive());
    EXPECT_STREQ(frame->GetCurrentName(), "Test2");

    frame->SetTestModified(TRUE);
    m_boxes.Expect("Save Test2?", IDYES);
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_SAVE));
    EXPECT_STREQ(frame->m_szActiveName, "Test2");
    EXPECT_STREQ(frame->m_szXTypeCode, "");
    EXPECT_STREQ(m_pAccount->m_strTypeCode, "INFP");
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// ---------------------------------------------------------------------------
// The screens

// The results need every question answered: "Done !" (WM_PTYPE_EVALUATE)
// with question 12 unanswered stays on the questions and says which one is
// missing; answered, it evaluates the test, saves it and shows the results.
TEST_F(PTypeFrameTest, TheResultsWaitForEveryAnswerAndThenShowTheEvaluatedSavedTest)
{
    CPTypeFrame* frame = OpenNew();
    ASSERT_NE(frame, nullptr);
    Answers answers = StrongAnswers(kInfp);
    answers[11] = -1;
    SetAnswers(frame, answers);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PTYPE_QUESTIONS));
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CPTypeDlg));

    m_boxes.Expect("Personality Type Inventory|You missed question 12.  Please answer\nall the questions before "
                   "evaluating the test.",
                   IDOK);
    frame->SendMessage(WM_PTYPE_EVALUATE);
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTypeDlg));
    EXPECT_TRUE(frame->IsNewTest());
    EXPECT_TRUE(frame->GetCurrentType().IsEmpty());

    // The question screen shows the working copy again.
    frame->GetCurrentAnswers()[11] = StrongAnswers(kInfp)[11];
    frame->ShowOrRefreshView(RUNTIME_CLASS(CPTypeDlg), FALSE, TRUE);
    frame->SendMessage(WM_PTYPE_EVALUATE);
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTResults));
    EXPECT_STREQ(frame->GetCurrentName(), "Test1");
    EXPECT_STREQ(frame->GetCurrentType(), "INFP");
    PreferenceScores scores;
    CString type;
    CTime time;
    ASSERT_TRUE(EvaluateTest(StrongAnswers(kInfp).data(), scores, type, time));
    EXPECT_EQ(frame->GetCurrentScores(), scores);
    const CPTypeTest* saved = frame->FindTestByName("Test1");
    ASSERT_NE(saved, nullptr);
    EXPECT_STREQ(saved->m_strTypeCode, "INFP");
    EXPECT_EQ(saved->m_scores, scores);
    EXPECT_STREQ(m_pAccount->m_strTypeCode, "INFP");
    for (int style = 0; style < kStyleCount; ++style)
        EXPECT_EQ(m_pAccount->m_nPrefScores[style], scores[style]) << style;
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// The results show an evaluated test only: from the type table (or any
// screen but the questions, which check the answers themselves) an
// incomplete test goes to the questions instead.
TEST_F(PTypeFrameTest, AnIncompleteTestGoesToTheQuestionsInsteadOfTheResults)
{
    const struct {
        const char* what;
        const CRuntimeClass* from;
        bool newTest;
        const char* message;
    } cases[] = {
        {"saved, from the table", RUNTIME_CLASS(CPTTable), false, "Test 'Half' is incomplete.  Please answer\nall"},
        {"new, from the table", RUNTIME_CLASS(CPTTable), true, "You did not complete the test.  Please answer\nall"},
        {"saved, from the summary", RUNTIME_CLASS(CPTypeEnd), false, "Test 'Half' is incomplete."},
        {"new, from the introduction", RUNTIME_CLASS(CIntroViewPType), true, "You did not complete the test."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPTypeFrame* frame = OpenOn(File(Header("Half"), Incomplete("Half")), c.from);
        ASSERT_NE(frame, nullptr);
        if (c.newTest) {
            EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_NEW));
            frame->ShowOrRefreshView(c.from, FALSE, FALSE);
        }
        ASSERT_EQ(Shown(frame), c.from);
        m_boxes.Expect(c.message, IDOK);
        EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PTYPE_RESULTS));
        EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTypeDlg));
        EXPECT_FALSE(m_boxes.HadUnexpected());
        frame->SetTestModified(FALSE);
        EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_CLOSE));
        harness::DeliverPosted();
        ASSERT_EQ(FrameCount(), 0);
    }
}

TEST_F(PTypeFrameTest, PreviousAndNextFollowTheScreenSequence)
{
    const CRuntimeClass* intro = RUNTIME_CLASS(CIntroViewPType);
    const CRuntimeClass* testIntro = RUNTIME_CLASS(CIntroViewPType2);
    const CRuntimeClass* questions = RUNTIME_CLASS(CPTypeDlg);
    const CRuntimeClass* results = RUNTIME_CLASS(CPTResults);
    const CRuntimeClass* table = RUNTIME_CLASS(CPTTable);
    const CRuntimeClass* summary = RUNTIME_CLASS(CPTypeEnd);
    const struct {
        const CRuntimeClass* from;
        UINT command;
        const CRuntimeClass* to;   // null: the frame closed
    } rows[] = {
        {intro, ID_VIEW_NEXT_SCREEN, testIntro},     {intro, ID_VIEW_PREV_SCREEN, nullptr},
        {testIntro, ID_VIEW_NEXT_SCREEN, questions}, {testIntro, ID_VIEW_PREV_SCREEN, intro},
        {questions, ID_VIEW_NEXT_SCREEN, results},   {questions, ID_VIEW_PREV_SCREEN, testIntro},
        {results, ID_VIEW_NEXT_SCREEN, table},       {results, ID_VIEW_PREV_SCREEN, questions},
        {table, ID_VIEW_NEXT_SCREEN, summary},       {table, ID_VIEW_PREV_SCREEN, results},
        {summary, ID_VIEW_NEXT_SCREEN, nullptr},     {summary, ID_VIEW_PREV_SCREEN, table},
    };
    const Bytes file = File(Header("Test1"), m_first);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.from->m_lpszClassName) +
                     (row.command == ID_VIEW_NEXT_SCREEN ? " Next" : " Previous"));
        CPTypeFrame* frame = OpenOn(file, row.from);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(Shown(frame), row.from);
        EXPECT_TRUE(harness::SendCommand(frame, row.command));
        harness::DeliverPosted();
        if (!row.to) {
            EXPECT_EQ(FrameCount(), 0);
            continue;
        }
        ASSERT_EQ(FrameCount(), 1);
        EXPECT_EQ(Shown(frame), row.to);
        EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_CLOSE));
        harness::DeliverPosted();
        ASSERT_EQ(FrameCount(), 0);
    }
    // Nothing changed, so nothing was asked.
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_TRUE(m_dialogs.Opened().empty());
}

// The View commands go to their screens and check the one shown; all of
// them but the questions drop the completion callback. The questions, the
// results and the type table each have their own tip flag of ptype.dat.
TEST_F(PTypeFrameTest, TheViewCommandsShowTheirScreensAndDropTheCallbackButForTheQuestions)
{
    CPTypeFrame* frame = OpenOn(File(Header("Test1"), m_first));
    ASSERT_NE(frame, nullptr);
    const struct {
        UINT command;
        const CRuntimeClass* view;
        int tipFlag;   // -1: none
    } steps[] = {
        {ID_VIEW_PTYPE_QUESTIONS, RUNTIME_CLASS(CPTypeDlg), 0},
        {ID_VIEW_PTYPE_RESULTS, RUNTIME_CLASS(CPTResults), 1},
        {ID_VIEW_PTYPE_TABLE, RUNTIME_CLASS(CPTTable), 2},
        {ID_VIEW_PTYPE_SUMMARY, RUNTIME_CLASS(CPTypeEnd), -1},
        {ID_VIEW_PTYPE_INTRO, RUNTIME_CLASS(CIntroViewPType), -1},
        {ID_VIEW_PTYPE_TEST_INTRO, RUNTIME_CLASS(CIntroViewPType2), -1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.view->m_lpszClassName);
        frame->SetCompletionCallback([](CSerialFrame*) {});
        EXPECT_TRUE(harness::SendCommand(frame, step.command));
        ASSERT_EQ(Shown(frame), step.view);
        EXPECT_EQ(static_cast<bool>(frame->GetCompletionCallback()), step.command == ID_VIEW_PTYPE_QUESTIONS);
        EXPECT_EQ(frame->GetAutoTipFlag(frame->GetActiveView()),
                  step.tipFlag < 0 ? nullptr : &frame->m_bAutoTips[step.tipFlag]);
        for (const auto& other : steps) {
            const CCmdUI state = harness::UpdateCommand(frame, other.command);
            EXPECT_EQ(state.m_bEnabled.value_or(FALSE), TRUE) << other.command;
            EXPECT_EQ(state.m_nCheck.value_or(0), other.command == step.command ? 1 : 0) << other.command;
        }
    }
    EXPECT_EQ(m_boxes.Count(), 0);
}

// Opened from the Career Brainstormer (the main screen's opener closes the
// frame when the user steps back): Previous on the questions returns there.
TEST_F(PTypeFrameTest, PreviousOnTheQuestionsOpenedToReturnClosesTheFrame)
{
    CPTypeFrame* frame = OpenOn(File(Header("Test1"), m_first), RUNTIME_CLASS(CPTypeDlg));
    ASSERT_NE(frame, nullptr);
    frame->SetCompletionCallback([](CSerialFrame* done) { done->CloseFrame(); });
    // Going to the questions again keeps the way back.
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PTYPE_QUESTIONS));
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PREV_SCREEN));
    harness::DeliverPosted();
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_EQ(m_boxes.Count(), 0);
}

// A score clicked on the results shows its style's questions; Previous
// then returns to the results rather than to the test introduction.
TEST_F(PTypeFrameTest, AStylesQuestionsReturnToTheResults)
{
    CPTypeFrame* frame = OpenOn(File(Header("Test1"), m_first), RUNTIME_CLASS(CPTResults));
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_PTYPE_SHOW_STYLE, STYLE_S);
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTypeDlg));
    EXPECT_TRUE(frame->GetCompletionCallback());
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PREV_SCREEN));
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTResults));
    EXPECT_FALSE(frame->GetCompletionCallback());
    // Without the callback Previous goes back to the questions as usual.
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PREV_SCREEN));
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTypeDlg));
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PREV_SCREEN));
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CIntroViewPType2));
    EXPECT_EQ(m_boxes.Count(), 0);
}

// ---------------------------------------------------------------------------
// The File commands

TEST_F(PTypeFrameTest, TheFileCommandsAreThereWhenTheyApply)
{
    CPTypeFrame* frame = OpenNew();
    ASSERT_NE(frame, nullptr);
    auto enabled = [&](UINT id) { return harness::UpdateCommand(frame, id).m_bEnabled.value_or(FALSE) != 0; };
    const struct {
        const char* what;
        std::function<void()> make;
        bool save, remove, notNew, open;
    } states[] = {
        {"a new user's new test", [] {}, false, false, false, false},
        {"changed", [&] { frame->SetTestModified(TRUE); }, true, false, false, false},
        {"saved", [&] { harness::SendCommand(frame, ID_PTYPE_SAVE); }, false, true, true, true},
        {"another new test", [&] { harness::SendCommand(frame, ID_PTYPE_NEW); }, false, false, false, true},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.what);
        s.make();
        EXPECT_EQ(enabled(ID_PTYPE_SAVE), s.save);
        EXPECT_EQ(enabled(ID_PTYPE_DELETE), s.remove);
        EXPECT_EQ(enabled(ID_PTYPE_NEW), s.notNew);
        EXPECT_EQ(enabled(ID_PTYPE_RENAME), s.notNew);
        EXPECT_EQ(enabled(ID_PTYPE_OPEN), s.open);
        EXPECT_TRUE(enabled(ID_PTYPE_CLOSE));
    }
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(PTypeFrameTest, AFourthTestIsRefused)
{
    CPTypeFrame* frame = OpenOn(File(Header("B"), Evaluated("A", kEstj), Evaluated("B", kInfp), Incomplete("C")),
                                RUNTIME_CLASS(CPTTable));
    ASSERT_NE(frame, nullptr);
    ASSERT_STREQ(frame->GetCurrentName(), "B");
    m_boxes.Expect("Personality Type Inventory|No more new tests allowed.\nDelete an old test first.", IDOK);
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_NEW));
    EXPECT_STREQ(frame->GetCurrentName(), "B");
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTTable));
    EXPECT_EQ(ComboNames(frame), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

TEST_F(PTypeFrameTest, RenamingTheActiveTestKeepsItActiveUnderItsNewName)
{
    CPTypeFrame* frame = OpenOnTwoTests("Test1");
    ASSERT_NE(frame, nullptr);
    ASSERT_STREQ(frame->GetCurrentName(), "Test1");

    // Cancel renames nothing.
    AnswerName(nullptr);
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_RENAME));
    EXPECT_STREQ(frame->GetCurrentName(), "Test1");
    EXPECT_FALSE(frame->IsTestModified());

    // A name in use is refused (the test's own too), the dialog comes back
    // empty each time.
    AnswerName("Test2");
    AnswerName("Test1");
    AnswerName("Mine");
    m_boxes.Expect("This name is used for another test.\nPlease enter a new name.", IDOK);
    m_boxes.Expect("This name is used for another test.\nPlease enter a new name.", IDOK);
    m_proposals.clear();
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_RENAME));
    EXPECT_EQ(m_proposals, (std::vector<std::string>{"", "", ""}));
    EXPECT_STREQ(frame->GetCurrentName(), "Mine");
    EXPECT_STREQ(frame->m_szActiveName, "Mine");
    EXPECT_STREQ(frame->GetActiveType(), "ESTJ");
    EXPECT_EQ(frame->FindTestByName("Test1"), nullptr);
    EXPECT_EQ(frame->FindTestByName("Mine"), &frame->m_tests[0]);
    EXPECT_TRUE(frame->IsTestModified());
    EXPECT_EQ(ComboNames(frame), (std::vector<std::string>{"Mine", "Test2"}));
    EXPECT_EQ(ComboSelection(frame), "Mine");
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

TEST_F(PTypeFrameTest, DeletingTheActiveTestLeavesNoActiveTypeAndTheFirstRemainingTestCurrent)
{
    CPTypeFrame* frame = OpenOnTwoTests("Test2", RUNTIME_CLASS(CPTTable));
    ASSERT_NE(frame, nullptr);
    ASSERT_STREQ(frame->GetCurrentName(), "Test2");
    frame->ApplyActiveType();
    ASSERT_EQ(m_pAccount->m_PTypeCriteria.GetCount(), kStyleCount);

    // No keeps it.
    m_boxes.Expect("Personality Type Inventory|Are you sure you want to delete 'Test2'?", IDNO);
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_DELETE));
    EXPECT_NE(frame->FindTestByName("Test2"), nullptr);

    m_boxes.Expect("Are you sure you want to delete 'Test2'?", IDYES);
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_DELETE));
    EXPECT_EQ(frame->FindTestByName("Test2"), nullptr);
    EXPECT_STREQ(frame->m_szActiveName, "");
    EXPECT_TRUE(m_pAccount->m_PTypeCriteria.IsEmpty());
    EXPECT_STREQ(frame->GetCurrentName(), "Test1");
    EXPECT_STREQ(frame->GetCurrentType(), "ESTJ");
    EXPECT_EQ(frame->GetCurrentScores(), ScoresOf(m_first));
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTTable));
    EXPECT_EQ(ComboNames(frame), (std::vector<std::string>{"Test1"}));
    EXPECT_EQ(ComboSelection(frame), "Test1");

    // The last one gone, a new test takes its place on the questions.
    m_boxes.Expect("Are you sure you want to delete 'Test1'?", IDYES);
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_DELETE));
    EXPECT_TRUE(frame->IsNewTest());
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTypeDlg));
    EXPECT_EQ(ComboNames(frame), (std::vector<std::string>{"      "}));
    EXPECT_EQ(m_boxes.Count(), 3);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// Making another test current makes it the active one; the account gets
// its type with its own scores.
TEST_F(PTypeFrameTest, SelectingATestMakesItActiveWithItsScores)
{
    CPTypeFrame* frame = OpenOnTwoTests("Test1", RUNTIME_CLASS(CPTTable));
    ASSERT_NE(frame, nullptr);
    frame->SelectTest("Test2");
    EXPECT_STREQ(frame->GetCurrentName(), "Test2");
    EXPECT_STREQ(frame->m_szActiveName, "Test2");
    EXPECT_STREQ(m_pAccount->m_strTypeCode, "INFP");
    for (int style = 0; style < kStyleCount; ++style)
        EXPECT_EQ(m_pAccount->m_nPrefScores[style], static_cast<int>(m_second.scores[style])) << style;
    EXPECT_EQ(ComboSelection(frame), "Test2");
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTTable));
}

// ---------------------------------------------------------------------------
// The test names on the main toolbar

TEST_F(PTypeFrameTest, TheTestNamesBoxListsTheSavedTestsOnTheTestsScreens)
{
    CPTypeFrame* frame = OpenOn(File(Header("Zed"), Evaluated("Zed", kEstj), TestImage{}, Incomplete("Alpha")),
                                RUNTIME_CLASS(CIntroViewPType));
    ASSERT_NE(frame, nullptr);
    CExactComboBox& combo = frame->GetTestCombo();
    ASSERT_TRUE(combo.GetSafeHwnd());
    EXPECT_EQ(combo.GetDlgCtrlID(), static_cast<int>(ID_PTYPE_TEST_COMBO));
    CRect rect;
    combo.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 145);
    // Filled once, in the frame's life: the saved names, the current one
    // selected.
    EXPECT_EQ(ComboNames(frame), (std::vector<std::string>{"Alpha", "Zed"}));
    EXPECT_EQ(ComboSelection(frame), "Zed");
    frame->OnFrameActivated();
    EXPECT_EQ(ComboNames(frame), (std::vector<std::string>{"Alpha", "Zed"}));

    // Shown on the questions, the results and the type table only, enabled
    // as the screen says.
    const struct {
        UINT command;
        bool shown;
    } screens[] = {
        {ID_VIEW_PTYPE_INTRO, false},  {ID_VIEW_PTYPE_TEST_INTRO, false}, {ID_VIEW_PTYPE_QUESTIONS, true},
        {ID_VIEW_PTYPE_RESULTS, true}, {ID_VIEW_PTYPE_TABLE, true},       {ID_VIEW_PTYPE_SUMMARY, false},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.command);
        EXPECT_TRUE(harness::SendCommand(frame, s.command));
        EXPECT_EQ(combo.IsWindowVisible() != 0, s.shown);
        auto* form = dynamic_cast<CFormViewEx*>(frame->GetActiveView());
        ASSERT_NE(form, nullptr);
        for (BOOL has : {TRUE, FALSE}) {
            form->SetFrameToolbarControls(has);
            frame->OnViewChanged(form);
            EXPECT_EQ(combo.IsWindowEnabled(), has);
        }
    }
    frame->HideToolbarControls();
    EXPECT_FALSE(combo.IsWindowVisible());
    EXPECT_EQ(m_boxes.Count(), 0);
}

// The user picks a name in the box: on the results an incomplete test is
// refused and the box shows the current test again; elsewhere the picked
// test becomes current and active.
TEST_F(PTypeFrameTest, PickingATestInTheBoxSwitchesToItUnlessTheResultsCannotShowIt)
{
    CPTypeFrame* frame =
        OpenOn(File(Header("Alpha"), Evaluated("Alpha", kEstj), Incomplete("Beta")), RUNTIME_CLASS(CPTResults));
    ASSERT_NE(frame, nullptr);
    CExactComboBox& combo = frame->GetTestCombo();
    auto pick = [&](CView* view, UINT key) {
        auto* form = dynamic_cast<CFormViewEx*>(view);
        ASSERT_NE(form, nullptr);
        form->SetFrameToolbarControls(TRUE);
        frame->OnViewChanged(form);
        ASSERT_TRUE(combo.IsWindowVisible());
        harness::PressKey(&combo, key);
    };
    ASSERT_EQ(ComboSelection(frame), "Alpha");
    m_boxes.Expect("Personality Type Inventory|Test 'Beta' is incomplete.  Please answer\nall the questions before "
                   "evaluating the test.",
                   IDOK);
    pick(frame->GetActiveView(), VK_DOWN);
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_STREQ(frame->GetCurrentName(), "Alpha");
    EXPECT_EQ(ComboSelection(frame), "Alpha");
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTResults));

    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PTYPE_TABLE));
    pick(frame->GetActiveView(), VK_DOWN);
    EXPECT_STREQ(frame->GetCurrentName(), "Beta");
    EXPECT_STREQ(frame->m_szActiveName, "Beta");
    EXPECT_EQ(frame->GetCurrentAnswers()[5], 4);
    EXPECT_EQ(ComboSelection(frame), "Beta");
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPTTable));
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// ---------------------------------------------------------------------------
// The band's timer, answers and closing

TEST_F(PTypeFrameTest, TheHighlightEndsWhenItsTimerFiresOrAnAnswerIsClicked)
{
    CPTypeFrame* frame = OpenNew(RUNTIME_CLASS(CPTypeDlg));
    ASSERT_NE(frame, nullptr);
    frame->StartHighlightTimer();
    EXPECT_TRUE(frame->IsTimerRunning());
    frame->SendMessage(WM_TIMER, CPTypeFrame::kHighlightTimer);
    EXPECT_FALSE(frame->IsTimerRunning());
    EXPECT_FALSE(frame->IsTestModified());

    // An answer clicked: the test and the frame are changed, the band goes.
    frame->StartHighlightTimer();
    frame->SendMessage(WM_PTYPE_MODIFIED);
    EXPECT_FALSE(frame->IsTimerRunning());
    EXPECT_TRUE(frame->IsTestModified());
    EXPECT_TRUE(frame->IsModified());
    EXPECT_EQ(frame->SendMessage(WM_PTYPE_BASE), 0);
}

// Closing saves a changed test first: No, and No to the warning, keeps the
// frame; Yes saves and closes, as does the main frame's close request.
TEST_F(PTypeFrameTest, ClosingAsksToSaveAChangedTestAndACancelKeepsTheFrame)
{
    CPTypeFrame* frame = OpenOn(File(Header("Test1"), m_first), RUNTIME_CLASS(CPTResults));
    ASSERT_NE(frame, nullptr);
    frame->SetCompletionCallback([](CSerialFrame*) {});
    frame->GetCurrentAnswers()[0] = 2;
    frame->SetTestModified(TRUE);
    m_boxes.Expect("Save Test1?", IDNO);
    m_boxes.Expect("Your changes will be lost.", IDNO);
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_CLOSE));
    harness::DeliverPosted();
    ASSERT_EQ(FrameCount(), 1);
    EXPECT_FALSE(frame->GetCompletionCallback());
    EXPECT_TRUE(frame->IsTestModified());

    m_boxes.Expect("Save Test1?", IDYES);
    EXPECT_TRUE(frame->SendMessage(WM_CLOSE_FRAME));
    harness::DeliverPosted();
    EXPECT_EQ(FrameCount(), 0);
    TestImage saved = m_first;
    saved.answers[0] = 2;
    EXPECT_EQ(DataFile(), File(Header("Test1"), saved));
    EXPECT_EQ(m_boxes.Count(), 3);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// ---------------------------------------------------------------------------
// The menu and the prompts

TEST_F(PTypeFrameTest, TheFramesOwnMenuReplacesTheMainMenuWhileItIsActive)
{
    const std::vector<MenuPopupCheck> popups = {
        {"File",
         {{"&New", 32798},
          {"&Open", 32799},
          {"&Save", 32782},
          {nullptr, 0},
          {"&Rename", 32802},
          {"&Delete", 32800},
          {nullptr, 0},
          {"&Close", 32776},
          {nullptr, 0},
          {"(temp save test)", 32879}}},
        {"&View",
         {{"&Toolbar", 59392},
          {nullptr, 0},
          {"Type &Introduction", 33003},
          {"Test Int&roduction", 33054},
          {"Test &Questions", 32797},
          {"&Results", 32796},
          {"T&ype Table", 32805},
          {"&Summary", 33004},
          {nullptr, 0},
          {"&Previous Screen", 32983},
          {"&Next Screen", 32984}}},
        {"Options", {{"&Find Unanswered", 32783}, {"&Erase All Answers", 32784}}},
        {"Help",
         {{"Help on This &Screen", 33089},
          {"&Tips", 32974},
          {nullptr, 0},
          {"&Help Topics", 57667},
          {"I&ndex", 57666},
          {"[Demo Init]", 33051}}},
    };
    const HMENU mainMenu = m_host.GetMain()->GetMenu()->GetSafeHmenu();
    CPTypeFrame* frame = OpenNew();
    ASSERT_NE(frame, nullptr);
    CMenu* menu = m_host.GetMain()->GetMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetSafeHmenu(), frame->m_hMenuShared);
    ExpectMenu(menu, popups);
    EXPECT_TRUE(harness::SendCommand(frame, ID_PTYPE_CLOSE));
    harness::DeliverPosted();
    ASSERT_EQ(FrameCount(), 0);
    EXPECT_EQ(m_host.GetMain()->GetMenu()->GetSafeHmenu(), mainMenu);
}

TEST_F(PTypeFrameTest, ItsCommandsHaveTheirPrompts)
{
    const std::vector<PromptCheck> prompts = {
        {ID_PTYPE_CLOSE, "Close the Personality Type test"},
        {ID_PTYPE_TEST_COMBO, "debugging stuff"},
        {ID_PTYPE_SAVE, "Save the current test to disk"},
        {ID_PTYPE_FIND_UNANSWERED, "Move to the first unanswered question"},
        {ID_PTYPE_ERASE_ALL, "Clear all answers to the current test"},
        {ID_VIEW_PTYPE_RESULTS, "Evaluate and show the results of the current test"},
        {ID_VIEW_PTYPE_QUESTIONS, "Show the questions for the current test"},
        {ID_PTYPE_NEW, "Create a new personality type test"},
        {ID_PTYPE_OPEN, "Open an existing personality type test"},
        {ID_PTYPE_DELETE, "Delete the current test from disk"},
        {ID_PTYPE_RENAME, "Change the name of the current test"},
        {ID_VIEW_PTYPE_TABLE, "Show the table of the 16 personality types"},
        {ID_PTYPE_SAVE_ANSWERS, "for testing"},
        {ID_VIEW_PTYPE_INTRO, "Show the introduction to the Personality Type Test"},
        {ID_VIEW_PTYPE_SUMMARY, "Show the career criteria that results from the Personality Type Test"},
    };
    ExpectPrompts(prompts);
}

}   // namespace
