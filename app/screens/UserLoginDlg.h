#pragma once
// CUserLoginDlg: the user name and password, for logging in (a name nobody
// has yet makes a new user once the password was typed a second time) or
// for changing the current user's name or password. The dialog only talks
// to the user database; opening the account is the caller's business.
#include <functional>
#include <memory>

#include "platform/base/String.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Bitmap.h"
#include "resources/FrameworkIds.h"
#include "resources/ShellIds.h"

class CUserInfo;

class CUserLoginDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_USER_LOGIN };
    static constexpr UINT kLogoBitmap = IDI_MAINFRAME;
    static constexpr int kMaxChars = 20;

    // Called after the current user was renamed or got a new password, with
    // the new name, so that the account and the captions can follow.
    using ModifiedCallback = std::function<void(const CString& newName)>;

    // startUp: the login at start-up or after Log Out (the welcome caption);
    // modify: change the current user (SetCurrentUserName) instead of
    // logging in.
    CUserLoginDlg(BOOL startUp, BOOL modify, CWnd* pParent = nullptr);
    ~CUserLoginDlg() override;

    void SetCurrentUserName(const CString& name) { m_strCurrentUser = name; }
    void SetModifiedCallback(ModifiedCallback callback) { m_onModified = std::move(callback); }

    // Whether the last password checked was the administrator password.
    BOOL IsAdministrator() const { return m_bAdministrator; }
    BOOL IsModifyMode() const { return m_bModify; }
    BOOL IsConfirming() const { return m_bConfirming; }
    // The name as last taken from the field (the user who logged in).
    const CString& GetUserName() const { return m_strName; }
    // The user database once loaded (null before, and again after a
    // failed change until the next OK reads it), owned by the dialog.
    CUserInfo* GetUserInfo() const { return m_pUserInfo.get(); }
    // The g_StockColors index the prompt and the label are drawn in.
    int GetPromptColor() const { return m_nPromptColor; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);
    void OnFindUser();

    DECLARE_MESSAGE_MAP()

private:
    // Texts, read-only state, visibility and focus for the state.
    void UpdateTexts();
    bool EnsureUserInfo();
    void StartConfirmation();
    // Adds the user (log in) or runs the modify step, then closes or stays
    // as the outcome asks.
    void Commit();
    BOOL ModifyStep(BOOL& failureReported);
    void FocusItem(int id);
    void SetItemText(int id, const char* text);

    std::unique_ptr<CUserInfo> m_pUserInfo;
    BOOL m_bAdministrator = FALSE;
    BOOL m_bModify = FALSE;
    CString m_strName;
    CString m_strPassword;
    CString m_strFirstPassword;
    BOOL m_bStartUp = FALSE;
    BOOL m_bConfirming = FALSE;
    int m_nPromptColor = 0;

    CString m_strCurrentUser;
    ModifiedCallback m_onModified;
    CBitmap m_logo;
};
