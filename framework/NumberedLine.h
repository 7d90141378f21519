#pragma once
// Numbered list lines: "number.\ttext", the numbers below 10 led by two
// blanks so that they line up with the two-digit ones.

// Writes the line into out (large enough for the text and 16 more
// characters) and returns out.
char* FormatNumberedLine(int number, const char* text, char* out);
