#include "tools/ResourceCompiler.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/base/Cp1252.h"
#include "tools/IdHeader.h"

namespace {

enum Kind : int { KIND_DIALOG, KIND_MENU, KIND_ACCELERATORS, KIND_STRING, KIND_TOOLBAR };
const char* const kKindNames[] = {"dialog", "menu", "accelerators", "string", "toolbar"};

struct Token {
    std::string text;   // a word, or a string's bytes (Windows-1252)
    bool quoted = false;
};

// A style flag: value, and the bits it replaces (0 when it only adds).
struct StyleFlag {
    const char* name;
    DWORD value;
    DWORD mask;
};

const StyleFlag kWindowFlags[] = {
    {"popup", 0x80000000u, 0},      {"child", 0x40000000u, 0},        {"visible", 0x10000000u, 0},
    {"disabled", 0x08000000u, 0},   {"clipsiblings", 0x04000000u, 0}, {"clipchildren", 0x02000000u, 0},
    {"caption", 0x00C00000u, 0},    {"border", 0x00800000u, 0},       {"dlgframe", 0x00400000u, 0},
    {"vscroll", 0x00200000u, 0},    {"hscroll", 0x00100000u, 0},      {"sysmenu", 0x00080000u, 0},
    {"thickframe", 0x00040000u, 0}, {"group", 0x00020000u, 0},        {"tabstop", 0x00010000u, 0},
};
const StyleFlag kDialogFlags[] = {
    {"absalign", 0x0001, 0},         {"sysmodal", 0x0002, 0},     {"3dlook", 0x0004, 0},
    {"fixedsys", 0x0008, 0},         {"nofailcreate", 0x0010, 0}, {"localedit", 0x0020, 0},
    {"setfont", 0x0040, 0},          {"modalframe", 0x0080, 0},   {"noidlemsg", 0x0100, 0},
    {"setforeground", 0x0200, 0},    {"control", 0x0400, 0},      {"center", 0x0800, 0},
    {"centermouse", 0x1000, 0},      {"contexthelp", 0x2000, 0},  {"minimizebox", 0x00020000u, 0},
    {"maximizebox", 0x00010000u, 0},
};
const StyleFlag kButtonFlags[] = {
    {"ownerdraw", 0x000B, 0x000F}, {"lefttext", 0x0020, 0},     {"icon", 0x0040, 0},        {"bitmap", 0x0080, 0},
    {"left", 0x0100, 0x0300},      {"right", 0x0200, 0x0300},   {"center", 0x0300, 0x0300}, {"top", 0x0400, 0x0C00},
    {"bottom", 0x0800, 0x0C00},    {"vcenter", 0x0C00, 0x0C00}, {"pushlike", 0x1000, 0},    {"multiline", 0x2000, 0},
    {"notify", 0x4000, 0},         {"flat", 0x8000, 0},
};
const StyleFlag kStaticFlags[] = {
    {"left", 0x00, 0x1F},        {"center", 0x01, 0x1F},     {"right", 0x02, 0x1F},      {"icon", 0x03, 0x1F},
    {"blackrect", 0x04, 0x1F},   {"grayrect", 0x05, 0x1F},   {"whiterect", 0x06, 0x1F},  {"blackframe", 0x07, 0x1F},
    {"grayframe", 0x08, 0x1F},   {"whiteframe", 0x09, 0x1F}, {"simple", 0x0B, 0x1F},     {"leftnowordwrap", 0x0C, 0x1F},
    {"ownerdraw", 0x0D, 0x1F},   {"bitmap", 0x0E, 0x1F},     {"etchedhorz", 0x10, 0x1F}, {"etchedvert", 0x11, 0x1F},
    {"etchedframe", 0x12, 0x1F}, {"noprefix", 0x80, 0},      {"notify", 0x100, 0},       {"centerimage", 0x200, 0},
    {"rightjust", 0x400, 0},     {"sunken", 0x1000, 0},
};
const StyleFlag kEditFlags[] = {
    {"left", 0x0000, 0x0003},   {"center", 0x0001, 0x0003}, {"right", 0x0002, 0x0003}, {"multiline", 0x0004, 0},
    {"uppercase", 0x0008, 0},   {"lowercase", 0x0010, 0},   {"password", 0x0020, 0},   {"autovscroll", 0x0040, 0},
    {"autohscroll", 0x0080, 0}, {"nohidesel", 0x0100, 0},   {"oemconvert", 0x0400, 0}, {"readonly", 0x0800, 0},
    {"wantreturn", 0x1000, 0},  {"number", 0x2000, 0},
};
const StyleFlag kListBoxFlags[] = {
    {"notify", 0x0001, 0},
    {"sort", 0x0002, 0},
    {"noredraw", 0x0004, 0},
    {"multiplesel", 0x0008, 0},
    {"ownerdrawfixed", 0x0010, 0},
    {"ownerdrawvariable", 0x0020, 0},
    {"hasstrings", 0x0040, 0},
    {"usetabstops", 0x0080, 0},
    {"nointegralheight", 0x0100, 0},
    {"multicolumn", 0x0200, 0},
    {"wantkeyboardinput", 0x0400, 0},
    {"extendedsel", 0x0800, 0},
    {"disablenoscroll", 0x1000, 0},
    {"nodata", 0x2000, 0},
    {"nosel", 0x4000, 0},
};
const StyleFlag kComboBoxFlags[] = {
    {"simple", 0x0001, 0x0003},       {"dropdown", 0x0002, 0x0003},
    {"dropdownlist", 0x0003, 0x0003}, {"ownerdrawfixed", 0x0010, 0},
    {"ownerdrawvariable", 0x0020, 0}, {"autohscroll", 0x0040, 0},
    {"oemconvert", 0x0080, 0},        {"sort", 0x0100, 0},
    {"hasstrings", 0x0200, 0},        {"nointegralheight", 0x0400, 0},
    {"disablenoscroll", 0x0800, 0},   {"uppercase", 0x2000, 0},
    {"lowercase", 0x4000, 0},
};

struct ControlClass {
    const char* keyword;
    DialogControlKind kind;
    DWORD defaultStyle;   // besides child and visible
    const StyleFlag* flags;
    std::size_t flagCount;
};

template <std::size_t N>
constexpr std::size_t FlagCount(const StyleFlag (&)[N])
{
    return N;
}

const ControlClass kControlClasses[] = {
    {"button", DialogControlKind::Button, 0x00010000u | 0x0, kButtonFlags, FlagCount(kButtonFlags)},
    {"defpushbutton", DialogControlKind::DefPushButton, 0x00010000u | 0x1, kButtonFlags, FlagCount(kButtonFlags)},
    {"checkbox", DialogControlKind::CheckBox, 0x00010000u | 0x3, kButtonFlags, FlagCount(kButtonFlags)},
    {"radio", DialogControlKind::Radio, 0x9, kButtonFlags, FlagCount(kButtonFlags)},
    {"groupbox", DialogControlKind::GroupBox, 0x7, kButtonFlags, FlagCount(kButtonFlags)},
    {"static", DialogControlKind::Static, 0x0, kStaticFlags, FlagCount(kStaticFlags)},
    {"edit", DialogControlKind::Edit, 0x00810000u, kEditFlags, FlagCount(kEditFlags)},
    {"listbox", DialogControlKind::ListBox, 0x00A10001u, kListBoxFlags, FlagCount(kListBoxFlags)},
    {"combobox", DialogControlKind::ComboBox, 0x00210002u, kComboBoxFlags, FlagCount(kComboBoxFlags)},
    {"panel", DialogControlKind::Panel, 0x0, nullptr, 0},
    {"custom", DialogControlKind::Custom, 0x0, nullptr, 0},
};

constexpr DWORD kChildVisible = 0x50000000u;
constexpr DWORD kDefaultDialogStyle = 0x80C80080u;   // popup caption sysmenu modalframe
constexpr DWORD kSetFont = 0x0040;
constexpr PanelProperties kDefaultPanel = {RGB(192, 192, 192), RGB(0, 0, 0), 1, 0};

struct KeyName {
    const char* name;
    WORD key;
};
const KeyName kKeyNames[] = {
    {"Back", 0x08},   {"Tab", 0x09},      {"Enter", 0x0D}, {"Escape", 0x1B}, {"Space", 0x20},
    {"PageUp", 0x21}, {"PageDown", 0x22}, {"End", 0x23},   {"Home", 0x24},   {"Left", 0x25},
    {"Up", 0x26},     {"Right", 0x27},    {"Down", 0x28},  {"Insert", 0x2D}, {"Delete", 0x2E},
};

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The text as a C++ string literal: printable ASCII as it is, the usual
// escapes, every other byte as a three-digit octal escape (which cannot run
// into a following digit the way a hex escape would).
std::string Literal(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char ch : text) {
        switch (ch) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (ch >= 0x20 && ch < 0x7F) {
                out += static_cast<char>(ch);
            } else {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\%03o", ch);
                out += buf;
            }
        }
    }
    return out + "\"";
}

