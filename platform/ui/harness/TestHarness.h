#pragma once
// The screens' test harness: running them headless (Qt's offscreen
// platform) as a user would, without anyone at the screen.
//
// - Message boxes and modal dialogs are answered from a script
//   (CScriptedMessageBoxes, CScriptedDialogs), each installed for its own
//   lifetime, and every box or dialog that opened is recorded.
// - Commands are sent by ID as the menu sends them, and their update
//   handlers asked for the state a menu item or button would show.
// - Clicks, drags, keys and typing reach a window through Qt's event path,
//   so that a control's own behaviour runs (a push button clicks, a combo
//   box opens, an edit control takes the text); a point is in the window's
//   client coordinates and goes to the visible child window under it, as a
//   real click would. After each, the messages the program posted are
//   delivered.
// - Pixels: a window with its children as the screen shows them.
//
// Everything runs on the user-interface thread, between the test's steps.
#include <QImage>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/base/MessageBox.h"
#include "platform/base/Point.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/ui/core/CmdUI.h"

class CDialog;
class CWnd;

namespace harness {

// Answers the program's message boxes while it lives: each box takes the
// next scripted answer, in the order they were scripted. A box for which no
// answer is left, or whose text lacks the next answer's expected text, is
// answered with DefaultMessageBoxAnswer(type), leaves the script as it was
// and counts as unexpected. The handler that was installed before comes
// back at the end.
class CScriptedMessageBoxes : public IMessageBoxHandler {
public:
    struct Box {
        CString text;   // as the program passed it ("caption|message" included)
        UINT type = 0;
        UINT helpId = 0;
        int answer = 0;   // what the box was answered with
        bool expected = false;
    };

    CScriptedMessageBoxes();
    ~CScriptedMessageBoxes() override;
    CScriptedMessageBoxes(const CScriptedMessageBoxes&) = delete;
    CScriptedMessageBoxes& operator=(const CScriptedMessageBoxes&) = delete;

    // The next box is answered with answer, whatever its text.
    void Expect(int answer);
    // The next box must contain textSubstring in its text.
    void Expect(const char* textSubstring, int answer);

    int DoMessageBox(const char* text, UINT type, UINT helpId) override;

    // Every box so far, in order.
    const std::vector<Box>& Boxes() const { return m_boxes; }
    int Count() const { return static_cast<int>(m_boxes.size()); }
    // The text of the box at index (empty when there is none).
    CString TextOf(int index) const;
    bool HadUnexpected() const;
    // Scripted answers no box has taken yet.
    int PendingCount() const { return static_cast<int>(m_script.size()); }

private:
    struct Answer {
        std::optional<CString> text;
        int answer;
    };
    std::deque<Answer> m_script;
    std::vector<Box> m_boxes;
    IMessageBoxHandler* m_pPrevious;
};

// Answers modal dialogs while it lives, by their template ID: the answer
// runs after the dialog's OnInitDialog, may fill or press its controls,
// and returns the result the dialog ends with. One-off answers are used
// first, in the order given; a standing answer then answers every further
// opening. A dialog with no answer ends at once with IDCANCEL and counts as
// unexpected, so that a test never waits for a person.
class CScriptedDialogs {
public:
    using Answer = std::function<int(CDialog&)>;

    CScriptedDialogs();
    ~CScriptedDialogs();
    CScriptedDialogs(const CScriptedDialogs&) = delete;
    CScriptedDialogs& operator=(const CScriptedDialogs&) = delete;

    // The next opening of the dialog.
    void AnswerOnce(UINT templateId, Answer answer);
    void AnswerOnce(UINT templateId, int result);
    // Every opening once the one-off answers are used up.
    void AnswerAlways(UINT templateId, Answer answer);
    void AnswerAlways(UINT templateId, int result);

    // The template IDs of the dialogs that opened, in order.
    const std::vector<UINT>& Opened() const { return m_opened; }
    int OpenCount(UINT templateId) const;
    bool HadUnexpected() const { return !m_unexpected.empty(); }
    const std::vector<UINT>& Unexpected() const { return m_unexpected; }

    // What a dialog's answer is looked up by; the template ID the dialog
    // was made with.
    static UINT TemplateIdOf(const CDialog& dialog);

private:
    std::optional<int> Lookup(CDialog& dialog);

