/*
 * Shows the user counts of one year, chosen in a combo box. OnInitDialog loads the user database,
 * has it build the shared g_UserStats table, lists the table's years and picks the first one to
 * show. ShowYear turns one row into strings and sends them to the controls through the data
 * exchange. The database itself is a local of OnInitDialog, so later year changes work from the
 * statistics table alone.
 */
#include "app/screens/UserStatsDlg.h"

#include <cstdio>

#include "app/UserInfo.h"
#include "app/UserStats.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/base/Time.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/Dc.h"
#include "resources/ShellIds.h"
#include "vocabulary/AttrTables.h"

namespace {

// "User Statictics error #505. Please contact Quorvane."
constexpr UINT kNoRecentYearMessage = IDS_USER_STATS_ERROR;

// The month (0 January) shown by the month static at index i, 0 being
// September: the statistics run through the academic year.
constexpr int MonthOfStatic(int i) { return (8 + i) % 12; }

CString Number(int value)
{
    // Sixteen characters are enough for a 32-bit int: the longest, "-2147483648", takes 11 and the
    // terminator one more.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

}   // namespace

BEGIN_MESSAGE_MAP(CUserStatsDlg, CDialog)
    ON_CONTROL(CBN_SELCHANGE, IDC_STATS_YEAR, OnYearChange)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CUserStatsDlg::CUserStatsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CUserStatsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STATS_YEAR, m_cbYear);
    DDX_Text(pDX, IDC_STATS_YEAR_TOTAL, m_strCounts[0]);
    // Relies on the twelve month controls having consecutive ids from IDC_STATS_SEPTEMBER, in
    // academic-year order.
    for (int i = 0; i < 12; ++i)
        DDX_Text(pDX, IDC_STATS_SEPTEMBER + i, m_strCounts[1 + i]);
}

BOOL CUserStatsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    CUserInfo users;
    if (!users.Load()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    const int userCount = users.BuildStatistics();
    // A negative count means the statistics could not be built; zero users is not treated as a
    // failure here.
    if (userCount < 0) {
        EndDialog(IDCANCEL);
        return TRUE;
    }

    if (auto* all = dynamic_cast<CSSPNCtrl*>(GetDialogItem(IDC_STATS_ALL_USERS)))
        all->SetCaption(Number(userCount));
    for (int id : {IDC_STATS_YEAR_PANEL, IDC_STATS_YEAR_LABEL}) {
        if (auto* panel = dynamic_cast<CSSPNCtrl*>(GetDialogItem(id)))
            panel->SetBackColor(g_StockColors[SC_OFFWHITE]);
    }

    for (const UserStatsYear& row : g_UserStats) {
        // A year of -1 marks an unused row. The loop goes on past it, so used rows may follow.
        if (row.year == -1)
            continue;
        const int index = m_cbYear.AddString(Number(row.year));
        // The year travels as item data at the index AddString returned, so OnYearChange need not
        // parse the text or know the order of the list.
        m_cbYear.SetItemData(index, static_cast<DWORD_PTR>(row.year));
    }

    const int thisYear = CTime::GetCurrentTime().GetYear();
    // Both ends are included: in 2024 with kYearsBack 10 the years 2024 down to 2014 are tried,
    // eleven in all.
    for (int year = thisYear; year >= thisYear - kYearsBack; --year) {
        const int index = m_cbYear.FindStringExact(-1, Number(year));
        if (index != CB_ERR) {
            m_cbYear.SetCurSel(index);
            // Called directly because SetCurSel sends no CBN_SELCHANGE, so OnYearChange does not
            // run for this first choice.
            ShowYear(year);
            return TRUE;
        }
    }
    AfxMessageBox(LoadResourceString(kNoRecentYearMessage));
    EndDialog(IDCANCEL);
    return TRUE;
}

void CUserStatsDlg::ShowYear(int year)
{
    const UserStatsYear* row = FindStatsYear(year);
    // A year without a row leaves the figures and m_nShownYear as they were.
    if (!row)
        return;
    m_nShownYear = year;
    if (auto* panel = dynamic_cast<CSSPNCtrl*>(GetDialogItem(IDC_STATS_YEAR_PANEL))) {
        char caption[64];
        std::snprintf(caption, sizeof caption, "Total Users in %i:", year);
        panel->SetCaption(caption);
    }
    m_strCounts[0] = Number(row->total);
    // The months are stored from January, the controls run from September: i = 0 reads month 8, i
    // = 4 reads 12 % 12 = 0 (January) and i = 11 reads 19 % 12 = 7 (August). Slot 0 holds the
    // total, hence the 1 + i.
    for (int i = 0; i < 12; ++i)
        m_strCounts[1 + i] = Number(row->months[MonthOfStatic(i)]);
    UpdateData(FALSE);
}

void CUserStatsDlg::OnYearChange()
{
    const int index = m_cbYear.GetCurSel();
    if (index != CB_ERR)
        ShowYear(static_cast<int>(m_cbYear.GetItemData(index)));
}

HBRUSH CUserStatsDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType)
{
    // The edit and list parts get white and the rest off-white; text background and brush are
    // paired so that they match.
    if (ctlType == CTLCOLOR_EDIT || ctlType == CTLCOLOR_LISTBOX) {
        dc->SetBkColor(g_StockColors[SC_WHITE]);
        return GetStockBrushes().GetBrushHandle(SC_WHITE);
    }
    dc->SetBkColor(g_StockColors[SC_OFFWHITE]);
    return GetStockBrushes().GetBrushHandle(SC_OFFWHITE);
}
