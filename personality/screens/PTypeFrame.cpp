/*
 * Turns menu, toolbar, combo box and screen messages into work on one current test and on the
 * screen shown. m_strCurrentName is the key to that test: it finds the slot and the combo entry
 * and, compared with m_szActiveName, tells whether the test is active. SaveCurrentTest is the gate
 * before a switch, a new test, the summary and closing: -1 stops the action, while 0 and 1 let it
 * go on. A switch saves, loads, activates and then refreshes, in that order, because the hand-over
 * to the account takes its scores from the working copy. The screen commands go through
 * ShowScreen, which evaluates and saves when the user leaves the questions.
 */
#include "personality/screens/PTypeFrame.h"

#include <algorithm>
#include <cstring>

#include "framework/CurrentAccount.h"
#include "framework/FormViewEx.h"
#include "framework/MainFrame.h"
#include "framework/ToolbarSetups.h"
#include "personality/screens/AnswerDump.h"
#include "personality/screens/IntroViewPType.h"
#include "personality/screens/IntroViewPType2.h"
#include "personality/screens/OpenTestDlg.h"
#include "personality/screens/PTResults.h"
#include "personality/screens/PTTable.h"
#include "personality/screens/PTypeDlg.h"
#include "personality/screens/PTypeEnd.h"
#include "personality/screens/TestNameDlg.h"
#include "platform/base/Archive.h"
#include "platform/base/MessageBox.h"
#include "platform/base/WaitCursor.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/View.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CPTypeFrame, CSerialFrame)

BEGIN_MESSAGE_MAP(CPTypeFrame, CSerialFrame)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_PTYPE_BASE, OnBaseMessage)
    ON_MESSAGE(WM_PTYPE_SHOW_STYLE, OnShowStyle)
    ON_MESSAGE(WM_PTYPE_MODIFIED, OnTestModified)
    ON_MESSAGE(WM_PTYPE_EVALUATE, OnEvaluate)
    ON_COMMAND(ID_PTYPE_NEW, OnNew)
    ON_UPDATE_COMMAND_UI(ID_PTYPE_NEW, OnUpdateNotNewTest)
    ON_COMMAND(ID_PTYPE_OPEN, OnOpen)
    ON_UPDATE_COMMAND_UI(ID_PTYPE_OPEN, OnUpdateOpen)
    ON_COMMAND(ID_PTYPE_SAVE, OnSave)
    ON_UPDATE_COMMAND_UI(ID_PTYPE_SAVE, OnUpdateSave)
    ON_COMMAND(ID_PTYPE_RENAME, OnRename)
    ON_UPDATE_COMMAND_UI(ID_PTYPE_RENAME, OnUpdateNotNewTest)
    ON_COMMAND(ID_PTYPE_DELETE, OnDelete)
    ON_UPDATE_COMMAND_UI(ID_PTYPE_DELETE, OnUpdateDelete)
    ON_COMMAND(ID_PTYPE_CLOSE, OnCloseComponent)
    ON_COMMAND(ID_PTYPE_SAVE_ANSWERS, OnSaveAnswers)
    ON_CONTROL(CBN_SELCHANGE, ID_PTYPE_TEST_COMBO, OnTestComboSelChange)
    ON_COMMAND(ID_VIEW_PTYPE_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PTYPE_INTRO, OnUpdateViewIntro)
    ON_COMMAND(ID_VIEW_PTYPE_TEST_INTRO, OnViewTestIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PTYPE_TEST_INTRO, OnUpdateViewTestIntro)
    ON_COMMAND(ID_VIEW_PTYPE_QUESTIONS, OnViewQuestions)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PTYPE_QUESTIONS, OnUpdateViewQuestions)
    ON_COMMAND(ID_VIEW_PTYPE_RESULTS, OnViewResults)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PTYPE_RESULTS, OnUpdateViewResults)
    ON_COMMAND(ID_VIEW_PTYPE_TABLE, OnViewTable)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PTYPE_TABLE, OnUpdateViewTable)
    ON_COMMAND(ID_VIEW_PTYPE_SUMMARY, OnViewSummary)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PTYPE_SUMMARY, OnUpdateViewSummary)
    ON_COMMAND(ID_VIEW_PREV_SCREEN, OnPrevScreen)
    ON_COMMAND(ID_VIEW_NEXT_SCREEN, OnNextScreen)
END_MESSAGE_MAP()

