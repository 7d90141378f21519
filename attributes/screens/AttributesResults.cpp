#include "attributes/screens/AttributesResults.h"

IMPLEMENT_DYNCREATE(CAttributesResults, CFormViewEx)

CAttributesResults::CAttributesResults() : CFormViewEx(IDD, static_cast<UINT>(-1)) {}

void CAttributesResults::StoreCategoryLines() {}
