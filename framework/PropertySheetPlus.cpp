/*
 * Builds a tabbed sheet in which the pages' font and place are set by the sheet itself.
 * BuildPropPageArray collects the page records and makes a font from the first page's template;
 * OnInitDialog then applies that font and measures the page area, which GetPagePlace returns from
 * then on. The sheet deletes itself after its window, so it must be made with new.
 */
#include "framework/PropertySheetPlus.h"

#include <vector>

#include "framework/ApplyDialogFont.h"
#include "framework/PropertyPagePlus.h"
#include "framework/StockBrushes.h"
#include "platform/base/ResourceTables.h"
#include "platform/base/String.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/draw/Dc.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNAMIC(CPropertySheetPlus, CPropertySheet)

BEGIN_MESSAGE_MAP(CPropertySheetPlus, CPropertySheet)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_PROPSHEET_RESERVED, OnPropSheetReserved)
END_MESSAGE_MAP()

CPropertySheetPlus::CPropertySheetPlus(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
}

CPropertySheetPlus::CPropertySheetPlus(const char* caption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(caption, pParentWnd, iSelectPage)
{
}

CPropertySheetPlus::~CPropertySheetPlus() = default;

const char* CPropertySheetPlus::GetPageTitle(int nPage, BOOL bCut)
{
    // One buffer serves all sheets: the next call overwrites the text and may move it, so callers
    // must use or copy the result at once.
    static std::vector<char> buffer(256);
    const CPropertyPage* page = GetPage(nPage);
    CString title = page ? page->GetTitle() : CString();
    // Cutting drops the last three characters: ten leave seven, and three or fewer leave an empty
    // title.
    if (bCut)
        title = title.GetLength() > 3 ? title.Left(title.GetLength() - 3) : CString();
    const auto length = static_cast<size_t>(title.GetLength());
    if (buffer.size() <= length)
        buffer.resize(length + 1);
    std::copy_n(title.GetString(), length, buffer.data());
    buffer[length] = '\0';
    return buffer.data();
}

BOOL CPropertySheetPlus::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return CPropertySheet::OnNotify(wParam, lParam, pResult);
}

void CPropertySheetPlus::PostNcDestroy()
{
    CPropertySheet::PostNcDestroy();
    delete this;
}

void CPropertySheetPlus::BuildPropPageArray()
{
    m_pageRecords.clear();
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = GetPage(i);
        // The record is a copy, so PrepareTemplate's changes leave the page's own m_psp as it was.
        PROPSHEETPAGE record = page->m_psp;
        if (auto* plus = dynamic_cast<CPropertyPagePlus*>(page))
            plus->PrepareTemplate(record);
        m_pageRecords.push_back(record);
    }
    if (m_pageRecords.empty())
        return;
    CString face;
    WORD points = 8;
    if (!CDialogTemplate(CPropertyPage::TemplateOf(m_pageRecords.front())).GetFont(face, points))
        return;
    m_pageFont.DeleteObject();
    // CreatePointFont counts in tenths of a point, so 8 points are passed as 80.
    m_pageFont.CreatePointFont(points * 10, face);
}

int CPropertySheetPlus::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    EnableStackedTabs(FALSE);
    return CPropertySheet::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

BOOL CPropertySheetPlus::OnInitDialog()
{
    CWnd* tab = GetDlgItem(AFX_IDC_TAB_CONTROL);
    if (tab)
        tab->ModifyStyle(TCS_MULTILINE, 0);
    CPropertySheet::OnInitDialog();
    const int active = GetActiveIndex();
    // The font comes before the measuring below, since the height of the tabs depends on it. The
    // active page is noted before and set again after.
    if (m_pageFont.GetSafeHandle())
        ApplyDialogFont(this, &m_pageFont, 0);
    SetActivePage(active);
    if (CTabCtrl* tabCtrl = GetTabControl()) {
        tabCtrl->GetWindowRect(&m_rectPage);
        ScreenToClient(&m_rectPage);
        // FALSE turns the tab control's whole rectangle into the area left for a page below the
        // tabs.
        tabCtrl->AdjustRect(FALSE, &m_rectPage);
        m_bPageRectSet = true;
        if (CPropertyPage* page = GetActivePage(); page && page->GetSafeHwnd()) {
            page->MoveWindow(&m_rectPage, TRUE);
            page->Invalidate();
        }
    }
    return TRUE;
}

CRect CPropertySheetPlus::GetPagePlace() { return m_bPageRectSet ? m_rectPage : CPropertySheet::GetPagePlace(); }

HBRUSH CPropertySheetPlus::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    if (pDC)
        pDC->SetBkColor(g_StockColors[SC_GRAY]);
    return GetStockBrushes().GetBrushHandle(SC_GRAY);
}

LRESULT CPropertySheetPlus::OnPropSheetReserved(WPARAM, LPARAM) { return 0; }
