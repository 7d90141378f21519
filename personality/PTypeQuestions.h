#pragma once
// The 80 questions of the Personality Type test and their answers, in
// question order. Each question's two answers belong to the two styles of
// one preference pair, as g_QuestionOrientation gives them: answer A to
// the style of the question's letter, answer B to its opposite. Texts are
// at most kQuestionTextMax characters; a question has no final punctuation,
// since the question screen follows it with ":".
#include "personality/PTypeScoring.h"

constexpr int kQuestionTextMax = 73;

struct QuestionEntry {
    const char* question;
    PreferenceStyle styleA;
    const char* answerA;
    PreferenceStyle styleB;
    const char* answerB;
};

extern const QuestionEntry g_QuestionTable[kQuestionCount];
