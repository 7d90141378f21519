/*
 * Runs the attribute ratings as a row of screens (intro, rating, results, summary) in one frame
 * with its own working copies of the three rating lists. The constructor takes the copies from the
 * current account, and SaveModified writes them back when the base class answers 1. Closing the
 * frame and opening the summary both pass through SaveModified, and -1 from it stops them. Another
 * component may have left a completion callback: Previous tries to run it first, while Next,
 * CloseFrame and the intro, results and summary commands clear it.
 */
#include "attributes/screens/AttributesFrame.h"

#include "app/AccountDoc.h"
#include "attributes/screens/AttributesEnd.h"
#include "attributes/screens/AttributesResults.h"
#include "attributes/screens/AttributesView.h"
#include "attributes/screens/IntroViewAttributes.h"
#include "attributes/screens/RateAttributes.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "framework/ToolbarSetups.h"
#include "platform/base/Archive.h"
#include "platform/base/WaitCursor.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/View.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CAttributesFrame, CSerialFrame)

BEGIN_MESSAGE_MAP(CAttributesFrame, CSerialFrame)
    ON_MESSAGE(WM_ATTRIBUTES_BASE, OnBaseMessage)
    ON_WM_CLOSE()
    ON_COMMAND(ID_ATTRIBUTES_SAVE, OnSave)
    ON_UPDATE_COMMAND_UI(ID_ATTRIBUTES_SAVE, OnUpdateSave)
    ON_COMMAND(ID_ATTRIBUTES_CLOSE, OnCloseComponent)
    ON_COMMAND(ID_VIEW_ATTRIBUTES_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ATTRIBUTES_INTRO, OnUpdateViewIntro)
    ON_COMMAND(ID_VIEW_ATTRIBUTES_RATE, OnViewRate)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ATTRIBUTES_RATE, OnUpdateViewRate)
    ON_COMMAND(ID_VIEW_ATTRIBUTES_RESULTS, OnViewResults)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ATTRIBUTES_RESULTS, OnUpdateViewResults)
    ON_COMMAND(ID_VIEW_ATTRIBUTES_SUMMARY, OnViewSummary)
    ON_COMMAND(ID_VIEW_PREV_SCREEN, OnPrevScreen)
    ON_COMMAND(ID_VIEW_NEXT_SCREEN, OnNextScreen)
    ON_COMMAND(ID_ATTRIBUTES_RESET_LISTS, OnResetLists)
    ON_UPDATE_COMMAND_UI(ID_ATTRIBUTES_RESET_LISTS, OnUpdateResetLists)
    ON_COMMAND(ID_ATTRIBUTES_USE_ANALYZER, OnUseLifeAnalyzer)
    ON_UPDATE_COMMAND_UI(ID_ATTRIBUTES_USE_ANALYZER, OnUpdateUseLifeAnalyzer)
    ON_COMMAND(ID_ATTRIBUTES_UNDO_ANALYZER, OnUseLifeAnalyzer)
    ON_UPDATE_COMMAND_UI(ID_ATTRIBUTES_UNDO_ANALYZER, OnUpdateUndoLifeAnalyzer)
END_MESSAGE_MAP()

CAttributesFrame::CAttributesFrame() : m_pAccount(GetCurrentAccount())
{
    SetFrameInfo(kFrameName, kDataFileName, kSaveNoun, kCloseCommand);
    // The screens work on copies, so the account keeps its old ratings until SaveModified. With
    // nobody logged in the lists stay as constructed.
    if (m_pAccount) {
        m_activities.CopyFrom(m_pAccount->m_AttrActivities);
        m_traits.CopyFrom(m_pAccount->m_AttrTraits);
        m_contexts.CopyFrom(m_pAccount->m_AttrContexts);
    }
}

// ---------------------------------------------------------------------------
// The data file and the account

void CAttributesFrame::Serialize(CArchive& ar) { (void)ar; }

int CAttributesFrame::SerializeHeader(CArchive& ar)
{
    // The base class's header comes first, then one byte for each tip flag. Reading must keep the
    // order and width of writing, or files already saved would be misread.
    const int size = CSerialFrame::SerializeHeader(ar);
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>(m_bRatingTips) << static_cast<BYTE>(m_bResultsTips);
    } else {
        m_bRatingTips = ar.ReadByte();
        m_bResultsTips = ar.ReadByte();
    }
    // The two flag bytes are added to the base size: a base header of 10 bytes would give 12.
    return size + 2;
}

