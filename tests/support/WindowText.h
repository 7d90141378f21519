#pragma once
// A window's text as the tests compare it; empty for no window.
#include <string>

#include "platform/base/String.h"
#include "platform/ui/core/Wnd.h"

inline std::string TextOf(CWnd* wnd)
{
    CString text;
    if (wnd)
        wnd->GetWindowText(text);
    return text.GetString();
}
