/*
 * Turns rating lists into weights by id and scores one career's ids or percentages against them. A
 * setter fills the items, the maximum weight and the enabled flag, then builds a lookup table; the
 * scorers read that table while it still matches the items and otherwise walk the items, with the
 * same result. The attribute and code scorers share SumList, while interests and personality
 * styles have formulas of their own. Scorers return FALSE when the summary is disabled, and report
 * a ruled-out career as TRUE with a score of -999.
 */
#include "brainstormer/RatingSummary.h"

#include <algorithm>
#include <vector>

#include "brainstormer/CareerTable.h"
#include "brainstormer/CriteriaList.h"
#include "vocabulary/AttrTables.h"

namespace {

// Lists handed to the scorers end with 98 within their slots; the bound
// only keeps a damaged list from running on.
constexpr int kMaxListLength = CAREER_MERGED_LIST;

bool ListHolds(const int* ids, int id)
{
    for (int i = 0; i < kMaxListLength && ids[i] != ATTR_END; ++i)
        if (ids[i] == id)
            return true;
    return false;
}

}   // namespace

float PercentOf(int total, int sum)
{
    // The sum is 0 for an empty id list or a zero maximum weight, so this test also prevents a
    // division by zero. A total of 1 out of 6 gives about 16.7; negative totals give negative
    // percentages.
    if (total == 0 || sum == 0)
        return 0.0f;
    return static_cast<float>(total) / static_cast<float>(sum) * 100.0f;
}

void CRatingSummary::Clear()
{
    // m_nMaxWeight keeps its old value here; the scorers do not read it while m_bEnabled is FALSE.
    RemoveAll();
    m_bEnabled = FALSE;
    PrepareLookup();
}

void CRatingSummary::SetFromList(const CRatingList& list)
{
    Clear();
    m_nMaxWeight = CopyFrom(list);
    m_bEnabled = !IsEmpty();
    PrepareLookup();
}

void CRatingSummary::SetFromCriteria(const CCriteriaList& list)
{
    Clear();
    if (list.IsEmpty())
        return;
    std::vector<RatingItem> items(static_cast<std::size_t>(list.GetCount()));
    // GetWeight turns the rating group into its weight, including 999 and -999. With the Plane
    // Flight defaults an item rated -1 is stored here with weight 1.
    for (int i = 0; i < list.GetCount(); ++i)
        items[static_cast<std::size_t>(i)] = {list.GetItem(i).id, list.GetWeight(i)};
    SetItems(items.data(), list.GetCount());
    m_nMaxWeight = list.m_nMaxWeight;
    // A list of neutral items only is enabled too and takes part in the scoring with weights of 0.
    m_bEnabled = TRUE;
    PrepareLookup();
}

void CRatingSummary::PrepareLookup()
{
    std::fill(std::begin(m_weightById), std::end(m_weightById), 0);
    std::fill(std::begin(m_requiredBitById), std::end(m_requiredBitById), 0);
    m_requiredMask = 0;
    m_bLookup = true;
    // The pointer and count identify the items this table was built from; UseLookup compares them
    // later. Changing a value in place alters neither, so such a change needs a new call.
    m_pLookupItems = m_pItems;
    m_nLookupCount = m_nCount;
    int bits = 0;
    for (int i = 0; i < m_nCount && m_bLookup; ++i) {
        const RatingItem& item = m_pItems[i];
        // One id outside the table turns the lookup off for the whole summary. The half-filled
        // tables are then not read.
        if (item.id < 0 || item.id >= kLookupIds) {
            m_bLookup = false;
            break;
        }
        // The first non-zero weight of a repeated id wins, as in WeightOfItems; both paths must
        // agree on this.
        if (m_weightById[item.id] == 0)
            m_weightById[item.id] = item.value;
        if (item.value == WEIGHT_REQUIRED && m_requiredBitById[item.id] == 0) {
            // Each distinct required id takes one bit of the 64-bit mask, so a 65th switches to
            // the slower path.
            if (bits == 64) {
                m_bLookup = false;
                break;
            }
            m_requiredBitById[item.id] = FoundMask{1} << bits++;
            m_requiredMask |= m_requiredBitById[item.id];
        }
    }
}

int CRatingSummary::WeightOfItems(int id) const
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_pItems[i].id == id && m_pItems[i].value != 0)
            return m_pItems[i].value;
    return 0;
}

