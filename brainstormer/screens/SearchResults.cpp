/*
 * Shows the ranked careers, lets the user choose which criteria count, and prints either the list
 * of titles or one career's description. The criteria lists belong to the frame: they are copied
 * into the frame's criteria set, the frame runs the search, and UpdateCount then refills the list.
 * OnInitialUpdate takes this path once with the frame's flags, and OnNewSearch repeats it with the
 * check buttons. Printing goes page by page, so the members for the next row, section and text
 * offset carry the position from one OnPrint to the next, and OnBeginPrinting must reset them
 * before each job.
 */
#include "brainstormer/screens/SearchResults.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "app/CareerDatabase.h"
#include "brainstormer/CareerSearch.h"
#include "brainstormer/CareerTable.h"
#include "brainstormer/CareerTexts.h"
#include "brainstormer/SearchCriteria.h"
#include "brainstormer/screens/CareerCategoriesDlg.h"
#include "brainstormer/screens/CareerInfoDlg.h"
#include "brainstormer/screens/SearchFrame.h"
#include "framework/BasicAdvancedText.h"
#include "framework/CareerListPrintDlg.h"
#include "framework/DIB.h"
#include "framework/ItemHitTest.h"
#include "framework/ListCellDrawing.h"
#include "framework/MainFrame.h"
#include "framework/PointingCursor.h"
#include "platform/base/MessageBox.h"
#include "platform/base/WaitCursor.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/print/PrintInfo.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CSearchResults, CFormViewEx)

BEGIN_MESSAGE_MAP(CSearchResults, CFormViewEx)
    ON_WM_CREATE()
    ON_WM_SETCURSOR()
    ON_WM_CTLCOLOR()
    ON_WM_LBUTTONUP()
    ON_NOTIFY(NM_CLICK, IDC_RESULTS_CAREER_LIST, OnClickList)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_RESULTS_CAREER_LIST, OnColumnClick)
    ON_COMMAND(ID_VIEW_SORT_TITLE, OnSortTitle)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SORT_TITLE, OnUpdateSortTitle)
    ON_COMMAND(ID_VIEW_SORT_MATCH, OnSortMatch)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SORT_MATCH, OnUpdateSortMatch)
    ON_BN_CLICKED(IDC_RESULTS_NEW_SEARCH, OnNewSearch)
    ON_BN_CLICKED(IDC_RESULTS_ADVANCED, OnAdvanced)
    ON_BN_CLICKED(IDC_RESULTS_CATEGORIES, OnCareerCategories)
    ON_COMMAND(ID_HELP_TIPS, OnHelpTips)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateFilePrint)
END_MESSAGE_MAP()

namespace {

// The career description of the row, as a click on a row opens it.
void OpenCareerDescription(CSearchResults* view, int row)
{
    CCareerInfoDlg dialog(row, view);
    dialog.DoModal();
}

// One opener serves all result views. It is returned by reference so that SetDescriptionOpener can
// replace it, and as a local static it is built on first use.
CSearchResults::DescriptionOpener& Opener()
{
    static CSearchResults::DescriptionOpener opener = OpenCareerDescription;
    return opener;
}

// The check buttons by criteria type: control and criteria name.
struct CheckButtonInfo {
    UINT id;
    const char* criteriaName;
};
// The row number must equal the criteria type, because the table is indexed by type. A row in the
// wrong place would tie a control to another type's button member.
const CheckButtonInfo kCheckButtons[CRITERIA_LIST_COUNT + 1] = {
    {IDC_RESULTS_CHECK_STYLES, "Personality Type"}, {IDC_RESULTS_CHECK_TYPES, "Occ. Personality Code"},
    {IDC_RESULTS_CHECK_INTERESTS, "interests"},     {IDC_RESULTS_CHECK_TRAITS, "character traits"},
    {IDC_RESULTS_CHECK_ACTIVITIES, "activities"},   {IDC_RESULTS_CHECK_CONTEXTS, "work contexts"},
    {IDC_RESULTS_CHECK_FILTER, "career filter"},
};

// The order in which the criteria lists become the criteria set's
// summaries, and in which the check buttons are set up.
const int kSummaryOrder[] = {CRITERIA_ACTIVITIES, CRITERIA_TRAITS, CRITERIA_CONTEXTS,
                             CRITERIA_INTERESTS,  CRITERIA_STYLES, CRITERIA_TYPES};
const int kButtonSetupOrder[] = {CRITERIA_CONTEXTS, CRITERIA_ACTIVITIES, CRITERIA_TRAITS,
                                 CRITERIA_STYLES,   CRITERIA_INTERESTS,  CRITERIA_TYPES};

// The singular is used for exactly one career, so an empty list reads "0 careers listed".
const char* const kCountOne = "%d career listed";
const char* const kCountMany = "%d careers listed";

// This text goes through Format: the first %s takes the joined criteria phrases, the second the
// noun after them. A literal percent sign added here would have to be doubled.
const char* const kCategoriesFormat =
    R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f1\fnil\fcharset2 Symbol;}{\f4\fswiss\fprq2 Arial;}}\deflang1033)"
    R"(\pard\plain\f4\fs22\b The career categories are listed with \par a percentage that indicates how well )"
    R"(suited you are to careers in that category, based on analysis of your %s %s.\par \par Click on a category )"
    R"(to see:\par \pard\li432\fi-216{\*\pn\pnlvlblt\pnf1\pnindent216{\pntxtb\'b7}}\plain\f4\fs22\b )"
    R"({\pntext\f1\'b7\tab}the category's description\par {\pntext\f1\'b7\tab}which aspects of your )"
    R"(personality make you strongly or weakly suited to careers in the category\par })";
// In RTF \plain drops all character formatting, so both strings have to name the font, size and
// bold again; they differ only in the underline.
const char* const kPhraseStart = R"(\plain\f4\fs22\ul\b )";
const char* const kPhraseEnd = R"(\plain\f4\fs22\b )";

