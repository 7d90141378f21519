#pragma once
// CNewDateDlg: "New Date", the date of a new journal page.
#include "platform/ui/dialogs/Dialog.h"
#include "resources/AnalyzerIds.h"

class CNewDateDlg : public CDialog {
public:
    static constexpr UINT IDD = IDD_JOURNAL_NEW_DATE;

    explicit CNewDateDlg(CWnd* parent = nullptr);

    // After OK: the date chosen.
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDay = 0;
};
