/*
 * Moves the user through the exercise's screens and carries the state across them. Menu commands
 * and the Previous and Next buttons end in the same OnView handlers, which call GoToView for the
 * checks; ShowPlaneView then takes the leaving screen's state into m_exercise before the view is
 * replaced. Saving runs the other way: m_exercise does the work and calls back into the frame, as
 * its IPlaneFrameSite, for the account, the active screen and its choices. A save result of -1
 * means the user cancelled, and both closing and the summary stop there.
 */
#include "plane/screens/PlaneFrame.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "app/AccountDoc.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "framework/ToolbarSetups.h"
#include "plane/Magazine.h"
#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/IntroViewPlaneMags.h"
#include "plane/screens/IntroViewPlaneSeats.h"
#include "plane/screens/MagChoice.h"
#include "plane/screens/PlaneEnd.h"
#include "plane/screens/PlaneResults.h"
#include "plane/screens/SeatChoice.h"
#include "platform/base/Archive.h"
#include "platform/base/MessageBox.h"
#include "platform/base/WaitCursor.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/frames/View.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CPlaneFrame, CSerialFrame)

BEGIN_MESSAGE_MAP(CPlaneFrame, CSerialFrame)
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_PLANE_BASE, OnBaseMessage)
    ON_COMMAND(ID_PLANE_CLOSE, OnCloseComponent)
    ON_COMMAND(ID_VIEW_PLANE_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PLANE_INTRO, OnUpdateViewIntro)
    ON_COMMAND(ID_VIEW_PLANE_MAGS_INTRO, OnViewMagsIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PLANE_MAGS_INTRO, OnUpdateViewMagsIntro)
    ON_COMMAND(ID_VIEW_PLANE_RACK, OnViewRack)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PLANE_RACK, OnUpdateViewRack)
    ON_COMMAND(ID_VIEW_PLANE_SEATS_INTRO, OnViewSeatsIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PLANE_SEATS_INTRO, OnUpdateViewSeatsIntro)
    ON_COMMAND(ID_VIEW_PLANE_SEATS, OnViewSeats)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PLANE_SEATS, OnUpdateViewSeats)
    ON_COMMAND(ID_VIEW_PLANE_RESULTS, OnViewResults)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PLANE_RESULTS, OnUpdateViewResults)
    ON_COMMAND(ID_VIEW_PLANE_SUMMARY, OnViewSummary)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PLANE_SUMMARY, OnUpdateViewSummary)
    ON_COMMAND(ID_VIEW_PREV_SCREEN, OnPrevScreen)
    ON_COMMAND(ID_VIEW_NEXT_SCREEN, OnNextScreen)
END_MESSAGE_MAP()

const char* const CPlaneFrame::kPlaceNumbersText = "Please place all 3 numbers on vacant seats\r\nbefore you continue.";
const char* const CPlaneFrame::kOrderMagazinesText =
    "Please place the magazines in order of your preference\r\nbefore you continue.\r\n\r\n"
    "Click \"Begin\" at the bottom of the yellow Tip Guide box\r\nto see how to make your selection.";

CPlaneFrame::CPlaneFrame() { SetFrameInfo(kFrameName, kDataFileName, kSaveNoun, kCloseCommand); }

CPlaneFrame::~CPlaneFrame()
{
    // The covers' sprites go with the rack's sprite list.
    m_magazines.DeleteAll();
    // These lists own their sprites, so a sprite must be in only one of them or it would be
    // deleted twice.
    m_rackSprites.DeleteAll();
    m_seatSprites.DeleteAll();
    m_resultsSprites.DeleteAll();
}

BOOL CPlaneFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The style has to change before the base passes cs on, since the window is created from it.
    cs.style &= ~WS_THICKFRAME;
    return CSerialFrame::PreCreateWindow(cs);
}

// ---------------------------------------------------------------------------
// plane.dat

