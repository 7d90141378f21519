#pragma once
// CTypeNoteDlg: the small modal dialog that explains a type with X.
#include "platform/base/String.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/PersonalityIds.h"

class CTypeNoteDlg : public CDialog {
public:
    static constexpr UINT IDD = IDD_PTYPE_NOTE;

    CTypeNoteDlg(const char* title, const char* note, CWnd* parent = nullptr);

private:
    CString m_strTitle;
    CString m_strNote;
};
