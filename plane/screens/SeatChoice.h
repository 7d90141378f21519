#pragma once
// CSeatChoice: the seat choice, the Plane Flight exercise's second working
// screen, where the user drags the numbers 1, 2 and 3 onto the seats
// beside the passengers of the occupational personality types the user
// would most like to sit with. The scene runs on a timer, which the frame
// stops while the screen cannot be seen and starts again.
#include "framework/FormViewEx.h"
#include "resources/PlaneIds.h"
#include "vocabulary/AttrTables.h"

class CSeatChoice : public CFormViewEx {
    DECLARE_DYNCREATE(CSeatChoice)
public:
    static constexpr UINT IDD = IDD_SEAT_CHOICE;

    CSeatChoice();
    int GetHelpID() override;
    // The numbers start on the seats of the frame's choices; the timer
    // starts.
    void OnInitialUpdate() override;

    // Starts the scene's timer unless it runs; TRUE when it runs.
    BOOL StartTimer();
    void StopTimer();
    BOOL IsTimerRunning() const { return m_bTimerRunning; }

    // The types of the seats that the numbers 1, 2, 3 are on (ATTR_NONE
    // for a number at home), which the frame takes when the screen is
    // left.
    void GetSeatChoices(int choices[3]) const;

private:
    int m_nSeatChoices[3] = {ATTR_NONE, ATTR_NONE, ATTR_NONE};
    BOOL m_bTimerRunning = FALSE;
};
