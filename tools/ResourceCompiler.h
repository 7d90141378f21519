#pragma once
// The resource compiler: reads resource scripts (the format is described in
// resources/README.md) and writes the C++ source that defines their
// constant tables, plus the header that declares its registration function.
// Errors are collected as "file:line: what is wrong"; nothing is generated
// while there are any.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ResourceTables.h"

class CResourceCompiler {
public:
    struct Control {
        DialogControlKind kind = DialogControlKind::Static;
        std::string className;
        UINT id = 0;
        std::string text;
        int x = 0, y = 0, cx = 0, cy = 0;
        DWORD style = 0;
        PanelProperties panel{};
    };
    struct Dialog {
        UINT id = 0;
        std::string caption;
        int cx = 0, cy = 0;
        std::string fontName = "MS Sans Serif";
        int pointSize = 8;
        DWORD style = 0;
        std::vector<Control> controls;
    };
    struct MenuItem {
        WORD flags = 0;
        UINT id = 0;
        std::string text;
        std::vector<MenuItem> items;
    };
    struct Menu {
        UINT id = 0;
        std::vector<MenuItem> items;
    };
    struct Accelerators {
        UINT id = 0;
        std::vector<AcceleratorEntry> entries;
    };
    struct Toolbar {
        UINT id = 0;
        std::string bitmapName;
        std::vector<UINT> buttons;
    };

    // Parses one script; fileName names it in errors. FALSE when this
    // script (or an earlier one) had errors.
    bool AddScript(const std::string& fileName, std::string_view text);
    // Reads and parses a script file.
    bool AddFile(const std::string& path);
    // Takes the "#define NAME number" lines of a header (a script's
    // include line reads one); later lines may use the names for numbers.
    bool AddHeader(const std::string& fileName, std::string_view text);

    const std::vector<std::string>& Errors() const { return m_errors; }
    // The headers the scripts included, in the order read.
    const std::vector<std::string>& Headers() const { return m_headers; }

    const std::map<UINT, Dialog>& Dialogs() const { return m_dialogs; }
    const std::map<UINT, Menu>& Menus() const { return m_menus; }
    const std::map<UINT, Accelerators>& AcceleratorTables() const { return m_accelerators; }
    const std::map<UINT, std::string>& Strings() const { return m_strings; }
    const std::map<UINT, Toolbar>& Toolbars() const { return m_toolbars; }

    // The generated files for a module called name (a C++ identifier):
    // the header "<name>Resources.h" declares Register<name>Resources().
    std::string GenerateSource(const std::string& name) const;
    std::string GenerateHeader(const std::string& name) const;

    // The parsed tables as a live module (valid while this object lives
    // and parses nothing more), for checking scripts without generating.
    const CResourceModule& BuildModule();

private:
    friend class ResourceScriptParser;

    std::vector<std::string> m_errors;
    std::map<UINT, Dialog> m_dialogs;
    std::map<UINT, Menu> m_menus;
    std::map<UINT, Accelerators> m_accelerators;
    std::map<UINT, std::string> m_strings;
    std::map<UINT, Toolbar> m_toolbars;
    // The names of the headers read, with where each was defined.
    struct Name {
        int value = 0;
        std::string where;
    };
    std::map<std::string, Name> m_names;
    std::vector<std::string> m_headers;
    // The menu parts, by name: items that menus take with "use".
    std::map<std::string, std::vector<MenuItem>> m_menuParts;
    // Where each id of each kind was defined, for duplicate errors.
    std::map<std::pair<int, UINT>, std::string> m_defined;

    // Storage behind BuildModule.
    std::vector<DialogTemplate> m_builtDialogs;
    std::vector<std::vector<DialogItemTemplate>> m_builtItems;
    std::vector<MenuTemplate> m_builtMenus;
    std::vector<std::vector<MenuItemTemplate>> m_builtMenuItems;
    std::vector<AcceleratorTable> m_builtAccels;
    std::vector<StringTableEntry> m_builtStrings;
    std::vector<ToolbarTemplate> m_builtToolbars;
    CResourceModule m_module{};
};
