/*
 * Starts the program, logs users in and out, and shuts it down. InitInstance prepares folders,
 * resources and message boxes, takes the instance lock, loads the options, builds templates and
 * launchers, opens the main window and then runs Login. Login repeats its dialog until OpenAccount
 * has made a document the current account and attached it to the main view, or the user gives up.
 * The launchers reach Login through a function set in CreateTemplates. ExitInstance saves the
 * options and releases what start-up took, and the destructor withdraws the global pointers into
 * this object.
 */
#include "app/screens/VocatrixApp.h"

#include <cstdio>
#include <cstring>

#include "app/AccountDoc.h"
#include "app/AppPaths.h"
#include "app/CareerDatabase.h"
#include "app/HandbookBaseUrl.h"
#include "app/UserInfo.h"
#include "app/UserRecord.h"
#include "app/screens/AboutDlg.h"
#include "app/screens/AdminDlg.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/BkgndView.h"
#include "app/screens/MultiDocTemplateEx.h"
#include "app/screens/ProductSupportDlg.h"
#include "app/screens/TestLauncher.h"
#include "app/screens/UserLoginDlg.h"
#include "app/screens/WelcomeMsgDlg.h"
#include "framework/BrowserServices.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "framework/PointingCursor.h"
#include "framework/PrintFolderSetting.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "generated/ShellResources.h"
#include "platform/base/File.h"
#include "platform/base/Registry.h"
#include "platform/base/ResourceTables.h"
#include "platform/base/WaitCursor.h"
#include "platform/ui/core/DeferredMsgQueue.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/desktop/SessionEnd.h"
#include "platform/ui/dialogs/MessageBoxPresenter.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/help/HelpViewer.h"
#include "resources/AnalyzerIds.h"
#include "resources/AttributesIds.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"
#include "resources/PersonalityIds.h"
#include "resources/PlaneIds.h"

