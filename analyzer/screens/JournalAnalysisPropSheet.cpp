/*
 * Builds the sheet that holds the three analysis tabs and makes it shorter than its base lays it
 * out. The pages are members, added in the order that GetAnalysisPage indexes. The cut comes after
 * the base's OnInitDialog, when the windows exist and have their size, and it is applied to the
 * sheet, its tab control and the open page alike.
 */
#include "analyzer/screens/JournalAnalysisPropSheet.h"

#include "framework/FormViewEx.h"

IMPLEMENT_DYNAMIC(CJournalAnalysisPropSheet, CPropertySheetPlus)

namespace {

// The window's bottom edge moved up, its other edges kept.
void Shorten(CWnd* wnd, CWnd* parent, int by)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    if (parent)
        parent->ScreenToClient(&rect);
    // A window 300 high, cut by 66, keeps its top left corner and becomes 234 high.
    wnd->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height() - by, SWP_NOZORDER | SWP_NOACTIVATE);
}

}   // namespace

CJournalAnalysisPropSheet::CJournalAnalysisPropSheet(const char* caption, CFormViewEx* view, CJournalFrame* frame)
    : CPropertySheetPlus(caption, view, 0), m_traits(view, frame), m_activities(view, frame), m_contexts(view, frame)
{
    AddPage(&m_traits);
    AddPage(&m_activities);
    AddPage(&m_contexts);
}

CJournalAnalysisPropSheet::~CJournalAnalysisPropSheet() = default;

BOOL CJournalAnalysisPropSheet::OnInitDialog()
{
    const BOOL result = CPropertySheetPlus::OnInitDialog();
    Shorten(this, GetParent(), kShortening);
    if (CTabCtrl* tab = GetTabControl())
        Shorten(tab, this, kShortening);
    if (CPropertyPage* page = GetActivePage(); page && page->GetSafeHwnd())
        Shorten(page, this, kShortening);
    // The pages shown later open on the same height.
    m_rectPage.bottom -= kShortening;
    return result;
}

CJournalAnalysisPage* CJournalAnalysisPropSheet::GetAnalysisPage(int index)
{
    switch (index) {
    case 0: return &m_traits;
    case 1: return &m_activities;
    case 2: return &m_contexts;
    default: return nullptr;
    }
}
