#include "personality/screens/PTypeFrame.h"

#include <algorithm>

#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "framework/ToolbarSetups.h"
#include "personality/screens/AnswerDump.h"
#include "personality/screens/IntroViewPType.h"
#include "personality/screens/IntroViewPType2.h"
#include "personality/screens/PTResults.h"
#include "personality/screens/PTTable.h"
#include "personality/screens/PTypeDlg.h"
#include "personality/screens/PTypeEnd.h"
#include "platform/base/Archive.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/View.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CPTypeFrame, CSerialFrame)

BEGIN_MESSAGE_MAP(CPTypeFrame, CSerialFrame)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_PTYPE_BASE, OnBaseMessage)
    ON_COMMAND(ID_PTYPE_CLOSE, OnCloseComponent)
    ON_COMMAND(ID_PTYPE_SAVE_ANSWERS, OnSaveAnswers)
    ON_COMMAND(ID_VIEW_PTYPE_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PTYPE_INTRO, OnUpdateViewIntro)
    ON_COMMAND(ID_VIEW_PTYPE_TEST_INTRO, OnViewTestIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PTYPE_TEST_INTRO, OnUpdateViewTestIntro)
    ON_COMMAND(ID_VIEW_PREV_SCREEN, OnPrevScreen)
    ON_COMMAND(ID_VIEW_NEXT_SCREEN, OnNextScreen)
END_MESSAGE_MAP()

CPTypeFrame::CPTypeFrame() : m_pAccount(GetCurrentAccount())
{
    SetFrameInfo(kFrameName, kDataFileName, kSaveNoun, kCloseCommand);
    std::fill(std::begin(m_nCurrentAnswers), std::end(m_nCurrentAnswers), kAnswerUnanswered);
    m_strCurrentName = kNewTestName;
}

CPTypeFrame::~CPTypeFrame() = default;

// ---------------------------------------------------------------------------
// The data file

void CPTypeFrame::Serialize(CArchive& ar) { CPTypeData::Serialize(ar); }

int CPTypeFrame::SerializeHeader(CArchive& ar)
{
    const int size = CSerialFrame::SerializeHeader(ar);
    return size + SerializeHeaderFields(ar);
}

void CPTypeFrame::InitNewData()
{
    CPTypeData::InitNewData();
    SaveData(TRUE);
    CSerialFrame::InitNewData();
}

BOOL* CPTypeFrame::GetAutoTipFlag(CView* view)
{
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
    SaveData(FALSE);
    ApplyActiveType();
}

void CPTypeFrame::ApplyActiveType()
{
    if (m_pAccount)
        CPTypeData::ApplyActiveType(*m_pAccount, m_currentScores);
}

// ---------------------------------------------------------------------------
// The current test

BOOL CPTypeFrame::IsNewTest() const { return m_strCurrentName == kNewTestName; }

CPTypeTest* CPTypeFrame::FindCurrentTest() { return FindTestByName(m_strCurrentName); }

void CPTypeFrame::NewTest()
{
    m_strCurrentName = kNewTestName;
    m_bTestModified = FALSE;
    m_strCurrentType.Empty();
    std::fill(std::begin(m_nCurrentAnswers), std::end(m_nCurrentAnswers), kAnswerUnanswered);
}

void CPTypeFrame::LoadCurrentTest()
{
    const CPTypeTest* test = FindCurrentTest();
    if (!test)
        return;
    std::copy(std::begin(test->m_nAnswers), std::end(test->m_nAnswers), std::begin(m_nCurrentAnswers));
    m_strCurrentType = test->m_strTypeCode;
    m_timeCurrent = test->m_timeEvaluated;
    m_currentScores = test->m_scores;
}

void CPTypeFrame::InitCurrentTest() {}

int CPTypeFrame::SaveCurrentTest(BOOL askCancel, BOOL askSave)
{
    (void)askCancel;
    (void)askSave;
    return 1;
}

void CPTypeFrame::SelectTest(const char* name) { (void)name; }

void CPTypeFrame::AfterTestSwitch() {}

BOOL CPTypeFrame::EvaluateTest() { return !m_strCurrentType.IsEmpty(); }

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
    ShowOrRefreshView(viewClass, lastScreen, FALSE);
}

void CPTypeFrame::ShowOrRefreshView(const CRuntimeClass* viewClass, BOOL lastScreen, BOOL refresh)
{
    CView* view = GetActiveView();
    if (!view || !view->IsKindOf(viewClass)) {
        ShowView(viewClass, lastScreen);
        return;
    }
    if (refresh) {
        view->OnUpdate(nullptr, 1, nullptr);
        view->UpdateWindow();
    }
}

void CPTypeFrame::StartHighlightTimer() { m_bTimerRunning = TRUE; }

