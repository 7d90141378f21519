/*
 * Fills and paints one tab of the analysis result: three list boxes, one per rating class, with
 * their labels and pictures. The three constructors at the end differ only in the caption and the
 * global rating array they hand to the shared base. DoDataExchange binds the controls, so
 * OnInitDialog can line up the labels and fill the lists only after its base call. ListForClass
 * decides which box serves which class, and OnCtlColor gives the same boxes their colours.
 */
#include "analyzer/screens/JournalAnalysisPage.h"

#include "analyzer/AttrRatingArray.h"
#include "framework/BindPanel.h"
#include "framework/ListBoxLines.h"
#include "framework/StockBrushes.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/draw/Dc.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CJournalAnalysisPage, CPropertyPagePlus)

BEGIN_MESSAGE_MAP(CJournalAnalysisPage, CPropertyPagePlus)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

void CenterVertically(CWnd* control, CWnd* reference, CWnd* parent)
{
    if (!control || !reference || !parent)
        return;
    CRect rect;
    CRect target;
    control->GetWindowRect(&rect);
    reference->GetWindowRect(&target);
    // GetWindowRect returns screen coordinates, but SetWindowPos on a child expects the parent's
    // client coordinates, so both rectangles are converted.
    parent->ScreenToClient(&rect);
    parent->ScreenToClient(&target);
    // A target from 100 to 160 and a control 20 high give 100 + (60 - 20) / 2 = 120.
    const int top = target.top + (target.Height() - rect.Height()) / 2;
    control->SetWindowPos(nullptr, rect.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Serves dynamic creation: m_pRatings stays null, so the lists stay empty.
CJournalAnalysisPage::CJournalAnalysisPage() : CPropertyPagePlus(IDD, 0) {}

CJournalAnalysisPage::CJournalAnalysisPage(CFormViewEx* view, CJournalFrame* frame, UINT captionId,
                                           const CAttrRatingArray* ratings)
    : CPropertyPagePlus(IDD, captionId), m_pFrame(frame), m_pView(view), m_pRatings(ratings)
{
}

CJournalAnalysisPage::~CJournalAnalysisPage() = default;

void CJournalAnalysisPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPagePlus::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_POSITIVE, m_listPositive);
    DDX_Control(pDX, IDC_ANALYSIS_NEGATIVE, m_listNegative);
    DDX_Control(pDX, IDC_ANALYSIS_NEUTRAL, m_listNeutral);
    DDX_Control(pDX, IDC_ANALYSIS_POSITIVE_PICTURE, m_picturePositive);
    DDX_Control(pDX, IDC_ANALYSIS_NEGATIVE_PICTURE, m_pictureNegative);
    BindPanel(pDX, IDC_ANALYSIS_NEGATIVE_PANEL, m_panelNegative);
    BindPanel(pDX, IDC_ANALYSIS_POSITIVE_PANEL, m_panelPositive);
    BindPanel(pDX, IDC_ANALYSIS_NEGATIVE_LABEL, m_labelNegative);
    BindPanel(pDX, IDC_ANALYSIS_NEUTRAL_LABEL, m_labelNeutral);
    BindPanel(pDX, IDC_ANALYSIS_POSITIVE_LABEL, m_labelPositive);
}

BOOL CJournalAnalysisPage::OnInitDialog()
{
    CPropertyPagePlus::OnInitDialog();

    CenterVertically(&m_labelNeutral, &m_listNeutral, this);
    CenterVertically(&m_labelPositive, &m_listPositive, this);
    CenterVertically(&m_labelNegative, &m_listNegative, this);
    CenterVertically(&m_picturePositive, &m_listPositive, this);
    CenterVertically(&m_pictureNegative, &m_listNegative, this);

    for (CNoClickListBox* list : {&m_listPositive, &m_listNegative, &m_listNeutral})
        list->SetTabStops(kTabStop);

    if (m_pRatings) {
        // Indexed by the class + 1: disliked, neutral, liked.
        CListBoxLines lists[] = {CListBoxLines(ListForClass(-1)), CListBoxLines(ListForClass(0)),
                                 CListBoxLines(ListForClass(1))};
        // The callback picks the box for a line: class -1 goes to index 0, class 0 to index 1 and
        // class 1 to index 2. The adapters live on this function's stack, so they serve only
        // during this call.
        m_pRatings->FillAnalysisLists(nullptr, [&lists](int analysisClass) -> IListBoxTarget& {
            return lists[analysisClass < 0 ? 0 : analysisClass > 0 ? 2 : 1];
        });
    }

    // The page only displays: no control keeps the keyboard focus.
    if (CWnd* focus = GetFocus(); focus && IsChild(focus))
        SetFocus();
    // FALSE keeps the dialog manager from giving the focus to the first control, which would undo
    // the step above.
    return FALSE;
}

CListBox& CJournalAnalysisPage::ListForClass(int analysisClass)
{
    // Only the sign counts, so a value beyond 1 or -1 still finds a list.
    if (analysisClass > 0)
        return m_listPositive;
    if (analysisClass < 0)
        return m_listNegative;
    return m_listNeutral;
}

HBRUSH CJournalAnalysisPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pDC) {
        if (nCtlColor == CTLCOLOR_LISTBOX) {
            int text = SC_BLACK;
            // Without the null tests on this handle, a missing window would match a list that has
            // no window yet, since both handles would be null.
            const HWND list = pWnd ? pWnd->GetSafeHwnd() : HWND();
            if (list && list == m_listPositive.GetSafeHwnd())
                text = SC_BLUE;
            else if (list && list == m_listNegative.GetSafeHwnd())
                text = SC_RED;
            pDC->SetTextColor(g_StockColors[text]);
        }
        pDC->SetBkColor(g_StockColors[SC_GRAY]);
    }
    // The brush fills the rest of the control and has to match the text background set above, or
    // the text would stand in boxes of another colour.
    return GetStockBrushes().GetBrushHandle(SC_GRAY);
}

CTraitsAnalysisPage::CTraitsAnalysisPage(CFormViewEx* view, CJournalFrame* frame)
    : CJournalAnalysisPage(view, frame, IDS_TRAITS_ANALYSIS, &g_TraitRatings)
{
}

CActivitiesAnalysisPage::CActivitiesAnalysisPage(CFormViewEx* view, CJournalFrame* frame)
    : CJournalAnalysisPage(view, frame, IDS_ACTIVITIES_ANALYSIS, &g_ActivityRatings)
{
}

CContextsAnalysisPage::CContextsAnalysisPage(CFormViewEx* view, CJournalFrame* frame)
    : CJournalAnalysisPage(view, frame, IDS_CONTEXTS_ANALYSIS, &g_ContextRatings)
{
}
