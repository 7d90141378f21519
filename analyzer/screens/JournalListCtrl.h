#pragma once
// CJournalListCtrl: the entries screen's report list, one owner-drawn row
// per entry of the page (Activity, Attributes, Rating), sortable by the
// description (key 0) and by the rating (key 1).
#include "framework/ListCtrlEx.h"
#include "platform/base/Types.h"

class CJournalView;

class CJournalListCtrl : public CListCtrlEx {
    DECLARE_DYNCREATE(CJournalListCtrl)
public:
    // Sort keys, and the header columns that show their arrows.
    static constexpr int kSortByDescription = 0;
    static constexpr int kSortByRating = 1;
    static constexpr int kActivityColumn = 0;
    static constexpr int kAttributesColumn = 1;
    static constexpr int kRatingColumn = 2;
    // The fixed columns' widths; the attributes column takes the rest.
    static constexpr int kActivityWidth = 150;
    static constexpr int kRatingWidth = 63;
    static constexpr int kFixedWidth = 213;
    // The rating's cell starts this far right of the attributes column.
    static constexpr int kRatingIndent = 16;

    CJournalListCtrl() = default;
    ~CJournalListCtrl() override;

    // The columns, the header and the first sort state (rating,
    // descending once ToggleSort(1) runs).
    void Setup(CJournalView* owner);
    // Sorts by key: the same key again flips its direction, another key
    // starts ascending descriptions or descending ratings. Refreshes the
    // owner's list and answers the direction (1 ascending, 0 descending).
    BYTE ToggleSort(int key);

    int GetSortKey() const { return m_nSortKey; }
    BYTE GetSortDirection(int key) const { return m_bySortDirection[key]; }

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    DECLARE_MESSAGE_MAP()

private:
    CJournalView* m_pOwner = nullptr;
    BYTE m_bySortDirection[2] = {1, 0};
    int m_nSortKey = kSortByRating;
    int m_nPrevSortKey = kSortByDescription;
};
