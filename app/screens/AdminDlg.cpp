/*
 * Routes the administrator dialog's two buttons to modal child dialogs. The options reference
 * taken by the constructor is handed on to the welcome settings, so the caller's object must
 * outlive this dialog.
 */
#include "app/screens/AdminDlg.h"

#include "app/AppOptions.h"
#include "app/screens/UserStatsDlg.h"
#include "app/screens/WelcomeAdminDlg.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/SysColors.h"

BEGIN_MESSAGE_MAP(CAdminDlg, CDialog)
    ON_BN_CLICKED(IDC_ADMIN_SET_WELCOME, OnSetWelcome)
    ON_BN_CLICKED(IDC_ADMIN_SHOW_STATS, OnShowStats)
END_MESSAGE_MAP()

CAdminDlg::CAdminDlg(CAppOptions& options, CWnd* pParent) : CDialog(IDD, pParent), m_options(options) {}

BOOL CAdminDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The section captions and the line between them blend with the face.
    for (int id : {IDC_ADMIN_WELCOME_PANEL, IDC_ADMIN_STATS_PANEL, IDC_ADMIN_SEPARATOR}) {
        // The cast gives null for an absent control or one of another class, which then simply
        // keeps its own colour.
        if (auto* panel = dynamic_cast<CSSPNCtrl*>(GetDialogItem(id)))
            panel->SetBackColor(GetSysColor(COLOR_BTNFACE));
    }
    return TRUE;
}

void CAdminDlg::OnSetWelcome()
{
    CWelcomeAdminDlg dlg(m_options, this);
    dlg.DoModal();
}

void CAdminDlg::OnShowStats()
{
    CUserStatsDlg dlg(this);
    dlg.DoModal();
}
