/*
 * Puts Win32-style button behaviour on top of Qt widgets. CreateWidget picks the Qt class from the
 * kind bits in the style and stores the kind on the widget as a property, which painting, clicking
 * and style changes read from then on. A Qt click becomes WM_COMMAND for the parent once the check
 * state and the radio group are settled. Press and focus changes leave a pending action on the
 * widget, which the next owner-drawn paint reads and resets. While a bitmap is shown, the caption
 * lives in another property, so window text goes through GetCaption and SetCaption.
 */
#include "platform/ui/controls/Button.h"

#include <QBitmap>
#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/base/Cp1252.h"
#include "platform/ui/controls/ControlText.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/PaintDC.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

BEGIN_MESSAGE_MAP(CButton, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
END_MESSAGE_MAP()

namespace {

constexpr const char* kKindProperty = "vxButtonKind";
// The ODA_ value waiting for the next owner-drawn paint; 0 means nothing is pending.
constexpr const char* kActionProperty = "vxDrawAction";
// A bitmap button's picture and the caption it keeps meanwhile.
constexpr const char* kBitmapProperty = "vxButtonBitmap";
constexpr const char* kCaptionProperty = "vxButtonCaption";

using namespace ControlText;

// A null widget, or one without the property, counts as BS_PUSHBUTTON (0).
DWORD KindOf(const QWidget* widget) { return widget ? widget->property(kKindProperty).toUInt() : BS_PUSHBUTTON; }

bool IsAuto(DWORD kind) { return kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE || kind == BS_AUTORADIOBUTTON; }
bool IsRadio(DWORD kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }
bool IsCheck(DWORD kind)
{
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

// Remembers what changed since the last paint, for an owner-drawn
// button's draw action.
void NoteAction(QWidget* widget, UINT action)
{
    // Two different changes before one paint merge into a full redraw: ODA_FOCUS (4) pending and
    // ODA_SELECT (2) arriving gives ODA_DRAWENTIRE (1), and that stays until OnPaint resets it.
    const UINT pending = widget->property(kActionProperty).toUInt();
    widget->setProperty(kActionProperty, pending == 0 || pending == action ? action : ODA_DRAWENTIRE);
}

// Qt has no signal for focus changes on a button, so the two events are overridden to note the
// action and ask for a repaint.
class VxPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        NoteAction(this, ODA_FOCUS);
        QPushButton::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        NoteAction(this, ODA_FOCUS);
        QPushButton::focusOutEvent(event);
        update();
    }
};

// A check box that the button's own logic toggles: a non-automatic one
// waits for the program.
class VxCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Unchecked, checked, then (three-state) indeterminate, and round.
    void nextCheckState() override
    {
        // The state stays as it is, but Qt still emits clicked, so the parent gets BN_CLICKED and
        // can call SetCheck itself.
        if (!IsAuto(KindOf(this)))
            return;
        // Spelled out because Qt's own three-state order goes through the partial state before the
        // checked one.
        switch (checkState()) {
        case Qt::Unchecked: setCheckState(Qt::Checked); break;
        case Qt::Checked: setCheckState(isTristate() ? Qt::PartiallyChecked : Qt::Unchecked); break;
        default: setCheckState(Qt::Unchecked); break;
        }
    }
};

// Radio buttons group by the dialog's WS_GROUP marks, not Qt's parents.
class VxRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // Clicking a checked radio button leaves it checked. The others in the group are cleared by
    // the click handler set up in CreateWidget.
    void nextCheckState() override
    {
        if (IsAuto(KindOf(this)))
            setChecked(true);
    }
};

}   // namespace

CButton::CButton() = default;

BOOL CButton::Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT nID)
{
    return CWnd::Create(caption, style | WS_CHILD, rect, parent, nID);
}

BOOL CButton::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    return CWnd::PreCreateWindow(cs);
}

