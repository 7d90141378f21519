#pragma once
// CModelessDlg: a modeless dialog that deletes itself once its window is
// destroyed. Make it with new and Create; its owner must never delete it.
#include "platform/base/String.h"
#include "platform/ui/dialogs/Dialog.h"

class CModelessDlg : public CDialog {
public:
    // Only keeps the three for Create.
    CModelessDlg(UINT nIDTemplate, CString caption, CWnd* pParent);

    // Makes the dialog from its template with the parent.
    BOOL Create();

    // Centred; the caption when one was given.
    BOOL OnInitDialog() override;

    const CString& GetCaption() const { return m_strCaption; }

protected:
    void OnClose();
    void OnWindowPosChanging(WINDOWPOS* pos);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    CString m_strCaption;
    CWnd* m_pParent;
    UINT m_nTemplateId;
};
