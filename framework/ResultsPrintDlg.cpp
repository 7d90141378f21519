/*
 * Lets the user choose which of four kinds of results to print. The availability flags given at
 * construction set up the boxes in OnInitDialog, and OnOK copies the boxes into the choice flags,
 * which stay FALSE until then.
 */
#include "framework/ResultsPrintDlg.h"

#include "framework/PrintDlgControls.h"

CResultsPrintDlg::CResultsPrintDlg(BOOL bPlaneAvail, BOOL bPTypeAvail, BOOL bAttributesAvail, BOOL bJournalAvail,
                                   CWnd* pParent)
    : CDialog(IDD, pParent),
      m_bPlaneAvail(bPlaneAvail),
      m_bPTypeAvail(bPTypeAvail),
      m_bAttributesAvail(bAttributesAvail),
      m_bJournalAvail(bJournalAvail)
{
}

BOOL CResultsPrintDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    HidePrintDlgToolbarTip();
    const struct {
        int id;
        BOOL available;
    } boxes[] = {
        {IDC_PRINT_PLANE, m_bPlaneAvail},
        {IDC_PRINT_PTYPE, m_bPTypeAvail},
        {IDC_PRINT_ATTRIBUTES, m_bAttributesAvail},
        {IDC_PRINT_JOURNAL, m_bJournalAvail},
    };
    for (const auto& box : boxes) {
        // One flag drives both states, so a box without results is unchecked and cannot be turned
        // on by the user.
        EnableDlgItem(*this, box.id, box.available);
        CheckDlgItem(*this, box.id, box.available);
    }
    return TRUE;
}

void CResultsPrintDlg::OnOK()
{
    // The boxes are read before CDialog::OnOK ends the dialog.
    m_bPlane = IsDlgItemChecked(*this, IDC_PRINT_PLANE);
    m_bPType = IsDlgItemChecked(*this, IDC_PRINT_PTYPE);
    m_bAttributes = IsDlgItemChecked(*this, IDC_PRINT_ATTRIBUTES);
    m_bJournal = IsDlgItemChecked(*this, IDC_PRINT_JOURNAL);
    if (!m_bPlane && !m_bPType && !m_bAttributes && !m_bJournal) {
        OnCancel();
        return;
    }
    CDialog::OnOK();
}
