#pragma once
// CPropertySheet: pages (PropertyPage.h) under a tab control, one page
// shown at a time, made as a child window of a view (no buttons of its
// own). Create first builds the page array (BuildPropPageArray: one record
// per page, copied from the page), then makes the window; its WM_CREATE
// makes the tab control (control ID AFX_IDC_TAB_CONTROL, TCS_MULTILINE
// unless EnableStackedTabs(FALSE) came first) with one tab per page title
// and sizes the tab control round the largest page and the sheet round it.
// WM_INITDIALOG follows (OnInitDialog), which shows the start page: the
// constructor's, or the one SetActivePage named before the window existed.
//
// A page's window is made when the page is first shown and kept until the
// sheet goes; each page shown is placed on GetPagePlace, by default the
// tab control's display area.
// A click on a tab asks the page shown (OnKillActive) and then shows the
// tab's page. The sheet paints its background with the brush it answers to
// its own WM_CTLCOLOR (CTLCOLOR_DLG). Pages stay their owner's objects.
#include <vector>

#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/controls/TabCtrl.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/PropertyPage.h"

constexpr UINT AFX_IDC_TAB_CONTROL = 0x3020;

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(const char* caption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    // The page shown; before the window exists, the page that will be.
    int GetActiveIndex() const;
    // Shows the page (making its window the first time); before the window
    // exists it becomes the start page. FALSE for an index out of range,
    // or when the page shown refuses to go or the new one to come.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    // The tab control, whichever object has it; null before the window.
    CTabCtrl* GetTabControl() const;
    void EnableStackedTabs(BOOL bStacked) { m_bStacked = bStacked; }
    CString GetCaption() const { return m_strCaption; }

    // Makes the sheet's window; FALSE when that fails (WM_CREATE -1).
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = WS_CHILD | WS_VISIBLE);
    virtual BOOL OnInitDialog();

protected:
    virtual void BuildPropPageArray();
    // Where a page being shown goes, in the sheet's client coordinates:
    // the tab control's display area.
    virtual CRect GetPagePlace();

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // One record per page, as the last build copied them.
    std::vector<PROPSHEETPAGE> m_pageRecords;

    DECLARE_MESSAGE_MAP()

private:
    BOOL ShowPage(int nPage, bool askShown);

    CString m_strCaption;
    CWnd* m_pParentWnd;
    std::vector<CPropertyPage*> m_pages;
    int m_nActive = -1;
    int m_nStartPage;
    BOOL m_bStacked = TRUE;
    HWND m_hWndTab;
};
