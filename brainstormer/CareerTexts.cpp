/*
 * Holds the fixed wording for a career's outlook levels and education index, together with the
 * range-checked lookups into it. GetOutlookLevel picks one stored level out of a CareerRecord;
 * that number then goes to GetOutlookLevelName for the short name or, with the same field, to
 * GetOutlookText for the explanation. The education lookups take an index and read two parallel
 * tables. Nothing here changes at run time, and the returned pointers refer to static text that
 * callers must not free.
 */
#include "brainstormer/CareerTexts.h"

// Runs from the highest level, 0, down to 3, with the no-data entry last; the order must match the
// columns of g_OutlookTexts. A const array has internal linkage by default, so the header's extern
// declaration must be seen first for other sources to link to it.
const char* const g_OutlookLevelNames[OUTLOOK_LEVEL_COUNT] = {
    "Very High...", "High...", "Low...", "Very Low...", "--",
};

// Rows follow OutlookField and columns follow the level, so reordering the enum alone would attach
// the wrong explanations. Level 0 means the highest figure, not the best prospect: in the
// unemployment row it is the largest share of workers losing their jobs.
const char* const g_OutlookTexts[OUTLOOK_FIELD_COUNT][OUTLOOK_LEVEL_COUNT] = {
    {"greater than 318,000 jobs gained from 1994-2005", "98,000 - 318,000 jobs gained from 1994-2005",
     "14,000 - 98,000 jobs gained from 1994-2005", "less than 14,000 jobs gained or lost from 1994-2005", ""},
    {"greater than 22.6% increase in jobs from 1994-2005", "14.6% - 22.6% increase in jobs from 1994-2005",
     "4.2% - 14.6% increase in jobs from 1994-2005", "less than 4.2% increase or decrease in jobs from 1994-2005", ""},
    {"greater than 8.2% of workers will become unemployed", "5.2% - 8.2% of workers will become unemployed",
     "2.8% - 5.2% of workers will become unemployed", "less than 2.8% of workers will become unemployed", ""},
    {"greater than 23.7% of workers work fewer than 35 hours per week",
     "16.8 - 32.3% of workers work fewer than 35 hours per week",
     "7.5 - 16.8% of workers work fewer than 35 hours per week",
     "less than 7.5% of workers work fewer than 35 hours per week", ""},
    {"median earnings greater than $30,700 a year as a full-time worker",
     "median earnings of $22,000 - $30,700 a year as a full-time worker",
     "median earnings of $16,800 - $22,000 a year as a full-time worker",
     "median earnings less than $16,800 a year as a full-time worker", ""},
    {"greater than 67,000 job openings yearly", "27,800 - 67,000 job openings yearly",
     "9,000 - 27,800 job openings yearly", "less than 9,000 job openings yearly", ""},
};

// The index is a code, not a ranking: 6 is a doctoral degree while 9 is an associate's degree.
// Leaving out an initializer would still compile and would put a null pointer at the end.
const char* const g_EducationLabels[CAREER_EDUCATION_COUNT] = {
    "Work experience plus bachelor's or higher degree...",
    "Bachelor's degree...",
    "Long-term on-the-job training...",
    "Master's degree...",
    "Short-term on-the-job training...",
    "Postsecondary vocational training...",
    "Doctoral degree...",
    "First professional degree (e.g., M.D., J.D.)...",
    "--",
    "Associate's degree...",
    "Work experience in a related occupation...",
    "--",
};

