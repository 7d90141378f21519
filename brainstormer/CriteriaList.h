#pragma once
// The editable criteria of the Career Brainstormer: one rating list per
// criteria type, taken from the user's results, whose groups the user may
// re-weigh, whose top group may be required (999) and whose bottom group
// may eliminate careers (-999).
#include "vocabulary/RatingList.h"

// Criteria types: the order of the criteria pages, the frame's flags and
// CSearchCriteria::GetSummary. Type 6 is the career filter.
enum CriteriaType : int {
    CRITERIA_STYLES = 0,
    CRITERIA_TYPES = 1,
    CRITERIA_INTERESTS = 2,
    CRITERIA_TRAITS = 3,
    CRITERIA_ACTIVITIES = 4,
    CRITERIA_CONTEXTS = 5,
    CRITERIA_FILTER = 6,
};
constexpr int CRITERIA_LIST_COUNT = 6;

struct CriteriaTypeNames {
    const char* shortName;
    const char* criteriaName;
    const char* exercise;
    const char* exerciseLongName;
};
// Names of types 0..5.
extern const CriteriaTypeNames g_CriteriaTypeNames[CRITERIA_LIST_COUNT];

constexpr int WEIGHT_REQUIRED = 999;
constexpr int WEIGHT_ELIMINATE = -999;

class CCriteriaList : public CRatingList {
public:
    CCriteriaList();
    void Serialize(CArchive& ar) override;
    int GetWeight(int index) const override;
    // The type's default weights and maxWeight; clears require/eliminate.
    virtual void SetDefaults();

    void ResetFromList(const CRatingList& results);
    BOOL ResyncFromResults(const CRatingList& results);
    BOOL IsUndefined() const { return IsEmpty() || AllWeightsZero(); }

    BOOL m_bNeedsResync = TRUE;
    BOOL m_bEliminateBottom = FALSE;
    BOOL m_bRequireTop = FALSE;
    int m_nMaxWeight = 2;

protected:
    // Defaults of the two lists that come from Plane Flight.
    void SetPlaneFlightDefaults();
};

class CCodeCriteriaList : public CCriteriaList {
public:
    void SetDefaults() override;
};

class CInterestCriteriaList : public CCriteriaList {
public:
    void SetDefaults() override;
};
