#pragma once
// CUserStatsDlg: how many users the program has had, in all and by year and
// month of their creation (September to August), for one chosen year.
#include "platform/base/String.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/Dialog.h"

class CUserStatsDlg : public CDialog {
public:
    enum : UINT { IDD = 868 };
    enum : int {
        IDC_STATS_YEAR = 1038,
        IDC_STATS_YEAR_TOTAL = 1039,
        IDC_STATS_FIRST_MONTH = 1040,   // September; 1051 is August
        IDC_STATS_YEAR_PANEL = 1055,
        IDC_STATS_YEAR_LABEL = 1056,
        IDC_STATS_ALL_USERS = 1057,
    };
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