namespace {

// Starts with two blanks because it is appended through %s to a finished sentence, as in "You
// missed question 5.  Please answer".
constexpr char kIncompleteTail[] = "  Please answer\nall the questions before evaluating the test.";

}   // namespace

CPTypeFrame::CPTypeFrame() : m_pAccount(GetCurrentAccount())
{
    SetFrameInfo(kFrameName, kDataFileName, kSaveNoun, kCloseCommand);
    // The array has no initializer in the class, so without this the first search for a gap would
    // read undefined values.
    std::fill(std::begin(m_nCurrentAnswers), std::end(m_nCurrentAnswers), kAnswerUnanswered);
    m_strCurrentName = kNewTestName;
}

CPTypeFrame::~CPTypeFrame() = default;

// ---------------------------------------------------------------------------
// The data file

void CPTypeFrame::Serialize(CArchive& ar) { CPTypeData::Serialize(ar); }

int CPTypeFrame::SerializeHeader(CArchive& ar)
{
    // The base class's part comes first in the file, then this component's fields; the result is
    // the byte count of both together.
    const int size = CSerialFrame::SerializeHeader(ar);
    return size + SerializeHeaderFields(ar);
}

void CPTypeFrame::InitNewData()
{
    // The whole file at once, so that a header-only save later always has
    // a body behind it.
    CPTypeData::InitNewData();
    SaveData(TRUE);
    CSerialFrame::InitNewData();
}

BOOL* CPTypeFrame::GetAutoTipFlag(CView* view)
{
    // The pointer leads into m_bAutoTips itself, so a change made through it changes this frame's
    // flag. A null view falls through to null.
    if (view && view->IsKindOf(RUNTIME_CLASS(CPTypeDlg)))
        return &m_bAutoTips[TIP_QUESTIONS];
    if (view && view->IsKindOf(RUNTIME_CLASS(CPTResults)))
        return &m_bAutoTips[TIP_RESULTS];
    if (view && view->IsKindOf(RUNTIME_CLASS(CPTTable)))
        return &m_bAutoTips[TIP_TYPE_TABLE];
    return nullptr;
}

int CPTypeFrame::FrameMessageBox(const char* text, UINT type) { return CSerialFrame::FrameMessageBox(text, type); }

void CPTypeFrame::OnActiveTestChanged()
{
    // The new active name goes into the file first; the hand-over then uses whatever scores the
    // working copy holds at this moment.
    SaveData(FALSE);
    ApplyActiveType();
}

void CPTypeFrame::ApplyActiveType()
{
    // The scores are the working copy's and are not looked up by the active name. Whoever makes a
    // test active must therefore have loaded or evaluated it first, or the account would get one
    // test's type with another's scores. Without an account there is no hand-over.
    if (m_pAccount)
        CPTypeData::ApplyActiveType(*m_pAccount, m_currentScores);
}

// ---------------------------------------------------------------------------
// The current test

BOOL CPTypeFrame::IsNewTest() const { return m_strCurrentName == kNewTestName; }

CPTypeTest* CPTypeFrame::FindCurrentTest() { return FindTestByName(m_strCurrentName); }

BOOL CPTypeFrame::IsCurrentTestActive() const { return m_strCurrentName == m_szActiveName; }

void CPTypeFrame::NewTest()
{
    // Prepares the working copy alone: no slot is taken until the first save. Any changes to the
    // previous test must be saved or discarded before this call, since its answers are overwritten
    // here.
    m_strCurrentName = kNewTestName;
    m_bTestModified = FALSE;
    // The empty type is what marks the copy as not evaluated; EvaluateTest and ShowScreen test for
    // it when the questions are not on screen.
    m_strCurrentType.Empty();
    std::fill(std::begin(m_nCurrentAnswers), std::end(m_nCurrentAnswers), kAnswerUnanswered);
    AddCurrentToCombo();
}

void CPTypeFrame::LoadCurrentTest()
{
    // A name without a slot, such as that of a new test, leaves the working copy as it is.
    const CPTypeTest* test = FindCurrentTest();
    if (!test)
        return;
    std::copy(std::begin(test->m_nAnswers), std::end(test->m_nAnswers), std::begin(m_nCurrentAnswers));
    m_strCurrentType = test->m_strTypeCode;
    m_timeCurrent = test->m_timeEvaluated;
    m_currentScores = test->m_scores;
}

