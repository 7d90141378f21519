/*
 * Carries a magazine's three ids to and from the plain row the exercise compares.
 */
#include "plane/Magazine.h"

#include "plane/PlaneExercise.h"

IMPLEMENT_DYNAMIC(CMagazine, CObject)

CMagazine::CMagazine(const MagazineRow& row) : m_nCover(row.cover), m_nPage(row.page), m_nInterest(row.interest) {}

MagazineRow CMagazine::GetRow() const { return {m_nCover, m_nPage, m_nInterest}; }