bool CRatingSummary::RequiredPresent(FoundMask found, const int* ids) const
{
    // Without required items the mask is 0 and the test passes for every list, even an empty one.
    if (UseLookup())
        return (found & m_requiredMask) == m_requiredMask;
    for (int i = 0; i < m_nCount; ++i)
        if (m_pItems[i].value == WEIGHT_REQUIRED && !ListHolds(ids, m_pItems[i].id))
            return false;
    return true;
}

// Writes *total and *sum only when it returns true. With a maximum weight of 2, no position
// weights and ids weighing 2, -1 and nothing, total is 1 and sum is 6.
bool CRatingSummary::SumList(const int* ids, int maxIds, const int* positionWeights, int* total, int* sum) const
{
    const int m = m_nMaxWeight;
    int t = 0;
    int s = 0;
    FoundMask found = 0;
    if (UseLookup()) {
        // The hot path of every search: one table read per id.
        for (int i = 0; i < maxIds && ids[i] != ATTR_END; ++i) {
            const int position = positionWeights ? positionWeights[i] : 1;
            // Added before the weight is known, so ids the user has not rated still enlarge the
            // sum and pull the percentage towards 0.
            s += m * position;
            // As unsigned, a negative id becomes a huge number, so one comparison rejects both
            // ends of the range.
            const auto id = static_cast<unsigned>(ids[i]);
            if (id >= static_cast<unsigned>(kLookupIds))
                continue;
            const int w = m_weightById[id];
            if (w == WEIGHT_ELIMINATE)
                return false;
            t += (w == WEIGHT_REQUIRED ? m : w) * position;
            found |= m_requiredBitById[id];
        }
    } else {
        for (int i = 0; i < maxIds && ids[i] != ATTR_END; ++i) {
            const int position = positionWeights ? positionWeights[i] : 1;
            s += m * position;
            const int w = WeightOfItems(ids[i]);
            if (w == WEIGHT_ELIMINATE)
                return false;
            t += (w == WEIGHT_REQUIRED ? m : w) * position;
        }
    }
    if (!RequiredPresent(found, ids))
        return false;
    *total = t;
    *sum = s;
    return true;
}

BOOL CAttrSummary::ScoreAttributeList(const int* ids, float* score, int* sum) const
{
    if (!m_bEnabled)
        return FALSE;
    int total = 0;
    int s = 0;
    if (!SumAttributeList(ids, &total, &s)) {
        *score = -999.0f;
        return TRUE;
    }
    *sum = s;
    *score = PercentOf(total, s);
    return TRUE;
}

BOOL COPCodeSummary::ScoreOccupationalCode(const int* codeIds, float* score) const
{
    // Letters of a career's code weigh by position; codes have at most
    // three letters, and any further letter would weigh nothing.
    static const int kPositionWeight[CAREER_ID_SLOTS] = {9, 3, 1};
    if (!m_bEnabled)
        return FALSE;
    int total = 0;
    int s = 0;
    // With a maximum weight of 3 and letters weighing 3, 2 and 0, total is 27 + 6 = 33 and sum is
    // 27 + 9 + 3 = 39, a score of about 84.6.
    if (!SumList(codeIds, CAREER_ID_SLOTS, kPositionWeight, &total, &s)) {
        *score = -999.0f;
        return TRUE;
    }
    *score = PercentOf(total, s);
    return TRUE;
}

