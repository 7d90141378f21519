#include "personality/screens/PTypeEnd.h"

IMPLEMENT_DYNCREATE(CPTypeEnd, CFormViewEx)

CPTypeEnd::CPTypeEnd() : CFormViewEx(IDD, IDC_PTYPE_ANCHOR) {}

CPTypeEnd::~CPTypeEnd() = default;
