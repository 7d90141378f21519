#pragma once
// CAttrRatingArray: the analysis of one kind of attribute, one element per
// attribute id in the order the journal walk first met the ids, sorted by
// average (highest first) once the analysis has run. The array owns its
// elements.
//
// Three arrays live for the whole run of the program; the analysis refills
// them, and the elements point into the journal they were gathered from,
// so they are read only after a fresh analysis.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "analyzer/AttrRating.h"

class CAttribute;
class CAttrScoreArray;
class CRatingList;
class IListBoxTarget;

class CAttrRatingArray {
public:
    CAttrRatingArray() = default;
    ~CAttrRatingArray();
    CAttrRatingArray(const CAttrRatingArray&) = delete;
    CAttrRatingArray& operator=(const CAttrRatingArray&) = delete;

    // Adds the rating to the element of the attribute's id, or appends a
    // new element {rating, 1, attribute}; returns the element's index.
    int AddRating(const CAttribute* attribute, int rating);
    // Deletes every element.
    void RemoveAll();
    // Every element's average := float(sum) / float(count).
    void ComputeAverages();
    // Highest average first; elements of equal average keep their order.
    void SortByAverage();

    int GetSize() const { return static_cast<int>(m_elements.size()); }
    bool IsEmpty() const { return m_elements.empty(); }
    CAttrRating* GetAt(int index) const { return m_elements[static_cast<std::size_t>(index)].get(); }

    // One FormatAnalysisLine of RatingToScore(average) and the name per
    // element, in array order, appended to list when one is given, else
    // to listForClass(ClassifyAnalysisValue(average, not centred)) (1
    // liked, 0 neutral, -1 disliked). FALSE, adding nothing, when the
    // array is empty.
    BOOL FillAnalysisLists(IListBoxTarget* list,
                           const std::function<IListBoxTarget&(int analysisClass)>& listForClass) const;

private:
    std::vector<std::unique_ptr<CAttrRating>> m_elements;
    // Attribute id -> element index, so the look-up of AddRating does not
    // grow with the array.
    std::unordered_map<int, int> m_indexOfId;
};

// The program's analysis arrays, one per kind of attribute.
extern CAttrRatingArray g_ActivityRatings;
extern CAttrRatingArray g_TraitRatings;
extern CAttrRatingArray g_ContextRatings;

// The rating list of the account from an analysis: one {id, band} per
// element in array order, the band of the score x = RatingToScore(average)
// being -2 (x <= -1.5), -1 (x <= -0.5), +2 (x >= 1.5), +1 (x >= 0.5),
// else 0. The list's weights stay.
void SetFromAnalysis(CRatingList& list, const CAttrRatingArray& array);
// The account's score array from an analysis: one {id,
// RatingToScore(average)} per element in array order.
void SetFromRatings(CAttrScoreArray& scores, const CAttrRatingArray& array);
