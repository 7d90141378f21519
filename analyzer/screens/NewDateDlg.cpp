/*
 * Fills three combo boxes with the years, months and days on offer and starts them on today's
 * date. On OK the selections are copied into the public date members, which stay 0 until then, so
 * a caller reads them only after OK.
 */
#include "analyzer/screens/NewDateDlg.h"

#include <string>

#include "analyzer/Journal.h"
#include "analyzer/screens/JournalDates.h"
#include "platform/base/String.h"

namespace {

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
    // Picked by its text, so the row is right whatever order the combo box keeps.
    SelectExact(m_cbYear, std::to_string(year).c_str());

    m_cbMonth.ResetContent();
    for (int m = 1; m <= 12; ++m)
        m_cbMonth.AddString(g_MonthNames[m]);
    // Rows count from 0, so month 3 is row 2.
    m_cbMonth.SetCurSel(month - 1);

    m_cbDay.ResetContent();
    for (int d = 1; d <= 31; ++d)
        m_cbDay.AddString(std::to_string(d).c_str());
    m_cbDay.SetCurSel(day - 1);
    return TRUE;
}

void CNewDateDlg::OnOK()
{
    m_nYear = GetComboNumber(m_cbYear);
    m_nMonth = GetComboMonth(m_cbMonth);
    m_nDay = GetComboNumber(m_cbDay);
    CDialog::OnOK();
}
