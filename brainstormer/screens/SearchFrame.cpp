/*
 * Runs one career search from its criteria to its result list: it owns the six criteria lists, the
 * filter and the results, and moves the user between two intro screens, the results and the
 * criteria. Once created, the frame takes the account's results into the lists; a search then
 * turns the criteria into m_results and a display scale. Screens hold edits of their own, so each
 * switch, save or close first has the active one hand them over, and is given up if the criteria
 * screen refuses. Serialize depends on reading fields in exactly the order they were written.
 */
#include "brainstormer/screens/SearchFrame.h"

#include "app/AccountDoc.h"
#include "app/CareerDatabase.h"
#include "brainstormer/CareerSearch.h"
#include "brainstormer/screens/HandbookLink.h"
#include "brainstormer/screens/IntroViewSearch.h"
#include "brainstormer/screens/IntroViewSearch2.h"
#include "brainstormer/screens/SearchResults.h"
#include "brainstormer/screens/SearchView.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "framework/ToolbarSetups.h"
#include "platform/base/Archive.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/frames/View.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CSearchFrame, CSerialFrame)

BEGIN_MESSAGE_MAP(CSearchFrame, CSerialFrame)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_SEARCH_SHOW_PAGE, OnShowPage)
    ON_MESSAGE(WM_SEARCH_BASE, OnBaseMessage)
    ON_COMMAND(ID_SEARCH_SAVE, OnSave)
    ON_UPDATE_COMMAND_UI(ID_SEARCH_SAVE, OnUpdateSave)
    ON_COMMAND(kCloseCommand, OnCloseComponent)
    ON_COMMAND(ID_VIEW_SEARCH_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SEARCH_INTRO, OnUpdateViewIntro)
    ON_COMMAND(ID_VIEW_SEARCH_INTRO2, OnViewIntro2)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SEARCH_INTRO2, OnUpdateViewIntro2)
    ON_COMMAND(ID_VIEW_SUGGESTED_CAREERS, OnViewSuggestedCareers)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SUGGESTED_CAREERS, OnUpdateViewSuggestedCareers)
    ON_COMMAND(ID_VIEW_CAREER_CRITERIA, OnViewCareerCriteria)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CAREER_CRITERIA, OnUpdateViewCareerCriteria)
    ON_COMMAND(ID_VIEW_PREV_SCREEN, OnPrevScreen)
    ON_COMMAND(ID_VIEW_NEXT_SCREEN, OnNextScreen)
    ON_COMMAND(ID_SEARCH_AGAIN, OnSearchAgain)
    ON_COMMAND(ID_HELP_CHANGE_OOH_URL, OnChangeOOHUrl)
    ON_UPDATE_COMMAND_UI(ID_SEARCH_AGAIN, OnUpdateSearchAgain)
END_MESSAGE_MAP()

namespace {

// The order in which search.dat keeps the six lists.
constexpr int kStoredListOrder[CRITERIA_LIST_COUNT] = {CRITERIA_TYPES,      CRITERIA_STYLES, CRITERIA_INTERESTS,
                                                       CRITERIA_ACTIVITIES, CRITERIA_TRAITS, CRITERIA_CONTEXTS};
// The order in which the lists take the account's results over.
constexpr int kTakeOverOrder[CRITERIA_LIST_COUNT] = {CRITERIA_TYPES,  CRITERIA_STYLES,     CRITERIA_INTERESTS,
                                                     CRITERIA_TRAITS, CRITERIA_ACTIVITIES, CRITERIA_CONTEXTS};
// Part of the file layout: Serialize writes and skips this many DWORDs, so another value would
// shift everything read after them.
constexpr int kReservedModeFields = 4;

// A BOOL takes one byte in the file, not four. Reading keeps the byte as it is, so test a loaded
// flag for nonzero rather than comparing it with TRUE.
void SerializeFlag(CArchive& ar, BOOL& flag)
{
    if (ar.IsStoring())
        ar << static_cast<BYTE>(flag ? 1 : 0);
    else
        flag = ar.ReadByte();
}

}   // namespace