std::string Hex(DWORD value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08Xu", value);
    return buf;
}

const char* KindName(DialogControlKind kind)
{
    switch (kind) {
    case DialogControlKind::Button: return "Button";
    case DialogControlKind::DefPushButton: return "DefPushButton";
    case DialogControlKind::CheckBox: return "CheckBox";
    case DialogControlKind::Radio: return "Radio";
    case DialogControlKind::Static: return "Static";
    case DialogControlKind::Edit: return "Edit";
    case DialogControlKind::ListBox: return "ListBox";
    case DialogControlKind::ComboBox: return "ComboBox";
    case DialogControlKind::GroupBox: return "GroupBox";
    case DialogControlKind::Panel: return "Panel";
    case DialogControlKind::Custom: return "Custom";
    }
    return "Static";
}

}   // namespace

// Reads one script line by line. Blocks open with a keyword line and close
// with "end"; each line is split into words and quoted strings.
class ResourceScriptParser {
public:
    ResourceScriptParser(CResourceCompiler& rc, const std::string& file) : m_rc(rc), m_file(file) {}

    void Parse(std::string_view text)
    {
        std::size_t pos = 0;
        while (pos <= text.size()) {
            std::size_t eol = text.find('\n', pos);
            if (eol == std::string_view::npos)
                eol = text.size();
            std::string_view line = text.substr(pos, eol - pos);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            ++m_line;
            std::vector<Token> tokens;
            if (Tokenize(line, tokens) && !tokens.empty())
                Line(tokens);
            pos = eol + 1;
        }
        if (m_block != BLOCK_NONE)
            Error(m_blockLine, std::string(BlockName()) + " is not closed with \"end\"");
    }

private:
    enum Block {
        BLOCK_NONE,
        BLOCK_DIALOG,
        BLOCK_MENU,
        BLOCK_MENUPART,
        BLOCK_ACCELERATORS,
        BLOCK_STRINGS,
        BLOCK_TOOLBAR
    };

