#include "attributes/screens/AttributesEnd.h"

IMPLEMENT_DYNCREATE(CAttributesEnd, CFormViewEx)

CAttributesEnd::CAttributesEnd() : CFormViewEx(IDD, static_cast<UINT>(-1)) {}
