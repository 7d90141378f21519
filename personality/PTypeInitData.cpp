/*
 * Starts every demonstration answer as unanswered and leaves their serialization to CPTypeTest's
 * answer routine.
 */
#include "personality/PTypeInitData.h"

#include "personality/PTypeTest.h"

CPTypeInitData::CPTypeInitData()
{
    for (int& answer : m_nAnswers)
        answer = kAnswerUnanswered;
}

void CPTypeInitData::Serialize(CArchive& ar) { CPTypeTest::SerializeAnswers(ar, m_nAnswers); }
