#pragma once
// CSearchView: the Career Brainstormer's criteria screen, a property sheet
// of one weight-list page per criteria type and the filter page, with a
// check box on each tab that includes the type in searches.
#include <memory>

#include "brainstormer/screens/CriteriaTabCtrl.h"
#include "brainstormer/screens/SearchFilterPage.h"
#include "framework/FormViewEx.h"
#include "framework/RichCaptionCtrl.h"
#include "framework/TipGuide.h"
#include "platform/ui/controls/Static.h"
#include "resources/BrainstormerIds.h"

class CSearchFrame;
class CSearchPage;
class CSearchPropSheet;

class CSearchView : public CFormViewEx {
    DECLARE_DYNCREATE(CSearchView)
public:
    static constexpr UINT IDD = IDD_SEARCH_VIEW;
    static constexpr const char* kCaptionText = "Click on the tab labeled with the criteria type you'd like to change";

    CSearchView();
    ~CSearchView() override;

    // Stores every shown page's values into the frame's lists and filter;
    // FALSE (the user stays) when the filter's search text has a syntax
    // error.
    BOOL CommitCriteria();
    // Builds the frame's criteria set from its lists and runs the search;
    // FALSE when the search text has a syntax error.
    BOOL BuildCriteriaAndSearch();
    // Destroys the property sheet before the screen is left.
    void CloseSheet();
    // Takes over what changed in the account's results.
    void ResyncPages();

    // The tab's undefined flag; the tab's box drawn again.
    void SetUndefined(int type, BOOL undefined);
    void RedrawTabCheck(int type);

    // "You have not yet defined your ... criteria" for a criteria type
    // (the results' check buttons name the criteria their own way), and
    // that text in a frame message box.
    static CString NotDefinedText(int type);
    static CString NotDefinedText(const char* criteriaName, int type);
    void ShowNotDefinedMessage(int type);

    void OnInitialUpdate() override;
    void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void SetupTipGuide() override;
    int GetHelpID() override;

    CSearchFrame* GetFrame() const { return m_pFrame; }
    // Null before the initial update, after CloseSheet, or when the sheet
    // could not be made.
    CSearchPropSheet* GetSheet() const { return m_pSheet; }
    CCriteriaTabCtrl& GetTabCtrl() { return m_tabCtrl; }
    CRichCaptionCtrl& GetCaptionStrip() { return m_captionStrip; }
    // The criteria page of type 0..5; null without a sheet.
    CSearchPage* GetCriteriaPage(int type) const;
    // Whether the sheet shows a criteria page (FALSE on the filter page
    // and without a sheet).
    BOOL IsCriteriaPageActive() const;
    BOOL IsInitialising() const { return m_bInitialising; }
    BOOL IsTestOpened() const { return m_bTestOpened; }
    void SetTestOpened(BOOL opened) { m_bTestOpened = opened; }
    TipEntry* GetCriteriaTips() { return m_criteriaTips; }
    TipEntry* GetFilterTips() { return m_filterTips; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnTips();
    DECLARE_MESSAGE_MAP()

    CSearchFrame* m_pFrame = nullptr;
    CSearchPropSheet* m_pSheet = nullptr;
    BOOL m_bInitialising = FALSE;
    CRichCaptionCtrl m_captionStrip;
    CCriteriaTabCtrl m_tabCtrl;
    BOOL m_bTestOpened = FALSE;
    CStatic m_anchor;

private:
    // The filter page when the sheet shows it; null otherwise.
    CSearchFilterPage* GetShownFilterPage() const;
    // The table of a criteria page's tips, filled for the page shown.
    void FillCriteriaTips(CSearchPage* page);
    // The tabs' tip: every tab's rectangle, the arrow at the box of the
    // shown page's tab.
    void FillTabTip(TipEntry& tip, int shownType);
    TipEntry m_criteriaTips[8] = {};
    TipEntry m_filterTips[CSearchFilterPage::kTipCount + 2] = {};
};