// Hands out the address of the frame's own flag, so a change made through it is what
// SerializeHeader stores. The intro and the summary have no flag and get null.
BOOL* CAttributesFrame::GetAutoTipFlag(CView* view)
{
    if (view && view->IsKindOf(RUNTIME_CLASS(CAttributesView)))
        return &m_bRatingTips;
    if (view && view->IsKindOf(RUNTIME_CLASS(CAttributesResults)))
        return &m_bResultsTips;
    return nullptr;
}

void CAttributesFrame::InitNewData()
{
    // One rated list of the three is enough to count as existing data and skip the base class's
    // setup; no account counts as nothing stored.
    const bool stored = m_pAccount && (!m_pAccount->m_AttrActivities.IsEmpty() || !m_pAccount->m_AttrTraits.IsEmpty() ||
                                       !m_pAccount->m_AttrContexts.IsEmpty());
    if (!stored)
        CSerialFrame::InitNewData();
}

int CAttributesFrame::SaveModified(BOOL allowCancel)
{
    // Only 1 leads to storing. Callers stop at -1 alone, so with any other answer they go on while
    // the account keeps its old lists.
    const int answer = CSerialFrame::SaveModified(allowCancel);
    if (answer != 1)
        return answer;
    // The open screen stores its state before the lists are copied; in the reverse order the
    // account could receive older ratings.
    if (CAttributesView* rating = GetRatingView())
        rating->SavePages();
    else if (CAttributesResults* results = GetResultsView())
        results->StoreCategoryLines();
    if (m_pAccount) {
        m_pAccount->m_AttrActivities.CopyFrom(m_activities);
        m_pAccount->m_AttrTraits.CopyFrom(m_traits);
        m_pAccount->m_AttrContexts.CopyFrom(m_contexts);
        // Saving and refreshing the search view wait until all three lists are copied, so neither
        // works with a mix of old and new ratings.
        m_pAccount->Save();
        m_pAccount->UpdateSearchView();
    }
    SetModified(FALSE);
    return 1;
}

// ---------------------------------------------------------------------------
// The main toolbar and closing

BOOL CAttributesFrame::SetupToolbar()
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!mainFrame)
        return FALSE;
    return ApplyToolbarSetup(mainFrame->GetToolBar(), TOOLBAR_SETUP_ATTRIBUTES, this);
}

BOOL CAttributesFrame::QueryClose()
{
    if (SaveModified(TRUE) == -1)
        return FALSE;
    // The sheet is closed while the rating view is still the active one, since GetRatingView finds
    // it only then.
    if (GetRatingView())
        CloseRatingSheet();
    // The base class is called by name: this class's own CloseFrame calls QueryClose and would
    // recurse without end.
    CSerialFrame::CloseFrame();
    return TRUE;
}

void CAttributesFrame::CloseFrame()
{
    // Dropped before closing, so this way out does not return to the component that opened the
    // frame.
    ClearCompletionCallback();
    QueryClose();
}

void CAttributesFrame::OnClose() { CloseFrame(); }

// Goes to QueryClose directly and so, unlike CloseFrame, leaves a pending callback in place.
void CAttributesFrame::OnCloseComponent() { QueryClose(); }

LRESULT CAttributesFrame::OnBaseMessage(WPARAM, LPARAM) { return 0; }

// ---------------------------------------------------------------------------
// Screens

BOOL CAttributesFrame::IsShown(const CRuntimeClass* viewClass) const
{
    const CView* view = GetActiveView();
    return view && view->IsKindOf(viewClass);
}

CAttributesView* CAttributesFrame::GetRatingView() const { return dynamic_cast<CAttributesView*>(GetActiveView()); }

CAttributesResults* CAttributesFrame::GetResultsView() const
{
    return dynamic_cast<CAttributesResults*>(GetActiveView());
}

// Null unless the rating screen is the active view; the callers below test for that.
CRateAttributes* CAttributesFrame::GetActiveRatingPage() const
{
    CAttributesView* rating = GetRatingView();
    return rating ? rating->GetActiveRatingPage() : nullptr;
}

void CAttributesFrame::CloseRatingSheet()
{
    if (CAttributesView* rating = GetRatingView()) {
        // The pages are stored first, because DestroySheet ends the sheet that holds them.
        rating->SavePages();
        rating->DestroySheet();
    }
}

void CAttributesFrame::GoToView(const CRuntimeClass* viewClass, BOOL lastScreen)
{
    // A screen already showing is left as it is, not built again.
    if (IsShown(viewClass))
        return;
    CWaitCursor wait;
    // Must come before ShowView: once another view is active, GetRatingView no longer finds the
    // sheet.
    if (GetRatingView())
        CloseRatingSheet();
    ShowView(viewClass, lastScreen);
}

void CAttributesFrame::OnViewIntro()
{
    ClearCompletionCallback();
    GoToView(RUNTIME_CLASS(CIntroViewAttributes));
}

