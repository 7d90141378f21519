#pragma once
// CClickThroughStatic: a text static whose left presses go on to its
// parent, in the parent's client coordinates, so that a dialog can take a
// click on the value it shows (a plain static keeps every press).
#include "platform/ui/controls/Static.h"

class CClickThroughStatic : public CStatic {
public:
    CClickThroughStatic() = default;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
