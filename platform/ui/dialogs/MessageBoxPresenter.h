#pragma once
// CMessageBoxPresenter: the real message box. It shows a modal box over the
// program's windows with the caption, the text, the icon and the buttons
// of an MB_ type (OK, OK/Cancel, Abort/Retry/Ignore, Yes/No/Cancel,
// Yes/No, Retry/Cancel; the default button by MB_DEFBUTTONn), runs the
// program's message loop until a button is pressed and answers that
// button's ID (IDOK ...). Enter presses the default button; Escape or
// closing the box answers Cancel when the box has one (OK for an OK box).
// A box that the program's end closes (the quit message, the end of the
// desktop session) answers 0, none of its buttons, and one asked for
// while the session's end runs answers 0 at once. Every other window of
// the program is disabled while the box is up and enabled again
// afterwards, and the control that had the focus gets it back. The box
// cannot be resized.
//
// As the application's IMessageBoxHandler it shows each box with its
// caption; the application applies its own rules (captions, icons) before
// handing the box on.
#include <functional>
#include <vector>

#include "platform/base/MessageBox.h"
#include "platform/base/String.h"

class CWnd;
class QWidget;

class CMessageBoxPresenter : public IMessageBoxHandler {
public:
    explicit CMessageBoxPresenter(const char* caption = "Vocatrix");

    // IMessageBoxHandler: the box with this presenter's caption, owned by
    // the application's main window.
    int DoMessageBox(const char* text, UINT type, UINT helpId) override;

    // One box, owned by owner (null: the active modal dialog, else the
    // main window).
    static int Show(CWnd* owner, const char* text, const char* caption, UINT type);

    // What the box offers, in order, for a type; the default button's ID.
    static std::vector<int> ButtonsOf(UINT type);
    static int DefaultButtonOf(UINT type);

    // Called once each box is up, with the box's widget (tests press a
    // button from it). Null removes it.
    using ShownHook = std::function<void(QWidget* box)>;
    static void SetShownHook(ShownHook hook);
    // Presses the default button of the box that is up; FALSE when none is.
    static BOOL PressDefaultButton();
    // The text and caption of the box that is up (empty when none is).
    static CString GetShownText();
    static CString GetShownCaption();

    CString GetCaption() const { return m_strCaption; }

private:
    CString m_strCaption;
};
