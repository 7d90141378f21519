#pragma once
// CBkgndPanelCtrl: a 3-D panel that erases with the palette of the view it
// lies on: the form view that is its parent, or the window a dialog
// holding it was made for.
#include "platform/ui/controls/SSPNCtrl.h"

class CFormViewEx;

class CBkgndPanelCtrl : public CSSPNCtrl {
public:
    CBkgndPanelCtrl() = default;

    // The view whose palette the panel erases with; null when none.
    CFormViewEx* FindOwningView() const;

protected:
    // wParam: the device context (CDC*).
    LRESULT OnEraseBkgnd(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
