/*
 * Ties the journal to its window: it moves the user between the intro, entries and analysis
 * screens, keeps the toolbar's date boxes in step with the current page, and saves and closes.
 * Date changes run through GoToDate, which refills the boxes, adopts the date they settle on and
 * hands the page to the entries view. StepPage finds neighbouring pages through the boxes, so
 * these must match the current date when it runs. Adding or deleting a page sets the modified
 * flag. Closing goes through QueryClose, where the save question comes before the pages are
 * removed.
 */
#include "analyzer/screens/JournalFrame.h"

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "analyzer/AttrRatingArray.h"
#include "analyzer/screens/IntroViewJournal.h"
#include "analyzer/screens/JournalAnalysis.h"
#include "analyzer/screens/JournalDates.h"
#include "analyzer/screens/JournalView.h"
#include "analyzer/screens/NewDateDlg.h"
#include "framework/CurrentAccount.h"
#include "framework/FormViewEx.h"
#include "framework/MainFrame.h"
#include "framework/ToolbarSetups.h"
#include "platform/base/Archive.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Time.h"
#include "platform/base/WaitCursor.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/View.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CJournalFrame, CSerialFrame)

BEGIN_MESSAGE_MAP(CJournalFrame, CSerialFrame)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_JOURNAL_BASE, OnBaseMessage)
    ON_MESSAGE(WM_JOURNAL_RATE_ATTRIBUTES, OnRateAttributes)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_COMMAND(ID_JOURNAL_CLOSE, OnCloseComponent)
    ON_COMMAND(ID_JOURNAL_SAVE, OnSave)
    ON_UPDATE_COMMAND_UI(ID_JOURNAL_SAVE, OnUpdateSave)
    ON_COMMAND(ID_VIEW_JOURNAL_ENTRIES, OnViewEntries)
    ON_UPDATE_COMMAND_UI(ID_VIEW_JOURNAL_ENTRIES, OnUpdateViewEntries)
    ON_COMMAND(ID_VIEW_JOURNAL_ANALYSIS, OnViewAnalysis)
    ON_UPDATE_COMMAND_UI(ID_VIEW_JOURNAL_ANALYSIS, OnUpdateViewAnalysis)
    ON_COMMAND(ID_VIEW_JOURNAL_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_JOURNAL_INTRO, OnUpdateViewIntro)
    ON_COMMAND(ID_VIEW_PREV_SCREEN, OnPrevScreen)
    ON_COMMAND(ID_VIEW_NEXT_SCREEN, OnNextScreen)
    ON_COMMAND(ID_JOURNAL_PREV_LIST, OnPrevPage)
    ON_UPDATE_COMMAND_UI(ID_JOURNAL_PREV_LIST, OnUpdatePrevPage)
    ON_COMMAND(ID_JOURNAL_NEXT_LIST, OnNextPage)
    ON_UPDATE_COMMAND_UI(ID_JOURNAL_NEXT_LIST, OnUpdateNextPage)
    ON_CONTROL(CBN_SELCHANGE, IDC_JOURNAL_YEAR, OnYearChange)
    ON_CONTROL(CBN_SELCHANGE, IDC_JOURNAL_MONTH, OnMonthChange)
    ON_CONTROL(CBN_SELCHANGE, IDC_JOURNAL_DAY, OnDayChange)
END_MESSAGE_MAP()

namespace {

constexpr char kCaptionPrefix[] = "Things you did ";

// The combo box's item at index as a number or a month's name.
int ItemNumber(const CComboBox& combo, int index)
{
    CString text;
    combo.GetLBText(index, text);
    return std::atoi(text);
}

int ItemMonth(const CComboBox& combo, int index)
{
    CString text;
    combo.GetLBText(index, text);
    return MonthFromName(text);
}

// An index of -1 or one equal to the count means that the box has no neighbour in that direction.
bool HasItem(const CComboBox& combo, int index) { return index >= 0 && index < combo.GetCount(); }

// Only a change touches the button, so that the idle pass stays idle.
void EnableIfChanged(CWnd& button, BOOL enable)
{
    // The negations reduce both values to plain true or false, since two BOOLs that mean true need
    // not be equal. A hidden button, or one without a window, is left as it is.
    if (button.GetSafeHwnd() && button.IsWindowVisible() && !button.IsWindowEnabled() != !enable)
        button.EnableWindow(enable);
}

}   // namespace

