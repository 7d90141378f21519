#pragma once
// CTabCtrlPlus: the grey, owner-drawn tabs of the program's property
// sheets. A view takes its sheet's tab control over with it, gives the
// control TCS_OWNERDRAWFIXED and names the sheet (SetSheet), whose page
// titles the tabs show.
#include "platform/ui/controls/TabCtrl.h"

class CDC;
class CPropertySheetPlus;

class CTabCtrlPlus : public CTabCtrl {
public:
    CTabCtrlPlus();
    ~CTabCtrlPlus() override;

    void SetSheet(CPropertySheetPlus* sheet) { m_pSheet = sheet; }

    // Fills the tab grey and writes the page's title in black at (4, 1)
    // from its rectangle's corner; the selected tab's rectangle first
    // moves 2 down and 4 in from either side, inside the part that stands
    // out.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    LRESULT OnEraseBkgnd(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CPropertySheetPlus* m_pSheet = nullptr;
};
