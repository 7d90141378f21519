#pragma once
// CPassengerTalkDlg: the conversation of the two passengers beside one
// vacant seat of the seat screen, an RTF text of the system folder, shown
// modally over the half of the cabin picture away from the seat. During
// the seat screen's tour of all conversations its buttons read Next and
// Stop Listening; otherwise there is only Close. A hint under the text
// tells while more of it lies below.
#include "framework/RichTextCtrl.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/PlaneIds.h"

class CFormViewEx;

class CPassengerTalkDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_PASSENGER_TALK };
    // The dialog reaches this far over the picture's centre towards the
    // seat.
    static constexpr int kLeftSeatOverlap = 40;
    static constexpr int kRightSeatOverlap = 44;

    // fileName: the conversation's file in the system folder; leftSide:
    // the seat is left of the aisle; tour: shown by the tour; view: the
    // seat screen (the parent).
    CPassengerTalkDlg(const char* fileName, BOOL leftSide, BOOL tour, CFormViewEx* view);

    const CString& GetFileName() const { return m_fileName; }
    BOOL IsLeftSide() const { return m_bLeftSide; }
    BOOL IsTour() const { return m_bTour; }
    CRichTextCtrl& GetText() { return m_text; }

    // Where the dialog goes beside a picture (screen coordinates): its
    // vertical centre on the picture's, raised so that it ends above
    // bottomLimit; horizontally over the half away from the seat.
    static CPoint PlaceBeside(const CRect& picture, CSize dialog, BOOL leftSide, int bottomLimit);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    LRESULT OnContentChanged(WPARAM wParam, LPARAM lParam);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);
    void OnStopListening();

    DECLARE_MESSAGE_MAP()

private:
    CString m_fileName;
    BOOL m_bLeftSide;
    BOOL m_bTour;
    CFormViewEx* m_pView;
    CButton m_btnClose;
    CButton m_btnStop;
    CStatic m_moreText;
    CRichTextCtrl m_text;
};
