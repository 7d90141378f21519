#pragma once
// CTypeNoteDlg: the small modal dialog that explains a type with X: the
// type as its title over the note, both on OFFWHITE.
#include "platform/base/String.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Font.h"
#include "resources/PersonalityIds.h"

class CDC;

class CTypeNoteDlg : public CDialog {
public:
    static constexpr UINT IDD = IDD_PTYPE_NOTE;

    CTypeNoteDlg(const char* title, const char* note, CWnd* parent = nullptr);

    const CString& GetTitle() const { return m_strTitle; }
    const CString& GetNote() const { return m_strNote; }

protected:
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);

    DECLARE_MESSAGE_MAP()

private:
    CString m_strTitle;
    CString m_strNote;
    CFont m_fontTitle;
};
