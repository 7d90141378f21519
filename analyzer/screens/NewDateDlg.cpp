#include "analyzer/screens/NewDateDlg.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "analyzer/Journal.h"
#include "platform/base/String.h"

namespace {

const char* const kMonthNames[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                     "July", "August",  "September", "October", "November", "December"};

CString SelectedText(const CComboBox& combo)
{
    CString text;
    const int selected = combo.GetCurSel();
    if (selected >= 0)
        combo.GetLBText(selected, text);
    return text;
}

// The selected item as a number, as atoi reads it (0 for none).
int SelectedNumber(const CComboBox& combo) { return std::atoi(SelectedText(combo).GetString()); }

// The selected month name's number 1-12; 13 when it names no month.
int SelectedMonth(const CComboBox& combo)
{
    const CString text = SelectedText(combo);
    for (int month = 1; month <= 12; ++month)
        if (std::strcmp(text.GetString(), kMonthNames[month]) == 0)
            return month;
    return 13;
}

void SelectExact(CComboBox& combo, const char* text) { combo.SetCurSel(combo.FindStringExact(-1, text)); }

}   // namespace

CNewDateDlg::CNewDateDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CNewDateDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NEW_DATE_YEAR, m_cbYear);
    DDX_Control(pDX, IDC_NEW_DATE_MONTH, m_cbMonth);
    DDX_Control(pDX, IDC_NEW_DATE_DAY, m_cbDay);
}

BOOL CNewDateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    int year = 0, month = 0, day = 0;
    GetToday(year, month, day);

    m_cbYear.ResetContent();
    m_cbYear.AddString(std::to_string(year).c_str());
    m_cbYear.AddString(std::to_string(year - 1).c_str());
    SelectExact(m_cbYear, std::to_string(year).c_str());

    m_cbMonth.ResetContent();
    for (int m = 1; m <= 12; ++m)
        m_cbMonth.AddString(kMonthNames[m]);
    m_cbMonth.SetCurSel(month - 1);

    m_cbDay.ResetContent();
    for (int d = 1; d <= 31; ++d)
        m_cbDay.AddString(std::to_string(d).c_str());
    m_cbDay.SetCurSel(day - 1);
    return TRUE;
}

void CNewDateDlg::OnOK()
{
    m_nYear = SelectedNumber(m_cbYear);
    m_nMonth = SelectedMonth(m_cbMonth);
    m_nDay = SelectedNumber(m_cbDay);
    CDialog::OnOK();
}
