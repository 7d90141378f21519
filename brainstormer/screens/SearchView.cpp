/*
 * Runs the criteria screen, moving state between the frame and a property sheet whose tab control
 * carries a check box for each criteria type. OnInitialUpdate builds the sheet and copies the
 * frame's included flags and active page into it; CommitCriteria copies them back, and
 * BuildCriteriaAndSearch turns the frame's lists and filter into a criteria set and searches.
 * m_pSheet is null until the sheet is created and again after CloseSheet, so code reached at other
 * times has to test it. While m_bTestOpened is set, resizing is held back, and the next activation
 * restarts the tips and repaints.
 */
#include "brainstormer/screens/SearchView.h"

#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchPage.h"
#include "brainstormer/screens/SearchPropSheet.h"
#include "framework/ChildHelpRouting.h"
#include "framework/MainFrame.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/draw/Dc.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CSearchView, CFormViewEx)

BEGIN_MESSAGE_MAP(CSearchView, CFormViewEx)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_CTLCOLOR()
    ON_COMMAND(ID_HELP_TIPS, OnTips)
END_MESSAGE_MAP()

namespace {

// The sheet sits this far up and left of its placeholder's corner.
constexpr int kSheetOffsetX = -6;
constexpr int kSheetOffsetY = -7;
constexpr const char* kSheetCaption = "PropSheet Caption";
// The caption strip's text: centred, bold Arial 12 point.
constexpr const char* kCaptionRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\qc\\plain\\f0\\fs24\\b %s\\par }";

constexpr const char* kTipResults =
    "The list of weighted items that resulted from the associated test.\\par \\par These results won't change "
    "unless you go back to the test and change your answers.";
// RTF for a bulleted list: \li180 with \fi-180 gives a hanging indent of 180 twips (9 points), so
// wrapped lines align with the text and not with the bullet.
constexpr const char* kTipLists =
    "\\pard\\li180\\fi-180{\\*\\pn\\pnlvlblt\\pnf1\\pnindent180{\\pntxtb\\'b7}}\\plain\\f4\\fs22 "
    "{\\pntext\\f1\\'b7\\tab}Drag an item to another box to give it that box's weight.\\par "
    "{\\pntext\\f1\\'b7\\tab}Click on an item to see its definition.";
constexpr const char* kTipWeights = "The numbers are the weight given to the criteria in the list to the right.";
constexpr const char* kTipAdvanced =
    "You can change the weights by enabling the \\plain\\f4\\fs20\\b Advanced\\plain\\f4\\fs20  option.";
constexpr const char* kTipRequire =
    "Narrow the career possibilities by requiring careers to match on the top rated criteria ...";
constexpr const char* kTipEliminate = "... or eliminating careers that match on the lowest rated criteria.";

// A null pointer or a control without a window gives an empty rectangle at 0,0, so callers can
// pass the result of GetDlgItem straight in.
void ScreenRect(CWnd* wnd, RECT* out)
{
    *out = RECT{0, 0, 0, 0};
    if (wnd && wnd->GetSafeHwnd())
        wnd->GetWindowRect(out);
}

}   // namespace

CSearchView::CSearchView() : CFormViewEx(IDD, IDC_SEARCH_VIEW_ANCHOR) {}

CSearchView::~CSearchView() = default;

void CSearchView::OnDestroy()
{
    // The sheet goes before the view's other children; it deletes itself
    // with its window.
    CloseSheet();
    CFormViewEx::OnDestroy();
}

int CSearchView::GetHelpID() { return static_cast<int>(IDD); }

void CSearchView::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SEARCH_VIEW_ANCHOR, m_anchor);
}

int CSearchView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The cast leaves null when the parent is another kind of frame; OnInitialUpdate tries once
    // more before it gives up on the sheet.
    m_pFrame = dynamic_cast<CSearchFrame*>(GetParentFrame());
    return 0;
}

CSearchPage* CSearchView::GetCriteriaPage(int type) const
{
    return m_pSheet ? m_pSheet->GetCriteriaPage(type) : nullptr;
}

BOOL CSearchView::IsCriteriaPageActive() const
{
    // The cast tells the pages apart: the filter page is not a CSearchPage, so it gives null
    // there.
    return m_pSheet && dynamic_cast<CSearchPage*>(m_pSheet->GetActivePage()) != nullptr;
}

CSearchFilterPage* CSearchView::GetShownFilterPage() const
{
    if (!m_pSheet)
        return nullptr;
    CSearchFilterPage* filter = &m_pSheet->GetFilterPage();
    return m_pSheet->GetActivePage() == filter ? filter : nullptr;
}