    void Error(int line, const std::string& what)
    {
        m_rc.m_errors.push_back(m_file + ":" + std::to_string(line) + ": " + what);
    }
    void Error(const std::string& what) { Error(m_line, what); }

    const char* BlockName() const
    {
        switch (m_block) {
        case BLOCK_DIALOG: return "dialog";
        case BLOCK_MENU: return "menu";
        case BLOCK_MENUPART: return "menupart";
        case BLOCK_ACCELERATORS: return "accelerators";
        case BLOCK_STRINGS: return "strings";
        case BLOCK_TOOLBAR: return "toolbar";
        default: return "";
        }
    }

    bool Tokenize(std::string_view line, std::vector<Token>& tokens)
    {
        std::size_t i = 0;
        while (i < line.size()) {
            char ch = line[i];
            if (ch == ' ' || ch == '\t') {
                ++i;
            } else if (ch == '#') {
                break;
            } else if (ch == '"') {
                std::string utf8;
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    char c = line[i++];
                    if (c == '"') {
                        closed = true;
                        break;
                    }
                    if (c != '\\') {
                        utf8 += c;
                        continue;
                    }
                    if (i >= line.size())
                        break;
                    char e = line[i++];
                    switch (e) {
                    case 'n': utf8 += '\n'; break;
                    case 'r': utf8 += '\r'; break;
                    case 't': utf8 += '\t'; break;
                    case '"': utf8 += '"'; break;
                    case '\\': utf8 += '\\'; break;
                    default: Error(std::string("unknown escape \\") + e + " in a string"); return false;
                    }
                }
                if (!closed) {
                    Error("string is not closed");
                    return false;
                }
                tokens.push_back({Utf8ToCp1252(utf8), true});
            } else {
                std::size_t start = i;
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '"')
                    ++i;
                tokens.push_back({std::string(line.substr(start, i - start)), false});
            }
        }
        return true;
    }

    bool Word(const Token& t, const char* word) const { return !t.quoted && t.text == word; }

    // A number, or a name that an included header defines.
    bool Value(const Token& t, long long& value) const
    {
        if (t.quoted)
            return false;
        if (ParseIdNumber(t.text, value))
            return true;
        auto it = m_rc.m_names.find(t.text);
        if (it == m_rc.m_names.end())
            return false;
        value = it->second.value;
        return true;
    }

    // Reports a word that looks like a name but no header defines.
    bool UnknownName(const Token& t)
    {
        if (t.quoted || !IsIdName(t.text) || m_rc.m_names.count(t.text))
            return false;
        Error("unknown name \"" + t.text + "\" (no included header defines it)");
        return true;
    }

    bool Id(const Token& t, UINT& id)
    {
        long long v = 0;
        if (!Value(t, v) || v < 1 || v > 0xFFFF) {
            if (!UnknownName(t))
                Error("\"" + t.text + "\" is not an id (a number 1-65535)");
            return false;
        }
        id = static_cast<UINT>(v);
        return true;
    }

    bool Int(const Token& t, int& value, const char* what)
    {
        long long v = 0;
        if (t.quoted || !ParseIdNumber(t.text, v) || v < -32768 || v > 32767) {
            Error(std::string(what) + " \"" + t.text + "\" is not a number");
            return false;
        }
        value = static_cast<int>(v);
        return true;
    }

    bool String(const std::vector<Token>& tokens, std::size_t i, std::string& text, const char* what)
    {
        if (i >= tokens.size() || !tokens[i].quoted) {
            Error(std::string(what) + " must be a quoted string");
            return false;
        }
        text = tokens[i].text;
        return true;
    }

    bool Count(const std::vector<Token>& tokens, std::size_t n, const char* usage)
    {
        if (tokens.size() != n) {
            Error(std::string("expected: ") + usage);
            return false;
        }
        return true;
    }

    // Records a new id of a kind; FALSE (with an error) for a duplicate.
    bool Define(int kind, UINT id)
    {
        std::string where = m_file + ":" + std::to_string(m_line);
        auto [it, inserted] = m_rc.m_defined.emplace(std::pair(kind, id), where);
        if (!inserted) {
            Error(std::string("duplicate ") + kKindNames[kind] + " id " + std::to_string(id) + " (first defined at " +
                  it->second + ")");
            return false;
        }
        return true;
    }

    // Applies style flags tokens[i..end): names of the window flags or of
    // the class's own flags, "~name" to remove one, or a number.
    bool Styles(const std::vector<Token>& tokens, std::size_t i, std::size_t end, DWORD& style, const StyleFlag* own,
                std::size_t ownCount)
    {
        for (; i < end; ++i) {
            const Token& t = tokens[i];
            std::string_view name = t.text;
            bool remove = !name.empty() && name[0] == '~';
            if (remove)
                name.remove_prefix(1);
            long long number = 0;
            if (!t.quoted && ParseIdNumber(name, number) && number >= 0 && number <= 0xFFFFFFFFLL) {
                DWORD bits = static_cast<DWORD>(number);
                style = remove ? (style & ~bits) : (style | bits);
                continue;
            }
            const StyleFlag* flag = nullptr;
            for (std::size_t k = 0; k < ownCount && !flag; ++k) {
                if (name == own[k].name)
                    flag = &own[k];
            }
            for (const StyleFlag& f : kWindowFlags) {
                if (!flag && name == f.name)
                    flag = &f;
            }
            if (t.quoted || !flag) {
                Error("unknown style flag \"" + t.text + "\"");
                return false;
            }
            if (remove)
                style &= ~(flag->mask ? flag->mask : flag->value);
            else
                style = (style & ~flag->mask) | flag->value;
        }
        return true;
    }

    bool Colour(const Token& t, COLORREF& colour)
    {
        int r = 0, g = 0, b = 0;
        char tail = 0;
        if (t.quoted || std::sscanf(t.text.c_str(), "rgb(%d,%d,%d%c", &r, &g, &b, &tail) != 4 || tail != ')' ||
            t.text.back() != ')' || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) {
            Error("colour \"" + t.text + "\" is not rgb(red,green,blue) with values 0-255");
            return false;
        }
        colour = RGB(r, g, b);
        return true;
    }

    void Line(const std::vector<Token>& tokens)
    {
        const Token& first = tokens[0];
        if (Word(first, "end")) {
            if (!Count(tokens, 1, "end"))
                return;
            End();
            return;
        }
        switch (m_block) {
        case BLOCK_NONE: TopLevel(tokens); break;
        case BLOCK_DIALOG: DialogLine(tokens); break;
        case BLOCK_MENU:
        case BLOCK_MENUPART: MenuLine(tokens); break;
        case BLOCK_ACCELERATORS: AcceleratorLine(tokens); break;
        case BLOCK_STRINGS: StringLine(tokens); break;
        case BLOCK_TOOLBAR: ToolbarLine(tokens); break;
        }
    }

    void Open(Block block)
    {
        m_block = block;
        m_blockLine = m_line;
        m_keep = true;
    }

    void End()
    {
        if (m_block == BLOCK_NONE) {
            Error("\"end\" without an open block");
            return;
        }
        if ((m_block == BLOCK_MENU || m_block == BLOCK_MENUPART) && !m_menuStack.empty()) {
            MenuItem popup = std::move(m_menuStack.back());
            m_menuStack.pop_back();
            MenuItems().push_back(std::move(popup));
            return;
        }
        if (m_keep) {
            switch (m_block) {
            case BLOCK_DIALOG:
                if (!m_styleGiven)
                    m_dialog.style = kDefaultDialogStyle;
                m_dialog.style |= kSetFont;
                if (!m_sizeGiven)
                    Error(m_blockLine, "dialog " + std::to_string(m_dialog.id) + " has no size");
                else
                    m_rc.m_dialogs[m_dialog.id] = std::move(m_dialog);
                break;
            case BLOCK_MENU: m_rc.m_menus[m_menu.id] = std::move(m_menu); break;
            case BLOCK_MENUPART: m_rc.m_menuParts[m_partName] = std::move(m_menu.items); break;
            case BLOCK_ACCELERATORS: m_rc.m_accelerators[m_accel.id] = std::move(m_accel); break;
            case BLOCK_TOOLBAR: m_rc.m_toolbars[m_toolbar.id] = std::move(m_toolbar); break;
            default: break;
            }
        }
        m_block = BLOCK_NONE;
    }

    void TopLevel(const std::vector<Token>& tokens)
    {
        const Token& k = tokens[0];
        UINT id = 0;
        if (Word(k, "dialog")) {
            Open(BLOCK_DIALOG);
            m_dialog = {};
            m_sizeGiven = false;
            m_styleGiven = false;
            m_keep = Count(tokens, 2, "dialog <id>") && Id(tokens[1], m_dialog.id) && Define(KIND_DIALOG, m_dialog.id);
        } else if (Word(k, "menu")) {
            Open(BLOCK_MENU);
            m_menu = {};
            m_menuStack.clear();
            m_keep = Count(tokens, 2, "menu <id>") && Id(tokens[1], m_menu.id) && Define(KIND_MENU, m_menu.id);
        } else if (Word(k, "menupart")) {
            Open(BLOCK_MENUPART);
            m_menu = {};
            m_menuStack.clear();
            m_keep = Count(tokens, 2, "menupart <name>") && MenuPartName(tokens[1]);
        } else if (Word(k, "include")) {
            std::string header;
            if (Count(tokens, 2, "include \"<header>\"") && String(tokens, 1, header, "the header name"))
                Include(header);
        } else if (Word(k, "accelerators")) {
            Open(BLOCK_ACCELERATORS);
            m_accel = {};
            m_keep = Count(tokens, 2, "accelerators <id>") && Id(tokens[1], m_accel.id) &&
                     Define(KIND_ACCELERATORS, m_accel.id);
        } else if (Word(k, "strings")) {
            Open(BLOCK_STRINGS);
            m_lastString = nullptr;
            Count(tokens, 1, "strings");
        } else if (Word(k, "toolbar")) {
            Open(BLOCK_TOOLBAR);
            m_toolbar = {};
            m_keep = Count(tokens, 4, "toolbar <id> bitmap \"<name>\"") && Id(tokens[1], m_toolbar.id) &&
                     (Word(tokens[2], "bitmap") || (Error("expected: toolbar <id> bitmap \"<name>\""), false)) &&
                     String(tokens, 3, m_toolbar.bitmapName, "the bitmap name") && Define(KIND_TOOLBAR, m_toolbar.id);
        } else {
            Error("unknown resource \"" + k.text +
                  "\" (include, dialog, menu, menupart, accelerators, strings or toolbar)");
            (void)id;
        }
    }

    void DialogLine(const std::vector<Token>& tokens)
    {
        const Token& k = tokens[0];
        if (Word(k, "caption")) {
            if (Count(tokens, 2, "caption \"<text>\""))
                String(tokens, 1, m_dialog.caption, "the caption");
        } else if (Word(k, "size")) {
            if (Count(tokens, 3, "size <width> <height>") && Int(tokens[1], m_dialog.cx, "width") &&
                Int(tokens[2], m_dialog.cy, "height"))
                m_sizeGiven = true;
        } else if (Word(k, "font")) {
            if (Count(tokens, 3, "font \"<name>\" <point size>") &&
                String(tokens, 1, m_dialog.fontName, "the font name"))
                Int(tokens[2], m_dialog.pointSize, "point size");
        } else if (Word(k, "style")) {
            DWORD style = 0;
            if (Styles(tokens, 1, tokens.size(), style, kDialogFlags, FlagCount(kDialogFlags))) {
                m_dialog.style = style;
                m_styleGiven = true;
            }
        } else {
            Control(tokens);
        }
    }

    void Control(const std::vector<Token>& tokens)
    {
        const ControlClass* cls = nullptr;
        for (const ControlClass& c : kControlClasses) {
            if (Word(tokens[0], c.keyword))
                cls = &c;
        }
        if (!cls) {
            Error("unknown dialog line \"" + tokens[0].text + "\"");
            return;
        }
        CResourceCompiler::Control c;
        c.kind = cls->kind;
        std::size_t i = 1;
        if (c.kind == DialogControlKind::Custom) {
            if (!String(tokens, i, c.className, "the class name of a custom control"))
                return;
            ++i;
        }
        if (tokens.size() < i + 6) {
            Error(std::string("expected: ") + cls->keyword +
                  (c.kind == DialogControlKind::Custom ? " \"<class>\"" : "") +
                  " <id> \"<text>\" <x> <y> <width> <height> [options]");
            return;
        }
        long long id = 0;
        // Controls may share an id (-1 for statics that nothing reaches).
        if (!Value(tokens[i], id) || id < -1 || id > 0xFFFF) {
            if (!UnknownName(tokens[i]))
                Error("\"" + tokens[i].text + "\" is not a control id (a number 0-65535 or -1)");
            return;
        }
        c.id = id < 0 ? 0xFFFFu : static_cast<UINT>(id);
        if (!String(tokens, i + 1, c.text, "the control text") || !Int(tokens[i + 2], c.x, "x") ||
            !Int(tokens[i + 3], c.y, "y") || !Int(tokens[i + 4], c.cx, "width") || !Int(tokens[i + 5], c.cy, "height"))
            return;
        c.style = kChildVisible | cls->defaultStyle;
        if (c.kind == DialogControlKind::Panel)
            c.panel = kDefaultPanel;
        i += 6;
        while (i < tokens.size()) {
            const Token& opt = tokens[i];
            bool panel = c.kind == DialogControlKind::Panel;
            if (Word(opt, "style")) {
                std::size_t end = i + 1;
                while (end < tokens.size() && !IsControlOption(tokens[end]))
                    ++end;
                if (!Styles(tokens, i + 1, end, c.style, cls->flags, cls->flagCount))
                    return;
                i = end;
            } else if (panel && (Word(opt, "back") || Word(opt, "fore")) && i + 1 < tokens.size()) {
                if (!Colour(tokens[i + 1], Word(opt, "back") ? c.panel.backColor : c.panel.foreColor))
                    return;
                i += 2;
            } else if (panel && (Word(opt, "bevel") || Word(opt, "prop18")) && i + 1 < tokens.size()) {
                long long v = 0;
                if (tokens[i + 1].quoted || !ParseIdNumber(tokens[i + 1].text, v) || v < -0x80000000LL ||
                    v > 0x7FFFFFFFLL) {
                    Error(opt.text + " \"" + tokens[i + 1].text + "\" is not a number");
                    return;
                }
                if (Word(opt, "bevel"))
                    c.panel.bevelWidth = static_cast<int>(v);
                else
                    c.panel.property18 = static_cast<LONG>(v);
                i += 2;
            } else {
                Error("unknown " + std::string(cls->keyword) + " option \"" + opt.text + "\"" +
                      (panel ? " (style, back, fore, bevel, prop18)" : " (style)"));
                return;
            }
        }
        m_dialog.controls.push_back(std::move(c));
    }

    bool IsControlOption(const Token& t) const
    {
        return Word(t, "style") || Word(t, "back") || Word(t, "fore") || Word(t, "bevel") || Word(t, "prop18");
    }

    using MenuItem = CResourceCompiler::MenuItem;

    bool MenuPartName(const Token& t)
    {
        if (t.quoted || !IsIdName(t.text)) {
            Error("\"" + t.text + "\" is not a menu part name (letters, digits and _)");
            return false;
        }
        if (m_rc.m_menuParts.count(t.text)) {
            Error("duplicate menu part \"" + t.text + "\"");
            return false;
        }
        m_partName = t.text;
        return true;
    }

    // Reads the names of a header beside the script (or under a folder
    // given to the compiler).
    void Include(const std::string& header)
    {
        std::string path = header;
        std::size_t slash = m_file.find_last_of('/');
        if (!header.starts_with('/') && slash != std::string::npos)
            path = m_file.substr(0, slash + 1) + header;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            Error("cannot read the header \"" + header + "\"");
            return;
        }
        std::ostringstream text;
        text << in.rdbuf();
        m_rc.AddHeader(path, text.str());
    }

    std::vector<MenuItem>& MenuItems() { return m_menuStack.empty() ? m_menu.items : m_menuStack.back().items; }

    bool MenuFlags(const std::vector<Token>& tokens, std::size_t i, WORD& flags)
    {
        for (; i < tokens.size(); ++i) {
            if (Word(tokens[i], "grayed"))
                flags |= MENU_GRAYED;
            else if (Word(tokens[i], "checked"))
                flags |= MENU_CHECKED;
            else {
                Error("unknown menu item flag \"" + tokens[i].text + "\" (grayed, checked)");
                return false;
            }
        }
        return true;
    }

    void MenuLine(const std::vector<Token>& tokens)
    {
        const Token& k = tokens[0];
        MenuItem item;
        if (Word(k, "popup")) {
            item.flags = MENU_POPUP;
            if (String(tokens, 1, item.text, "the popup text") && MenuFlags(tokens, 2, item.flags))
                m_menuStack.push_back(std::move(item));
            else
                m_menuStack.push_back(MenuItem{MENU_POPUP, 0, "", {}});   // keeps "end" balanced
        } else if (Word(k, "item")) {
            if (tokens.size() < 3) {
                Error("expected: item <id> \"<text>\" [grayed] [checked]");
                return;
            }
            if (Id(tokens[1], item.id) && String(tokens, 2, item.text, "the item text") &&
                MenuFlags(tokens, 3, item.flags))
                MenuItems().push_back(std::move(item));
        } else if (Word(k, "separator")) {
            if (Count(tokens, 1, "separator")) {
                item.flags = MENU_SEPARATOR;
                MenuItems().push_back(std::move(item));
            }
        } else if (Word(k, "use")) {
            if (!Count(tokens, 2, "use <menu part>"))
                return;
            auto part = m_rc.m_menuParts.find(tokens[1].text);
            if (tokens[1].quoted || part == m_rc.m_menuParts.end()) {
                Error("unknown menu part \"" + tokens[1].text + "\" (a menupart block before the menu defines it)");
                return;
            }
            std::vector<MenuItem>& items = MenuItems();
            items.insert(items.end(), part->second.begin(), part->second.end());
        } else {
            Error("unknown menu line \"" + k.text + "\" (popup, item, separator, use, end)");
        }
    }

    void AcceleratorLine(const std::vector<Token>& tokens)
    {
        if (!Count(tokens, 2, "<key> <command id>, e.g. Ctrl+S 57603"))
            return;
        AcceleratorEntry entry{0, 0, 0};
        std::string_view keyText = tokens[0].text;
        while (true) {
            std::size_t plus = keyText.find('+');
            if (plus == std::string_view::npos || plus + 1 == keyText.size())
                break;
            std::string_view mod = keyText.substr(0, plus);
            if (EqualNoCase(mod, "Ctrl"))
                entry.modifiers |= ACCEL_CONTROL;
            else if (EqualNoCase(mod, "Shift"))
                entry.modifiers |= ACCEL_SHIFT;
            else if (EqualNoCase(mod, "Alt"))
                entry.modifiers |= ACCEL_ALT;
            else {
                Error("unknown modifier \"" + std::string(mod) + "\" (Ctrl, Shift, Alt)");
                return;
            }
            keyText.remove_prefix(plus + 1);
        }
        if (keyText.size() == 1 && std::isalnum(static_cast<unsigned char>(keyText[0]))) {
            entry.key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(keyText[0])));
        } else if (keyText.size() >= 2 && (keyText[0] == 'F' || keyText[0] == 'f') &&
                   std::isdigit(static_cast<unsigned char>(keyText[1]))) {
            long long n = 0;
            if (ParseIdNumber(keyText.substr(1), n) && n >= 1 && n <= 24)
                entry.key = static_cast<WORD>(0x70 + n - 1);
        } else {
            for (const KeyName& key : kKeyNames) {
                if (EqualNoCase(keyText, key.name))
                    entry.key = key.key;
            }
        }
        if (entry.key == 0 || tokens[0].quoted) {
            Error("unknown key \"" + std::string(keyText) + "\"");
            return;
        }
        if (Id(tokens[1], entry.command))
            m_accel.entries.push_back(entry);
    }

    void StringLine(const std::vector<Token>& tokens)
    {
        std::size_t i = 0;
        if (!tokens[0].quoted) {
            UINT id = 0;
            if (tokens.size() < 2) {
                Error("expected: <id> \"<text>\"");
                return;
            }
            // A bad or duplicate id swallows its continuation lines too.
            m_lastString = &m_discarded;
            if (!Id(tokens[0], id) || !Define(KIND_STRING, id))
                return;
            m_lastString = &m_rc.m_strings[id];
            i = 1;
        } else if (!m_lastString) {
            Error("a continued string needs a string line before it");
            return;
        }
        for (; i < tokens.size(); ++i) {
            if (!tokens[i].quoted) {
                Error("\"" + tokens[i].text + "\" is not a quoted string");
                return;
            }
            *m_lastString += tokens[i].text;
        }
    }

    void ToolbarLine(const std::vector<Token>& tokens)
    {
        if (Word(tokens[0], "button")) {
            UINT id = 0;
            if (Count(tokens, 2, "button <command id>") && Id(tokens[1], id))
                m_toolbar.buttons.push_back(id);
        } else if (Word(tokens[0], "separator")) {
            if (Count(tokens, 1, "separator"))
                m_toolbar.buttons.push_back(0);
        } else {
            Error("unknown toolbar line \"" + tokens[0].text + "\" (button, separator, end)");
        }
    }

    CResourceCompiler& m_rc;
    std::string m_file;
    int m_line = 0;
    Block m_block = BLOCK_NONE;
    int m_blockLine = 0;
    bool m_keep = false;
    bool m_sizeGiven = false;
    bool m_styleGiven = false;
    CResourceCompiler::Dialog m_dialog;
    CResourceCompiler::Menu m_menu;
    std::vector<MenuItem> m_menuStack;
    std::string m_partName;
    CResourceCompiler::Accelerators m_accel;
    CResourceCompiler::Toolbar m_toolbar;
    std::string* m_lastString = nullptr;
    std::string m_discarded;
};

