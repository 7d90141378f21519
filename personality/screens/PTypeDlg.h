#pragma once
// CPTypeDlg: the question screen of the Personality Type Inventory, the 80
// questions as a scrolling column of rows, each answered on a five-position
// scale. It edits the frame's working copy of the current test.
#include "framework/FormViewEx.h"
#include "personality/PTypeScoring.h"
#include "platform/base/String.h"
#include "resources/PersonalityIds.h"

class CPTypeDlg : public CFormViewEx {
    DECLARE_DYNCREATE(CPTypeDlg)
public:
    static constexpr UINT IDD = IDD_PTYPE_QUESTIONS;

    CPTypeDlg();
    ~CPTypeDlg() override;

    // FALSE with the index of the first unanswered row (when wanted) while
    // a question is unanswered; TRUE when every question is answered.
    BOOL AllAnswered(int* firstUnanswered = nullptr) const;
    // Scrolls to the first unanswered question and marks it with the band;
    // its number into *number. FALSE when every question is answered.
    BOOL GoToFirstUnanswered(CString* number);
    // Takes the band away.
    void RemoveMark();
    // Marks the answers that scored for the style and scrolls to the
    // first of them.
    void ShowStyle(int style);
    // The frame's current answers into the rows, and back.
    void CopyAnswersToRows();
    void CopyRowsToAnswers(int answers[kQuestionCount]) const;
};