// Keeps the completion callback, unlike the other three screen commands, so Previous can still
// return to the other component from here.
void CAttributesFrame::OnViewRate() { GoToView(RUNTIME_CLASS(CAttributesView)); }

void CAttributesFrame::OnViewResults()
{
    // Every page must be rated before the results mean anything.
    if (CAttributesView* rating = GetRatingView())
        if (!rating->CheckComplete())
            return;
    // Reached when the check passed or the rating screen is not open; a failed check returns
    // earlier and keeps the callback.
    ClearCompletionCallback();
    GoToView(RUNTIME_CLASS(CAttributesResults));
}

void CAttributesFrame::OnViewSummary()
{
    // The summary shows the lists as the account holds them.
    ClearCompletionCallback();
    // CAttributesEnd reads the account when it is set up, so saving comes first. At -1 the current
    // screen stays.
    if (SaveModified(TRUE) == -1)
        return;
    GoToView(RUNTIME_CLASS(CAttributesEnd), TRUE);
}

// Each screen's command stays enabled and the check mark shows the current one; choosing that one
// again does not reopen it, as GoToView returns early.
void CAttributesFrame::UpdateScreenCheck(CCmdUI* cmdUI, const CRuntimeClass* viewClass)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(IsShown(viewClass) ? 1 : 0);
}

void CAttributesFrame::OnUpdateViewIntro(CCmdUI* cmdUI)
{
    UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CIntroViewAttributes));
}

void CAttributesFrame::OnUpdateViewRate(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CAttributesView)); }

void CAttributesFrame::OnUpdateViewResults(CCmdUI* cmdUI)
{
    UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CAttributesResults));
}

void CAttributesFrame::OnPrevScreen()
{
    // Opened from another component: stepping back returns there.
    if (RunCompletionCallback())
        return;
    // Without a callback the steps run summary, results, rating, intro, then close. From the
    // summary OnViewResults makes no completeness check, as the rating screen is not open.
    if (IsShown(RUNTIME_CLASS(CIntroViewAttributes)))
        CloseFrame();
    else if (IsShown(RUNTIME_CLASS(CAttributesView)))
        OnViewIntro();
    else if (IsShown(RUNTIME_CLASS(CAttributesResults)))
        GoToView(RUNTIME_CLASS(CAttributesView));
    else if (IsShown(RUNTIME_CLASS(CAttributesEnd)))
        OnViewResults();
}

void CAttributesFrame::OnNextScreen()
{
    ClearCompletionCallback();
    // Uses the menu handlers where they guard the step: OnViewResults holds the user on incomplete
    // ratings, and OnViewSummary saves first. Next on the summary closes the frame.
    if (IsShown(RUNTIME_CLASS(CIntroViewAttributes)))
        GoToView(RUNTIME_CLASS(CAttributesView));
    else if (IsShown(RUNTIME_CLASS(CAttributesView)))
        OnViewResults();
    else if (IsShown(RUNTIME_CLASS(CAttributesResults)))
        OnViewSummary();
    else if (IsShown(RUNTIME_CLASS(CAttributesEnd)))
        CloseFrame();
}

// ---------------------------------------------------------------------------
// File and Options

void CAttributesFrame::OnSave() { SaveModified(FALSE); }

void CAttributesFrame::OnUpdateSave(CCmdUI* cmdUI) { cmdUI->Enable(IsModified()); }

void CAttributesFrame::OnResetLists()
{
    if (CRateAttributes* page = GetActiveRatingPage()) {
        page->ResetValues();
        // The frame marks the change itself here, which enables Save.
        SetModified();
    }
}

void CAttributesFrame::OnUpdateResetLists(CCmdUI* cmdUI) { cmdUI->Enable(GetRatingView() != nullptr); }

// Serves both the Use and the Undo command in the message map; the frame passes either one to the
// same page method.
void CAttributesFrame::OnUseLifeAnalyzer()
{
    if (CRateAttributes* page = GetActiveRatingPage())
        page->UseLifeAnalyzer();
}

void CAttributesFrame::OnUpdateUseLifeAnalyzer(CCmdUI* cmdUI)
{
    const CRateAttributes* page = GetActiveRatingPage();
    // Use and Undo are never enabled together: a page with an analyzer list and nothing to undo
    // offers Use, and once undo is available only Undo. Without a rating page both are off.
    cmdUI->Enable(page && page->HasLifeAnalyzerList() && !page->IsUndoAvailable());
}

void CAttributesFrame::OnUpdateUndoLifeAnalyzer(CCmdUI* cmdUI)
{
    const CRateAttributes* page = GetActiveRatingPage();
    cmdUI->Enable(page && page->IsUndoAvailable());
}
