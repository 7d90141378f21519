#pragma once
// CAttributesResults: the Attribute Ratings' results screen, the 16 career
// categories listed by how well they match the user's current ratings.
#include "framework/FormViewEx.h"
#include "resources/AttributesIds.h"

class CAttributesResults : public CFormViewEx {
    DECLARE_DYNCREATE(CAttributesResults)
public:
    static constexpr UINT IDD = IDD_ATTRIBUTES_RESULTS;

    CAttributesResults();

    // Copies the category list's 16 lines into the account's category
    // lines (each cut at its "...", a space before a "-") and saves the
    // account.
    void StoreCategoryLines();
};
