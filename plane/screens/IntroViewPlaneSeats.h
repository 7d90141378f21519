#pragma once
// CIntroViewPlaneSeats: the seat selection's introduction, with a framed
// picture of the seats.
#include "framework/IntroView.h"
#include "resources/PlaneIds.h"

class CIntroViewPlaneSeats : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewPlaneSeats)
public:
    static constexpr UINT kDialogId = IDD_INTRO_PLANE_SEATS;
    static const char* const kRtfText;

    CIntroViewPlaneSeats();
    int GetHelpID() override;
    // The introduction, then the pictures and titles.
    void OnInitialUpdate() override;
};
