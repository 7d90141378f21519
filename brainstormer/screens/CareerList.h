#pragma once
// CCareerList: the results screen's report list of the careers a search
// found, with each career's match bar and star rating, sortable by title
// and by match.
#include "framework/ListCtrlEx.h"

class CSearchFrame;

class CCareerList : public CListCtrlEx {
    DECLARE_DYNCREATE(CCareerList)
public:
    CCareerList() = default;

    // The frame whose display scale turns scores into ratings.
    void SetFrame(CSearchFrame* frame) { m_pFrame = frame; }
    // -1 (a question mark), 0 (nothing) or 1..3 stars for the score.
    int RatingLevel(float score) const;

protected:
    CSearchFrame* m_pFrame = nullptr;
};
