#pragma once
// CMainFrame: the program's main window, an MDI frame whose client area
// holds the main screen's background frame (always maximised, bottom-most)
// and the component frames. It owns the program's one toolbar, which the
// active frame reconfigures with its own buttons, keeps its own size and
// position for the options, limits itself to 640 x 485 at the least, relays
// palette messages to the active screen, writes "For Help, press F1" at
// the right of its menu bar, gives F1's help and runs help mode, and turns
// a close request, or the desktop shutting down, into a logout.
#include <functional>

#include "framework/MDIClient.h"
#include "framework/MainFrameOptions.h"
#include "framework/MainToolBar.h"
#include "platform/base/Rect.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "resources/FrameworkIds.h"

class CSerialFrame;

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    static constexpr const char* kWindowClassName = "VocatrixWinClass";
    static constexpr int kMinWidth = 640;
    static constexpr int kMinHeight = 485;
    static constexpr UINT kResourceId = 2;   // menu, accelerators, toolbar
    static constexpr UINT kIconId = IDI_MAINFRAME;
    static constexpr UINT kEnterCommand = ID_RESTORE_ACTIVE_CHILD;   // the Enter accelerator
    static constexpr const char* kHelpHint = "For Help, press F1";

    CMainFrame();
    ~CMainFrame() override;

    // The main screen's frame, given by the start-up once it is made.
    CSerialFrame* GetBackgroundFrame() const { return m_pBkgndFrame; }
    void SetBackgroundFrame(CSerialFrame* frame) { m_pBkgndFrame = frame; }

    CMainToolBar& GetToolBar() { return m_wndToolBar; }
    CMDIClient& GetMDIClient() { return m_wndMDIClient; }
    CFont& GetBoldFont() { return m_fontBold; }

    // The options the frame reads when it is created and writes as it is
    // sized and moved. Not owned; null (the default) uses the frame's own.
    void SetOptions(CMainFrameOptions* options) { m_pOptions = options; }
    CMainFrameOptions& GetOptions() { return m_pOptions ? *m_pOptions : m_ownOptions; }

    // What a close request does while an account is open: log the user out
    // for good (the argument is TRUE: the program is exiting); FALSE keeps
    // the program running. Without a handler the close goes on.
    using LogoutHandler = std::function<BOOL(BOOL exiting)>;
    void SetLogoutHandler(LogoutHandler handler) { m_logout = std::move(handler); }

    // Asks every component frame to close (WM_CLOSE_FRAME), never the
    // background frame. FALSE when one refused and stopOnRefusal is set; a
    // refusing frame stays active and so ends the round either way.
    BOOL CloseAllFrames(BOOL stopOnRefusal);
    // Hides the toolbar's hover tip when one is shown and repaints the
    // frame.
    void HideToolbarTip();

    // The hover tips' part of the application's idle pass: a tip goes away
    // when the cursor leaves the toolbar; from idle count kTipIdleCount on,
    // the button under the resting cursor shows its tip. more is what the
    // framework's own idle step answered; the answer is OnIdle's (TRUE
    // keeps the idle passes coming).
    static constexpr LONG kTipIdleCount = 500;
    BOOL OnIdleHoverTip(LONG count, BOOL more);

    // The rectangle the frame takes at creation: the options' rectangle
    // when it is not empty and both its corners lie in the work area (taken
    // one pixel larger to the right and bottom), else (0, 0, 640, 485).
    static CRect ChooseInitialRect(const RECT& optionRect, const RECT& workArea);

    // Message handlers.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnWindowPosChanging(WINDOWPOS* pos);
    void OnNcPaint();
    void OnClose();
    LRESULT OnPaletteChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryNewPalette(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryEndSession(WPARAM wParam, LPARAM lParam);
    void OnEnterKey();
    // The menu's highlighted item: kept, and told to the active component
    // frame (CSerialFrame::SetTrackedMenuCommand).
    LRESULT OnMenuSelect(WPARAM wParam, LPARAM lParam);
    // F1's context: the active frame's (its screen's, or the highlighted
    // framework command's); without a frame the highlighted framework
    // command's, else the main window's (0x20002).
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    // Help mode (ContextHelpMode.h).
    void OnContextHelp() override;
    UINT GetTrackedMenuCommand() const { return m_nTrackedMenuCommand; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The Enter key restores a minimised active child before the command
    // goes its usual way.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The main menu's commands (User, Component) work from every screen:
    // what neither the active component frame nor the application takes
    // goes to the main screen's frame and view.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* pHandlerInfo) override;

    DECLARE_MESSAGE_MAP()

private:
    CSerialFrame* m_pBkgndFrame = nullptr;
    CMDIClient m_wndMDIClient;
    CMainToolBar m_wndToolBar;
    CFont m_fontBold;
    CMainFrameOptions* m_pOptions = nullptr;
    CMainFrameOptions m_ownOptions;
    LogoutHandler m_logout;
    UINT m_nTrackedMenuCommand = 0;
};
