#pragma once
// Texts that explain a career's outlook levels and education index: the
// level names shared by the career description and the filter, what each
// level of each outlook field means, and the education labels and
// explanations.
#include "brainstormer/CareerRecord.h"

// The outlook fields in the order their explanations are stored.
enum OutlookField : int {
    OUTLOOK_FIELD_GROWTH = 0,           // growthLevel
    OUTLOOK_FIELD_GROWTH_PERCENT = 1,   // growthPercentLevel
    OUTLOOK_FIELD_UNEMPLOYMENT = 2,     // unemploymentLevel
    OUTLOOK_FIELD_PART_TIME = 3,        // partTimeLevel
    OUTLOOK_FIELD_EARNINGS = 4,         // earningsLevel
    OUTLOOK_FIELD_OPENINGS = 5,         // openingsLevel
    OUTLOOK_FIELD_COUNT = 6,
};

constexpr int OUTLOOK_LEVEL_COUNT = 5;   // 0..3 and OUTLOOK_NO_DATA

// Names of the outlook levels, "Very High..." to "--".
extern const char* const g_OutlookLevelNames[OUTLOOK_LEVEL_COUNT];
// Six groups of five: per field, the meaning of levels 0..3 and an empty
// text for "no data".
extern const char* const g_OutlookTexts[OUTLOOK_FIELD_COUNT][OUTLOOK_LEVEL_COUNT];
extern const char* const g_EducationLabels[CAREER_EDUCATION_COUNT];
// One paragraph per education index; empty for the two "no data" indexes.
extern const char* const g_EducationExplanations[CAREER_EDUCATION_COUNT];

// Out-of-range arguments give the texts of "no data": "--" for names and
// labels, "" for explanations.
const char* GetOutlookLevelName(int level);
const char* GetOutlookText(int field, int level);
const char* GetEducationLabel(int education);
const char* GetEducationExplanation(int education);

// The career's level of one outlook field.
LONG GetOutlookLevel(const CareerRecord& record, OutlookField field);
