#include "brainstormer/screens/CareerList.h"

IMPLEMENT_DYNCREATE(CCareerList, CListCtrlEx)

int CCareerList::RatingLevel(float) const { return 0; }