void CSearchView::OnInitialUpdate()
{
    // Set for the whole setup and cleared on both ways out, so IsInitialising can tell calls made
    // while the sheet is being built from later ones.
    m_bInitialising = TRUE;
    CFormViewEx::OnInitialUpdate();
    UpdateData(TRUE);
    if (!m_pFrame)
        m_pFrame = dynamic_cast<CSearchFrame*>(GetParentFrame());

    auto* sheet = new CSearchPropSheet(kSheetCaption, this, m_pFrame);
    // On failure m_pSheet stays null, and the other methods then treat the screen as having no
    // sheet.
    if (!m_pFrame || !sheet->Create(this, WS_CHILD | WS_VISIBLE)) {
        delete sheet;
        m_bInitialising = FALSE;
        return;
    }
    m_pSheet = sheet;
    CRect place;
    if (CWnd* placeholder = GetDlgItem(IDC_SEARCH_SHEET_PLACE)) {
        // SetWindowPos takes a child's position in its parent's client coordinates, hence the
        // conversion. A placeholder at 20,30 puts the sheet at 14,23. Passing the placeholder as
        // the window to insert after also sets the sheet's place in the tab order; the two zeros
        // are ignored because of SWP_NOSIZE.
        placeholder->GetWindowRect(&place);
        ScreenToClient(&place);
        m_pSheet->SetWindowPos(placeholder, place.left + kSheetOffsetX, place.top + kSheetOffsetY, 0, 0,
                               SWP_NOSIZE | SWP_NOACTIVATE);
    }

    CTabCtrl* tabs = m_pSheet->GetTabControl();
    // The sheet creates the tab window; subclassing only routes its messages through m_tabCtrl.
    // CloseSheet has to undo this before the window is destroyed.
    if (tabs && m_tabCtrl.SubclassWindow(tabs->GetSafeHwnd())) {
        m_tabCtrl.ModifyStyle(0, TCS_OWNERDRAWFIXED | TCS_RAGGEDRIGHT);
        m_tabCtrl.Setup(m_pSheet, this);
    }
    for (int type = 0; type < CRITERIA_LIST_COUNT; ++type) {
        m_tabCtrl.SetIncluded(type, m_pFrame->IsIncluded(type));
        m_tabCtrl.SetUndefined(type, m_pFrame->GetCriteriaList(type).IsUndefined());
    }
    // The filter has no criteria list, so it is handled outside the loop and is never undefined.
    m_tabCtrl.SetIncluded(CRITERIA_FILTER, m_pFrame->IsIncluded(CRITERIA_FILTER));
    m_tabCtrl.SetUndefined(CRITERIA_FILTER, FALSE);

    // The stored page is used only when the sheet has it. Otherwise the first included tab opens,
    // or tab 0 when none is included: a stored -1 with tabs 2 and 4 included opens tab 2.
    int active = m_pFrame->GetActiveCriteriaPage();
    if (active < 0 || active >= m_pSheet->GetPageCount()) {
        active = 0;
        for (int type = 0; type < CCriteriaTabCtrl::kTabCount; ++type)
            if (m_tabCtrl.IsIncluded(type)) {
                active = type;
                break;
            }
    }
    m_pSheet->SetActivePage(active);
    m_tabCtrl.Invalidate();

    CString rtf;
    rtf.Format(kCaptionRtf, kCaptionText);
    m_captionStrip.CreateAbove(this, m_pSheet, rtf);

    RouteChildHelpToParent(this);
    m_bInitialising = FALSE;
}

// The sender and the hint are ignored: whatever changed, every page is compared with the results
// again.
void CSearchView::OnUpdate(IDocumentView*, LPARAM, CObject*) { ResyncPages(); }

void CSearchView::SetUndefined(int type, BOOL undefined) { m_tabCtrl.SetUndefined(type, undefined); }

void CSearchView::RedrawTabCheck(int type) { m_tabCtrl.RedrawTabCheck(type); }

CString CSearchView::NotDefinedText(int type)
{
    if (type < 0 || type >= CRITERIA_LIST_COUNT)
        return CString();
    return NotDefinedText(g_CriteriaTypeNames[type].criteriaName, type);
}

