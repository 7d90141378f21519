#pragma once
// Building a dialog template's controls. Every item becomes a child window
// of the parent at its place converted from dialog units (the template's
// font's base units), with its control ID, text and style, and gets the
// font. The kinds map onto the control classes:
//   Button, DefPushButton, CheckBox, Radio, GroupBox -> CButton
//   Static -> CStatic, Edit -> CEdit, ListBox -> CListBox,
//   ComboBox -> CComboBox, Panel -> CSSPNCtrl (with the panel properties),
//   Custom -> the class registered under the item's window class name,
//   else the layer's own class of that name ("SysListView32": CListCtrl,
//   "msctls_updown32": CSpinButtonCtrl).
//
// The control objects made here belong to the layer: each is deleted
// once its window is destroyed (from the event loop, as the object may
// still be running), unless a member object of the dialog or view has
// taken the window over (CWnd::SubclassDlgItem, DDX_Control), which
// releases the layer's object and deletes it.
#include <functional>
#include <vector>

#include "platform/base/ResourceTables.h"
#include "platform/base/Types.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/DialogUnits.h"
#include "platform/ui/draw/Font.h"

class QObject;
class QWidget;

// Window styles of dialog items beside those of Wnd.h.
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;

// Makes every item of the template as a child control of parent; FALSE
// when a control could not be made (the ones made before stay). font may
// be null (the controls keep their default font).
BOOL CreateDialogControls(CWnd* parent, const DialogTemplate& tmpl, CFont* font);

// Makes one item with its rectangle already in pixels (parent client
// coordinates); the layer owns the object. Null on failure.
CWnd* CreateDialogControl(CWnd* parent, const DialogItemTemplate& item, const RECT& pixels, CFont* font);

// The window classes that custom items may name. The factory makes a new,
// not yet created window object; the layer creates it with the item's
// text, style (WS_CHILD at the least), rectangle and ID through
// CWnd::Create and owns it. Registering a name again replaces its factory;
// names are compared without regard to case.
using DialogControlFactory = std::function<CWnd*()>;
void RegisterDialogControlClass(const char* className, DialogControlFactory factory);
void UnregisterDialogControlClass(const char* className);
BOOL IsDialogControlClassRegistered(const char* className);

// TRUE while the layer owns the object of that window (made by
// CreateDialogControls and not taken over).
BOOL IsLayerOwnedControl(const CWnd* wnd);
// The layer gives the object up: it is not deleted with its window any
// more. For the member object that takes the window over, which then
// deletes the layer's object itself.
void ReleaseDialogControl(CWnd* wnd);
// Deletes now the layer's objects whose windows are gone, which otherwise
// waits for the next pass of the event loop: at the program's end and
// after each test, where no pass follows.
void DeletePendingDialogControls();

// The child windows of parent (WS_CHILD), in the order they were made.
std::vector<CWnd*> GetChildWindowsInOrder(const CWnd* parent);

// Controls whose Qt widgets report to them (signals, focus) find their
// window through the widget, also after a member object took the window
// over: each control notes its widget's window when it is made.
void NoteControlWidget(CWnd* control);
CWnd* ControlFromWidget(const QObject* widget);

// Mouse messages of controls whose Qt widget would otherwise act on the
// mouse by itself (selecting in a list, placing an edit's caret): the
// control tells its window first, and the widget acts only when the
// window's handler passed the message on to the default handling
// (Default(), or a base class handler that does). A handler that does not
// keeps the mouse from the widget, as screens that ignore clicks need.
// The control calls BeginControlMessage from WindowProc and
// NoteControlDefault from DefWindowProc; the widget asks
// TakeControlMessageKept after its window has heard the event.
void BeginControlMessage(CWnd* control, UINT message);
void NoteControlDefault(CWnd* control, UINT message);
bool TakeControlMessageKept(const QObject* widget);
// For a control whose mouse events arrive at an inner widget (the
// viewport of a list or multi-line edit): that widget's mouse events
// become the control's mouse messages, in the control's client
// coordinates, and are kept from the widget as above.
void ForwardViewportMouse(QWidget* viewport);
