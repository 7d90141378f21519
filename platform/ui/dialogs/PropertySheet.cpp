#include "platform/ui/dialogs/PropertySheet.h"

#include <algorithm>

#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/draw/PaintDC.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

namespace {

// The tab control's distance from the sheet's edges.
constexpr int kMargin = 7;

// The sheet's own tab control, made by the layer: an object that takes it
// over leaves this one behind, and it goes with the window.
class CSheetTabCtrl : public CTabCtrl {
public:
    CSheetTabCtrl() { MarkMadeByLayer(); }

protected:
    void PostNcDestroy() override { delete this; }
};

}   // namespace

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(LoadResourceString(nIDCaption).GetString(), pParentWnd, iSelectPage)
{
}

CPropertySheet::CPropertySheet(const char* caption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(caption ? caption : ""), m_pParentWnd(pParentWnd), m_nStartPage(static_cast<int>(iSelectPage))
{
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage* page)
{
    if (!page)
        return;
    m_pages.push_back(page);
    if (CTabCtrl* tab = GetTabControl())
        tab->InsertItem(GetPageCount() - 1, page->GetTitle());
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

int CPropertySheet::GetActiveIndex() const { return m_hWnd ? m_nActive : m_nStartPage; }

CTabCtrl* CPropertySheet::GetTabControl() const { return dynamic_cast<CTabCtrl*>(FromHandle(m_hWndTab)); }

void CPropertySheet::BuildPropPageArray()
{
    m_pageRecords.clear();
    for (const CPropertyPage* page : m_pages)
        m_pageRecords.push_back(page->m_psp);
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    if (m_hWnd)
        return FALSE;
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    BuildPropPageArray();
    if (!CWnd::Create(m_strCaption, dwStyle, RECT{0, 0, 0, 0}, m_pParentWnd, 0))
        return FALSE;
    const HWND self = m_hWnd;
    SendMessage(WM_INITDIALOG);
    return IsWindow(self);
}

int CPropertySheet::OnCreate(LPCREATESTRUCT)
{
    SetFont(GetDefaultControlFont(), FALSE);
    auto* tab = new CSheetTabCtrl;
    const DWORD tabStyle = WS_CHILD | WS_VISIBLE | (m_bStacked ? TCS_MULTILINE : 0);
    if (!tab->Create(tabStyle, RECT{kMargin, kMargin, kMargin, kMargin}, this, AFX_IDC_TAB_CONTROL)) {
        delete tab;
        return -1;
    }
    tab->SetFont(GetDefaultControlFont(), FALSE);
    m_hWndTab = tab->GetSafeHwnd();
    CSize largest(0, 0);
    for (size_t i = 0; i < m_pages.size(); ++i) {
        tab->InsertItem(static_cast<int>(i), m_pages[i]->GetTitle());
        CSize size(0, 0);
        if (i < m_pageRecords.size())
            CDialogTemplate(CPropertyPage::TemplateOf(m_pageRecords[i])).GetSizeInPixels(&size);
        largest.cx = std::max(largest.cx, size.cx);
        largest.cy = std::max(largest.cy, size.cy);
    }
    // The tab control grows round the largest page, the sheet round it.
    RECT area{0, 0, largest.cx, largest.cy};
    tab->AdjustRect(TRUE, &area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    tab->MoveWindow(kMargin, kMargin, width, height, FALSE);
    SetWindowPos(nullptr, 0, 0, width + 2 * kMargin, height + 2 * kMargin, SWP_NOMOVE | SWP_NOZORDER);
    return 0;
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CPropertySheet::OnInitDialog()
{
    if (m_pages.empty())
        return TRUE;
    ShowPage(std::clamp(m_nStartPage, 0, GetPageCount() - 1), false);
    return TRUE;
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (!m_hWnd) {
        m_nStartPage = nPage;
        return TRUE;
    }
    return ShowPage(nPage, true);
}

BOOL CPropertySheet::ShowPage(int nPage, bool askShown)
{
    if (nPage == m_nActive)
        return TRUE;
    CPropertyPage* shown = GetPage(m_nActive);
    if (askShown && shown && shown->GetSafeHwnd() && !shown->OnKillActive())
        return FALSE;
    CPropertyPage* page = GetPage(nPage);
    if (!page->GetSafeHwnd()) {
        const PROPSHEETPAGE& record =
            static_cast<size_t>(nPage) < m_pageRecords.size() ? m_pageRecords[static_cast<size_t>(nPage)] : page->m_psp;
        if (!page->CreatePage(record, this))
            return FALSE;
    }
    if (!page->OnSetActive())
        return FALSE;
    page->MoveWindow(GetPagePlace(), FALSE);
    if (CTabCtrl* tab = GetTabControl())
        tab->SetCurSel(nPage);
    if (shown && shown->GetSafeHwnd())
        shown->ShowWindow(SW_HIDE);
    page->ShowWindow(SW_SHOW);
    m_nActive = nPage;
    return TRUE;
}

CRect CPropertySheet::GetPagePlace()
{
    CRect area;
    if (CTabCtrl* tab = GetTabControl()) {
        tab->GetWindowRect(&area);
        ScreenToClient(&area);
        tab->AdjustRect(FALSE, &area);
    }
    return area;
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    CTabCtrl* tab = GetTabControl();
    if (header && tab && header->hwndFrom == tab->GetSafeHwnd()) {
        if (header->code == TCN_SELCHANGING) {
            CPropertyPage* shown = GetActivePage();
            *pResult = shown && shown->GetSafeHwnd() && !shown->OnKillActive() ? TRUE : FALSE;
            return TRUE;
        }
        if (header->code == TCN_SELCHANGE) {
            if (!ShowPage(tab->GetCurSel(), false))
                tab->SetCurSel(m_nActive);
            *pResult = 0;
            return TRUE;
        }
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

void CPropertySheet::OnPaint()
{
    CPaintDC dc(this);
    FillDialogBackground(this, &dc);
}
