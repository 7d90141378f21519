#pragma once
// CCriteriaTabCtrl: the criteria sheet's tabs, each with a check box in
// its right-hand part that includes the tab's type in searches. A type
// whose criteria are not yet defined shows an empty box that cannot be
// checked: a press on it explains what to do instead. The criteria view
// takes the sheet's own tab control over with it; the tabs are the grey
// tabs of the program's sheets, their titles cut to make room for the box.
#include "brainstormer/CriteriaList.h"
#include "framework/TabCtrlPlus.h"
#include "platform/base/Rect.h"
#include "platform/ui/draw/Bitmap.h"
#include "resources/BrainstormerIds.h"

class CDC;
class CSearchPropSheet;
class CSearchView;

class CCriteriaTabCtrl : public CTabCtrlPlus {
public:
    static constexpr int kTabCount = CRITERIA_LIST_COUNT + 1;
    // The boxes' pictures, 16 x 16: checked, checked and pressed, empty,
    // empty and pressed (also the box of an undefined type).
    static constexpr UINT kBoxChecked = IDB_TAB_INCLUDED;
    static constexpr UINT kBoxCheckedPressed = IDB_TAB_INCLUDED_PRESSED;
    static constexpr UINT kBoxEmpty = IDB_TAB_EXCLUDED;
    static constexpr UINT kBoxEmptyPressed = IDB_TAB_EXCLUDED_PRESSED;
    static constexpr int kBoxSize = 16;

    CCriteriaTabCtrl();
    ~CCriteriaTabCtrl() override;

    // The sheet whose titles the tabs show and the view told of presses;
    // loads the box pictures (the message of string 61216, once, when one
    // cannot be loaded).
    void Setup(CSearchPropSheet* sheet, CSearchView* view);

    BOOL IsIncluded(int tab) const { return tab >= 0 && tab < kTabCount && m_tabs[tab].included; }
    void SetIncluded(int tab, BOOL included);
    BOOL IsUndefined(int tab) const { return tab >= 0 && tab < kTabCount && m_tabs[tab].undefined; }
    void SetUndefined(int tab, BOOL undefined);
    // Draws that tab's box again as it now stands.
    void RedrawTabCheck(int tab);
    // The box's rectangle in client coordinates: 16 x 16, its right edge 3
    // pixels inside the tab's, its top 1 pixel below the tab's.
    CRect GetCheckRect(int tab) const;
    // The picture a box shows.
    UINT BoxPicture(int tab, BOOL pressed) const;
    int GetPressedTab() const { return m_nPressed; }

    // Fills the tab grey, writes its cut title and draws its box.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    struct TabState {
        BOOL included = FALSE;
        BOOL undefined = FALSE;
    };
    // The tab whose box holds the point; -1 for none.
    int BoxAt(CPoint point) const;
    void DrawBox(CDC* dc, int tab, BOOL pressed);
    CBitmap* Picture(UINT id);

    CSearchPropSheet* m_pSheet = nullptr;
    CSearchView* m_pView = nullptr;
    CRect m_rectCheck[kTabCount];
    TabState m_tabs[kTabCount];
    CBitmap m_boxes[4];
    int m_nPressed = -1;
};