CJournalFrame::CJournalFrame() : m_pAccount(GetCurrentAccount())
{
    SetFrameInfo(kFrameName, kDataFileName, kSaveNoun, kCloseCommand);
}

// The analysis refers into this journal: nothing of it may outlive the
// frame.
CJournalFrame::~CJournalFrame()
{
    g_ActivityRatings.RemoveAll();
    g_TraitRatings.RemoveAll();
    g_ContextRatings.RemoveAll();
}

// ---------------------------------------------------------------------------
// The data file

void CJournalFrame::Serialize(CArchive& ar) { CJournal::Serialize(ar); }

int CJournalFrame::SerializeHeader(CArchive& ar)
{
    // The base header comes first and the tip flags follow; the returned size covers both.
    const int size = CSerialFrame::SerializeHeader(ar);
    return size + SerializeTipFlags(ar);
}

void CJournalFrame::InitNewData()
{
    // The journal and the frame each have data of their own to set up, so both versions are
    // called.
    CJournal::InitNewData();
    CSerialFrame::InitNewData();
}

// Returns the address of the flag, so the caller can change it as well as read it. A view without
// a flag, such as the intro, gives null.
BOOL* CJournalFrame::GetAutoTipFlag(CView* view)
{
    if (view && view->IsKindOf(RUNTIME_CLASS(CJournalView)))
        return &m_bEntriesTip;
    if (view && view->IsKindOf(RUNTIME_CLASS(CJournalAnalysis)))
        return &m_bAnalysisTip;
    return nullptr;
}

// A save hands the analysis over to the account; changes dropped or a
// cancel leave the account as it is.
int CJournalFrame::SaveModified(BOOL allowCancel)
{
    const int answer = CSerialFrame::SaveModified(allowCancel);
    // The hand-over step returns the answer that QueryClose tests for -1.
    return HandOverIfSaved(answer, GetCurrentAccount());
}

// ---------------------------------------------------------------------------
// The page's date

void CJournalFrame::SetPageDate(int year, int month, int day)
{
    // The base call changes the date alone. Code that goes on to GoToDate calls that version
    // directly, because GoToDate comes back here once the page is found and updates the caption
    // then.
    CJournal::SetPageDate(year, month, day);
    UpdateCaption();
}

// The caption goes back with the date, so that it never names a page
// that was refused.
void CJournalFrame::RestorePageDate()
{
    CJournal::RestorePageDate();
    UpdateCaption();
}

CString CJournalFrame::GetCaptionText() const
{
    // The # in the format drops the leading zero, so March 5, 1998 reads "Things you did Thursday,
    // March 5, 1998".
    const CTime date(GetYear(), GetMonth(), GetDay(), 0, 0, 0);
    return CString(kCaptionPrefix) + date.Format("%A, %B %#d, %Y");
}

BOOL CJournalFrame::UpdateCaption()
{
    CJournalView* view = GetJournalView();
    // Only the entries screen has this caption, so FALSE means that another screen is shown.
    if (!view)
        return FALSE;
    view->SetCaption(GetCaptionText());
    return TRUE;
}

CYearEntry* CJournalFrame::FillYearCombo(CComboBox& combo, int year)
{
    // With no years in the journal the box keeps the items it had.
    if (GetYearCount() > 0) {
        combo.ResetContent();
        for (int i = 0; i < GetYearCount(); ++i)
            combo.AddString(std::to_string(GetYearAt(i)->GetYear()).c_str());
    }
    combo.SelectString(-1, std::to_string(year).c_str());
    combo.Invalidate();
    combo.UpdateWindow();
    return FindYear(year, FIND_ONLY);
}

