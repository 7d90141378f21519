#include "brainstormer/CriteriaList.h"

#include "platform/base/Archive.h"

const CriteriaTypeNames g_CriteriaTypeNames[CRITERIA_LIST_COUNT] = {
    {"styles", "Personality Type", "Personality Type", "Personality Type Inventory"},
    {"types", "Occ. Personality Code", "Plane Seat Selection", "Plane Flight Seat Selection"},
    {"interests", "interests", "Magazine Selection", "Plane Flight Magazine Selection"},
    {"traits", "character traits", "Attribute Ratings", "Attribute Ratings Exercise"},
    {"activities", "activities", "Attribute Ratings", "Attribute Ratings Exercise"},
    {"contexts", "work contexts", "Attribute Ratings", "Attribute Ratings Exercise"},
};

// Only the base defaults can run here: a constructor cannot reach the
// override of a subclass, so a new code or interest list weighs 2, 1, -1, -2
// with maxWeight 2 until its owner sets its own defaults.
CCriteriaList::CCriteriaList()
{
    CCriteriaList::SetDefaults();
    m_bNeedsResync = TRUE;
}

int CCriteriaList::GetWeight(int index) const
{
    switch (m_pItems[index].value) {
    case 2: return m_bRequireTop ? WEIGHT_REQUIRED : m_nWeightPlus2;
    case 1: return m_nWeightPlus1;
    case -1: return m_nWeightMinus1;
    case -2: return m_bEliminateBottom ? WEIGHT_ELIMINATE : m_nWeightMinus2;
    default: return 0;
    }
}

void CCriteriaList::SetDefaults()
{
    SetDefaultWeights();
    m_nMaxWeight = 2;
    m_bEliminateBottom = FALSE;
    m_bRequireTop = FALSE;
}

void CCriteriaList::ResetFromList(const CRatingList& results)
{
    CopyFrom(results);
    SetDefaults();
}

BOOL CCriteriaList::ResyncFromResults(const CRatingList& results)
{
    // A list the user has made their own is never overwritten.
    if (!IsEmpty() && !m_bNeedsResync)
        return FALSE;
    ResetFromList(results);
    // Results that weigh nothing yet leave the list following the results,
    // so that the first real result is still taken over.
    if (IsUndefined())
        return FALSE;
    m_bNeedsResync = FALSE;
    return TRUE;
}

void CCriteriaList::Serialize(CArchive& ar)
{
    CRatingList::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>(m_bNeedsResync) << static_cast<LONG>(m_nMaxWeight)
           << static_cast<BYTE>(m_bEliminateBottom) << static_cast<BYTE>(m_bRequireTop);
        ar << static_cast<DWORD>(0) << static_cast<DWORD>(0);
        return;
    }
    // Bytes are taken as they stand (0..255), without sign extension.
    m_bNeedsResync = ar.ReadByte();
    m_nMaxWeight = ar.ReadLong();
    m_bEliminateBottom = ar.ReadByte();
    m_bRequireTop = ar.ReadByte();
    ar.ReadDword();
    ar.ReadDword();
}

void CCriteriaList::SetPlaneFlightDefaults()
{
    // The Plane Flight lists weigh the -1 group +1; only -2 is negative.
    m_nWeightPlus2 = 3;
    m_nWeightPlus1 = 2;
    m_nWeightMinus1 = 1;
    m_nWeightMinus2 = -1;
    m_nMaxWeight = 3;
    m_bEliminateBottom = FALSE;
    m_bRequireTop = FALSE;
}

void CCodeCriteriaList::SetDefaults() { SetPlaneFlightDefaults(); }

void CInterestCriteriaList::SetDefaults() { SetPlaneFlightDefaults(); }