// The account may be null; TakeOverResults then leaves the lists alone.
CSearchFrame::CSearchFrame() : m_pAccount(GetCurrentAccount())
{
    SetFrameInfo(kFrameName, kDataFileName, kSaveNoun, kCloseCommand);
    m_codeList.SetDefaults();
    m_interestList.SetDefaults();
}

CSearchFrame::~CSearchFrame() = default;

// Any type without a case of its own, CRITERIA_FILTER included, gets the style list, so callers
// must pass list types only.
CCriteriaList& CSearchFrame::GetCriteriaList(int type)
{
    switch (type) {
    case CRITERIA_TYPES: return m_codeList;
    case CRITERIA_INTERESTS: return m_interestList;
    case CRITERIA_TRAITS: return m_traitList;
    case CRITERIA_ACTIVITIES: return m_activityList;
    case CRITERIA_CONTEXTS: return m_contextList;
    default: return m_styleList;
    }
}

// Must pair each type with the same subject as GetCriteriaList, because TakeOverResults feeds one
// into the other by type.
const CRatingList& CSearchFrame::AccountResults(const CAccountDoc& account, int type)
{
    switch (type) {
    case CRITERIA_TYPES: return account.m_OccCode;
    case CRITERIA_INTERESTS: return account.m_Interests;
    case CRITERIA_TRAITS: return account.m_AttrTraits;
    case CRITERIA_ACTIVITIES: return account.m_AttrActivities;
    case CRITERIA_CONTEXTS: return account.m_AttrContexts;
    default: return account.m_PTypeCriteria;
    }
}

// A list that reports a change from the resync gets its type switched on for the search. A type is
// never switched off here, so an earlier choice to include it survives.
void CSearchFrame::TakeOverResults()
{
    if (!m_pAccount)
        return;
    for (int type : kTakeOverOrder)
        if (GetCriteriaList(type).ResyncFromResults(AccountResults(*m_pAccount, type)))
            m_bIncluded[type] = TRUE;
}

// Results and display scale are replaced together, and only after success; a failed search leaves
// the previous pair in place.
BOOL CSearchFrame::RunSearch()
{
    CCareerSearch search(TheCareerTable());
    if (!search.RunSearch(m_criteria))
        return FALSE;
    m_results = search.GetResults();
    SetDisplayScale(search.m_fDisplayFactor, search.m_fDisplayOffset);
    return TRUE;
}

// ---------------------------------------------------------------------------
// The data file

int CSearchFrame::SerializeHeader(CArchive& ar)
{
    const int size = CSerialFrame::SerializeHeader(ar);
    SerializeFlag(ar, m_bCriteriaPageTips);
    SerializeFlag(ar, m_bResultsTips);
    SerializeFlag(ar, m_bFilterPageTips);
    // Three flags of one byte each: a base header of 20 bytes would be reported as 23. A further
    // flag here must raise this number too.
    return size + 3;
}

// Storing and loading share this one sequence. Each type's record takes 1 + 1 + 4 + 4 = 10 bytes,
// the filter's included; then come the mode flag, the reserved fields, the six lists and the
// filter.
void CSearchFrame::Serialize(CArchive& ar)
{
    for (int type = 0; type <= CRITERIA_FILTER; ++type) {
        SerializeFlag(ar, m_bIncluded[type]);
        SerializeFlag(ar, m_bPageAdvanced[type]);
        if (ar.IsStoring()) {
            ar << static_cast<DWORD>(0) << static_cast<DWORD>(0);
        } else {
            // The values are dropped, but the reads are needed to move on to the next type's
            // flags.
            ar.ReadDword();
            ar.ReadDword();
        }
    }
    SerializeFlag(ar, m_bAdvancedMode);
    if (ar.IsStoring()) {
        for (int i = 0; i < kReservedModeFields; ++i)
            ar << static_cast<DWORD>(0);
        ar << CString();
    } else {
        for (int i = 0; i < kReservedModeFields; ++i)
            ar.ReadDword();
        // Read only to step over the stored string; otherwise the first list would start at the
        // wrong place.
        CString reserved;
        ar >> reserved;
    }
    // Uses the file's order, which differs from the take-over order in where activities and traits
    // stand. Changing it would load lists from each other's data.
    for (int type : kStoredListOrder)
        GetCriteriaList(type).Serialize(ar);
    m_filter.Serialize(ar);
}