// The tips: direction and text by tip.
const char* const kTipTexts[] = {
    R"(The careers with their ratings, based on your test results. \par \par \plain\f4\fs20\ul If a career )"
    R"(appears high on your list but you do not find it appealing, the career is not recommended for you! )"
    R"(\plain\f4\fs20 Continue down the list and consider those careers that you do find appealing. \par \par )"
    R"(Click on a career title to see a description.)",
    R"(Click to toggle the sort order between increasing (down arrow) and decreasing (up arrow).\par \par )"
    R"(\plain\f4\fs20\b Title\plain\f4\fs20  - sorts alphabetically\par \plain\f4\fs20\b Rating\plain\f4\fs20 )"
    R"(  - sorts numerically)",
    "Mark with a check to include the criteria or remove the check-mark to exclude the criteria when ranking the "
    "careers.",
    R"(You can view and modify the criteria and specify career requirements by enabling the )"
    R"(\plain\f4\fs20\b Advanced\plain\f4\fs20  option.)",
    R"(In \plain\f4\fs20\b Advanced \plain\f4\fs20 mode, the criteria types will become buttons.\par \par Click )"
    R"(to see the criteria of the named type.)",
    "Click to generate a new list of careers based on the criteria you've selected.",
};
// Runs parallel to kTipTexts: SetupTipGuide reads both with the same index, so a tip added to one
// needs its entry in the other.
const int kTipDirections[] = {0, 0, 2, 2, 2, 2};

// Printing: the report titles, the criteria names by type in the order
// the criteria line lists them, and the description's label-value
// sections.
const char* const kTitlesReport = "Career Titles";
const char* const kDescriptionReport = "Career Description";
const char* const kCriteriaLabel = "Criteria Used:";
const std::pair<int, const char*> kCriteriaNames[] = {
    {CRITERIA_STYLES, "Personality Type"}, {CRITERIA_TYPES, "Occupational Personality Code"},
    {CRITERIA_INTERESTS, "Interests"},     {CRITERIA_ACTIVITIES, "Activities"},
    {CRITERIA_TRAITS, "Character Traits"}, {CRITERIA_CONTEXTS, "Work Context"},
    {CRITERIA_FILTER, "Career Filter"},
};
constexpr int kTitleBufferSize = 400;
// The description has sections 0 to 11; the last one is printed by the default branch in
// PrintDescription, so a further section needs its own case there.
constexpr int kLastSection = 11;
// The description text goes on and on in section 1.
constexpr int kTextSection = 1;
// Word-wrapped with expanded tabs.
constexpr UINT kListFormat = DT_WORDBREAK | DT_EXPANDTABS;
// The description text: a word too long for a line is broken by
// characters, so every page takes some of it and the text always ends.
constexpr UINT kTextFormat = DT_WORDBREAK | DT_EDITCONTROL;

// The height of the text wrapped into the rectangle's width.
int MeasureWrapped(CReportPrinter& printer, const char* text, const CRect& rect, UINT format)
{
    // DT_CALCRECT makes DrawText change the rectangle it is given instead of drawing, so the
    // measuring is done on a copy and the caller's rectangle stays as it was.
    CRect measured = rect;
    return printer.DrawText(text, &measured, format | DT_CALCRECT);
}

// The characters PrintWrappedText drops where a page ends. Tabs are not among them and stay at the
// start of the next page's text.
bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\n'; }
// The controls whose rectangles the tips take, in the order they are
// added.
const UINT kTipControlOrder[] = {IDC_RESULTS_CHECK_INTERESTS,  IDC_RESULTS_ADVANCED,       IDC_RESULTS_NEW_SEARCH,
                                 IDC_RESULTS_CHECK_STYLES,     IDC_RESULTS_CHECK_TYPES,    IDC_RESULTS_CHECK_TRAITS,
                                 IDC_RESULTS_CHECK_ACTIVITIES, IDC_RESULTS_CHECK_CONTEXTS, IDC_RESULTS_CHECK_FILTER};
// The width of a check button's check-box part, for the tips.
constexpr int kTipCheckWidth = 19;

}   // namespace

void CSearchResults::SetDescriptionOpener(DescriptionOpener opener)
{
    // An empty opener brings the default back, so a click on a row still opens the description
    // afterwards.
    Opener() = opener ? std::move(opener) : DescriptionOpener(OpenCareerDescription);
}

CSearchResults::CSearchResults() : CFormViewEx(IDD, IDC_RESULTS_CORNER_ANCHOR) {}

// The view owns the picture that OnInitialUpdate loads.
CSearchResults::~CSearchResults() { delete m_pPicture; }

int CSearchResults::GetHelpID() { return static_cast<int>(IDD); }

void CSearchResults::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESULTS_CAREER_LIST, m_careerList);
    DDX_Control(pDX, IDC_RESULTS_ADVANCED, m_advancedButton);
    DDX_Control(pDX, IDC_RESULTS_CATEGORIES, m_categoriesButton);
    for (int type = 0; type <= CRITERIA_FILTER; ++type)
        DDX_Control(pDX, static_cast<int>(kCheckButtons[type].id), *GetCheckButton(type));
}

int CSearchResults::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The cast gives null when the parent is some other kind of frame. The view is still created
    // then, which is why the methods below test m_pFrame before they use it.
    m_pFrame = dynamic_cast<CSearchFrame*>(GetParentFrame());
    return 0;
}

