#pragma once
// CPlaneResults: the Plane Flight exercise's results, the six occupational
// personality types with the numbers 1-3 beside the chosen ones, which the
// user may move to other types.
#include "framework/FormViewEx.h"
#include "resources/PlaneIds.h"
#include "vocabulary/AttrTables.h"

class CPlaneResults : public CFormViewEx {
    DECLARE_DYNCREATE(CPlaneResults)
public:
    static constexpr UINT IDD = IDD_PLANE_RESULTS;

    CPlaneResults();
    int GetHelpID() override;
    // The numbers start beside the frame's seat choices.
    void OnInitialUpdate() override;

    // The types the numbers 1, 2, 3 stand beside (ATTR_NONE for a number
    // beside none), which the frame takes when the screen is left.
    void GetTypeChoices(int choices[3]) const;

private:
    int m_nTypeChoices[3] = {ATTR_NONE, ATTR_NONE, ATTR_NONE};
};
