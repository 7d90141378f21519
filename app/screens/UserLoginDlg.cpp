/*
 * Runs the login form as two states, entry and confirmation, for either logging in or changing the
 * current user. OnOK loads the user database on demand, checks the fields, and then closes, calls
 * Commit, or calls StartConfirmation, which keeps the first password and asks again in the same
 * field. Commit writes through the database and closes on success. UpdateTexts derives captions,
 * read-only state and focus from m_bModify and m_bConfirming, so a change of m_bConfirming has to
 * be followed by a call to it.
 */
#include "app/screens/UserLoginDlg.h"

#include <QApplication>
#include <cstdio>

#include "app/AdminPassword.h"
#include "app/UserInfo.h"
#include "app/screens/FindUserDlg.h"
#include "framework/MainFrame.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/SysColors.h"
#include "vocabulary/AttrTables.h"

namespace {

constexpr const char* kProductName = "Vocatrix";

void Beep() { QApplication::beep(); }

}   // namespace

BEGIN_MESSAGE_MAP(CUserLoginDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_LOGIN_FIND_USER, OnFindUser)
END_MESSAGE_MAP()

CUserLoginDlg::CUserLoginDlg(BOOL startUp, BOOL modify, CWnd* pParent)
    : CDialog(IDD, pParent), m_bModify(modify), m_bStartUp(startUp)
{
}

CUserLoginDlg::~CUserLoginDlg() = default;

void CUserLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LOGIN_NAME, m_strName);
    DDX_Text(pDX, IDC_LOGIN_PASSWORD, m_strPassword);
}

bool CUserLoginDlg::EnsureUserInfo()
{
    // A loaded database is kept for later calls. After a failed load the pointer stays null, so
    // the next call tries again.
    if (m_pUserInfo)
        return true;
    // Loaded into a local first, so m_pUserInfo never points to a database whose load failed.
    auto users = std::make_unique<CUserInfo>();
    if (!users->Load())
        return false;
    m_pUserInfo = std::move(users);
    return true;
}

void CUserLoginDlg::FocusItem(int id)
{
    if (CWnd* item = GetDialogItem(id))
        GotoDlgCtrl(item);
}

void CUserLoginDlg::SetItemText(int id, const char* text)
{
    if (CWnd* item = GetDialogItem(id))
        item->SetWindowText(text);
}

BOOL CUserLoginDlg::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) {
        AfxMessageBox("Error initializing login dialog.");
        return FALSE;
    }
    for (int id : {int(IDC_LOGIN_NAME), int(IDC_LOGIN_PASSWORD)}) {
        if (auto* edit = dynamic_cast<CEdit*>(GetDialogItem(id)))
            edit->LimitText(kMaxChars);
    }
    if (auto* logo = dynamic_cast<CStatic*>(GetDialogItem(IDC_LOGIN_LOGO))) {
        if (m_logo.LoadBitmap(kLogoBitmap))
            logo->SetBitmap(static_cast<HBITMAP>(m_logo.GetSafeHandle()));
    }
    if (m_bModify) {
        // Changing a user loads the database up front, so a failure ends the dialog before the
        // user types anything. Logging in waits for the first OK.
        if (!EnsureUserInfo()) {
            EndDialog(IDCANCEL);
            return TRUE;
        }
        m_strName = m_strCurrentUser;
        // The password starts blank and OnOK refuses an empty one, so it has to be typed even when
        // just the name changes.
        m_strPassword.Empty();
        UpdateData(FALSE);
    }

    CWnd* mainWnd = AfxGetMainWnd();
    if (auto* frame = dynamic_cast<CMainFrame*>(mainWnd))
        frame->HideToolbarTip();
    CenterWindow(mainWnd);
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

    m_bConfirming = FALSE;
    UpdateTexts();
    // Has to come after UpdateTexts, which sets the caption itself and would overwrite the
    // welcome.
    if (m_bStartUp) {
        char caption[96];
        std::snprintf(caption, sizeof caption, "Welcome to the %s Career Guidance System", kProductName);
        SetWindowText(caption);
    }
    // The focus was placed by UpdateTexts.
    return FALSE;
}