// Hands out the address of the member itself, so a change through it reaches the flag that
// SerializeHeader stores. Null for the intro screens, which have no such flag.
BOOL* CSearchFrame::GetAutoTipFlag(CView* view)
{
    // The criteria screen's flag follows the page its sheet shows: the
    // filter page has a flag of its own.
    if (auto* criteria = dynamic_cast<CSearchView*>(view))
        return criteria->IsCriteriaPageActive() ? &m_bCriteriaPageTips : &m_bFilterPageTips;
    if (dynamic_cast<CSearchResults*>(view))
        return &m_bResultsTips;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Creation, saving and closing

int CSearchFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CSerialFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    TakeOverResults();
    return 0;
}

BOOL CSearchFrame::SetupToolbar()
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!mainFrame)
        return FALSE;
    return ApplyToolbarSetup(mainFrame->GetToolBar(), TOOLBAR_SETUP_SEARCH, this);
}

// Null whenever another screen is active, so callers also use it to ask which screen is showing.
CSearchView* CSearchFrame::GetSearchView() const { return dynamic_cast<CSearchView*>(GetActiveView()); }

CSearchResults* CSearchFrame::GetResultsView() const { return dynamic_cast<CSearchResults*>(GetActiveView()); }

// Matches the exact class; a view derived from viewClass does not count.
BOOL CSearchFrame::IsActiveView(const CRuntimeClass* viewClass) const
{
    const CView* view = GetActiveView();
    return view && view->GetRuntimeClass() == viewClass;
}

// The screen's edits must reach the frame before SaveModified runs, or they would miss the save.
// -1 means the caller must stay: here because the criteria could not be committed. An intro screen
// has nothing to hand over.
int CSearchFrame::CommitAndSave(BOOL allowCancel)
{
    if (CSearchView* criteria = GetSearchView()) {
        if (!criteria->CommitCriteria())
            return -1;
    } else if (CSearchResults* results = GetResultsView()) {
        results->ApplyCheckStates();
    }
    return SaveModified(allowCancel);
}

void CSearchFrame::CloseFrame()
{
    if (CommitAndSave(TRUE) == -1)
        return;
    CSerialFrame::CloseFrame();
}

BOOL CSearchFrame::QueryClose()
{
    // Exit, Log Out and Delete stop here, as they do for every other
    // component, when the user keeps the frame open.
    if (CommitAndSave(TRUE) == -1)
        return FALSE;
    // Calls the base class directly, since this class's CloseFrame would commit and save a second
    // time.
    CSerialFrame::CloseFrame();
    return TRUE;
}

void CSearchFrame::OnClose() { CloseFrame(); }

// ---------------------------------------------------------------------------
// Screens

void CSearchFrame::GoToView(const CRuntimeClass* viewClass, BOOL lastScreen)
{
    // Asking for the screen already showing does nothing: no commit and no new search.
    if (IsActiveView(viewClass))
        return;
    if (CSearchResults* results = GetResultsView()) {
        results->ApplyCheckStates();
    } else if (CSearchView* criteria = GetSearchView()) {
        // The results screen always shows a list built from the current
        // criteria; a syntax error in the search text keeps the user here.
        if (!criteria->CommitCriteria() || !criteria->BuildCriteriaAndSearch())
            return;
        // Comes only after the commit and the search have both succeeded, so a refused switch
        // leaves the sheet open for correction.
        criteria->CloseSheet();
    }
    BeginWaitCursor();
    ShowView(viewClass, lastScreen);
    EndWaitCursor();
}

LRESULT CSearchFrame::OnShowPage(WPARAM wParam, LPARAM)
{
    // If the criteria screen is already active, GoToView returns at once and only this number
    // changes.
    m_nActiveCriteriaPage = static_cast<int>(wParam);
    OnViewCareerCriteria();
    return 0;
}

