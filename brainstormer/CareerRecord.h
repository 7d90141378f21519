#pragma once
// One career of the career database, exactly as the 492 bytes of occ.db
// lay it out (little-endian 32-bit words). String fields hold offsets into
// the file's string pool; CareerTable resolves them.
#include <cstdint>

#include "platform/base/Types.h"

constexpr int CAREER_ID_SLOTS = 20;     // ints per id list in a record, end mark included
constexpr int CAREER_MAX_IDS = 19;      // ids before the end mark
constexpr int CAREER_STYLE_COUNT = 8;   // E I S N T F J P
constexpr int CAREER_RECORD_SIZE = 492;
constexpr int CAREER_EDUCATION_COUNT = 12;   // education indexes 0..11
constexpr int CAREER_EDUCATION_BOXES = 10;   // the filter's education check boxes

// Outlook levels of the six outlook fields.
enum OutlookLevel : int {
    OUTLOOK_VERY_HIGH = 0,
    OUTLOOK_HIGH = 1,
    OUTLOOK_LOW = 2,
    OUTLOOK_VERY_LOW = 3,
    OUTLOOK_NO_DATA = 4,
};

struct CareerRecord {
    DWORD crosswalk1;                        // pool offset; always present
    DWORD title;                             // pool offset; 0 only in the end record
    DWORD description;                       // pool offset; always present
    DWORD crosswalk2;                        // pool offset; 0 = none
    DWORD oohPath;                           // pool offset; 0 = none
    LONG stylePercent[CAREER_STYLE_COUNT];   // E I S N T F J P; all 0 = no personality data
    LONG codeIds[CAREER_ID_SLOTS];           // RIASEC ids 91..96 in code order, ended by 98
    LONG interestIds[CAREER_ID_SLOTS];       // 81..90, ended by 98
    LONG activityIds[CAREER_ID_SLOTS];
    LONG traitIds[CAREER_ID_SLOTS];
    LONG contextIds[CAREER_ID_SLOTS];
    LONG category;      // 0..16
    LONG growthLevel;   // OutlookLevel
    LONG growthPercentLevel;
    LONG openingsLevel;
    LONG earningsLevel;
    LONG unemploymentLevel;
    LONG partTimeLevel;
    LONG education;   // 0..11
    float selfEmployedPercent;
    float score;   // match score of the last search
};

static_assert(sizeof(CareerRecord) == CAREER_RECORD_SIZE, "occ.db records are 492 bytes");
static_assert(sizeof(float) == 4, "scores are 32-bit floats");
