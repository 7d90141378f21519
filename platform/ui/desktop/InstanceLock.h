#pragma once
// CInstanceLock: one running program per installation. The lock is an
// advisory lock (flock) on a file in the program folder, so it goes with
// the process however the process ends: a crash leaves no stale lock
// behind. Beside it the running instance listens on a local socket whose
// name is made from the program folder; a second start that finds the lock
// taken asks the running instance through it to come to the front, and
// then ends.
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Types.h"

class QLocalServer;

class CInstanceLock {
public:
    enum class Result {
        Acquired,        // this is the only instance; it now listens
        HeldElsewhere,   // another instance of this installation runs
        Failed,          // the lock file could not be made or locked
    };

    // Called in the running instance when a second start asks it to come
    // to the front.
    using ActivateHandler = std::function<void()>;

    CInstanceLock();
    ~CInstanceLock();
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // Takes the lock of the installation in programFolder without waiting.
    Result Acquire(const char* programFolder, ActivateHandler onActivate);
    // Lets the lock and the listening socket go.
    void Release();
    BOOL IsHeld() const { return m_fd >= 0; }
    // After Result::Failed: the system's error number (errno) of the open
    // or the lock that failed.
    int GetError() const { return m_error; }

    // From a second start: asks the instance that holds the lock of the
    // installation in programFolder to come to the front. FALSE when no
    // instance answered.
    static BOOL RequestActivation(const char* programFolder, int timeoutMs = 2000);

    // The names both sides use, made from the program folder.
    static std::string LockFilePath(const char* programFolder);
    static std::string ServerName(const char* programFolder);

private:
    int m_fd = -1;
    int m_error = 0;
    std::unique_ptr<QLocalServer> m_pServer;
    ActivateHandler m_onActivate;
};

// Brings the program's main window to the front (restored when it was
// minimised), and the dialog it is showing, if any, above it.
void ActivateMainWindow();
