#pragma once
// CHeaderCtrlEx: the owner-drawn header of the report lists (CListCtrlEx,
// which binds it to its list's header window). Its dividers can be locked
// all at once or column by column, its captions are cut with "..." and may
// carry a sort arrow (the item's data value: -1 none, 0 and 1 the two
// arrows), and a press on the caption of a column that is not sortable is
// ignored. It serves at most six columns; the list sets its flags and
// captions.
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/controls/HeaderCtrl.h"

class CListCtrlEx;

class CHeaderCtrlEx : public CHeaderCtrl {
public:
    static constexpr int kMaxColumns = 6;

    CHeaderCtrlEx();
    ~CHeaderCtrlEx() override;

    // The column whose divider lies under the point (header client
    // coordinates), else -1.
    int DividerAtPoint(CPoint point) const;
    // The limits of a drag of column's divider: from the column's left
    // edge to the right edge of the column after it.
    void BeginTrack(int column);
    // Sets both widths, the one that shrinks first.
    void SetTwoWidths(int column, int width, int nextColumn, int nextWidth);

    BOOL IsTracking() const { return m_bTracking; }
    const CRect& GetTrackLimits() const { return m_rectTrackLimits; }
    BOOL IsLocked() const { return m_bLocked; }
    // FALSE for a column past the six the header serves.
    BOOL IsResizable(int column) const;
    BOOL IsSortable(int column) const;
    CString GetCaption(int column) const;

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnLButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    friend class CListCtrlEx;

    BOOL m_bTracking = FALSE;
    CRect m_rectTrackLimits;
    int m_nResizable[kMaxColumns] = {};
    BOOL m_bLocked = FALSE;
    int m_nSortable[kMaxColumns] = {};
    CString m_strCaptions[kMaxColumns];
};