int CPlaneFrame::SerializeHeader(CArchive& ar)
{
    // The base handles its part first and returns its size; the tip flags take the rest of
    // kHeaderSize. If the base read 1 byte of a 4-byte header, 3 more must remain, and a file with
    // only 2 left leaves the flags untouched.
    const int size = CSerialFrame::SerializeHeader(ar);
    // A file that ends inside the header is new data like an empty one:
    // the reported size makes the base write it anew.
    if (!ar.IsStoring() && ar.BytesRemaining() < static_cast<std::uint64_t>(CPlaneExercise::kHeaderSize - size))
        return CPlaneExercise::kHeaderSize;
    return size + m_exercise.SerializeTipFlags(ar);
}

void CPlaneFrame::Serialize(CArchive& ar) { m_exercise.Serialize(ar); }

BOOL CPlaneFrame::LoadData()
{
    // Serialize skips a section whose flag is clear, so both are raised before the base starts
    // reading.
    m_exercise.m_bSeatSection = TRUE;
    m_exercise.m_bMagazineSection = TRUE;
    return CSerialFrame::LoadData();
}

void CPlaneFrame::InitNewData()
{
    CSerialFrame::InitNewData();
    m_exercise.m_bSeatSection = TRUE;
    m_exercise.m_bMagazineSection = TRUE;
    // The section flags must stay set until this call returns; cleared sooner, the new file would
    // lack both sections.
    CSerialFrame::SaveData(TRUE);
    m_exercise.m_bSeatSection = FALSE;
    m_exercise.m_bMagazineSection = FALSE;
}

// The pointer leads into m_exercise, so a change made through it lasts beyond the view and goes
// into the header with the next write. A flag still set means that the screen's tip guide has yet
// to be seen; GoToView and ShowPlaneView rely on this for the rack.
BOOL* CPlaneFrame::GetAutoTipFlag(CView* view)
{
    if (!view)
        return nullptr;
    if (view->IsKindOf(RUNTIME_CLASS(CMagChoice)))
        return &m_exercise.m_bRackTip;
    if (view->IsKindOf(RUNTIME_CLASS(CSeatChoice)))
        return &m_exercise.m_bSeatTip;
    if (view->IsKindOf(RUNTIME_CLASS(CPlaneResults)))
        return &m_exercise.m_bResultsTip;
    return nullptr;
}

// ---------------------------------------------------------------------------
// The exercise

CAccountDoc& CPlaneFrame::GetAccountDoc()
{
    // The active view's document takes precedence over the current account. One of the two must
    // exist when this is called, because the result is returned as a reference.
    CAccountDoc* account = GetCurrentAccount();
    if (CView* view = GetActiveView())
        if (auto* doc = dynamic_cast<CAccountDoc*>(view->GetDocument()))
            account = doc;
    return *account;
}

IPlaneFrameSite::PlaneView CPlaneFrame::GetActivePlaneView()
{
    if (IsShown(RUNTIME_CLASS(CMagChoice)))
        return viewRack;
    if (IsShown(RUNTIME_CLASS(CSeatChoice)))
        return viewSeats;
    if (IsShown(RUNTIME_CLASS(CPlaneResults)))
        return viewResults;
    return viewOther;
}

// On screens other than the seats and the results the array is left as it was, so the caller has
// to fill it beforehand, as GoToView does with ATTR_NONE.
void CPlaneFrame::GetViewChoices(int choices[3])
{
    CView* view = GetActiveView();
    if (auto* seats = dynamic_cast<CSeatChoice*>(view))
        seats->GetSeatChoices(choices);
    else if (auto* results = dynamic_cast<CPlaneResults*>(view))
        results->GetTypeChoices(choices);
}

void CPlaneFrame::GoToRack() { GoToView(RUNTIME_CLASS(CMagChoice)); }

int CPlaneFrame::SaveSeatChoices(BOOL bAllowCancel, const char* pszNoun)
{
    // The exercise receives the frame as its site and asks it for the choices on screen, the
    // question to the user and the write to the file.
    return m_exercise.SaveSeatChoices(*this, bAllowCancel, pszNoun);
}

int CPlaneFrame::SaveMagazineOrder(BOOL bAllowCancel) { return m_exercise.SaveMagazineOrder(*this, bAllowCancel); }

void CPlaneFrame::ReadRackOrder() { m_exercise.ReadRackOrder(m_magazines); }

