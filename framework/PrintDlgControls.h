#pragma once
// What the print-specification dialogs share: the main toolbar's hover tip
// goes when they open (it would stay over the dialog), and their check
// boxes and radio buttons are read and set by ID.
#include "platform/base/Types.h"

class CDialog;

void HidePrintDlgToolbarTip();
// FALSE when the dialog has no button of that ID.
BOOL IsDlgItemChecked(const CDialog& dlg, int nID);
void CheckDlgItem(CDialog& dlg, int nID, BOOL bCheck);
void EnableDlgItem(CDialog& dlg, int nID, BOOL bEnable);
