#include "app/screens/WelcomeAdminDlg.h"

#include "app/AppOptions.h"
#include "app/screens/WelcomeMsgDlg.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Edit.h"
#include "resources/ShellIds.h"

namespace {

// "This will replace the current message text ..." (OK / Cancel).
constexpr UINT kLoadTemplateQuestion = IDS_LOAD_TEMPLATE_QUESTION;

}   // namespace

BEGIN_MESSAGE_MAP(CWelcomeAdminDlg, CDialog)
    ON_BN_CLICKED(IDC_WELCOME_PREVIEW, OnPreview)
    ON_BN_CLICKED(IDC_WELCOME_LOAD_TEMPLATE, OnLoadTemplate)
END_MESSAGE_MAP()

CWelcomeAdminDlg::CWelcomeAdminDlg(CAppOptions& options, CWnd* pParent) : CDialog(IDD, pParent), m_options(options) {}

BOOL CWelcomeAdminDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* check = dynamic_cast<CButton*>(GetDialogItem(IDC_WELCOME_DISPLAY)))
        check->SetCheck(m_options.m_bDisplayMsg ? BST_CHECKED : BST_UNCHECKED);
    if (auto* heading = dynamic_cast<CEdit*>(GetDialogItem(IDC_WELCOME_HEADING_EDIT))) {
        heading->LimitText(kHeadingLimit);
        heading->SetText(m_options.m_strWelcomeHdr);
    }
    // The message edit wraps its lines at the edge (the template gives it
    // no horizontal scrolling).
    if (auto* text = dynamic_cast<CEdit*>(GetDialogItem(IDC_WELCOME_TEXT_EDIT))) {
        text->LimitText(kTextLimit);
        text->SetText(m_options.m_strWelcomeMsg);
    }
    return TRUE;
}

CString CWelcomeAdminDlg::GetItemText(int nID) const
{
    CString text;
    if (CWnd* item = GetDialogItem(nID))
        item->GetWindowText(text);
    return text;
}

void CWelcomeAdminDlg::OnPreview()
{
    // The texts are taken at once, so the preview shows what users will see
    // and they stay even when the dialog is then cancelled.
    m_options.m_strWelcomeHdr = GetItemText(IDC_WELCOME_HEADING_EDIT);
    m_options.m_strWelcomeMsg = GetItemText(IDC_WELCOME_TEXT_EDIT);
    CWelcomeMsgDlg dlg(m_options, this);
    dlg.DoModal();
}

void CWelcomeAdminDlg::OnLoadTemplate()
{
    if (AfxMessageBox(LoadResourceString(kLoadTemplateQuestion), MB_OKCANCEL | MB_DEFBUTTON2) != IDOK)
        return;
    if (CWnd* heading = GetDialogItem(IDC_WELCOME_HEADING_EDIT))
        heading->SetWindowText(CAppOptions::DefaultWelcomeHeading());
    if (CWnd* text = GetDialogItem(IDC_WELCOME_TEXT_EDIT))
        text->SetWindowText(CAppOptions::DefaultWelcomeText());
}

void CWelcomeAdminDlg::OnOK()
{
    if (auto* check = dynamic_cast<CButton*>(GetDialogItem(IDC_WELCOME_DISPLAY)))
        m_options.m_bDisplayMsg = check->GetCheck() == BST_CHECKED ? TRUE : FALSE;
    m_options.m_strWelcomeHdr = GetItemText(IDC_WELCOME_HEADING_EDIT);
    m_options.m_strWelcomeMsg = GetItemText(IDC_WELCOME_TEXT_EDIT);
    CDialog::OnOK();
}
