/*
 * Checks how the answers to the questions become points for eight styles, and how those points
 * become a four-letter type, a list of possible types and a pair of weights. Scores are indexed by
 * style in the order E, I, S, N, T, F, J, P, so style / 2 is the pair and an even style is its
 * first side. Whole-test cases pass answers to EvaluateTest and check the scores, type and time it
 * fills in; the others call single functions with hand-made scores, weights or words.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "personality/PTypeScoring.h"
#include "platform/base/Clock.h"
#include "tests/personality/PTypeImages.h"

namespace {

using ptype_images::AllAnswers;
using ptype_images::Answers;
using ptype_images::StrongAnswers;

// Values go in by style order from E on. Give at most eight; a shorter list sets only the leading
// styles, as the E/I case does with two.
PreferenceScores Scores(std::initializer_list<int> values)
{
    PreferenceScores scores;
    int style = 0;
    for (int v : values)
        scores[style++] = static_cast<WORD>(v);
    return scores;
}

// Keeps the rows in the order ListPossibleTypes wrote them, because the tests check that order
// too. The count of rows marked most likely is optional: pass null to leave it out.
std::vector<std::string> PossibleCodes(const PreferenceScores& scores, int* mostLikelyRows = nullptr)
{
    PossibleType rows[kMaxPossibleTypes];
    const int count = ListPossibleTypes(scores, rows);
    std::vector<std::string> codes;
    int mostLikely = 0;
    for (int i = 0; i < count; ++i) {
        codes.emplace_back(rows[i].code);
        mostLikely += rows[i].mostLikely;
    }
    if (mostLikelyRows)
        *mostLikelyRows = mostLikely;
    return codes;
}

TEST(PTypeScoringTest, EachPairHasTwentyQuestionsInTheFixedOrderAndOrientation)
{
    // Question k belongs to T/F, J/P, E/I, S/N as k mod 4 is 1, 2, 3, 0.
    const PreferenceStyle pairOfRemainder[] = {STYLE_S, STYLE_T, STYLE_J, STYLE_E};
    // Counts the questions whose answer A is the first style of the pair. Ten of twenty keeps the
    // pair balanced: strong A throughout gives each side 10 * 2 = 20 points, a tie.
    int firstStyleAsA[kPairCount] = {};
    int questions[kPairCount] = {};
    for (int q = 0; q < kQuestionCount; ++q) {
        SCOPED_TRACE(q + 1);
        const PreferenceStyle a = QuestionStyleA(q);
        const PreferenceStyle b = QuestionStyleB(q);
        ASSERT_NE(a, STYLE_NONE);
        EXPECT_EQ(b, OppositeStyle(a));
        // Dividing by two drops the side and leaves the pair. Question 1 has q = 0, remainder 1,
        // hence STYLE_T, and its style F falls in the same pair.
        EXPECT_EQ(a / 2, pairOfRemainder[(q + 1) % 4] / 2);
        ++questions[a / 2];
        firstStyleAsA[a / 2] += a % 2 == 0 ? 1 : 0;
    }
    for (int pair = 0; pair < kPairCount; ++pair) {
        EXPECT_EQ(questions[pair], 20);
        EXPECT_EQ(firstStyleAsA[pair], 10);
    }
    EXPECT_EQ(QuestionStyleA(0), STYLE_F);   // "sharing feelings"
    EXPECT_EQ(QuestionStyleA(2), STYLE_I);   // "proceed cautiously ..."
}

TEST(PTypeScoringTest, AnAnswerScoresForTheSideItLeansTo)
{
    struct Case {
        int answer;
        PreferenceStyle style;
        int points;
    };
    // Answers run from 0, strongly A, through 2, equal, to 4, strongly B. Unanswered (-1) and
    // values out of range score for no style, just as equal does.
    const Case cases[] = {
        {0, STYLE_J, 2}, {1, STYLE_J, 1},     {2, STYLE_NONE, 0}, {3, STYLE_P, 1},
        {4, STYLE_P, 2}, {-1, STYLE_NONE, 0}, {5, STYLE_NONE, 0}, {-2, STYLE_NONE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Starts at a value no answer gives, so the zero for STYLE_NONE has to be written and
        // can't be left over.
        int points = -7;
        EXPECT_EQ(GetAnswerScore(c.answer, STYLE_J, STYLE_P, &points), c.style);
        EXPECT_EQ(points, c.points);
    }
}

TEST(PTypeScoringTest, AllAnswersEqualGiveXXXXWithEveryTypePossible)
{
    // Pins the clock, so the time EvaluateTest reports can be compared exactly.
    CClock::CFixedScope now(1700000000);
    const Answers answers = AllAnswers(kAnswerEqual);
    // Nonzero on entry to show that the evaluation replaces old scores and doesn't add to them.
    PreferenceScores scores = Scores({9, 9, 9, 9, 9, 9, 9, 9});
    CString type;
    CTime when;
    ASSERT_TRUE(EvaluateTest(answers.data(), scores, type, when));
    EXPECT_EQ(scores, PreferenceScores());
    EXPECT_EQ(type, "XXXX");
    EXPECT_EQ(when, CTime(1700000000));

    int mostLikely = -1;
    const std::vector<std::string> codes = PossibleCodes(scores, &mostLikely);
    // Four tied pairs leave two letters each, 2 * 2 * 2 * 2 = 16 codes. In a tie the second style
    // comes first, so the list opens with INFP; the last pair changes fastest, which puts INFJ
    // next and ESTJ at the end.
    ASSERT_EQ(codes.size(), 16u);
    EXPECT_EQ(codes.front(), "INFP");
    EXPECT_EQ(codes[1], "INFJ");
    EXPECT_EQ(codes.back(), "ESTJ");
    EXPECT_EQ(mostLikely, 0);

    int weights[kStyleCount];
    PairWeights(scores, weights);
    for (int w : weights)
        EXPECT_EQ(w, 0);
}

TEST(PTypeScoringTest, StrongAnswersForOneSideOfEachPairGiveOneClearType)
{
    const bool side[kPairCount] = {true, false, true, false};   // E, N, T, P
    const Answers answers = StrongAnswers(side);
    PreferenceScores scores;
    CString type;
    CTime when;
    ASSERT_TRUE(EvaluateTest(answers.data(), scores, type, when));
    // Twenty questions a pair at two points each give 40 to the chosen side and 0 to the other. A
    // gap of 40 is past the 30 that weights of 2 and -2 need.
    EXPECT_EQ(scores, Scores({40, 0, 0, 40, 40, 0, 0, 40}));
    EXPECT_EQ(type, "ENTP");
    int mostLikely = 0;
    EXPECT_EQ(PossibleCodes(scores, &mostLikely), std::vector<std::string>{"ENTP"});
    EXPECT_EQ(mostLikely, 1);
    int weights[kStyleCount];
    PairWeights(scores, weights);
    const int expected[kStyleCount] = {2, -2, -2, 2, 2, -2, -2, 2};
    for (int i = 0; i < kStyleCount; ++i)
        EXPECT_EQ(weights[i], expected[i]) << i;
}

TEST(PTypeScoringTest, RepeatingAnswerPatternsGiveTheScoresOfTheFixedOrientation)
{
    // Expected scores worked out by hand from the orientation sequence.
    struct Case {
        std::vector<int> pattern;   // answer of question q is pattern[q % size]
        PreferenceScores scores;
        const char* type;
    };
    // The five-answer pattern meets each pair's twenty questions four times per answer, so each
    // pair totals 4 * (2 + 2 + 1 + 1 + 0) = 24. The four-answer pattern lines up with the pairs:
    // S/N questions all get 3, one point for B, and as each style is B ten times the result is 10
    // to 10. The other pairs tie at 20 in the same way.
    const Case cases[] = {
        {{0, 4, 1, 3, 2}, Scores({11, 13, 11, 13, 13, 11, 11, 13}), "INTP"},
        {{0, 1, 2, 3, 4, 0, 4}, Scores({6, 22, 19, 9, 9, 20, 11, 17}), "ISFP"},
        {{4, 0, 0, 3}, Scores({20, 20, 10, 10, 20, 20, 20, 20}), "XXXX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Answers answers;
        for (int q = 0; q < kQuestionCount; ++q)
            answers[q] = c.pattern[static_cast<std::size_t>(q) % c.pattern.size()];
        PreferenceScores scores;
        CString type;
        CTime when;
        ASSERT_TRUE(EvaluateTest(answers.data(), scores, type, when));
        EXPECT_EQ(scores, c.scores);
        EXPECT_EQ(type, c.type);
    }
}

TEST(PTypeScoringTest, OneUnansweredQuestionLeavesTheTestUnevaluated)
{
    const bool side[kPairCount] = {true, true, true, true};
    // The first question, one in between and the last, so that a check which stops early or skips
    // an end is noticed.
    for (int missing : {0, 11, 79}) {
        SCOPED_TRACE(missing + 1);
        Answers answers = StrongAnswers(side);
        answers[missing] = kAnswerUnanswered;
        // Scores and type hold plausible old results, which a failed evaluation must clear. The
        // time is different: it keeps the caller's value.
        PreferenceScores scores = Scores({1, 2, 3, 4, 5, 6, 7, 8});
        CString type = "ESTJ";
        CTime when(12345);
        EXPECT_FALSE(EvaluateTest(answers.data(), scores, type, when));
        EXPECT_EQ(type, "");
        EXPECT_EQ(scores, PreferenceScores());
        EXPECT_EQ(when, CTime(12345));
    }
}

TEST(PTypeScoringTest, EqualAnswersCountForNoStyleSoAPairMayAddUpToLessThanForty)
{
    // Slight answers for answer A on the first ten questions, "equal" on
    // the rest: each of those questions adds one point to its answer A.
    Answers answers = AllAnswers(kAnswerEqual);
    PreferenceScores expected;
    for (int q = 0; q < 10; ++q) {
        answers[q] = 1;
        ++expected[QuestionStyleA(q)];
    }
    PreferenceScores scores;
    CString type;
    CTime when;
    ASSERT_TRUE(EvaluateTest(answers.data(), scores, type, when));
    EXPECT_EQ(scores, expected);
    // Ten slight answers leave pair sums of 2 for E/I and S/N and 3 for T/F and J/P, so code can't
    // get one side by subtracting the other from 40.
    for (int pair = 0; pair < kPairCount; ++pair)
        EXPECT_LT(scores[2 * pair] + scores[2 * pair + 1], 40);
}

TEST(PTypeScoringTest, TypeLettersAndPossibleTypesFollowTheScoreDifferences)
{
    struct Case {
        PreferenceScores scores;
        const char* type;
        std::vector<std::string> possible;
        int mostLikely;
    };
    const Case cases[] = {
        // Within three points both letters are possible; four apart only one.
        {Scores({20, 17, 30, 0, 30, 0, 30, 0}), "ESTJ", {"ESTJ", "ISTJ"}, 1},
        {Scores({21, 17, 30, 0, 30, 0, 30, 0}), "ESTJ", {"ESTJ"}, 1},
        {Scores({17, 20, 0, 30, 0, 30, 0, 30}), "INFP", {"INFP", "ENFP"}, 1},
        // A tie: X in the type, the second letter first, nothing most likely.
        {Scores({20, 20, 30, 0, 30, 0, 30, 0}), "XSTJ", {"ISTJ", "ESTJ"}, 0},
        {Scores({20, 19, 11, 12, 5, 5, 40, 0}),
         "ENXJ",
         {"ENFJ", "ENTJ", "ESFJ", "ESTJ", "INFJ", "INTJ", "ISFJ", "ISTJ"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ComputeTypeLetters(c.scores), c.type);
        int mostLikely = -1;
        EXPECT_EQ(PossibleCodes(c.scores, &mostLikely), c.possible);
        EXPECT_EQ(mostLikely, c.mostLikely);
    }
}

TEST(PTypeScoringTest, PairLettersNameTheLeaderTheCloseRunnerUpAndATie)
{
    struct Case {
        int e, i;
        // A runner-up of 0 means that the other letter is too far behind. notTied holds the number
        // 0 or 1, not a digit character.
        char leader, runnerUp, notTied;
    };
    const Case cases[] = {
        {20, 17, 'E', 'I', 1}, {21, 17, 'E', 0, 1}, {17, 20, 'I', 'E', 1},
        {17, 21, 'I', 0, 1},   {8, 8, 'I', 'E', 0}, {0, 40, 'I', 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.e) + "/" + std::to_string(c.i));
        char out[3] = {'?', '?', '?'};
        PairPossibleLetters(STYLE_E, STYLE_I, Scores({c.e, c.i}), out);
        EXPECT_EQ(out[0], c.leader);
        EXPECT_EQ(out[1], c.runnerUp);
        EXPECT_EQ(out[2], c.notTied);
    }
}

TEST(PTypeScoringTest, PairWeightsStepAtFourteenAndThirtyPointsApart)
{
    struct Case {
        int difference;
        int larger, smaller, strength;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 1, 0, 0}, {13, 1, 0, 0}, {14, 1, -1, 1}, {29, 1, -1, 1}, {30, 2, -2, 2}, {40, 2, -2, 2},
    };
    for (const Case& c : cases) {
        for (bool firstLarger : {true, false}) {
            SCOPED_TRACE(std::to_string(c.difference) + (firstLarger ? " T larger" : " F larger"));
            // Splits about 40 points so that the gap is exact even when it is odd: 13 gives low 27
            // / 2 = 13 and high 26.
            const int low = (40 - c.difference) / 2;
            const int high = low + c.difference;
            const PreferenceScores scores = Scores({0, 0, 0, 0, firstLarger ? high : low, firstLarger ? low : high});
            // 9 is no valid weight, so a weight left unwritten fails the checks below.
            int wT = 9, wF = 9;
            EXPECT_EQ(ComparePairScores(STYLE_T, STYLE_F, &wT, &wF, scores), c.strength);
            EXPECT_EQ(firstLarger ? wT : wF, c.larger);
            EXPECT_EQ(firstLarger ? wF : wT, c.smaller);
            // The weights say the same strength back.
            EXPECT_EQ(StrengthFromWeights(wT, wF), c.strength);
        }
    }
}

TEST(PTypeScoringTest, StrengthsAndWeightsConvertBothWays)
{
    for (int strength = 0; strength <= 2; ++strength) {
        for (PreferenceStyle chosen : {STYLE_S, STYLE_N}) {
            SCOPED_TRACE(std::to_string(strength) + StyleLetter(chosen));
            int wS = 9, wN = 9;
            // Strength 0 gives the chosen style 1 and the other 0, so the weights still tell who
            // leads. The 0/0 of a tie is never produced here, though it reads back as strength 0
            // as well.
            WeightsFromStrength(chosen, strength, STYLE_S, STYLE_N, &wS, &wN);
            const int winner = chosen == STYLE_S ? wS : wN;
            const int loser = chosen == STYLE_S ? wN : wS;
            EXPECT_EQ(winner, strength == 2 ? 2 : 1);
            EXPECT_EQ(loser, -strength);
            EXPECT_EQ(StrengthFromWeights(wS, wN), strength);
        }
    }
    // An unknown strength or a style outside the pair changes nothing.
    for (auto [chosen, strength] : {std::pair{STYLE_S, -1}, std::pair{STYLE_S, 3}, std::pair{STYLE_E, 1}}) {
        // Two different values, so that a swap would show as well as a write.
        int wS = 9, wN = 8;
        WeightsFromStrength(chosen, strength, STYLE_S, STYLE_N, &wS, &wN);
        EXPECT_EQ(wS, 9);
        EXPECT_EQ(wN, 8);
    }
}

TEST(PTypeScoringTest, OnlyMatchingWeightPairsHaveAStrength)
{
    struct Case {
        int w1, w2, strength;
    };
    // The first row holds the pairs that scoring can produce, in either order. The second row
    // mixes weights from different strengths, or gives both sides a lead, and must be refused with
    // -1.
    const Case cases[] = {
        {2, -2, 2},  {-2, 2, 2},  {1, -1, 1},  {-1, 1, 1}, {1, 0, 0},  {0, 1, 0},  {0, 0, 0},
        {2, -1, -1}, {-1, 0, -1}, {0, -1, -1}, {2, 0, -1}, {1, 1, -1}, {2, 2, -1}, {3, -3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w1) + "," + std::to_string(c.w2));
        EXPECT_EQ(StrengthFromWeights(c.w1, c.w2), c.strength);
    }
}

TEST(PTypeScoringTest, StrengthWordsComeInTwoSets)
{
    struct Case {
        const char* strengthWord;
        const char* frequencyWord;
        int strength;
    };
    const Case cases[] = {{"strong", "always", 2}, {"moderate", "often", 1}, {"slight", "sometimes", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        EXPECT_EQ(StrengthFromWord(c.strengthWord), c.strength);
        EXPECT_EQ(FrequencyFromWord(c.frequencyWord), c.strength);
        // The sets don't mix: a word of one is unknown to the other, so callers must know which
        // kind of word they hold.
        EXPECT_EQ(StrengthFromWord(c.frequencyWord), -1);
        EXPECT_EQ(FrequencyFromWord(c.strengthWord), -1);
        EXPECT_STREQ(StrengthWord(c.strength, TRUE), c.strengthWord);
        EXPECT_STREQ(StrengthWord(c.strength, FALSE), c.frequencyWord);
    }
    // Matching is exact in case and blanks. "NO TEXT", the answer for an unknown strength, is
    // itself no strength word, so it reads back as -1.
    for (const char* other : {"Strong", "strong ", "", "NO TEXT"}) {
        EXPECT_EQ(StrengthFromWord(other), -1) << other;
        EXPECT_EQ(FrequencyFromWord(other), -1) << other;
    }
    EXPECT_EQ(StrengthFromWord(nullptr), -1);
    EXPECT_STREQ(StrengthWord(3, TRUE), "NO TEXT");
    EXPECT_STREQ(StrengthWord(3, FALSE), "NO TEXT");
    EXPECT_STREQ(StrengthWord(-1, TRUE), "NO TEXT");
}

TEST(PTypeScoringTest, StylesHaveLettersOppositesAndCriterionCodes)
{
    const char letters[] = "EISNTFJP";
    for (int style = 0; style < kStyleCount; ++style) {
        SCOPED_TRACE(style);
        EXPECT_EQ(StyleLetter(style), letters[style]);
        EXPECT_EQ(StyleFromLetter(letters[style]), style);
        EXPECT_EQ(OppositeStyle(style), style % 2 == 0 ? style + 1 : style - 1);
        // Criterion codes follow the style order without gaps, from 63 for E to 70 for P;
        // reordering the styles would shift them.
        EXPECT_EQ(CriterionCodeOfStyle(style), 63 + style);
    }
    for (int outside : {-1, 8, 9}) {
        EXPECT_EQ(StyleLetter(outside), 0);
        EXPECT_EQ(OppositeStyle(outside), STYLE_NONE);
    }
    // X marks a tie in a type code and is no style. The zero character is what StyleLetter answers
    // for an index out of range, so it has to map to none.
    for (char other : {'X', 'e', 'A', '\0'})
        EXPECT_EQ(StyleFromLetter(other), STYLE_NONE) << other;
}

}   // namespace