BOOL CPlaneFrame::HasAccountList(int kind) { return CPlaneExercise::HasAccountList(GetAccountDoc(), kind); }

// ---------------------------------------------------------------------------
// The main toolbar

BOOL CPlaneFrame::SetupToolbar()
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!mainFrame)
        return FALSE;
    // The set-up's picture buttons: the context help (the base's), then
    // Show All Conversations.
    CBitmapButton* const pictures[] = {nullptr, &m_showAllButton};
    return ApplyToolbarSetup(mainFrame->GetToolBar(), TOOLBAR_SETUP_PLANE, this, nullptr, pictures);
}

void CPlaneFrame::OnViewChanged(CView* view)
{
    // The button has no window until the toolbar is set up, and a view change can come before
    // that.
    if (m_showAllButton.GetSafeHwnd()) {
        const bool seats = view && view->IsKindOf(RUNTIME_CLASS(CSeatChoice));
        m_showAllButton.ShowWindow(seats ? SW_SHOW : SW_HIDE);
    }
    CSerialFrame::OnViewChanged(view);
}

void CPlaneFrame::HideToolbarControls()
{
    if (m_showAllButton.GetSafeHwnd())
        m_showAllButton.ShowWindow(SW_HIDE);
    CSerialFrame::HideToolbarControls();
}

// ---------------------------------------------------------------------------
// Closing

BOOL CPlaneFrame::QueryClose()
{
    // Asks about the active screen's own data first. In each branch a -1 from the first question
    // returns before the second is asked, so the frame stays open. The seat screen has its own
    // branch because its timer must rest during the questions and run again after a cancel.
    if (GetSeatView()) {
        StopSeatTimer();
        if (SaveSeatChoices(TRUE) == -1) {
            StartSeatTimer();
            return FALSE;
        }
        // The magazine question may have switched to the rack first.
        if (SaveMagazineOrder(TRUE) == -1) {
            // Does nothing if the rack has become the active screen, because StartSeatTimer looks
            // up the seat view afresh.
            StartSeatTimer();
            return FALSE;
        }
    } else if (IsShown(RUNTIME_CLASS(CMagChoice))) {
        if (SaveMagazineOrder(TRUE) == -1 || SaveSeatChoices(TRUE) == -1)
            return FALSE;
    } else {
        if (SaveSeatChoices(TRUE) == -1 || SaveMagazineOrder(TRUE) == -1)
            return FALSE;
    }
    // No timer restarts while the frame goes.
    m_exercise.m_bSaving = TRUE;
    // The base version is named explicitly: this class's CloseFrame would call QueryClose again
    // and ask without end.
    CSerialFrame::CloseFrame();
    return TRUE;
}

void CPlaneFrame::CloseFrame()
{
    // The callback is dropped before the questions, so it stays dropped even when the user cancels
    // and the frame remains open.
    ClearCompletionCallback();
    QueryClose();
}

void CPlaneFrame::OnClose() { CloseFrame(); }

void CPlaneFrame::OnCloseComponent() { CloseFrame(); }

LRESULT CPlaneFrame::OnBaseMessage(WPARAM, LPARAM) { return 0; }

void CPlaneFrame::OnSize(UINT nType, int cx, int cy)
{
    // Sizing can happen before a view exists or while another screen is shown; the timer helpers
    // then find no seat view and do nothing. Size types other than minimised, restored and
    // maximised leave the timer alone.
    CSerialFrame::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED)
        StopSeatTimer();
    else if ((nType == SIZE_RESTORED || nType == SIZE_MAXIMIZED) && !m_exercise.m_bSaving)
        StartSeatTimer();
}

CSeatChoice* CPlaneFrame::GetSeatView() const { return dynamic_cast<CSeatChoice*>(GetActiveView()); }

void CPlaneFrame::StopSeatTimer()
{
    if (CSeatChoice* seats = GetSeatView())
        seats->StopTimer();
}

void CPlaneFrame::StartSeatTimer()
{
    if (CSeatChoice* seats = GetSeatView())
        seats->StartTimer();
}

