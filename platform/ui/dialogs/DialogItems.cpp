/*
 * Turns dialog template items into child windows and keeps track of the control objects made for
 * them until they can be deleted. CreateDialogControls converts each rectangle to pixels and
 * passes it to CreateDialogControl, which picks the object, settles its style, creates it hidden
 * and then applies font, enabled state and visibility. Two shared sets carry ownership: an object
 * enters Owned once its window exists and Gone when its widget is destroyed, and DeleteGone
 * empties the latter. The remaining functions tie Qt widgets to their controls through dynamic
 * properties and turn a viewport's mouse events into control messages.
 */
#include "platform/ui/dialogs/DialogItems.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/controls/SliderCtrl.h"
#include "platform/ui/controls/SpinButtonCtrl.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/core/QtInput.h"

namespace {

std::string LowerName(const char* name)
{
    // A null name becomes the empty key. The cast to unsigned char below matters because tolower
    // is undefined for negative char values.
    std::string key(name ? name : "");
    for (char& ch : key)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return key;
}

std::map<std::string, DialogControlFactory>& Factories()
{
    // Being local to the function, the map is built on first use, so registering from another
    // file's static initializer works in whatever order the initializers run.
    static std::map<std::string, DialogControlFactory> factories;
    return factories;
}

// The objects the layer made and still owns.
std::set<const CWnd*>& Owned()
{
    static std::set<const CWnd*> owned;
    return owned;
}

// The layer-owned objects whose windows are gone, waiting to be deleted.
std::set<CWnd*>& Gone()
{
    static std::set<CWnd*> gone;
    return gone;
}

void DeleteGone()
{
    while (!Gone().empty()) {
        // The set is swapped out before the walk because deleting an object can destroy more
        // widgets, whose handlers insert into Gone. The outer loop then picks those up.
        const std::set<CWnd*> gone = std::exchange(Gone(), {});
        // Owned is asked first, so an object given up while it waited is never dereferenced; its
        // pointer may no longer be valid.
        for (CWnd* wnd : gone)
            if (Owned().erase(wnd) && !wnd->GetSafeHwnd())
                delete wnd;
    }
}

// Deletes a layer-owned object once its window is gone: its widget's end
// is the sign, and the deletion waits for the event loop (or for
// DeletePendingDialogControls), since the object may still be on the call
// stack that destroyed it.
void DeleteWithWindow(CWnd* wnd)
{
    Owned().insert(wnd);
    QObject::connect(wnd->GetWidget(), &QObject::destroyed, QCoreApplication::instance(), [wnd]() {
        // Only the address is compared here, since an object that was released may already have
        // been deleted by its new owner.
        if (!Owned().count(wnd))
            return;
        // One timer serves a whole batch, so it is set only when the set is still empty. The test
        // has to come before the insert.
        if (Gone().empty())
            QTimer::singleShot(0, QCoreApplication::instance(), DeleteGone);
        Gone().insert(wnd);
    });
}

CWnd* MakeControlObject(const DialogItemTemplate& item)
{
    // The result has no window yet and belongs to the caller. An unknown custom class gives null,
    // which makes CreateDialogControl fail.
    switch (item.kind) {
    case DialogControlKind::Button:
    case DialogControlKind::DefPushButton:
    case DialogControlKind::CheckBox:
    case DialogControlKind::Radio:
    case DialogControlKind::GroupBox: return new CButton;
    case DialogControlKind::Static: return new CStatic;
    case DialogControlKind::Edit: return new CEdit;
    case DialogControlKind::ListBox: return new CListBox;
    case DialogControlKind::ComboBox: return new CComboBox;
    case DialogControlKind::Panel: return new CSSPNCtrl;
    case DialogControlKind::Custom: {
        // Registered factories are searched before the built-in classes, so registering
        // "SysListView32" replaces CListCtrl. A name registered with an empty factory gives null
        // and does not fall back to the built-in class.
        auto it = Factories().find(LowerName(item.className));
        if (it != Factories().end())
            return it->second ? it->second() : nullptr;
        // The layer's own classes that templates name.
        if (LowerName(item.className) == "syslistview32")
            return new CListCtrl;
        // Only the item's name is lowered, so the class constant must itself be in lower case to
        // match.
        if (LowerName(item.className) == CSpinButtonCtrl::kClassName)
            return new CSpinButtonCtrl;
        if (LowerName(item.className) == CSliderCtrl::kClassName)
            return new CSliderCtrl;
        return nullptr;
    }
    }
    return nullptr;
}

// The style the kind stands for, whatever bits the template left out.
DWORD ItemStyle(const DialogItemTemplate& item)
{
    DWORD style = item.style | WS_CHILD;
    switch (item.kind) {
    // The button type is a number within BS_TYPEMASK, not a set of flags, so the old one is
    // cleared first. With the Windows values, BS_CHECKBOX (2) combined with BS_DEFPUSHBUTTON (1)
    // would read as 3, BS_AUTOCHECKBOX.
    case DialogControlKind::DefPushButton: style = (style & ~BS_TYPEMASK) | BS_DEFPUSHBUTTON; break;
    case DialogControlKind::GroupBox: style = (style & ~BS_TYPEMASK) | BS_GROUPBOX; break;
    case DialogControlKind::CheckBox:
        // The manual and three-state types are kept as the template gave them; any other type,
        // such as a plain 0, becomes the automatic check box.
        if ((style & BS_TYPEMASK) != BS_CHECKBOX && (style & BS_TYPEMASK) != BS_3STATE &&
            (style & BS_TYPEMASK) != BS_AUTO3STATE)
            style = (style & ~BS_TYPEMASK) | BS_AUTOCHECKBOX;
        break;
    case DialogControlKind::Radio:
        if ((style & BS_TYPEMASK) != BS_RADIOBUTTON)
            style = (style & ~BS_TYPEMASK) | BS_AUTORADIOBUTTON;
        break;
    default: break;
    }
    return style;
}

}   // namespace

