#pragma once
// CTipBalloonDlg: the tip guide's yellow balloon. Below the text it shows a
// strip of buttons (Prev, Close, Next; Click to End Tips; or the
// introduction's Begin Tips) whose presses drive the guide. It is modeless,
// takes no capture and deletes itself after its window is destroyed.
#include "framework/BalloonDlg.h"
#include "platform/base/Point.h"
#include "platform/base/Size.h"
#include "platform/base/Types.h"
#include "platform/ui/controls/Static.h"
#include "resources/FrameworkIds.h"

class CFormViewEx;
class CTipGuide;

class CTipBalloonDlg : public CBalloonDlg {
public:
    static constexpr UINT kTemplateId = IDD_TIP_BALLOON;
    static constexpr UINT kStripId = IDC_TIP_STRIP;
    static constexpr int kMargin = 4;

    // text: the wrapped RTF (the guide keeps it); stripSize: the size of
    // the strip the text is laid out against; side: 1 the balloon lies
    // right of its anchor, 0 left of it.
    CTipBalloonDlg(const char* text, CSize stripSize, CPoint anchor, BOOL side, CFormViewEx* view, CTipGuide* guide);
    ~CTipBalloonDlg() override;

    // The strip picture for the guide's state: IDB_TIP_STRIP_INTRO for the introduction;
    // otherwise by first / last tip and pick mode.
    static UINT ChooseStrip(BOOL intro, BOOL first, BOOL last, BOOL picked);

    // The areas of the strip in client coordinates.
    CRect GetPrevRect() const { return m_rc1; }
    CRect GetNextRect() const { return m_rc2; }
    CRect GetCloseRect() const { return m_rc3; }
    CRect GetStripRect() const { return m_rc4; }
    UINT GetStripBitmapId() const { return m_nStripBitmap; }
    BOOL GetSide() const { return m_bSide; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;

    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnClose();

    DECLARE_MESSAGE_MAP()

    BOOL m_bSide;
    CSize m_sizeStrip;
    CTipGuide* m_pGuide;
    CStatic m_ctrlStrip;
    CFormViewEx* m_pView;
    UINT m_nStripBitmap = 0;
};
