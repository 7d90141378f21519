#pragma once
// CSearchResults: the Career Brainstormer's list of suggested careers,
// ranked by how well they match the included criteria.
#include "framework/FormViewEx.h"
#include "resources/BrainstormerIds.h"

class CSearchResults : public CFormViewEx {
    DECLARE_DYNCREATE(CSearchResults)
public:
    CSearchResults();

    // Copies the criteria buttons' states into the frame's included flags.
    void ApplyCheckStates();
    // Runs the search again with the included criteria (Search Again).
    void OnNewSearch();
};
