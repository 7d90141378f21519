#pragma once
// CPropertySheetPlus: the base of the property sheets that the tabbed
// screens embed as child windows of their views. The sheet takes the font
// of its first page's dialog template and rescales itself and its
// children to it (ApplyDialogFont, mode 0), keeps its tabs on one row,
// paints grey, and deletes itself when its window is destroyed: an owner
// makes it on the heap, deletes it only when Create fails, and otherwise
// just drops its pointer when the view goes.
#include "platform/base/Rect.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "platform/ui/draw/Font.h"

class CDC;

class CPropertySheetPlus : public CPropertySheet {
    DECLARE_DYNAMIC(CPropertySheetPlus)
public:
    CPropertySheetPlus(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage);
    CPropertySheetPlus(const char* caption, CWnd* pParentWnd, UINT iSelectPage);
    ~CPropertySheetPlus() override;

    // The page's title in one buffer that every call shares (valid until
    // the next call; it grows to hold any title). With cut the last three
    // characters are dropped, so a title of three characters or fewer
    // becomes empty: the criteria pages end their captions in "XXX" to
    // keep room for the check box their tab control draws there.
    const char* GetPageTitle(int nPage, BOOL bCut);

    BOOL OnInitDialog() override;

    // The tab control's display area in the sheet's client coordinates,
    // set by OnInitDialog, where every page shown afterwards goes;
    // subclasses read and adjust it.
    CRect m_rectPage;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void PostNcDestroy() override;
    // Copies each page's record with its template handed over in memory
    // and makes the page font from the first page's template.
    void BuildPropPageArray() override;
    // The page rectangle once OnInitDialog has set it.
    CRect GetPagePlace() override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LRESULT OnPropSheetReserved(WPARAM wParam, LPARAM lParam);

    CFont m_pageFont;
    bool m_bPageRectSet = false;

    DECLARE_MESSAGE_MAP()
};
