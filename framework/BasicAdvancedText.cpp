/*
 * Sets a button's caption to one of two fixed texts, or flips it by its last character.
 */
#include "framework/BasicAdvancedText.h"

#include <cstring>

#include "platform/ui/core/Wnd.h"

void SetBasicAdvancedText(CWnd* button, BOOL bBasic)
{
    if (button)
        button->SetWindowText(bBasic ? kBasicButtonText : kAdvancedButtonText);
}

BOOL ToggleBasicAdvancedText(CWnd* button)
{
    if (!button)
        return FALSE;
    char caption[13] = {};
    button->GetWindowText(caption, static_cast<int>(sizeof caption));
    // An empty caption has no last character, so the length is tested first.
    const std::size_t length = std::strlen(caption);
    const BOOL basic = length > 0 && caption[length - 1] == '>' ? TRUE : FALSE;
    SetBasicAdvancedText(button, basic);
    return basic;
}