QWidget* CButton::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    // The kind is a number in the low four bits, not a set of flags, so it has to be compared
    // whole. A number without a branch below gets a push button.
    const DWORD kind = cs.style & BS_TYPEMASK;
    const QString text = ToQt(cs.lpszName);
    QAbstractButton* button = nullptr;
    QWidget* widget = nullptr;
    if (IsCheck(kind)) {
        auto* check = new VxCheckBox(text, parentWidget);
        check->setTristate(kind == BS_3STATE || kind == BS_AUTO3STATE);
        button = check;
    } else if (IsRadio(kind)) {
        auto* radio = new VxRadioButton(text, parentWidget);
        // Qt would otherwise make radio buttons under one parent exclusive across WS_GROUP marks,
        // and would refuse to uncheck the checked one through SetCheck.
        radio->setAutoExclusive(false);
        button = radio;
    } else if (kind == BS_GROUPBOX) {
        widget = new QGroupBox(text, parentWidget);
    } else {
        auto* push = new VxPushButton(text, parentWidget);
        // Inside a QDialog, Qt would otherwise let a push button become the default just by taking
        // the focus.
        push->setAutoDefault(false);
        push->setDefault(kind == BS_DEFPUSHBUTTON);
        button = push;
    }
    // A group box is no QAbstractButton, so it skips the focus policy and the signal wiring.
    if (button) {
        widget = button;
        button->setFocusPolicy((cs.style & WS_TABSTOP) || kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON ||
                                       kind == BS_OWNERDRAW
                                   ? Qt::StrongFocus
                                   : Qt::ClickFocus);
        // The handles are known only once the window is entered; the
        // connections look the window up at the time of the click.
        QObject::connect(button, &QAbstractButton::clicked, button, [button]() {
            CWnd* wnd = ControlFromWidget(button);
            if (!wnd)
                return;
            const HWND hWnd = wnd->GetSafeHwnd();
            // The siblings are cleared before the parent is told, so its handler already finds a
            // single automatic radio button checked in the group.
            if (auto* self = dynamic_cast<CButton*>(wnd); self && KindOf(button) == BS_AUTORADIOBUTTON)
                self->ClearGroupSiblings();
            CWnd* parent = wnd->GetParent();
            if (parent)
                CWnd::DeliverFromQt(parent->GetSafeHwnd(), WM_COMMAND,
                                    MAKEWPARAM(static_cast<WORD>(wnd->GetDlgCtrlID()), BN_CLICKED), HandleParam(hWnd));
        });
        // Owner-drawn buttons need to know that the pressed state changed. OnPaint reads whether
        // the button is down at the time it paints, so press and release can share this handler.
        const auto pressChange = [button]() {
            NoteAction(button, ODA_SELECT);
            button->update();
        };
        QObject::connect(button, &QAbstractButton::pressed, button, pressChange);
        QObject::connect(button, &QAbstractButton::released, button, pressChange);
    }
    widget->setProperty(kKindProperty, static_cast<uint>(kind));
    widget->setProperty(kActionProperty, 0u);
    return widget;
}

int CButton::GetCheck() const
{
    if (auto* check = qobject_cast<QCheckBox*>(GetWidget())) {
        switch (check->checkState()) {
        case Qt::Checked: return BST_CHECKED;
        case Qt::PartiallyChecked: return BST_INDETERMINATE;
        default: return BST_UNCHECKED;
        }
    }
    if (auto* radio = qobject_cast<QRadioButton*>(GetWidget()))
        return radio->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    if (auto* check = qobject_cast<QCheckBox*>(GetWidget())) {
        // The isTristate test matters: setting the partial state makes a Qt check box three-state.
        // On a two-state box BST_INDETERMINATE (2) is simply non-zero, so it shows as checked and
        // GetCheck returns 1.
        if (nCheck == BST_INDETERMINATE && check->isTristate())
            check->setCheckState(Qt::PartiallyChecked);
        else
            check->setCheckState(nCheck ? Qt::Checked : Qt::Unchecked);
    } else if (auto* radio = qobject_cast<QRadioButton*>(GetWidget())) {
        // Checks or unchecks this button alone; the rest of its group is left to the caller.
        radio->setChecked(nCheck != 0);
    }
}