void CPTypeFrame::InitCurrentTest()
{
    // Picks the test to start with: the active one if there is a usable active name, otherwise the
    // first saved one, otherwise a new one. The first saved test becomes current here without
    // becoming active.
    if (m_szActiveName[0] == 0 || IsXTypeActive()) {
        m_strCurrentName = FirstSavedTestName();
        if (m_strCurrentName.IsEmpty()) {
            NewTest();
            return;
        }
    } else {
        m_strCurrentName = m_szActiveName;
    }
    LoadCurrentTest();
}

int CPTypeFrame::SaveCurrentTest(BOOL askCancel, BOOL askSave)
{
    // An unmodified test needs no evaluation and no question to the user, so the slots stay
    // untouched and the call reports 1.
    if (!m_bTestModified) {
        SaveData(FALSE);
        return 1;
    }
    // A new test has no slot to write to, so it must get a name and a slot before the common part
    // below can find one.
    if (IsNewTest()) {
        if (IsNewData()) {
            // The user's first tests are named without asking.
            RemoveCurrentFromCombo(FALSE);
            // The blank entry was removed while its name was still the current one. Changing the
            // name first would leave that entry in the combo box.
            m_strCurrentName = DefaultTestName();
            CreateTest(m_strCurrentName);
        } else {
            CString name;
            // On OK the dialog loop has already created the slot, so this branch, unlike the one
            // above, does not call CreateTest itself.
            if (!AskNewTestName(name)) {
                // Without a Cancel choice the caller goes on regardless. The test stays new and
                // modified, with its answers in the working copy, so a later save can ask for a
                // name again.
                if (!askCancel)
                    return 1;
                if (FrameMessageBox("Changes to the new test will be lost.", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
                    return -1;
                m_bTestModified = FALSE;
                return 1;
            }
            RemoveCurrentFromCombo(FALSE);
            m_strCurrentName = name;
        }
        AddCurrentToCombo();
    } else if (askSave) {
        // AskSave gives 1 to save, 0 to discard and -1 to stop. With 0 the modified flag is
        // dropped, so the next call does not ask again; with -1 it stays set, as the changes are
        // still pending.
        const int answer = AskSave(m_strCurrentName, askCancel);
        if (answer == 0) {
            m_bTestModified = FALSE;
            SaveData(FALSE);
        }
        if (answer != 1)
            return answer;
    }

    if (CPTypeDlg* questions = GetQuestionScreen())
        questions->CopyRowsToAnswers(m_nCurrentAnswers);
    // Looked up only now, because a new test received its name and slot just above.
    CPTypeTest* slot = FindCurrentTest();
    if (!slot)
        return 1;
    // The answers go into the slot before the evaluation, so an incomplete test keeps what has
    // been answered so far.
    std::copy(std::begin(m_nCurrentAnswers), std::end(m_nCurrentAnswers), std::begin(slot->m_nAnswers));
    if (EvaluateTest()) {
        slot->m_timeEvaluated = m_timeCurrent;
        slot->m_strTypeCode = m_strCurrentType;
        slot->m_scores = m_currentScores;
    } else {
        // A test with a gap must not keep the type of an earlier, complete round of answers. If it
        // was the active test, the active name is cleared along with it.
        slot->m_strTypeCode.Empty();
        if (IsCurrentTestActive())
            SetActiveTest("");
    }
    ReconcileXType();
    // Writes the whole file, since answers and results in the slot have changed and not just the
    // header.
    SaveData(TRUE);
    if (IsCurrentTestActive())
        ApplyActiveType();
    SetActiveTest(m_strCurrentName);
    m_bTestModified = FALSE;
    return 1;
}

BOOL CPTypeFrame::AskNewTestName(CString& name)
{
    // Repeats until CreateTest accepts the name or the user cancels. The suggested name is set
    // afresh in each round, so a rejected entry is not offered again.
    for (;;) {
        CTestNameDlg dlg(this, "Save Test");
        dlg.m_strName = DefaultTestName();
        if (dlg.DoModal() != IDOK)
            return FALSE;
        if (CreateTest(dlg.m_strName)) {
            name = dlg.m_strName;
            return TRUE;
        }
    }
}

void CPTypeFrame::SelectTest(const char* name)
{
    // The results need an evaluated test, so while they are shown the choice is refused before
    // anything is saved or switched. A name without a slot is refused in the same way.
    if (IsShown(RUNTIME_CLASS(CPTResults))) {
        const CPTypeTest* test = FindTestByName(name);
        if (!test || !test->IsEvaluated()) {
            CString message;
            message.Format("Test '%s' is incomplete.%s", name, kIncompleteTail);
            FrameMessageBox(message, MB_OK);
            // The combo box already shows the name the user picked, so a refused switch has to put
            // the current name back.
            SelectCurrentInCombo();
            return;
        }
    }
    // Both 1 (saved) and 0 (discarded) let the switch go on; the working copy is replaced below in
    // either case.
    if (SaveCurrentTest(TRUE, TRUE) == -1) {
        SelectCurrentInCombo();
        return;
    }
    m_strCurrentName = name;
    m_bTestModified = FALSE;
    // Loaded before it becomes active, so that the hand-over gives the
    // account this test's scores with its type.
    LoadCurrentTest();
    SetActiveTest(m_strCurrentName);
    AfterTestSwitch();
}

void CPTypeFrame::AfterTestSwitch()
{
    SelectCurrentInCombo();
    // Reached when the last saved test has been deleted and a new one took its place. The
    // questions are the one screen that makes sense without saved answers.
    if (IsNewTest()) {
        ShowOrRefreshView(RUNTIME_CLASS(CPTypeDlg), FALSE, FALSE);
        return;
    }
    if (m_testCombo.GetSafeHwnd()) {
        // A new test that was left behind has no slot, so its blank entry would lead to nothing if
        // it were picked.
        const int blank = m_testCombo.FindStringExact(-1, kNewTestName);
        if (blank != CB_ERR)
            m_testCombo.DeleteString(static_cast<UINT>(blank));
    }
    LoadCurrentTest();
    // Passing the class of the view already shown makes ShowOrRefreshView redraw that screen with
    // the new test instead of changing screens. Without a view the questions open.
    CView* view = GetActiveView();
    ShowOrRefreshView(view ? view->GetRuntimeClass() : RUNTIME_CLASS(CPTypeDlg), IsShown(RUNTIME_CLASS(CPTypeEnd)),
                      TRUE);
}

BOOL CPTypeFrame::EvaluateTest()
{
    // Unsaved clicks exist in the rows of the question screen alone. On other screens there is
    // nothing newer to score, so the stored type answers the question.
    CPTypeDlg* questions = GetQuestionScreen();
    if (!questions)
        return !m_strCurrentType.IsEmpty();
    questions->CopyRowsToAnswers(m_nCurrentAnswers);
    // The leading :: is needed: without it the call would mean this method and not the free
    // function that does the scoring.
    return ::EvaluateTest(m_nCurrentAnswers, m_currentScores, m_strCurrentType, m_timeCurrent);
}

int CPTypeFrame::FirstUnansweredNumber() const
{
    const int* end = std::end(m_nCurrentAnswers);
    // The array counts from 0 and the user from 1: a first gap at index 4 gives question 5. No gap
    // leaves the search at the end and gives 0.
    const int* gap = std::find(std::begin(m_nCurrentAnswers), end, kAnswerUnanswered);
    return gap == end ? 0 : static_cast<int>(gap - std::begin(m_nCurrentAnswers)) + 1;
}

// ---------------------------------------------------------------------------
// Screens

BOOL CPTypeFrame::IsShown(const CRuntimeClass* viewClass) const
{
    const CView* view = GetActiveView();
    return view && view->IsKindOf(viewClass);
}

CPTypeDlg* CPTypeFrame::GetQuestionScreen() const { return dynamic_cast<CPTypeDlg*>(GetActiveView()); }
CPTResults* CPTypeFrame::GetResultsScreen() const { return dynamic_cast<CPTResults*>(GetActiveView()); }
CPTTable* CPTypeFrame::GetTableScreen() const { return dynamic_cast<CPTTable*>(GetActiveView()); }
CPTypeEnd* CPTypeFrame::GetSummaryScreen() const { return dynamic_cast<CPTypeEnd*>(GetActiveView()); }

void CPTypeFrame::ShowScreen(const CRuntimeClass* viewClass, BOOL lastScreen)
{
    // Asking for the screen already shown does nothing, not even a save.
    if (IsShown(viewClass))
        return;
    const bool toResults = viewClass == RUNTIME_CLASS(CPTResults);
    if (CPTypeDlg* questions = GetQuestionScreen()) {
        // This also copies the rows into the working copy, which FirstUnansweredNumber reads
        // further down. With question 5 unanswered, a move to the type table saves the incomplete
        // test and goes on, while a move to the results saves nothing, reports question 5 and
        // stays.
        const BOOL complete = EvaluateTest();
        if (!toResults || complete)
            SaveCurrentTest(FALSE, FALSE);
        if (toResults && !complete) {
            CString number;
            questions->GoToFirstUnanswered(&number);
            CString message;
            message.Format("You missed question %d.%s", FirstUnansweredNumber(), kIncompleteTail);
            FrameMessageBox(message, MB_OK);
            return;
        }
    } else {
        // The description windows belong to the screen being left, so they are closed before the
        // view is replaced.
        if (CPTResults* results = GetResultsScreen())
            results->CloseDescription();
        if (CPTTable* table = GetTableScreen())
            table->CloseDescriptions();
        // The results show an evaluated test only, from whichever screen
        // the user comes.
        if (toResults && m_strCurrentType.IsEmpty()) {
            // The name of a new test consists of blanks, so it gets a sentence that does not quote
            // it.
            CString message;
            if (IsNewTest())
                message.Format("You did not complete the test.%s", kIncompleteTail);
            else
                message.Format("Test '%s' is incomplete.%s", m_strCurrentName.GetString(), kIncompleteTail);
            FrameMessageBox(message, MB_OK);
            CWaitCursor wait;
            ShowOrRefreshView(RUNTIME_CLASS(CPTypeDlg), FALSE, FALSE);
            return;
        }
    }
    CWaitCursor wait;
    ShowOrRefreshView(viewClass, lastScreen, FALSE);
}

void CPTypeFrame::ShowOrRefreshView(const CRuntimeClass* viewClass, BOOL lastScreen, BOOL refresh)
{
    CView* view = GetActiveView();
    // A view of another kind is replaced, whatever refresh says; refresh matters only when the
    // wanted screen is already there.
    if (!view || !view->IsKindOf(viewClass)) {
        ShowView(viewClass, lastScreen);
        return;
    }
    if (refresh) {
        view->OnUpdate(nullptr, 1, nullptr);
        // Paints at once instead of waiting for the next paint message.
        view->UpdateWindow();
    }
}

void CPTypeFrame::StartHighlightTimer()
{
    // A window timer keeps firing until it is killed; EndHighlight kills it at the first tick,
    // which makes this a single period of 7 seconds.
    SetTimer(kHighlightTimer, kHighlightMillis);
    m_bTimerRunning = TRUE;
}

void CPTypeFrame::EndHighlight()
{
    // Timer ticks are delivered as they fall due and never wait in the
    // queue, so none is left to remove once the timer is killed.
    KillTimer(kHighlightTimer);
    m_bTimerRunning = FALSE;
    // The user may have moved to another screen in the meantime; then there is no mark to remove.
    if (CPTypeDlg* questions = GetQuestionScreen())
        questions->RemoveMark();
}

void CPTypeFrame::UpdateScreenCheck(CCmdUI* cmdUI, const CRuntimeClass* viewClass)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(IsShown(viewClass) ? 1 : 0);
}

void CPTypeFrame::OnViewIntro()
{
    // Choosing a screen directly ends an arranged return, so Previous Screen follows the normal
    // order again.
    ClearCompletionCallback();
    ShowScreen(RUNTIME_CLASS(CIntroViewPType));
}

void CPTypeFrame::OnViewTestIntro()
{
    ClearCompletionCallback();
    ShowScreen(RUNTIME_CLASS(CIntroViewPType2));
}

// The completion callback stays: stepping back from the questions still
// returns where the user came from.
void CPTypeFrame::OnViewQuestions() { ShowScreen(RUNTIME_CLASS(CPTypeDlg)); }

void CPTypeFrame::OnViewResults()
{
    ClearCompletionCallback();
    ShowScreen(RUNTIME_CLASS(CPTResults));
}

void CPTypeFrame::OnViewTable()
{
    ClearCompletionCallback();
    ShowScreen(RUNTIME_CLASS(CPTTable));
}

void CPTypeFrame::OnViewSummary()
{
    ClearCompletionCallback();
    // The summary lists the tests as saved.
    if (SaveCurrentTest(TRUE, TRUE) == -1)
        return;
    // After a save or a discard the modified flag is off, so the save ShowScreen makes when
    // leaving the questions does not ask a second time.
    ShowScreen(RUNTIME_CLASS(CPTypeEnd), TRUE);
}

void CPTypeFrame::OnUpdateViewIntro(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CIntroViewPType)); }
void CPTypeFrame::OnUpdateViewTestIntro(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CIntroViewPType2)); }
void CPTypeFrame::OnUpdateViewQuestions(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CPTypeDlg)); }
void CPTypeFrame::OnUpdateViewResults(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CPTResults)); }
void CPTypeFrame::OnUpdateViewTable(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CPTTable)); }
void CPTypeFrame::OnUpdateViewSummary(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CPTypeEnd)); }

