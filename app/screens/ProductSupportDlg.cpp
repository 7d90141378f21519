/*
 * Puts the logo into its static control when the dialog opens; the bitmap is a member because the
 * control goes on using its handle after OnInitDialog returns.
 */
#include "app/screens/ProductSupportDlg.h"

#include "platform/ui/controls/Static.h"

BEGIN_MESSAGE_MAP(CProductSupportDlg, CDialog)
END_MESSAGE_MAP()

CProductSupportDlg::CProductSupportDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CProductSupportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* logo = dynamic_cast<CStatic*>(GetDialogItem(IDC_SUPPORT_LOGO))) {
        if (m_logo.LoadBitmap(kLogoBitmap))
            logo->SetBitmap(static_cast<HBITMAP>(m_logo.GetSafeHandle()));
    }
    return TRUE;
}