UINT CButton::GetState() const
{
    // The check values take bits 0 and 1, so the flags can be added: checked, held down and
    // focused gives 1 | 4 | 8 = 0x000D.
    UINT state = static_cast<UINT>(GetCheck());
    if (auto* button = qobject_cast<QAbstractButton*>(GetWidget()); button && button->isDown())
        state |= BST_PUSHED;
    if (GetWidget() && GetWidget()->hasFocus())
        state |= BST_FOCUS;
    return state;
}

void CButton::SetState(BOOL bHighlight)
{
    if (auto* button = qobject_cast<QAbstractButton*>(GetWidget()); button && button->isDown() != (bHighlight != 0)) {
        // setDown emits neither pressed nor released, so the action has to be noted by hand. An
        // unchanged state is skipped above and leaves no pending action.
        NoteAction(button, ODA_SELECT);
        button->setDown(bHighlight != 0);
        button->update();
    }
}

// The kind comes from the widget, because SetButtonStyle changes it there and not in the window
// style. With style bits 0x0080 and the kind now BS_DEFPUSHBUTTON, the result is 0x0081.
UINT CButton::GetButtonStyle() const { return (GetStyle() & 0xFFF0) | KindOf(GetWidget()); }

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw)
{
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    const DWORD kind = KindOf(widget);
    // Just the kind bits of nStyle take effect; other style bits passed in are ignored.
    const DWORD wanted = nStyle & BS_TYPEMASK;
    // Only the push button kinds (plain, default, owner-drawn) trade
    // places; the widget stays what it is.
    const auto pushKind = [](DWORD k) { return k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON || k == BS_OWNERDRAW; };
    if (pushKind(kind) && pushKind(wanted)) {
        widget->setProperty(kKindProperty, static_cast<uint>(wanted));
        if (auto* push = qobject_cast<QPushButton*>(widget))
            push->setDefault(wanted == BS_DEFPUSHBUTTON);
    }
    if (bRedraw)
        widget->update();
}

CString CButton::GetCaption() const
{
    // The widget's own text is blank while a picture is shown, so the kept caption is returned.
    if (GetBitmap())
        return FromQt(GetWidget()->property(kCaptionProperty).toString());
    if (auto* button = qobject_cast<QAbstractButton*>(GetWidget()))
        return FromQt(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(GetWidget()))
        return FromQt(group->title());
    return CString();
}

void CButton::SetCaption(const char* text)
{
    // Setting the widget's text now would put it beside the picture. It is stored instead, and
    // SetBitmap puts it back when the picture goes.
    if (GetBitmap())
        GetWidget()->setProperty(kCaptionProperty, ToQt(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(GetWidget()))
        button->setText(ToQt(text));
    else if (auto* group = qobject_cast<QGroupBox*>(GetWidget()))
        group->setTitle(ToQt(text));
}

HBITMAP CButton::SetBitmap(HBITMAP hBitmap)
{
    auto* push = qobject_cast<QPushButton*>(GetWidget());
    if (!push)
        return nullptr;
    const HBITMAP previous = GetBitmap();
    CBitmap* bitmap = CBitmap::FromHandle(hBitmap);
    // Without BS_BITMAP in the window style, even a valid bitmap counts as none and the caption is
    // shown.
    const bool shown = bitmap && bitmap->GetSafeHandle() && (GetStyle() & BS_BITMAP);
    if (shown) {
        // Saved just when the first picture arrives. On a change from one picture to another the
        // text is already blank, and saving it again would lose the caption.
        if (!previous)
            push->setProperty(kCaptionProperty, push->text());
        push->setText(QString());
        // The pictures' button-face grey shows the button's own face, as
        // pictures loaded for buttons map their 3-D greys.
        QPixmap picture = QPixmap::fromImage(std::as_const(*bitmap).Image());
        picture.setMask(picture.createMaskFromColor(QColor(0xC0, 0xC0, 0xC0)));
        push->setIcon(QIcon(picture));
        // An icon is otherwise drawn at the style's default icon size, which would shrink a larger
        // picture.
        push->setIconSize(bitmap->Image().size());
        push->setProperty(kBitmapProperty, QVariant::fromValue(reinterpret_cast<quintptr>(hBitmap)));
    } else {
        if (previous)
            push->setText(push->property(kCaptionProperty).toString());
        push->setIcon(QIcon());
        // An invalid value reads back as 0, which GetBitmap returns as null.
        push->setProperty(kBitmapProperty, QVariant());
    }
    return previous;
}

HBITMAP CButton::GetBitmap() const
{
    const QWidget* widget = GetWidget();
    return widget ? reinterpret_cast<HBITMAP>(widget->property(kBitmapProperty).value<quintptr>()) : nullptr;
}

// Unchecks the other automatic radio buttons between two group marks. With A (marked), B, C, D
// (marked) and C clicked, the search goes back from index 2 to 0, then the loop clears A and B and
// stops at D. SetCheck does not emit clicked, so the cleared buttons send no BN_CLICKED.
void CButton::ClearGroupSiblings()
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    const std::vector<CWnd*> siblings = GetChildWindowsInOrder(parent);
    size_t self = 0;
    while (self < siblings.size() && siblings[self] != this)
        ++self;
    if (self == siblings.size())
        return;
    constexpr DWORD kGroup = 0x00020000;
    size_t first = self;
    // A marked button starts its own group; without a mark before it, the group starts at the
    // first sibling.
    while (first > 0 && !(siblings[first]->GetStyle() & kGroup))
        --first;
    for (size_t i = first; i < siblings.size(); ++i) {
        if (i > first && (siblings[i]->GetStyle() & kGroup))
            break;
        auto* other = dynamic_cast<CButton*>(siblings[i]);
        // BS_RADIOBUTTON siblings are left alone: their state belongs to the program.
        if (other && other != this && KindOf(other->GetWidget()) == BS_AUTORADIOBUTTON)
            other->SetCheck(BST_UNCHECKED);
    }
}

