/*
 * Shows a title and a note handed over at construction: both wait as strings until OnInitDialog
 * puts them into the two panels, and OnCtlColor gives the controls matching colours.
 */
#include "personality/screens/TypeNoteDlg.h"

#include "framework/StockBrushes.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/Dc.h"
#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CTypeNoteDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CTypeNoteDlg::CTypeNoteDlg(const char* title, const char* note, CWnd* parent)
    : CDialog(IDD, parent), m_strTitle(title), m_strNote(note)
{
}

BOOL CTypeNoteDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    // A missing control, or one of another class, gives null here and the step is passed over.
    if (auto* title = dynamic_cast<CSSPNCtrl*>(GetDialogItem(IDC_TYPENOTE_TITLE))) {
        m_fontTitle.CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        title->SetFont(&m_fontTitle);
        title->SetCaption(m_strTitle);
        title->SetBackColor(g_StockColors[SC_OFFWHITE]);
    }
    if (auto* note = dynamic_cast<CSSPNCtrl*>(GetDialogItem(IDC_TYPENOTE_TEXT))) {
        note->SetFont(GetDialogFont());
        note->SetCaption(m_strNote);
        note->SetBackColor(g_StockColors[SC_OFFWHITE]);
    }
    return TRUE;
}

HBRUSH CTypeNoteDlg::OnCtlColor(CDC* dc, CWnd*, UINT)
{
    if (dc) {
        dc->SetTextColor(g_StockColors[SC_BLACK]);
        dc->SetBkColor(g_StockColors[SC_OFFWHITE]);
    }
    // This brush fills the area around the text, so it has the same colour as the text background
    // set above.
    return GetStockBrushes().GetBrushHandle(SC_OFFWHITE);
}
