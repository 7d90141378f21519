#include "personality/screens/TestNameDlg.h"

CTestNameDlg::CTestNameDlg(CPTypeFrame* frame, const char* caption)
    : CDialog(IDD), m_pFrame(frame), m_strCaption(caption)
{
}