void CJournalFrame::FillDateCombos(int year, int month, int day)
{
    // Until the toolbar is set up the boxes have no windows; the current date then stays as it
    // was.
    if (!m_yearCombo.GetSafeHwnd() || !m_monthCombo.GetSafeHwnd() || !m_dayCombo.GetSafeHwnd())
        return;
    // Each level needs the one above it, so a missing year or month stops the chain. The date
    // changes only when all three are found, and it is taken from the entries because month or day
    // may have been passed as 0.
    CYearEntry* yearEntry = FillYearCombo(m_yearCombo, year);
    CMonthEntry* monthEntry = yearEntry ? FillMonthCombo(*yearEntry, m_monthCombo, month) : nullptr;
    CDayEntry* dayEntry = monthEntry ? FillDayCombo(*monthEntry, m_dayCombo, day) : nullptr;
    if (dayEntry)
        SetPageDate(yearEntry->GetYear(), monthEntry->GetMonth(), dayEntry->GetDay());
}

void CJournalFrame::GoToDate(int year, int month, int day)
{
    // The boxes come first because they may settle on another date: a month or day of 0 becomes
    // the first one listed. FindPage then looks up the current date, not the arguments.
    FillDateCombos(year, month, day);
    CDayEntry* page = nullptr;
    FindPage(nullptr, nullptr, &page, FIND_ONLY);
    if (CJournalView* view = GetJournalView()) {
        view->SetPage(page);
        view->RefreshList();
    }
}

// The combos always list the current year's months and the current
// month's days in ascending order and the years sorted, so the page next
// to the current one is found through them.
BOOL CJournalFrame::StepPage(BOOL backwards, BOOL test)
{
    const int step = backwards ? -1 : 1;
    int year = GetYear();
    int month = GetMonth();
    int day = 0;

    // With days 3, 5 and 9 in the box and 5 selected, a step forward finds index 2 and day 9, a
    // step back finds index 0 and day 3. Year and month stay the same.
    const int dayAt = m_dayCombo.GetCurSel() + step;
    if (HasItem(m_dayCombo, dayAt)) {
        if (test)
            return TRUE;
        day = ItemNumber(m_dayCombo, dayAt);
    } else {
        // Past the first or last day the step goes to the neighbouring month, and past the first
        // or last month to the neighbouring year. With neither, the current page is the outermost
        // one and the answer is FALSE.
        CYearEntry* yearEntry = FindYear(GetComboNumber(m_yearCombo), FIND_ONLY);
        CMonthEntry* monthEntry = nullptr;
        const int monthAt = m_monthCombo.GetCurSel() + step;
        const int yearAt = m_yearCombo.GetCurSel() + step;
        if (HasItem(m_monthCombo, monthAt)) {
            monthEntry = yearEntry ? yearEntry->FindMonth(ItemMonth(m_monthCombo, monthAt), FIND_ONLY) : nullptr;
            if (test)
                return TRUE;
        } else if (HasItem(m_yearCombo, yearAt)) {
            yearEntry = FindYear(ItemNumber(m_yearCombo, yearAt), FIND_ONLY);
            if (test)
                return TRUE;
            // A step back enters a year at its last month and a step forward at its first; the day
            // below follows the same rule. Back from the earliest page of 1998 leads to the latest
            // page of the year listed before it.
            monthEntry = !yearEntry ? nullptr : backwards ? yearEntry->GetLastMonth() : yearEntry->GetFirstMonth();
            if (yearEntry)
                year = yearEntry->GetYear();
        } else {
            return FALSE;
        }
        if (!monthEntry)
            return FALSE;
        month = monthEntry->GetMonth();
        day = backwards ? monthEntry->GetLastDay() : monthEntry->GetFirstDay();
    }

    // This version leaves the caption alone; GoToDate refills the boxes for the new date and sets
    // the caption on the way.
    CJournal::SetPageDate(year, month, day);
    GoToDate(GetYear(), GetMonth(), GetDay());
    return TRUE;
}