void CPTypeFrame::OnPrevScreen()
{
    // Opened from elsewhere, or to show a style's questions: the callback
    // runs instead. It may close this frame, so it runs from a copy and
    // nothing of the frame is used afterwards.
    if (const CompletionCallback& callback = GetCompletionCallback()) {
        const CompletionCallback run = callback;
        run(this);
        return;
    }
    // The steps reuse the menu handlers, so their checks and saves apply here too. From the first
    // screen, going back closes the component.
    if (IsShown(RUNTIME_CLASS(CIntroViewPType)))
        CloseFrame();
    else if (IsShown(RUNTIME_CLASS(CIntroViewPType2)))
        OnViewIntro();
    else if (IsShown(RUNTIME_CLASS(CPTypeDlg)))
        OnViewTestIntro();
    else if (IsShown(RUNTIME_CLASS(CPTResults)))
        OnViewQuestions();
    else if (IsShown(RUNTIME_CLASS(CPTTable)))
        OnViewResults();
    else if (IsShown(RUNTIME_CLASS(CPTypeEnd)))
        OnViewTable();
}

void CPTypeFrame::OnNextScreen()
{
    // Mirrors the chain in OnPrevScreen; a new screen has to be added to both. From the questions
    // the step can be refused, as the results need a complete test.
    if (IsShown(RUNTIME_CLASS(CIntroViewPType)))
        OnViewTestIntro();
    else if (IsShown(RUNTIME_CLASS(CIntroViewPType2)))
        OnViewQuestions();
    else if (IsShown(RUNTIME_CLASS(CPTypeDlg)))
        OnViewResults();
    else if (IsShown(RUNTIME_CLASS(CPTResults)))
        OnViewTable();
    else if (IsShown(RUNTIME_CLASS(CPTTable)))
        OnViewSummary();
    else if (IsShown(RUNTIME_CLASS(CPTypeEnd)))
        CloseFrame();
}

