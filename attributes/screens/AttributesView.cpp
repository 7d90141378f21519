#include "attributes/screens/AttributesView.h"

IMPLEMENT_DYNCREATE(CAttributesView, CFormViewEx)

CAttributesView::CAttributesView() : CFormViewEx(IDD, static_cast<UINT>(-1)) {}

void CAttributesView::SavePages() {}

BOOL CAttributesView::CheckComplete() { return TRUE; }

void CAttributesView::DestroySheet() {}

CRateAttributes* CAttributesView::GetActiveRatingPage() { return nullptr; }