bool CResourceCompiler::AddScript(const std::string& fileName, std::string_view text)
{
    ResourceScriptParser parser(*this, fileName);
    parser.Parse(text);
    return m_errors.empty();
}

bool CResourceCompiler::AddHeader(const std::string& fileName, std::string_view text)
{
    m_headers.push_back(fileName);
    std::vector<int> badLines;
    const std::vector<IdDefine> defines = ParseIdDefines(text, &badLines);
    for (int line : badLines)
        m_errors.push_back(fileName + ":" + std::to_string(line) + ": expected: #define <name> <number 0-65535>");
    for (const IdDefine& define : defines) {
        std::string where = fileName + ":" + std::to_string(define.line);
        if (define.value < -1 || define.value > 0xFFFF) {
            m_errors.push_back(where + ": expected: #define <name> <number 0-65535>");
            continue;
        }
        auto [it, inserted] = m_names.emplace(define.name, Name{static_cast<int>(define.value), where});
        if (!inserted && it->second.value != define.value)
            m_errors.push_back(where + ": " + define.name + " is " + std::to_string(it->second.value) + " at " +
                               it->second.where);
    }
    return m_errors.empty();
}

bool CResourceCompiler::AddFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        m_errors.push_back(path + ": cannot be read");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return AddScript(path, text.str());
}

