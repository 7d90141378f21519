/*
 * Runs the small dialog that asks for a test's name. The data exchange moves the text between the
 * edit box and m_strName and limits its length; OnOK then turns away empty and blank names and
 * keeps the dialog open. The caller reads m_strName after IDOK.
 */
#include "personality/screens/TestNameDlg.h"

#include "framework/StockBrushes.h"
#include "personality/PTypeTest.h"
#include "personality/screens/PTypeFrame.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/SysColors.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CTestNameDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CTestNameDlg::CTestNameDlg(CPTypeFrame* frame, const char* caption)
    : CDialog(IDD), m_pFrame(frame), m_strCaption(caption)
{
}

void CTestNameDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PTYPE_NAME_EDIT, m_strName);
    DDV_MaxChars(pDX, m_strName, CPTypeTest::kMaxNameLength);
}

BOOL CTestNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    SetWindowText(m_strCaption);
    if (CWnd* edit = GetDialogItem(IDC_PTYPE_NAME_EDIT))
        GotoDlgCtrl(edit);
    // FALSE tells Windows that the focus has been set here; TRUE would move it to the first
    // control in tab order.
    return FALSE;
}

void CTestNameDlg::OnOK()
{
    // Fails when the name is too long; the validation has already told the user by then.
    if (!UpdateData(TRUE))
        return;
    const char* message = nullptr;
    if (m_strName.IsEmpty()) {
        message = kEmptyNameMessage;
    } else {
        // Only a copy is trimmed, so "  Ann" is accepted and keeps its leading blanks.
        CString trimmed = m_strName;
        trimmed.TrimLeft();
        if (trimmed.IsEmpty())
            message = kBlankNameMessage;
    }
    if (message) {
        if (m_pFrame)
            m_pFrame->FrameMessageBox(message, MB_OK);
        return;
    }
    // Ends the dialog directly, because the fields were already read above and CDialog::OnOK would
    // only repeat that.
    EndDialog(IDOK);
}

HBRUSH CTestNameDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType)
{
    const bool edit = ctlType == CTLCOLOR_EDIT;
    if (dc) {
        dc->SetTextColor(g_StockColors[SC_BLACK]);
        dc->SetBkColor(edit ? g_StockColors[SC_WHITE] : GetSysColor(COLOR_BTNFACE));
    }
    // The brush fills the area around the text and has to match the background colour set above.
    return edit ? GetStockBrushes().GetBrushHandle(SC_WHITE) : GetSysColorBrush(COLOR_BTNFACE);
}
