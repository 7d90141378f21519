#pragma once
// CWinApp: the application object, one per program. Its message map is the
// last stop of command routing, Run is the program's message loop and
// OnIdle its idle pass.
//
// Run lets Qt deliver its events and the program's queued messages. When
// both are empty, OnIdle runs with a count that rises by one per call for as
// long as it answers TRUE; then the loop waits. Every message the loop
// delivers (posted, timer, or made from a Qt event) restarts the count at 0
// and lets the idle pass run again once the queues are empty. Messages sent
// directly (SendMessage) are calls, not the loop's, and restart nothing. A
// screen that shows something only after the program has rested (the
// toolbar's hover tips) waits for a high count.
//
// The program ends through PostQuitMessage (destroying the main window
// posts it), never because Qt saw its last window go.
#include <functional>

#include "platform/base/Types.h"
#include "platform/ui/core/CmdTarget.h"
#include "platform/ui/core/CommandIds.h"

class CWnd;

// Help requests (WinHelp commands).
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_FINDER = 0x000B;

// The help contexts of a window made from a template (its template ID
// plus HID_BASE_RESOURCE) and of a command (its ID plus HID_BASE_COMMAND).
constexpr DWORD HID_BASE_COMMAND = 0x10000;
constexpr DWORD HID_BASE_RESOURCE = 0x20000;

// What opens the program's help for a request: the help file itself lies
// outside the program, so the program that installs help installs this.
using HelpHandler = std::function<void(DWORD_PTR data, UINT command)>;

class CWinApp : public CCmdTarget {
public:
    // Becomes the program's application object (AfxGetApp).
    CWinApp();
    ~CWinApp() override;

    // The main window; routing ends at the application from it, and its
    // destruction ends the program.
    CWnd* m_pMainWnd = nullptr;

    virtual BOOL InitInstance() { return TRUE; }
    // The message loop, until the quit message; then ExitInstance, whose
    // result it returns.
    virtual int Run();
    // The base updates the command state of the main window's bars on the
    // first pass (WM_IDLEUPDATECMDUI to the main window and its
    // descendants) and asks for no further passes.
    virtual BOOL OnIdle(LONG lCount);
    // The base answers the quit message's exit code.
    virtual int ExitInstance();

    // Opens help for a request: HELP_CONTEXT with a context number, or
    // one of the other commands. The base remembers the request (the last
    // one is GetLastHelpRequest) and hands it to the installed handler;
    // without one nothing opens.
    virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);
    static void SetHelpHandler(HelpHandler handler);
    struct HelpRequest {
        DWORD_PTR data = 0;
        UINT command = 0;
        int count = 0;   // requests so far
    };
    const HelpRequest& GetLastHelpRequest() const { return m_lastHelp; }

    // The framework's help commands, for the application's message map.
    // F1: the active window (the innermost modal dialog, else the main
    // window) is asked for its context with WM_COMMANDHELP (wParam and
    // lParam 0), and opens help with it; a window that answers FALSE
    // leaves the contents to open.
    void OnHelp();
    // The help's index; its contents (Help Topics, and the default help);
    // the topic on using help.
    void OnHelpIndex();
    void OnHelpFinder();
    void OnHelpUsing();
    // Shift+F1: the main frame's help mode (CFrameWnd::OnContextHelp).
    void OnContextHelp();

    // The exit command: the main window is asked to close.
    void OnAppExit();

protected:
    int m_nExitCode = 0;
    HelpRequest m_lastHelp;

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The first idle pass's update of the main window's bars
// (WM_IDLEUPDATECMDUI to it and its descendants, while it is visible),
// for the times the idle pass does not run.
void UpdateMainWindowCommandStates();
