/*
 * Settles which brush and text colours a control paints with. SendCtlColor first loads the DC with
 * the system defaults, then lets the deciding window change them through WM_CTLCOLOR; what that
 * window leaves alone stays default. FillDialogBackground paints with the answer at once, while
 * ApplyCtlColorToWidget asks with a scratch DC and carries the result over into a Qt palette.
 */
#include "platform/ui/controls/CtlColor.h"

#include <QPalette>
#include <QWidget>

#include "platform/base/Rect.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/SysColors.h"

HBRUSH GetDefaultCtlColor(CDC* dc, UINT ctlType)
{
    const bool window = ctlType == CTLCOLOR_EDIT || ctlType == CTLCOLOR_LISTBOX;
    const int background = window ? COLOR_WINDOW : COLOR_BTNFACE;
    if (dc) {
        dc->SetTextColor(GetSysColor(window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
        dc->SetBkColor(GetSysColor(background));
        dc->SetBkMode(OPAQUE);
    }
    return GetSysColorBrush(background);
}

HBRUSH SendCtlColor(CWnd* control, CDC* dc, UINT ctlType)
{
    // The defaults must go in before the message: a parent that sets only the text colour leaves
    // the rest as set here, and an answer of 0 falls back to this brush.
    const HBRUSH standard = GetDefaultCtlColor(dc, ctlType);
    if (!control)
        return standard;
    CWnd* decider = ctlType == CTLCOLOR_DLG ? control : control->GetParent();
    if (!decider)
        return standard;
    // info lives in this call's frame, so lParam is good only while the message is being handled.
    CTLCOLORINFO info{control->GetSafeHwnd(), ctlType};
    const LRESULT answer =
        decider->SendMessage(WM_CTLCOLOR, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(&info));
    const auto brush = reinterpret_cast<HBRUSH>(answer);
    return brush ? brush : standard;
}

void FillDialogBackground(CWnd* wnd, CDC* dc)
{
    CRect rc;
    wnd->GetClientRect(&rc);
    CBrush* brush = CBrush::FromHandle(SendCtlColor(wnd, dc, CTLCOLOR_DLG));
    if (brush && !brush->IsNull())
        dc->FillRect(&rc, brush);
}

void ApplyCtlColorToWidget(CWnd* control, UINT ctlType)
{
    QWidget* widget = control ? control->GetWidget() : nullptr;
    if (!widget)
        return;
    // Nothing is drawn on this DC; it only carries the text colour back from the parent.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBrush* brush = CBrush::FromHandle(SendCtlColor(control, &dc, ctlType));
    const auto toQt = [](COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); };
    QPalette palette = widget->palette();
    const QColor text = toQt(dc.GetTextColor());
    const bool window = ctlType == CTLCOLOR_EDIT || ctlType == CTLCOLOR_LISTBOX;
    if (brush && !brush->IsNull()) {
        const QColor back = toQt(brush->GetColor());
        // setColor without a group fills the active, inactive and disabled groups alike, so a
        // disabled control gets the brush's background too.
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::Button, back);
        if (window)
            palette.setColor(QPalette::Base, back);
    }
    // A disabled control keeps the grey text of its disabled state, as the
    // colour answer only paints controls the user can work with: the
    // system's grey text, which stays readable on the grey dialogs.
    const QColor grey = toQt(GetSysColor(COLOR_GRAYTEXT));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor& shown = group == QPalette::Disabled ? grey : text;
        palette.setColor(group, QPalette::WindowText, shown);
        palette.setColor(group, QPalette::ButtonText, shown);
        palette.setColor(group, QPalette::Text, shown);
    }
    // Setting an equal palette changes nothing, so a paint that asks again
    // does not schedule another paint.
    if (palette != widget->palette())
        widget->setPalette(palette);
    if (!widget->autoFillBackground() && brush && !brush->IsNull())
        widget->setAutoFillBackground(true);
}
