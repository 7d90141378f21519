#include "personality/screens/TypeNoteDlg.h"

CTypeNoteDlg::CTypeNoteDlg(const char* title, const char* note, CWnd* parent)
    : CDialog(IDD, parent), m_strTitle(title), m_strNote(note)
{
}
