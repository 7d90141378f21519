#pragma once
// CAttributesPropSheet: the rating screen's property sheet, with the three
// rating pages in step order: character traits, activities, work contexts.
// It deletes itself with its window, pages included.
#include "attributes/screens/RateAttributes.h"
#include "framework/PropertySheetPlus.h"

class CAttributesFrame;
class CFormViewEx;

class CAttributesPropSheet : public CPropertySheetPlus {
    DECLARE_DYNAMIC(CAttributesPropSheet)
public:
    static constexpr int kPageCount = 3;

    // The pages edit the frame's rating lists and offer the Life Analyzer
    // lists of the frame's account; without a frame they have no lists.
    CAttributesPropSheet(const char* caption, CFormViewEx* view, CAttributesFrame* frame);
    ~CAttributesPropSheet() override;

    // The page at tab index 0 .. 2.
    CRateAttributes* GetRatingPage(int index);

private:
    CRateTraits m_traits;
    CRateActivities m_activities;
    CRateContexts m_contexts;
};
