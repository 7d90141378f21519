#include "brainstormer/screens/SearchFilterPage.h"

IMPLEMENT_DYNCREATE(CSearchFilterPage, CPropertyPagePlus)

CSearchFilterPage::CSearchFilterPage(CSearchFrame* frame, CSearchView* view, const char*, int type)
    : m_pFrame(frame), m_pView(view), m_nType(type)
{
}

BOOL CSearchFilterPage::SaveControls() { return TRUE; }