// Gives null for a type outside the seven buttons. The callers loop from 0 to CRITERIA_FILTER and
// use the result without a test, so a new type in that range needs a case here.
CCriteriaCheckButton* CSearchResults::GetCheckButton(int type)
{
    switch (type) {
    case CRITERIA_STYLES: return &m_stylesButton;
    case CRITERIA_TYPES: return &m_codesButton;
    case CRITERIA_INTERESTS: return &m_interestsButton;
    case CRITERIA_TRAITS: return &m_traitsButton;
    case CRITERIA_ACTIVITIES: return &m_activitiesButton;
    case CRITERIA_CONTEXTS: return &m_contextsButton;
    case CRITERIA_FILTER: return &m_filterButton;
    default: return nullptr;
    }
}

// Null when the control does not exist or is not a CSSPNCtrl, so each caller tests the result.
CSSPNCtrl* CSearchResults::Panel(UINT id) const { return dynamic_cast<CSSPNCtrl*>(GetDlgItem(static_cast<int>(id))); }

// Sets the screen up in a fixed order: the criteria set is filled first, then the buttons get
// their lists, then the search runs, and the list is filled, sized and sorted last. The picture
// and the criteria are handled on the first update only.
void CSearchResults::OnInitialUpdate()
{
    if (IsFirstUpdate()) {
        SetFirstUpdate(FALSE);
        m_pPicture = LoadDIB(IDB_SEARCH_BAR);
        // The picture only gives the screen its palette: the controls
        // cover the screen, which shows no picture of its own.
        SetNoDraw(TRUE);
        InitCriteriaFromFrame();
    }
    CFormViewEx::OnInitialUpdate();
    const BOOL advanced = m_pFrame && m_pFrame->IsAdvancedMode();
    SetBasicAdvancedText(&m_advancedButton, advanced);

    for (int type = 0; type <= CRITERIA_FILTER; ++type)
        GetCheckButton(type)->SetButtonStyle(BS_OWNERDRAW, FALSE);
    UpdateData(FALSE);

    if (CWnd* corner = GetDlgItem(IDC_RESULTS_CORNER_END)) {
        corner->SetFocus();
        corner->ShowWindow(SW_HIDE);
    }
    if (CWnd* anchor = GetDlgItem(IDC_RESULTS_CORNER_ANCHOR))
        anchor->ShowWindow(SW_HIDE);

    if (m_pFrame) {
        for (int type : kButtonSetupOrder)
            GetCheckButton(type)->Init(this, m_pFrame->GetCriteriaList(type), kCheckButtons[type].criteriaName, type);
        // The filter button is set up apart from the loop because its data comes from GetFilter
        // and not from GetCriteriaList; kButtonSetupOrder holds only the six list types.
        m_filterButton.InitFilter(this, m_pFrame->GetFilter(), kCheckButtons[CRITERIA_FILTER].criteriaName,
                                  CRITERIA_FILTER);
    }
    m_filterButton.ShowWindow(advanced ? SW_SHOW : SW_HIDE);

    m_careerList.Init(m_pFrame);
    m_careerList.SetFont(m_careerList.GetFont());
    // The list's width while it has no rows and so no scroll bar: the
    // window rectangle of a list leaves a shown scroll bar out, so fitting
    // the height to the rows would narrow the list by the bar.
    CRect listWindow;
    m_careerList.GetWindowRect(&listWindow);
    if (m_pFrame)
        m_pFrame->RunSearch();
    UpdateCount();

    // A height of -1 means there is nothing to fit, and list and panel keep their size. Otherwise
    // the panel behind the list is made 4 pixels higher than the list: a list of 300 gives a panel
    // of 304.
    const int height = m_careerList.FitHeightToRows();
    if (height != -1) {
        m_careerList.SetWindowPos(nullptr, 0, 0, listWindow.Width(), height,
                                  SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (CSSPNCtrl* panel = Panel(IDC_RESULTS_LIST_PANEL)) {
            CRect rect;
            panel->GetWindowRect(&rect);
            panel->SetWindowPos(nullptr, 0, 0, rect.Width(), height + 4, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    SortBy(CCareerList::kMatchColumn);
}

// Fills the frame's criteria set in place from the types the frame marks as included. Reset has to
// come first, as it would otherwise undo the copies made below it.
void CSearchResults::InitCriteriaFromFrame()
{
    if (!m_pFrame)
        return;
    CSearchCriteria& criteria = m_pFrame->GetCriteria();
    criteria.Reset();
    // A list that is not defined yet is left out whatever its flag says:
    // its weights are all zero, which the scoring cannot divide by.
    for (int type : kSummaryOrder) {
        const CCriteriaList& list = m_pFrame->GetCriteriaList(type);
        if (m_pFrame->IsIncluded(type) && !list.IsUndefined())
            criteria.GetSummary(type)->SetFromCriteria(list);
    }
    if (m_pFrame->IsIncluded(CRITERIA_FILTER))
        criteria.m_Filter.CopyFrom(m_pFrame->GetFilter());
}

// Refills the list from the latest search and brings what depends on it up to date: the member
// count that FindCareer uses as a limit, the caption, and the categories button.
void CSearchResults::UpdateCount()
{
    m_nCareersListed = m_careerList.Fill();
    CString caption;
    caption.Format(m_nCareersListed == 1 ? kCountOne : kCountMany, m_nCareersListed);
    if (CSSPNCtrl* count = Panel(IDC_RESULTS_COUNT))
        count->SetCaption(caption);
    BOOL attributes = FALSE;
    if (m_pFrame) {
        const CSearchCriteria& criteria = m_pFrame->GetCriteria();
        // The categories are explained by activities, traits and contexts only. With none of these
        // enabled BuildCategoriesText would have no phrase to insert, so the button and its
        // caption are disabled.
        attributes = criteria.m_ActivitySummary.m_bEnabled || criteria.m_TraitSummary.m_bEnabled ||
                     criteria.m_ContextSummary.m_bEnabled;
    }
    if (m_categoriesButton.GetSafeHwnd())
        m_categoriesButton.EnableWindow(attributes);
    if (CSSPNCtrl* caption870 = Panel(IDC_RESULTS_CATEGORIES_CAPTION))
        caption870->EnableWindow(attributes);
}

void CSearchResults::ApplyCheckStates()
{
    for (int type = 0; type <= CRITERIA_FILTER; ++type)
        GetCheckButton(type)->Apply();
}

// Turns a row of the list into an index in the career table. Sorting moves the rows, so the row
// number says nothing about the table and the title in column 0 is compared instead. The match
// must be exact, and of two equal titles the first in the table is found. A row past the end gives
// -1, which PrintTitleColumn takes as the end of the list.
int CSearchResults::FindCareer(int row)
{
    if (row < 0 || row >= m_nCareersListed || row >= m_careerList.GetItemCount())
        return -1;
    const CString title = m_careerList.GetItemText(row, 0);
    const CareerTable& table = TheCareerTable();
    for (int i = 0; i < table.GetCount(); ++i)
        if (title == table.GetTitle(i))
            return i;
    return -1;
}

// Runs the search again with the criteria the user has checked. The steps depend on each other:
// Reset clears the set, ApplyCheckStates carries the check marks over, and only then do the
// m_bEnabled flags tell which lists to copy.
void CSearchResults::OnNewSearch()
{
    if (!m_pFrame)
        return;
    CWaitCursor wait;
    CSearchCriteria& criteria = m_pFrame->GetCriteria();
    criteria.Reset();
    ApplyCheckStates();
    for (int type : kSummaryOrder) {
        CRatingSummary* summary = criteria.GetSummary(type);
        if (summary->m_bEnabled)
            summary->SetFromCriteria(m_pFrame->GetCriteriaList(type));
    }
    if (criteria.m_Filter.m_bEnabled)
        criteria.m_Filter.CopyFrom(m_pFrame->GetFilter());
    SuspendTipGuide();
    // When RunSearch reports failure the list and its count stay as they were.
    if (m_pFrame->RunSearch())
        UpdateCount();
    wait.End();
    ResumeTipGuide();
}

// Switches between basic and advanced mode. The button's text is toggled first, and the new state
// it returns is what the frame, the toolbar and the check buttons are then set to.
void CSearchResults::OnAdvanced()
{
    SuspendTipGuide();
    const BOOL advanced = ToggleBasicAdvancedText(&m_advancedButton);
    if (m_pFrame)
        m_pFrame->SetAdvancedMode(advanced);
    if (auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        mainFrame->GetToolBar().SetNextButtonImage(!advanced);
    // The list buttons look different in the two modes, so they are redrawn although their check
    // marks have not changed.
    for (int type = 0; type < CRITERIA_LIST_COUNT; ++type)
        GetCheckButton(type)->Invalidate(TRUE);
    m_filterButton.ShowWindow(advanced ? SW_SHOW : SW_HIDE);
    // The filter button is hidden in basic mode, so its check mark is removed as well; the user
    // could neither see it nor take it off there.
    if (!advanced)
        m_filterButton.SetChecked(FALSE);
    m_filterButton.Invalidate(TRUE);
    ResumeTipGuide();
    if (m_pFrame)
        m_pFrame->SetModified();
}

// Names the enabled criteria in a sentence. With all three the loop gives "activity, character
// trait, and work context", with two "activity and work context", and with one the phrase alone.
// With none the gap in the text stays empty.
CString CSearchResults::BuildCategoriesText(BOOL activities, BOOL traits, BOOL contexts)
{
    std::vector<CString> phrases;
    const std::pair<BOOL, const char*> words[] = {
        {activities, "activity"}, {traits, "character trait"}, {contexts, "work context"}};
    for (const auto& [enabled, word] : words)
        if (enabled)
            phrases.push_back(CString(kPhraseStart) + word + kPhraseEnd);
    CString joined;
    const int n = static_cast<int>(phrases.size());
    for (int i = 0; i < n; ++i) {
        // A comma stands before each phrase but the last. The last has " and " when it is the
        // second (i is 1) and ", and " when it is the third (i is 2).
        if (i > 0)
            joined += i + 1 < n ? ", " : (i < 2 ? " and " : ", and ");
        joined += phrases[static_cast<std::size_t>(i)];
    }
    CString text;
    // Format takes variable arguments, so the string is passed as a plain character pointer to
    // match %s.
    text.Format(kCategoriesFormat, static_cast<const char*>(joined), "criteria");
    return text;
}

void CSearchResults::OnCareerCategories()
{
    if (!m_pFrame)
        return;
    CSearchCriteria& criteria = m_pFrame->GetCriteria();
    const CString text = BuildCategoriesText(criteria.m_ActivitySummary.m_bEnabled, criteria.m_TraitSummary.m_bEnabled,
                                             criteria.m_ContextSummary.m_bEnabled);
    // The dialog gets the frame's own criteria set by pointer, not a copy, so the set has to stay
    // in place until DoModal returns.
    CCareerCategoriesDlg dialog(&criteria, text, this);
    dialog.DoModal();
}

// Ends a click that began on a check button, or in advanced mode opens the criteria page of the
// button under the mouse. A pressed button comes first and ends the method, so one release never
// does both.
void CSearchResults::OnLButtonUp(UINT nFlags, CPoint point)
{
    CFormViewEx::OnLButtonUp(nFlags, point);
    if (m_pPressedButton) {
        // The point is relative to the view, while HandleClick is given one relative to the
        // button. The way between the two leads through screen coordinates.
        CPoint inButton = point;
        ClientToScreen(&inButton);
        m_pPressedButton->ScreenToClient(&inButton);
        m_pPressedButton->HandleClick(inButton, FALSE);
        return;
    }
    if (!m_pFrame || !m_pFrame->IsAdvancedMode())
        return;
    CPoint screen = point;
    ClientToScreen(&screen);
    for (int type = 0; type <= CRITERIA_FILTER; ++type) {
        CCriteriaCheckButton* button = GetCheckButton(type);
        // Hidden buttons keep their rectangle, so without this test a release over an invisible
        // button would still count as a hit.
        if (!button->GetSafeHwnd() || !button->IsWindowVisible())
            continue;
        CRect rect;
        button->GetWindowRect(&rect);
        if (rect.PtInRect(screen)) {
            // The message is posted, not sent, so the frame changes the page only after this mouse
            // handler has returned.
            m_pFrame->PostMessage(WM_SEARCH_SHOW_PAGE, static_cast<WPARAM>(button->GetType()), 0);
            return;
        }
    }
}

// Shows the pointing cursor over the rows of the list, where a click opens a description. TRUE
// tells Windows that the cursor is set; on FALSE the usual cursor handling goes on.
BOOL CSearchResults::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (CFormViewEx::OnSetCursor(pWnd, nHitTest, message))
        return TRUE;
    if (!m_careerList.GetSafeHwnd())
        return FALSE;
    POINT pt{};
    GetLatestMessagePos(&pt);
    CRect list;
    m_careerList.GetWindowRect(&list);
    // The list's rectangle also takes in the header and any empty space below the rows, so being
    // inside it is not enough: there must be an item under the cursor.
    if (!list.PtInRect(pt) || ListCtrlItemAtCursor(&m_careerList) < 0)
        return FALSE;
    SetPointingCursor();
    return TRUE;
}

HBRUSH CSearchResults::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pDC)
        SelectViewPalette(pDC);
    return CFormViewEx::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CSearchResults::OnClickList(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    if (m_careerList.GetItemCount() == 0)
        return;
    const int row = m_careerList.ItemAtCursor(TRUE);
    if (row < 0)
        return;
    // Takes the highlight off the clicked row before the dialog opens, so that no row stays
    // selected behind it.
    m_careerList.SetItemState(row, 0, LVIS_SELECTED);
    if (Opener())
        Opener()(this, row);
}

// The column clicks, the menu commands and the first display all sort through here, so the arrow
// in the header follows the direction that Sort returns.
void CSearchResults::SortBy(int column)
{
    const BYTE flag = m_careerList.Sort(column);
    m_careerList.SetSortArrow(column, flag);
}

void CSearchResults::OnColumnClick(NMHDR* nm, LRESULT* result)
{
    if (result)
        *result = 0;
    // For LVN_COLUMNCLICK the notification data is an NMLISTVIEW whose iSubItem is the clicked
    // column. Clicks on columns other than title and match are ignored.
    const auto* view = reinterpret_cast<const NMLISTVIEW*>(nm);
    if (view && (view->iSubItem == CCareerList::kTitleColumn || view->iSubItem == CCareerList::kMatchColumn))
        SortBy(view->iSubItem);
}

void CSearchResults::OnSortTitle() { SortBy(CCareerList::kTitleColumn); }

void CSearchResults::OnSortMatch() { SortBy(CCareerList::kMatchColumn); }

void CSearchResults::OnUpdateSortTitle(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_careerList.GetSortColumn() == CCareerList::kTitleColumn);
}

void CSearchResults::OnUpdateSortMatch(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_careerList.GetSortColumn() == CCareerList::kMatchColumn);
}

void CSearchResults::OnHelpTips() { StartTipGuide(FALSE); }

void CSearchResults::OnUpdateFilePrint(CCmdUI* cmdUI) { cmdUI->Enable(m_careerList.GetItemCount() > 0); }

void CSearchResults::RunPrintCommand() { OnFilePrint(); }

// Rounds to a whole percentage: 87.6 gives "88%". A small negative score such as -0.2 is formatted
// as "-0", which reads back as zero and so becomes "0%". SCORE_ELIMINATED is not handled here; the
// printing code tests for it before calling.
CString CSearchResults::FormatPercent(float score)
{
    CString text;
    text.Format("%.0f", static_cast<double>(score));
    if (std::atof(text) == 0.0)
        return "0%";
    return text + "%";
}

// Lists the included criteria, parted by commas, in the order of kCriteriaNames and not of the
// type numbers. Styles and traits together give "Personality Type, Character Traits". Without a
// frame the buffer is left empty.
void CSearchResults::BuildCriteriaText(CString& buffer) const
{
    buffer.Empty();
    if (!m_pFrame)
        return;
    for (const auto& [type, name] : kCriteriaNames) {
        if (!m_pFrame->IsIncluded(type))
            continue;
        if (!buffer.IsEmpty())
            buffer += ", ";
        buffer += name;
    }
}

// Settles how much is to be printed before the job starts. Only the titles report asks the user; a
// description goes ahead without that dialog. FALSE, on cancel or from DoPreparePrinting, stops
// the job.
BOOL CSearchResults::OnPreparePrinting(CPrintInfo* info)
{
    if (m_bNoDescription) {
        CCareerListPrintDlg dialog(this);
        dialog.m_b3StarAvail = m_careerList.CountAtLeast(3) > 0;
        dialog.m_b2StarAvail = m_careerList.CountAtLeast(2) > 0;
        dialog.m_b1StarAvail = m_careerList.CountAtLeast(1) > 0;
        const int rows = m_careerList.GetItemCount();
        dialog.m_nListCount = rows;
        if (dialog.DoModal() != IDOK)
            return FALSE;
        m_nMinStars = dialog.m_nMinStars;
        // A top count decides first, then the star minimum, then the whole list. The top count is
        // held to the rows there are: 25 asked for with 10 rows prints 10. The star minimum is
        // kept in any case, since PrintTitleColumn skips rows by it.
        if (dialog.m_nTopCount != 0)
            m_nTitlesToPrint = std::min(dialog.m_nTopCount, rows);
        else if (m_nMinStars != 0)
            m_nTitlesToPrint = m_careerList.CountAtLeast(m_nMinStars);
        else
            m_nTitlesToPrint = rows;
    }
    m_nTitlesPrinted = 0;
    // In MFC, DoPreparePrinting shows no Print dialog while m_bPreview is set. The flag is cleared
    // right after the call so that the job itself is not taken for a preview.
    info->m_bPreview = TRUE;
    const BOOL ok = DoPreparePrinting(info);
    info->m_bPreview = FALSE;
    return ok;
}

// Puts the printing position back to the start for a new job. The count of printed titles is not
// among these members; OnPreparePrinting has already cleared it.
void CSearchResults::OnBeginPrinting(CDC* dc, CPrintInfo* info)
{
    m_printer.BeginPrinting(dc, info);
    m_nDescriptionSection = 0;
    info->m_nCurPage = 1;
    m_nNextRow = 0;
    // A job that ended early leaves no rest of its text to this one.
    m_nContinuation = -1;
    m_textCopy.clear();
}

// Called before each page. The number of pages is not known beforehand, so the job goes on until a
// page has called SetDone on the printer.
void CSearchResults::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    CFormViewEx::OnPrepareDC(dc, info);
    // This has to follow the base call, because MFC's own version also sets m_bContinuePrinting
    // and would overwrite the value. The info is null when the device context is prepared for the
    // screen.
    if (info)
        info->m_bContinuePrinting = !m_printer.IsDone();
}

