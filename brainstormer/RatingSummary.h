#pragma once
// The scoring layer of the Career Brainstormer: one weighted list per
// criteria type, rebuilt from the criteria lists before every search. An
// item's value is its resolved weight: 999 required, -999 eliminating,
// otherwise the group's weight (0 for neutral items).
#include "brainstormer/CareerTable.h"
#include "vocabulary/RatingList.h"

class CCriteriaList;

class CRatingSummary : public CRatingList {
public:
    void Clear();
    void SetFromList(const CRatingList& list);
    void SetFromCriteria(const CCriteriaList& list);

    // Builds the per-search lookup of weights by id; the search calls it
    // once before scoring the careers, and the setters above call it too.
    void PrepareLookup();

    // The weight of the first item of this id with a non-zero weight, or 0.
    int WeightOf(int id) const
    {
        if (UseLookup())
            return (id >= 0 && id < kLookupIds) ? m_weightById[id] : 0;
        return WeightOfItems(id);
    }

    BOOL m_bEnabled = FALSE;
    int m_nMaxWeight = 0;

protected:
    // Marks of required items found while scoring one career's list.
    using FoundMask = unsigned long long;
    // Scores a 98-ended list the way the attribute and code scorers do:
    // per id, sum += maxWeight x position weight and total += weight x
    // position weight (required items counting as maxWeight). FALSE when an
    // eliminating item or a missing required item rules the list out.
    bool SumList(const int* ids, int maxIds, const int* positionWeights, int* total, int* sum) const;
    // Every required item's id occurs in the 98-ended list; found holds
    // the marks collected while scoring it.
    bool RequiredPresent(FoundMask found, const int* ids) const;

private:
    int WeightOfItems(int id) const;

    static constexpr int kLookupIds = 128;
    // The lookup answers only for the items it was built from; after any
    // other change of the items the scorers read the items themselves.
    bool UseLookup() const { return m_bLookup && m_pLookupItems == m_pItems && m_nLookupCount == m_nCount; }
    bool m_bLookup = false;   // every id fits the table and required ids fit the mask
    const RatingItem* m_pLookupItems = nullptr;
    int m_nLookupCount = 0;
    int m_weightById[kLookupIds] = {};
    FoundMask m_requiredBitById[kLookupIds] = {};   // the id's bit among the required items, 0 = not required
    FoundMask m_requiredMask = 0;
};

// Type 0: the eight preference styles, scored against a career's
// percentages pair by pair.
class CPTypeSummary : public CRatingSummary {
public:
    // Puts the items in the order E I S N T F J P.
    void SortByStyle();
    // FALSE when not enabled; else TRUE with the score (-999 when a
    // required or eliminating preference rules the career out).
    BOOL ScorePersonalityType(const int* percents, const float* pairSpreads, float* score) const;
};

// Type 1: the occupational personality code; letters weigh 9, 3, 1 by their
// position in the career's code.
class COPCodeSummary : public CRatingSummary {
public:
    BOOL ScoreOccupationalCode(const int* codeIds, float* score) const;
};

// Type 2: interests; "General Interest" (88) weighs on every career.
class CInterestSummary : public CRatingSummary {
public:
    BOOL ScoreInterests(const int* interestIds, float* score) const;
};

// Types 3, 4, 5: character traits, activities, work contexts.
class CAttrSummary : public CRatingSummary {
public:
    void SetFromRatings(const CRatingList& list) { SetFromList(list); }
    // FALSE when not enabled; else TRUE with the score and, for a
    // percentage, *sum (maxWeight per id of the list).
    BOOL ScoreAttributeList(const int* ids, float* score, int* sum) const;
    // The integer part of that score: FALSE when an eliminating item or a
    // missing required item rules the list out; else the total and sum whose
    // percentage is the score.
    bool SumAttributeList(const int* ids, int* total, int* sum) const
    {
        return SumList(ids, CAREER_MERGED_LIST, nullptr, total, sum);
    }
};

// (total / sum) x 100 when both are non-zero, else 0.
float PercentOf(int total, int sum);
