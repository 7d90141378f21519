#pragma once
// CPlaneEnd: the Plane Flight exercise's summary, the criteria it hands to
// the Career Brainstormer as the account holds them.
#include "framework/FormViewEx.h"
#include "resources/PlaneIds.h"

class CPlaneEnd : public CFormViewEx {
    DECLARE_DYNCREATE(CPlaneEnd)
public:
    static constexpr UINT IDD = IDD_PLANE_END;

    CPlaneEnd();
    int GetHelpID() override;
};