void CJournalFrame::NewPage()
{
    for (;;) {
        CNewDateDlg dlg(this);
        if (dlg.DoModal() != IDOK)
            return;
        // FindPage looks up the current date, so the chosen date must be set before the test. If
        // it is taken, the message still names the chosen date, and only then is the old one
        // restored and the dialog opened again.
        SetPageDate(dlg.m_nYear, dlg.m_nMonth, dlg.m_nDay);
        if (!FindPage(nullptr, nullptr, nullptr, FIND_ONLY))
            break;
        CString message;
        message.Format("A list of entries for %s already exists.\n", FormatDate(GetYear(), GetMonth(), GetDay()));
        FrameMessageBox(message, MB_OK);
        RestorePageDate();
    }
    // The page has to be created before GoToDate, which searches with FIND_ONLY and would not add
    // it.
    FindPage(nullptr, nullptr, nullptr, FIND_CREATE);
    SetModified(TRUE);
    GoToDate(GetYear(), GetMonth(), GetDay());
}

void CJournalFrame::DeletePage()
{
    CString question;
    question.Format("Are you sure you want to delete this\n'%s' list of entries?",
                    FormatDate(GetYear(), GetMonth(), GetDay()));
    if (FrameMessageBox(question, MB_YESNO) == IDNO)
        return;
    // The removal comes before SelectToday, since the page to delete is the current one and
    // SelectToday moves the current date.
    RemoveCurrentPage();
    SetModified(TRUE);
    // Today's page exists since the load, unless the day changed while the
    // frame was open.
    SelectToday();
    GoToDate(GetYear(), GetMonth(), GetDay());
}

BOOL CJournalFrame::IsTodayPage() const
{
    int year = 0;
    int month = 0;
    int day = 0;
    GetToday(year, month, day);
    return GetYear() == year && GetMonth() == month && GetDay() == day;
}

// The test mode of StepPage answers without changing the date. Off the entries screen the answer
// is FALSE, even if the boxes have a neighbour.
BOOL CJournalFrame::CanStepPage(BOOL backwards) { return GetJournalView() && StepPage(backwards, TRUE); }

void CJournalFrame::OnPrevPage()
{
    // StepPage does not ask which screen is shown, so this test is what limits paging to the
    // entries.
    if (CanStepPage(TRUE))
        StepPage(TRUE, FALSE);
}

void CJournalFrame::OnNextPage()
{
    if (CanStepPage(FALSE))
        StepPage(FALSE, FALSE);
}

void CJournalFrame::OnUpdatePrevPage(CCmdUI* cmdUI) { cmdUI->Enable(CanStepPage(TRUE)); }
void CJournalFrame::OnUpdateNextPage(CCmdUI* cmdUI) { cmdUI->Enable(CanStepPage(FALSE)); }

// The page buttons sit on the toolbar's separators, which the toolbar's own
// pass leaves alone.
LRESULT CJournalFrame::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    const auto* form = dynamic_cast<const CFormViewEx*>(GetActiveView());
    // A view that is no form, or does not use the frame's toolbar controls, gets both page buttons
    // disabled.
    const BOOL controls = form && form->HasFrameToolbarControls();
    EnableIfChanged(m_prevPageButton, controls && CanStepPage(TRUE));
    EnableIfChanged(m_nextPageButton, controls && CanStepPage(FALSE));
    return 0;
}

// ---------------------------------------------------------------------------
// The date boxes

void CJournalFrame::OnYearChange()
{
    const int year = GetComboNumber(m_yearCombo);
    // Choosing the year already shown keeps its month and day. For another year the zeros make
    // GoToDate take the first month listed and that month's first day.
    if (year != GetYear()) {
        CJournal::SetPageDate(year, GetMonth(), GetDay());
        GoToDate(year, 0, 0);
    }
    m_yearCombo.Invalidate();
}

