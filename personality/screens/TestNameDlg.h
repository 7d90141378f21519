#pragma once
// CTestNameDlg: asks for a test's name when a new test is saved ("Save
// Test") or a test is renamed ("Rename Test").
#include "platform/base/String.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/PersonalityIds.h"

class CPTypeFrame;

class CTestNameDlg : public CDialog {
public:
    static constexpr UINT IDD = IDD_PTYPE_TEST_NAME;

    CTestNameDlg(CPTypeFrame* frame, const char* caption);

    // The name typed (at most 14 characters); the proposal before DoModal.
    CString m_strName;

private:
    CPTypeFrame* m_pFrame;
    CString m_strCaption;
};
