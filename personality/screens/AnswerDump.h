#pragma once
// The answer dump of File/(temp save test): the current test saved, then
// its answers written as plain text into a new file named after the user
// in the current directory, for a person to read. An existing file is
// never overwritten.
//
// The text, lines ended by "\r\n": the evaluation date (mm/dd/yy), the
// type code and an empty line, then per question its number, ".  ", the
// question and ":", answer A's line, answer B's line and an empty line.
// An answer line is a mark, "__" and the answer: the points the answer
// gives that side (2 or 1), "_" for none, "?" on both lines while the
// question is unanswered.
class CPTypeFrame;

void WriteAnswerDump(CPTypeFrame& frame);
