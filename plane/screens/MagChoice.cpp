#include "plane/screens/MagChoice.h"

IMPLEMENT_DYNCREATE(CMagChoice, CFormViewEx)

CMagChoice::CMagChoice() : CFormViewEx(IDD, IDC_PLANE_ANCHOR) {}

int CMagChoice::GetHelpID() { return static_cast<int>(IDD); }
