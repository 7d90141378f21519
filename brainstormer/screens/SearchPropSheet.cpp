/*
 * Builds the sheet of criteria pages and finds a page by its criteria type. The constructor hands
 * each page the same frame and view, makes sure the filter page has a tab caption, and only then
 * adds the pages. The pages are members of the sheet, so the pointers given to AddPage stay valid
 * as long as the sheet lives.
 */
#include "brainstormer/screens/SearchPropSheet.h"

#include "brainstormer/screens/SearchView.h"
#include "platform/base/ResourceTables.h"

CSearchPropSheet::CSearchPropSheet(const char* caption, CSearchView* view, CSearchFrame* frame)
    : CPropertySheetPlus(caption, view, 0),
      m_pFrame(frame),
      m_ptypePage(frame, view),
      m_opcodePage(frame, view),
      m_interestsPage(frame, view),
      m_traitsPage(frame, view),
      m_activitiesPage(frame, view),
      m_contextsPage(frame, view),
      m_filterPage(frame, view, LoadResourceString(IDS_SEARCH_FILTER_CAPTION), CRITERIA_FILTER)
{
    // The tab shows the page's caption; a filter page that keeps no
    // caption of its own gets the one its tab needs.
    if (m_filterPage.m_psp.strTitle.IsEmpty())
        m_filterPage.m_psp.strTitle = LoadResourceString(IDS_SEARCH_FILTER_CAPTION);
    for (CPropertyPage* page :
         {static_cast<CPropertyPage*>(&m_ptypePage), static_cast<CPropertyPage*>(&m_opcodePage),
          static_cast<CPropertyPage*>(&m_interestsPage), static_cast<CPropertyPage*>(&m_traitsPage),
          static_cast<CPropertyPage*>(&m_activitiesPage), static_cast<CPropertyPage*>(&m_contextsPage),
          static_cast<CPropertyPage*>(&m_filterPage)})
        AddPage(page);
}

CSearchPropSheet::~CSearchPropSheet() = default;

// CRITERIA_FILTER is not a list type, so it ends in the default branch and gives null; the filter
// page is reached through GetFilterPage.
CSearchPage* CSearchPropSheet::GetCriteriaPage(int type)
{
    switch (type) {
    case CRITERIA_STYLES: return &m_ptypePage;
    case CRITERIA_TYPES: return &m_opcodePage;
    case CRITERIA_INTERESTS: return &m_interestsPage;
    case CRITERIA_TRAITS: return &m_traitsPage;
    case CRITERIA_ACTIVITIES: return &m_activitiesPage;
    case CRITERIA_CONTEXTS: return &m_contextsPage;
    default: return nullptr;
    }
}
