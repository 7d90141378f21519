#pragma once
// CCrosswalkDlg: a career's codes in the two occupational classifications
// the career database crosswalks to, one code list each.
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/BrainstormerIds.h"

class CareerTable;

class CCrosswalkDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_CROSSWALK };

    // The career of that index in table (which outlives the dialog); the
    // dialog has no parent.
    CCrosswalkDlg(const CareerTable& table, int career);

    // Adds each TAB-separated piece of text to list as a line, in order;
    // empty pieces are skipped, and a null text adds nothing.
    static void FillCodeList(CListBox& list, const char* text);

    CListBox m_lbOnetCodes;
    CListBox m_lbDotCodes;
    // The caption panels, as the template made them (null until the
    // dialog is up).
    CSSPNCtrl* m_pOnetCaption = nullptr;
    CSSPNCtrl* m_pDotCaption = nullptr;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);

    DECLARE_MESSAGE_MAP()

private:
    const CareerTable& m_table;
    int m_nCareer;
};