// ---------------------------------------------------------------------------
// File commands

void CPTypeFrame::OnNew()
{
    // Checks for a free slot but does not reserve it. The save below cannot use it up, because New
    // is disabled while the current test is itself new.
    if (!FindFreeTest()) {
        FrameMessageBox("No more new tests allowed.\nDelete an old test first.", MB_OK);
        return;
    }
    if (SaveCurrentTest(TRUE, TRUE) == -1)
        return;
    NewTest();
    ShowOrRefreshView(RUNTIME_CLASS(CPTypeDlg), FALSE, TRUE);
}

void CPTypeFrame::OnOpen()
{
    COpenTestDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    const CString name = dlg.GetChosenName();
    // Choosing the current test again would only cause a needless save and reload.
    if (!name.IsEmpty() && name != m_strCurrentName)
        SelectTest(name);
}

void CPTypeFrame::OnSave()
{
    // There is no Cancel choice here, and the result is not needed: whatever the outcome, the
    // combo box is set to the current name afterwards.
    SaveCurrentTest(FALSE, TRUE);
    SelectCurrentInCombo();
}

void CPTypeFrame::OnRename()
{
    CPTypeTest* slot = FindCurrentTest();
    if (!slot)
        return;
    CString name;
    for (;;) {
        CTestNameDlg dlg(this, "Rename Test");
        if (dlg.DoModal() != IDOK)
            return;
        // The search covers this test's own slot as well, so entering its present name unchanged
        // also counts as in use.
        if (!FindTestByName(dlg.m_strName)) {
            name = dlg.m_strName;
            break;
        }
        FrameMessageBox(kNameInUseMessage, MB_OK);
    }
    // Only marked changed: the next save writes the new name.
    const BOOL wasActive = IsCurrentTestActive();
    // Must run while the old name is still current, as the entry is found by that name.
    RemoveCurrentFromCombo(FALSE);
    slot->m_strName = name;
    if (wasActive)
        SetActiveNameField(name);
    m_strCurrentName = name;
    AddCurrentToCombo();
    m_bTestModified = TRUE;
}

