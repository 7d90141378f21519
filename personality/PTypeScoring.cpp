/*
 * Turns questionnaire answers into scores, a type code, possible types and criterion weights,
 * using free functions over constant tables that keep no state between calls. EvaluateTest looks
 * up the two styles of each question, adds the points of its answer to one of them and derives the
 * code from the totals. The possible types and the pair weights are computed separately from those
 * scores. Throughout, a pair is an even style index and the odd one after it, so the letters, the
 * orientation string and the loops all depend on the PreferenceStyle order.
 */
#include "personality/PTypeScoring.h"

#include <cstdlib>
#include <cstring>

#include "vocabulary/AttrTables.h"

namespace {
// Indexed by PreferenceStyle, so its order must follow the enum.
const char kLetters[] = "EISNTFJP";
// In both word lists the position is the strength; WordIndex and StrengthWord rely on the same
// ascending order.
const char* const kStrengthWords[] = {"slight", "moderate", "strong"};
const char* const kFrequencyWords[] = {"sometimes", "often", "always"};

int WordIndex(const char* word, const char* const words[3])
{
    // strcmp needs a real string, so null is answered like an unknown word.
    if (!word)
        return -1;
    for (int strength = 0; strength < 3; ++strength)
        if (std::strcmp(word, words[strength]) == 0)
            return strength;
    return -1;
}
}   // namespace

const char g_QuestionOrientation[kQuestionCount + 1] =
    "FJISFPISFJINFJINFJESTPINTPISTPESTJENFPENFJISTJESFPENTPENTJINTPENTPENFJISFPESTJIS";

int ValidAnswer(int value) { return value >= kAnswerUnanswered && value <= kAnswerStrongB ? value : kAnswerUnanswered; }

char StyleLetter(int style) { return style >= 0 && style < kStyleCount ? kLetters[style] : 0; }

PreferenceStyle StyleFromLetter(char letter)
{
    for (int style = 0; style < kStyleCount; ++style)
        if (kLetters[style] == letter)
            return static_cast<PreferenceStyle>(style);
    return STYLE_NONE;
}

PreferenceStyle OppositeStyle(int style)
{
    // Flipping the lowest bit swaps the partners of a pair: 4 (T) becomes 5 (F), and 5 becomes 4.
    return style >= 0 && style < kStyleCount ? static_cast<PreferenceStyle>(style ^ 1) : STYLE_NONE;
}

// The style is used directly as the row number, so the first eight rows of g_StyleTable must stand
// in PreferenceStyle order.
int CriterionCodeOfStyle(int style) { return style >= 0 && style < kStyleCount ? g_StyleTable[style].id : ATTR_END; }

// The index is not checked; callers must pass 0..79.
PreferenceStyle QuestionStyleA(int question) { return StyleFromLetter(g_QuestionOrientation[question]); }

PreferenceStyle QuestionStyleB(int question) { return OppositeStyle(QuestionStyleA(question)); }

PreferenceStyle GetAnswerScore(int answer, PreferenceStyle styleA, PreferenceStyle styleB, int* points)
{
    switch (answer) {
    case 0: *points = 2; return styleA;
    case 1: *points = 1; return styleA;
    case 3: *points = 1; return styleB;
    case 4: *points = 2; return styleB;
    // Position 2 and unanswered both end here and favour neither style.
    default: *points = 0; return STYLE_NONE;
    }
}

BOOL EvaluateTest(const int answers[kQuestionCount], PreferenceScores& scores, CString& typeCode, CTime& evaluated)
{
    scores = PreferenceScores();
    // Completeness is checked before any point is added, so a FALSE return leaves all scores at
    // zero.
    for (int q = 0; q < kQuestionCount; ++q) {
        if (answers[q] == kAnswerUnanswered) {
            typeCode.Empty();
            return FALSE;
        }
    }
    for (int q = 0; q < kQuestionCount; ++q) {
        int points = 0;
        const PreferenceStyle style = GetAnswerScore(answers[q], QuestionStyleA(q), QuestionStyleB(q), &points);
        // STYLE_NONE is 8, one past the last score, so it must not be used as an index.
        if (style != STYLE_NONE)
            scores[style] = static_cast<WORD>(scores[style] + points);
    }
    typeCode = ComputeTypeLetters(scores);
    evaluated = CTime::GetCurrentTime();
    return TRUE;
}

CString ComputeTypeLetters(const PreferenceScores& scores)
{
    char letters[kPairCount];
    for (int pair = 0; pair < kPairCount; ++pair) {
        const int first = 2 * pair;
        const int second = first + 1;
        if (scores[first] > scores[second])
            letters[pair] = kLetters[first];
        else if (scores[first] < scores[second])
            letters[pair] = kLetters[second];
        else
            letters[pair] = 'X';
    }
    CString code;
    code.Format("%c%c%c%c", letters[0], letters[1], letters[2], letters[3]);
    return code;
}

