#pragma once
// CFindUserDlg: every user name of the user database, in list order, for
// the user who forgot how they spelled theirs.
#include "platform/base/String.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/ShellIds.h"

class CFindUserDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_FIND_USER };

    // centreOn: the window the dialog opens centred on (its owner when null).
    explicit CFindUserDlg(CWnd* centreOn = nullptr, CWnd* pParent = nullptr);

    // The name chosen with OK or a double-click.
    const CString& GetSelectedName() const { return m_strSelected; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnDblClkList();

    DECLARE_MESSAGE_MAP()

private:
    // Takes the selected name; false when nothing is selected.
    bool TakeSelection();

    CString m_strSelected;
    CWnd* m_pCentreOn = nullptr;
};
