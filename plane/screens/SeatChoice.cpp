#include "plane/screens/SeatChoice.h"

#include <algorithm>

#include "plane/screens/PlaneFrame.h"

IMPLEMENT_DYNCREATE(CSeatChoice, CFormViewEx)

CSeatChoice::CSeatChoice() : CFormViewEx(IDD, IDC_PLANE_ANCHOR) {}

int CSeatChoice::GetHelpID() { return static_cast<int>(IDD); }

void CSeatChoice::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();
    if (auto* frame = dynamic_cast<CPlaneFrame*>(GetParentFrame()))
        std::copy_n(frame->GetExercise().m_nChoices, 3, m_nSeatChoices);
    StartTimer();
}

BOOL CSeatChoice::StartTimer()
{
    m_bTimerRunning = TRUE;
    return TRUE;
}

void CSeatChoice::StopTimer() { m_bTimerRunning = FALSE; }

void CSeatChoice::GetSeatChoices(int choices[3]) const { std::copy_n(m_nSeatChoices, 3, choices); }
