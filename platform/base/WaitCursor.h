#pragma once
// CWaitCursor shows the wait cursor for its lifetime. Model code uses it
// around long file operations; the windowing layer supplies the cursor.
#include <functional>

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void End();   // ends the wait before the object goes

    // Called with +1 when a wait begins and -1 when it ends.
    static void SetHook(std::function<void(int)> hook);

private:
    bool m_bActive = true;
};