void CUserLoginDlg::UpdateTexts()
{
    const bool confirming = m_bConfirming != FALSE;
    m_nPromptColor = confirming ? SC_BLUE : SC_BLACK;

    SetWindowText(m_bModify ? "Modify User Login" : "User Login");
    const char* prompt =
        m_bModify ? (confirming ? "Verifying your new password..." : "Change your user name and/or password:")
                  : (confirming ? "Creating a new user login..." : "(new users: create a password of your choice)");
    SetItemText(IDC_LOGIN_PROMPT, prompt);
    SetItemText(IDC_LOGIN_LABEL, confirming ? "Re-enter Password:" : "Password:");
    SetItemText(IDOK, m_bModify ? "OK" : "Log In");
    SetItemText(IDCANCEL, confirming ? "<<  Back" : m_bModify ? "Cancel" : "Close Program");

    // While a new login is being confirmed the name is locked, so the password typed twice belongs
    // to the name OnOK looked up.
    if (auto* name = dynamic_cast<CEdit*>(GetDialogItem(IDC_LOGIN_NAME)))
        name->SetReadOnly(!m_bModify && confirming ? TRUE : FALSE);
    // Only the plain login offers finding a name.
    const BOOL offerFind = !m_bModify && !confirming ? TRUE : FALSE;
    for (int id : {int(IDC_LOGIN_INSTRUCTION), int(IDC_LOGIN_FIND_USER)}) {
        if (CWnd* item = GetDialogItem(id)) {
            item->ShowWindow(offerFind ? SW_SHOW : SW_HIDE);
            item->EnableWindow(offerFind);
        }
    }

    // With the whole text selected, the next key typed replaces the old entry.
    for (int id : {int(IDC_LOGIN_NAME), int(IDC_LOGIN_PASSWORD)}) {
        if (auto* edit = dynamic_cast<CEdit*>(GetDialogItem(id)))
            edit->SetSel(0, -1);
    }
    FocusItem(confirming ? IDC_LOGIN_PASSWORD : IDC_LOGIN_NAME);
    // Repaints the dialog so that OnCtlColor draws the prompt and the label in the new
    // m_nPromptColor.
    Invalidate();
}

void CUserLoginDlg::StartConfirmation()
{
    // The entry just read becomes the one to match. OnOK also comes here after a mismatch: with
    // "abc" first and "abd" second, the third entry is compared with "abd".
    m_strFirstPassword = m_strPassword;
    m_strPassword.Empty();
    SetItemText(IDC_LOGIN_PASSWORD, "");
    m_bConfirming = TRUE;
    UpdateTexts();
}

BOOL CUserLoginDlg::ModifyStep(BOOL& failureReported)
{
    CString message;
    if (!m_pUserInfo->ModifyUser(m_strCurrentUser, m_strName, m_strPassword, message, failureReported)) {
        AfxMessageBox(message);
        FocusItem(IDC_LOGIN_NAME);
        return FALSE;
    }
    // Moved to the new name after the change succeeded, so that a retry after a failure still
    // looks for the record under its old name. The callback then runs while the dialog is still
    // open.
    m_strCurrentUser = m_strName;
    if (m_onModified)
        m_onModified(m_strName);
    return TRUE;
}

// Needs the database that OnOK loaded. There are three outcomes: success closes with IDOK, a
// failure flagged in failureReported closes with IDCANCEL, and any other failure leaves the dialog
// open for another try.
void CUserLoginDlg::Commit()
{
    BOOL failureReported = FALSE;
    const BOOL done =
        m_bModify ? ModifyStep(failureReported) : m_pUserInfo->AddUser(m_strName, m_strPassword, failureReported);
    if (done) {
        EndDialog(IDOK);
        return;
    }
    // A failed save leaves the database changed in memory (a user added, a
    // record renamed) but not on disk; the next try reads the file again.
    m_pUserInfo.reset();
    if (failureReported)
        EndDialog(IDCANCEL);
}

