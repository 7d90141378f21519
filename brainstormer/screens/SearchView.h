#pragma once
// CSearchView: the Career Brainstormer's criteria screen, a property sheet
// of one weight-list page per criteria type and the filter page, with a
// check box on each tab that includes the type in searches.
#include "framework/FormViewEx.h"
#include "resources/BrainstormerIds.h"

class CSearchView : public CFormViewEx {
    DECLARE_DYNCREATE(CSearchView)
public:
    CSearchView();

    // Stores every shown page's values into the frame's lists and filter;
    // FALSE (the user stays) when the filter's search text has a syntax
    // error.
    BOOL CommitCriteria();
    // Builds the frame's criteria set from its lists and runs the search;
    // FALSE when the search text has a syntax error.
    BOOL BuildCriteriaAndSearch();
    // Destroys the property sheet before the screen is left.
    void CloseSheet();
    // Takes over what changed in the account's results.
    void ResyncPages();
};
