#pragma once
// The 16 personality types: their codes, full names, the roles their
// styles play, and the texts of the type description. The description
// dialog shows four statements, each a heading of its own that a text
// completes (with the strength word between them when the strengths are
// shown):
//   "Most characteristic of you is your:" + dominant text
//   attitude heading + attitude text
//   auxiliary heading + auxiliary text
//   "In addition, you have a:" + lifestyle text
// Types share texts by the styles that shape them: the dominant and the
// attitude texts follow the dominant style and the attitude (E, which
// turns the dominant style towards other people, or I), the headings the
// dominant style, the auxiliary text the dominant and auxiliary styles, and
// the lifestyle text the lifestyle style.
#include "personality/PTypeScoring.h"

class CSSPNCtrl;

struct PersonalityTypeEntry {
    const char* code;       // "ISFP" ...
    CSSPNCtrl* cellPanel;   // the type's cell on the type table screen while it is shown, else null
    const char* fullName;   // "Introverted Sensing Feeling Perception" ...
    PreferenceStyle dominant;
    PreferenceStyle auxiliary;
    PreferenceStyle attitude;    // the code's first letter
    PreferenceStyle lifestyle;   // the code's last letter
    const char* dominantText;    // "focus on ..."
    const char* attitudeHeading;
    const char* attitudeText;   // "by ..."
    const char* auxiliaryHeading;
    const char* auxiliaryText;   // "consider ..." or "come to conclusions ..."
    const char* lifestyleText;   // "tendency to be ..."
};

constexpr int kPersonalityTypeCount = 16;

// ISFP, ISFJ, ISTP, ISTJ, INFP, INFJ, INTP, INTJ, then the same eight with E.
// Only the cell panels change at run time.
extern PersonalityTypeEntry g_PersonalityTypeTable[kPersonalityTypeCount];

// The row of a four-letter code (exact, upper case); -1 for any other text,
// a code with X among them.
int FindPersonalityType(const char* code);