void CUserLoginDlg::OnOK()
{
    // The code below dereferences m_pUserInfo, which is null before the first OK and again after a
    // failed Commit.
    if (!EnsureUserInfo()) {
        EndDialog(IDCANCEL);
        return;
    }
    if (!UpdateData(TRUE))
        return;

    // The second entry: empty asks again, different restarts the confirmation, equal goes to
    // Commit.
    if (m_bConfirming) {
        if (m_strPassword.IsEmpty()) {
            FocusItem(IDC_LOGIN_PASSWORD);
            Beep();
            AfxMessageBox("Please enter a password.");
            return;
        }
        if (m_strPassword != m_strFirstPassword) {
            AfxMessageBox("The password does not match your previous entry.\nPlease re-enter your password.");
            StartConfirmation();
            return;
        }
        Commit();
        return;
    }

    if (m_strName.IsEmpty()) {
        FocusItem(IDC_LOGIN_NAME);
        Beep();
        AfxMessageBox("Please enter your user name.");
        return;
    }
    if (m_strPassword.IsEmpty()) {
        FocusItem(IDC_LOGIN_PASSWORD);
        Beep();
        AfxMessageBox("Please enter your password.");
        return;
    }

    const bool known = m_pUserInfo->FindUser(m_strName) != nullptr;
    const bool admin = IsAdministratorPassword(m_strPassword);
    // When logging in, an existing name is turned away unless the password is its own or the
    // administrator's. An unknown name passes and is treated as a new user below; modify mode
    // skips this test.
    if (known && !m_bModify && !m_pUserInfo->CheckPassword(m_strName, m_strPassword) && !admin) {
        AfxMessageBox("The user name '" + m_strName + "' is already being used with a different password.\r\n\r\nIf '" +
                      m_strName +
                      "' is your user name, please enter the correct password.\r\nIf you are creating a new "
                      "user name, please choose another name.");
        return;
    }
    // Set after the refusal above, so a rejected attempt leaves the earlier value alone.
    m_bAdministrator = admin ? TRUE : FALSE;

    // When logging in, an unknown name means a new password; when modifying, one that differs from
    // the current user's does. Changing "Ann" to "Anna" with the old password therefore gives
    // false and goes to Commit without a second entry.
    const bool newPassword = m_bModify ? !m_pUserInfo->CheckPassword(m_strCurrentUser, m_strPassword) : !known;
    if (newPassword) {
        // The administrator needs no second entry.
        if (m_bAdministrator)
            Commit();
        else
            StartConfirmation();
        return;
    }
    if (m_bModify)
        Commit();
    else
        EndDialog(IDOK);
}

void CUserLoginDlg::OnCancel()
{
    if (!m_bConfirming) {
        EndDialog(IDCANCEL);
        return;
    }
    // "<<  Back": the entry being confirmed is taken back.
    if (m_bModify) {
        m_strName = m_strCurrentUser;
        m_strPassword.Empty();
    } else {
        // A new login gets its first entry back, so OK can be pressed again or the text corrected.
        m_strPassword = m_strFirstPassword;
    }
    SetItemText(IDC_LOGIN_NAME, m_strName);
    SetItemText(IDC_LOGIN_PASSWORD, m_strPassword);
    m_bConfirming = FALSE;
    UpdateTexts();
}

void CUserLoginDlg::OnFindUser()
{
    CFindUserDlg dlg(AfxGetMainWnd(), this);
    if (dlg.DoModal() == IDOK) {
        m_strName = dlg.GetSelectedName();
        // Writes just the name field. UpdateData(FALSE) would also replace whatever stands in the
        // password field with the older m_strPassword.
        SetItemText(IDC_LOGIN_NAME, m_strName);
        FocusItem(IDC_LOGIN_PASSWORD);
    } else {
        FocusItem(IDC_LOGIN_NAME);
    }
}

HBRUSH CUserLoginDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlType)
{
    if (ctlType == CTLCOLOR_STATIC && control) {
        const int id = control->GetDlgCtrlID();
        if (id == IDC_LOGIN_PROMPT || id == IDC_LOGIN_LABEL) {
            dc->SetTextColor(g_StockColors[m_nPromptColor]);
            // The text background and the returned brush use the same system colour, so no
            // differently coloured box shows behind the text.
            dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
            return GetSysColorBrush(COLOR_BTNFACE);
        }
    }
    return CDialog::OnCtlColor(dc, control, ctlType);
}
