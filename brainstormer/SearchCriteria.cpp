/*
 * Combines the six criteria summaries and the career filter into one score per career. BeginSearch
 * must run after the summaries are filled and before careers are scored, since it sorts the styles
 * and rebuilds the lookups. ScoreCareer then applies the filter and averages up to four scores, in
 * which activities, traits and contexts count together as one. ScoreCategories uses the same
 * attribute scoring on career categories, without the filter.
 */
#include "brainstormer/SearchCriteria.h"

#include <cstddef>

#include "brainstormer/CareerTable.h"
#include "vocabulary/CareerCategory.h"

// ScoreAttributes gets only a pointer to the activities and steps on to traits and contexts by
// CAREER_MERGED_LIST ints, so ScoreCategories depends on this layout.
static_assert(offsetof(CareerCategory, traits) ==
                      offsetof(CareerCategory, activities) + CAREER_MERGED_LIST * sizeof(int) &&
                  offsetof(CareerCategory, contexts) ==
                      offsetof(CareerCategory, traits) + CAREER_MERGED_LIST * sizeof(int),
              "a category's lists lie 40 ints apart, like a career's merged lists");

void CSearchCriteria::Reset()
{
    for (int type = 0; type < CRITERIA_LIST_COUNT; ++type)
        GetSummary(type)->Clear();
    m_Filter.Reset();
}

CRatingSummary* CSearchCriteria::GetSummary(int type)
{
    switch (type) {
    case CRITERIA_STYLES: return &m_PTypeSummary;
    case CRITERIA_TYPES: return &m_OPCodeSummary;
    case CRITERIA_INTERESTS: return &m_InterestSummary;
    case CRITERIA_TRAITS: return &m_TraitSummary;
    case CRITERIA_ACTIVITIES: return &m_ActivitySummary;
    case CRITERIA_CONTEXTS: return &m_ContextSummary;
    default: return nullptr;
    }
}

BOOL CSearchCriteria::IsEnabled(int type) const
{
    if (type == CRITERIA_FILTER)
        return m_Filter.m_bEnabled;
    // The cast only reuses the non-const GetSummary; the summary is read, not changed.
    const CRatingSummary* summary = const_cast<CSearchCriteria*>(this)->GetSummary(type);
    return summary ? summary->m_bEnabled : FALSE;
}

BOOL CSearchCriteria::BeginSearch(const CareerTable& table)
{
    m_PTypeSummary.SortByStyle();
    for (int type = 0; type < CRITERIA_LIST_COUNT; ++type)
        GetSummary(type)->PrepareLookup();
    // The text is parsed when the first career is filtered; with no
    // careers it is not parsed at all.
    if (table.GetCount() == 0)
        return TRUE;
    return m_Filter.BeginSearch();
}

BOOL CSearchCriteria::ScoreAttributes(const int* lists, float* score) const
{
    // This order must match the order of the lists in memory, not that of the criteria types,
    // where traits come before activities.
    const CAttrSummary* summaries[3] = {&m_ActivitySummary, &m_TraitSummary, &m_ContextSummary};
    struct Entry {
        float score;
        int sum;
        int maxWeight;
    };
    Entry used[3];
    int totals[3];
    int nUsed = 0;
    // Sums first, percentages after: whether a list rules the career out
    // is known without waiting for any division.
    for (int k = 0; k < 3; ++k) {
        if (!summaries[k]->m_bEnabled)
            continue;
        Entry& e = used[nUsed];
        e.maxWeight = summaries[k]->m_nMaxWeight;
        if (!summaries[k]->SumAttributeList(lists + k * CAREER_MERGED_LIST, &totals[nUsed], &e.sum)) {
            *score = -999.0f;
            return TRUE;
        }
        ++nUsed;
    }
    for (int k = 0; k < nUsed; ++k)
        used[k].score = PercentOf(totals[k], used[k].sum);
    if (nUsed == 0)
        return FALSE;

    // Each list weighs in proportion to its number of ids.
    float product = 1.0f;
    // Multiplying by the product and dividing by a list's own maximum cancels that maximum from
    // its sum. Maxima 2 and 3 with 4 and 2 ids give sums 8 and 6 and weights 24 and 12, a ratio of
    // 4 to 2; scores of 50 and 20 then combine to 40.
    for (int k = 0; k < nUsed; ++k)
        if (used[k].maxWeight != 0)
            product *= static_cast<float>(used[k].maxWeight);
    float t = 0.0f;
    float w = 0.0f;
    for (int k = 0; k < nUsed; ++k) {
        const float weight = used[k].maxWeight != 0
                                 ? static_cast<float>(used[k].sum) * (product / static_cast<float>(used[k].maxWeight))
                                 : 0.0f;
        t += used[k].score * weight;
        w += weight;
    }
    float result = (t != 0.0f && w != 0.0f) ? t / w : 0.0f;
    // A result of -0.4 becomes 0, while -1.5 stays negative.
    if (result > -1.0f && result < 0.0f)
        result = 0.0f;
    *score = result;
    return TRUE;
}

float CSearchCriteria::ScoreCareer(const CareerTable& table, int index)
{
    float filterScore = 0.0f;
    if (!m_Filter.PassesFilter(table, index, &filterScore))
        return filterScore;

    const CareerRecord& record = table.GetRecord(index);
    float total = 0.0f;
    int n = 0;
    float s = 0.0f;
    // Each scorer writes s before take reads it. A disabled one may leave an old value there, so
    // enabled is tested first.
    auto take = [&](BOOL enabled) {
        if (!enabled)
            return true;
        if (s == -999.0f)
            return false;
        total += s;
        ++n;
        return true;
    };
    if (!take(m_PTypeSummary.ScorePersonalityType(record.stylePercent, table.GetPairSpreads(), &s)))
        return -999.0f;
    if (!take(m_OPCodeSummary.ScoreOccupationalCode(record.codeIds, &s)))
        return -999.0f;
    if (!take(ScoreAttributes(table.GetMergedIds(index), &s)))
        return -999.0f;
    if (!take(m_InterestSummary.ScoreInterests(record.interestIds, &s)))
        return -999.0f;
    // Only enabled criteria count: scores of 80 and 60 with the others off give 70.
    return (n > 0 && total != 0.0f) ? total / static_cast<float>(n) : 0.0f;
}

void CSearchCriteria::ScoreCategories(float out[16]) const
{
    for (int i = 0; i < CAREER_CATEGORY_COUNT; ++i) {
        float score = 0.0f;
        // A category that is ruled out keeps its -999; 0 is stored when no attribute summary is
        // enabled.
        out[i] = ScoreAttributes(g_CareerCategories[i].activities, &score) ? score : 0.0f;
    }
}
