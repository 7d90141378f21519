#pragma once
// CVocatrixApp: the application object. It makes sure only one instance of
// an installation runs (a second start brings the first to the front and
// ends), reads the options and the installation's values, registers the
// program's resources, makes the shared brushes and the message-box
// routine, the document templates and the component launchers, creates the
// main window with the main screen, runs the login, loads the career
// database, and in its idle pass drives the main toolbar's hover tips. Its
// exit writes the options back, when this start-up read them.
#include <array>
#include <memory>
#include <vector>

#include "app/AppOptions.h"
#include "app/HandbookBaseUrl.h"
#include "app/MessageBoxRoutine.h"
#include "framework/MainFrameOptions.h"
#include "framework/StockBrushes.h"
#include "platform/base/String.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/InstanceLock.h"
#include "resources/FrameworkIds.h"

class CAccountDoc;
class CBkgndFrame;
class CBkgndView;
class CMainFrame;
class CMultiDocTemplate;
class CTestLauncher;
class CView;

class CVocatrixApp : public CWinApp {
public:
    // The message for a resource the program cannot get hold of.
    static constexpr UINT kSystemProblemString = IDS_SYSTEM_PROBLEM;
    // The help: its folder in the program folder (topics and context
    // maps, platform/ui/help/HelpViewer.h) and its window's caption.
    static constexpr const char* kHelpFolder = "help";
    static constexpr const char* kHelpTitle = "Vocatrix Help";

    CVocatrixApp();
    ~CVocatrixApp() override;

    BOOL InitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    int ExitInstance() override;

    // Help, About and Help, Product Support.
    void OnAppAbout();
    void OnProductSupport();
    // User, Administration: only for a user who logged in with the
    // administrator password. The handler checks that itself, whatever the
    // menu shows.
    void OnAdministration();
    void OnUpdateAdministration(CCmdUI* cmdUI);

    BOOL IsAdministrator() const { return m_bAdministrator; }
    void SetAdministrator(BOOL administrator) { m_bAdministrator = administrator; }

    // What every window of the program needs before the first one opens:
    // the resource tables, the pictures, the shared brushes and fonts.
    static void RegisterResources();

    const CAppOptions& GetOptions() const { return m_options; }
    CAppOptions& GetOptions() { return m_options; }
    // The handbook's base address of this run (app/HandbookBaseUrl.h).
    const CString& GetOohBaseUrl() const { return ::GetOohBaseUrl(); }

    // Opens a page of the system folder in the web browser.
    void OpenLocalPage(const char* fileName);
    // Registers the program with the desktop user's browser settings.
    BOOL RegisterBrowserSettings();

    // The login loop: the login dialog until an account is open; TRUE when
    // one is. Cancel ("Close Program") asks the main frame to close and
    // answers FALSE.
    BOOL Login();
    // Opens the user's account document (user.act in the user's folder),
    // creating it for a new user; TRUE on success (reported otherwise).
    BOOL OpenAccount(const CString& userName, const CString& folder);
    // After Log Out or Delete: nobody is logged in, the login again, then
    // the welcome message when it is on. TRUE when an account is open.
    BOOL ReLogin();
    // The main window's caption: "Vocatrix <name>", "Vocatrix" alone for an
    // empty name. ApplyTitle puts it on the main frame.
    void SetTitleText(const CString& userName);
    void ApplyTitle();
    const CString& GetTitle() const { return m_strTitle; }

    // The current account document, null while nobody is logged in.
    static CAccountDoc* GetCurrentAccount();
    // The template that holds the account documents (resource 2).
    CMultiDocTemplate* GetMainScreenTemplate() const { return m_pMainTemplate; }
    CTestLauncher* GetLauncher(int index) const;
    // Makes the launcher's template and adds it to the application's.
    void CreateLauncherTemplate(CTestLauncher* launcher);
    CBkgndFrame* GetBkgndFrame() const { return m_pBkgndFrame; }
    CView* GetMainView() const { return m_pMainView; }

    // Closes the account document without saving it: the main view leaves
    // it, it leaves the template, and nobody is logged in.
    void CloseAccount();

    // From a second start: asks the running instance to come to the front;
    // tells the user when it does not answer.
    void ActivateOtherInstance();
    // The main frame (resource 2) with the main screen's frame in it,
    // showing the main screen's place; null when a step fails. The frame
    // becomes the application's main window; it is not shown yet.
    CMainFrame* CreateMainWindow();
    // The welcome message, when the option is on.
    void ShowWelcomeMessage();
    // The templates and the six launchers.
    void CreateTemplates();
    // The main screen opened through its launcher; FALSE when it failed.
    BOOL OpenMainScreen();

protected:
    DECLARE_MESSAGE_MAP()

private:
    class Presenter;
    CInstanceLock m_instanceLock;
    CAppOptions m_options;
    CMainFrameOptions m_frameOptions;
    BOOL m_bAdministrator = FALSE;
    CStockBrushes m_stockBrushes;
    std::unique_ptr<Presenter> m_pPresenter;
    std::unique_ptr<CMessageBoxRoutine> m_pMessageBoxes;
    std::array<std::unique_ptr<CTestLauncher>, 6> m_launchers;
    std::vector<std::unique_ptr<CMultiDocTemplate>> m_templates;
    CMultiDocTemplate* m_pMainTemplate = nullptr;
    CView* m_pMainView = nullptr;
    CBkgndFrame* m_pBkgndFrame = nullptr;
    CString m_strTitle = "Vocatrix";
};
