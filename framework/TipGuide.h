#pragma once
// CTipGuide: the tips of one screen, owned by its form view. A screen
// explains its key elements with balloons that point at them, either as a
// tour (an introduction, then the tips one by one) or in pick mode (the user
// clicks an element to see its tip). The view hands the guide its table of
// TipEntry records (SetTipList) and drives it through the calls below.
//
// This is the guide's interface with the state the view relies on; the
// balloons, arrows and the pick mode's own message loop are not drawn yet.
// Showing a tip moves to the tip and marks a balloon as shown; pick mode
// ends at once as when the user clicks outside the screen.
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Types.h"
#include "platform/ui/Wnd.h"

class CFormViewEx;

// One tip. A table ends with the record whose direction is kEndDirection.
// Texts and directions are static data of each view; the positions and
// rectangles are filled in by the view at run time, in screen coordinates.
struct TipEntry {
    static constexpr int kRectCount = 17;
    static constexpr int kEndDirection = 4;

    int x;            // the point the arrow points at
    int y;
    int direction;    // 0 up-left, 1 down-left, 2 up-right, 3 down-right; 4 ends the table
    const char* text; // RTF fragment; null: the record is skipped
    RECT rects[kRectCount];   // the element's areas; the first empty one (top and bottom 0) ends them
};

class CTipGuide : public CWnd {
public:
    CTipGuide() = default;
    ~CTipGuide() override { HideTip(); }

    // The table (not owned), its view, the screen title and the action
    // phrase of the introduction; no balloon is shown afterwards.
    void SetTipList(CFormViewEx* view, TipEntry* tips, const char* title, const char* action)
    {
        m_pView = view;
        m_pTips = tips;
        m_bBalloonShown = FALSE;
        m_pszTitle = title;
        m_pszAction = action;
    }
    TipEntry* GetTipList() const { return m_pTips; }
    // Forgets the table, so that the next start builds it again.
    void DropTipList() { m_pTips = nullptr; }
    CFormViewEx* GetOwnerView() const { return m_pView; }
    const char* GetTitle() const { return m_pszTitle; }
    const char* GetAction() const { return m_pszAction; }

    // The user clicks an element to see its tip. Until pick mode has its
    // own loop it ends at once, as when the user clicks outside the screen.
    virtual void RunPickMode() { m_bActive = FALSE; }
    // Shows the current tip, or the first later one that has a text; past
    // the table's end there is no current tip (-1) and the guide is no
    // longer active.
    virtual void ShowNextTip()
    {
        HideTip();
        int index = m_nCurrentTip;
        if (m_pTips && index >= 0) {
            while (m_pTips[index].direction != TipEntry::kEndDirection && !m_pTips[index].text)
                ++index;
            if (m_pTips[index].direction != TipEntry::kEndDirection) {
                m_nCurrentTip = index;
                m_bBalloonShown = TRUE;
                return;
            }
        }
        m_nCurrentTip = -1;
        m_bActive = FALSE;
    }
    // Hides the balloon and the arrow.
    virtual void HideTip() { m_bBalloonShown = FALSE; }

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

    // A balloon (a tip's or the introduction's) is on the screen.
    BOOL IsBalloonShown() const { return m_bBalloonShown; }

protected:
    BOOL m_bActive = FALSE;
    const char* m_pszTitle = nullptr;
    const char* m_pszAction = nullptr;
    BOOL m_bIntroPending = FALSE;
    CPoint m_ptPointer;
    BOOL m_bPicked = FALSE;
    int m_nCurrentTip = 0;
    TipEntry* m_pTips = nullptr;
    BOOL m_bBalloonShown = FALSE;
    CFormViewEx* m_pView = nullptr;
};
