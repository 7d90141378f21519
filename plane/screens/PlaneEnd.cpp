#include "plane/screens/PlaneEnd.h"

IMPLEMENT_DYNCREATE(CPlaneEnd, CFormViewEx)

CPlaneEnd::CPlaneEnd() : CFormViewEx(IDD, IDC_PLANE_ANCHOR) {}

int CPlaneEnd::GetHelpID() { return static_cast<int>(IDD); }
