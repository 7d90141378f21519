#pragma once
// CPTypeInitData: the demonstration answers of InitPType.dat in the system
// folder, which the question screen's demonstration command loads into its
// rows: 80 signed 32-bit answer values in question order, nothing else. A
// value outside -1..4 reads as unanswered; bytes after the 80th value are
// not read.
#include "personality/PTypeScoring.h"

class CArchive;

class CPTypeInitData {
public:
    CPTypeInitData();

    void Serialize(CArchive& ar);

    int m_nAnswers[kQuestionCount];
};
