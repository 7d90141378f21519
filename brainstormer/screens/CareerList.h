#pragma once
// CCareerList: the results screen's report list of the careers a search
// found, with each career's match bar and star rating, sortable by title
// and by match.
#include "framework/ListCtrlEx.h"
#include "platform/ui/draw/Bitmap.h"

class CDC;
class CSearchFrame;
struct CareerRecord;

class CCareerList : public CListCtrlEx {
    DECLARE_DYNCREATE(CCareerList)
public:
    // Sort columns and the parameter of CompareCareers: column | flag << 16.
    static constexpr int kTitleColumn = 0;
    static constexpr int kMatchColumn = 1;
    static constexpr int kRatingColumnWidth = 63;

    CCareerList() = default;
    ~CCareerList() override;

    // Once, before anything else touches the list: the columns, the header
    // and the pictures; sorted by match, highest first.
    void Init(CSearchFrame* frame);
    // The frame whose display scale turns scores into ratings.
    void SetFrame(CSearchFrame* frame) { m_pFrame = frame; }
    CSearchFrame* GetFrame() const { return m_pFrame; }
    // Rebuilds the rows from the frame's result list, sorted by title and
    // then by the current sort column; the number of rows.
    int Fill();
    // Sorts by the column: again on the same column reverses its
    // direction, a new column starts in its natural order. The direction
    // used: 1 natural (A to Z, highest match first), 0 reversed.
    BYTE Sort(int column);
    // The list's comparison of two rows' records.
    static int CompareCareers(LPARAM a, LPARAM b, LPARAM parameter);

    // -1 (a question mark), 0 (nothing) or 1..3 stars for the score.
    int RatingLevel(float score) const;
    // Careers of the whole career table whose rating level is at least
    // level, listed or not.
    int CountAtLeast(int level) const;
    // The rating picture of the score at (cell left + 6, cell top + 1).
    void DrawRating(CDC* pDC, const CRect& cell, float score);
    // The title column's caption and its scale of tick marks.
    BOOL DrawTitleHeader(CDC* pDC, const CRect& rect) override;

    // The pixels of column 0's bar for a score in a cell of that width:
    // none for an eliminated or negative score, never wider than the cell.
    static int BarWidth(int cellWidth, float score);

    int GetSortColumn() const { return m_nSortColumn; }
    BYTE GetSortFlag(int column) const { return m_bySortNatural[column]; }
    const CareerRecord* GetRecord(int row) const;

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void SortRows(int column, BYTE flag);

    DECLARE_MESSAGE_MAP()

    CSearchFrame* m_pFrame = nullptr;
    int m_nSortColumn = kMatchColumn;
    BYTE m_bySortNatural[2] = {1, 1};
    int m_nPrevSortColumn = kTitleColumn;
    CBitmap m_starPicture;
    CBitmap m_questionPicture;
    BOOL m_bStarLoaded = FALSE;
    BOOL m_bQuestionLoaded = FALSE;
};

// Draws the top-left width x height pixels of the picture at (x, y), its
// white pixels left transparent.
void DrawMaskedPicture(CDC* pDC, CBitmap* picture, int width, int height, int x, int y);