CWnd* CreateDialogControl(CWnd* parent, const DialogItemTemplate& item, const RECT& pixels, CFont* font)
{
    if (!parent || !parent->GetSafeHwnd())
        return nullptr;
    // The smart pointer deletes the object on the failure paths, until release() hands it to the
    // Owned set.
    std::unique_ptr<CWnd> control(MakeControlObject(item));
    if (!control)
        return nullptr;
    const DWORD style = ItemStyle(item);
    // Every control starts hidden and shows once it is complete.
    CWnd* base = control.get();   // the class's own Create, if it has one of this shape
    // The visible and disabled bits are held back here and applied from style at the end.
    if (!base->Create(item.text ? item.text : "", style & ~(WS_VISIBLE | WS_DISABLED), pixels, parent, item.id))
        return nullptr;
    CWnd* wnd = control.release();
    // This needs the widget to connect to, so it can only follow a successful Create.
    DeleteWithWindow(wnd);
    // The kind is tested as well as the type because a custom factory may also return a CSSPNCtrl,
    // and such an item should not get the panel properties.
    if (auto* panel = dynamic_cast<CSSPNCtrl*>(wnd); panel && item.kind == DialogControlKind::Panel) {
        panel->SetCaption(item.text ? item.text : "");
        panel->SetBackColor(item.panel.backColor);
        panel->SetForeColor(item.panel.foreColor);
        panel->SetBevelWidth(static_cast<short>(item.panel.bevelWidth));
        panel->SetLongProperty(SSPN_DISPID_18, item.panel.property18);
        if (font)
            panel->SetFont(font);
    }
    // The qualified call goes to CWnd's own SetFont even if the control's class overrides it.
    if (font)
        wnd->CWnd::SetFont(font, FALSE);
    if (style & WS_DISABLED)
        wnd->EnableWindow(FALSE);
    wnd->ShowWindow(style & WS_VISIBLE ? SW_SHOW : SW_HIDE);
    return wnd;
}

BOOL CreateDialogControls(CWnd* parent, const DialogTemplate& tmpl, CFont* font)
{
    if (!parent || !parent->GetSafeHwnd())
        return FALSE;
    const DialogBaseUnits units = GetDialogBaseUnits(tmpl);
    for (int i = 0; i < tmpl.itemCount; ++i) {
        const DialogItemTemplate& item = tmpl.items[i];
        const int x = DialogUnitsToPixelsX(units, item.x);
        const int y = DialogUnitsToPixelsY(units, item.y);
        // The size is converted by itself and then added, so equal widths stay equal at every
        // position. With a base width of 6, x = 1 and cx = 1 each become 2 and the right edge is
        // 4; converting 1 + 1 in one go would give 3.
        const RECT pixels{x, y, x + DialogUnitsToPixelsX(units, item.cx), y + DialogUnitsToPixelsY(units, item.cy)};
        if (!CreateDialogControl(parent, item, pixels, font))
            return FALSE;
    }
    return TRUE;
}

void RegisterDialogControlClass(const char* className, DialogControlFactory factory)
{
    Factories()[LowerName(className)] = std::move(factory);
}

void UnregisterDialogControlClass(const char* className) { Factories().erase(LowerName(className)); }

BOOL IsDialogControlClassRegistered(const char* className)
{
    return Factories().count(LowerName(className)) ? TRUE : FALSE;
}

BOOL IsLayerOwnedControl(const CWnd* wnd) { return Owned().count(wnd) ? TRUE : FALSE; }

// Gone needs no change: if the object is already waiting there, DeleteGone finds it missing from
// Owned and skips it.
void ReleaseDialogControl(CWnd* wnd) { Owned().erase(wnd); }

void DeletePendingDialogControls()
{
    // Widgets waiting for their deferred deletion go first: their ends
    // make more objects pending. Outside the event loop nothing of them is
    // on the call stack any more.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A timer set earlier may still fire after this; it then finds Gone empty and does nothing.
    DeleteGone();
}

