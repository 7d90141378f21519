#include "brainstormer/screens/SearchView.h"

IMPLEMENT_DYNCREATE(CSearchView, CFormViewEx)

CSearchView::CSearchView() : CFormViewEx(0, static_cast<UINT>(-1)) {}

BOOL CSearchView::CommitCriteria() { return TRUE; }

BOOL CSearchView::BuildCriteriaAndSearch() { return TRUE; }

void CSearchView::CloseSheet() {}

void CSearchView::ResyncPages() {}
