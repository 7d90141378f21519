#include "brainstormer/screens/SearchResults.h"

IMPLEMENT_DYNCREATE(CSearchResults, CFormViewEx)

CSearchResults::CSearchResults() : CFormViewEx(0, static_cast<UINT>(-1)) {}

void CSearchResults::ApplyCheckStates() {}

void CSearchResults::OnNewSearch() {}

int CSearchResults::FindCareer(int) { return -1; }
