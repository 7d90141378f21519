/*
 * Checks the career category table against a full expected copy and tests the way back from a list
 * line to its row. The expected id lists carry no end mark, so IdsOf first turns each fixed-size
 * array of the real table into a plain vector that can be compared. Expected and real rows are
 * matched by index, which makes row order part of what is checked. The lookup tests then feed
 * CategoryFromListText lines with and without the trailing dots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vocabulary/CareerCategory.h"

namespace {

// One expected row. The id lists leave out ATTR_END, and an empty list means that the mark is the
// first entry of the real array. Ids are compared in order, so {16, 14} and {14, 16} are different
// lists.
struct ExpectedCategory {
    std::vector<int> activities;
    std::vector<int> traits;
    std::vector<int> contexts;
    const char* name;
    const char* description;
    // Compared separately from the description because neither is derived from the other: the
    // Problem Solving description names four occupations, while its examples list three.
    const char* examples;
};

// The published category table, row by row.
const ExpectedCategory kExpected[CAREER_CATEGORY_ROWS] = {
    {{16, 17, 20, 14},
     {32},
     {},
     "Analytical",
     "Occupations that involve analyzing information or data, summarizing findings, and making recommendations.  "
     "Examples include inspectors, appraisers, analysts, and accountants.",
     "inspector, appraiser, analyst, accountant"},
    {{13, 17, 14},
     {31, 48, 37, 38},
     {39, 62, 57},
     "Creative",
     "Occupations that involve creative expression in the literary, visual, or performing arts.  Examples include "
     "writers, artists, musicians, and performers.",
     "writer, artist, musician, performer"},
    {{13, 16, 17, 14, 25, 29},
     {31, 46, 33},
     {},
     "Design",
     "Occupations that involve designing solutions to practical problems. Examples include engineers, architects, and "
     "urban planners.",
     "engineer, architect, urban planner"},
    {{16, 14},
     {32},
     {58},
     "General Detail",
     "Occupations that involve clearly defined activities requiring organization, accuracy, and close attention to "
     "detail.  Examples include librarians, pharmacists, and medical records technicians.",
     "librarian, pharmacist, medical records technician"},
    {{13, 20, 14, 21, 23, 26, 29},
     {40, 52, 43, 31, 47, 48, 32, 33, 44, 36},
     {39, 62, 28, 60},
     "Entrepreneurial",
     "Entrepreneurs, involved in originating, building, and managing  a business or enterprise.",
     "entrepreneur"},
    {{17, 19, 21, 15, 22, 30},
     {52, 31, 35, 48, 32, 33, 44},
     {62, 60},
     "Academic",
     "College and university faculty, involved in academic activities including teaching and research.",
     "college or university faculty member"},
    {{16, 20, 14, 27, 18, 15, 29, 30},
     {52, 43, 48, 32, 44, 42},
     {59, 62, 28, 60},
     "Medical Practice",
     "Occupations that focus on diagnosing and treating health problems.  Examples include physicians, dentists, "
     "dieticians, and veterinarians.",
     "physician, dentist, dietician, veterinarian"},
    {{16, 20, 27, 18, 21, 15, 22, 29},
     {52, 37, 33, 44, 42},
     {59, 28, 60},
     "Helping",
     "Occupations that focus on assisting, caring for, and helping people.  Examples include therapists, "
     "psychologists, counselors, and nurses.",
     "therapist, psychologist, counselor, nurse"},
    {{20, 21, 22, 26},
     {40, 52, 43, 47, 48, 44},
     {60},
     "Leading and Influencing",
     "Occupations that focus on leading and influencing others.  Examples include lobbyists, fund raisers, public "
     "relations specialists, and executives.",
     "lobbyist, fund raiser, public relations specialist, executive"},
    {{16, 20, 14, 27, 15, 23, 26, 29, 30},
     {40, 52, 43, 48, 37, 32, 33, 44, 36},
     {39, 62, 28, 60},
     "Legal Practice",
     "Occupations that focus on the practice of law.  Examples include lawyers, judges, and paralegals.",
     "lawyer, judge, paralegal"},
    {{24, 20, 21, 15, 22, 23, 29},
     {40, 52, 43, 48, 32, 44},
     {28, 60},
     "Managerial/Administrative",
     "Occupations that involve management and administration activities.  Examples include managers, administrators, "
     "and curators.",
     "manager, administrator, curator"},
    {{16, 20, 14, 29},
     {44},
     {60},
     "Problem Solving",
     "Occupations that focus on problem solving.  Examples include consultants, systems analysts, intelligence "
     "specialists, and operations research analysts.",
     "consultant, systems analyst, intelligence specialist"},
    {{13, 16, 17, 14},
     {31, 35, 48, 46, 37, 33},
     {62},
     "Research",
     "Occupations that involve research.  Examples include biologists, astronomers, historians, and mathematicians.",
     "biologist, astronomer, historian, mathematician"},
    {{27, 15, 22, 23, 26, 30},
     {40, 52, 43, 47, 48, 46, 32, 33, 44, 36},
     {39, 62, 28, 60},
     "Sales",
     "Occupations that involve sales activities, including persuading others and negotiating.  Examples include sales "
     "representatives, real estate agents, buyers, and security traders.",
     "sales representative, real estate agent, buyer, security trader"},
    {{27, 18, 19, 21, 15, 22, 30},
     {52, 31, 48, 37, 32, 33, 44, 42},
     {59, 28, 60},
     "Teaching",
     "Occupations that focus on teaching and instructing.  Examples include teachers, employee training specialists, "
     "and park naturalists.",
     "teacher, employee training specialist, park naturalist"},
    {{16, 14, 25},
     {41, 32},
     {58},
     "Technical Detail",
     "Occupations that involve operating or working with systems or equipment, requiring accuracy and close attention "
     "to detail.  Examples include technicians, pilots, dental hygienists, and surveyors.",
     "technician, pilot, dental hygienist, surveyor"},
    {{}, {}, {}, "Not in a category", "", ""},
};

// The ids of one list up to its end mark; fails when no end mark fits.
std::vector<int> IdsOf(const int (&list)[CAREER_CATEGORY_IDS])
{
    // The parameter is a reference to an array of exactly CAREER_CATEGORY_IDS entries, so its
    // length is part of the type and the loop below cannot run past the end, even when the mark is
    // absent.
    std::vector<int> ids;
    for (int i = 0; i < CAREER_CATEGORY_IDS; ++i) {
        // Entries behind the mark are not looked at. A real array that starts 16, 14, ATTR_END
        // gives {16, 14}, whatever follows.
        if (list[i] == ATTR_END)
            return ids;
        ids.push_back(list[i]);
    }
    // Records a failure without stopping the test, so the ids gathered so far are still returned
    // and the caller's comparison shows them.
    ADD_FAILURE() << "id list without end mark";
    return ids;
}

TEST(CareerCategoryTest, TableHoldsEveryRowAsPublished)
{
    // Runs over CAREER_CATEGORY_ROWS, so the closing "Not in a category" row is checked as well,
    // with its empty lists and empty texts. kExpected has the same size and needs an entry for
    // each row added to the table.
    for (int i = 0; i < CAREER_CATEGORY_ROWS; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const CareerCategory& row = g_CareerCategories[i];
        const ExpectedCategory& want = kExpected[i];
        EXPECT_EQ(IdsOf(row.activities), want.activities);
        EXPECT_EQ(IdsOf(row.traits), want.traits);
        EXPECT_EQ(IdsOf(row.contexts), want.contexts);
        // Has no counterpart in ExpectedCategory, since it must be 0 in every row.
        EXPECT_EQ(row.reserved, 0);
        EXPECT_STREQ(row.name, want.name);
        EXPECT_STREQ(row.description, want.description);
        EXPECT_STREQ(row.examples, want.examples);
    }
}

TEST(CareerCategoryTest, ListLineOfEachCategoryNameFindsItsRow)
{
    // Stops at CAREER_CATEGORY_COUNT and not at CAREER_CATEGORY_ROWS, because the lookup is meant
    // to find real categories only. The closing row's name is tried in the next test.
    for (int i = 0; i < CAREER_CATEGORY_COUNT; ++i) {
        // Builds the line from the table's own name plus three dots, the form the lookup expects.
        // The result must be i itself, so a name that matched an earlier row as well would show up
        // here.
        const std::string line = std::string(g_CareerCategories[i].name) + "...";
        SCOPED_TRACE(line);
        EXPECT_EQ(CategoryFromListText(line.c_str()), i);
    }
}

TEST(CareerCategoryTest, LineWithoutACategoryNameBeforeDotsGivesTheNoCategoryRow)
{
    const struct {
        const char* text;
        // The index into g_CareerCategories that the text must lead to, or CAREER_CATEGORY_NONE
        // when it names no category.
        int row;
    } cases[] = {
        {"Analytical...", 0},
        {"Problem Solving...", 11},
        {"Analytical", CAREER_CATEGORY_NONE},   // no dots after the name
        {"Problem Solving", CAREER_CATEGORY_NONE},
        {"Problem Solving ...", 11},     // the space occurs in the name
        {"---", CAREER_CATEGORY_NONE},   // an eliminated line
        {"", CAREER_CATEGORY_NONE},
        {"Not in a category...", CAREER_CATEGORY_NONE},   // row 16 is never an answer
        {"Analytic...", 0},                               // a shortened name still matches
        {"Sales 87%", CAREER_CATEGORY_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CategoryFromListText(c.text), c.row);
    }
    // A null pointer is accepted and gives the same answer as an empty text.
    EXPECT_EQ(CategoryFromListText(nullptr), CAREER_CATEGORY_NONE);
}

}   // namespace
