#include "personality/screens/PTResults.h"

IMPLEMENT_DYNCREATE(CPTResults, CFormViewEx)

CPTResults::CPTResults() : CFormViewEx(IDD, IDC_PTYPE_ANCHOR) {}

CPTResults::~CPTResults() = default;

void CPTResults::CloseDescription() {}