void CPTypeFrame::OnDelete()
{
    CPTypeTest* slot = FindCurrentTest();
    if (!slot)
        return;
    CString question;
    question.Format("Are you sure you want to delete '%s'?", m_strCurrentName.GetString());
    if (FrameMessageBox(question, MB_YESNO) != IDYES)
        return;
    const BOOL wasActive = IsCurrentTestActive();
    // From here on searches by name pass over this slot, so the fallback choices below cannot
    // return the deleted test.
    slot->m_strName.Empty();
    if (wasActive)
        SetActiveTest("");
    RemoveCurrentFromCombo(TRUE);
    // Comes after the combo entry is gone, because it replaces m_strCurrentName, by which that
    // entry was found.
    InitCurrentTest();
    SaveData(TRUE);
    // AfterTestSwitch does not refresh the questions when a new test takes over, so rows of the
    // deleted test would stay visible without this.
    if (CPTypeDlg* questions = GetQuestionScreen())
        questions->OnUpdate(nullptr, 1, nullptr);
    AfterTestSwitch();
}

void CPTypeFrame::OnSaveAnswers() { WriteAnswerDump(*this); }
void CPTypeFrame::OnUpdateSave(CCmdUI* cmdUI) { cmdUI->Enable(m_bTestModified); }
void CPTypeFrame::OnUpdateDelete(CCmdUI* cmdUI) { cmdUI->Enable(FindCurrentTest() != nullptr); }
// Shared by New and Rename: a test without a slot cannot be renamed, and a second new test cannot
// be started before the first is saved.
void CPTypeFrame::OnUpdateNotNewTest(CCmdUI* cmdUI) { cmdUI->Enable(!IsNewTest()); }
void CPTypeFrame::OnUpdateOpen(CCmdUI* cmdUI) { cmdUI->Enable(!FirstSavedTestName().IsEmpty()); }

