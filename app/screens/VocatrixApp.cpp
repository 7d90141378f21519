#include "VocatrixApp.h"

#include "AboutDlg.h"
#include "AdminDlg.h"
#include "BkgndFrame.h"
#include "ProductSupportDlg.h"
#include "ShellResources.h"
#include "app/CareerDatabase.h"
#include "framework/PointingCursor.h"
#include "FrameworkPictures.h"
#include "FrameworkResources.h"
#include "MainScreenPlaceholder.h"
#include "app/AppPaths.h"
#include "platform/base/Registry.h"
#include "platform/base/ResourceTables.h"
#include "framework/BrowserServices.h"
#include "framework/MainFrame.h"
#include "platform/ui/DeferredMsgQueue.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBoxPresenter.h"
#include "platform/ui/Screen.h"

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

// The commands the application itself takes.
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_PRODUCT_SUPPORT = 32773;
constexpr UINT ID_USER_ADMINISTRATION = 33097;

BEGIN_MESSAGE_MAP(CVocatrixApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_PRODUCT_SUPPORT, OnProductSupport)
    ON_COMMAND(ID_USER_ADMINISTRATION, OnAdministration)
    ON_UPDATE_COMMAND_UI(ID_USER_ADMINISTRATION, OnUpdateAdministration)
END_MESSAGE_MAP()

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
    RegisterShellResources();
    RegisterFrameworkPictures();
    RegisterPointingCursor();
}

namespace {

// The string of the message that tells the user the program cannot get
// hold of what it needs, with %1 naming what.
void ReportSystemProblem(const char* what)
{
    CString text = LoadResourceString(CVocatrixApp::kSystemProblemString);
    text.Replace("%1", what);
    AfxMessageBox(text, MB_OK, CVocatrixApp::kSystemProblemString);
}

}  // namespace

BOOL CVocatrixApp::InitInstance()
{
    InitProgramFolder();
    RegConfigureDefaultLocations(GetProgramFolder());
    RegisterResources();
    m_pPresenter = std::make_unique<Presenter>();
    m_pMessageBoxes = std::make_unique<CMessageBoxRoutine>(m_pPresenter.get());
    SetMessageBoxHandler(m_pMessageBoxes.get());

    switch (m_instanceLock.Acquire(GetProgramFolder(), [] { ActivateMainWindow(); })) {
    case CInstanceLock::Result::Acquired:
        break;
    case CInstanceLock::Result::HeldElsewhere:
        ActivateOtherInstance();
        return FALSE;
    case CInstanceLock::Result::Failed:
        ReportSystemProblem("InstanceLock");
        return FALSE;
    }

    RECT workArea{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    m_options.LoadOptions(workArea);
    if (!ReadInstallation(&m_strOohBaseUrl))
        return FALSE;
    if (!RegisterBrowserSettings())
        return FALSE;
    g_bDeferredMsgQueueActive = FALSE;

    m_stockBrushes.CreateFonts();
    m_stockBrushes.CreateBrushes();
    SetStockBrushes(&m_stockBrushes);
    InstallWaitCursorHook();

    CMainFrame* mainFrame = CreateMainWindow();
    if (!mainFrame)
        return FALSE;
    mainFrame->ShowWindow(m_options.m_bMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    mainFrame->UpdateWindow();
    return TRUE;
}

void CVocatrixApp::OpenLocalPage(const char* fileName) { ::OpenLocalPage(fileName, CWnd::GetSafeHwnd(m_pMainWnd)); }

BOOL CVocatrixApp::RegisterBrowserSettings() { return ::RegisterBrowserSettings(); }

void CVocatrixApp::ActivateOtherInstance()
{
    if (!CInstanceLock::RequestActivation(GetProgramFolder()))
        ReportSystemProblem("Window");
}

CMainFrame* CVocatrixApp::CreateMainWindow()
{
    auto* mainFrame = new CMainFrame;
    m_frameOptions.rcFrame = m_options.m_rcFrame;
    m_frameOptions.bMaximized = m_options.m_bMaximized;
    mainFrame->SetOptions(&m_frameOptions);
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

void CVocatrixApp::OnAppAbout()
{
    CAboutDlg dialog(GetCareerDbVersion(), m_pMainWnd);
    dialog.DoModal();
}

void CVocatrixApp::OnProductSupport()
{
    CProductSupportDlg dialog(m_pMainWnd);
    dialog.DoModal();
}

void CVocatrixApp::OnAdministration()
{
    if (!m_bAdministrator)
        return;
    CAdminDlg dialog(m_options, m_pMainWnd);
    dialog.DoModal();
}

void CVocatrixApp::OnUpdateAdministration(CCmdUI* cmdUI) { cmdUI->Enable(m_bAdministrator); }

int CVocatrixApp::ExitInstance()
{
    if (m_options.WereLoaded()) {
        m_options.m_rcFrame = m_frameOptions.rcFrame;
        m_options.m_bMaximized = m_frameOptions.bMaximized;
        m_options.SaveOptions();
    }
    m_instanceLock.Release();
    SetStockBrushes(nullptr);
    return CWinApp::ExitInstance();
}
