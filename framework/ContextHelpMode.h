#pragma once
// Help mode (Shift+F1 and the toolbar's context-help button): the help
// cursor shows until the next click, which opens help for what it lands
// on, or until Escape, which leaves the mode without help. A click on a
// window opens the context the window or its nearest parent answers to
// WM_HELPHITTEST (a screen: its template ID + 0x20000); where none
// answers, the frame's F1 context (WM_COMMANDHELP with 0). The menus stay
// usable: a command chosen from one (or given by a key) opens the help of
// a framework command (FrameworkCommandHelpContext), for any other the
// frame's F1 context. Nothing else the user does reaches the program's
// windows while the mode runs.
#include "platform/base/Point.h"
#include "platform/base/Types.h"

class CFrameWnd;
class CWnd;

// The help context of a command while its menu item is highlighted: the
// framework's own commands (above 0xE001) have one, ID + 0x10000; 0 for
// the others, whose help is the screen's.
DWORD FrameworkCommandHelpContext(UINT id);

class CContextHelpMode {
public:
    explicit CContextHelpMode(CFrameWnd* frame);
    ~CContextHelpMode();
    CContextHelpMode(const CContextHelpMode&) = delete;
    CContextHelpMode& operator=(const CContextHelpMode&) = delete;

    // Runs the mode until it ends (see above); returns at once when it
    // runs already.
    void Run();
    // The mode running, null when none does.
    static CContextHelpMode* GetActive();

    // A command came while the mode runs: its help opens, and the mode
    // ends.
    void OnCommand(UINT id);
    // A click at a point of the screen on wnd: the help of the point opens,
    // and the mode ends.
    void OnClick(CWnd* wnd, CPoint screen);
    // Leaves the mode without help.
    void Finish();
    BOOL IsDone() const { return m_bDone; }

    // The context WM_HELPHITTEST gives at the point, asked of wnd and then
    // of its parents; 0 when none answers.
    static DWORD HitTest(CWnd* wnd, CPoint screen);

private:
    class Filter;
    void OpenHelp(DWORD context);

    CFrameWnd* m_pFrame;
    class QEventLoop* m_pLoop = nullptr;
    BOOL m_bDone = FALSE;
};
