#include "analyzer/screens/JournalFrame.h"

#include "analyzer/screens/IntroViewJournal.h"
#include "analyzer/screens/JournalAnalysis.h"
#include "analyzer/screens/JournalView.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "framework/ToolbarSetups.h"
#include "platform/base/Archive.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/View.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CJournalFrame, CSerialFrame)

BEGIN_MESSAGE_MAP(CJournalFrame, CSerialFrame)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_JOURNAL_BASE, OnBaseMessage)
    ON_COMMAND(ID_JOURNAL_CLOSE, OnCloseComponent)
    ON_COMMAND(ID_VIEW_JOURNAL_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_JOURNAL_INTRO, OnUpdateViewIntro)
    ON_COMMAND(ID_VIEW_PREV_SCREEN, OnPrevScreen)
    ON_COMMAND(ID_VIEW_NEXT_SCREEN, OnNextScreen)
END_MESSAGE_MAP()

CJournalFrame::CJournalFrame() : m_pAccount(GetCurrentAccount())
{
    SetFrameInfo(kFrameName, kDataFileName, kSaveNoun, kCloseCommand);
}

CJournalFrame::~CJournalFrame() = default;

// ---------------------------------------------------------------------------
// The data file

void CJournalFrame::Serialize(CArchive& ar) { CJournal::Serialize(ar); }

int CJournalFrame::SerializeHeader(CArchive& ar)
{
    const int size = CSerialFrame::SerializeHeader(ar);
    return size + SerializeTipFlags(ar);
}

void CJournalFrame::InitNewData()
{
    CJournal::InitNewData();
    CSerialFrame::InitNewData();
}

BOOL* CJournalFrame::GetAutoTipFlag(CView* view)
{
    if (view && view->IsKindOf(RUNTIME_CLASS(CJournalView)))
        return &m_bEntriesTip;
    if (view && view->IsKindOf(RUNTIME_CLASS(CJournalAnalysis)))
        return &m_bAnalysisTip;
    return nullptr;
}

int CJournalFrame::SaveModified(BOOL allowCancel) { return CSerialFrame::SaveModified(allowCancel); }

// ---------------------------------------------------------------------------
// Pages

void CJournalFrame::SetPageDate(int year, int month, int day)
{
    CJournal::SetPageDate(year, month, day);
    UpdateCaption();
}

void CJournalFrame::RestorePageDate() { CJournal::RestorePageDate(); }

BOOL CJournalFrame::UpdateCaption() { return FALSE; }

void CJournalFrame::FillDateCombos(int year, int month, int day)
{
    (void)year;
    (void)month;
    (void)day;
}

void CJournalFrame::GoToDate(int year, int month, int day) { FillDateCombos(year, month, day); }

BOOL CJournalFrame::StepPage(BOOL backwards, BOOL test)
{
    (void)backwards;
    (void)test;
    return FALSE;
}

void CJournalFrame::NewPage() {}

void CJournalFrame::DeletePage() {}

BOOL CJournalFrame::IsTodayPage() const
{
    int year = 0;
    int month = 0;
    int day = 0;
    GetToday(year, month, day);
    return GetYear() == year && GetMonth() == month && GetDay() == day;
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
    if (IsShown(viewClass))
        return;
    ShowView(viewClass, lastScreen);
}

void CJournalFrame::UpdateScreenCheck(CCmdUI* cmdUI, const CRuntimeClass* viewClass)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(IsShown(viewClass) ? 1 : 0);
}

void CJournalFrame::OnViewIntro() { ShowJournalScreen(RUNTIME_CLASS(CIntroViewJournal), FALSE); }
void CJournalFrame::OnViewEntries() {}
void CJournalFrame::OnViewAnalysis() {}
void CJournalFrame::OnUpdateViewIntro(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CIntroViewJournal)); }
void CJournalFrame::OnUpdateViewEntries(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CJournalView)); }
void CJournalFrame::OnUpdateViewAnalysis(CCmdUI* cmdUI) { UpdateScreenCheck(cmdUI, RUNTIME_CLASS(CJournalAnalysis)); }

void CJournalFrame::OnPrevScreen()
{
    if (IsShown(RUNTIME_CLASS(CIntroViewJournal)))
        CloseFrame();
}

void CJournalFrame::OnNextScreen() {}

void CJournalFrame::OnYearChange() {}
void CJournalFrame::OnMonthChange() {}
void CJournalFrame::OnDayChange() {}

// ---------------------------------------------------------------------------
// The main toolbar, saving and closing

BOOL CJournalFrame::SetupToolbar()
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!mainFrame)
        return FALSE;
    return ApplyToolbarSetup(mainFrame->GetToolBar(), TOOLBAR_SETUP_ANALYZER, this);
}

void CJournalFrame::OnViewChanged(CView* view) { CSerialFrame::OnViewChanged(view); }
void CJournalFrame::HideToolbarControls() { CSerialFrame::HideToolbarControls(); }
void CJournalFrame::InitToolbarControls() {}

void CJournalFrame::OnSave() { SaveModified(FALSE); }
void CJournalFrame::OnUpdateSave(CCmdUI* cmdUI) { cmdUI->Enable(IsModified()); }

BOOL CJournalFrame::QueryClose()
{
    if (SaveModified(TRUE) == -1)
        return FALSE;
    RemoveAllPages();
    CSerialFrame::CloseFrame();
    return TRUE;
}

void CJournalFrame::CloseFrame() { QueryClose(); }
void CJournalFrame::OnClose() { CloseFrame(); }
void CJournalFrame::OnCloseComponent() { QueryClose(); }

LRESULT CJournalFrame::OnRateAttributes(WPARAM, LPARAM) { return 0; }
LRESULT CJournalFrame::OnBaseMessage(WPARAM, LPARAM) { return 0; }
