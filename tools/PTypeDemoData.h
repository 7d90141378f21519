#pragma once
// The Personality Type's demonstration answers, InitPType.dat in the
// system folder, made at build time from a readable text source:
//
//     # a comment
//     1  slight a
//     2  equal      # a comment after the answer
//     ...
//     80 strong b
//
// One question a line, all 80 in order: the question's number, then the
// scale position as the question screen's legend reads it ("strong a",
// "slight a", "equal", "slight b", "strong b"), which is the answer value
// 0 to 4. Blanks around the fields do not count.
#include <string>

class CPTypeInitData;

// The scale position a source names for answer value 0..4.
const char* PTypeDemoPositionName(int answer);

// Reads a source into data's answers; on a fault leaves every answer
// unanswered, sets *error to "line N: reason" (or the reason alone for
// what the whole text lacks) and returns false.
bool ParsePTypeDemoAnswers(const std::string& text, CPTypeInitData& data, std::string* error);
