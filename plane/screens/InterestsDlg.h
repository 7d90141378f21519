#pragma once
// CInterestsDlg: the ten interests in the order of the magazine rack,
// which the user may change by dragging them in the list. Close takes a
// changed order into the exercise (and into the rack, once the rack was
// shown in this frame); Esc leaves everything as it was.
#include "framework/ReorderListBox.h"
#include "framework/RichTextCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/PlaneIds.h"

class CFormViewEx;
class CPlaneFrame;

class CInterestsDlg : public CDialog {
public:
    static constexpr UINT IDD = IDD_PLANE_INTERESTS;
    static const char* const kNotDoneText;
    static const char* const kOrderText;

    CInterestsDlg(CPlaneFrame* frame, CFormViewEx* parentView);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CReorderListBox& GetList() { return m_list; }
    BOOL IsOrderChanged() const { return m_bOrderChanged; }

    LRESULT OnContentChanged(WPARAM wParam, LPARAM lParam);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The interest id of a line: its text after the tab, "..." cut off.
    static int InterestOfLine(const CString& line);

    CPlaneFrame* m_pFrame;
    CFormViewEx* m_pView;
    BOOL m_bOrderChanged = FALSE;
    CRichTextCtrl m_rtfText;
    CReorderListBox m_list;
};
