#pragma once
// The button that switches a screen between its basic and advanced
// layouts: its caption names the layout it switches to.
#include "platform/base/Types.h"

class CWnd;

constexpr const char* kBasicButtonText = "Basic <<";
constexpr const char* kAdvancedButtonText = "Advanced >>";

// "Basic <<" when bBasic, else "Advanced >>".
void SetBasicAdvancedText(CWnd* button, BOOL bBasic);
// A caption ending in '>' becomes "Basic <<" (TRUE); any other becomes
// "Advanced >>" (FALSE). Only the first 12 characters are read.
BOOL ToggleBasicAdvancedText(CWnd* button);
