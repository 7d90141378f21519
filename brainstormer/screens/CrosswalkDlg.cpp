/*
 * Fills a dialog's two list boxes with one career's crosswalk codes, read from the career table by
 * index. The table gives each list as one TAB-separated string, which FillCodeList splits into
 * lines. Captions and control backgrounds share the off-white stock colour.
 */
#include "brainstormer/screens/CrosswalkDlg.h"

#include <string>

#include "brainstormer/CareerTable.h"
#include "framework/StockBrushes.h"
#include "platform/ui/draw/Dc.h"
#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CCrosswalkDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CCrosswalkDlg::CCrosswalkDlg(const CareerTable& table, int career)
    : CDialog(IDD, nullptr), m_table(table), m_nCareer(career)
{
}

void CCrosswalkDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CROSSWALK_ONET_LIST, m_lbOnetCodes);
    DDX_Control(pDX, IDC_CROSSWALK_DOT_LIST, m_lbDotCodes);
}

BOOL CCrosswalkDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the two list boxes; they cannot be filled
    // before it.
    CDialog::OnInitDialog();
    CenterWindow();
    FillCodeList(m_lbOnetCodes, m_table.GetCrosswalk1(m_nCareer));
    FillCodeList(m_lbDotCodes, m_table.GetCrosswalk2(m_nCareer));
    m_pOnetCaption = dynamic_cast<CSSPNCtrl*>(GetDialogItem(IDC_CROSSWALK_ONET_CAPTION));
    m_pDotCaption = dynamic_cast<CSSPNCtrl*>(GetDialogItem(IDC_CROSSWALK_DOT_CAPTION));
    for (CSSPNCtrl* panel : {m_pOnetCaption, m_pDotCaption}) {
        if (panel)
            panel->SetBackColor(g_StockColors[SC_OFFWHITE]);
    }
    return TRUE;
}

// For "A", two TABs and "B", the pieces found are 0 to 1, an empty one at 2, and 3 to 4, so A and
// B are added. Start then becomes 5, past the size of 4, and the loop ends.
void CCrosswalkDlg::FillCodeList(CListBox& list, const char* text)
{
    const std::string codes(text ? text : "");
    std::string::size_type start = 0;
    while (start <= codes.size()) {
        std::string::size_type end = codes.find('\t', start);
        if (end == std::string::npos)
            end = codes.size();
        if (end > start)
            list.AddString(codes.substr(start, end - start).c_str());
        start = end + 1;
    }
}

HBRUSH CCrosswalkDlg::OnCtlColor(CDC* dc, CWnd*, UINT)
{
    // Text is painted on this background colour, so it has to match the brush returned below.
    dc->SetBkColor(g_StockColors[SC_OFFWHITE]);
    return GetStockBrushes().GetBrushHandle(SC_OFFWHITE);
}
