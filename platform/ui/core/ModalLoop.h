#pragma once
// The program's modal loops (a modal dialog's, a message box's, the pull
// loops of a pick mode or a pressed button) count themselves while they
// run, each with a CModalLoopScope on its stack. That lets the end of the
// desktop session end them all before it closes the program: a window
// closed under a running loop would be pulled from under the code that
// waits for the loop.
//
// Whenever a loop starts and whenever one ends, the main window's bars
// update their commands' states, as the idle pass does; the idle pass does
// not run while a loop does, and a loop's start or end often changes what
// the commands may do (nobody is logged in behind the login dialog).
#include <functional>

class CModalLoopScope {
public:
    CModalLoopScope();
    ~CModalLoopScope();
    CModalLoopScope(const CModalLoopScope&) = delete;
    CModalLoopScope& operator=(const CModalLoopScope&) = delete;

    // How many loops run, the outermost included.
    static int GetDepth();

    // TRUE while every loop is asked to end (EndAll) or the quit message
    // is pending: a loop that sees it returns without an answer of its
    // own, and one that starts meanwhile returns at once.
    static bool ShouldEnd();
    // TRUE while EndAll's request stands.
    static bool IsEnding();

    // Ends every modal loop, then runs then(): at once when no loop runs,
    // else once the outermost has returned, from the first turn of the
    // loop that runs next (the application's). The request stands while
    // then() runs, so that the loops it starts end at once too, and ends
    // with it. FALSE, dropping then, when a request stands already.
    static bool EndAll(std::function<void()> then);
};
