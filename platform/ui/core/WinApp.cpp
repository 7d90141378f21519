#include "platform/ui/core/WinApp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/frames/FrameWnd.h"

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

namespace {

CWinApp* g_pApp = nullptr;
HelpHandler g_helpHandler;

// Counts every event Qt delivers while the loop runs, so the loop can tell
// an empty Qt queue (a round that delivered nothing) from a busy one, with
// whichever event dispatcher Qt uses.
class EventCounter : public QObject {
public:
    EventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventCounter() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }

    unsigned long long Count() const { return m_nEvents; }

    bool eventFilter(QObject*, QEvent*) override
    {
        ++m_nEvents;
        return false;
    }

private:
    unsigned long long m_nEvents = 0;
};

}   // namespace

CWinApp::CWinApp()
{
    g_pApp = this;
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

CWinApp::~CWinApp()
{
    // No pass of the event loop follows the program's end: the control
    // objects whose windows went in the last one are deleted here.
    DeletePendingDialogControls();
    if (g_pApp == this)
        g_pApp = nullptr;
}

CWinApp* AfxGetApp() { return g_pApp; }

void CWinApp::OnAppExit()
{
    // Posted, so that the window is not destroyed under the command that
    // asked for it.
    if (m_pMainWnd)
        m_pMainWnd->PostMessage(WM_CLOSE);
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command)
{
    m_lastHelp.data = data;
    m_lastHelp.command = command;
    ++m_lastHelp.count;
    if (g_helpHandler)
        g_helpHandler(data, command);
}

void CWinApp::OnHelp()
{
    CWnd* active = CDialog::GetActiveModalDialog();
    if (!active)
        active = m_pMainWnd;
    if (!active || !active->SendMessage(WM_COMMANDHELP, 0, 0))
        WinHelp(0, HELP_FINDER);
}

void CWinApp::OnHelpIndex() { WinHelp(0, HELP_INDEX); }

void CWinApp::OnHelpFinder() { WinHelp(0, HELP_FINDER); }

void CWinApp::OnHelpUsing() { WinHelp(0, HELP_HELPONHELP); }

void CWinApp::OnContextHelp()
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd))
        frame->OnContextHelp();
}

void CWinApp::SetHelpHandler(HelpHandler handler) { g_helpHandler = std::move(handler); }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

int CWinApp::Run()
{
    if (!QCoreApplication::instance())
        return -1;
    EventCounter events;
    LONG idleCount = 0;
    bool idle = true;
    while (!CMessageQueue::IsQuitPending()) {
        const auto messagesBefore = CMessageQueue::GetDeliveredCount();
        const auto eventsBefore = events.Count();
        QCoreApplication::processEvents(idle ? QEventLoop::AllEvents
                                             : QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (CMessageQueue::IsQuitPending())
            break;
        if (CMessageQueue::GetDeliveredCount() != messagesBefore) {
            idle = true;
            idleCount = 0;
        }
        if (events.Count() != eventsBefore)
            continue;   // Qt had work: look again before idling
        if (idle && !OnIdle(idleCount++))
            idle = false;
    }
    m_nExitCode = CMessageQueue::TakeQuit().value_or(0);
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount == 0)
        UpdateMainWindowCommandStates();
    return FALSE;
}

void UpdateMainWindowCommandStates()
{
    CWnd* mainWnd = AfxGetMainWnd();
    if (!mainWnd || !mainWnd->GetSafeHwnd() || !mainWnd->IsWindowVisible())
        return;
    mainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    mainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

int CWinApp::ExitInstance() { return m_nExitCode; }
