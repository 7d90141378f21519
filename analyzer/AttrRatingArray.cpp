/*
 * Sums ratings per attribute id and turns the sums into averages, list lines and account data.
 * AddRating fills an array, ComputeAverages must run before SortByAverage, and the output
 * functions take the elements in the order the array then has. A map from id to position is kept
 * in step with the elements, so a repeated id is found without a scan.
 */
#include "analyzer/AttrRatingArray.h"

#include <algorithm>

#include "analyzer/AnalysisLine.h"
#include "analyzer/Attribute.h"
#include "platform/base/ListBoxTarget.h"
#include "vocabulary/RatingList.h"

CAttrRatingArray g_ActivityRatings;
CAttrRatingArray g_TraitRatings;
CAttrRatingArray g_ContextRatings;

CAttrRatingArray::~CAttrRatingArray() = default;

int CAttrRatingArray::AddRating(const CAttribute* attribute, int rating)
{
    auto it = m_indexOfId.find(attribute->GetId());
    if (it != m_indexOfId.end()) {
        CAttrRating& element = *m_elements[static_cast<std::size_t>(it->second)];
        // Ratings 4 and 5 for one id give sum 9 and count 2, averaged later to 4.5.
        element.m_nSum += rating;
        ++element.m_nCount;
        return it->second;
    }
    const int index = GetSize();
    m_elements.push_back(std::make_unique<CAttrRating>(attribute, rating));
    m_indexOfId.emplace(attribute->GetId(), index);
    return index;
}

void CAttrRatingArray::RemoveAll()
{
    m_elements.clear();
    m_indexOfId.clear();
}

void CAttrRatingArray::ComputeAverages()
{
    for (const auto& element : m_elements)
        element->m_fAverage = static_cast<float>(element->m_nSum) / static_cast<float>(element->m_nCount);
}

void CAttrRatingArray::SortByAverage()
{
    // A stable sort gives what exchanging neighbours whenever the later one
    // has the higher average gives, without its quadratic time.
    std::stable_sort(m_elements.begin(), m_elements.end(),
                     [](const auto& a, const auto& b) { return a->m_fAverage > b->m_fAverage; });
    // Sorting moved the elements, so the old positions are stale; without the rebuild AddRating
    // would add to the wrong element.
    m_indexOfId.clear();
    for (int i = 0; i < GetSize(); ++i)
        m_indexOfId.emplace(GetAt(i)->GetIndex(), i);
}

BOOL CAttrRatingArray::FillAnalysisLists(IListBoxTarget* list,
                                         const std::function<IListBoxTarget&(int analysisClass)>& listForClass) const
{
    if (m_elements.empty())
        return FALSE;
    for (const auto& element : m_elements) {
        CString line;
        FormatAnalysisLine(RatingToScore(element->m_fAverage), element->GetName(), line);
        // The text shows the shifted score but the class comes from the raw average: 3.5 prints as
        // 0.5 and counts as liked.
        IListBoxTarget& target = list ? *list : listForClass(ClassifyAnalysisValue(element->m_fAverage, FALSE));
        target.AddString(line);
    }
    return TRUE;
}

namespace {

int BandOfScore(float x)
{
    // The outer limits are tested before the inner ones, or -2 and 2 could never be returned: an
    // average of 4.5 scores 1.5 and gives 2.
    if (x <= -1.5f)
        return -2;
    if (x <= -0.5f)
        return -1;
    if (x >= 1.5f)
        return 2;
    if (x >= 0.5f)
        return 1;
    return 0;
}

}   // namespace

void SetFromAnalysis(CRatingList& list, const CAttrRatingArray& array)
{
    std::vector<RatingItem> items;
    items.reserve(static_cast<std::size_t>(array.GetSize()));
    for (int i = 0; i < array.GetSize(); ++i)
        items.push_back({array.GetAt(i)->GetIndex(), BandOfScore(RatingToScore(array.GetAt(i)->m_fAverage))});
    list.SetItems(items.data(), static_cast<int>(items.size()));
}

void SetFromRatings(CAttrScoreArray& scores, const CAttrRatingArray& array)
{
    std::vector<AttrScore> pairs;
    pairs.reserve(static_cast<std::size_t>(array.GetSize()));
    for (int i = 0; i < array.GetSize(); ++i)
        pairs.push_back({array.GetAt(i)->GetIndex(), RatingToScore(array.GetAt(i)->m_fAverage)});
    scores.SetData(pairs.data(), static_cast<int>(pairs.size()));
}