namespace {

void EmitMenuItems(std::ostringstream& out, const std::vector<CResourceCompiler::MenuItem>& items,
                   const std::string& name)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].items.empty())
            EmitMenuItems(out, items[i].items, name + "_" + std::to_string(i));
    }
    out << "const MenuItemTemplate " << name << "[] = {\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        out << "    {0x" << std::hex << std::uppercase << item.flags << std::dec << ", " << item.id << ", "
            << Literal(item.text) << ", ";
        if (item.items.empty())
            out << "nullptr, 0},\n";
        else
            out << name << "_" << i << ", " << item.items.size() << "},\n";
    }
    out << "};\n\n";
}

}   // namespace

std::string CResourceCompiler::GenerateSource(const std::string& name) const
{
    std::ostringstream out;
    out << "// Generated by vxrc from resource scripts; do not edit.\n"
        << "#include \"" << name << "Resources.h\"\n\nnamespace {\n\n";
    for (const auto& [id, d] : m_dialogs) {
        if (d.controls.empty())
            continue;
        out << "const DialogItemTemplate kDialog" << id << "Items[] = {\n";
        for (const Control& c : d.controls) {
            out << "    {DialogControlKind::" << KindName(c.kind) << ", " << Literal(c.className) << ", " << c.id
                << ", " << Literal(c.text) << ", " << c.x << ", " << c.y << ", " << c.cx << ", " << c.cy << ", "
                << Hex(c.style) << ", {" << Hex(c.panel.backColor) << ", " << Hex(c.panel.foreColor) << ", "
                << c.panel.bevelWidth << ", " << c.panel.property18 << "}},\n";
        }
        out << "};\n\n";
    }
    if (!m_dialogs.empty()) {
        out << "const DialogTemplate kDialogs[] = {\n";
        for (const auto& [id, d] : m_dialogs) {
            out << "    {" << id << ", " << Literal(d.caption) << ", " << d.cx << ", " << d.cy << ", "
                << Literal(d.fontName) << ", " << d.pointSize << ", " << Hex(d.style) << ", ";
            if (d.controls.empty())
                out << "nullptr, 0},\n";
            else
                out << "kDialog" << id << "Items, " << d.controls.size() << "},\n";
        }
        out << "};\n\n";
    }
    for (const auto& [id, m] : m_menus) {
        if (!m.items.empty())
            EmitMenuItems(out, m.items, "kMenu" + std::to_string(id));
    }
    if (!m_menus.empty()) {
        out << "const MenuTemplate kMenus[] = {\n";
        for (const auto& [id, m] : m_menus) {
            out << "    {" << id << ", ";
            if (m.items.empty())
                out << "nullptr, 0},\n";
            else
                out << "kMenu" << id << ", " << m.items.size() << "},\n";
        }
        out << "};\n\n";
    }
    for (const auto& [id, a] : m_accelerators) {
        if (a.entries.empty())
            continue;
        out << "const AcceleratorEntry kAccelerators" << id << "[] = {\n";
        for (const AcceleratorEntry& e : a.entries) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "    {0x%02X, 0x%02X, %u},\n", e.modifiers, e.key, e.command);
            out << buf;
        }
        out << "};\n\n";
    }
    if (!m_accelerators.empty()) {
        out << "const AcceleratorTable kAcceleratorTables[] = {\n";
        for (const auto& [id, a] : m_accelerators) {
            out << "    {" << id << ", ";
            if (a.entries.empty())
                out << "nullptr, 0},\n";
            else
                out << "kAccelerators" << id << ", " << a.entries.size() << "},\n";
        }
        out << "};\n\n";
    }
    if (!m_strings.empty()) {
        out << "const StringTableEntry kStrings[] = {\n";
        for (const auto& [id, text] : m_strings)
            out << "    {" << id << ", " << Literal(text) << "},\n";
        out << "};\n\n";
    }
    for (const auto& [id, t] : m_toolbars) {
        if (t.buttons.empty())
            continue;
        out << "const UINT kToolbar" << id << "Buttons[] = {";
        for (std::size_t i = 0; i < t.buttons.size(); ++i)
            out << (i ? ", " : "") << t.buttons[i];
        out << "};\n\n";
    }
    if (!m_toolbars.empty()) {
        out << "const ToolbarTemplate kToolbars[] = {\n";
        for (const auto& [id, t] : m_toolbars) {
            out << "    {" << id << ", " << Literal(t.bitmapName) << ", ";
            if (t.buttons.empty())
                out << "nullptr, 0},\n";
            else
                out << "kToolbar" << id << "Buttons, " << t.buttons.size() << "},\n";
        }
        out << "};\n\n";
    }
    auto table = [&out](bool any, const char* array, std::size_t count) {
        if (any)
            out << "    " << array << ", " << count << ",\n";
        else
            out << "    nullptr, 0,\n";
    };
    out << "const CResourceModule kModule = {\n    " << Literal(name) << ",\n";
    table(!m_dialogs.empty(), "kDialogs", m_dialogs.size());
    table(!m_menus.empty(), "kMenus", m_menus.size());
    table(!m_accelerators.empty(), "kAcceleratorTables", m_accelerators.size());
    table(!m_strings.empty(), "kStrings", m_strings.size());
    table(!m_toolbars.empty(), "kToolbars", m_toolbars.size());
    out << "};\n\n} // namespace\n\n"
        << "const CResourceModule& " << name << "Resources()\n{\n    return kModule;\n}\n\n"
        << "void Register" << name << "Resources()\n{\n    CResourceTables::Register(&kModule);\n}\n";
    return out.str();
}