void CSearchResults::OnEndPrinting(CDC* dc, CPrintInfo* info)
{
    m_printer.DeleteFonts();
    CFormViewEx::OnEndPrinting(dc, info);
}

// Draws one page: header, then titles or description, then footer. Whichever body is printed calls
// SetDone once nothing is left, and that keeps a further page from being started.
void CSearchResults::OnPrint(CDC* dc, CPrintInfo* info)
{
    m_printer.GetPageRect(dc, &info->m_rectDraw);
    CRect page = info->m_rectDraw;
    const int margin = m_printer.InchesToPixels(0.33f);
    page.left += margin;
    page.right -= margin;
    m_printer.PrintHeader(&page, m_bNoDescription ? kTitlesReport : kDescriptionReport);

    if (m_bNoDescription) {
        // The criteria line stands on the first page only. The names may wrap to several lines
        // beside the label, so the columns start below their measured height plus one blank line.
        if (info->m_nCurPage == 1) {
            m_printer.PrintText(page.left, page.top, kCriteriaLabel, CReportPrinter::FONT_BOLD);
            CString criteria;
            BuildCriteriaText(criteria);
            CRect names = page;
            names.left +=
                m_printer.GetTextSize(kCriteriaLabel, CReportPrinter::FONT_BOLD).cx + m_printer.InchesToPixels(0.083f);
            page.top += m_printer.DrawText(criteria, &names, DT_WORDBREAK) + m_printer.GetLineHeight();
        }
        // Each column gets half the width, rounded down and measured from its own side. A width of
        // 101 gives two columns of 50 with one pixel between them.
        CRect left = page;
        left.right = left.left + page.Width() / 2;
        CRect right = page;
        right.left = right.right - page.Width() / 2;
        // The right column is tried only when the left one did not run out of rows and titles are
        // still due. The job is done when either column runs out of rows or the wanted number has
        // been printed; otherwise the next page goes on from m_nNextRow.
        if (!PrintTitleColumn(left) || (m_nTitlesPrinted < m_nTitlesToPrint && !PrintTitleColumn(right)) ||
            m_nTitlesPrinted >= m_nTitlesToPrint)
            m_printer.SetDone();
    } else {
        PrintDescription(&page, info);
    }
    m_printer.PrintFooter(&page, info);
}