// ---------------------------------------------------------------------------
// Screens

BOOL CPlaneFrame::IsShown(const CRuntimeClass* viewClass) const
{
    // IsKindOf also accepts classes derived from viewClass. With no active view the answer is
    // false, so callers need no null test.
    const CView* view = GetActiveView();
    return view && view->IsKindOf(viewClass);
}

void CPlaneFrame::GoToView(const CRuntimeClass* viewClass, BOOL bLastScreen)
{
    if (IsShown(viewClass))
        return;
    // This check guards only the step from the seats to the results; the other ways off the seat
    // screen are not held up by it.
    if (GetSeatView() && viewClass == RUNTIME_CLASS(CPlaneResults)) {
        int choices[CPlaneExercise::kSeatChoices];
        // ATTR_NONE marks a number without a seat. Filled in first, it remains wherever the view
        // supplies no choice, so one such entry among the three is enough to refuse the step.
        std::fill(std::begin(choices), std::end(choices), ATTR_NONE);
        GetViewChoices(choices);
        if (std::find(std::begin(choices), std::end(choices), ATTR_NONE) != std::end(choices)) {
            // The message box handles messages while it is open, so the animation timer would go
            // on firing behind it.
            StopSeatTimer();
            FrameMessageBox(kPlaceNumbersText, MB_OK);
            StartSeatTimer();
            return;
        }
    }
    // The rack's tip flag stands for the user's not having seen how to order the magazines. Only
    // the step on to the seat introduction is refused; going back from the rack stays possible.
    if (IsShown(RUNTIME_CLASS(CMagChoice)) && viewClass == RUNTIME_CLASS(CIntroViewPlaneSeats) &&
        m_exercise.m_bRackTip) {
        FrameMessageBox(kOrderMagazinesText, MB_OK);
        return;
    }
    // Created after the checks, so the wait cursor does not show over their message boxes.
    CWaitCursor wait;
    ShowPlaneView(viewClass, bLastScreen);
}

BOOL CPlaneFrame::ShowPlaneView(const CRuntimeClass* viewClass, BOOL bLastScreen)
{
    if (IsShown(viewClass))
        return TRUE;
    // The leaving screen's state is read before ShowView, since afterwards the active view is a
    // different one and its choices or order can no longer be asked for. Introductions and the
    // summary hold nothing to collect and fall through.
    if (CSeatChoice* seats = GetSeatView()) {
        seats->StopTimer();
        m_exercise.ReadChoicesFromView(*this);
    } else if (IsShown(RUNTIME_CLASS(CPlaneResults))) {
        m_exercise.ReadChoicesFromView(*this);
    } else if (IsShown(RUNTIME_CLASS(CMagChoice))) {
        // A user who saw the rack's tip guide and kept the default order
        // still made a choice: it is stored on the next save.
        if (!HasAccountList(0) && !m_exercise.m_bRackTip)
            m_exercise.m_bMagazinesChanged = TRUE;
        // Works from m_magazines, the frame's own list, rather than from the rack view.
        ReadRackOrder();
    }
    return ShowView(viewClass, bLastScreen);
}

void CPlaneFrame::OnViewIntro()
{
    ClearCompletionCallback();
    GoToView(RUNTIME_CLASS(CIntroViewPlane));
}

void CPlaneFrame::OnViewMagsIntro()
{
    ClearCompletionCallback();
    GoToView(RUNTIME_CLASS(CIntroViewPlaneMags));
}

// Keeps the completion callback, unlike the introduction handlers: when another component has
// opened the exercise, Previous Screen can still return to it from the rack. OnViewSeats does the
// same.
void CPlaneFrame::OnViewRack() { GoToView(RUNTIME_CLASS(CMagChoice)); }

void CPlaneFrame::OnViewSeatsIntro()
{
    ClearCompletionCallback();
    GoToView(RUNTIME_CLASS(CIntroViewPlaneSeats));
}

