/*
 * Saves the current test, formats its answers as text in memory and writes them to a new file
 * named after the user. Refusals that can be expected, such as an unsaved test or an existing
 * file, are told in a message box and end the dump. A failure while writing or closing removes the
 * partial file and throws a CFileException instead.
 */
#include "personality/screens/AnswerDump.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "app/AccountDoc.h"
#include "personality/PTypeQuestions.h"
#include "personality/screens/PTypeFrame.h"
#include "platform/base/Exception.h"
#include "platform/base/MessageBox.h"

namespace {

constexpr const char* kSaveFirstMessage = "Save the test before continuing.";
constexpr const char* kExistsFormat = "temporary answer file (%s) already exists";
constexpr const char* kOpenErrorFormat = "Error opening new temporary test answer file (%s)";

// The mark of one side of an answer: its points for that side, "_" when
// it gives that side none, "?" while the question is unanswered.
const char* AnswerMark(int answer, const QuestionEntry& question, bool sideA)
{
    // Tested before scoring, so that an unanswered question shows the same mark on both sides.
    if (answer == kAnswerUnanswered)
        return "?";
    int points = 0;
    const PreferenceStyle style = GetAnswerScore(answer, question.styleA, question.styleB, &points);
    // An answer scores for one side at most. If it counts for style B, the call for side A
    // compares false with true and gives "_", while the call for side B goes on to the points.
    if (style == STYLE_NONE || (style == question.styleA) != sideA)
        return "_";
    return points == 2 ? "2" : "1";
}

// Builds the whole text before anything is written, so the write loop has only one buffer to deal
// with.
std::string FormatAnswerDump(const CPTypeTest& test)
{
    std::string text;
    text += test.m_timeEvaluated.Format("%m/%d/%y").GetString();
    text += "\r\n";
    text += test.m_strTypeCode.GetString();
    text += "\r\n\r\n";
    for (int i = 0; i < kQuestionCount; ++i) {
        const QuestionEntry& question = g_QuestionTable[i];
        const int answer = test.m_nAnswers[i];
        // Questions are numbered from 1 in the text, but from 0 in both tables.
        text += std::to_string(i + 1) + ".  " + question.question + ":\r\n";
        text += std::string(AnswerMark(answer, question, true)) + "__" + question.answerA + "\r\n";
        text += std::string(AnswerMark(answer, question, false)) + "__" + question.answerB + "\r\n";
        text += "\r\n";
    }
    return text;
}

// The file is made next to nothing else's: a name that would reach into
// another folder is not one the dump may write.
bool IsPlainFileName(const CString& name) { return !name.IsEmpty() && name.Find('/') < 0; }

// The format must contain exactly one %s, which takes the file name.
void Tell(CPTypeFrame& frame, const char* format, const CString& fileName)
{
    CString text;
    text.Format(format, fileName.GetString());
    frame.FrameMessageBox(text, MB_OK);
}

}   // namespace

void WriteAnswerDump(CPTypeFrame& frame)
{
    // The test is looked up only after a save that returned 1; any other result is treated like
    // having no test.
    const CPTypeTest* test = frame.SaveCurrentTest(TRUE, TRUE) == 1 ? frame.FindCurrentTest() : nullptr;
    if (!test) {
        frame.FrameMessageBox(kSaveFirstMessage, MB_OK);
        return;
    }
    CAccountDoc* account = frame.GetAccount();
    // Without an account the name is empty, which IsPlainFileName refuses below, so no file called
    // just ".txt" is made.
    const CString userName = account ? account->m_strUserName : CString();
    const CString fileName = userName + ".txt";
    if (!IsPlainFileName(userName)) {
        Tell(frame, kOpenErrorFormat, fileName);
        return;
    }
    struct stat status;
    // lstat looks at a link itself and not at its target, so even a link that points nowhere
    // counts as an existing file.
    if (::lstat(fileName, &status) == 0) {
        Tell(frame, kExistsFormat, fileName);
        return;
    }
    // Created here or not at all: O_EXCL refuses a file (or a link) that
    // appeared since the check above.
    const int fd = ::open(fileName, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Tell(frame, errno == EEXIST ? kExistsFormat : kOpenErrorFormat, fileName);
        return;
    }
    const std::string text = FormatAnswerDump(*test);
    std::size_t written = 0;
    // write may accept only part of the text, so the loop continues from the count already
    // written. A call interrupted by a signal is simply repeated.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // The error is kept before close and unlink can change errno. A write of zero bytes
            // sets no errno, so it is reported as a full disk.
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(fileName);
            throw CFileException(CFileException::CauseFromErrno(error), error, fileName);
        }
        written += static_cast<std::size_t>(n);
    }
    // Closing can still report a write that failed late, so the file counts as complete only once
    // this succeeds.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(fileName);
        throw CFileException(CFileException::CauseFromErrno(error), error, fileName);
    }
}
