/*
 * Pins the fixed wording that careers are described with, and the link between an outlook field,
 * its group of texts and the record member holding its level. Both tests walk tables whose order
 * must agree with the indexes the lookup functions take, so reordering either side makes them
 * fail. Indexes outside the tables are tried as well.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "brainstormer/CareerTexts.h"

namespace {

TEST(CareerTextsTest, OutlookTextsAreGroupedByFieldInTheirStoredOrder)
{
    // The first text of each group names what the field measures; the
    // fifth (no data) is empty.
    struct Case {
        OutlookField field;
        // A pointer to member lets one loop set a different level in each case and read it back
        // through GetOutlookLevel.
        LONG CareerRecord::*member;
        const char* level0;
    };
    const Case cases[] = {
        {OUTLOOK_FIELD_GROWTH, &CareerRecord::growthLevel, "greater than 318,000 jobs gained from 1994-2005"},
        {OUTLOOK_FIELD_GROWTH_PERCENT, &CareerRecord::growthPercentLevel,
         "greater than 22.6% increase in jobs from 1994-2005"},
        {OUTLOOK_FIELD_UNEMPLOYMENT, &CareerRecord::unemploymentLevel,
         "greater than 8.2% of workers will become unemployed"},
        {OUTLOOK_FIELD_PART_TIME, &CareerRecord::partTimeLevel,
         "greater than 23.7% of workers work fewer than 35 hours per week"},
        {OUTLOOK_FIELD_EARNINGS, &CareerRecord::earningsLevel,
         "median earnings greater than $30,700 a year as a full-time worker"},
        {OUTLOOK_FIELD_OPENINGS, &CareerRecord::openingsLevel, "greater than 67,000 job openings yearly"},
    };
    // All levels start at 0 and just the tested one is set to 3, so a lookup that read another
    // member would return 0. The level is put back to 0 before the next case.
    CareerRecord record{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level0);
        EXPECT_STREQ(GetOutlookText(c.field, 0), c.level0);
        EXPECT_STREQ(g_OutlookTexts[c.field][0], c.level0);
        for (int level = 1; level < OUTLOOK_NO_DATA; ++level)
            EXPECT_STRNE(GetOutlookText(c.field, level), "");
        EXPECT_STREQ(GetOutlookText(c.field, OUTLOOK_NO_DATA), "");
        record.*c.member = 3;
        EXPECT_EQ(GetOutlookLevel(record, c.field), 3);
        record.*c.member = 0;
    }
    EXPECT_STREQ(GetOutlookText(OUTLOOK_FIELD_PART_TIME, 1),
                 "16.8 - 32.3% of workers work fewer than 35 hours per week");
    EXPECT_STREQ(GetOutlookLevelName(OUTLOOK_VERY_HIGH), "Very High...");
    EXPECT_STREQ(GetOutlookLevelName(OUTLOOK_VERY_LOW), "Very Low...");
    EXPECT_STREQ(GetOutlookLevelName(OUTLOOK_NO_DATA), "--");
    // A level outside the table gets the same name as missing data.
    EXPECT_STREQ(GetOutlookLevelName(7), "--");
}

TEST(CareerTextsTest, EducationExplanationsOpenWithTheRequirementAndSpaceSentencesByTwo)
{
    // Indexed by education code. A null entry marks a code without a requirement, whose label is
    // "--" and whose explanation is empty.
    const char* requirement[CAREER_EDUCATION_COUNT] = {
        "Work experience in a related occupation plus a bachelor's or higher degree is generally required.",
        "A bachelor's degree is generally required.",
        "Long-term on-the-job training is generally required.",
        "A master's degree is generally required.",
        "Short-term on-the-job training is generally required.",
        "Postsecondary vocational training is generally required.",
        "A doctoral degree is generally required.",
        "A first professional degree is generally required.",
        nullptr,
        "An associate's degree is generally required.",
        "Work experience in a related occupation is generally required.",
        nullptr,
    };
    for (int i = 0; i < CAREER_EDUCATION_COUNT; ++i) {
        SCOPED_TRACE(GetEducationLabel(i));
        const std::string text = GetEducationExplanation(i);
        if (!requirement[i]) {
            EXPECT_EQ(text, "");
            EXPECT_STREQ(GetEducationLabel(i), "--");
            continue;
        }
        // Searching backwards from position 0 succeeds just when the text starts with the
        // requirement and two spaces.
        EXPECT_EQ(text.rfind(std::string(requirement[i]) + "  ", 0), 0u);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '.');
        // Visits each period except a final one and expects exactly two spaces after it. An
        // abbreviation such as "e.g." inside an explanation would fail here, as its first period
        // is followed by a letter.
        for (std::size_t dot = text.find('.'); dot != std::string::npos && dot + 1 < text.size();
             dot = text.find('.', dot + 1)) {
            SCOPED_TRACE(text.substr(0, dot + 1));
            EXPECT_EQ(text.compare(dot + 1, 2, "  "), 0);
            EXPECT_NE(text[dot + 3], ' ');
        }
    }
    EXPECT_STREQ(GetEducationLabel(7), "First professional degree (e.g., M.D., J.D.)...");
    EXPECT_STREQ(GetEducationExplanation(-1), "");
}

}   // namespace