// Shows the program's message boxes over the active modal dialog or the
// main window, with the tips of the toolbar out of the way. A handler
// that was in place before the program started (a script that answers the
// boxes) gets them instead, once the program's rules are applied.
class CVocatrixApp::Presenter : public IMessageBoxPresenter {
public:
    // The outer handler is borrowed and may be null, in which case the boxes are shown on screen.
    explicit Presenter(IMessageBoxHandler* outer) : m_pOuter(outer) {}
    int ShowMessageBox(const MessageBoxRequest& request) override
    {
        if (m_pOuter)
            return m_pOuter->DoMessageBox(request.text, request.type, request.helpId);
        return CMessageBoxPresenter::Show(nullptr, request.text, request.caption, request.type);
    }
    void HideTransientTips() override
    {
        if (auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
            mainFrame->HideToolbarTip();
    }

private:
    IMessageBoxHandler* m_pOuter;
};

BEGIN_MESSAGE_MAP(CVocatrixApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_PRODUCT_SUPPORT, OnProductSupport)
    ON_COMMAND(ID_USER_ADMINISTRATION, OnAdministration)
    ON_UPDATE_COMMAND_UI(ID_USER_ADMINISTRATION, OnUpdateAdministration)
    // The framework's help commands. Help Topics stands in every menu
    // beside Index; it opens the contents, as the default help does.
    ON_COMMAND(ID_HELP, OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
    ON_COMMAND(ID_HELP_INDEX, OnHelpIndex)
    ON_COMMAND(ID_HELP_FINDER, OnHelpFinder)
    ON_COMMAND(ID_HELP_USING, OnHelpUsing)
    ON_COMMAND(ID_DEFAULT_HELP, OnHelpFinder)
END_MESSAGE_MAP()

CVocatrixApp::CVocatrixApp() = default;

CVocatrixApp::~CVocatrixApp()
{
    // The launcher array is process-wide, so a slot is cleared just when it still holds this
    // object's launcher and would otherwise dangle.
    for (int i = 0; i < LAUNCHER_COUNT; ++i)
        if (CTestLauncher::Get(i) == m_launchers[static_cast<std::size_t>(i)].get())
            CTestLauncher::Set(i, nullptr);
    // The stored function captures this object and must not outlive it.
    CTestLauncher::SetLoginFunction(nullptr);
    SetStockBrushes(nullptr);
    RemoveHelpViewer();
    if (m_pMessageBoxes && GetMessageBoxHandler() == m_pMessageBoxes.get())
        SetMessageBoxHandler(nullptr);
}

void CVocatrixApp::RegisterResources()
{
    RegisterFrameworkResources();
    RegisterShellResources();
    RegisterFrameworkPictures();
    RegisterPointingCursor();
    CBkgndView::RegisterResources();
    CTestLauncher::RegisterResources();
}

namespace {

// The string of the message that tells the user the program cannot get
// hold of what it needs, with %1 naming what.
void ReportSystemProblem(const char* what)
{
    CString text = LoadResourceString(CVocatrixApp::kSystemProblemString);
    // The placeholder is replaced before display, and the string's id also serves as the help id
    // of the box.
    text.Replace("%1", what);
    AfxMessageBox(text, MB_OK, CVocatrixApp::kSystemProblemString);
}

}   // namespace

BOOL CVocatrixApp::InitInstance()
{
    InitProgramFolder();
    RegConfigureDefaultLocations(GetProgramFolder());
    // Comes before anything that can put up a box: even the report of a failed lock takes its text
    // from the registered resources.
    RegisterResources();
    InstallHelpViewer(GetProgramPath(kHelpFolder, TRUE), kHelpTitle);
    // The handler in place is fetched before SetMessageBoxHandler replaces it. Fetched afterwards,
    // it would be the program's own, and the presenter would end up calling itself.
    m_pPresenter = std::make_unique<Presenter>(GetMessageBoxHandler());
    m_pMessageBoxes = std::make_unique<CMessageBoxRoutine>(m_pPresenter.get());
    SetMessageBoxHandler(m_pMessageBoxes.get());

    // Taken after the message boxes are set up, because a failure is reported through them, and
    // before the options are loaded, so that a second start never gets as far as reading or saving
    // them.
    switch (m_instanceLock.Acquire(GetProgramFolder(), [] { ActivateMainWindow(); })) {
    case CInstanceLock::Result::Acquired: break;
    case CInstanceLock::Result::HeldElsewhere: ActivateOtherInstance(); return FALSE;
    case CInstanceLock::Result::Failed:
        // The box speaks to the user; whoever sets up the installation
        // needs the file and the reason.
        std::fprintf(stderr, "vocatrix: cannot lock %s: %s\n", CInstanceLock::LockFilePath(GetProgramFolder()).c_str(),
                     std::strerror(m_instanceLock.GetError()));
        ReportSystemProblem("InstanceLock");
        return FALSE;
    }

    RECT workArea{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    m_options.LoadOptions(workArea);
    // The exit writes back what the frame holds; a start-up that ends
    // before the frame exists writes the options as they were loaded.
    m_frameOptions.rcFrame = m_options.m_rcFrame;
    m_frameOptions.bMaximized = m_options.m_bMaximized;
    CString oohBaseUrl;
    if (!ReadInstallation(&oohBaseUrl))
        return FALSE;
    SetOohBaseUrl(oohBaseUrl);
    UseInstallationPrintFolder();
    if (!RegisterBrowserSettings())
        return FALSE;
    g_bDeferredMsgQueueActive = FALSE;

    // The launchers have to exist before CreateMainWindow, which opens the main screen through one
    // of them.
    CreateTemplates();
    m_stockBrushes.CreateFonts();
    m_stockBrushes.CreateBrushes();
    SetStockBrushes(&m_stockBrushes);
    InstallWaitCursorHook();

    CMainFrame* mainFrame = CreateMainWindow();
    if (!mainFrame)
        return FALSE;
    // The desktop session's end closes the program as closing its main
    // window does.
    CSessionEnd::Install([] {
        CWnd* mainWnd = AfxGetMainWnd();
        // Without a main window nothing objects to the end of the session; otherwise the window's
        // answer decides.
        return !mainWnd || mainWnd->SendMessage(WM_QUERYENDSESSION) ? TRUE : FALSE;
    });
    mainFrame->ShowWindow(m_options.m_bMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    // Painted now, so that the login dialog appears over a finished window instead of an empty
    // one.
    mainFrame->UpdateWindow();
    if (m_pMainView)
        m_pMainView->UpdateWindow();

    // A login that the session's end stopped leaves the close to the
    // program's loop, which ends the program as a close does.
    if (!Login())
        return CSessionEnd::IsEnding() ? TRUE : FALSE;
    {
        // The block ends the wait cursor before the welcome message is shown.
        CWaitCursor wait;
        if (!LoadCareerDatabase())
            return FALSE;
        PrepareCareerData();
    }
    ShowWelcomeMessage();
    return TRUE;
}

void CVocatrixApp::CreateTemplates()
{
    auto mainTemplate = std::make_unique<CMultiDocTemplate>(CMainFrame::kResourceId, RUNTIME_CLASS(CAccountDoc),
                                                            RUNTIME_CLASS(CBkgndFrame), RUNTIME_CLASS(CBkgndView));
    // This template creates the account documents, while the launchers' templates make frames on
    // an account that is already open. The plain pointer stays valid because m_templates owns the
    // object.
    m_pMainTemplate = mainTemplate.get();
    m_templates.push_back(std::move(mainTemplate));

    // The component classes are looked up by name, so their headers are not needed here. The order
    // of the rows does not matter, since each carries its own index.
    const struct {
        int index;
        UINT resourceId;
        UINT baseMessage;
        const CRuntimeClass* frameClass;
        const CRuntimeClass* viewClass;
    } launchers[] = {
        {LAUNCHER_PTYPE, IDR_PTYPE_FRAME, WM_PTYPE_BASE, CRuntimeClass::FromName("CPTypeFrame"),
         CRuntimeClass::FromName("CIntroViewPType")},
        {LAUNCHER_PLANE, IDR_PLANE_FRAME, WM_PLANE_BASE, CRuntimeClass::FromName("CPlaneFrame"),
         CRuntimeClass::FromName("CIntroViewPlane")},
        {LAUNCHER_JOURNAL, IDR_JOURNAL_FRAME, WM_JOURNAL_BASE, CRuntimeClass::FromName("CJournalFrame"),
         CRuntimeClass::FromName("CIntroViewJournal")},
        {LAUNCHER_ATTRIBUTES, IDR_ATTRIBUTES_FRAME, WM_ATTRIBUTES_BASE, CRuntimeClass::FromName("CAttributesFrame"),
         CRuntimeClass::FromName("CIntroViewAttributes")},
        {LAUNCHER_SEARCH, IDR_SEARCH_FRAME, WM_SEARCH_BASE, CRuntimeClass::FromName("CSearchFrame"),
         CRuntimeClass::FromName("CIntroViewSearch")},
        {LAUNCHER_MAIN_SCREEN, CMainFrame::kResourceId, 0, RUNTIME_CLASS(CBkgndFrame), RUNTIME_CLASS(CBkgndView)},
    };
    for (const auto& entry : launchers)
        m_launchers[static_cast<std::size_t>(entry.index)] =
            std::make_unique<CTestLauncher>(entry.resourceId, entry.baseMessage, entry.frameClass, entry.viewClass);
    // Every slot is dereferenced here, so the table above needs a row for each LauncherIndex below
    // LAUNCHER_COUNT. A new index without a row would leave a null launcher.
    for (int i = 0; i < LAUNCHER_COUNT; ++i) {
        CTestLauncher* launcher = m_launchers[static_cast<std::size_t>(i)].get();
        CreateLauncherTemplate(launcher);
        CTestLauncher::Set(i, launcher);
    }
    // Lets a launcher run the login when a component is opened while nobody is logged in; the
    // destructor takes it back.
    CTestLauncher::SetLoginFunction([this] { return Login(); });
}

void CVocatrixApp::CreateLauncherTemplate(CTestLauncher* launcher)
{
    auto docTemplate = std::make_unique<CMultiDocTemplateEx>(launcher->GetResourceId(), launcher->GetFrameClass(),
                                                             launcher->GetFirstViewClass());
    // The launcher gets a plain pointer before ownership moves to m_templates; moving the
    // unique_ptr does not move the object, so the pointer stays good.
    launcher->SetTemplate(docTemplate.get());
    m_templates.push_back(std::move(docTemplate));
}

CTestLauncher* CVocatrixApp::GetLauncher(int index) const
{
    if (index < 0 || index >= LAUNCHER_COUNT)
        return nullptr;
    return m_launchers[static_cast<std::size_t>(index)].get();
}

CAccountDoc* CVocatrixApp::GetCurrentAccount() { return ::GetCurrentAccount(); }

// ---------------------------------------------------------------------------
// Login and accounts

BOOL CVocatrixApp::Login()
{
    // Each pass shows a fresh dialog. An account that cannot be opened leads to another pass, so
    // the loop ends with an open account or with FALSE.
    for (;;) {
        CUserLoginDlg dialog(TRUE, FALSE, m_pMainWnd);
        const int result = dialog.DoModal();
        // A main window that went meanwhile (the desktop session ended)
        // leaves nothing to report and nothing to close.
        if (!m_pMainWnd)
            return FALSE;
        // DoModal gives -1 when the dialog could not be shown. After the message this is handled
        // like a cancelled login.
        if (result == -1)
            AfxMessageBox("Error displaying login dialog.", MB_OK);
        if (result != IDOK) {
            if (m_pMainWnd)
                m_pMainWnd->PostMessage(WM_CLOSE);
            return FALSE;
        }
        m_bAdministrator = dialog.IsAdministrator();
        CUserInfo* users = dialog.GetUserInfo();
        // The record belongs to the dialog's database and is gone with the dialog, so it is used
        // up within this pass.
        const CUserRecord* record = users ? users->FindUser(dialog.GetUserName()) : nullptr;
        if (record && OpenAccount(record->GetName(), record->GetFolder()))
            break;
    }
    ApplyTitle();
    if (m_pMainWnd)
        m_pMainWnd->Invalidate();
    return TRUE;
}

BOOL CVocatrixApp::OpenAccount(const CString& userName, const CString& folder)
{
    auto* doc = m_pMainTemplate ? dynamic_cast<CAccountDoc*>(m_pMainTemplate->CreateNewDocument()) : nullptr;
    if (!doc) {
        AfxMessageBox("Error creating document.", MB_OK);
        return FALSE;
    }
    // Shared by the error exits below: the template forgets the document before it is deleted, and
    // the FALSE can be returned directly.
    const auto discard = [this, doc] {
        m_pMainTemplate->RemoveDocument(doc);
        delete doc;
        return FALSE;
    };
    const CString folderPath = GetDataPath(folder);
    CFileStatus status;
    // The user's folder must already exist. It is not created here, and a plain file of that name
    // is refused too.
    if (!CFile::GetStatus(folderPath, status) || !status.m_bDirectory) {
        CString text;
        text.Format("Unable to access login information for user '%s'.  Please contact Quorvane.",
                    static_cast<const char*>(userName));
        AfxMessageBox(text, MB_OK);
        return discard();
    }
    const CString path = folderPath + "/" + "user.act";
    // An existing account file is opened. A missing one means the user's first login, and the new
    // document is saved at once so that the file exists from then on.
    if (CFile::GetStatus(path, status) && !status.m_bDirectory) {
        if (!doc->OnOpenDocument(path)) {
            AfxMessageBox("Error opening account file due to a version incompatibility.\r\n\r\nPlease contact "
                          "Quorvane.",
                          MB_OK);
            return discard();
        }
        doc->SetPathName(path);
        doc->SetTitle(doc->m_strUserName);
    } else {
        if (!doc->OnNewDocument()) {
            AfxMessageBox("Error creating account file.", MB_OK);
            return discard();
        }
        doc->SetPathName(path);
        doc->SetTitle(userName);
        // Set before OnSaveDocument, so the document already carries its user's name when it is
        // saved.
        doc->m_strUserName = userName;
        doc->m_bAutoDelete = true;
        if (!doc->OnSaveDocument(path)) {
            AfxMessageBox("Error creating account file.", MB_OK);
            return discard();
        }
    }
    // This just composes the title; Login puts it on the window with ApplyTitle.
    SetTitleText(userName);
    SetCurrentAccount(doc);
    if (m_pMainView) {
        m_pMainView->SetDocument(doc);
        // The buttons are refreshed last, when the current account and the view's document are
        // both in place.
        if (auto* view = dynamic_cast<CBkgndView*>(m_pMainView))
            view->RefreshButtons();
    }
    return TRUE;
}

BOOL CVocatrixApp::ReLogin()
{
    // This clears the current-account pointer but does not dispose of the document, which is what
    // CloseAccount does. Title and buttons are brought to the logged-out state before the dialog
    // appears.
    SetCurrentAccount(nullptr);
    SetTitleText("");
    ApplyTitle();
    if (auto* view = dynamic_cast<CBkgndView*>(m_pMainView))
        view->RefreshButtons();
    // On failure Login has already posted the close if the main window is still there, so nothing
    // is left to do here.
    if (!Login())
        return FALSE;
    ShowWelcomeMessage();
    return TRUE;
}

void CVocatrixApp::ShowWelcomeMessage()
{
    if (!m_options.m_bDisplayMsg)
        return;
    CWelcomeMsgDlg welcome(m_options, m_pMainWnd);
    welcome.DoModal();
}

void CVocatrixApp::CloseAccount()
{
    // Kept in a local, because the next line clears the global pointer while the document still
    // has to be disposed of.
    CAccountDoc* doc = ::GetCurrentAccount();
    SetCurrentAccount(nullptr);
    if (!doc)
        return;
    doc->m_bAutoDelete = true;
    if (m_pMainTemplate)
        m_pMainTemplate->RemoveDocument(doc);
    // A document shown by the main view is detached and left to m_bAutoDelete, set above;
    // otherwise it is deleted here. Doing both could delete it twice.
    if (m_pMainView && m_pMainView->GetDocument() == doc)
        m_pMainView->SetDocument(nullptr);
    else
        delete doc;
}

void CVocatrixApp::SetTitleText(const CString& userName)
{
    // A user named Ann gives "Vocatrix <Ann>"; an empty name, as after a logout, gives the bare
    // product name.
    if (userName.IsEmpty())
        m_strTitle = "Vocatrix";
    else
        m_strTitle.Format("%s <%s>", "Vocatrix", static_cast<const char*>(userName));
}

void CVocatrixApp::ApplyTitle()
{
    if (m_pMainWnd)
        m_pMainWnd->SetWindowText(m_strTitle);
}

void CVocatrixApp::OpenLocalPage(const char* fileName) { ::OpenLocalPage(fileName, CWnd::GetSafeHwnd(m_pMainWnd)); }

// The leading :: selects the free function; without it the method would call itself without end.
BOOL CVocatrixApp::RegisterBrowserSettings() { return ::RegisterBrowserSettings(); }

void CVocatrixApp::ActivateOtherInstance()
{
    if (!CInstanceLock::RequestActivation(GetProgramFolder()))
        ReportSystemProblem("Window");
}

CMainFrame* CVocatrixApp::CreateMainWindow()
{
    auto* mainFrame = new CMainFrame;
    mainFrame->SetOptions(&m_frameOptions);
    // As long as LoadFrame has not succeeded the frame is deleted by hand; once it has a window,
    // DestroyWindow takes it down instead.
    if (!mainFrame->LoadFrame(CMainFrame::kResourceId, WS_OVERLAPPEDWINDOW)) {
        delete mainFrame;
        return nullptr;
    }
    // Set before OpenMainScreen, which finds the main frame through m_pMainWnd and fails without
    // it.
    m_pMainWnd = mainFrame;
    ApplyTitle();
    // m_pBkgndFrame is read when the handler runs, not now, since OpenMainScreen fills it later.
    // Without a background frame the logout is simply agreed to.
    mainFrame->SetLogoutHandler([this](BOOL exiting) { return m_pBkgndFrame ? m_pBkgndFrame->Logout(exiting) : TRUE; });
    if (!OpenMainScreen()) {
        mainFrame->DestroyWindow();
        m_pMainWnd = nullptr;
        return nullptr;
    }
    return mainFrame;
}

BOOL CVocatrixApp::OpenMainScreen()
{
    CTestLauncher* launcher = GetLauncher(LAUNCHER_MAIN_SCREEN);
    auto* mainFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    if (!launcher || !mainFrame)
        return FALSE;
    CWaitCursor wait;
    // The view class is named explicitly because Open would run the login for a null one, and at
    // start-up nobody is logged in yet.
    auto* frame = dynamic_cast<CBkgndFrame*>(launcher->Open(RUNTIME_CLASS(CBkgndView), -1));
    if (!frame)
        return FALSE;
    m_pBkgndFrame = frame;
    m_pMainView = frame->GetActiveView();
    mainFrame->SetBackgroundFrame(frame);
    return TRUE;
}

BOOL CVocatrixApp::OnIdle(LONG lCount)
{
    // The base class works first, and its wish for more idle time is passed to the main frame,
    // whose answer is returned. Without a main frame idling stops until the next message.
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
    // Checked here as well as in the menu update, so the command does nothing for other users
    // however it arrives.
    if (!m_bAdministrator)
        return;
    CAdminDlg dialog(m_options, m_pMainWnd);
    dialog.DoModal();
}

void CVocatrixApp::OnUpdateAdministration(CCmdUI* cmdUI) { cmdUI->Enable(m_bAdministrator); }

int CVocatrixApp::ExitInstance()
{
    // A start-up that ended before the options were loaded, such as one that found another
    // instance running, must not write unread values over the stored ones.
    if (m_options.WereLoaded()) {
        // m_frameOptions is the copy the main frame was given at creation, so its rectangle and
        // maximised state go back into the options before they are saved.
        m_options.m_rcFrame = m_frameOptions.rcFrame;
        m_options.m_bMaximized = m_frameOptions.bMaximized;
        m_options.SaveOptions();
    }
    CSessionEnd::Uninstall();
    // The help window goes with the program.
    WinHelp(0, HELP_QUIT);
    RemoveHelpViewer();
    FreeCareerDatabase();
    // Released after the options are written, so that a program started next does not read them
    // half-way through the save.
    m_instanceLock.Release();
    SetStockBrushes(nullptr);
    return CWinApp::ExitInstance();
}
