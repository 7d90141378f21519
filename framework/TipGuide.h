#pragma once
// CTipGuide: the tips of one screen, owned by its form view. A screen
// explains its key elements with yellow balloons, each with a curved arrow
// drawn over the screen that points at the element, either as a tour (an
// introduction, then the tips one by one with Prev, Next and Close) or in
// pick mode (the user clicks an element under the help cursor to see its
// tip). The view hands the guide its table of TipEntry records
// (SetTipList) and drives it through the calls below; the guide only reads
// the table.
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Size.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "resources/FrameworkIds.h"

class CFormViewEx;
class COverlayBitmapWnd;
class CTipBalloonDlg;

// One tip. A table ends with the record whose direction is kEndDirection.
// Texts and directions are static data of each view; the positions and
// rectangles are filled in by the view at run time, in screen coordinates.
struct TipEntry {
    static constexpr int kRectCount = 17;
    static constexpr int kEndDirection = 4;

    int x;   // the point the arrow points at
    int y;
    int direction;            // 0 up-left, 1 down-left, 2 up-right, 3 down-right; 4 ends the table
    const char* text;         // RTF fragment; null: the record is skipped
    RECT rects[kRectCount];   // the element's areas; the first empty one (top and bottom 0) ends them
};

// The control's window rectangle in screen coordinates (empty when the
// dialog has no such control).
void GetDlgItemRect(CWnd* dialog, int controlId, RECT* out);
// Stores the rectangle in the first empty slot (top and bottom 0); a full
// list takes no more.
void AddTipRect(RECT rects[TipEntry::kRectCount], const RECT* rect);

class CTipGuide : public CWnd {
public:
    // Pictures: the strips under the balloon's text and the arrows by
    // direction (0 .. 3).
    enum : UINT {
        kStripAll = IDB_TIP_STRIP_ALL,   // Prev, Close, Next
        kStripNoPrev = IDB_TIP_STRIP_NO_PREV,
        kStripNoNext = IDB_TIP_STRIP_NO_NEXT,
        kStripIntro = IDB_TIP_STRIP_INTRO,   // Begin Tips
        kStripEnd = IDB_TIP_STRIP_END,       // Prev, Click to End Tips
        kStripEndNoPrev = IDB_TIP_STRIP_END_NO_PREV,
        kStripNone = IDB_TIP_STRIP_NONE,       // Prev and Next greyed
        kArrowFirst = IDB_TIP_ARROW_UP_LEFT,   // .. IDB_TIP_ARROW_DOWN_RIGHT
        kHelpCursor = IDB_HELP_CURSOR,
    };
    static constexpr int kStripCount = 7;
    static constexpr int kArrowWidth = 96;
    static constexpr int kArrowHeight = 41;
    // How a tip's RTF fragment is made a whole text.
    static const char* const kWrapFormat;

    // No table, no balloon, no arrow; loads the strip pictures (the message
    // of string 61216 when one cannot be loaded).
    CTipGuide();
    ~CTipGuide() override;

    // The table (not owned), its view, the screen title and the action
    // phrase of the introduction; no balloon is shown afterwards.
    void SetTipList(CFormViewEx* view, TipEntry* tips, const char* title, const char* action);
    TipEntry* GetTipList() const { return m_pTips; }
    // Forgets the table, so that the next start builds it again.
    void DropTipList() { m_pTips = nullptr; }
    CFormViewEx* GetOwnerView() const { return m_pView; }
    const char* GetTitle() const { return m_pszTitle; }
    const char* GetAction() const { return m_pszAction; }

    // Pick mode: a loop under the help cursor, with the mouse captured for
    // the view, until the user releases the button on a tip (WM_SHOW_TIP
    // is posted to the view with the point) or elsewhere (the guide stops
    // and WM_RESTART_TIP_GUIDE is posted), or presses outside the view.
    // Does not start while another window holds the capture.
    virtual void RunPickMode();
    // Shows the current tip, or the first later one that has a text (the
    // introduction while it is pending); past the table's end there is no
    // current tip (-1) and the guide is no longer active.
    virtual void ShowNextTip();
    // Hides and destroys the balloon and the arrow, frees the texts and
    // the screen snapshot.
    virtual void HideTip();

    // The first record with a text one of whose rectangles holds the
    // screen point; -1 when none.
    int TipAtPoint(int x, int y) const;
    BOOL IsFirstTip() const;
    BOOL IsLastTip() const;
    // Steps over records without a text from the current tip; the end
    // record (or stepping below 0) leaves no current tip (-1).
    void MoveToTip(BOOL forward);

    void SetCurrentTip(int index) { m_nCurrentTip = index; }
    int GetCurrentTip() const { return m_nCurrentTip; }

    BOOL IsActive() const { return m_bActive; }
    void SetActive(BOOL active) { m_bActive = active; }
    BOOL IsIntroPending() const { return m_bIntroPending; }
    void SetIntroPending(BOOL pending) { m_bIntroPending = pending; }
    BOOL IsPicked() const { return m_bPicked; }
    void SetPicked(BOOL picked) { m_bPicked = picked; }
    // Where the user clicked in pick mode, screen coordinates; (0, 0) none.
    CPoint GetPointerPos() const { return m_ptPointer; }
    void SetPointerPos(CPoint point) { m_ptPointer = point; }

    // A tip (or the introduction) is being shown, until HideTip. Its
    // balloon window is GetBalloon (null when the window could not be made).
    BOOL IsBalloonShown() const { return m_bBalloonShown; }
    CTipBalloonDlg* GetBalloon() const { return m_pBalloon; }
    COverlayBitmapWnd* GetArrowWnd() const { return m_pArrowWnd; }
    CPoint GetArrowPos() const { return m_ptArrow; }
    // The current balloon's whole RTF text (null when none).
    const char* GetBalloonText() const;
    // A strip picture by its id (null for another id or one not loaded).
    CBitmap* GetStrip(UINT id);
    CSize GetStripSize(UINT id);

    // The introduction's RTF fragment for a screen title and action phrase.
    static CString BuildIntroduction(const char* title, const char* action);
    // A fragment made a whole RTF text.
    static CString WrapText(const char* fragment);

    // The balloon tells the guide that its window is gone.
    void OnBalloonDestroyed(CTipBalloonDlg* balloon);
    void OnArrowDestroyed(COverlayBitmapWnd* arrow);

protected:
    void PrepareTip(CPoint* anchor, BOOL* side);
    // Makes and shows the balloon (a dialog that deletes itself).
    void OpenBalloon(const char* text, CSize stripSize, CPoint anchor, BOOL side);
    void TakeScreenSnapshot();
    void FreeScreenSnapshot();

    BOOL m_bActive = FALSE;
    CDC m_dcSnapshot;
    CBitmap* m_pOldSnapshotBitmap = nullptr;
    CBitmap m_bmpSnapshot;
    CPoint m_ptSnapshotOrigin;
    char* m_pszWrappedText = nullptr;
    COverlayBitmapWnd* m_pArrowWnd = nullptr;
    const char* m_pszTitle = nullptr;
    const char* m_pszAction = nullptr;
    char* m_pszIntroText = nullptr;
    BOOL m_bIntroPending = FALSE;
    CPoint m_ptPointer;
    CPoint m_ptArrow;
    BOOL m_bPicked = FALSE;
    int m_nCurrentTip = 0;
    TipEntry* m_pTips = nullptr;
    CTipBalloonDlg* m_pBalloon = nullptr;
    BOOL m_bBalloonShown = FALSE;
    CFormViewEx* m_pView = nullptr;
    CBitmap m_bmpStrips[kStripCount];
    CBitmap m_bmpArrow;
};
