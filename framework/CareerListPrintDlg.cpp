/*
 * Carries the choice of titles between the caller and the print dialog: the star availability and
 * list length shape the controls when it opens, and OK turns the checked choice into a top count
 * or minimum stars.
 */
#include "framework/CareerListPrintDlg.h"

#include <algorithm>
#include <cstdlib>

#include "framework/PrintDlgControls.h"
#include "platform/base/String.h"

CCareerListPrintDlg::CCareerListPrintDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CCareerListPrintDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    HidePrintDlgToolbarTip();
    CheckDlgItem(*this, IDC_PRINT_TOP, TRUE);
    if (CWnd* edit = GetDialogItem(IDC_PRINT_TOP_COUNT)) {
        CString count;
        // A list of 7 offers 7, one of 50 offers 20.
        count.Format("%d", std::min(m_nListCount, kDefaultTopCount));
        edit->SetWindowText(count);
    }
    EnableDlgItem(*this, IDC_PRINT_3_STARS, m_b3StarAvail);
    EnableDlgItem(*this, IDC_PRINT_2_STARS, m_b2StarAvail);
    EnableDlgItem(*this, IDC_PRINT_1_STAR, m_b1StarAvail);
    return TRUE;
}

void CCareerListPrintDlg::OnOK()
{
    m_nTopCount = 0;
    m_nMinStars = 0;
    if (IsDlgItemChecked(*this, IDC_PRINT_TOP)) {
        CString text;
        if (CWnd* edit = GetDialogItem(IDC_PRINT_TOP_COUNT))
            edit->GetWindowText(text);
        // Three characters count at most, so 1500 reads as 150; text without a leading number
        // gives 0, which means all titles.
        m_nTopCount = std::atoi(text.Left(3).GetString());
    } else if (IsDlgItemChecked(*this, IDC_PRINT_3_STARS)) {
        m_nMinStars = 3;
    } else if (IsDlgItemChecked(*this, IDC_PRINT_2_STARS)) {
        m_nMinStars = 2;
    } else if (IsDlgItemChecked(*this, IDC_PRINT_1_STAR)) {
        m_nMinStars = 1;
    }
    CDialog::OnOK();
}
