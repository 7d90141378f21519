/*
 * Keeps owned arrays of rated attribute ids and of scored ids, and moves them to and from an
 * archive. A rating list stores only each item's group; the weight is looked up on request from
 * four fields, so changing a field reweights the whole list at once. Loading goes through the same
 * replace-by-copy methods that other callers use, and both directions of Serialize must keep the
 * same field order and widths.
 */
#include "vocabulary/RatingList.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/base/Archive.h"

CRatingList::CRatingList() { CRatingList::SetDefaultWeights(); }

CRatingList::~CRatingList() { delete[] m_pItems; }

void CRatingList::SetDefaultWeights()
{
    m_nWeightPlus2 = 2;
    m_nWeightPlus1 = 1;
    m_nWeightMinus1 = -1;
    m_nWeightMinus2 = -2;
}

int CRatingList::GetWeight(int index) const
{
    // A value outside the five groups weighs 0, like the neutral group.
    switch (m_pItems[index].value) {
    case 2: return m_nWeightPlus2;
    case 1: return m_nWeightPlus1;
    case -1: return m_nWeightMinus1;
    case -2: return m_nWeightMinus2;
    default: return 0;
    }
}

int CRatingList::SetItems(const RatingItem* items, int count)
{
    // Copy first: the source may be this list's own array.
    RatingItem* copy = count > 0 ? new RatingItem[static_cast<std::size_t>(count)] : nullptr;
    // The sign is dropped: items valued 1, -2 and 0 return 2.
    int largest = 0;
    for (int i = 0; i < count; ++i) {
        copy[i] = items[i];
        largest = std::max(largest, std::abs(items[i].value));
    }
    // The old array goes only once the copy is complete, so a failed allocation leaves the list as
    // it was. A negative count ends as an empty list.
    delete[] m_pItems;
    m_pItems = copy;
    m_nCount = count > 0 ? count : 0;
    return largest;
}

void CRatingList::RemoveAll()
{
    delete[] m_pItems;
    m_pItems = nullptr;
    m_nCount = 0;
}

bool CRatingList::IsAllZero() const
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_pItems[i].value != 0)
            return false;
    return true;
}

bool CRatingList::AllWeightsZero() const
{
    // This asks for weights, not groups, so items in non-neutral groups still give true if those
    // groups weigh 0. An empty list gives true as well.
    for (int i = 0; i < m_nCount; ++i)
        if (GetWeight(i) != 0)
            return false;
    return true;
}

void CRatingList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_nCount);
        for (int i = 0; i < m_nCount; ++i)
            ar << static_cast<WORD>(m_pItems[i].id) << static_cast<LONG>(m_pItems[i].value);
        ar << static_cast<LONG>(m_nWeightPlus2) << static_cast<LONG>(m_nWeightPlus1)
           << static_cast<LONG>(m_nWeightMinus1) << static_cast<LONG>(m_nWeightMinus2);
        ar << static_cast<DWORD>(0) << static_cast<DWORD>(0);
        return;
    }
    const WORD count = ar.ReadWord();
    // Each item takes six bytes, and the weights and reserved words 24.
    ar.EnsureAvailable(static_cast<std::uint64_t>(count) * 6 + 24);
    if (count == 0) {
        RemoveAll();
    } else {
        // The items are gathered here first, so a read that throws leaves the old ones in place.
        std::vector<RatingItem> items(count);
        for (auto& item : items) {
            item.id = ar.ReadWord();
            item.value = ar.ReadLong();
        }
        SetItems(items.data(), count);
    }
    // The stored weights replace the class defaults, so a loaded list keeps the weighting it was
    // saved with.
    m_nWeightPlus2 = ar.ReadLong();
    m_nWeightPlus1 = ar.ReadLong();
    m_nWeightMinus1 = ar.ReadLong();
    m_nWeightMinus2 = ar.ReadLong();
    // The two reserved words are read and dropped so that the archive stands at whatever was
    // written next.
    ar.ReadDword();
    ar.ReadDword();
}

// CCodeRatingList also gets its weights through this constructor.
CInterestRatingList::CInterestRatingList() : CRatingList(NoDefaults{}) { CInterestRatingList::SetDefaultWeights(); }

void CInterestRatingList::SetDefaultWeights()
{
    m_nWeightPlus2 = 3;
    m_nWeightPlus1 = 2;
    m_nWeightMinus1 = 1;
    m_nWeightMinus2 = -1;
}

CAttrScoreArray::~CAttrScoreArray() { delete[] m_pScores; }

void CAttrScoreArray::SetData(const AttrScore* pairs, int count)
{
    // Copying before the delete lets pairs point into this object's own array.
    AttrScore* copy = count > 0 ? new AttrScore[static_cast<std::size_t>(count)] : nullptr;
    for (int i = 0; i < count; ++i)
        copy[i] = pairs[i];
    delete[] m_pScores;
    m_pScores = copy;
    m_nCount = count > 0 ? count : 0;
}

void CAttrScoreArray::RemoveAll()
{
    delete[] m_pScores;
    m_pScores = nullptr;
    m_nCount = 0;
}

void CAttrScoreArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_nCount);
        for (int i = 0; i < m_nCount; ++i)
            ar << static_cast<WORD>(m_pScores[i].id) << m_pScores[i].score;
        return;
    }
    const WORD count = ar.ReadWord();
    // Two bytes of id and four of score: 10 pairs need 60 bytes. No weights follow, unlike in a
    // rating list.
    ar.EnsureAvailable(static_cast<std::uint64_t>(count) * 6);
    if (count == 0) {
        RemoveAll();
        return;
    }
    std::vector<AttrScore> pairs(count);
    for (auto& pair : pairs) {
        pair.id = ar.ReadWord();
        ar >> pair.score;
    }
    SetData(pairs.data(), count);
}
