#pragma once
// CMessageQueue: the program's own message queue. PostMessage appends
// {window, message, wParam, lParam} and returns; the Qt event loop delivers
// the messages in the order they were posted, from whichever loop is
// running (the application's, a modal loop, a Qt menu's), interleaved
// with Qt's own events as they arrived. The window is looked up when the
// message is delivered: one that has been destroyed meanwhile gets nothing.
//
// The queue also keeps the quit request (PostQuitMessage) and counts the
// messages the loop delivers, which the application's idle pass watches:
// every delivered message restarts its idle count.
//
// Everything here runs on the user-interface thread, except
// PostFromAnyThread, which other threads use to reach a window.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/ui/core/Messages.h"

class CMessageQueue {
public:
    // FALSE (and nothing queued) when hWnd is not a window.
    static BOOL Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Post from any thread. On the user-interface thread it is Post; from
    // another thread the message joins the queue once the user-interface
    // thread's loop takes it up (the window is looked up then, and again at
    // delivery). FALSE (nothing sent) when there is no application object.
    static BOOL PostFromAnyThread(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Asks the application's loop to end with exitCode. Modal loops that
    // run meanwhile end too; the request stays until the application's
    // loop takes it.
    static void PostQuit(int exitCode);
    static bool IsQuitPending();
    // The exit code of a pending quit request, which it removes.
    static std::optional<int> TakeQuit();

    // Messages waiting to be delivered.
    static std::size_t GetCount();

    // Called for every message the loop hands to a window (posted, timer
    // and those made from Qt events); the idle pass compares the count.
    static void NoteDelivered();
    static std::uint64_t GetDeliveredCount();

    // Makes a loop waiting for events look at its state again.
    static void Wake();
};

// The window system's names for the same.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int exitCode);