LRESULT CSearchFrame::OnBaseMessage(WPARAM, LPARAM) { return 0; }

// The user gets no cancel choice here. If the criteria cannot be committed, nothing is saved and
// the frame stays open.
void CSearchFrame::OnSave() { CommitAndSave(FALSE); }

void CSearchFrame::OnUpdateSave(CCmdUI* cmdUI) { cmdUI->Enable(IsModified()); }

void CSearchFrame::OnCloseComponent() { CloseFrame(); }

void CSearchFrame::OnViewIntro() { GoToView(RUNTIME_CLASS(CIntroViewSearch), FALSE); }

void CSearchFrame::OnViewIntro2() { GoToView(RUNTIME_CLASS(CIntroViewSearch2), FALSE); }

// In basic mode the results are the last screen; in advanced mode the criteria screen still
// follows.
void CSearchFrame::OnViewSuggestedCareers() { GoToView(RUNTIME_CLASS(CSearchResults), !m_bAdvancedMode); }

void CSearchFrame::OnViewCareerCriteria() { GoToView(RUNTIME_CLASS(CSearchView), TRUE); }

void CSearchFrame::OnUpdateViewIntro(CCmdUI* cmdUI) { cmdUI->SetCheck(IsActiveView(RUNTIME_CLASS(CIntroViewSearch))); }

void CSearchFrame::OnUpdateViewIntro2(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(IsActiveView(RUNTIME_CLASS(CIntroViewSearch2)));
}

void CSearchFrame::OnUpdateViewSuggestedCareers(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(IsActiveView(RUNTIME_CLASS(CSearchResults)));
}

void CSearchFrame::OnUpdateViewCareerCriteria(CCmdUI* cmdUI)
{
    // The criteria screen is offered in advanced mode only, matching the path OnNextScreen takes.
    cmdUI->Enable(m_bAdvancedMode);
    cmdUI->SetCheck(IsActiveView(RUNTIME_CLASS(CSearchView)));
}

// Walks criteria, results, second intro, first intro, then closes. Stepping back from the criteria
// goes through GoToView and so searches again.
void CSearchFrame::OnPrevScreen()
{
    if (IsActiveView(RUNTIME_CLASS(CIntroViewSearch)))
        CloseFrame();
    else if (IsActiveView(RUNTIME_CLASS(CIntroViewSearch2)))
        OnViewIntro();
    else if (IsActiveView(RUNTIME_CLASS(CSearchResults)))
        OnViewIntro2();
    else if (IsActiveView(RUNTIME_CLASS(CSearchView)))
        OnViewSuggestedCareers();
}

// Advanced mode must be tested before the closing branch: with it set, the results lead on to the
// criteria; without it, they fall through and close the frame.
void CSearchFrame::OnNextScreen()
{
    if (IsActiveView(RUNTIME_CLASS(CIntroViewSearch)))
        OnViewIntro2();
    else if (IsActiveView(RUNTIME_CLASS(CIntroViewSearch2)))
        OnViewSuggestedCareers();
    else if (IsActiveView(RUNTIME_CLASS(CSearchResults)) && m_bAdvancedMode)
        OnViewCareerCriteria();
    else if (IsActiveView(RUNTIME_CLASS(CSearchResults)) || IsActiveView(RUNTIME_CLASS(CSearchView)))
        CloseFrame();
}

void CSearchFrame::OnSearchAgain()
{
    // From the criteria screen, switching to the results is itself the new search, because
    // GoToView commits and searches on the way out.
    if (GetSearchView())
        OnViewSuggestedCareers();
    else if (CSearchResults* results = GetResultsView())
        results->OnNewSearch();
}

void CSearchFrame::OnUpdateSearchAgain(CCmdUI* cmdUI) { cmdUI->Enable(GetSearchView() || GetResultsView()); }

void CSearchFrame::OnChangeOOHUrl() { ChangeOOHUrlSetting(); }
