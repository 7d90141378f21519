#pragma once
// CSearchPropSheet: the criteria screen's property sheet, one page per
// criteria type in type order (the page index is the type) and the filter
// page last.
#include "brainstormer/screens/SearchFilterPage.h"
#include "brainstormer/screens/SearchPage.h"
#include "framework/PropertySheetPlus.h"

class CSearchFrame;
class CSearchView;

class CSearchPropSheet : public CPropertySheetPlus {
public:
    CSearchPropSheet(const char* caption, CSearchView* view, CSearchFrame* frame);
    ~CSearchPropSheet() override;

    // The criteria page of type 0..5, else null.
    CSearchPage* GetCriteriaPage(int type);
    CSearchFilterPage& GetFilterPage() { return m_filterPage; }
    CSearchFrame* GetFrame() const { return m_pFrame; }

private:
    CSearchFrame* m_pFrame;
    CSearchPTypePage m_ptypePage;
    CSearchOPCodePage m_opcodePage;
    CSearchInterestsPage m_interestsPage;
    CSearchTraitsPage m_traitsPage;
    CSearchActivitiesPage m_activitiesPage;
    CSearchContextsPage m_contextsPage;
    CSearchFilterPage m_filterPage;
};