void CJournalFrame::OnMonthChange()
{
    const int month = GetComboMonth(m_monthCombo);
    // A new month keeps the year, and the day of 0 selects the first day that month has.
    if (month != GetMonth()) {
        CJournal::SetPageDate(GetYear(), month, GetDay());
        GoToDate(GetYear(), month, 0);
    }
    m_monthCombo.Invalidate();
}

void CJournalFrame::OnDayChange()
{
    const int day = GetComboNumber(m_dayCombo);
    if (day != GetDay()) {
        CJournal::SetPageDate(GetYear(), GetMonth(), day);
        GoToDate(GetYear(), GetMonth(), day);
    }
    m_dayCombo.Invalidate();
}

// ---------------------------------------------------------------------------
// Screens

BOOL CJournalFrame::IsShown(const CRuntimeClass* viewClass) const
{
    const CView* view = GetActiveView();
    return view && view->IsKindOf(viewClass);
}

CJournalView* CJournalFrame::GetJournalView() const { return dynamic_cast<CJournalView*>(GetActiveView()); }

CJournalAnalysis* CJournalFrame::GetAnalysisView() const { return dynamic_cast<CJournalAnalysis*>(GetActiveView()); }

void CJournalFrame::ShowJournalScreen(const CRuntimeClass* viewClass, BOOL lastScreen)
{
    // Without this return, choosing the analysis while it is shown would destroy its sheet below.
    if (IsShown(viewClass))
        return;
    // The sheet is taken down while the analysis is still the active view; after ShowView,
    // GetAnalysisView would no longer find it.
    if (CJournalAnalysis* analysis = GetAnalysisView())
        analysis->DestroySheet();
    CWaitCursor wait;
    ShowView(viewClass, lastScreen);
}

void CJournalFrame::UpdateScreenCheck(CCmdUI* cmdUI, const CRuntimeClass* viewClass)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(IsShown(viewClass) ? 1 : 0);
}

void CJournalFrame::OnViewIntro() { ShowJournalScreen(RUNTIME_CLASS(CIntroViewJournal), FALSE); }
void CJournalFrame::OnViewEntries() { ShowJournalScreen(RUNTIME_CLASS(CJournalView), FALSE); }

void CJournalFrame::OnViewAnalysis()
{
    // The analysis runs before the screen is shown, so that the result is ready when the tabs read
    // it.
    RunAnalysis();
    ShowJournalScreen(RUNTIME_CLASS(CJournalAnalysis), TRUE);
}

void CJournalFrame::OnUpdateViewIntro(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CIntroViewJournal)); }
void CJournalFrame::OnUpdateViewEntries(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CJournalView)); }
void CJournalFrame::OnUpdateViewAnalysis(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CJournalAnalysis)); }

// The screens form a line of intro, entries and analysis. Previous closes the frame from the
// intro, and Next closes it from the analysis.
void CJournalFrame::OnPrevScreen()
{
    if (IsShown(RUNTIME_CLASS(CIntroViewJournal)))
        CloseFrame();
    else if (IsShown(RUNTIME_CLASS(CJournalView)))
        OnViewIntro();
    else if (IsShown(RUNTIME_CLASS(CJournalAnalysis)))
        OnViewEntries();
}

void CJournalFrame::OnNextScreen()
{
    if (IsShown(RUNTIME_CLASS(CIntroViewJournal)))
        OnViewEntries();
    else if (IsShown(RUNTIME_CLASS(CJournalView)))
        OnViewAnalysis();
    else if (IsShown(RUNTIME_CLASS(CJournalAnalysis)))
        CloseFrame();
}

// ---------------------------------------------------------------------------
// The main toolbar

BOOL CJournalFrame::SetupToolbar()
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    // The toolbar belongs to the main frame, so without one there is nothing to set up.
    if (!mainFrame)
        return FALSE;
    CComboBox* const combos[] = {&m_monthCombo, &m_dayCombo, &m_yearCombo};
    CBitmapButton* const buttons[] = {&m_prevPageButton, &m_nextPageButton, nullptr};
    return ApplyToolbarSetup(mainFrame->GetToolBar(), TOOLBAR_SETUP_ANALYZER, this, combos, buttons);
}

