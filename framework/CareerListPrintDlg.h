#pragma once
// CCareerListPrintDlg: which career titles go into the printout: all of
// them, the first so many of the list, or those of at least a number of
// stars. The caller sets the star availability and the list's length
// before DoModal; after OK a top count of 0 and minimum stars of 0 mean
// all titles.
#include "platform/base/Types.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/FrameworkIds.h"

class CCareerListPrintDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_CAREER_LIST_PRINT };
    // The top count the edit offers at most.
    static constexpr int kDefaultTopCount = 20;

    explicit CCareerListPrintDlg(CWnd* pParent = nullptr);

    // Results of OK.
    int m_nTopCount = 0;
    int m_nMinStars = 0;
    // Inputs: whether the list has titles of so many stars, and its length.
    BOOL m_b3StarAvail = TRUE;
    BOOL m_b2StarAvail = TRUE;
    BOOL m_b1StarAvail = TRUE;
    int m_nListCount = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
