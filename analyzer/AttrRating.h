#pragma once
// CAttrRating: one element of the analysis: the ratings of every entry
// that named one attribute, summed and counted, and their average.
#include "platform/base/Types.h"

class CAttribute;

class CAttrRating {
public:
    // The first rating of the attribute, met in the given attribute
    // object (not owned; it lives in the journal).
    CAttrRating(const CAttribute* attribute, int rating) : m_nSum(rating), m_pAttribute(attribute) {}

    // The attribute's name and id.
    const char* GetName() const;
    int GetIndex() const;
    // TRUE when the attribute has this element's id (ids are unique
    // across the attribute tables).
    BOOL IsEqual(const CAttribute* attribute) const;

    int m_nSum;                // of the ratings 1-5
    int m_nCount = 1;          // entries that named the attribute
    float m_fAverage = 0.0f;   // m_nSum / m_nCount after ComputeAverages
    const CAttribute* m_pAttribute;
};
