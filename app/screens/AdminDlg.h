#pragma once
// CAdminDlg: the administrator's dialog of the User menu, leading to the
// welcome-message settings and the user statistics.
#include "platform/ui/dialogs/Dialog.h"

class CAppOptions;

class CAdminDlg : public CDialog {
public:
    enum : UINT { IDD = 956 };
    enum : int {
        IDC_ADMIN_WELCOME_PANEL = 506,
        IDC_ADMIN_STATS_PANEL = 507,
        IDC_ADMIN_SEPARATOR = 508,
        IDC_ADMIN_SET_WELCOME = 1133,
        IDC_ADMIN_SHOW_STATS = 1142,
    };

    // The welcome settings change the options (kept by the caller).
    explicit CAdminDlg(CAppOptions& options, CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnSetWelcome();
    void OnShowStats();

    DECLARE_MESSAGE_MAP()

private:
    CAppOptions& m_options;
};
