#pragma once
// CSearchCriteria: the criteria set a career is scored against: six
// weighted summaries (one per criteria type) and the career filter.
#include "brainstormer/CareerFilter.h"
#include "brainstormer/CriteriaList.h"
#include "brainstormer/RatingSummary.h"

class CareerTable;

class CSearchCriteria : public CObject {
public:
    CSearchCriteria() { Reset(); }

    void Reset();
    // The summary of type 0..5, or null for any other type.
    CRatingSummary* GetSummary(int type);
    // Whether type 0..5 takes part; type 6 asks for the filter.
    BOOL IsEnabled(int type) const;

    // Before scoring a table: canonical order of the styles, the weight
    // lookups and the parsed search text. FALSE after a syntax error.
    BOOL BeginSearch(const CareerTable& table);
    // Score of career index: a percentage, -999 (eliminated) or -9999
    // (syntax error in the search text).
    float ScoreCareer(const CareerTable& table, int index);
    // The combined score of three 98-ended lists 40 ints apart
    // (activities, traits, contexts); FALSE when no attribute summary is
    // enabled.
    BOOL ScoreAttributes(const int* lists, float* score) const;
    // Scores the 16 career categories by their attribute lists.
    void ScoreCategories(float out[16]) const;

    CPTypeSummary m_PTypeSummary;
    COPCodeSummary m_OPCodeSummary;
    CInterestSummary m_InterestSummary;
    CAttrSummary m_TraitSummary;
    CAttrSummary m_ActivitySummary;
    CAttrSummary m_ContextSummary;
    CCareerFilter m_Filter;
};
