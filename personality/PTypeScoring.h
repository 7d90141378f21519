#pragma once
// Scoring of the Personality Type test: 80 forced-choice questions, each
// answered on a five-position scale between two answers that belong to the
// two styles of one preference pair, become eight preference scores, a
// four-letter type (X where a pair is tied), the list of types within
// three points, and eight weights for the career criteria. The X-Type (a
// type the user picks with a strength per pair) is described by the same
// weights.
#include "platform/base/String.h"
#include "platform/base/Time.h"
#include "platform/base/Types.h"

// The eight preference styles in pair order; the first style of a pair has
// the even index.
enum PreferenceStyle : int {
    STYLE_E = 0,
    STYLE_I = 1,
    STYLE_S = 2,
    STYLE_N = 3,
    STYLE_T = 4,
    STYLE_F = 5,
    STYLE_J = 6,
    STYLE_P = 7,
    STYLE_NONE = 8,
};

constexpr int kStyleCount = 8;
constexpr int kPairCount = 4;
constexpr int kQuestionCount = 80;

// Answer values: unanswered, or the scale position from answer A (0) to
// answer B (4).
constexpr int kAnswerUnanswered = -1;
constexpr int kAnswerStrongA = 0;
constexpr int kAnswerEqual = 2;
constexpr int kAnswerStrongB = 4;

// The value a stored answer stands for: itself when it is -1..4, else
// unanswered.
int ValidAnswer(int value);

// Eight scores 0..40 in PreferenceStyle order.
struct PreferenceScores {
    WORD score[kStyleCount] = {};

    WORD& operator[](int style) { return score[style]; }
    WORD operator[](int style) const { return score[style]; }
    friend bool operator==(const PreferenceScores&, const PreferenceScores&) = default;
};

// One row of the possible-types list.
struct PossibleType {
    char code[5];     // four letters and NUL
    int mostLikely;   // 1 for the one clear type, else 0
};
constexpr int kMaxPossibleTypes = 16;

// Letter of style 0..7 ('E' ... 'P'); 0 for any other index.
char StyleLetter(int style);
// Style of a letter ('E' ... 'P', upper case only); STYLE_NONE otherwise.
PreferenceStyle StyleFromLetter(char letter);
// The other style of the pair; STYLE_NONE outside 0..7.
PreferenceStyle OppositeStyle(int style);
// The criterion code of style 0..7: the id of its row in g_StyleTable
// (ATTR_END for any other index).
int CriterionCodeOfStyle(int style);

// Style of answer A of each question, question 1 first; answer B always
// belongs to the opposite style. Questions 1, 5, 9 ... are T/F, 2, 6 ...
// J/P, 3, 7 ... E/I and 4, 8 ... S/N; each style is answer A in ten of
// its pair's twenty questions. These decide the scores, whatever the
// questions' wording.
extern const char g_QuestionOrientation[kQuestionCount + 1];
// The styles of answer A and answer B of question index 0..79.
PreferenceStyle QuestionStyleA(int question);
PreferenceStyle QuestionStyleB(int question);

// The style an answer favours (STYLE_NONE for "equal", unanswered or any
// other value) and its points (0, 1 or 2).
PreferenceStyle GetAnswerScore(int answer, PreferenceStyle styleA, PreferenceStyle styleB, int* points);

// Scores the 80 answers. FALSE with zero scores and an empty type when a
// question is unanswered; else TRUE with the scores, the type code and
// the time of evaluation (now). The time stays as it was on FALSE.
BOOL EvaluateTest(const int answers[kQuestionCount], PreferenceScores& scores, CString& typeCode, CTime& evaluated);

// The type code: per pair E/I, S/N, T/F, J/P the letter of the larger
// score, 'X' on a tie.
CString ComputeTypeLetters(const PreferenceScores& scores);

// The letters one pair allows: out[0] the letter of the larger score (the
// second style's on a tie), out[1] the other letter when the scores lie
// within three points of each other, else 0; out[2] 1 when the scores
// differ, 0 on a tie.
void PairPossibleLetters(int first, int second, const PreferenceScores& scores, char out[3]);

// Every type the scores allow, E/I varying slowest; the first row is the
// most likely one only when no pair is tied. Returns the row count (1..16).
int ListPossibleTypes(const PreferenceScores& scores, PossibleType rows[kMaxPossibleTypes]);

// Weights of one pair from its two scores, by the difference d: 0 gives
// 0/0, 1..13 gives +1/0, 14..29 +1/-1, 30 and more +2/-2 (larger/smaller).
// Returns the strength: 0 for d below 14, 1 below 30, else 2.
int ComparePairScores(int first, int second, int* weightFirst, int* weightSecond, const PreferenceScores& scores);
// The weights of all four pairs, in PreferenceStyle order.
void PairWeights(const PreferenceScores& scores, int weights[kStyleCount]);

// Strength of a word: "strong" 2, "moderate" 1, "slight" 0; -1 for any
// other text.
int StrengthFromWord(const char* word);
// Strength of a word: "always" 2, "often" 1, "sometimes" 0; -1 otherwise.
int FrequencyFromWord(const char* word);
// The word of strength 0..2, from the strength set when strengthSet is
// TRUE, else from the frequency set; "NO TEXT" for any other strength.
const char* StrengthWord(int strength, BOOL strengthSet);

// Weights of the pair (first, second) when chosen (one of the two) holds
// with the strength: 0 gives winner +1, loser 0; 1 gives +1/-1; 2 gives
// +2/-2. Any other strength, or a chosen style outside the pair, leaves
// both weights as they are.
void WeightsFromStrength(int chosen, int strength, int first, int second, int* weightFirst, int* weightSecond);
// The strength two pair weights stand for: 2 for {2, -2}, 1 for {1, -1},
// 0 for (1, 0), (0, 1) and (0, 0); -1 for anything else.
int StrengthFromWeights(int weightFirst, int weightSecond);
