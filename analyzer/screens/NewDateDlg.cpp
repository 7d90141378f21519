#include "analyzer/screens/NewDateDlg.h"

CNewDateDlg::CNewDateDlg(CWnd* parent) : CDialog(IDD, parent) {}
