#pragma once
// CNewDateDlg: "New Date", the date of a new journal page: this year or
// the last, any month, any day 1 to 31 (the day is not checked against
// the month).
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/AnalyzerIds.h"

class CNewDateDlg : public CDialog {
public:
    static constexpr UINT IDD = IDD_JOURNAL_NEW_DATE;

    explicit CNewDateDlg(CWnd* parent = nullptr);

    // After OK: the date chosen.
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDay = 0;

    CComboBox& GetYearCombo() { return m_cbYear; }
    CComboBox& GetMonthCombo() { return m_cbMonth; }
    CComboBox& GetDayCombo() { return m_cbDay; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CComboBox m_cbYear;
    CComboBox m_cbMonth;
    CComboBox m_cbDay;
};
