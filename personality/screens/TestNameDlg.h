#pragma once
// CTestNameDlg: asks for a test's name when a new test is saved ("Save
// Test") or a test is renamed ("Rename Test"). It refuses an empty name
// and one of blanks only; whether the name is free is the caller's check.
#include "platform/base/String.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/PersonalityIds.h"

class CPTypeFrame;

class CTestNameDlg : public CDialog {
public:
    static constexpr UINT IDD = IDD_PTYPE_TEST_NAME;
    static constexpr const char* kEmptyNameMessage = "Please enter a name for the test.";
    static constexpr const char* kBlankNameMessage = "The test name must contain characters.";

    CTestNameDlg(CPTypeFrame* frame, const char* caption);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The name typed (at most 14 characters), kept as typed; the proposal
    // before DoModal.
    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);

    DECLARE_MESSAGE_MAP()

private:
    CPTypeFrame* m_pFrame;
    CString m_strCaption;
};