CString CSearchView::NotDefinedText(const char* criteriaName, int type)
{
    // A type outside the list range gives an empty exercise name instead of indexing past the
    // names table, so this overload can be called with any type.
    const char* exercise = type >= 0 && type < CRITERIA_LIST_COUNT ? g_CriteriaTypeNames[type].exerciseLongName : "";
    CString text;
    text.Format("You have not yet defined your %s career-suitability criteria.\r\n\r\nPlease complete the %s to "
                "define this criteria.",
                criteriaName, exercise);
    return text;
}

void CSearchView::ShowNotDefinedMessage(int type)
{
    if (m_pFrame)
        m_pFrame->FrameMessageBox(NotDefinedText(type), MB_OK);
}

BOOL CSearchView::CommitCriteria()
{
    // Without a frame or a sheet there is nothing to store, and TRUE lets the user leave the
    // screen.
    if (!m_pFrame || !m_pSheet)
        return TRUE;
    CSearchFilterPage& filter = m_pSheet->GetFilterPage();
    // A property page gets its window only when first shown; before that there are no controls to
    // read. The filter is saved first, so that a refusal leaves the frame's flags and active page
    // as they were.
    if (filter.GetSafeHwnd() && !filter.SaveControls())
        return FALSE;
    for (int type = 0; type < CCriteriaTabCtrl::kTabCount; ++type)
        m_pFrame->SetIncluded(type, m_tabCtrl.IsIncluded(type));
    m_pFrame->SetActiveCriteriaPage(m_pSheet->GetActiveIndex());
    return TRUE;
}

BOOL CSearchView::BuildCriteriaAndSearch()
{
    if (!m_pFrame)
        return FALSE;
    CSearchCriteria& criteria = m_pFrame->GetCriteria();
    // Only the included types are filled in below, so the set must start empty; otherwise a type
    // switched off since the last search would still count.
    criteria.Reset();
    for (int type = 0; type < CRITERIA_LIST_COUNT; ++type) {
        // Included but undefined lists are left out: an all-zero list
        // would weigh nothing and divide by zero.
        const CCriteriaList& list = m_pFrame->GetCriteriaList(type);
        // While the sheet exists its check boxes decide, even if CommitCriteria has not yet copied
        // them to the frame; after CloseSheet the frame's flags take over.
        const BOOL included = m_pSheet ? m_tabCtrl.IsIncluded(type) : m_pFrame->IsIncluded(type);
        if (!included || list.IsUndefined())
            continue;
        if (CRatingSummary* summary = criteria.GetSummary(type))
            summary->SetFromCriteria(list);
    }
    const BOOL filterIncluded =
        m_pSheet ? m_tabCtrl.IsIncluded(CRITERIA_FILTER) : m_pFrame->IsIncluded(CRITERIA_FILTER);
    // The filter's values come from the frame and not from the page's controls, so recent edits
    // count only after CommitCriteria has saved them.
    if (filterIncluded)
        criteria.m_Filter.CopyFrom(m_pFrame->GetFilter());

    return m_pFrame->RunSearch();
}

void CSearchView::CloseSheet()
{
    if (m_captionStrip.GetSafeHwnd())
        m_captionStrip.ShowWindow(SW_HIDE);
    if (!m_pSheet)
        return;
    // The member is cleared before the window goes, so code that runs during the destruction finds
    // no sheet, and a second call, such as the one from OnDestroy after an earlier close, stops at
    // the test above.
    CSearchPropSheet* sheet = m_pSheet;
    m_pSheet = nullptr;
    // m_tabCtrl must let go of the tab window while it still exists, because destroying the sheet
    // destroys that window too.
    if (m_tabCtrl.GetSafeHwnd())
        m_tabCtrl.UnsubclassWindow();
    if (sheet->GetSafeHwnd())
        sheet->DestroyWindow();   // the sheet deletes itself
    else
        delete sheet;
}

void CSearchView::ResyncPages()
{
    if (!m_pSheet || !m_pFrame)
        return;
    CAccountDoc* account = m_pFrame->GetAccount();
    for (int type = 0; type < CRITERIA_LIST_COUNT; ++type) {
        CSearchPage* page = m_pSheet->GetCriteriaPage(type);
        if (!page)
            continue;
        // When the resync reports a change, the type is switched on in both the frame and the tab,
        // which hold separate flags, and the frame is marked as modified.
        if (account && page->GetResultsList() && page->GetCriteriaList() &&
            page->GetCriteriaList()->ResyncFromResults(*page->GetResultsList())) {
            m_pFrame->SetIncluded(type, TRUE);
            m_tabCtrl.SetIncluded(type, TRUE);
            m_pFrame->SetModified();
        }
        // Done even when nothing was taken over. The reload, by contrast, needs the page's window,
        // which a page not yet shown doesn't have.
        page->UpdateTabState();
        if (page->GetSafeHwnd())
            page->ReloadPage();
    }
    m_tabCtrl.SetUndefined(CRITERIA_FILTER, FALSE);
    m_tabCtrl.RedrawTabCheck(CRITERIA_FILTER);
    CSearchFilterPage& filter = m_pSheet->GetFilterPage();
    if (filter.GetSafeHwnd())
        filter.FillControls();
}

