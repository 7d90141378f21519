#pragma once
// CBalloonDlg: a small pop-up that shows an RTF text in a one-pixel frame,
// sized to its text, with a dotted drop shadow over the screen below it. It
// closes at the next left press anywhere (with the mouse capture, a press
// outside the balloon comes here too). Subclasses place it: the definition
// pop-up beside a point, the tip guide's balloon beside its arrow.
//
// The balloon is a child window of the main frame, like every overlay of
// the program: positions are screen coordinates and are turned into the
// main frame's client coordinates when the window is moved.
#include "framework/RichTextCtrl.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Types.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"

class CBalloonDlg : public CDialog {
public:
    // Width of the shadow strips on the right and at the bottom.
    static constexpr int kShadowSize = 13;
    // More than this many idle waits end WaitForLButtonUp.
    static constexpr int kMaxReleaseWaits = 100;
    // How long one of those waits lasts at the most, in milliseconds.
    static constexpr int kReleaseWaitMs = 5;

    // text: RTF, not owned, must live as long as the dialog. width: the
    // width the text is laid out at first; margin: pixels between frame and
    // text; colorIndex: the shared colour of the background; capture: take
    // the mouse capture when shown.
    CBalloonDlg(UINT templateId, const char* text, CPoint anchor, int width, int margin, int colorIndex, BOOL capture);
    ~CBalloonDlg() override;

    // Waits for the release of the press that closes the balloon, releases
    // the capture, frees the snapshot and ends the dialog (cancel). Does
    // nothing until the balloon has been shown.
    void CloseBalloon();

    // The screen below the balloon as it was when the balloon was shown
    // (null before).
    CBitmap* GetSnapshot() { return m_bSnapshotTaken ? &m_bmpSnapshot : nullptr; }
    BOOL IsSnapshotTaken() const { return m_bSnapshotTaken; }
    CRichTextCtrl& GetTextCtrl() { return m_ctrlText; }
    CPoint GetAnchor() const { return m_ptAnchor; }
    // The RTF text and the width it is laid out at first.
    const char* GetText() const { return m_pszText; }
    int GetWidth() const { return m_nWidth; }
    int GetMargin() const { return m_nMargin; }
    int GetColorIndex() const { return m_nColorIndex; }

    // Runs the balloon modally inside the main window (a child overlay of
    // it, with the mouse captured when asked for) until the press that
    // closes it; an ordinary modal dialog when there is no main window.
    int DoModal() override;

    // Moves the window to a position and size given in screen coordinates.
    void MoveToScreen(int x, int y, int width, int height);

    // Removes and dispatches messages until a left-button release comes,
    // which is removed and not dispatched. When nothing is waiting it waits
    // for something; after more than kMaxReleaseWaits such waits it gives
    // up (a button that is never released). TRUE when the release came.
    static BOOL WaitForLButtonUp();

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void DoDataExchange(CDataExchange* pDX) override;

    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);
    void OnPaint();
    // WM_SHOWWINDOW (wParam TRUE: shown): capture and snapshot.
    LRESULT OnShowWindowMessage(WPARAM wParam, LPARAM lParam);
    // Takes the snapshot (WM_SHOWWINDOW) and shows the window on top.
    void ShowBalloon();
    void OnLButtonDown(UINT nFlags, CPoint point);

    // The balloon's own window in screen coordinates (its parent's client
    // coordinates turned into the screen's).
    CRect GetScreenRect() const;
    void TakeSnapshot();
    void FreeSnapshot();

    DECLARE_MESSAGE_MAP()

    CDC m_dcSnapshot;
    CBitmap* m_pOldSnapshotBitmap = nullptr;
    CBitmap m_bmpSnapshot;
    int m_nColorIndex;
    CPoint m_ptAnchor;
    int m_nWidth;
    const char* m_pszText;
    int m_nMargin;
    CRichTextCtrl m_ctrlText;
    BOOL m_bCapture;
    BOOL m_bSnapshotTaken = FALSE;
    CRect m_rcFrameOverride;   // empty: the frame goes round the balloon
    // Spare rectangles of the subclasses.
    CRect m_rc1;
    CRect m_rc2;
    CRect m_rc3;
    CRect m_rc4;
    BOOL m_bOwnModal = FALSE;   // DoModal runs the balloon's own loop
};