// Entry i must describe the same education as g_EducationLabels[i]. Adjacent literals join into
// one string, so only a comma ends an entry; dropping one would merge two paragraphs and shift the
// later ones by an index. Pieces that continue end in a space because joining adds none.
const char* const g_EducationExplanations[CAREER_EDUCATION_COUNT] = {
    // 0
    "Work experience in a related occupation plus a bachelor's or higher degree is generally required.  "
    "Most workers first complete a degree and then spend several years in a related job before they move into "
    "this one.  Many of these occupations are managerial, and the experience is often gained in a lower-level "
    "position in the same field.",
    // 1
    "A bachelor's degree is generally required.  "
    "A bachelor's degree usually takes four years of full-time study at a college or university.  "
    "Students take courses in a major field along with general courses in the arts and sciences.",
    // 2
    "Long-term on-the-job training is generally required.  "
    "Workers learn the occupation over more than a year of training on the job, often combined with classroom "
    "instruction.  Formal apprenticeships, which can last four or five years, are common in these occupations.",
    // 3
    "A master's degree is generally required.  "
    "A master's degree usually takes one or two years of full-time study beyond a bachelor's degree.  "
    "Programs combine advanced courses with research, a thesis or supervised practical work.",
    // 4
    "Short-term on-the-job training is generally required.  "
    "Workers learn what they need to know within about a month, usually by working beside an experienced "
    "worker.  No education beyond high school is usually expected.",
    // 5
    "Postsecondary vocational training is generally required.  "
    "Programs at vocational schools, technical institutes and community colleges last from a few weeks to more "
    "than a year and lead to a certificate or diploma.  Some of these occupations also require a license, "
    "which is granted after an examination.",
    // 6
    "A doctoral degree is generally required.  "
    "A doctoral degree usually takes at least three years of full-time study beyond a bachelor's degree.  "
    "Students complete advanced courses and original research, which they present in a dissertation.",
    // 7
    "A first professional degree is generally required.  "
    "A professional degree, such as one in medicine, dentistry or law, takes at least two years of study "
    "beyond a bachelor's degree, and most take three or four.  Graduates usually must also pass a licensing "
    "examination before they may practice.",
    // 8: no data
    "",
    // 9
    "An associate's degree is generally required.  "
    "An associate's degree usually takes two years of full-time study at a community or junior college.  "
    "Programs often combine general courses with training for a particular occupation.",
    // 10
    "Work experience in a related occupation is generally required.  "
    "Workers usually enter these occupations after gaining skills and experience in another job, often with "
    "the same employer.  Supervisors and some skilled workers are typical examples.",
    // 11: no data
    "",
};

const char* GetOutlookLevelName(int level)
{
    // A level of -1 or 7 is redirected to the no-data entry and so gives "--".
    if (level < 0 || level >= OUTLOOK_LEVEL_COUNT)
        level = OUTLOOK_NO_DATA;
    return g_OutlookLevelNames[level];
}

const char* GetOutlookText(int field, int level)
{
    // Both indexes are checked before either is used. Field 4 with level 2 reads the fifth row,
    // third column: earnings of $16,800 - $22,000.
    if (field < 0 || field >= OUTLOOK_FIELD_COUNT || level < 0 || level >= OUTLOOK_LEVEL_COUNT)
        return "";
    return g_OutlookTexts[field][level];
}

const char* GetEducationLabel(int education)
{
    // The result equals the stored no-data label, so a caller cannot tell a bad index from a
    // career without data.
    if (education < 0 || education >= CAREER_EDUCATION_COUNT)
        return "--";
    return g_EducationLabels[education];
}

const char* GetEducationExplanation(int education)
{
    if (education < 0 || education >= CAREER_EDUCATION_COUNT)
        return "";
    return g_EducationExplanations[education];
}

// The level comes back as stored in the record, without a range check; the name and text lookups
// do that check themselves.
LONG GetOutlookLevel(const CareerRecord& record, OutlookField field)
{
    switch (field) {
    case OUTLOOK_FIELD_GROWTH: return record.growthLevel;
    case OUTLOOK_FIELD_GROWTH_PERCENT: return record.growthPercentLevel;
    case OUTLOOK_FIELD_UNEMPLOYMENT: return record.unemploymentLevel;
    case OUTLOOK_FIELD_PART_TIME: return record.partTimeLevel;
    case OUTLOOK_FIELD_EARNINGS: return record.earningsLevel;
    case OUTLOOK_FIELD_OPENINGS: return record.openingsLevel;
    // There is no default label, so a compiler that warns about unhandled enumerators will point
    // here when a field is added. The count itself, or a number outside the enum cast to
    // OutlookField, ends as no data.
    case OUTLOOK_FIELD_COUNT: break;
    }
    return OUTLOOK_NO_DATA;
}
