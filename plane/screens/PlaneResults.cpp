#include "plane/screens/PlaneResults.h"

#include <algorithm>

#include "plane/screens/PlaneFrame.h"

IMPLEMENT_DYNCREATE(CPlaneResults, CFormViewEx)

CPlaneResults::CPlaneResults() : CFormViewEx(IDD, IDC_PLANE_ANCHOR) {}

int CPlaneResults::GetHelpID() { return static_cast<int>(IDD); }

void CPlaneResults::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();
    if (auto* frame = dynamic_cast<CPlaneFrame*>(GetParentFrame()))
        std::copy_n(frame->GetExercise().m_nChoices, 3, m_nTypeChoices);
}

void CPlaneResults::GetTypeChoices(int choices[3]) const { std::copy_n(m_nTypeChoices, 3, choices); }