void CPTypeFrame::SetActiveNameField(const char* name)
{
    // The copy below brings no terminator, so the field is zeroed first: "New" written over
    // "Second" would otherwise read "Newond". Stopping one byte short of the size keeps a final
    // zero even for a name that is too long.
    std::memset(m_szActiveName, 0, sizeof m_szActiveName);
    std::memcpy(m_szActiveName, name, strnlen(name, sizeof m_szActiveName - 1));
}

// ---------------------------------------------------------------------------
// The main toolbar and its test names

BOOL CPTypeFrame::SetupToolbar()
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!mainFrame)
        return FALSE;
    CComboBox* const combos[] = {&m_testCombo};
    return ApplyToolbarSetup(mainFrame->GetToolBar(), TOOLBAR_SETUP_PTYPE, this, combos);
}

void CPTypeFrame::OnViewChanged(CView* view)
{
    // The combo box may have no window yet. It is shown on the questions, results and type table;
    // a null view hides and disables it.
    if (m_testCombo.GetSafeHwnd()) {
        const bool tests =
            view && (view->IsKindOf(RUNTIME_CLASS(CPTypeDlg)) || view->IsKindOf(RUNTIME_CLASS(CPTResults)) ||
                     view->IsKindOf(RUNTIME_CLASS(CPTTable)));
        m_testCombo.ShowWindow(tests ? SW_SHOW : SW_HIDE);
        const auto* form = dynamic_cast<const CFormViewEx*>(view);
        m_testCombo.EnableWindow(form && form->HasFrameToolbarControls());
    }
    CSerialFrame::OnViewChanged(view);
}

void CPTypeFrame::HideToolbarControls()
{
    if (m_testCombo.GetSafeHwnd())
        m_testCombo.ShowWindow(SW_HIDE);
    CSerialFrame::HideToolbarControls();
}

void CPTypeFrame::InitToolbarControls()
{
    // Fills the list once, so names are not added twice. While the combo box has no window the
    // ready mark is not set, so a later call can still fill it.
    if (AreToolbarControlsReady() || !m_testCombo.GetSafeHwnd())
        return;
    SetToolbarControlsReady();
    for (const CPTypeTest& test : m_tests)
        if (test.IsUsed())
            m_testCombo.AddString(test.m_strName);
    m_testCombo.SelectStringExact(-1, m_strCurrentName);
}

void CPTypeFrame::AddCurrentToCombo()
{
    if (!m_testCombo.GetSafeHwnd())
        return;
    // Adding depends on the search, so calling this repeatedly for one test leaves one entry.
    if (m_testCombo.FindStringExact(-1, m_strCurrentName) == CB_ERR)
        m_testCombo.AddString(m_strCurrentName);
    m_testCombo.SelectStringExact(-1, m_strCurrentName);
}

