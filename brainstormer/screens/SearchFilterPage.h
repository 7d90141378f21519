#pragma once
// CSearchFilterPage: the criteria sheet's last page, which edits the
// frame's career filter: the search text, education and the outlook
// levels a career must reach.
#include "framework/PropertyPagePlus.h"
#include "resources/BrainstormerIds.h"

class CSearchFrame;
class CSearchView;

class CSearchFilterPage : public CPropertyPagePlus {
    DECLARE_DYNCREATE(CSearchFilterPage)
public:
    CSearchFilterPage() = default;
    CSearchFilterPage(CSearchFrame* frame, CSearchView* view, const char* name, int type);

    // The frame's filter from the controls; FALSE after a syntax error in
    // the search text (nothing is taken over then).
    BOOL SaveControls();

protected:
    CSearchFrame* m_pFrame = nullptr;
    CSearchView* m_pView = nullptr;
    int m_nType = 6;
};