void CButton::OnPaint()
{
    QWidget* widget = GetWidget();
    const DWORD kind = KindOf(widget);
    if (kind == BS_OWNERDRAW) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        CPaintDC dc(this);
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = GetDlgCtrlID();
        // Read and then reset, so the change is reported once. A paint with nothing pending, such
        // as after being uncovered, asks for a full redraw.
        dis.itemAction = widget->property(kActionProperty).toUInt();
        if (dis.itemAction == 0)
            dis.itemAction = ODA_DRAWENTIRE;
        widget->setProperty(kActionProperty, 0u);
        if (button && button->isDown())
            dis.itemState |= ODS_SELECTED;
        if (widget->hasFocus())
            dis.itemState |= ODS_FOCUS;
        if (!widget->isEnabled())
            dis.itemState |= ODS_DISABLED;
        dis.hwndItem = m_hWnd;
        // The DC and the record live on this stack frame, so DrawItem must not keep pointers to
        // them.
        dis.hDC = &dc;
        GetClientRect(&dis.rcItem);
        DrawItem(&dis);
        // Returning before Default keeps Qt's own button look from being painted over the drawing.
        return;
    }
    // The colours must be on the widget before Default paints it. Push buttons keep their own.
    if (IsCheck(kind) || IsRadio(kind) || kind == BS_GROUPBOX)
        ApplyCtlColorToWidget(this, CTLCOLOR_BTN);
    Default();
}

void CButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // SendMessage returns after the parent has drawn, so the record stays valid throughout.
    // Without a parent nothing is drawn.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_DRAWITEM, GetDlgCtrlID(), reinterpret_cast<LPARAM>(lpDrawItemStruct));
}

LRESULT CButton::OnSetText(WPARAM, LPARAM lParam)
{
    SetCaption(reinterpret_cast<const char*>(lParam));
    return Default();
}

LRESULT CButton::OnGetText(WPARAM wParam, LPARAM lParam)
{
    return CopyWindowText(GetCaption(), static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
}

// Measures the same caption that OnGetText copies, so a buffer sized from this length plus the
// terminator fits.
LRESULT CButton::OnGetTextLength(WPARAM, LPARAM) { return GetCaption().GetLength(); }

LRESULT CButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Done ahead of the base call, so it has run before the message map sees WM_CREATE.
    if (message == WM_CREATE)
        NoteControlWidget(this);
    return CWnd::WindowProc(message, wParam, lParam);
}
