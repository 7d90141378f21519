#pragma once
// CScrollView: a view larger than its window. SetScrollSizes gives the
// size of the whole view (the total), the page and line steps; whenever
// the client area is narrower (or lower) than the total, the view has a
// horizontal (vertical) scroll bar, which WS_HSCROLL (WS_VSCROLL) in its
// style reflects and which takes SM_CYHSCROLL (SM_CXVSCROLL) pixels off
// the client area. Scrolling moves the child windows (a form's controls)
// by the distance scrolled and repaints; the scroll position is the
// logical point shown at the client area's top-left corner.
#include "platform/base/Point.h"
#include "platform/base/Size.h"
#include "platform/ui/frames/View.h"

class QScrollBar;

// Mapping modes; the views use pixels (MM_TEXT) only.
constexpr int MM_TEXT = 1;

// WM_HSCROLL / WM_VSCROLL codes (low word of wParam).
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINELEFT = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_LINERIGHT = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGELEFT = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_PAGERIGHT = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_LEFT = 6;
constexpr UINT SB_BOTTOM = 7;
constexpr UINT SB_RIGHT = 7;
constexpr UINT SB_ENDSCROLL = 8;

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView();

    // Default page: a tenth of the total; default line: a tenth of the page.
    static const SIZE sizeDefault;
    void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
    CSize GetTotalSize() const { return m_totalLog; }
    // The scroll position (logical = device in MM_TEXT).
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    // Scrolls so that the point is at the top-left (kept within range).
    void ScrollToPosition(POINT pt);
    // The user's scrolling (the scroll bars, WM_HSCROLL / WM_VSCROLL) goes
    // through here, so a view can act before it moves: scrolls by the
    // distance (kept within range) when bDoScroll is set; TRUE when the
    // position would change.
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* scrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* scrollBar);
    LRESULT OnHScrollMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnVScrollMsg(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;
    QWidget* GetClientWidget() const override;
    void LayOutNonClientArea() override;

    // Shows or hides the scroll bars for the client size and clamps the
    // position.
    void UpdateBars();

    DECLARE_MESSAGE_MAP()

    int m_nMapMode = MM_TEXT;
    CSize m_totalLog;
    CSize m_pageDev;
    CSize m_lineDev;

private:
    void ScrollBy(int dx, int dy);
    QWidget* m_pViewport = nullptr;
    QScrollBar* m_pHorz = nullptr;
    QScrollBar* m_pVert = nullptr;
    CPoint m_scroll;
    DWORD m_dwScrollStyle = 0;   // the bars shown
    bool m_bUpdatingBars = false;
};
