#pragma once
// CResultsPrintDlg: which test results go into the printout. A test is
// offered (and starts checked) only when it has results; after OK the
// caller reads the choice flags. OK with nothing checked ends the dialog
// as Cancel does, so nothing is printed.
#include "platform/base/Types.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/FrameworkIds.h"

class CResultsPrintDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_RESULTS_PRINT };

    CResultsPrintDlg(BOOL bPlaneAvail, BOOL bPTypeAvail, BOOL bAttributesAvail, BOOL bJournalAvail,
                     CWnd* pParent = nullptr);

    // Which tests have results (the constructor's arguments).
    BOOL m_bPlaneAvail;
    BOOL m_bPTypeAvail;
    BOOL m_bAttributesAvail;
    BOOL m_bJournalAvail;
    // What the user chose to print; set by OK.
    BOOL m_bPlane = FALSE;
    BOOL m_bPType = FALSE;
    BOOL m_bAttributes = FALSE;
    BOOL m_bJournal = FALSE;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
