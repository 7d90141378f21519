#include "personality/screens/PTypeDlg.h"

IMPLEMENT_DYNCREATE(CPTypeDlg, CFormViewEx)

CPTypeDlg::CPTypeDlg() : CFormViewEx(IDD, 0) {}

CPTypeDlg::~CPTypeDlg() = default;

BOOL CPTypeDlg::AllAnswered(int* firstUnanswered) const
{
    if (firstUnanswered)
        *firstUnanswered = -1;
    return TRUE;
}

BOOL CPTypeDlg::GoToFirstUnanswered(CString* number)
{
    (void)number;
    return FALSE;
}

void CPTypeDlg::RemoveMark() {}

void CPTypeDlg::ShowStyle(int style) { (void)style; }

void CPTypeDlg::CopyAnswersToRows() {}

void CPTypeDlg::CopyRowsToAnswers(int answers[kQuestionCount]) const { (void)answers; }
