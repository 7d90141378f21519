#pragma once
// CWelcomeAdminDlg: the administrator's settings of the welcome message:
// whether it is shown after login, its heading and its text, with a preview
// and the built-in template.
#include "platform/base/String.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/ShellIds.h"

class CAppOptions;

class CWelcomeAdminDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_WELCOME_ADMIN };
    static constexpr int kHeadingLimit = 60;
    static constexpr int kTextLimit = 1600;

    // OK writes the switch and the texts into the options; Preview writes
    // the texts at once (they stay even when the dialog is cancelled).
    explicit CWelcomeAdminDlg(CAppOptions& options, CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPreview();
    void OnLoadTemplate();

    DECLARE_MESSAGE_MAP()

private:
    CString GetItemText(int nID) const;

    CAppOptions& m_options;
};