void PairPossibleLetters(int first, int second, const PreferenceScores& scores, char out[3])
{
    const int a = scores[first];
    const int b = scores[second];
    if (b < a) {
        out[0] = StyleLetter(first);
        // Scores of 12 and 9 differ by 3 and keep both letters; 13 and 9 keep only the first. The
        // 0 also tells ListPossibleTypes that there is no second choice.
        out[1] = a - b <= 3 ? StyleLetter(second) : 0;
    } else {
        out[0] = StyleLetter(second);
        out[1] = b - a <= 3 ? StyleLetter(first) : 0;
    }
    out[2] = a != b ? 1 : 0;
}

int ListPossibleTypes(const PreferenceScores& scores, PossibleType rows[kMaxPossibleTypes])
{
    char letters[kPairCount][3];
    bool anyTie = false;
    for (int pair = 0; pair < kPairCount; ++pair) {
        PairPossibleLetters(2 * pair, 2 * pair + 1, scores, letters[pair]);
        anyTie = anyTie || letters[pair][2] == 0;
    }
    // One or two letters per pair multiply to between 1 and 16 rows, which is what the caller's
    // array must hold.
    auto choices = [&](int pair) { return letters[pair][1] != 0 ? 2 : 1; };
    int count = 0;
    for (int a = 0; a < choices(0); ++a)
        for (int b = 0; b < choices(1); ++b)
            for (int c = 0; c < choices(2); ++c)
                for (int d = 0; d < choices(3); ++d) {
                    PossibleType& row = rows[count];
                    row.code[0] = letters[0][a];
                    row.code[1] = letters[1][b];
                    row.code[2] = letters[2][c];
                    row.code[3] = letters[3][d];
                    row.code[4] = 0;
                    // Row 0 takes the first letter of each pair, the one with the larger score. On
                    // a tie that letter is merely the second style's, so no row is marked.
                    row.mostLikely = count == 0 && !anyTie ? 1 : 0;
                    ++count;
                }
    return count;
}

int ComparePairScores(int first, int second, int* weightFirst, int* weightSecond, const PreferenceScores& scores)
{
    const int a = scores[first];
    const int b = scores[second];
    const int d = std::abs(a - b);
    int larger = 0;
    int smaller = 0;
    int strength = 0;
    // The thresholds are tested from the top down. Scores of 25 and 9 differ by 16, giving +1/-1
    // and strength 1; 20 and 10 differ by 10, giving +1/0 and strength 0.
    if (d >= 30) {
        larger = 2;
        smaller = -2;
        strength = 2;
    } else if (d >= 14) {
        larger = 1;
        smaller = -1;
        strength = 1;
    } else if (d >= 1) {
        larger = 1;
    }
    *weightFirst = a > b ? larger : smaller;
    *weightSecond = a > b ? smaller : larger;
    if (d == 0)
        *weightFirst = *weightSecond = 0;
    return strength;
}

void PairWeights(const PreferenceScores& scores, int weights[kStyleCount])
{
    for (int first = 0; first < kStyleCount; first += 2)
        ComparePairScores(first, first + 1, &weights[first], &weights[first + 1], scores);
}

int StrengthFromWord(const char* word) { return WordIndex(word, kStrengthWords); }

int FrequencyFromWord(const char* word) { return WordIndex(word, kFrequencyWords); }

const char* StrengthWord(int strength, BOOL strengthSet)
{
    if (strength < 0 || strength > 2)
        return "NO TEXT";
    return strengthSet ? kStrengthWords[strength] : kFrequencyWords[strength];
}

void WeightsFromStrength(int chosen, int strength, int first, int second, int* weightFirst, int* weightSecond)
{
    // These pairs match what ComparePairScores yields for strengths 0 to 2, so weights from a
    // chosen type can equal those from a scored test.
    static const int kWinner[] = {1, 1, 2};
    static const int kLoser[] = {0, -1, -2};
    if (strength < 0 || strength > 2)
        return;
    if (chosen == first) {
        *weightFirst = kWinner[strength];
        *weightSecond = kLoser[strength];
    } else if (chosen == second) {
        *weightSecond = kWinner[strength];
        *weightFirst = kLoser[strength];
    }
}

int StrengthFromWeights(int weightFirst, int weightSecond)
{
    // Sorting the two weights first makes the result independent of which style won: (-1, 1) and
    // (1, -1) both give 1.
    const int high = weightFirst > weightSecond ? weightFirst : weightSecond;
    const int low = weightFirst > weightSecond ? weightSecond : weightFirst;
    if (high == 2 && low == -2)
        return 2;
    if (high == 1 && low == -1)
        return 1;
    // A tied pair reads as strength 0, just like a slight preference, so the strength alone does
    // not tell them apart.
    if ((high == 1 && low == 0) || (high == 0 && low == 0))
        return 0;
    return -1;
}
