#pragma once
// CMagChoice: the magazine rack, the Plane Flight exercise's first working
// screen, where the user puts the ten magazines in the order of interest.
// The rack keeps its magazines and sprites in the frame, so the order
// survives screen changes.
#include "framework/FormViewEx.h"
#include "resources/PlaneIds.h"

class CMagChoice : public CFormViewEx {
    DECLARE_DYNCREATE(CMagChoice)
public:
    static constexpr UINT IDD = IDD_MAG_CHOICE;

    CMagChoice();
    int GetHelpID() override;
};