void CSearchView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CFormViewEx::OnActivateView(bActivate, pActivateView, pDeactiveView);
    // Only a return from an exercise needs the work below. Leaving drops the tip guide but keeps
    // the flag, so the next activation still gets here; that one clears it.
    if (!m_bTestOpened)
        return;
    if (!bActivate) {
        m_pTipGuide.reset();
        return;
    }
    m_pTipGuide = std::make_unique<CTipGuide>();
    if (auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        main->HideToolbarTip();
    // OnSize returns early while the flag is set, so size changes made meanwhile have not
    // repainted the view.
    Invalidate();
    if (IsCriteriaPageActive() && m_pFrame) {
        const BOOL* flag = m_pFrame->GetAutoTipFlag(this);
        if (flag && *flag)
            StartTipGuide(TRUE);
    }
    m_bTestOpened = FALSE;
}

void CSearchView::OnSize(UINT nType, int cx, int cy)
{
    // The headings' click areas follow the filter page's controls.
    if (CSearchFilterPage* filter = GetShownFilterPage())
        filter->UpdateLabelRects();
    // Nothing moves while the frame goes, or while an exercise opened
    // from a page is in front.
    if (CSerialFrame* frame = dynamic_cast<CSerialFrame*>(GetParentFrame()); frame && frame->IsDestroying())
        return;
    if (m_bTestOpened)
        return;
    CFormViewEx::OnSize(nType, cx, cy);
    Invalidate();
}

HBRUSH CSearchView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base call's brush is dropped in favour of the grey one. The colours are set after it so
    // that they replace any it chose, and the text background matches the brush.
    CFormViewEx::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pDC) {
        pDC->SetTextColor(g_StockColors[SC_BLACK]);
        pDC->SetBkColor(g_StockColors[SC_GRAY]);
    }
    return GetStockBrushes().GetBrushHandle(SC_GRAY);
}

void CSearchView::OnTips()
{
    if (!m_pSheet)
        return;
    if (!m_pTipGuide)
        m_pTipGuide = std::make_unique<CTipGuide>();
    // The tip table is rebuilt only when no guide is running, so an active one keeps its entries.
    if (!m_pTipGuide->IsActive())
        SetupTipGuide();
    StartTipGuide(FALSE);
}

void CSearchView::FillCriteriaTips(CSearchPage* page)
{
    const BOOL advanced = page->IsAdvancedShown();
    auto item = [page](UINT id) { return page->GetDlgItem(id); };
    // Directions 0 and 1 aim a third of the way in from the left edge, the others a third in from
    // the right, all at mid-height. For an element from x 100 to 190, direction 0 gives 130 and
    // direction 3 gives 160.
    auto at = [](TipEntry& tip, const RECT& rc, int direction) {
        const CRect r(rc);
        tip.direction = direction;
        // The arrow points into the element, a little in from its edge.
        tip.x = direction == 0 || direction == 1 ? r.left + r.Width() / 3 : r.right - r.Width() / 3;
        tip.y = r.top + r.Height() / 2;
    };
    TipEntry* tips = m_criteriaTips;
    RECT rc{};

    ScreenRect(item(IDC_SEARCH_RESULTS_PANEL), &rc);
    AddTipRect(tips[0].rects, &rc);
    at(tips[0], rc, 0);
    ScreenRect(item(IDC_SEARCH_RESULTS_LIST), &rc);
    AddTipRect(tips[0].rects, &rc);

    // All five boxes are marked, but the arrow can point to just one, the plus-one box.
    for (UINT id : {IDC_WEIGHT_PLUS2, IDC_WEIGHT_PLUS1, IDC_WEIGHT_ZERO, IDC_WEIGHT_MINUS1, IDC_WEIGHT_MINUS2}) {
        ScreenRect(item(id), &rc);
        AddTipRect(tips[1].rects, &rc);
    }
    ScreenRect(item(IDC_WEIGHT_PLUS1), &rc);
    at(tips[1], rc, 0);

    // The weights appear as edit fields in advanced mode and as labels otherwise, so the tip has
    // to pick the matching set. The zero box has no entry.
    const int weightIds[] = {advanced ? IDC_SEARCH_EDIT_PLUS2 : IDC_SEARCH_LABEL_PLUS2,
                             advanced ? IDC_SEARCH_EDIT_PLUS1 : IDC_SEARCH_LABEL_PLUS1,
                             advanced ? IDC_SEARCH_EDIT_MINUS1 : IDC_SEARCH_LABEL_MINUS1,
                             advanced ? IDC_SEARCH_EDIT_MINUS2 : IDC_SEARCH_LABEL_MINUS2};
    for (int id : weightIds) {
        CWnd* control = item(static_cast<UINT>(id));
        if (!control || !control->IsWindowVisible())
            continue;
        ScreenRect(control, &rc);
        AddTipRect(tips[2].rects, &rc);
    }
    ScreenRect(item(static_cast<UINT>(weightIds[1])), &rc);
    at(tips[2], rc, 0);

    ScreenRect(item(IDC_SEARCH_ADVANCED), &rc);
    AddTipRect(tips[3].rects, &rc);
    at(tips[3], rc, 3);

    ScreenRect(item(IDC_SEARCH_REQUIRE_TOP), &rc);
    AddTipRect(tips[4].rects, &rc);
    at(tips[4], rc, 1);

    ScreenRect(item(IDC_SEARCH_ELIMINATE_BOTTOM), &rc);
    AddTipRect(tips[5].rects, &rc);
    at(tips[5], rc, 1);

    FillTabTip(tips[6], page->GetCriteriaType());
}

