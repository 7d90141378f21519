#include "brainstormer/screens/OOHUrlDlg.h"

COOHUrlDlg::COOHUrlDlg(const char* initialUrl, CWnd* pParent)
    : CDialog(IDD, pParent), m_strInitialUrl(initialUrl ? initialUrl : "")
{
}

void COOHUrlDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OOH_URL, m_editUrl);
}

BOOL COOHUrlDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A longer address would be missing for the next start-up, which then
    // refuses to run.
    m_editUrl.LimitText(kMaxUrlLength);
    m_editUrl.SetWindowText(m_strInitialUrl);
    m_editUrl.SetFocus();
    return FALSE;
}

void COOHUrlDlg::OnOK()
{
    m_editUrl.GetWindowText(m_strEnteredUrl);
    CDialog::OnOK();
}
