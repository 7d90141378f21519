#pragma once
// The end of the desktop session reaches the program in two ways: the
// session manager asks it to save (Qt's commit-data request), or the
// program is told to terminate (SIGTERM, SIGHUP). Both first end every
// running modal loop (message boxes, dialogs, ModalLoop.h: each answers
// none of its buttons, a dialog IDCANCEL), then run one handler on the
// program's own thread once those loops have returned, which closes the
// program as a close of its main window does and answers whether it did.
// When it did not (a screen refused, a save failed) the session manager is
// told that the program cancels the shutdown, rather than that it saved,
// and a signal leaves the program running. The session manager's request
// wants its answer at once: with loops running it is told that the
// program ends, and the close follows once they have returned.
#include <functional>

#include "platform/base/Types.h"

class CSessionEnd {
public:
    // TRUE: the program closed (or may end now); FALSE: it refused.
    using Handler = std::function<BOOL()>;

    // Installs the handler for the session manager's request and for the
    // two signals (once; a second call replaces the handler). Needs the Qt
    // application object.
    static void Install(Handler handler);
    // Removes the handler; the signals get their default action back.
    static void Uninstall();

    // What the handler answered last time it ran; -1 before it ran.
    static int LastAnswer();
    // TRUE from the moment the session's end reaches the program until
    // its close refused (the program then goes on).
    static bool IsEnding();
};
