#include "framework/BkgndPanelCtrl.h"

#include "framework/FormViewEx.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Dc.h"

BEGIN_MESSAGE_MAP(CBkgndPanelCtrl, CSSPNCtrl)
    ON_MESSAGE(WM_ERASEBKGND, OnEraseBkgnd)
END_MESSAGE_MAP()

CFormViewEx* CBkgndPanelCtrl::FindOwningView() const
{
    CWnd* parent = GetParent();
    if (!parent)
        return nullptr;
    if (auto* view = dynamic_cast<CFormViewEx*>(parent))
        return view;
    if (auto* dialog = dynamic_cast<CDialog*>(parent))
        return dynamic_cast<CFormViewEx*>(dialog->GetOwnerWindow());
    return nullptr;
}

LRESULT CBkgndPanelCtrl::OnEraseBkgnd(WPARAM wParam, LPARAM)
{
    // The panel's colours are palette-relative on the screens that have a
    // palette: erasing with the view's palette keeps them from being
    // matched against the default one.
    CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if (CFormViewEx* view = FindOwningView(); view && dc)
        view->SelectViewPalette(dc);
    return Default();
}
