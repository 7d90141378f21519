// The Personality Type's demonstration answers: their text source and the
// file the build writes from it (system/InitPType.dat).
#include <gtest/gtest.h>

#include <string>

#include "personality/PTypeInitData.h"
#include "personality/PTypeScoring.h"
#include "tests/personality/PTypeImages.h"
#include "tools/PTypeDemoData.h"

namespace {

using ptype_images::Answers;
using ptype_images::Bytes;
using ptype_images::ReadBytes;

// The path lies in the build tree, so the build step that writes the file has to run before the
// first test reads it.
const std::string kBuiltFile = std::string(VX_BINARY_DIR) + "/system/InitPType.dat";

// The sample student's answers, scale positions 0 (strong a) to 4 (strong b).
const Answers kSampleAnswers = {
    1, 3, 4, 4, 0, 2, 3, 4, 1, 1,   // 1-10
    3, 1, 2, 3, 4, 0, 1, 4, 2, 4,   // 11-20
    4, 3, 3, 0, 1, 1, 1, 3, 3, 2,   // 21-30
    0, 4, 3, 3, 1, 2, 0, 4, 1, 0,   // 31-40
    2, 3, 2, 4, 3, 3, 1, 4, 1, 2,   // 41-50
    0, 3, 0, 1, 3, 0, 3, 1, 3, 0,   // 51-60
    4, 0, 1, 1, 3, 2, 2, 0, 2, 3,   // 61-70
    4, 4, 1, 3, 1, 4, 3, 3, 3, 4,   // 71-80
};

// A source answering question k with position answers[k - 1].
std::string Source(const Answers& answers)
{
    std::string text = "# a sample\n\n";
    for (int q = 0; q < kQuestionCount; ++q)
        text += std::to_string(q + 1) + " " + PTypeDemoPositionName(answers[q]) + "\n";
    return text;
}

TEST(PTypeDemoDataTest, TheBuiltFileHoldsTheSampleStudentsEightyAnswersAndScoresAsOneClearType)
{
    // The expected image is the bare answers with no header or count: 80 Longs of 4 bytes make the
    // 320 bytes checked below.
    ByteWriter expected;
    for (int answer : kSampleAnswers)
        expected.Long(answer);
    const Bytes built = TempDir::ReadAll(kBuiltFile);
    ASSERT_FALSE(built.empty()) << kBuiltFile;
    EXPECT_EQ(built, expected.bytes());
    EXPECT_EQ(built.size(), 320u);

    CPTypeInitData demo;
    // The same bytes must also load through Serialize, which has to use up the whole image: a
    // remainder would mean that reader and file disagree about the layout.
    ReadBytes(built, [&](CArchive& ar) {
        demo.Serialize(ar);
        EXPECT_EQ(ar.BytesRemaining(), 0u);
    });
    for (int q = 0; q < kQuestionCount; ++q)
        EXPECT_EQ(demo.m_nAnswers[q], kSampleAnswers[q]) << q;

    // Strong, slight and middle answers all occur, as a real student's do.
    int byPosition[5] = {};
    // An answer serves directly as the index, which fits the five counters because the sample
    // holds only positions 0 to 4.
    for (int answer : demo.m_nAnswers)
        ++byPosition[answer];
    EXPECT_GT(byPosition[0] + byPosition[4], 0);
    EXPECT_GT(byPosition[1] + byPosition[3], 0);
    EXPECT_GT(byPosition[2], 0);

    // Every pair lies more than three points apart, so the demonstration
    // shows one most likely type and no other: E moderate, N strong, F
    // moderate, P slight.
    PreferenceScores scores;
    CString type;
    CTime when;
    ASSERT_TRUE(EvaluateTest(demo.m_nAnswers, scores, type, when));
    EXPECT_STREQ(type.GetString(), "ENFP");
    // The scores run E I S N T F J P, so the winning letters stand at indexes 0, 3, 5 and 7. They
    // lead their partners by 18, 32, 16 and 7 points.
    const WORD expectedScores[kStyleCount] = {20, 2, 1, 33, 3, 19, 6, 13};
    for (int style = 0; style < kStyleCount; ++style)
        EXPECT_EQ(scores[style], expectedScores[style]) << StyleLetter(style);
    PossibleType rows[kMaxPossibleTypes];
    // A fatal check, since rows[0] is read next and means something only if a row was filled in.
    ASSERT_EQ(ListPossibleTypes(scores, rows), 1);
    EXPECT_STREQ(rows[0].code, "ENFP");
    EXPECT_EQ(rows[0].mostLikely, 1);
    int weights[kStyleCount];
    PairWeights(scores, weights);
    // The two weights of a pair need not be opposites: leads of 18 and 16 give +1 and -1 and a
    // lead of 32 gives +2 and -2, but P's lead of 7 gives P 1 and J 0.
    const int expectedWeights[kStyleCount] = {1, -1, -2, 2, -1, 1, 0, 1};
    for (int style = 0; style < kStyleCount; ++style)
        EXPECT_EQ(weights[style], expectedWeights[style]) << StyleLetter(style);
}

TEST(PTypeDemoDataTest, ASourceReadsEveryPositionWithBlanksAndCommentsAbout)
{
    Answers answers;
    // Counting modulo 5 uses each of the five position names 16 times and gives question 2
    // position 1, the "slight a" line replaced below.
    for (int q = 0; q < kQuestionCount; ++q)
        answers[q] = q % 5;
    std::string text = Source(answers);
    // Question 12 also has position 1, so its line ends in the same text; find stops at the first
    // match, which is question 2.
    const std::string second = "2 slight a\n";
    text.replace(text.find(second), second.size(), "  2 \t slight   a   # blanks between the words\n# between lines\n");
    CPTypeInitData data;
    std::string error;
    ASSERT_TRUE(ParsePTypeDemoAnswers(text, data, &error)) << error;
    for (int q = 0; q < kQuestionCount; ++q)
        EXPECT_EQ(data.m_nAnswers[q], q % 5) << q;
}

TEST(PTypeDemoDataTest, AFaultySourceIsRefusedWithItsLineAndLeavesEveryQuestionUnanswered)
{
    const std::string good = Source(kSampleAnswers);   // question k on line k + 2
    // Works on a copy of the good source and changes the first match only. The line sought must
    // occur in it, or replace throws for a position past the end.
    auto replaced = [&](const std::string& line, const std::string& with) {
        std::string text = good;
        text.replace(text.find(line), line.size(), with);
        return text;
    };
    // The message names the question that is due, not the one found, so a wrong number, a leading
    // zero and a missing line share this text.
    const std::string expected3 =
        "expected question 3 and its answer (strong a, slight a, equal, slight b or strong b)";
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {replaced("3 strong b\n", "3 strong\n"), "line 5: " + expected3},
        {replaced("3 strong b\n", "3\n"), "line 5: " + expected3},
        {replaced("3 strong b\n", "3 Strong b\n"), "line 5: " + expected3},
        {replaced("3 strong b\n", "3 4\n"), "line 5: " + expected3},
        {replaced("3 strong b\n", "4 strong b\n"), "line 5: " + expected3},
        {replaced("3 strong b\n", "03 strong b\n"), "line 5: " + expected3},
        {replaced("3 strong b\n", ""), "line 5: " + expected3},
        {replaced("3 strong b\n", "3 strong b\n3 strong b\n"), "line 6: expected question 4 and its answer "
                                                               "(strong a, slight a, equal, slight b or strong b)"},
        {good + "81 equal\n", "line 83: an answer after question 80"},
        {good.substr(0, good.find("80 ")), "question 80 has no answer"},
        {"", "question 1 has no answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        CPTypeInitData data;
        // A real answer is put in beforehand, so the loop below shows that a refused source resets
        // the data instead of leaving it as it was.
        data.m_nAnswers[0] = 2;
        std::string error;
        EXPECT_FALSE(ParsePTypeDemoAnswers(c.text, data, &error));
        EXPECT_EQ(error, c.error);
        for (int answer : data.m_nAnswers)
            EXPECT_EQ(answer, kAnswerUnanswered);
    }
}

}   // namespace
