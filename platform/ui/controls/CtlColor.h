#pragma once
// WM_CTLCOLOR: before a static, button (check box, radio button, group
// box), edit, list box or combo box paints, it asks its parent which brush
// to paint its background with; the parent may also set the DC's text
// colour, background colour and background mode, which the control then
// uses for its text. A dialog asks itself (CTLCOLOR_DLG) for its own
// background. wParam is the CDC* the control will paint with, lParam a
// CTLCOLORINFO* naming the control and the kind; the answer is the HBRUSH.
// A parent that does not handle the message answers 0, and the control
// takes the default: the system colours.
//
//   BEGIN_MESSAGE_MAP(CMyView, CFormView)
//       ON_WM_CTLCOLOR()     // HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType)
//   END_MESSAGE_MAP()
#include "platform/ui/core/Wnd.h"
#include "platform/ui/draw/Brush.h"

class CDC;

constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;

// What lParam of WM_CTLCOLOR points to.
struct CTLCOLORINFO {
    HWND hwndCtl;    // the control (the dialog itself for CTLCOLOR_DLG)
    UINT nCtlType;   // CTLCOLOR_...
};

// Sets the DC to the default colours of that kind of control (text in the
// window-text colour, background colour of the brush, opaque) and answers
// the default brush: the button face for dialogs, buttons and statics, the
// window colour for edits and list boxes (combo boxes paint as lists).
HBRUSH GetDefaultCtlColor(CDC* dc, UINT ctlType);

// What a control does before it paints: prepares the DC with the
// defaults, then asks the window that decides its colours (its parent, or
// the window itself for CTLCOLOR_DLG) through WM_CTLCOLOR. Never null: an
// unhandled request answers the default brush.
HBRUSH SendCtlColor(CWnd* control, CDC* dc, UINT ctlType);

// A dialog-like window's background: fills its client area with the brush
// it answers for itself (CTLCOLOR_DLG).
void FillDialogBackground(CWnd* wnd, CDC* dc);

namespace CtlColorThunks {

template <auto Pmf>
LRESULT CtlColor(CCmdTarget* target, const MessageCall& call)
{
    const auto* info = reinterpret_cast<const CTLCOLORINFO*>(call.lParam);
    HBRUSH brush = (MessageThunks::Self<Pmf>(target)->*Pmf)(reinterpret_cast<CDC*>(call.wParam),
                                                            CWnd::FromHandle(info ? info->hwndCtl : HWND()),
                                                            info ? info->nCtlType : CTLCOLOR_STATIC);
    return reinterpret_cast<LRESULT>(brush);
}

}   // namespace CtlColorThunks

#define ON_WM_CTLCOLOR() {WM_CTLCOLOR, 0, 0, 0, &CtlColorThunks::CtlColor<&ThisClass::OnCtlColor>},

// For controls that Qt paints: asks for the colours (SendCtlColor with a
// scratch DC) and makes the widget paint its background in the brush's
// colour and its text in the DC's text colour.
void ApplyCtlColorToWidget(CWnd* control, UINT ctlType);
