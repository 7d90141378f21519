#pragma once
// CListCtrlEx: the report list of the career list and of the journal. On
// top of the platform's list: rows as high as the font's height + 4, one
// stretch column that gives up the room of the vertical scroll bar while
// the bar shows, the owner-drawn header CHeaderCtrlEx, and divider drags
// that keep the total width: the column right of the divider gives or
// takes the pixels the dragged column takes or gives.
//
// A subclass builds its columns, sets the stretch column and its two
// widths, and calls SetResizableColumns (which binds the header) before
// any notification of the header can arrive.
#include "framework/HeaderCtrlEx.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/ui/controls/ListCtrl.h"

class CDC;

class CListCtrlEx : public CListCtrl {
    DECLARE_DYNCREATE(CListCtrlEx)
public:
    CListCtrlEx();
    ~CListCtrlEx() override;

    // Binds the header member to the list's header window (its child of
    // window class "SysHeader32"); FALSE when there is none.
    BOOL InitHeaderCtrl();
    // Binds the header; flags (one per header column): the columns whose
    // right divider may be dragged, the others locked; null locks them all.
    void SetResizableColumns(const int* flags);
    // Makes the header item owner-drawn with the caption and the sort
    // state (-1 none, 0, 1) as its data value; a state other than -1 also
    // makes the column sortable. The column, or the result of the
    // assignment (0) for state -1.
    int SetColumnCaption(int column, const char* caption, int sortState);
    void SetSortArrow(int column, int state);
    // Column 0: a new row at that index with the text and data; any other
    // column: that cell's text and the row's data.
    void SetCellText(int row, int column, const char* text, LPARAM data);
    // The visible row (from the top row through the last row shown even in
    // part) whose whole rectangle holds the position of the latest mouse
    // message; -1 when none or the list is empty. With select the row
    // becomes selected and focused.
    int ItemAtCursor(BOOL select);
    // Sizes the list (width and position kept) to the rows a page holds x
    // row 0's height + the header's height + 1, and answers that height;
    // -1 for an empty list.
    int FitHeightToRows();
    // Validates the whole parent, then invalidates the list's client area.
    void RedrawList();

    // Draws column 0's caption in the header; FALSE (here) lets the header
    // draw the caption text itself. A list that draws its title caption
    // with decorations overrides it.
    virtual BOOL DrawTitleHeader(CDC* pDC, const CRect& rect);

    CHeaderCtrlEx& GetHeader() { return m_header; }
    int GetStretchColumn() const { return m_nStretchColumn; }
    BOOL IsTrackEnded() const { return m_bTrackEnded; }

    // Set by the subclasses as they build their columns.
    int m_nStretchWidthWithScroll = 0;
    int m_nStretchWidthNoScroll = 0;
    int m_nStretchColumn = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    LRESULT OnHeaderNotify(NMHEADER* nm, BOOL* handled);

    BOOL m_bTrackEnded = FALSE;
    CHeaderCtrlEx m_header;
};
