#pragma once
// The answer dump of File/(temp save test): the current test saved, then
// its answers written as plain text into a new file named after the user
// in the current directory, for a person to read.
class CPTypeFrame;

void WriteAnswerDump(CPTypeFrame& frame);