    std::map<UINT, std::deque<Answer>> m_once;
    std::map<UINT, Answer> m_always;
    std::vector<UINT> m_opened;
    std::vector<UINT> m_unexpected;
};

// Commands. SendCommand sends WM_COMMAND (id, lParam 0) as a menu item
// does, so a command its update handler disables does nothing; TRUE when
// the routing took it (a disabled command counts as taken), FALSE when
// nobody has a handler. UpdateCommand runs the command's update handler
// through the window's routing, disabling a command without a handler, and
// returns what it decided.
BOOL SendCommand(CWnd* frame, UINT id);
CCmdUI UpdateCommand(CWnd* frame, UINT id);

// The window with that control ID among parent's descendants (at any
// depth, the first made first); null when there is none.
CWnd* FindControl(CWnd* parent, UINT id);

// Mouse buttons of Click.
enum class MouseButton { Left, Right };
// Modifier keys of PressKey, to be combined: the bits of the accelerator
// tables' modifiers (ACCEL_SHIFT, ACCEL_CONTROL, ACCEL_ALT), so MK_SHIFT and
// MK_CONTROL mean the same.
enum : UINT { KEY_SHIFT = 0x04, KEY_CONTROL = 0x08, KEY_ALT = 0x10 };

// A left click at the centre of the control with that ID (found at any
// depth). FALSE when there is no such control, or it or a window between it
// and parent is hidden.
BOOL ClickControl(CWnd* parent, UINT id);
// A press and release at a point of wnd's client area (it goes to the
// visible child under the point). FALSE when wnd has no window.
BOOL Click(CWnd* wnd, CPoint client, MouseButton button = MouseButton::Left);
BOOL DoubleClick(CWnd* wnd, CPoint client);
// Presses the left button at from, moves in steps to to (at least one
// move) and releases it there, all going to the window that took the
// press, as a drag does.
BOOL Drag(CWnd* wnd, CPoint from, CPoint to, int steps = 4);
// Moves the mouse (no button held) to a point of wnd's client area.
BOOL MoveMouse(CWnd* wnd, CPoint client);
// A key (virtual key: VK_RETURN, VK_F1, 'A' ...) pressed and released with
// the modifiers; a letter or digit key also types its character. It goes to
// wnd's focused descendant when it has one, else to wnd.
BOOL PressKey(CWnd* wnd, UINT vk, UINT modifiers = 0);
// Types each character of a Windows-1252 text as a key press.
BOOL TypeText(CWnd* wnd, const char* cp1252);

// Menus of a frame's menu bar, as the user works them. HighlightMenuItem
// opens the popup that holds the command (at the top level of the bar's
// menus) and highlights its item, as moving the mouse onto it does;
// FALSE when the frame shows no such item. PressMenuKey presses a key in
// the open popup; ChooseMenuItem chooses the highlighted item (as a click
// on it does) and CloseMenus closes the popups. Each delivers the
// messages posted afterwards.
BOOL HighlightMenuItem(CWnd* frame, UINT id);
BOOL PressMenuKey(UINT vk, UINT modifiers = 0);
BOOL ChooseMenuItem();
void CloseMenus();

// Pixels of the window with its children as shown: Grab and SavePng the
// whole window (a frame's menu bar included), GrabClient its client area
// alone, whose top-left pixel is client point (0, 0). For most windows the
// two are the same.
QImage Grab(CWnd* wnd);
QImage GrabClient(CWnd* wnd);
// One pixel of the client area; 0xFFFFFFFF (CLR_INVALID) outside it.
COLORREF PixelAt(CWnd* wnd, CPoint client);
BOOL SavePng(CWnd* wnd, const char* path);

// The loop. DeliverPosted delivers every message posted so far, and those
// they post in turn; PumpUntil runs the event loop until done() holds or
// timeoutMs passed (TRUE when done() held); PumpFor runs it for about ms.
void DeliverPosted();
BOOL PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
void PumpFor(int ms);
// The application's idle pass as its loop runs it once the queues are
// empty: OnIdle with the count 0, 1, 2 ... for as long as it answers TRUE,
// count passes at the most. The number of passes run (0 without an
// application object).
int RunIdle(int count);

}   // namespace harness