void CSearchView::FillTabTip(TipEntry& tip, int shownType)
{
    tip.direction = 0;
    if (!m_tabCtrl.GetSafeHwnd())
        return;
    // Limited by both counts, since the control may hold fewer tabs than there are types. Every
    // tab's rectangle is added, but only the shown page's tab sets the arrow, at the centre of its
    // check box.
    for (int tab = 0; tab < m_tabCtrl.GetItemCount() && tab < CCriteriaTabCtrl::kTabCount; ++tab) {
        CRect box = m_tabCtrl.GetCheckRect(tab);
        // The tab control reports rectangles in its own client coordinates, while the tips use
        // screen coordinates like those from ScreenRect.
        m_tabCtrl.ClientToScreen(&box);
        if (tab == shownType) {
            tip.x = box.left + box.Width() / 2;
            tip.y = box.top + box.Height() / 2;
        }
        RECT tabRect{};
        m_tabCtrl.GetItemRect(tab, &tabRect);
        CRect screen(tabRect);
        m_tabCtrl.ClientToScreen(&screen);
        AddTipRect(tip.rects, &screen);
    }
}

void CSearchView::SetupTipGuide()
{
    constexpr const char* kTitle = "Career Criteria";
    constexpr const char* kAction = "continue";
    // Marks the end of a tip table, since SetTipList is given no count. Both member arrays keep
    // room for it: the criteria table has 7 tips and this entry, 8 in all.
    constexpr TipEntry kEnd{0, 0, TipEntry::kEndDirection, nullptr, {}};
    if (CSearchFilterPage* filter = GetShownFilterPage()) {
        // The page's tips, then the tabs' tip at the filter tab's box.
        constexpr int kTabTipIndex = CSearchFilterPage::kTipCount;
        m_filterTips[kTabTipIndex] = TipEntry{0, 0, 0, CSearchFilterPage::kTabTip, {}};
        m_filterTips[kTabTipIndex + 1] = kEnd;
        SetTipList(m_filterTips, kTitle, kAction);
        filter->FillTips(m_filterTips);
        FillTabTip(m_filterTips[kTabTipIndex], CRITERIA_FILTER);
        return;
    }
    CPropertyPage* active = m_pSheet ? m_pSheet->GetActivePage() : nullptr;
    auto* page = dynamic_cast<CSearchPage*>(active);
    if (!page)
        return;
    // The order must match the indexes FillCriteriaTips uses for the rectangles and arrows; a text
    // moved here would otherwise point at another control.
    static const char* const kTexts[] = {
        kTipResults, kTipLists, kTipWeights, kTipAdvanced, kTipRequire, kTipEliminate, CSearchFilterPage::kTabTip};
    for (int i = 0; i < 7; ++i)
        m_criteriaTips[i].text = kTexts[i];
    m_criteriaTips[7] = kEnd;
    SetTipList(m_criteriaTips, kTitle, kAction);
    FillCriteriaTips(page);
}
