#pragma once
// Rating lists: attribute ids, each placed in one of five groups
// (+2, +1, 0, -1, -2), with one weight per non-neutral group. They are how
// results and criteria pass between the exercises, the account and the
// Career Brainstormer.
#include <vector>

#include "platform/base/Object.h"

class CArchive;

struct RatingItem {
    int id;      // attribute id; only the low 16 bits are stored
    int value;   // group 2, 1, 0, -1 or -2
};

class CRatingList : public CObject {
public:
    CRatingList();
    ~CRatingList() override;
    CRatingList(const CRatingList&) = delete;
    CRatingList& operator=(const CRatingList&) = delete;

    void Serialize(CArchive& ar) override;
    virtual int GetWeight(int index) const;
    virtual void SetDefaultWeights();

    // Replaces the items by a copy; returns the largest absolute value
    // (0 for an empty array). The weights stay.
    int SetItems(const RatingItem* items, int count);
    // Takes the other list's items, not its weights.
    int CopyFrom(const CRatingList& other) { return SetItems(other.m_pItems, other.m_nCount); }
    void RemoveAll();

    bool IsEmpty() const { return m_nCount == 0; }
    bool IsAllZero() const;
    bool AllWeightsZero() const;

    int GetCount() const { return m_nCount; }
    const RatingItem& GetItem(int index) const { return m_pItems[index]; }
    const RatingItem* GetItems() const { return m_pItems; }

    int m_nCount = 0;
    RatingItem* m_pItems = nullptr;
    int m_nWeightPlus2 = 2;
    int m_nWeightPlus1 = 1;
    int m_nWeightMinus1 = -1;
    int m_nWeightMinus2 = -2;

protected:
    // Constructors of subclasses call their own SetDefaultWeights, since a
    // base constructor cannot reach the most derived override.
    struct NoDefaults {};
    explicit CRatingList(NoDefaults) {}
};

// Interests from Plane Flight: the -1 group weighs +1 here and only -2 is
// negative.
class CInterestRatingList : public CRatingList {
public:
    CInterestRatingList();
    void SetDefaultWeights() override;
};

// The occupational personality code from Plane Flight; weighted like the
// interests.
class CCodeRatingList : public CInterestRatingList {
public:
    CCodeRatingList() = default;
};

struct AttrScore {
    int id;   // stored as 16 bits
    float score;
};

// {attribute id, score} pairs: the Life Analyzer's averages in the account.
class CAttrScoreArray : public CObject {
public:
    CAttrScoreArray() = default;
    ~CAttrScoreArray() override;
    CAttrScoreArray(const CAttrScoreArray&) = delete;
    CAttrScoreArray& operator=(const CAttrScoreArray&) = delete;

    void Serialize(CArchive& ar) override;
    void SetData(const AttrScore* pairs, int count);
    void RemoveAll();
    bool IsEmpty() const { return m_nCount == 0; }

    int GetCount() const { return m_nCount; }
    const AttrScore& GetAt(int index) const { return m_pScores[index]; }

    int m_nCount = 0;
    AttrScore* m_pScores = nullptr;
};