// Prints titles down one column until it is full, the wanted number is reached or the rows run
// out. Only the last case returns FALSE. The position is kept in members, so the right column and
// the next page simply go on, and the rectangle is a copy, so moving its top does not affect the
// caller.
BOOL CSearchResults::PrintTitleColumn(CRect column)
{
    CDC* dc = m_printer.GetDC();
    m_printer.SelectFont(CReportPrinter::FONT_NORMAL);
    const CareerTable& table = TheCareerTable();
    while (m_nTitlesPrinted < m_nTitlesToPrint && !m_printer.IsPageFull(&column, 2.0f, 0)) {
        int career = -1;
        // Passes over rows below the star minimum; 0 means there is no minimum. With a minimum of
        // 2 and rows rated 3, 1 and 2, the first and third are printed. The row number also
        // advances for skipped rows, so none is looked at twice.
        do {
            career = FindCareer(m_nNextRow++);
            if (career == -1)
                return FALSE;
        } while (m_nMinStars != 0 && m_careerList.RatingLevel(table.GetRecord(career).score) < m_nMinStars);

        const float score = table.GetRecord(career).score;
        // An eliminated career has no percentage, as its row shows none.
        CString text = table.GetTitle(career);
        if (score != SCORE_ELIMINATED)
            text = FormatPercent(score) + "    " + text;
        // strncpy adds no end mark when the text fills its limit. The buffer starts out as zeros
        // and at most 399 characters are copied, so the last byte always ends the string.
        char buffer[kTitleBufferSize] = {};
        std::strncpy(buffer, text, kTitleBufferSize - 1);
        int tabStop = m_printer.InchesToPixels(0.026f);
        FitTextToWidth(dc, buffer, kTitleBufferSize, column.Width() - m_printer.InchesToPixels(0.076f), 1, &tabStop);
        dc->TabbedTextOut(column.left, column.top, CString(buffer), 1, &tabStop, column.left);
        column.top = m_printer.LinesDown(column.top, 1.25f);
        ++m_nTitlesPrinted;
    }
    m_printer.RestoreFont();
    return TRUE;
}

