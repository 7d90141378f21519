#pragma once
// CAdminDlg: the administrator's dialog of the User menu, leading to the
// welcome-message settings and the user statistics.
#include "platform/ui/dialogs/Dialog.h"
#include "resources/ShellIds.h"

class CAppOptions;

class CAdminDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_ADMIN };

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
