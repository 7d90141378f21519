/*
 * Swaps a screen's own panel object in for the template's and carries the template's look over.
 */
#include "framework/BindPanel.h"

#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/dialogs/Dialog.h"

void BindPanel(CDataExchange* pDX, int id, CSSPNCtrl& panel)
{
    auto* made = dynamic_cast<CSSPNCtrl*>(pDX->m_pDlgWnd ? pDX->m_pDlgWnd->GetDlgItem(id) : nullptr);
    // A panel already bound, or no template panel under this id, leaves nothing to carry over.
    if (panel.GetSafeHwnd() || !made || made == &panel) {
        DDX_Control(pDX, id, panel);
        return;
    }
    // Read before DDX_Control, while the template's object still holds the window.
    const CString caption = made->GetCaption();
    const COLORREF back = made->GetBackColor();
    const COLORREF fore = made->GetForeColor();
    const short bevel = made->GetBevelWidth();
    long property18 = 0;
    made->GetLongProperty(SSPN_DISPID_18, &property18);
    CFont* font = made->GetFont();
    DDX_Control(pDX, id, panel);
    panel.SetCaption(caption);
    panel.SetBackColor(back);
    panel.SetForeColor(fore);
    panel.SetBevelWidth(bevel);
    panel.SetLongProperty(SSPN_DISPID_18, property18);
    panel.SetFont(font);
}