// Prints as much of a long text as the page takes, and returns FALSE while some is left.
// m_nContinuation is -1 for a new text and otherwise the offset in m_textCopy where the next page
// begins; on such a page the text argument is ignored. If 1200 characters and one space are used
// up on the first page, the offset is 1201; a further 901 on the next page make it 2102.
BOOL CSearchResults::PrintWrappedText(const char* text, CRect* page)
{
    if (m_nContinuation < 0)
        m_textCopy = text ? text : "";
    const std::string rest = m_textCopy.substr(static_cast<std::size_t>(std::max(m_nContinuation, 0)));
    const int lineHeight = m_printer.GetLineHeight();
    CRect box = *page;
    // The text is measured and drawn with this same narrower width. If the two differed, the lines
    // would wrap differently and the chosen break would not match what is printed.
    box.right -= 5 * m_printer.GetAveCharWidth();
    const auto heightOf = [&](std::size_t length) {
        return MeasureWrapped(m_printer, rest.substr(0, length).c_str(), box, kTextFormat);
    };
    // Counts the two lines of space that are added below the text after drawing, so a piece that
    // fits leaves the top within the page.
    const auto fits = [&](int height) { return page->top + height + 2 * lineHeight <= page->bottom; };

    std::size_t length = rest.size();
    int height = heightOf(length);
    if (m_printer.IsPageFull(page, 2.0f, height)) {
        // The text ends at the last space or line feed (with its carriage
        // return) before which it fits; the height grows with the text, so
        // the break is searched by halves.
        std::vector<std::size_t> breaks;
        // The breaks are gathered in rising order, which the search below relies on. In "ab\r\ncd"
        // the line feed at 3 gives the break 2, so the piece ends before the carriage return.
        for (std::size_t i = 1; i < rest.size(); ++i)
            if (rest[i] == ' ' || rest[i] == '\n')
                breaks.push_back(rest[i] == '\n' && rest[i - 1] == '\r' ? i - 1 : i);
        // At the end low is the number of breaks that fit. With five breaks of which three fit,
        // the search tries numbers 2, 4 and 3, counted from 0, and stops with low at 3, so the
        // piece ends at breaks[2].
        std::size_t low = 0;
        std::size_t high = breaks.size();
        while (low < high) {
            const std::size_t mid = (low + high) / 2;
            if (fits(heightOf(breaks[mid])))
                low = mid + 1;
            else
                high = mid;
        }
        length = low > 0 ? breaks[low - 1] : 0;
        height = heightOf(length);
        if (length == 0) {
            // Not even the first word fits: as many of its characters as
            // fit, and at least one line of them.
            const int oneLine = MeasureWrapped(m_printer, "X", box, kTextFormat);
            std::size_t low = 1;
            std::size_t high = rest.size();
            while (low < high) {
                // Rounded up because low is set to mid itself: with low 1 and high 2, rounding
                // down would give 1 again and the loop would never end.
                const std::size_t mid = (low + high + 1) / 2;
                const int h = heightOf(mid);
                // A height of one line is accepted even where the page has no room for it. At
                // least one character is used up each time, so the pages cannot go on without end.
                if (fits(h) || h <= oneLine)
                    low = mid;
                else
                    high = mid - 1;
            }
            length = std::min(low, rest.size());
            height = heightOf(length);
        }
    }

    CRect drawn = box;
    drawn.top = page->top;
    // The rectangle is stretched when the forced line reaches below the page, since DrawText would
    // otherwise clip it.
    drawn.bottom = std::max(page->bottom, page->top + height);
    page->top += m_printer.DrawText(rest.substr(0, length).c_str(), &drawn, kTextFormat) + 2 * lineHeight;

    // Blanks at the break are dropped so that the next page does not start with a space or an
    // empty line. If only blanks are left, the text counts as finished.
    std::size_t next = length;
    while (next < rest.size() && IsBlank(rest[next]))
        ++next;
    if (next < rest.size()) {
        m_nContinuation = std::max(m_nContinuation, 0) + static_cast<int>(next);
        return FALSE;
    }
    m_nContinuation = -1;
    m_textCopy.clear();
    m_textCopy.shrink_to_fit();
    return TRUE;
}