std::string CResourceCompiler::GenerateHeader(const std::string& name) const
{
    return "#pragma once\n"
           "// Generated by vxrc from resource scripts; do not edit.\n"
           "#include \"platform/base/ResourceTables.h\"\n\n"
           "// The compiled tables.\n"
           "const CResourceModule& " +
           name +
           "Resources();\n"
           "// Adds them to the resource lookups; calling it again changes nothing.\n"
           "void Register" +
           name + "Resources();\n";
}

const CResourceModule& CResourceCompiler::BuildModule()
{
    m_builtDialogs.clear();
    m_builtItems.clear();
    for (const auto& [id, d] : m_dialogs) {
        std::vector<DialogItemTemplate> items;
        for (const Control& c : d.controls)
            items.push_back(
                {c.kind, c.className.c_str(), c.id, c.text.c_str(), c.x, c.y, c.cx, c.cy, c.style, c.panel});
        m_builtItems.push_back(std::move(items));
        const auto& built = m_builtItems.back();
        m_builtDialogs.push_back({id, d.caption.c_str(), d.cx, d.cy, d.fontName.c_str(), d.pointSize, d.style,
                                  built.empty() ? nullptr : built.data(), static_cast<int>(built.size())});
    }
    m_builtMenus.clear();
    m_builtMenuItems.clear();
    // Children are built before their parents, so a parent can point at them.
    auto build = [this](auto& self, const std::vector<MenuItem>& items) -> const std::vector<MenuItemTemplate>& {
        std::vector<MenuItemTemplate> out;
        for (const MenuItem& item : items) {
            const MenuItemTemplate* children = nullptr;
            if (!item.items.empty())
                children = self(self, item.items).data();
            out.push_back({item.flags, item.id, item.text.c_str(), children, static_cast<int>(item.items.size())});
        }
        m_builtMenuItems.push_back(std::move(out));
        return m_builtMenuItems.back();
    };
    for (const auto& [id, m] : m_menus) {
        const auto& items = build(build, m.items);
        m_builtMenus.push_back({id, items.empty() ? nullptr : items.data(), static_cast<int>(items.size())});
    }
    m_builtAccels.clear();
    for (const auto& [id, a] : m_accelerators)
        m_builtAccels.push_back(
            {id, a.entries.empty() ? nullptr : a.entries.data(), static_cast<int>(a.entries.size())});
    m_builtStrings.clear();
    for (const auto& [id, text] : m_strings)
        m_builtStrings.push_back({id, text.c_str()});
    m_builtToolbars.clear();
    for (const auto& [id, t] : m_toolbars)
        m_builtToolbars.push_back({id, t.bitmapName.c_str(), t.buttons.empty() ? nullptr : t.buttons.data(),
                                   static_cast<int>(t.buttons.size())});
    m_module = {"script",
                m_builtDialogs.data(),
                static_cast<int>(m_builtDialogs.size()),
                m_builtMenus.data(),
                static_cast<int>(m_builtMenus.size()),
                m_builtAccels.data(),
                static_cast<int>(m_builtAccels.size()),
                m_builtStrings.data(),
                static_cast<int>(m_builtStrings.size()),
                m_builtToolbars.data(),
                static_cast<int>(m_builtToolbars.size())};
    return m_module;
}
