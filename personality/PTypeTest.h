#pragma once
// CPTypeTest: one saved personality test, the content of one of the three
// slots of ptype.dat. Its image in the file has no class tag:
//   name             string (empty = the slot is free)
//   evaluation time  32-bit seconds since 1970
//   type code        string (empty = not evaluated)
//   answers          80 signed 32-bit values, -1 unanswered or 0..4
//   scores           8 unsigned 16-bit values, E I S N T F J P
// so a free slot's image is at least 342 bytes.
#include "personality/PTypeScoring.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Time.h"

class CPTypeTest : public CObject {
    DECLARE_SERIAL(CPTypeTest)
public:
    static constexpr int kMaxNameLength = 14;
    static constexpr std::size_t kSmallestImage = 1 + 4 + 1 + 4 * kQuestionCount + 2 * kStyleCount;

    CPTypeTest();
    ~CPTypeTest() override = default;
    CPTypeTest(const CPTypeTest&) = default;
    CPTypeTest& operator=(const CPTypeTest&) = default;

    void Serialize(CArchive& ar) override;

    // 80 answers as signed 32-bit values; a loaded value outside -1..4
    // reads as unanswered. Shared with the demonstration answers.
    static void SerializeAnswers(CArchive& ar, int answers[kQuestionCount]);

    bool IsUsed() const { return !m_strName.IsEmpty(); }
    bool IsEvaluated() const { return !m_strTypeCode.IsEmpty(); }

    CString m_strName;
    CTime m_timeEvaluated;
    CString m_strTypeCode;
    int m_nAnswers[kQuestionCount];
    PreferenceScores m_scores;
};
