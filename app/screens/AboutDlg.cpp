/*
 * Fills a dialog with three version texts and colours its controls. OnInitDialog loads the user
 * database just to read its version, formats the program's version from a generated constant and
 * takes the career database's version from the constructor. OnCtlColor gives the three version
 * controls their own grey and everything else the button face colour.
 */
#include "app/screens/AboutDlg.h"

#include <cstdio>

#include "app/UserInfo.h"
#include "framework/StockBrushes.h"
#include "generated/ProgramVersion.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/SysColors.h"
#include "vocabulary/AttrTables.h"

namespace {

bool IsVersionStatic(int id)
{
    return id == IDC_ABOUT_PROGRAM_VERSION || id == IDC_ABOUT_USERDB_VERSION || id == IDC_ABOUT_CAREERDB_VERSION;
}

}   // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(const CString& careerDbVersion, CWnd* pParent)
    : CDialog(IDD, pParent), m_strCareerDbVersion(careerDbVersion)
{
}

CString CAboutDlg::FormatProgramVersion(int a, int b, int c, int d)
{
    char text[64];
    // 1,4,2,3 becomes "1.42c", while 1,4,0,3 becomes "1.4", without the letter. A build number
    // outside 1 to 4 adds no letter.
    if (c != 0) {
        // The build number shows as the release letter.
        const char* letter = d == 1 ? "a" : d == 2 ? "b" : d == 3 ? "c" : d == 4 ? "d" : "";
        std::snprintf(text, sizeof text, "%d.%d%d%s", a, b, c, letter);
    } else {
        std::snprintf(text, sizeof text, "%d.%d", a, b);
    }
    return text;
}

CString CAboutDlg::FormatProgramVersion(const char* productVersion)
{
    int a = 0, b = 0, c = 0, d = 0;
    // All four numbers must be there, separated by commas: "1,4,2" gives an empty text.
    if (!productVersion || std::sscanf(productVersion, "%d,%d,%d,%d", &a, &b, &c, &d) != 4)
        return CString();
    return FormatProgramVersion(a, b, c, d);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    CUserInfo users;
    // Load has already shown the reason, so the dialog just ends.
    if (!users.Load()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CString userDbVersion;
    users.FormatVersion(userDbVersion);

    if (CWnd* program = GetDialogItem(IDC_ABOUT_PROGRAM_VERSION))
        program->SetWindowText(FormatProgramVersion(VX_PRODUCT_VERSION));
    if (CWnd* userDb = GetDialogItem(IDC_ABOUT_USERDB_VERSION))
        userDb->SetWindowText(userDbVersion);
    if (CWnd* careerDb = GetDialogItem(IDC_ABOUT_CAREERDB_VERSION))
        careerDb->SetWindowText(m_strCareerDbVersion);
    if (auto* legal = dynamic_cast<CSSPNCtrl*>(GetDialogItem(IDC_ABOUT_LEGAL)))
        legal->SetBackColor(GetSysColor(COLOR_BTNFACE));
    if (auto* logo = dynamic_cast<CStatic*>(GetDialogItem(IDC_ABOUT_LOGO))) {
        // The control gets only a handle, so the bitmap is kept in a member that outlives this
        // call.
        if (m_logo.LoadBitmap(kLogoBitmap))
            logo->SetBitmap(static_cast<HBITMAP>(m_logo.GetSafeHandle()));
    }
    return TRUE;
}

HBRUSH CAboutDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlType)
{
    // The version texts sit on the grey of their label panels.
    if (ctlType == CTLCOLOR_STATIC && control && IsVersionStatic(control->GetDlgCtrlID())) {
        // The colour behind the text and the brush for the rest of the control must match, or the
        // text would stand in a box of another shade.
        dc->SetBkColor(g_StockColors[SC_GRAY]);
        return GetStockBrushes().GetBrushHandle(SC_GRAY);
    }
    dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}