std::vector<CWnd*> GetChildWindowsInOrder(const CWnd* parent)
{
    std::vector<CWnd*> children;
    if (!parent)
        return children;
    // GetWindow follows the stacking order, which can change after creation, hence the sort below.
    for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (child->GetStyle() & WS_CHILD)
            children.push_back(child);
    // Handles rise with the windows' age.
    std::sort(children.begin(), children.end(),
              [](const CWnd* a, const CWnd* b) { return a->GetSafeHwnd() < b->GetSafeHwnd(); });
    return children;
}

namespace {
constexpr const char* kHandleProperty = "vxControlHandle";
}

void NoteControlWidget(CWnd* control)
{
    // The handle is stored instead of the object's address, so a later lookup finds whichever
    // object holds the window by then.
    if (control && control->GetWidget())
        control->GetWidget()->setProperty(kHandleProperty,
                                          QVariant::fromValue<qulonglong>(control->GetSafeHwnd().Value()));
}

CWnd* ControlFromWidget(const QObject* widget)
{
    if (!widget)
        return nullptr;
    const QVariant handle = widget->property(kHandleProperty);
    if (!handle.isValid())
        return nullptr;
    return CWnd::FromHandle(HWND(static_cast<std::uintptr_t>(handle.toULongLong())));
}

namespace {

constexpr const char* kMouseStateProperty = "vxMouseState";
// kDelivered is set when a mouse message enters the control, and kDefaulted overwrites it if the
// default handling is reached. Still finding kDelivered afterwards means that the handler kept the
// message.
enum MouseState { kNone = 0, kDelivered = 1, kDefaulted = 2 };

bool IsMouseMessage(UINT message)
{
    // Other messages leave the state alone, so one handled in between does not disturb a pending
    // mouse answer.
    return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
           message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN || message == WM_RBUTTONUP;
}

// One filter object serves all forwarded viewports. It holds no state of its own and finds the
// control anew for each event through the viewport's parent widget.
class ViewportMouseBridge : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast to QMouseEvent below is valid only for these four types, so everything else
        // leaves first.
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: break;
        default: return false;
        }
        auto* viewport = qobject_cast<QWidget*>(watched);
        QWidget* controlWidget = viewport ? viewport->parentWidget() : nullptr;
        CWnd* control = ControlFromWidget(controlWidget);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const UINT message = MouseMessage(*mouse);
        if (!control || !message)
            return false;
        NoteMousePositionFromQt(mouse->globalPosition().toPoint());
        // The cursor is the control's to choose, as over any window.
        const HWND hControl = control->GetSafeHwnd();
        if (!AskForCursorFromQt(hControl, message))
            return true;
        // Asking for the cursor can run program code that changes which object holds the window,
        // so the pointer is fetched again from the handle.
        control = CWnd::FromHandle(hControl);
        const QPoint at = viewport->mapTo(controlWidget, mouse->position().toPoint());
        // Positions can be negative while dragging outside the control. Going through short keeps
        // the sign in the 16-bit half: -3 is packed as 0xFFFD and reads back as -3 when taken as a
        // short.
        CWnd::DeliverFromQt(
            control->GetSafeHwnd(), message, MouseFlags(mouse->buttons(), mouse->modifiers()),
            MAKELPARAM(static_cast<WORD>(static_cast<short>(at.x())), static_cast<WORD>(static_cast<short>(at.y()))));
        // True stops the event before the viewport sees it; after default handling this is false
        // and the widget acts as usual.
        return TakeControlMessageKept(controlWidget);
    }
};

}   // namespace

void BeginControlMessage(CWnd* control, UINT message)
{
    // This must run before the handlers, or it would overwrite the mark that NoteControlDefault
    // leaves.
    if (control && control->GetWidget() && IsMouseMessage(message))
        control->GetWidget()->setProperty(kMouseStateProperty, static_cast<int>(kDelivered));
}

void NoteControlDefault(CWnd* control, UINT message)
{
    if (control && control->GetWidget() && IsMouseMessage(message))
        control->GetWidget()->setProperty(kMouseStateProperty, static_cast<int>(kDefaulted));
}

bool TakeControlMessageKept(const QObject* widget)
{
    if (!widget)
        return false;
    // Reading also resets the state, so an answer counts for one event only. A widget without the
    // property reads as 0, kNone, and gives false.
    const int state = widget->property(kMouseStateProperty).toInt();
    const_cast<QObject*>(widget)->setProperty(kMouseStateProperty, static_cast<int>(kNone));
    return state == kDelivered;
}

void ForwardViewportMouse(QWidget* viewport)
{
    static ViewportMouseBridge* bridge = nullptr;
    if (!bridge) {
        bridge = new ViewportMouseBridge(QCoreApplication::instance());
        // The bridge dies with its parent, the application object; clearing the pointer lets a
        // later application object get a new one.
        QObject::connect(bridge, &QObject::destroyed, [] { bridge = nullptr; });
    }
    if (viewport) {
        // Installing the same filter again does not double the messages, as Qt keeps it once per
        // object.
        viewport->installEventFilter(bridge);
        // Without tracking, Qt reports moves only while a button is held down.
        viewport->setMouseTracking(true);
    }
}
