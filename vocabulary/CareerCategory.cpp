/*
 * Holds the constant table of career categories and turns a displayed category line back into its
 * row number in that table. Each row joins three id lists to the texts that describe the category.
 * The name has a second use: the lookup compares a line's leading characters with it, so changing
 * a name also changes which lines are recognized. A row's position is the category's number, since
 * the lookup returns the index at which it stops. Nothing here changes at run time, so no call has
 * to come first.
 */
#include "vocabulary/CareerCategory.h"

#include <cstring>

// Initializers are positional, so a field added in the middle of the struct needs a value at the
// same place in every row. The ints after ATTR_END are zero-filled by the language, so a reader
// must stop at the mark instead of running through all 40. The longest lists here hold ten ids
// plus the mark; 39 is the limit. The ids are not in ascending order, which rules out a binary
// search. Adjacent string literals join, so a comma missing after a description would merge it
// with the examples. The "Not in a category" row must stay last, at index 16.
const CareerCategory g_CareerCategories[CAREER_CATEGORY_ROWS] = {
    {{16, 17, 20, 14, ATTR_END},
     {32, ATTR_END},
     {ATTR_END},
     0,
     "Analytical",
     "Occupations that involve analyzing information or data, summarizing findings, and making recommendations.  "
     "Examples include inspectors, appraisers, analysts, and accountants.",
     "inspector, appraiser, analyst, accountant"},
    {{13, 17, 14, ATTR_END},
     {31, 48, 37, 38, ATTR_END},
     {39, 62, 57, ATTR_END},
     0,
     "Creative",
     "Occupations that involve creative expression in the literary, visual, or performing arts.  Examples include "
     "writers, artists, musicians, and performers.",
     "writer, artist, musician, performer"},
    {{13, 16, 17, 14, 25, 29, ATTR_END},
     {31, 46, 33, ATTR_END},
     {ATTR_END},
     0,
     "Design",
     "Occupations that involve designing solutions to practical problems. Examples include engineers, architects, and "
     "urban planners.",
     "engineer, architect, urban planner"},
    {{16, 14, ATTR_END},
     {32, ATTR_END},
     {58, ATTR_END},
     0,
     "General Detail",
     "Occupations that involve clearly defined activities requiring organization, accuracy, and close attention to "
     "detail.  Examples include librarians, pharmacists, and medical records technicians.",
     "librarian, pharmacist, medical records technician"},
    {{13, 20, 14, 21, 23, 26, 29, ATTR_END},
     {40, 52, 43, 31, 47, 48, 32, 33, 44, 36, ATTR_END},
     {39, 62, 28, 60, ATTR_END},
     0,
     "Entrepreneurial",
     "Entrepreneurs, involved in originating, building, and managing  a business or enterprise.",
     "entrepreneur"},
    {{17, 19, 21, 15, 22, 30, ATTR_END},
     {52, 31, 35, 48, 32, 33, 44, ATTR_END},
     {62, 60, ATTR_END},
     0,
     "Academic",
     "College and university faculty, involved in academic activities including teaching and research.",
     "college or university faculty member"},
    {{16, 20, 14, 27, 18, 15, 29, 30, ATTR_END},
     {52, 43, 48, 32, 44, 42, ATTR_END},
     {59, 62, 28, 60, ATTR_END},
     0,
     "Medical Practice",
     "Occupations that focus on diagnosing and treating health problems.  Examples include physicians, dentists, "
     "dieticians, and veterinarians.",
     "physician, dentist, dietician, veterinarian"},
    {{16, 20, 27, 18, 21, 15, 22, 29, ATTR_END},
     {52, 37, 33, 44, 42, ATTR_END},
     {59, 28, 60, ATTR_END},
     0,
     "Helping",
     "Occupations that focus on assisting, caring for, and helping people.  Examples include therapists, "
     "psychologists, counselors, and nurses.",
     "therapist, psychologist, counselor, nurse"},
    {{20, 21, 22, 26, ATTR_END},
     {40, 52, 43, 47, 48, 44, ATTR_END},
     {60, ATTR_END},
     0,
     "Leading and Influencing",
     "Occupations that focus on leading and influencing others.  Examples include lobbyists, fund raisers, public "
     "relations specialists, and executives.",
     "lobbyist, fund raiser, public relations specialist, executive"},
    {{16, 20, 14, 27, 15, 23, 26, 29, 30, ATTR_END},
     {40, 52, 43, 48, 37, 32, 33, 44, 36, ATTR_END},
     {39, 62, 28, 60, ATTR_END},
     0,
     "Legal Practice",
     "Occupations that focus on the practice of law.  Examples include lawyers, judges, and paralegals.",
     "lawyer, judge, paralegal"},
    {{24, 20, 21, 15, 22, 23, 29, ATTR_END},
     {40, 52, 43, 48, 32, 44, ATTR_END},
     {28, 60, ATTR_END},
     0,
     "Managerial/Administrative",
     "Occupations that involve management and administration activities.  Examples include managers, administrators, "
     "and curators.",
     "manager, administrator, curator"},
    {{16, 20, 14, 29, ATTR_END},
     {44, ATTR_END},
     {60, ATTR_END},
     0,
     "Problem Solving",
     "Occupations that focus on problem solving.  Examples include consultants, systems analysts, intelligence "
     "specialists, and operations research analysts.",
     "consultant, systems analyst, intelligence specialist"},
    {{13, 16, 17, 14, ATTR_END},
     {31, 35, 48, 46, 37, 33, ATTR_END},
     {62, ATTR_END},
     0,
     "Research",
     "Occupations that involve research.  Examples include biologists, astronomers, historians, and mathematicians.",
     "biologist, astronomer, historian, mathematician"},
    {{27, 15, 22, 23, 26, 30, ATTR_END},
     {40, 52, 43, 47, 48, 46, 32, 33, 44, 36, ATTR_END},
     {39, 62, 28, 60, ATTR_END},
     0,
     "Sales",
     "Occupations that involve sales activities, including persuading others and negotiating.  Examples include sales "
     "representatives, real estate agents, buyers, and security traders.",
     "sales representative, real estate agent, buyer, security trader"},
    {{27, 18, 19, 21, 15, 22, 30, ATTR_END},
     {52, 31, 48, 37, 32, 33, 44, 42, ATTR_END},
     {59, 28, 60, ATTR_END},
     0,
     "Teaching",
     "Occupations that focus on teaching and instructing.  Examples include teachers, employee training specialists, "
     "and park naturalists.",
     "teacher, employee training specialist, park naturalist"},
    {{16, 14, 25, ATTR_END},
     {41, 32, ATTR_END},
     {58, ATTR_END},
     0,
     "Technical Detail",
     "Occupations that involve operating or working with systems or equipment, requiring accuracy and close attention "
     "to detail.  Examples include technicians, pilots, dental hygienists, and surveyors.",
     "technician, pilot, dental hygienist, surveyor"},
    {{ATTR_END}, {ATTR_END}, {ATTR_END}, 0, "Not in a category", "", ""},
};

// Tries the named rows in table order and returns the first that fits, so an earlier row wins over
// a later one.
int CategoryFromListText(const char* text)
{
    // strspn must not be given a null pointer, so null is answered here, with the same result as a
    // line that names no category.
    if (!text)
        return CAREER_CATEGORY_NONE;
    // The longest beginning made only of characters of the name; for the
    // lines the category lists show, it reaches the "..." just for the
    // name that begins the line.
    for (int i = 0; i < CAREER_CATEGORY_COUNT; ++i) {
        // strspn tests membership in the name's set of characters, not their order. For
        // "Academic...", row 0 ("Analytical") accepts A, c, a and stops at d, giving 3; row 5
        // accepts all eight letters, giving 8. A new name must therefore not be spelled wholly
        // from the letters of an earlier one, or the earlier row would take its lines.
        const std::size_t run = std::strspn(text, g_CareerCategories[i].name);
        // No name contains a '.', so the run cannot pass the dots. It ends at the terminator at
        // the latest, which keeps the index inside the string: empty text gives run 0 and no
        // match.
        if (text[run] == '.')
            return i;
    }
    // This value is itself a valid row index, so a caller can index the table with any result.
    return CAREER_CATEGORY_NONE;
}