// Prints the open description's sections in order, starting with the one where the last page
// stopped. A section reports false when the page is too full for it, and the method then returns
// without SetDone so that another page follows. With no open dialog or no career the job ends at
// once.
void CSearchResults::PrintDescription(CRect* page, CPrintInfo*)
{
    const CCareerInfoDlg* dialog = m_pOpenDescription;
    const CareerRecord* career = dialog ? dialog->GetCareer() : nullptr;
    if (!career) {
        m_printer.SetDone();
        return;
    }
    const CareerTable& table = TheCareerTable();
    const int index = dialog->GetCareerIndex();
    const int lineHeight = m_printer.GetLineHeight();
    // The room is checked before anything is drawn, so a label and its value are printed together
    // or not at all, and a refused section can be repeated whole on the next page.
    const auto labelValue = [&](const char* label, const char* value) {
        if (m_printer.IsPageFull(page, 0.0f, 2 * lineHeight))
            return false;
        m_printer.PrintLabelValue(page->TopLeft(), label, value);
        page->top = m_printer.LinesDown(page->top, 2.0f);
        return true;
    };
    // The height of the wrapped lines is measured first, because label and lines must stay on one
    // page. Unlike the description text, a block is never split.
    const auto block = [&](const char* label, const CString& lines, UINT format) {
        const int height = MeasureWrapped(m_printer, lines, *page, format);
        if (m_printer.IsPageFull(page, 1.25f, height + 2 * lineHeight))
            return false;
        m_printer.PrintText(page->left, page->top, label, CReportPrinter::FONT_BOLD);
        page->top = m_printer.LinesDown(page->top, 1.25f);
        CRect rect = *page;
        page->top += m_printer.DrawText(lines, &rect, format) + 2 * lineHeight;
        return true;
    };
    const auto outlook = [](LONG level) { return GetOutlookLevelName(static_cast<int>(level)); };

    for (int section = m_nDescriptionSection; section <= kLastSection; ++section) {
        bool printed = true;
        switch (section) {
        case 0: {
            const char* title = table.GetTitle(index);
            m_printer.PrintText(page->left, page->top, title, CReportPrinter::FONT_BOLD);
            const float score = dialog->GetScore();
            if (score != SCORE_ELIMINATED) {
                const int x = page->left + m_printer.GetTextSize(title, CReportPrinter::FONT_BOLD).cx +
                              m_printer.InchesToPixels(0.25f);
                m_printer.PrintText(x, page->top, CCareerInfoDlg::FormatMatchText(score), CReportPrinter::FONT_NORMAL);
            }
            page->top = m_printer.LinesDown(page->top, 2.0f);
            break;
        }
        // The one section that can be printed in part. While it returns FALSE it remains the
        // current section, and m_nContinuation tells the next page where in the text to go on.
        case kTextSection: printed = PrintWrappedText(table.GetDescription(index), page) != FALSE; break;
        case 2: printed = labelValue("Education:", GetEducationLabel(static_cast<int>(career->education))); break;
        case 3: printed = labelValue("Annual Earnings:", outlook(career->earningsLevel)); break;
        case 4: printed = labelValue("Part-time:", outlook(career->partTimeLevel)); break;
        case 5: {
            CString percent;
            // One decimal is kept and the doubled sign prints a single percent sign: 12.34 gives
            // "12.3%".
            percent.Format("%.1f%%", static_cast<double>(career->selfEmployedPercent));
            printed = labelValue("Self-employed:", percent);
            break;
        }
        case 6: printed = labelValue("Unemployment Rate:", outlook(career->unemploymentLevel)); break;
        case 7: printed = labelValue("Employment Change (numeric):", outlook(career->growthLevel)); break;
        case 8: printed = labelValue("Employment Change (percent):", outlook(career->growthPercentLevel)); break;
        case 9: printed = labelValue("Annual Openings:", outlook(career->openingsLevel)); break;
        case 10: {
            CString styles;
            dialog->BuildPreferenceText(styles, career->stylePercent, FALSE);
            printed = block("Personality Type:", styles, kListFormat);
            break;
        }
        default: {
            CString codes;
            CCareerInfoDlg::BuildIdList(codes, g_TypeTable, career->codeIds, "\r\n");
            printed = block("Occupational Personality Code:", codes, DT_WORDBREAK);
            break;
        }
        }
        if (!printed) {
            // The section goes first on the next page.
            m_nDescriptionSection = section;
            return;
        }
    }
    m_printer.SetDone();
}

