/*
 * Fills a list with the user names when the dialog opens and hands the chosen one back through
 * m_strSelected. OK and a double-click both go through TakeSelection, which copies the name out of
 * the list before EndDialog is called, so the name is still there once the dialog has ended with
 * IDOK.
 */
#include "app/screens/FindUserDlg.h"

#include "app/UserInfo.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/controls/ListBox.h"

BEGIN_MESSAGE_MAP(CFindUserDlg, CDialog)
    ON_CONTROL(LBN_DBLCLK, IDC_FIND_USER_LIST, OnDblClkList)
END_MESSAGE_MAP()

CFindUserDlg::CFindUserDlg(CWnd* centreOn, CWnd* pParent) : CDialog(IDD, pParent), m_pCentreOn(centreOn) {}

BOOL CFindUserDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    CUserInfo users;
    // Without the user database there is nothing to choose from, so the dialog ends as if
    // cancelled.
    if (!users.Load()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (auto* list = dynamic_cast<CListBox*>(GetDialogItem(IDC_FIND_USER_LIST))) {
        // The template's list is unsorted: the names keep the database's order.
        for (int i = 0; i < users.GetCount(); ++i)
            list->AddString(users.GetUser(i)->GetName());
    }
    CenterWindow(m_pCentreOn);
    return TRUE;
}

bool CFindUserDlg::TakeSelection()
{
    auto* list = dynamic_cast<CListBox*>(GetDialogItem(IDC_FIND_USER_LIST));
    const int selected = list ? list->GetCurSel() : LB_ERR;
    if (selected == LB_ERR)
        return false;
    list->GetText(selected, m_strSelected);
    return true;
}

void CFindUserDlg::OnOK()
{
    if (!TakeSelection()) {
        AfxMessageBox("Please click on a login name\nto select it and then click OK.");
        return;
    }
    EndDialog(IDOK);
}

void CFindUserDlg::OnDblClkList()
{
    // With nothing selected a double-click is ignored, without the message that OnOK shows.
    if (TakeSelection())
        EndDialog(IDOK);
}