void CPTypeFrame::EndHighlight() { m_bTimerRunning = FALSE; }

void CPTypeFrame::UpdateScreenCheck(CCmdUI* cmdUI, const CRuntimeClass* viewClass)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(IsShown(viewClass) ? 1 : 0);
}

void CPTypeFrame::OnViewIntro()
{
    ClearCompletionCallback();
    ShowScreen(RUNTIME_CLASS(CIntroViewPType));
}

void CPTypeFrame::OnViewTestIntro()
{
    ClearCompletionCallback();
    ShowScreen(RUNTIME_CLASS(CIntroViewPType2));
}

void CPTypeFrame::OnViewQuestions() {}
void CPTypeFrame::OnViewResults() {}
void CPTypeFrame::OnViewTable() {}
void CPTypeFrame::OnViewSummary() {}

void CPTypeFrame::OnUpdateViewIntro(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CIntroViewPType)); }
void CPTypeFrame::OnUpdateViewTestIntro(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CIntroViewPType2)); }
void CPTypeFrame::OnUpdateViewQuestions(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CPTypeDlg)); }
void CPTypeFrame::OnUpdateViewResults(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CPTResults)); }
void CPTypeFrame::OnUpdateViewTable(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CPTTable)); }
void CPTypeFrame::OnUpdateViewSummary(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CPTypeEnd)); }

void CPTypeFrame::OnPrevScreen()
{
    if (IsShown(RUNTIME_CLASS(CIntroViewPType)))
        CloseFrame();
    else if (IsShown(RUNTIME_CLASS(CIntroViewPType2)))
        OnViewIntro();
}

void CPTypeFrame::OnNextScreen()
{
    if (IsShown(RUNTIME_CLASS(CIntroViewPType)))
        OnViewTestIntro();
}

// ---------------------------------------------------------------------------
// File commands

void CPTypeFrame::OnNew() {}
void CPTypeFrame::OnOpen() {}
void CPTypeFrame::OnSave() {}
void CPTypeFrame::OnRename() {}
void CPTypeFrame::OnDelete() {}
void CPTypeFrame::OnSaveAnswers() { WriteAnswerDump(*this); }
void CPTypeFrame::OnUpdateSave(CCmdUI* cmdUI) { cmdUI->Enable(m_bTestModified); }
void CPTypeFrame::OnUpdateDelete(CCmdUI* cmdUI) { cmdUI->Enable(FindCurrentTest() != nullptr); }
void CPTypeFrame::OnUpdateNotNewTest(CCmdUI* cmdUI) { cmdUI->Enable(!IsNewTest()); }
void CPTypeFrame::OnUpdateOpen(CCmdUI* cmdUI) { cmdUI->Enable(!FirstSavedTestName().IsEmpty()); }

// ---------------------------------------------------------------------------
// The main toolbar and closing

BOOL CPTypeFrame::SetupToolbar()
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!mainFrame)
        return FALSE;
    return ApplyToolbarSetup(mainFrame->GetToolBar(), TOOLBAR_SETUP_PTYPE, this);
}

void CPTypeFrame::OnViewChanged(CView* view) { CSerialFrame::OnViewChanged(view); }
void CPTypeFrame::HideToolbarControls() { CSerialFrame::HideToolbarControls(); }
void CPTypeFrame::InitToolbarControls() {}
void CPTypeFrame::AddCurrentToCombo() {}
void CPTypeFrame::RemoveCurrentFromCombo(BOOL selectFirst) { (void)selectFirst; }
void CPTypeFrame::SelectCurrentInCombo() {}
void CPTypeFrame::OnTestComboSelChange() {}

BOOL CPTypeFrame::QueryClose()
{
    if (SaveCurrentTest(TRUE, TRUE) == -1)
        return FALSE;
    CSerialFrame::CloseFrame();
    return TRUE;
}

void CPTypeFrame::CloseFrame()
{
    ClearCompletionCallback();
    QueryClose();
}

void CPTypeFrame::OnClose() { CloseFrame(); }

void CPTypeFrame::OnCloseComponent() { CloseFrame(); }

int CPTypeFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) { return CSerialFrame::OnCreate(lpCreateStruct); }
void CPTypeFrame::OnDestroy() { CSerialFrame::OnDestroy(); }
void CPTypeFrame::OnTimer(UINT_PTR nIDEvent) { (void)nIDEvent; }
LRESULT CPTypeFrame::OnBaseMessage(WPARAM, LPARAM) { return 0; }
LRESULT CPTypeFrame::OnShowStyle(WPARAM, LPARAM) { return 0; }
LRESULT CPTypeFrame::OnTestModified(WPARAM, LPARAM) { return 0; }
LRESULT CPTypeFrame::OnEvaluate(WPARAM, LPARAM) { return 0; }
