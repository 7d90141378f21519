/*
 * Lists career categories with scores worked out from the user's criteria, beside a rich-text
 * explanation. The list window is made while the dialog window is being created, then placed and
 * filled once the dialog's controls exist. Clicks and cursor changes that reach the dialog are
 * offered to the list's static helpers first and go to the base class when those decline them.
 */
#include "brainstormer/screens/CareerCategoriesDlg.h"

#include "brainstormer/SearchCriteria.h"
#include "brainstormer/screens/CategoryListBox.h"
#include "framework/DIBPalette.h"
#include "framework/FormViewEx.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/Dc.h"
#include "vocabulary/AttrTables.h"

namespace {

// The explanation's background: the shared light green.
constexpr int kExplanationColor = SC_LT_GREEN;

}   // namespace

BEGIN_MESSAGE_MAP(CCareerCategoriesDlg, CDialog)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CCareerCategoriesDlg::CCareerCategoriesDlg(CSearchCriteria* criteria, const char* rtfText, CWnd* pParent)
    : CDialog(IDD, pParent), m_pCriteria(criteria), m_pszRtf(rtfText ? rtfText : "")
{
}

// The list may still be null here, when the window was never created or OnCreate failed; deleting
// null does nothing.
CCareerCategoriesDlg::~CCareerCategoriesDlg() { delete m_pCategoryList; }

int CCareerCategoriesDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pCategoryList = new CCategoryListBox;
    if (!m_pCategoryList->Create(CCategoryListBox::kStyle, CRect(0, 0, 0, 0), this, 0)) {
        delete m_pCategoryList;
        // Without this the destructor would delete the list a second time. The -1 then makes the
        // creation of the dialog fail.
        m_pCategoryList = nullptr;
        return -1;
    }
    return 0;
}

BOOL CCareerCategoriesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_rtfExplanation.CreateFromPlaceholder(this, m_pszRtf, kExplanationColor, dynamic_cast<CFormViewEx*>(GetParent()),
                                           nullptr, 0);
    m_pCategoryList->PlaceInDialog(this);
    if (auto* panel = dynamic_cast<CSSPNCtrl*>(GetDialogItem(IDC_CATEGORY_LIST_PANEL)))
        panel->SetBackColor(g_StockColors[SC_WHITE]);
    if (CWnd* close = GetDialogItem(IDOK))
        GotoDlgCtrl(close);
    // With no criteria the scores keep their initial zeros, and the list is filled all the same.
    if (m_pCriteria)
        m_pCriteria->ScoreCategories(m_fScores);
    CCategoryListBox::FillCategoryList(m_pCategoryList, m_fScores);
    return TRUE;
}

void CCareerCategoriesDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!CCategoryListBox::ShowCategoryAttributes(m_pCategoryList, point, this, m_pCriteria, TRUE))
        CDialog::OnLButtonDown(nFlags, point);
}

BOOL CCareerCategoriesDlg::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (CCategoryListBox::SetCategoryListCursor(m_pCategoryList, this))
        return TRUE;
    return CDialog::OnSetCursor(pWnd, nHitTest, message);
}

HBRUSH CCareerCategoriesDlg::OnCtlColor(CDC* dc, CWnd* control, UINT)
{
    if (auto* view = dynamic_cast<CFormViewEx*>(GetParent()); view && view->GetViewPalette()) {
        dc->SelectPalette(view->GetViewPalette(), TRUE);
        dc->RealizePalette();
    }
    // The list is white and the rest takes the green of the explanation. Text background and
    // returned brush share one colour, so text does not stand in a box of another shade.
    const int color = control && control == m_pCategoryList ? SC_WHITE : SC_LT_GREEN;
    dc->SetBkColor(g_StockColors[color]);
    return GetStockBrushes().GetBrushHandle(color);
}
