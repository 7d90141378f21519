// The question table: its answers' styles, which decide the scores, and
// the texts' form.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "personality/PTypeQuestions.h"

namespace {

std::string Row(int q) { return "question " + std::to_string(q + 1); }

TEST(PTypeQuestionsTest, EachQuestionsAnswersBelongToThePairAndOrientationThatScoreIt)
{
    // Question k (from 1) asks about T/F when k mod 4 is 1, J/P at 2, E/I
    // at 3 and S/N at 0; answer A has the style of the orientation's k-th
    // letter, answer B the other style of the pair.
    const PreferenceStyle pairOfRest[4][2] = {
        {STYLE_S, STYLE_N}, {STYLE_T, STYLE_F}, {STYLE_J, STYLE_P}, {STYLE_E, STYLE_I}};
    const char* const orientation = "FJISFPISFJINFJINFJESTPINTPISTPESTJENFPENFJISTJESFPENTPENTJINTPENTPENFJISFPESTJIS";
    ASSERT_EQ(std::strlen(orientation), static_cast<std::size_t>(kQuestionCount));
    for (int q = 0; q < kQuestionCount; ++q) {
        SCOPED_TRACE(Row(q));
        const QuestionEntry& row = g_QuestionTable[q];
        const PreferenceStyle* pair = pairOfRest[(q + 1) % 4];
        const PreferenceStyle a = StyleFromLetter(orientation[q]);
        EXPECT_EQ(row.styleA, a);
        EXPECT_EQ(row.styleB, a == pair[0] ? pair[1] : pair[0]);
        EXPECT_TRUE(a == pair[0] || a == pair[1]);
        // The same as the scoring's own orientation.
        EXPECT_EQ(row.styleA, QuestionStyleA(q));
        EXPECT_EQ(row.styleB, QuestionStyleB(q));
    }
}

TEST(PTypeQuestionsTest, TheFirstAndThirdQuestionsReadAsTheTestHasThemWordForWord)
{
    const QuestionEntry& first = g_QuestionTable[0];
    EXPECT_STREQ(first.question, "Would you more often prefer to relate to others by");
    EXPECT_EQ(first.styleA, STYLE_F);
    EXPECT_STREQ(first.answerA, "sharing feelings");
    EXPECT_EQ(first.styleB, STYLE_T);
    EXPECT_STREQ(first.answerB, "discussing a common interest");

    const QuestionEntry& third = g_QuestionTable[2];
    EXPECT_STREQ(third.question, "Do you tend to");
    EXPECT_EQ(third.styleA, STYLE_I);
    EXPECT_STREQ(third.answerA, "proceed cautiously when you meet people and get to know them slowly");
    EXPECT_EQ(third.styleB, STYLE_E);
    EXPECT_STREQ(third.answerB, "easily meet people without hesitating to form new relationships");
}

TEST(PTypeQuestionsTest, EveryTextIsShortPlainAndEveryQuestionDifferent)
{
    std::set<std::string> questions;
    for (int q = 0; q < kQuestionCount; ++q) {
        SCOPED_TRACE(Row(q));
        const QuestionEntry& row = g_QuestionTable[q];
        for (const char* text : {row.question, row.answerA, row.answerB}) {
            ASSERT_NE(text, nullptr);
            SCOPED_TRACE(text);
            const std::string t = text;
            EXPECT_GE(t.size(), 1u);
            EXPECT_LE(t.size(), static_cast<std::size_t>(kQuestionTextMax));
            // Printable single-byte text, one blank between words.
            for (char ch : t)
                EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << static_cast<int>(ch);
            EXPECT_EQ(t.find("  "), std::string::npos);
            EXPECT_NE(t.front(), ' ');
            EXPECT_NE(t.back(), ' ');
        }
        // The screen follows the question with ":"; the answers complete it.
        const char last = std::string(row.question).back();
        EXPECT_EQ(std::strchr(".,;:?!", last), nullptr);
        EXPECT_STRNE(row.answerA, row.answerB);
        EXPECT_TRUE(questions.insert(row.question).second) << "asked twice";
    }
}

}   // namespace
