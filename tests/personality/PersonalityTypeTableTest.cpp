#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "personality/PersonalityTypeTable.h"

namespace {

const PersonalityTypeEntry& Row(int row) { return g_PersonalityTypeTable[row]; }

bool StartsWith(const char* text, const char* opening)
{
    return std::strncmp(text, opening, std::strlen(opening)) == 0;
}

bool IsJudging(PreferenceStyle style) { return style == STYLE_T || style == STYLE_F; }

TEST(PersonalityTypeTableTest, RowsHoldTheTypesInTableOrderWithTheirStyleRoles)
{
    const char* const codes[kPersonalityTypeCount] = {"ISFP", "ISFJ", "ISTP", "ISTJ", "INFP", "INFJ", "INTP", "INTJ",
                                                      "ESFP", "ESFJ", "ESTP", "ESTJ", "ENFP", "ENFJ", "ENTP", "ENTJ"};
    for (int row = 0; row < kPersonalityTypeCount; ++row) {
        const PersonalityTypeEntry& type = Row(row);
        SCOPED_TRACE(codes[row]);
        EXPECT_STREQ(type.code, codes[row]);
        EXPECT_EQ(type.cellPanel, nullptr);
        EXPECT_EQ(type.attitude, StyleFromLetter(type.code[0]));
        EXPECT_EQ(type.lifestyle, StyleFromLetter(type.code[3]));
        // Dominant and auxiliary are the two middle letters; the dominant
        // one is the style the lifestyle letter names (J: T or F, P: S or
        // N) for extraverts and the other one for introverts.
        const PreferenceStyle perceiving = StyleFromLetter(type.code[1]);
        const PreferenceStyle judging = StyleFromLetter(type.code[2]);
        const bool dominantJudges = (type.lifestyle == STYLE_J) == (type.attitude == STYLE_E);
        EXPECT_EQ(type.dominant, dominantJudges ? judging : perceiving);
        EXPECT_EQ(type.auxiliary, dominantJudges ? perceiving : judging);
        // The full name spells the four letters out.
        const char* const words[kStyleCount] = {"Extraverted", "Introverted", "Sensing",  "iNtuition",
                                                "Thinking",    "Feeling",     "Judgment", "Perception"};
        std::string name;
        for (int letter = 0; letter < 4; ++letter)
            name += std::string(letter ? " " : "") + words[StyleFromLetter(type.code[letter])];
        EXPECT_EQ(name, type.fullName);
        EXPECT_EQ(FindPersonalityType(type.code), row);
    }
}

TEST(PersonalityTypeTableTest, OnlyTheSixteenCodesAreFound)
{
    for (const char* code : {"XNTJ", "ISFX", "XXXX", "isfp", "ISF", "ISFPE", ""})
        EXPECT_EQ(FindPersonalityType(code), -1) << code;
    EXPECT_EQ(FindPersonalityType(nullptr), -1);
}

// Every text of a type, with the opening and the length its statement
// allows; each ends the statement with a full stop.
TEST(PersonalityTypeTableTest, EveryTextOpensAndEndsAsItsStatementNeedsWithinItsLength)
{
    for (const PersonalityTypeEntry& type : g_PersonalityTypeTable) {
        SCOPED_TRACE(type.code);
        struct Text {
            const char* text;
            const char* opening;
            std::size_t shortest;
            std::size_t longest;
        };
        const Text texts[] = {
            {type.dominantText, "focus on ", 141, 191},
            {type.attitudeText, "by ", 57, 123},
            {type.auxiliaryText, IsJudging(type.auxiliary) ? "come to conclusions " : "consider ", 114, 164},
        };
        for (const Text& t : texts) {
            ASSERT_NE(t.text, nullptr);
            SCOPED_TRACE(t.text);
            const std::size_t length = std::strlen(t.text);
            EXPECT_TRUE(StartsWith(t.text, t.opening));
            EXPECT_GE(length, t.shortest);
            EXPECT_LE(length, t.longest);
            EXPECT_EQ(t.text[length - 1], '.');
            // One sentence: no full stop before the end, no line break, and
            // single-byte text the description's font shows.
            EXPECT_EQ(std::strchr(t.text, '.'), t.text + length - 1);
            for (const char* c = t.text; *c; ++c)
                EXPECT_TRUE(*c >= ' ' && *c < 0x7f) << "at " << c - t.text;
        }
    }
}

TEST(PersonalityTypeTableTest, HeadingsFollowTheDominantStyleAndLifestyleTextsTheLifestyle)
{
    for (const PersonalityTypeEntry& type : g_PersonalityTypeTable) {
        SCOPED_TRACE(type.code);
        switch (type.dominant) {
        case STYLE_S:
            EXPECT_STREQ(type.attitudeHeading, "Your preferred way to take in this information is:");
            EXPECT_STREQ(type.auxiliaryHeading, "After collecting this information, you:");
            break;
        case STYLE_N:
            EXPECT_STREQ(type.attitudeHeading, "Your preferred way to develop these concepts is:");
            EXPECT_STREQ(type.auxiliaryHeading, "After developing these concepts, you:");
            break;
        default:
            EXPECT_STREQ(type.attitudeHeading,
                         "Your preferred way to come to these conclusions and reach resolution is:");
            EXPECT_STREQ(type.auxiliaryHeading, "Before making these decisions and judgments, you:");
        }
        EXPECT_STREQ(type.lifestyleText,
                     type.lifestyle == STYLE_J
                         ? "tendency to be goal-oriented, organized, and deliberate; to like planning, structure, "
                           "and following-through; and to be potentially set in your ways."
                         : "tendency to be fun-oriented, flexible, adaptable, and casual; to like spontaneity and "
                           "keeping your options open; and to be prone to procrastination.");
    }
}

TEST(PersonalityTypeTableTest, IntrovertedFeelingTypesReflectQuietly)
{
    for (const char* code : {"ISFP", "INFP"})
        EXPECT_STREQ(Row(FindPersonalityType(code)).attitudeText,
                     "by quiet reflection to help you understand your feelings.")
            << code;
}

// Two types share a text exactly when the styles that choose it agree:
// dominant and attitude for the dominant and attitude texts, dominant and
// auxiliary for the auxiliary text. So there are eight of each.
TEST(PersonalityTypeTableTest, TypesShareATextExactlyWhenItsStylesAgree)
{
    for (int a = 0; a < kPersonalityTypeCount; ++a)
        for (int b = a + 1; b < kPersonalityTypeCount; ++b) {
            const PersonalityTypeEntry& x = Row(a);
            const PersonalityTypeEntry& y = Row(b);
            SCOPED_TRACE(std::string(x.code) + " " + y.code);
            const bool sameFocus = x.dominant == y.dominant && x.attitude == y.attitude;
            EXPECT_EQ(std::strcmp(x.dominantText, y.dominantText) == 0, sameFocus);
            EXPECT_EQ(std::strcmp(x.attitudeText, y.attitudeText) == 0, sameFocus);
            EXPECT_EQ(std::strcmp(x.auxiliaryText, y.auxiliaryText) == 0,
                      x.dominant == y.dominant && x.auxiliary == y.auxiliary);
        }
}

// The four statements the description shows: heading, then the text that
// completes it; none is missing, each reads as one sentence.
TEST(PersonalityTypeTableTest, EveryTypeComposesFourCompleteStatements)
{
    for (const PersonalityTypeEntry& type : g_PersonalityTypeTable) {
        SCOPED_TRACE(type.code);
        const char* const statements[4][2] = {
            {"Most characteristic of you is your:", type.dominantText},
            {type.attitudeHeading, type.attitudeText},
            {type.auxiliaryHeading, type.auxiliaryText},
            {"In addition, you have a:", type.lifestyleText},
        };
        for (const auto& statement : statements) {
            ASSERT_NE(statement[0], nullptr);
            ASSERT_NE(statement[1], nullptr);
            const std::size_t headingLength = std::strlen(statement[0]);
            const std::size_t textLength = std::strlen(statement[1]);
            ASSERT_GT(headingLength, 0u);
            ASSERT_GT(textLength, 0u);
            EXPECT_EQ(statement[0][headingLength - 1], ':') << statement[0];
            EXPECT_TRUE(statement[1][0] >= 'a' && statement[1][0] <= 'z') << statement[1];
            EXPECT_EQ(statement[1][textLength - 1], '.') << statement[1];
        }
    }
}

}   // namespace
