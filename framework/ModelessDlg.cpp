/*
 * Holds the template, caption and parent until Create, then ties the object's life to its window:
 * closing destroys the window, and that deletes the object.
 */
#include "framework/ModelessDlg.h"

BEGIN_MESSAGE_MAP(CModelessDlg, CDialog)
    ON_WM_CLOSE()
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

CModelessDlg::CModelessDlg(UINT nIDTemplate, CString caption, CWnd* pParent)
    : m_strCaption(std::move(caption)), m_pParent(pParent), m_nTemplateId(nIDTemplate)
{
}

BOOL CModelessDlg::Create() { return CDialog::Create(m_nTemplateId, m_pParent); }

BOOL CModelessDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    return TRUE;
}

// EndDialog would merely hide a modeless dialog.
void CModelessDlg::OnClose() { DestroyWindow(); }

void CModelessDlg::OnWindowPosChanging(WINDOWPOS*) { Default(); }

// No member may be touched after this.
void CModelessDlg::PostNcDestroy() { delete this; }
