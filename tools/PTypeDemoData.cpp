/*
 * Turns numbered lines of demo answers into the answer array of a CPTypeInitData, and answer
 * values back into their words. Questions must come in order from 1, one per line, with none
 * missing or left over; parsing stops at the first fault. Both directions share kPositionNames, so
 * the wording PTypeDemoPositionName gives for a valid answer is the wording the parser accepts.
 */
#include "tools/PTypeDemoData.h"

#include <sstream>

#include "personality/PTypeInitData.h"
#include "tools/DemoDataTool.h"

namespace {

// Indexed directly by answer value, so the order must follow kAnswerStrongA to kAnswerStrongB.
const char* const kPositionNames[] = {"strong a", "slight a", "equal", "slight b", "strong b"};

int AnswerFromPosition(const std::string& position)
{
    for (int answer = kAnswerStrongA; answer <= kAnswerStrongB; ++answer)
        if (position == kPositionNames[answer])
            return answer;
    return kAnswerUnanswered;
}

}   // namespace

const char* PTypeDemoPositionName(int answer)
{
    return answer >= kAnswerStrongA && answer <= kAnswerStrongB ? kPositionNames[answer] : "";
}

bool ParsePTypeDemoAnswers(const std::string& text, CPTypeInitData& data, std::string* error)
{
    int answers[kQuestionCount];
    int next = 0;   // index of the question the next line must answer
    int number = 0;
    std::string fault;
    std::istringstream in(text);
    for (std::string line; fault.empty() && NextSourceLine(in, line, number);) {
        std::istringstream fields(line);
        std::string question;
        if (!(fields >> question))
            continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (next == kQuestionCount) {
            fault = where + "an answer after question " + std::to_string(kQuestionCount);
            continue;
        }
        std::string position;
        // Rejoins the words with single spaces, so extra blanks between "strong" and "a" do no
        // harm.
        for (std::string word; fields >> word;)
            position += (position.empty() ? "" : " ") + word;
        const int answer = AnswerFromPosition(position);
        // The number is compared as text: after four answers only "5" will do, not "05".
        if (question != std::to_string(next + 1) || answer == kAnswerUnanswered) {
            fault = where + "expected question " + std::to_string(next + 1) +
                    " and its answer (strong a, slight a, equal, slight b or strong b)";
            continue;
        }
        answers[next++] = answer;
    }
    if (fault.empty() && next < kQuestionCount)
        fault = "question " + std::to_string(next + 1) + " has no answer";
    if (!fault.empty()) {
        // A failed parse resets the caller's data; a good one changes only m_nAnswers.
        data = CPTypeInitData();
        if (error)
            *error = fault;
        return false;
    }
    for (int q = 0; q < kQuestionCount; ++q)
        data.m_nAnswers[q] = answers[q];
    return true;
}
