#pragma once
// The analysis's score scale, its liked/neutral/disliked test and the text
// of one result line. The results printout uses them on the account's
// score arrays as well, so they depend on nothing but the base layer.
#include "platform/base/String.h"
#include "platform/base/Types.h"

// An average on the 1-5 scale as a score of -2 to +2: average - 3.
float RatingToScore(float average);

// 1 liked (value >= 3.5), -1 disliked (value <= 2.5), else 0; with
// centred the thresholds are 0.5 and -0.5, for values RatingToScore has
// already shifted.
int ClassifyAnalysisValue(float value, BOOL centred);

// "value\tname", the value with two significant digits when its magnitude
// is 1 or more, else one, rounded half away from zero from the float's
// exact value: plain decimals for 0 and for magnitudes of 0.1 or more
// (trailing zeros dropped, one kept after a bare point: "2.0", "0.3",
// "-0.7"), exponent form below 0.1 ("5e-002"). A value >= 0 gets one space
// in front of the line so the digits line up with negative ones. A null
// name counts as empty.
void FormatAnalysisLine(float value, const char* name, CString& line);
