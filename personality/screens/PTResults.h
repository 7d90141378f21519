#pragma once
// CPTResults: the results of the evaluated current test: its type, the
// date, the eight scores and a bar per pair of styles.
#include "framework/FormViewEx.h"
#include "resources/PersonalityIds.h"

class CPTResults : public CFormViewEx {
    DECLARE_DYNCREATE(CPTResults)
public:
    static constexpr UINT IDD = IDD_PTYPE_RESULTS;

    CPTResults();
    ~CPTResults() override;

    // Closes the type description opened from here, when one is open.
    void CloseDescription();
};