BOOL CInterestSummary::ScoreInterests(const int* interestIds, float* score) const
{
    constexpr int kGeneralInterest = 88;
    if (!m_bEnabled)
        return FALSE;
    const int m = m_nMaxWeight;
    // The weight that stands for "General Interest" when no item has it.
    int general = 444;
    float sum = 0.0f;
    float n = 0.0f;
    // The career's interests as bits, so each item is one test.
    unsigned long long held[2] = {0, 0};
    bool outside = false;
    for (int i = 0; i < CAREER_ID_SLOTS && interestIds[i] != ATTR_END; ++i) {
        const int id = interestIds[i];
        if (id >= 0 && id < 128)
            held[id >> 6] |= 1ull << (id & 63);
        else
            outside = true;
    }
    auto holds = [&](int id) {
        if (id >= 0 && id < 128)
            return (held[id >> 6] >> (id & 63) & 1) != 0;
        // Ids beyond the 128 bits need a scan, which is skipped unless the career has such an id.
        return outside && ListHolds(interestIds, id);
    };
    for (int i = 0; i < m_nCount; ++i) {
        const int id = m_pItems[i].id;
        const int w = m_pItems[i].value;
        // Handled apart from the career's own ids: eliminating it rules out every career, while
        // requiring it rules out none and counts as the maximum weight.
        if (id == kGeneralInterest) {
            if (w == WEIGHT_ELIMINATE) {
                *score = -999.0f;
                return TRUE;
            }
            general = w == WEIGHT_REQUIRED ? m : w;
            continue;
        }
        if (holds(id)) {
            if (w == WEIGHT_ELIMINATE) {
                *score = -999.0f;
                return TRUE;
            }
            sum += static_cast<float>(w == WEIGHT_REQUIRED ? m : w);
            // A neutral item the career holds adds 0 to the sum but still counts here, which
            // lowers the average.
            n += 1.0f;
        } else if (w == WEIGHT_REQUIRED) {
            *score = -999.0f;
            return TRUE;
        }
    }
    sum += static_cast<float>(general);
    n += 1.0f;
    const float fm = static_cast<float>(m);
    // With a maximum of 3, a general weight of 1 and one held item of weight 2, the average is
    // 1.5, or 50 percent; the factor 12 / 10 raises it to 60.
    const float scale = static_cast<float>(general) + 3.0f * fm;
    // A zero maxWeight or a general weight of -3M would divide by zero.
    if (m == 0 || scale == 0.0f) {
        *score = 0.0f;
        return TRUE;
    }
    *score = ((sum / n) / fm * 100.0f) * (4.0f * fm / scale);
    return TRUE;
}

// ScorePersonalityType reads weights by position, so this must run first. Swapping changes neither
// the pointer nor the count that UseLookup checks, which is why BeginSearch sorts before it
// rebuilds the lookups.
void CPTypeSummary::SortByStyle()
{
    if (!m_bEnabled)
        return;
    const int n = std::min(m_nCount, CAREER_STYLE_COUNT);
    for (int i = 0; i < n; ++i) {
        const int wanted = 63 + i;
        if (m_pItems[i].id == wanted)
            continue;
        for (int j = 0; j < n; ++j) {
            if (m_pItems[j].id == wanted) {
                std::swap(m_pItems[i], m_pItems[j]);
                break;
            }
        }
    }
}

BOOL CPTypeSummary::ScorePersonalityType(const int* percents, const float* pairSpreads, float* score) const
{
    if (!m_bEnabled)
        return FALSE;
    const int m = m_nMaxWeight;
    // Items by position E I S N T F J P; a summary short of eight items
    // weighs the missing styles 0.
    int w[CAREER_STYLE_COUNT];
    for (int i = 0; i < CAREER_STYLE_COUNT; ++i)
        w[i] = i < m_nCount ? m_pItems[i].value : 0;
    for (int i = 0; i < CAREER_STYLE_COUNT; ++i) {
        // Flipping the lowest bit pairs 0 with 1, 2 with 3 and so on. A 50/50 tie passes both
        // tests.
        const int partner = i ^ 1;
        if ((w[i] == WEIGHT_REQUIRED && percents[i] < percents[partner]) ||
            (w[i] == WEIGHT_ELIMINATE && percents[i] > percents[partner])) {
            *score = -999.0f;
            return TRUE;
        }
    }
    auto effective = [m](int weight) {
        return weight == WEIGHT_REQUIRED ? m : weight == WEIGHT_ELIMINATE ? -m : weight;
    };
    float numerator = 0.0f;
    float denominator = 0.0f;
    for (int pair = 0; pair < 4; ++pair) {
        const int first = 2 * pair;
        const int second = first + 1;
        // Percentages of 70 and 30 with weights 2 and -2 add 0.4 x 4 = 1.6. Equal weights in a
        // pair add nothing here, yet its spread still enlarges the denominator.
        numerator += (static_cast<float>(percents[first] - percents[second]) / 100.0f) *
                     static_cast<float>(effective(w[first]) - effective(w[second]));
        denominator += static_cast<float>(m) * pairSpreads[pair];
    }
    // No spread (every career alike) or no weight scale: nothing to measure.
    *score = denominator == 0.0f ? 0.0f : numerator / denominator * 100.0f;
    return TRUE;
}
