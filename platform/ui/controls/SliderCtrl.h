#pragma once
// CSliderCtrl: the horizontal track bar, a thumb that slides along a
// channel over a range of whole positions, with a tick under every
// position (TBS_AUTOTICKS; the first and the last always have one). The
// user drags the thumb, presses beside it (a page towards the press) or
// uses the arrow, page, Home and End keys; each move tells the parent by
// WM_HSCROLL with the TB_ code in the low word of wParam (and, for the
// thumb's codes, the position in the high word) and the track bar's handle
// in lParam, and every move ends with TB_ENDTRACK. The program's own
// SetPos notifies nothing. Before it paints it asks its parent for its
// background (CTLCOLOR_STATIC). Dialog templates name the class
// "msctls_trackbar32".
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/ui/core/Wnd.h"

// Track-bar styles.
constexpr DWORD TBS_AUTOTICKS = 0x0001;
constexpr DWORD TBS_NOTICKS = 0x0010;

// WM_HSCROLL codes of a track bar.
constexpr UINT TB_LINEUP = 0;
constexpr UINT TB_LINEDOWN = 1;
constexpr UINT TB_PAGEUP = 2;
constexpr UINT TB_PAGEDOWN = 3;
constexpr UINT TB_THUMBPOSITION = 4;
constexpr UINT TB_THUMBTRACK = 5;
constexpr UINT TB_TOP = 6;
constexpr UINT TB_BOTTOM = 7;
constexpr UINT TB_ENDTRACK = 8;

class CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    static constexpr const char* kClassName = "msctls_trackbar32";
    // The space between the client area's ends and the first and last
    // positions' centres: half the thumb and a margin.
    static constexpr int kChannelInset = 12;

    CSliderCtrl();

    // A child track bar (WS_CHILD is added).
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);
    using CWnd::Create;

    // The range starts as 0..100; SetRange keeps the position inside it.
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    // The position, kept inside the range.
    void SetPos(int nPos);
    int GetPos() const { return m_nPos; }
    // A press beside the thumb moves it by this much (a fifth of the
    // range, at least 1, at first).
    int SetPageSize(int nSize);
    int GetPageSize() const { return m_nPageSize; }

    // The centre of a position along the channel (client x), and the
    // thumb's rectangle (client coordinates).
    int PositionToX(int nPos) const;
    CRect GetThumbRect() const;

protected:
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    int Clamp(int pos) const;
    int XToPosition(int x) const;
    // Moves to the position and tells the parent (nothing when the
    // position does not change, except for the thumb's release).
    void StepTo(int pos, UINT code);
    void Notify(UINT code);

    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
    int m_nPageSize = 20;
    bool m_bPageSizeSet = false;
    bool m_bTracking = false;
};
