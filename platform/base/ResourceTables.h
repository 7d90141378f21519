#pragma once
// The program's resources (dialog templates, menus, accelerator tables,
// string tables and toolbar strips) as constant tables. The resource
// compiler (tools/vxrc) turns each subsystem's resource scripts into one
// C++ source file that defines a CResourceModule and a function that
// registers it; the start-up calls every subsystem's registration function
// once, from one place, before anything looks a resource up. (Registration
// by explicit call rather than by static initialisers: an object file of a
// static library that nothing references is never linked, so its
// initialiser would silently not run.)
//
// Lookups search the registered modules in registration order; the first
// module that holds an id of the kind wins. Nothing here is thread-safe:
// register at start-up, look up afterwards.
#include <vector>

#include "platform/base/String.h"
#include "platform/base/Types.h"

// Kinds of dialog controls.
enum class DialogControlKind : WORD {
    Button,
    DefPushButton,
    CheckBox,
    Radio,
    Static,
    Edit,
    ListBox,
    ComboBox,
    GroupBox,
    Panel,    // the 3-D panel control
    Custom,   // a window class named by className
};

// Initial properties of a 3-D panel (only for DialogControlKind::Panel).
struct PanelProperties {
    COLORREF backColor;
    COLORREF foreColor;
    int bevelWidth;   // property 7
    LONG property18;
};

// One control of a dialog template; position and size in dialog units.
struct DialogItemTemplate {
    DialogControlKind kind;
    const char* className;   // Custom only, else ""
    UINT id;
    const char* text;   // Windows-1252; the caption for panels
    int x, y, cx, cy;
    DWORD style;
    PanelProperties panel;   // Panel only, else zeros
};

struct DialogTemplate {
    UINT id;
    const char* caption;
    int cx, cy;   // dialog units
    const char* fontName;
    int pointSize;
    DWORD style;
    const DialogItemTemplate* items;
    int itemCount;
};

// Menu item flags.
constexpr WORD MENU_POPUP = 0x0010;
constexpr WORD MENU_SEPARATOR = 0x0800;
constexpr WORD MENU_GRAYED = 0x0001;
constexpr WORD MENU_CHECKED = 0x0008;

// One item of a menu: a command (id, text), a separator, or a popup with
// its own items. Texts keep their & mnemonics and \t accelerator texts.
struct MenuItemTemplate {
    WORD flags;
    UINT id;   // 0 for popups and separators
    const char* text;
    const MenuItemTemplate* items;   // popups only
    int itemCount;
};

struct MenuTemplate {
    UINT id;
    const MenuItemTemplate* items;   // the menu bar's items
    int itemCount;
};

// Modifier flags of an accelerator; key is a virtual-key code.
constexpr WORD ACCEL_SHIFT = 0x04;
constexpr WORD ACCEL_CONTROL = 0x08;
constexpr WORD ACCEL_ALT = 0x10;

struct AcceleratorEntry {
    WORD modifiers;
    WORD key;
    UINT command;
};

struct AcceleratorTable {
    UINT id;
    const AcceleratorEntry* entries;
    int entryCount;
};

struct StringTableEntry {
    UINT id;
    const char* text;   // Windows-1252
};

// A toolbar strip: the bitmap with the buttons' pictures side by side, and
// the buttons' command ids in order, 0 for a separator.
struct ToolbarTemplate {
    UINT id;
    const char* bitmapName;
    const UINT* buttons;
    int buttonCount;
};

// What one compiled resource source holds. Each array is sorted by id.
struct CResourceModule {
    const char* name;
    const DialogTemplate* dialogs;
    int dialogCount;
    const MenuTemplate* menus;
    int menuCount;
    const AcceleratorTable* accelerators;
    int acceleratorCount;
    const StringTableEntry* strings;
    int stringCount;
    const ToolbarTemplate* toolbars;
    int toolbarCount;
};

class CResourceTables {
public:
    // Adds a module behind those already registered; registering the same
    // module again changes nothing.
    static void Register(const CResourceModule* module);
    // Removes a module (tests register and remove their own).
    static void Unregister(const CResourceModule* module);
    static const std::vector<const CResourceModule*>& Modules();

    static const DialogTemplate* FindDialog(UINT id);
    static const MenuTemplate* FindMenu(UINT id);
    static const AcceleratorTable* FindAccelerators(UINT id);
    static const StringTableEntry* FindString(UINT id);
    static const ToolbarTemplate* FindToolbar(UINT id);
};

const DialogTemplate* FindDialogTemplate(UINT id);
const MenuTemplate* FindMenuTemplate(UINT id);
const AcceleratorTable* FindAcceleratorTable(UINT id);
const ToolbarTemplate* FindToolbarTemplate(UINT id);
// The string of that id, or an empty string when no module has it.
CString LoadResourceString(UINT id);
