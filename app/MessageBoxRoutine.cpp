/*
 * Turns a message's text, type and help id into a request with caption, text, buttons and icon,
 * then hands it to the presenter or, when none is set, prints it to stderr and returns a default
 * answer.
 */
#include "app/MessageBoxRoutine.h"

#include <cstdio>

MessageBoxRequest ApplyMessageBoxRules(const char* text, UINT type, UINT helpId)
{
    MessageBoxRequest request;
    request.caption = "Vocatrix";
    request.text = text;
    request.type = type;
    request.helpId = helpId;
    if (helpId == HELP_ID_FRAME_MESSAGE) {
        const CString whole(text);
        int bar = whole.Find('|');
        // "Plane|Saved|x" gives the caption "Plane" and the text "Saved", dropping the second bar
        // and what follows; without a bar the product caption stays.
        if (bar >= 0) {
            request.caption = whole.Left(bar);
            CString rest = whole.Mid(bar + 1);
            int second = rest.Find('|');
            request.text = second >= 0 ? rest.Left(second) : rest;
        }
    }
    const UINT buttons = type & MB_TYPEMASK;
    if ((type & MB_ICONMASK) == 0 && (buttons == MB_YESNO || buttons == MB_YESNOCANCEL))
        request.type |= MB_ICONQUESTION;
    return request;
}

int CMessageBoxRoutine::DoMessageBox(const char* text, UINT type, UINT helpId)
{
    MessageBoxRequest request = ApplyMessageBoxRules(text, type, helpId);
    if (!m_pPresenter) {
        std::fprintf(stderr, "%s: %s\n", request.caption.GetString(), request.text.GetString());
        return DefaultMessageBoxAnswer(request.type);
    }
    m_pPresenter->HideTransientTips();
    return m_pPresenter->ShowMessageBox(request);
}
