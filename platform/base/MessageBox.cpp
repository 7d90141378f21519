/*
 * Shows messages through an installed handler or, without one, prints them to stderr and answers
 * with the default button. Code that asks a question therefore also runs without a user interface.
 */
#include "platform/base/MessageBox.h"

#include <cstdio>

namespace {
IMessageBoxHandler* g_handler = nullptr;

std::function<CString()>& FrameNameProvider()
{
    static std::function<CString()> provider;
    return provider;
}
}   // namespace

void SetActiveFrameNameProvider(std::function<CString()> provider) { FrameNameProvider() = std::move(provider); }

int ActiveFrameMessageBox(const char* text, UINT type, const char* fallbackCaption)
{
    CString caption = FrameNameProvider() ? FrameNameProvider()() : CString();
    if (caption.IsEmpty())
        caption = fallbackCaption;
    // The caption travels in front of the text, separated by "|".
    return AfxMessageBox(caption + "|" + text, type, HELP_ID_FRAME_MESSAGE);
}

// Only the pointer is stored, so the handler must outlive its use; null restores the stderr path.
void SetMessageBoxHandler(IMessageBoxHandler* handler) { g_handler = handler; }

IMessageBoxHandler* GetMessageBoxHandler() { return g_handler; }

int DefaultMessageBoxAnswer(UINT type)
{
    // Rows follow the MB_ button types and columns the default button. MB_YESNO with MB_DEFBUTTON2
    // picks row 4, column 1: IDNO.
    static const int kButtons[][3] = {
        {IDOK, IDOK, IDOK},      {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL},
    };
    UINT kind = type & MB_TYPEMASK;
    UINT def = (type & MB_DEFMASK) >> 8;
    if (kind > 5)
        kind = 0;
    if (def > 2)
        def = 0;
    return kButtons[kind][def];
}

int AfxMessageBox(const char* text, UINT type, UINT helpId)
{
    if (g_handler)
        return g_handler->DoMessageBox(text, type, helpId);
    std::fprintf(stderr, "%s\n", text ? text : "");
    return DefaultMessageBoxAnswer(type);
}
