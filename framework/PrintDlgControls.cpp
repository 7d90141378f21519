/*
 * Reaches dialog controls by ID and checks their type at run time, so an ID that is absent, or for
 * the check functions not a button, is passed over without an error.
 */
#include "framework/PrintDlgControls.h"

#include "framework/MainFrame.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/dialogs/Dialog.h"

void HidePrintDlgToolbarTip()
{
    if (auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        main->HideToolbarTip();
}

BOOL IsDlgItemChecked(const CDialog& dlg, int nID)
{
    // Only BST_CHECKED counts, so a three-state box in its undetermined state reads as FALSE.
    auto* button = dynamic_cast<CButton*>(dlg.GetDialogItem(nID));
    return button && button->GetCheck() == BST_CHECKED ? TRUE : FALSE;
}

void CheckDlgItem(CDialog& dlg, int nID, BOOL bCheck)
{
    if (auto* button = dynamic_cast<CButton*>(dlg.GetDialogItem(nID)))
        button->SetCheck(bCheck ? BST_CHECKED : BST_UNCHECKED);
}

void EnableDlgItem(CDialog& dlg, int nID, BOOL bEnable)
{
    if (CWnd* item = dlg.GetDialogItem(nID))
        item->EnableWindow(bEnable);
}