void CPTypeFrame::RemoveCurrentFromCombo(BOOL selectFirst)
{
    if (!m_testCombo.GetSafeHwnd())
        return;
    // Finds the entry by the current name, so callers must call this before they change that name.
    const int index = m_testCombo.FindStringExact(-1, m_strCurrentName);
    if (index != CB_ERR)
        m_testCombo.DeleteString(static_cast<UINT>(index));
    const CString first = FirstSavedTestName();
    // Moves the selection in the combo box only; loading that test is left to the caller.
    if (selectFirst && !first.IsEmpty())
        m_testCombo.SelectStringExact(-1, first);
}

void CPTypeFrame::SelectCurrentInCombo()
{
    if (m_testCombo.GetSafeHwnd())
        m_testCombo.SelectStringExact(-1, m_strCurrentName);
}

void CPTypeFrame::OnTestComboSelChange()
{
    const int index = m_testCombo.GetCurSel();
    if (index == CB_ERR)
        return;
    CString name;
    m_testCombo.GetLBText(index, name);
    SetFocus();
    // Picking the name already shown must not start a switch, which could ask about saving.
    if (name != m_strCurrentName)
        SelectTest(name);
}

// ---------------------------------------------------------------------------
// Closing

BOOL CPTypeFrame::QueryClose()
{
    // The user chose to stay, so the frame remains open with the test unchanged.
    if (SaveCurrentTest(TRUE, TRUE) == -1)
        return FALSE;
    // The base version is named explicitly: this class's CloseFrame calls QueryClose, so an
    // unqualified call would recurse without end.
    CSerialFrame::CloseFrame();
    return TRUE;
}

void CPTypeFrame::CloseFrame()
{
    ClearCompletionCallback();
    if (CPTTable* table = GetTableScreen())
        table->CloseDescriptions();
    else if (CPTResults* results = GetResultsScreen())
        results->CloseDescription();
    // The result is not needed: if the user cancels, QueryClose has simply not closed the frame.
    QueryClose();
}

void CPTypeFrame::OnClose() { CloseFrame(); }

void CPTypeFrame::OnCloseComponent() { CloseFrame(); }

// ---------------------------------------------------------------------------
// Messages

int CPTypeFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // -1 makes window creation fail, so no test is set up for a frame that will not exist.
    if (CSerialFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    InitCurrentTest();
    return 0;
}

void CPTypeFrame::OnDestroy()
{
    // Does not go through EndHighlight, which would also reach for the question screen while the
    // window is being destroyed.
    KillTimer(kHighlightTimer);
    m_bTimerRunning = FALSE;
    CSerialFrame::OnDestroy();
}

void CPTypeFrame::OnTimer(UINT_PTR nIDEvent)
{
    CSerialFrame::OnTimer(nIDEvent);
    EndHighlight();
}

LRESULT CPTypeFrame::OnBaseMessage(WPARAM, LPARAM) { return 0; }

LRESULT CPTypeFrame::OnShowStyle(WPARAM wParam, LPARAM)
{
    CWaitCursor wait;
    ShowOrRefreshView(RUNTIME_CLASS(CPTypeDlg), FALSE, FALSE);
    // The screen must be in place first, as the style is shown by the question view itself.
    if (CPTypeDlg* questions = GetQuestionScreen())
        questions->ShowStyle(static_cast<int>(wParam));
    // Set after the screen change. Running it calls OnViewResults, which clears this same
    // callback, so it works for one step back; OnPrevScreen runs a copy for that reason too.
    SetCompletionCallback([](CSerialFrame* frame) {
        if (auto* self = dynamic_cast<CPTypeFrame*>(frame))
            self->OnViewResults();
    });
    return 0;
}

LRESULT CPTypeFrame::OnTestModified(WPARAM, LPARAM)
{
    m_bTestModified = TRUE;
    SetModified(TRUE);
    // An answer ends the band early instead of letting it run its full time.
    if (m_bTimerRunning)
        EndHighlight();
    // The last answer given: Page Down has nothing left to find.
    if (CPTypeDlg* questions = GetQuestionScreen(); questions && questions->AllAnswered())
        questions->PositionPageDown();
    return 0;
}

LRESULT CPTypeFrame::OnEvaluate(WPARAM, LPARAM)
{
    // Takes the same path as the Results command, so with unanswered questions the user gets the
    // message and stays on the questions.
    OnViewResults();
    return 0;
}