void CJournalFrame::ShowToolbarControls(BOOL show)
{
    const int command = show ? SW_SHOW : SW_HIDE;
    // Controls without a window are skipped, so this can run before the toolbar setup.
    for (CWnd* control :
         std::initializer_list<CWnd*>{&m_monthCombo, &m_dayCombo, &m_yearCombo, &m_prevPageButton, &m_nextPageButton})
        if (control->GetSafeHwnd())
            control->ShowWindow(command);
}

void CJournalFrame::EnableToolbarControls(BOOL enable)
{
    // The help button is enabled and disabled with the date controls, but ShowToolbarControls does
    // not hide it.
    for (CWnd* control : std::initializer_list<CWnd*>{&m_monthCombo, &m_dayCombo, &m_yearCombo, &m_prevPageButton,
                                                      &m_nextPageButton, &m_helpButton})
        if (control->GetSafeHwnd())
            control->EnableWindow(enable);
}

// The date controls belong to the entries and the analysis; the analysis
// shows them greyed.
void CJournalFrame::OnViewChanged(CView* view)
{
    const bool dates =
        view && (view->IsKindOf(RUNTIME_CLASS(CJournalView)) || view->IsKindOf(RUNTIME_CLASS(CJournalAnalysis)));
    ShowToolbarControls(dates);
    const auto* form = dynamic_cast<const CFormViewEx*>(view);
    // The view's class decides whether the date controls are visible, and its own flag decides
    // whether they can be used. A null view hides and disables them.
    EnableToolbarControls(form && form->HasFrameToolbarControls());
    CSerialFrame::OnViewChanged(view);
}

void CJournalFrame::HideToolbarControls()
{
    ShowToolbarControls(FALSE);
    CSerialFrame::HideToolbarControls();
}

void CJournalFrame::InitToolbarControls()
{
    // The ready flag limits the filling to one time; a later call returns here.
    if (AreToolbarControlsReady())
        return;
    FillDateCombos(GetYear(), GetMonth(), GetDay());
    SetToolbarControlsReady();
}

// ---------------------------------------------------------------------------
// Saving and closing

void CJournalFrame::OnSave() { SaveModified(FALSE); }
void CJournalFrame::OnUpdateSave(CCmdUI* cmdUI) { cmdUI->Enable(IsModified()); }

BOOL CJournalFrame::QueryClose()
{
    // An answer of -1 means cancelled: the frame stays open and keeps its pages. They are removed
    // only after the save, which still needs them.
    if (SaveModified(TRUE) == -1)
        return FALSE;
    RemoveAllPages();
    // The base class has to be named here. This class's own CloseFrame calls QueryClose, so the
    // two would call each other without end.
    CSerialFrame::CloseFrame();
    return TRUE;
}

// Every way of closing asks the save question and hands over.
void CJournalFrame::CloseFrame() { QueryClose(); }
void CJournalFrame::OnClose() { CloseFrame(); }
void CJournalFrame::OnCloseComponent() { QueryClose(); }

// The Attribute Ratings open from the main screen whether or not the user
// let the journal close.
LRESULT CJournalFrame::OnRateAttributes(WPARAM, LPARAM)
{
    // The handle is looked up before CloseFrame, while the frame still exists, and stays null when
    // there is no background frame.
    HWND mainScreen = HWND();
    if (auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        if (CSerialFrame* background = mainFrame->GetBackgroundFrame())
            mainScreen = CWnd::GetSafeHwnd(background->GetDlgItem(AFX_IDW_PANE_FIRST));
    // The frame may be gone after this: only locals from here on.
    CloseFrame();
    // The message is posted rather than sent, so it is handled after this function has returned.
    if (mainScreen)
        ::PostMessage(mainScreen, WM_OPEN_ATTRIBUTES, 0, 0);
    return 0;
}

LRESULT CJournalFrame::OnBaseMessage(WPARAM, LPARAM) { return 0; }
