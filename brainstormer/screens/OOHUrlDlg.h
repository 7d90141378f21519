#pragma once
// COOHUrlDlg: shows the Occupational Outlook Handbook's base address in an
// edit and takes the address the user enters there.
#include "platform/base/String.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/BrainstormerIds.h"

class COOHUrlDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_OOH_URL };
    // The longest address the start-up reads back from the settings.
    static constexpr int kMaxUrlLength = 255;

    COOHUrlDlg(const char* initialUrl, CWnd* pParent);

    // What the edit held when OK was pressed (empty is accepted).
    const CString& GetEnteredUrl() const { return m_strEnteredUrl; }

    CString m_strInitialUrl;
    CString m_strEnteredUrl;
    CEdit m_editUrl;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
