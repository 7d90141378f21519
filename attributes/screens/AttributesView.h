#pragma once
// CAttributesView: the Attribute Ratings' rating screen, a property sheet
// of three weight-list pages (character traits, activities, work contexts)
// that edit the frame's rating lists.
#include "framework/FormViewEx.h"
#include "resources/AttributesIds.h"

class CRateAttributes;

class CAttributesView : public CFormViewEx {
    DECLARE_DYNCREATE(CAttributesView)
public:
    static constexpr UINT IDD = IDD_ATTRIBUTES_VIEW;

    CAttributesView();

    // Every page whose window exists saves its lists into its rating list.
    void SavePages();
    // FALSE, with the page that is not rated made active and the message
    // shown, unless all three pages are rated.
    BOOL CheckComplete();
    // Destroys the property sheet's window and hides the caption strip
    // (the pages' lists must have been saved first).
    void DestroySheet();
    // The page shown; null when there is no sheet.
    CRateAttributes* GetActiveRatingPage();
};
