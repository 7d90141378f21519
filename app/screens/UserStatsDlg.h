#pragma once
// CUserStatsDlg: how many users the program has had, in all and by year and
// month of their creation (September to August), for one chosen year.
#include "platform/base/String.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/ShellIds.h"

class CUserStatsDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_USER_STATS };
    // How many years before the current one are tried when it has no users.
    static constexpr int kYearsBack = 10;

    // Shows the current year (local time) first, else the newest of the
    // kYearsBack years before it that has users.
    explicit CUserStatsDlg(CWnd* pParent = nullptr);

    CComboBox m_cbYear;
    CString m_strCounts[13];   // the year's total, then September to August

    // The year shown (0 before one is).
    int GetShownYear() const { return m_nShownYear; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnYearChange();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);

    DECLARE_MESSAGE_MAP()

private:
    void ShowYear(int year);

    int m_nShownYear = 0;
};