// Fills the tips with their texts and then places them over the controls as they stand on the
// screen. Until the list has a window there is nothing to measure, so the method returns with all
// positions at 0 and no rectangles. The entry after the last tip marks the end of the list.
void CSearchResults::SetupTipGuide()
{
    for (int i = 0; i < kTipCount; ++i)
        m_tips[i] = TipEntry{0, 0, kTipDirections[i], kTipTexts[i], {}};
    m_tips[kTipCount] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
    SetTipList(m_tips, "Career Brainstormer", "continue");
    if (!m_careerList.GetSafeHwnd())
        return;

    CRect list;
    m_careerList.GetWindowRect(&list);
    CRect header;
    m_careerList.GetHeader().GetWindowRect(&header);
    m_tips[0].x = list.right - 100;
    m_tips[0].y = list.top + list.Height() / 2;
    // The list's window includes its header. The rows' rectangle starts one pixel below the
    // header, so the tip for the rows and the tip for sorting do not cover the same spot.
    CRect rows = list;
    rows.top = header.bottom + 1;
    AddTipRect(m_tips[0].rects, &rows);
    m_tips[1].x = header.right - 100;
    m_tips[1].y = header.bottom + 2;
    AddTipRect(m_tips[1].rects, &header);

    CRect interests;
    GetDlgItemRect(this, IDC_RESULTS_CHECK_INTERESTS, &interests);
    // Tips 2 and 4 both point at the interests button: tip 2 at its check box, 4 pixels in, and
    // tip 4 at its caption, 50 pixels in and so past the 19 of the box.
    m_tips[2].x = interests.left + 4;
    m_tips[2].y = interests.bottom - 5;
    m_tips[4].x = interests.left + 50;
    m_tips[4].y = interests.bottom - 1;
    CRect advanced;
    GetDlgItemRect(this, IDC_RESULTS_ADVANCED, &advanced);
    m_tips[3].x = advanced.left + 4;
    m_tips[3].y = advanced.bottom;
    CRect newSearch;
    GetDlgItemRect(this, IDC_RESULTS_NEW_SEARCH, &newSearch);
    m_tips[5].x = newSearch.left + 4;
    m_tips[5].y = newSearch.bottom;

    for (UINT id : kTipControlOrder) {
        CRect rect;
        GetDlgItemRect(this, static_cast<int>(id), &rect);
        if (id == IDC_RESULTS_ADVANCED) {
            AddTipRect(m_tips[3].rects, &rect);
        } else if (id == IDC_RESULTS_NEW_SEARCH) {
            AddTipRect(m_tips[5].rects, &rect);
        } else {
            // Each check button serves two tips and is divided at kTipCheckWidth. A button from
            // 100 to 260 gives the check box 100 to 119 for tip 2 and the face 119 to 260 for tip
            // 4.
            const CRect check(rect.left, rect.top, rect.left + kTipCheckWidth, rect.bottom);
            const CRect face(rect.left + kTipCheckWidth, rect.top, rect.right, rect.bottom);
            AddTipRect(m_tips[2].rects, &check);
            AddTipRect(m_tips[4].rects, &face);
        }
    }
}
