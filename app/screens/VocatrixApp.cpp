#include "VocatrixApp.h"

#include "BkgndFrame.h"
#include "FrameworkPictures.h"
#include "FrameworkResources.h"
#include "MainScreenPlaceholder.h"
#include "app/AppPaths.h"
#include "framework/MainFrame.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBoxPresenter.h"

// Shows the program's message boxes over the main window, with the tips of
// the toolbar out of the way.
class CVocatrixApp::Presenter : public IMessageBoxPresenter {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override
    {
        return CMessageBoxPresenter::Show(AfxGetMainWnd(), request.text, request.caption, request.type);
    }
    void HideTransientTips() override
    {
        if (auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
            mainFrame->HideToolbarTip();
    }
};

CVocatrixApp::CVocatrixApp() = default;

CVocatrixApp::~CVocatrixApp()
{
    SetStockBrushes(nullptr);
    if (m_pMessageBoxes && GetMessageBoxHandler() == m_pMessageBoxes.get())
        SetMessageBoxHandler(nullptr);
}

void CVocatrixApp::RegisterResources()
{
    RegisterFrameworkResources();
    RegisterFrameworkPictures();
}

BOOL CVocatrixApp::InitInstance()
{
    InitProgramFolder();
    RegisterResources();
    m_stockBrushes.CreateFonts();
    m_stockBrushes.CreateBrushes();
    SetStockBrushes(&m_stockBrushes);
    m_pPresenter = std::make_unique<Presenter>();
    m_pMessageBoxes = std::make_unique<CMessageBoxRoutine>(m_pPresenter.get());
    SetMessageBoxHandler(m_pMessageBoxes.get());
    InstallWaitCursorHook();

    CMainFrame* mainFrame = CreateMainWindow();
    if (!mainFrame)
        return FALSE;
    mainFrame->ShowWindow(SW_SHOW);
    mainFrame->UpdateWindow();
    return TRUE;
}

CMainFrame* CVocatrixApp::CreateMainWindow()
{
    auto* mainFrame = new CMainFrame;
    if (!mainFrame->LoadFrame(CMainFrame::kResourceId, WS_OVERLAPPEDWINDOW)) {
        delete mainFrame;
        return nullptr;
    }
    m_pMainWnd = mainFrame;
    mainFrame->SetWindowText("Vocatrix");

    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CMainScreenPlaceholder);
    auto* background = new CBkgndFrame;
    if (!background->LoadFrame(CMainFrame::kResourceId, WS_CHILD | WS_OVERLAPPEDWINDOW, mainFrame, &context)) {
        mainFrame->DestroyWindow();
        m_pMainWnd = nullptr;
        return nullptr;
    }
    mainFrame->SetBackgroundFrame(background);
    background->InitialUpdateFrame(nullptr, TRUE);
    background->ActivateFrame(SW_SHOWMAXIMIZED);
    return mainFrame;
}

BOOL CVocatrixApp::OnIdle(LONG lCount)
{
    const BOOL more = CWinApp::OnIdle(lCount);
    auto* mainFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    if (!mainFrame)
        return FALSE;
    return mainFrame->OnIdleHoverTip(lCount, more);
}

int CVocatrixApp::ExitInstance()
{
    SetStockBrushes(nullptr);
    return CWinApp::ExitInstance();
}