void CPlaneFrame::OnViewSeats()
{
    // Hides a hover tip of the main toolbar before the scene is built.
    if (CWinApp* app = AfxGetApp())
        app->OnIdle(0);
    // UpdateWindow paints at once instead of leaving the paint message waiting until the scene has
    // been built.
    if (auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        if (mainFrame->GetToolBar().GetSafeHwnd())
            mainFrame->GetToolBar().UpdateWindow();
    GoToView(RUNTIME_CLASS(CSeatChoice));
}

void CPlaneFrame::OnViewResults()
{
    ClearCompletionCallback();
    GoToView(RUNTIME_CLASS(CPlaneResults));
}

void CPlaneFrame::OnViewSummary()
{
    ClearCompletionCallback();
    // Both saves come before the switch because CPlaneEnd reads the account once, while it is
    // being set up. A cancel at either question leaves the summary unopened; a cancel at the
    // second does not undo the first save.
    if (SaveSeatChoices(TRUE) == -1)
        return;
    if (SaveMagazineOrder(TRUE) == -1)
        return;
    GoToView(RUNTIME_CLASS(CPlaneEnd), TRUE);
}

// Every screen's command stays enabled, even when a check would refuse it; the refusal comes from
// GoToView once the command is chosen. Only the shown screen is ticked.
void CPlaneFrame::UpdateScreenCheck(CCmdUI* cmdUI, const CRuntimeClass* viewClass)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(IsShown(viewClass) ? 1 : 0);
}

void CPlaneFrame::OnUpdateViewIntro(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CIntroViewPlane)); }

void CPlaneFrame::OnUpdateViewMagsIntro(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CIntroViewPlaneMags)); }

void CPlaneFrame::OnUpdateViewRack(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CMagChoice)); }

void CPlaneFrame::OnUpdateViewSeatsIntro(CCmdUI* cmdUI)
{
    UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CIntroViewPlaneSeats));
}

void CPlaneFrame::OnUpdateViewSeats(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CSeatChoice)); }

void CPlaneFrame::OnUpdateViewResults(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CPlaneResults)); }

void CPlaneFrame::OnUpdateViewSummary(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CPlaneEnd)); }

void CPlaneFrame::OnPrevScreen()
{
    // Opened from another component: stepping back returns there.
    if (RunCompletionCallback())
        return;
    // Goes through the menu handlers, so their checks and callback handling apply here too. From
    // the introduction there is no earlier screen and the frame closes, after the save questions.
    if (IsShown(RUNTIME_CLASS(CIntroViewPlane)))
        CloseFrame();
    else if (IsShown(RUNTIME_CLASS(CIntroViewPlaneMags)))
        OnViewIntro();
    else if (IsShown(RUNTIME_CLASS(CMagChoice)))
        OnViewMagsIntro();
    else if (IsShown(RUNTIME_CLASS(CIntroViewPlaneSeats)))
        OnViewRack();
    else if (IsShown(RUNTIME_CLASS(CSeatChoice)))
        OnViewSeatsIntro();
    else if (IsShown(RUNTIME_CLASS(CPlaneResults)))
        OnViewSeats();
    else if (IsShown(RUNTIME_CLASS(CPlaneEnd)))
        OnViewResults();
}

// The reverse of OnPrevScreen, but it never runs the callback. A step can be refused: from the
// seats, OnViewResults leads to the check for unplaced numbers, and from the rack,
// OnViewSeatsIntro leads to the tip check. The summary is the end, so Next closes the frame there.
void CPlaneFrame::OnNextScreen()
{
    if (IsShown(RUNTIME_CLASS(CIntroViewPlane)))
        OnViewMagsIntro();
    else if (IsShown(RUNTIME_CLASS(CIntroViewPlaneMags)))
        OnViewRack();
    else if (IsShown(RUNTIME_CLASS(CMagChoice)))
        OnViewSeatsIntro();
    else if (IsShown(RUNTIME_CLASS(CIntroViewPlaneSeats)))
        OnViewSeats();
    else if (IsShown(RUNTIME_CLASS(CSeatChoice)))
        OnViewResults();
    else if (IsShown(RUNTIME_CLASS(CPlaneResults)))
        OnViewSummary();
    else if (IsShown(RUNTIME_CLASS(CPlaneEnd)))
        CloseFrame();
}
