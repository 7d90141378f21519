/*
 * Reads and writes one saved test as a fixed sequence of fields with no tags between them, so
 * loading must take them in the order storing wrote them. SerializeAnswers handles the answer
 * block for Serialize and can also be called without a test object.
 */
#include "personality/PTypeTest.h"

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CPTypeTest, CObject, 1)

CPTypeTest::CPTypeTest()
{
    for (int& answer : m_nAnswers)
        answer = kAnswerUnanswered;
}

// Only the loading side passes values through ValidAnswer; storing writes them as they are.
void CPTypeTest::SerializeAnswers(CArchive& ar, int answers[kQuestionCount])
{
    if (ar.IsStoring()) {
        for (int q = 0; q < kQuestionCount; ++q)
            ar << static_cast<LONG>(answers[q]);
        return;
    }
    // The whole block of 4 bytes per answer is asked for before the first answer is replaced.
    ar.EnsureAvailable(4 * kQuestionCount);
    for (int q = 0; q < kQuestionCount; ++q)
        answers[q] = ValidAnswer(ar.ReadLong());
}

void CPTypeTest::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Seconds since 1970 in 32 bits, as the file has always held them.
        ar << m_strName << static_cast<DWORD>(m_timeEvaluated.GetTime()) << m_strTypeCode;
        SerializeAnswers(ar, m_nAnswers);
        for (WORD score : m_scores.score)
            ar << score;
        return;
    }
    ar >> m_strName;
    // Unsigned, as written, so that times reach beyond 2038.
    m_timeEvaluated = CTime(static_cast<std::time_t>(ar.ReadDword()));
    ar >> m_strTypeCode;
    SerializeAnswers(ar, m_nAnswers);
    ar.EnsureAvailable(2 * kStyleCount);
    for (WORD& score : m_scores.score)
        score = ar.ReadWord();
}
