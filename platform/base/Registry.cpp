/*
 * Provides the Win32 registry calls over three in-memory key trees, each of which may be backed by
 * a text file in REGEDIT4 style. A tree is loaded when its root is first used, and a change
 * rewrites the whole file before the call returns; if the write fails, the change is undone in
 * memory. Handles are numbers in a table whose entries share ownership of their keys, so a key
 * deleted while open can still be recognised. All state sits in one static object without locking,
 * so callers must serialise their calls. Choose the files before opening keys, because setting a
 * file drops that hive's handles.
 */
#include "platform/base/Registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// data holds raw bytes: a string normally includes its terminating zero, and a DWORD is four
// bytes, lowest first. An empty name marks the key's default value.
struct Value {
    std::string name;
    DWORD type = REG_NONE;
    std::string data;
};

// A parent owns its subkeys through shared pointers, while parent is a plain back link that must
// be cleared when a key leaves the tree. deleted is set when RegDeleteKey succeeds, for the
// handles that still hold the key.
struct Key {
    std::string name;
    Key* parent = nullptr;
    bool deleted = false;
    std::vector<Value> values;                   // in the order first set
    std::vector<std::shared_ptr<Key>> subkeys;   // sorted by SortsBefore
};

struct Hive {
    const char* rootName = "";
    std::string path;   // empty: memory only
    bool loaded = false;
    bool readOnly = false;     // HKEY_CLASSES_ROOT
    bool unreadable = false;   // the file exists but could not be read
    std::shared_ptr<Key> root;
};

// access is stored as the opener asked for it and tested when the handle is used.
struct OpenKey {
    int hive = 0;
    std::shared_ptr<Key> key;
    REGSAM access = 0;
};

constexpr int kHives = 3;
// Root handles are recognised by value: 0x80000000 is hive 0, 0x80000001 hive 1 and 0x80000002
// hive 2. Handles given out by NewHandle start far below this range.
constexpr std::uintptr_t kPredefinedBase = 0x80000000u;

struct State {
    Hive hives[kHives];
    std::map<std::uintptr_t, OpenKey> handles;
    // Handles are never reused, so a closed handle stays invalid.
    std::uintptr_t nextHandle = 0x100;

    State()
    {
        // The order must match the predefined handle values, which index this array.
        hives[0].rootName = "HKEY_CLASSES_ROOT";
        hives[0].readOnly = true;
        hives[1].rootName = "HKEY_CURRENT_USER";
        hives[2].rootName = "HKEY_LOCAL_MACHINE";
    }
};

// Built on first use, so a call made during static initialisation already finds the three roots
// set up.
State& TheState()
{
    static State state;
    return state;
}

// ---------------------------------------------------------------- names

unsigned char Upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c; }

// Folds ASCII letters only, whatever the locale, and compares unsigned bytes. When one name is the
// start of the other the shorter sorts first, so "Soft" comes before "Software".
int CompareNoCase(std::string_view a, std::string_view b)
{
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int ca = Upper(static_cast<unsigned char>(a[i]));
        int cb = Upper(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca - cb;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool SameName(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareNoCase(a, b) == 0; }

// Key names are written into section headers without escapes, so a control character such as a
// newline would break the header when the file is read back.
bool ValidKeyName(std::string_view name)
{
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    return !name.empty();
}

// Empty parts are dropped: "\A\\B\" gives A and B. A null or empty path gives no parts, which
// callers treat as the starting key itself.
std::vector<std::string> SplitPath(const char* path)
{
    std::vector<std::string> parts;
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        std::size_t sep = rest.find('\\');
        std::string_view part = rest.substr(0, sep);
        if (!part.empty())
            parts.emplace_back(part);
        if (sep == std::string_view::npos)
            break;
        rest.remove_prefix(sep + 1);
    }
    return parts;
}

// --------------------------------------------------------------- the tree

Key* FindSubkey(const Key& key, std::string_view name)
{
    for (const auto& sub : key.subkeys)
        if (SameName(sub->name, name))
            return sub.get();
    return nullptr;
}

// Index where a subkey of this name belongs in the sorted list.
std::size_t SubkeySlot(const Key& key, std::string_view name)
{
    std::size_t i = 0;
    while (i < key.subkeys.size() && CompareNoCase(key.subkeys[i]->name, name) < 0)
        ++i;
    return i;
}

// Does not look for an existing key of this name; callers try FindSubkey first. The returned
// pointer survives later insertions, because the vector moves the shared pointers and not the
// keys.
Key* AddSubkey(Key& parent, std::string_view name)
{
    auto sub = std::make_shared<Key>();
    sub->name = std::string(name);
    sub->parent = &parent;
    Key* result = sub.get();
    parent.subkeys.insert(parent.subkeys.begin() + static_cast<std::ptrdiff_t>(SubkeySlot(parent, name)),
                          std::move(sub));
    return result;
}

// Returns the size of the list when child is not in it, so callers pass a key they know to be
// there.
std::size_t SubkeyIndex(const Key& parent, const Key* child)
{
    for (std::size_t i = 0; i < parent.subkeys.size(); ++i)
        if (parent.subkeys[i].get() == child)
            return i;
    return parent.subkeys.size();
}

// Finds the owning pointer in the parent's list, so that a handle can share ownership instead of
// making a second owner. A root has no parent and gives null; NewHandle uses the hive's own
// pointer for it.
std::shared_ptr<Key> SharedOf(Key* key)
{
    if (!key->parent)
        return nullptr;
    return key->parent->subkeys[SubkeyIndex(*key->parent, key)];
}

Value* FindValue(Key& key, std::string_view name)
{
    for (auto& v : key.values)
        if (SameName(v.name, name))
            return &v;
    return nullptr;
}

// Overwriting keeps the value's position and the spelling of its first name. A new value goes at
// the end, and RegSetValueEx relies on that to undo an addition.
void PutValue(Key& key, std::string_view name, DWORD type, std::string data)
{
    if (Value* v = FindValue(key, name)) {
        v->type = type;
        v->data = std::move(data);
    } else {
        key.values.push_back(Value{std::string(name), type, std::move(data)});
    }
}

// ------------------------------------------------------------ file format

const char kHexDigits[] = "0123456789abcdef";

// Bytes from 0x80 up pass through unchanged, so the text keeps its encoding. Control bytes without
// a short form become \x and two digits, 0x1B for instance \x1b; LineReader::Quoted reverses each
// form.
void AppendEscaped(std::string& out, std::string_view text)
{
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\\x";
                out += kHexDigits[c >> 4];
                out += kHexDigits[c & 15];
            } else {
                out += ch;
            }
        }
    }
}

void AppendHexBytes(std::string& out, std::string_view data)
{
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i)
            out += ',';
        unsigned char c = static_cast<unsigned char>(data[i]);
        out += kHexDigits[c >> 4];
        out += kHexDigits[c & 15];
    }
}

// Text followed by exactly one terminating zero.
bool IsPlainString(std::string_view data)
{
    return !data.empty() && data.back() == '\0' && data.find('\0') == data.size() - 1;
}

void AppendValue(std::string& out, const Value& v)
{
    if (v.name.empty()) {
        out += '@';
    } else {
        out += '"';
        AppendEscaped(out, v.name);
        out += '"';
    }
    out += '=';
    // The quoted form drops the final zero and ParseValueLine adds one back, so it suits only text
    // with exactly one zero at its end. Strings of another shape go out as hex bytes with their
    // type number and come back unchanged.
    if (v.type == REG_SZ && IsPlainString(v.data)) {
        out += '"';
        AppendEscaped(out, std::string_view(v.data).substr(0, v.data.size() - 1));
        out += '"';
    } else if (v.type == REG_DWORD && v.data.size() == 4) {
        DWORD d = 0;
        // Starts at the highest byte, so the stored bytes 01 02 00 00 become 0x201 and print as
        // dword:00000201, whatever the byte order of the machine.
        for (int i = 3; i >= 0; --i)
            d = (d << 8) | static_cast<unsigned char>(v.data[static_cast<std::size_t>(i)]);
        char buf[24];
        std::snprintf(buf, sizeof buf, "dword:%08x", static_cast<unsigned>(d));
        out += buf;
    } else {
        if (v.type == REG_BINARY) {
            out += "hex:";
        } else {
            char buf[24];
            std::snprintf(buf, sizeof buf, "hex(%x):", static_cast<unsigned>(v.type));
            out += buf;
        }
        AppendHexBytes(out, v.data);
    }
    out += '\n';
}

void AppendKey(std::string& out, const Key& key, const std::string& path, bool isRoot)
{
    // A subkey without values still gets its header, or it would vanish on the next load. The root
    // exists anyway and needs one only to carry values.
    if (!isRoot || !key.values.empty()) {
        out += '[';
        out += path;
        out += "]\n";
        for (const auto& v : key.values)
            AppendValue(out, v);
        out += '\n';
    }
    for (const auto& sub : key.subkeys)
        AppendKey(out, *sub, path + '\\' + sub->name, false);
}

std::string Serialize(const Hive& hive)
{
    std::string out = "REGEDIT4\n\n";
    AppendKey(out, *hive.root, hive.rootName, true);
    return out;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A reader over one logical line of a hive file.
class LineReader {
public:
    explicit LineReader(std::string_view line) : m_line(line) {}

    bool AtEnd() const { return m_pos >= m_line.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_line[m_pos]; }
    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(m_line[m_pos]))
            ++m_pos;
    }
    bool Take(char c)
    {
        // Peek answers a zero byte at the end of the line, so without the AtEnd test taking '\0'
        // would succeed there and move past the end.
        if (Peek() != c || AtEnd())
            return false;
        ++m_pos;
        return true;
    }
    // Ignores case and moves the position only on a match, so ParseValueLine can try one keyword
    // after another from the same place.
    bool TakeKeyword(std::string_view word)
    {
        if (m_line.size() - m_pos < word.size() || !SameName(m_line.substr(m_pos, word.size()), word))
            return false;
        m_pos += word.size();
        return true;
    }
    bool RestIsBlank()
    {
        SkipBlanks();
        return AtEnd();
    }

    // A quoted string with the escapes of the file format.
    bool Quoted(std::string& out)
    {
        if (!Take('"'))
            return false;
        // Characters are added to out as they are read, so after a failure it may hold part of the
        // text. An unknown escape or a missing closing quote is a failure.
        while (!AtEnd()) {
            char c = m_line[m_pos++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd())
                return false;
            char e = m_line[m_pos++];
            switch (e) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                int hi = HexValue(Peek());
                // The position still stands on the first digit here. For \x1b hi is 1 and lo is
                // 11, giving byte 27; a string cut off after one digit leaves lo at -1 and fails.
                int lo = m_pos + 1 < m_line.size() ? HexValue(m_line[m_pos + 1]) : -1;
                if (hi < 0 || lo < 0)
                    return false;
                out += static_cast<char>(hi * 16 + lo);
                m_pos += 2;
                break;
            }
            default: return false;
            }
        }
        return false;
    }

    // 1 to maxDigits hex digits.
    bool HexNumber(DWORD& out, std::size_t maxDigits)
    {
        std::size_t digits = 0;
        out = 0;
        while (digits < maxDigits && HexValue(Peek()) >= 0) {
            out = (out << 4) | static_cast<DWORD>(HexValue(Peek()));
            ++m_pos;
            ++digits;
        }
        // A further hex digit beyond the limit is refused: with maxDigits 2, "1ff" fails instead
        // of being read as 1f with an f left over.
        return digits > 0 && HexValue(Peek()) < 0;
    }

    // Comma-separated bytes up to the end of the line; none is allowed.
    bool HexBytes(std::string& out)
    {
        if (RestIsBlank())
            return true;
        // Each round needs a byte, so "01, 2" gives the bytes 1 and 2, while "01," fails at the
        // missing byte after the comma.
        for (;;) {
            SkipBlanks();
            DWORD b = 0;
            if (!HexNumber(b, 2))
                return false;
            out += static_cast<char>(b);
            SkipBlanks();
            if (AtEnd())
                return true;
            if (!Take(','))
                return false;
        }
    }

private:
    std::string_view m_line;
    std::size_t m_pos = 0;
};

// name and data must come in empty, because text is appended to them. The results count only when
// the answer is true.
bool ParseValueLine(std::string_view line, std::string& name, DWORD& type, std::string& data)
{
    LineReader r(line);
    if (!r.Take('@') && !r.Quoted(name))
        return false;
    r.SkipBlanks();
    if (!r.Take('='))
        return false;
    r.SkipBlanks();
    if (r.Peek() == '"') {
        if (!r.Quoted(data) || !r.RestIsBlank())
            return false;
        // Puts back the terminating zero that the quoted form leaves out.
        data += '\0';
        type = REG_SZ;
        return true;
    }
    if (r.TakeKeyword("dword:")) {
        DWORD d = 0;
        if (!r.HexNumber(d, 8) || !r.RestIsBlank())
            return false;
        // Stores the lowest byte first, the order AppendValue reads: 0x201 becomes 01 02 00 00.
        for (int i = 0; i < 4; ++i)
            data += static_cast<char>((d >> (8 * i)) & 0xFF);
        type = REG_DWORD;
        return true;
    }
    if (r.TakeKeyword("hex:")) {
        type = REG_BINARY;
        return r.HexBytes(data);
    }
    if (r.TakeKeyword("hex(")) {
        if (!r.HexNumber(type, 8) || !r.Take(')') || !r.Take(':'))
            return false;
        return r.HexBytes(data);
    }
    return false;
}

// The key a section header names, created as needed; null when the header
// cannot be read or names another root.
Key* ParseSectionHeader(std::string_view line, Hive& hive)
{
    // Takes the last bracket, since a key name may itself contain one; only blanks may follow it.
    // Parse has already checked that the line starts with '['.
    std::size_t close = line.rfind(']');
    if (close == std::string_view::npos)
        return nullptr;
    for (std::size_t i = close + 1; i < line.size(); ++i)
        if (!IsBlank(line[i]))
            return nullptr;
    std::string inner(line.substr(1, close - 1));
    // Without a backslash sep is npos: the whole text is compared with the root's name and the
    // path is empty, so the header means the root key.
    std::size_t sep = inner.find('\\');
    if (!SameName(std::string_view(inner).substr(0, sep), hive.rootName))
        return nullptr;
    std::vector<std::string> parts = SplitPath(sep == std::string::npos ? "" : inner.c_str() + sep + 1);
    // All the names are checked before the first key is added, so a header that is refused leaves
    // no half-built branch.
    for (const auto& part : parts)
        if (!ValidKeyName(part))
            return nullptr;
    Key* key = hive.root.get();
    for (const auto& part : parts) {
        Key* sub = FindSubkey(*key, part);
        key = sub ? sub : AddSubkey(*key, part);
    }
    return key;
}

// Looks for "=hex" in any case and at any position, which covers both "hex:" and "hex(" data.
// Parse uses it to decide whether a final backslash continues the line.
bool ContainsHexData(std::string_view line)
{
    for (std::size_t i = 0; i + 4 <= line.size(); ++i)
        if (line[i] == '=' && SameName(line.substr(i + 1, 3), "hex"))
            return true;
    return false;
}

// Skips what it cannot read instead of giving up. A bad header sets current to null, so the values
// below it are ignored and not added to the key before. Sections that name the same key are
// merged, and a repeated value takes the later data.
void Parse(std::string_view text, Hive& hive)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // Lines ending in CR LF thus read like lines ending in LF alone.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos)
            break;
        text.remove_prefix(nl + 1);
    }

    Key* current = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view raw = lines[i];
        while (!raw.empty() && IsBlank(raw.front()))
            raw.remove_prefix(1);
        if (raw.empty() || (i == 0 && raw == "REGEDIT4"))
            continue;
        if (raw.front() == '[') {
            current = ParseSectionHeader(raw, hive);
            continue;
        }
        std::string line(raw);
        auto trimRight = [&line] {
            while (!line.empty() && IsBlank(line.back()))
                line.pop_back();
        };
        trimRight();
        while (!line.empty() && line.back() == '\\' && ContainsHexData(line) && i + 1 < lines.size()) {
            line.pop_back();
            std::string_view next = lines[++i];
            while (!next.empty() && IsBlank(next.front()))
                next.remove_prefix(1);
            line += next;
            trimRight();
        }
        std::string name, data;
        DWORD type = REG_NONE;
        if (current && ParseValueLine(line, name, type, data))
            PutValue(*current, name, type, std::move(data));
    }
}

// ------------------------------------------------------------ hive files

enum class ReadResult { ok, missing, failed };

// Keeps a missing file apart from one that could not be read, because LoadedHive starts an empty
// hive for the first and blocks changes for the second.
ReadResult ReadWholeFile(const std::string& path, std::string& out)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::missing : ReadResult::failed;
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal can interrupt the call before any data arrives, so the read is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return ReadResult::failed;
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadResult::ok;
}

// "/a/b" gives "/a", "/a" gives "/" and a bare name gives ".". Both "/" and "." give themselves,
// which ends the recursion in MakeFolders.
std::string FolderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool MakeFolders(const std::string& folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    std::string parent = FolderOf(folder);
    if (parent != folder && !MakeFolders(parent))
        return false;
    // Another process may have made the folder since the stat call, so EEXIST counts as success.
    return ::mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

bool WriteAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        // write may take fewer bytes than offered; done moves on by what was taken and the next
        // round sends the rest.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the hive beside its file and renames it over the file, so a
// crash leaves either the old hive or the new one.
bool SaveHive(const Hive& hive)
{
    // A memory-only hive has nothing to write, and answering true lets its changes stand.
    if (hive.path.empty())
        return true;
    const std::string folder = FolderOf(hive.path);
    if (!MakeFolders(folder))
        return false;
    // The temporary file lies in the same folder because a rename cannot cross file systems.
    // mkstemp replaces the Xs in place, so it needs a writable buffer ending in a zero.
    std::string tmpl = hive.path + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    mode_t mode = 0644;
    struct stat st {};
    // mkstemp makes a file that only its owner can use. The mode of the file being replaced is
    // carried over, or 0644 applies when there is none.
    if (::stat(hive.path.c_str(), &st) == 0)
        mode = st.st_mode & 07777;
    ::fchmod(fd, mode);
    // The data must reach the disk before the rename; otherwise a crash could leave the hive's
    // name on an incomplete file.
    bool ok = WriteAll(fd, Serialize(hive)) && ::fsync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    if (ok && ::rename(name.data(), hive.path.c_str()) != 0)
        ok = false;
    if (!ok) {
        ::unlink(name.data());
        return false;
    }
    // Flushing the folder makes the rename itself last through a crash. A failure here is not
    // reported, as the new file is already in place.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// Reads the file once and then answers from memory until RegSetHiveFile clears loaded, so changes
// other programs make to the file are not noticed. The reference stays valid because the hives sit
// in a fixed array.
Hive& LoadedHive(int index)
{
    Hive& hive = TheState().hives[index];
    if (hive.loaded)
        return hive;
    hive.root = std::make_shared<Key>();
    hive.root->name = hive.rootName;
    hive.unreadable = false;
    hive.loaded = true;
    if (!hive.path.empty()) {
        std::string text;
        switch (ReadWholeFile(hive.path, text)) {
        case ReadResult::ok: Parse(text, hive); break;
        // The hive starts empty but writable, and the first change creates the file.
        case ReadResult::missing: break;
        case ReadResult::failed: hive.unreadable = true; break;
        }
    }
    return hive;
}

LONG CheckWritable(const Hive& hive)
{
    // Refusing changes to an unreadable hive keeps a save from replacing a file whose contents
    // were never loaded.
    return (hive.readOnly || hive.unreadable) ? ERROR_ACCESS_DENIED : ERROR_SUCCESS;
}

// Reports every kind of save failure as ERROR_ACCESS_DENIED. Callers change the tree first and
// must undo that change when this fails.
LONG Commit(const Hive& hive) { return SaveHive(hive) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED; }

// ---------------------------------------------------------------- handles

int PredefinedIndex(HKEY h)
{
    std::uintptr_t v = reinterpret_cast<std::uintptr_t>(h);
    if (v >= kPredefinedBase && v < kPredefinedBase + kHives)
        return static_cast<int>(v - kPredefinedBase);
    return -1;
}

// The pointers are borrowed from the global state for the length of one call; a handle's table
// entry or the tree itself keeps the key alive.
struct Target {
    Hive* hive = nullptr;
    Key* key = nullptr;
    REGSAM access = 0;
};

// Finds the hive, key and rights behind a handle without testing the rights. Using a predefined
// root loads its hive and grants full access.
LONG Resolve(HKEY h, Target& t)
{
    int root = PredefinedIndex(h);
    if (root >= 0) {
        t.hive = &LoadedHive(root);
        t.key = t.hive->root.get();
        t.access = KEY_ALL_ACCESS;
        return ERROR_SUCCESS;
    }
    auto& handles = TheState().handles;
    auto it = handles.find(reinterpret_cast<std::uintptr_t>(h));
    if (it == handles.end())
        return ERROR_INVALID_HANDLE;
    // The handle's share in the key keeps it in memory after deletion, which is why the flag can
    // still be read.
    if (it->second.key->deleted)
        return ERROR_KEY_DELETED;
    // Needs no load: handles are made only for loaded hives, and RegSetHiveFile drops them when it
    // unloads one.
    t.hive = &TheState().hives[it->second.hive];
    t.key = it->second.key.get();
    t.access = it->second.access;
    return ERROR_SUCCESS;
}

LONG Resolve(HKEY h, REGSAM needed, Target& t)
{
    LONG rc = Resolve(h, t);
    // All the needed bits must be present, not just one of them.
    if (rc == ERROR_SUCCESS && (t.access & needed) != needed)
        return ERROR_ACCESS_DENIED;
    return rc;
}

// With no parts it returns the starting key, so opening an empty path gives a second handle to the
// same key.
Key* Walk(Key* key, const std::vector<std::string>& parts)
{
    for (const auto& part : parts) {
        key = FindSubkey(*key, part);
        if (!key)
            return nullptr;
    }
    return key;
}

HKEY NewHandle(const Hive& hive, Key* key, REGSAM access)
{
    State& s = TheState();
    OpenKey open;
    // The index comes from pointer subtraction, so hive must be an element of the state's array
    // and never a copy.
    open.hive = static_cast<int>(&hive - s.hives);
    open.key = key->parent ? SharedOf(key) : hive.root;
    open.access = access;
    std::uintptr_t id = s.nextHandle++;
    s.handles[id] = std::move(open);
    return reinterpret_cast<HKEY>(id);
}

// Copies a name for the enumerations: *size is the buffer's size in,
// the name's length out.
LONG GiveName(const std::string& name, char* buffer, DWORD* size)
{
    if (!buffer || !size)
        return ERROR_INVALID_PARAMETER;
    // The buffer must have room for the zero, but the length handed back leaves it out: "Run"
    // needs 4 and reports 3. On ERROR_MORE_DATA *size stays as it was.
    if (name.size() + 1 > *size)
        return ERROR_MORE_DATA;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *size = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// Serves size queries as well as copies. With null data it reports the bytes needed; with too
// small a buffer it copies nothing, reports the size and answers ERROR_MORE_DATA. The type has
// been set by then in both cases.
LONG GiveData(const Value& v, DWORD* type, BYTE* data, DWORD* dataSize)
{
    if (data && !dataSize)
        return ERROR_INVALID_PARAMETER;
    if (type)
        *type = v.type;
    if (!dataSize)
        return ERROR_SUCCESS;
    DWORD needed = static_cast<DWORD>(v.data.size());
    if (data && *dataSize < needed) {
        *dataSize = needed;
        return ERROR_MORE_DATA;
    }
    if (data && needed)
        std::memcpy(data, v.data.data(), needed);
    *dataSize = needed;
    return ERROR_SUCCESS;
}

void DropHandlesOf(int hive)
{
    auto& handles = TheState().handles;
    // erase returns the following entry, so the loop never steps from one that has been removed.
    for (auto it = handles.begin(); it != handles.end();)
        it = it->second.hive == hive ? handles.erase(it) : std::next(it);
}

std::string JoinPath(std::string folder, const char* name)
{
    // An empty folder adds no slash, which leaves the name as a relative path.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + name;
}

// A variable that is set but empty counts as not set.
const char* NonEmptyEnv(const char* name)
{
    const char* v = std::getenv(name);
    return (v && *v) ? v : nullptr;
}

}   // namespace

LONG RegOpenKeyEx(HKEY hKey, const char* subKey, DWORD /*options*/, REGSAM desired, HKEY* result)
{
    // Once result is known to be usable it is cleared, so each later failure leaves a null handle
    // there.
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    Target t;
    // No particular right is needed on hKey; the rights in desired matter only when the new handle
    // is used.
    if (LONG rc = Resolve(hKey, t); rc != ERROR_SUCCESS)
        return rc;
    Key* key = Walk(t.key, SplitPath(subKey));
    if (!key)
        return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(*t.hive, key, desired);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY hKey, const char* subKey, DWORD /*reserved*/, char* /*keyClass*/, DWORD /*options*/,
                    REGSAM desired, void* /*security*/, HKEY* result, DWORD* disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    Target t;
    // The right to create subkeys is needed even when the whole path turns out to exist, while a
    // writable hive is needed only if something must be added.
    if (LONG rc = Resolve(hKey, KEY_CREATE_SUB_KEY, t); rc != ERROR_SUCCESS)
        return rc;
    std::vector<std::string> parts = SplitPath(subKey);
    Key* key = t.key;
    std::size_t i = 0;
    // i stops at the first missing part: if only A exists, A\B\C ends with i = 1, and B and C are
    // then created below A.
    for (; i < parts.size(); ++i) {
        Key* sub = FindSubkey(*key, parts[i]);
        if (!sub)
            break;
        key = sub;
    }
    const bool created = i < parts.size();
    if (created) {
        if (LONG rc = CheckWritable(*t.hive); rc != ERROR_SUCCESS)
            return rc;
        // Checks the remaining names before adding any, so a bad one leaves the tree unchanged.
        for (std::size_t j = i; j < parts.size(); ++j)
            if (!ValidKeyName(parts[j]))
                return ERROR_INVALID_PARAMETER;
        Key* firstParent = key;
        Key* first = AddSubkey(*key, parts[i]);
        key = first;
        for (++i; i < parts.size(); ++i)
            key = AddSubkey(*key, parts[i]);
        if (LONG rc = Commit(*t.hive); rc != ERROR_SUCCESS) {
            // Every other new key hangs below first, so taking that one out of its parent undoes
            // the whole branch.
            firstParent->subkeys.erase(firstParent->subkeys.begin() +
                                       static_cast<std::ptrdiff_t>(SubkeyIndex(*firstParent, first)));
            return rc;
        }
    }
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(*t.hive, key, desired);
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY hKey, const char* valueName, DWORD* /*reserved*/, DWORD* type, BYTE* data, DWORD* dataSize)
{
    Target t;
    if (LONG rc = Resolve(hKey, KEY_QUERY_VALUE, t); rc != ERROR_SUCCESS)
        return rc;
    // A null name asks for the default value, which is stored under the empty name.
    const Value* v = FindValue(*t.key, valueName ? valueName : "");
    if (!v)
        return ERROR_FILE_NOT_FOUND;
    return GiveData(*v, type, data, dataSize);
}

LONG RegSetValueEx(HKEY hKey, const char* valueName, DWORD /*reserved*/, DWORD type, const BYTE* data, DWORD dataSize)
{
    Target t;
    if (LONG rc = Resolve(hKey, KEY_SET_VALUE, t); rc != ERROR_SUCCESS)
        return rc;
    if (LONG rc = CheckWritable(*t.hive); rc != ERROR_SUCCESS)
        return rc;
    // Null data is accepted with size zero and stores a value without bytes.
    if (!data && dataSize)
        return ERROR_INVALID_PARAMETER;
    const std::string name = valueName ? valueName : "";
    std::string bytes = data ? std::string(reinterpret_cast<const char*>(data), dataSize) : std::string();

    Value* existing = FindValue(*t.key, name);
    const bool existed = existing != nullptr;
    // The old value is copied before PutValue overwrites it in place, since existing would then
    // show the new data.
    Value old = existed ? *existing : Value{};
    PutValue(*t.key, name, type, std::move(bytes));
    if (LONG rc = Commit(*t.hive); rc != ERROR_SUCCESS) {
        // An overwritten value gets its old contents back where it stands; a new one was added
        // last, so pop_back removes exactly that one.
        if (existed)
            *FindValue(*t.key, name) = std::move(old);
        else
            t.key->values.pop_back();
        return rc;
    }
    return ERROR_SUCCESS;
}

LONG RegEnumKeyEx(HKEY hKey, DWORD index, char* name, DWORD* nameSize, DWORD* /*reserved*/, char* keyClass,
                  DWORD* classSize, void* /*lastWriteTime*/)
{
    Target t;
    if (LONG rc = Resolve(hKey, KEY_ENUMERATE_SUB_KEYS, t); rc != ERROR_SUCCESS)
        return rc;
    // index counts in the current sorted order, so changes between calls shift it: once key 0 is
    // deleted, the former key 1 answers to index 0.
    if (index >= t.key->subkeys.size())
        return ERROR_NO_MORE_ITEMS;
    if (LONG rc = GiveName(t.key->subkeys[index]->name, name, nameSize); rc != ERROR_SUCCESS)
        return rc;
    // Keys carry no class here, so a caller that asks for one gets an empty string and length 0.
    if (keyClass && classSize && *classSize > 0)
        keyClass[0] = '\0';
    if (classSize)
        *classSize = 0;
    return ERROR_SUCCESS;
}

LONG RegEnumValue(HKEY hKey, DWORD index, char* valueName, DWORD* valueNameSize, DWORD* /*reserved*/, DWORD* type,
                  BYTE* data, DWORD* dataSize)
{
    Target t;
    if (LONG rc = Resolve(hKey, KEY_QUERY_VALUE, t); rc != ERROR_SUCCESS)
        return rc;
    if (index >= t.key->values.size())
        return ERROR_NO_MORE_ITEMS;
    const Value& v = t.key->values[index];
    if (!valueName || !valueNameSize || (data && !dataSize))
        return ERROR_INVALID_PARAMETER;
    // Tested before GiveData writes anything, so a name buffer that is too small leaves type and
    // data untouched.
    if (v.name.size() + 1 > *valueNameSize)
        return ERROR_MORE_DATA;
    if (LONG rc = GiveData(v, type, data, dataSize); rc != ERROR_SUCCESS)
        return rc;
    return GiveName(v.name, valueName, valueNameSize);
}

LONG RegDeleteKey(HKEY hKey, const char* subKey)
{
    Target t;
    if (LONG rc = Resolve(hKey, t); rc != ERROR_SUCCESS)
        return rc;
    Key* key = Walk(t.key, SplitPath(subKey));
    if (!key)
        return ERROR_FILE_NOT_FOUND;
    // Only a key without subkeys can be deleted, so a branch has to be removed from its leaves
    // upwards, and a root can never go. An empty path means hKey itself.
    if (!key->parent || !key->subkeys.empty())
        return ERROR_ACCESS_DENIED;
    if (LONG rc = CheckWritable(*t.hive); rc != ERROR_SUCCESS)
        return rc;
    Key* parent = key->parent;
    const std::size_t slot = SubkeyIndex(*parent, key);
    // Holds the key through the save, so a failure can put the same object back at the same slot
    // with its handles still valid.
    std::shared_ptr<Key> removed = parent->subkeys[slot];
    parent->subkeys.erase(parent->subkeys.begin() + static_cast<std::ptrdiff_t>(slot));
    if (LONG rc = Commit(*t.hive); rc != ERROR_SUCCESS) {
        parent->subkeys.insert(parent->subkeys.begin() + static_cast<std::ptrdiff_t>(slot), std::move(removed));
        return rc;
    }
    // Marked only once the save has succeeded; open handles then answer ERROR_KEY_DELETED. The
    // parent link is cleared because a handle may keep this key longer than its parent lives.
    removed->deleted = true;
    removed->parent = nullptr;
    return ERROR_SUCCESS;
}

LONG RegDeleteValue(HKEY hKey, const char* valueName)
{
    Target t;
    if (LONG rc = Resolve(hKey, KEY_SET_VALUE, t); rc != ERROR_SUCCESS)
        return rc;
    if (LONG rc = CheckWritable(*t.hive); rc != ERROR_SUCCESS)
        return rc;
    auto& values = t.key->values;
    const std::string name = valueName ? valueName : "";
    std::size_t i = 0;
    while (i < values.size() && !SameName(values[i].name, name))
        ++i;
    if (i == values.size())
        return ERROR_FILE_NOT_FOUND;
    // The value and its index are kept so that a failed save restores the enumeration order too.
    Value removed = std::move(values[i]);
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(i));
    if (LONG rc = Commit(*t.hive); rc != ERROR_SUCCESS) {
        values.insert(values.begin() + static_cast<std::ptrdiff_t>(i), std::move(removed));
        return rc;
    }
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY hKey)
{
    // The roots are not in the handle table, so closing one is accepted and does nothing.
    if (PredefinedIndex(hKey) >= 0)
        return ERROR_SUCCESS;
    // Closing the same handle twice gives ERROR_INVALID_HANDLE the second time; as numbers are not
    // reused, it cannot close someone else's key.
    return TheState().handles.erase(reinterpret_cast<std::uintptr_t>(hKey)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

void RegSetHiveFile(HKEY root, const char* path)
{
    int index = PredefinedIndex(root);
    if (index < 0)
        return;
    // The handles go first because they share keys of the tree dropped below. Nothing is saved
    // here, so the contents of a memory-only hive are lost.
    DropHandlesOf(index);
    Hive& hive = TheState().hives[index];
    hive.path = path ? path : "";
    // The new file is not opened now; LoadedHive reads it when the root is next used.
    hive.loaded = false;
    hive.unreadable = false;
    hive.root.reset();
}

// Resets all three hives and their handles, so it belongs before the first key is opened.
void RegConfigureDefaultLocations(const char* programFolder)
{
    std::string machine;
    if (const char* dir = NonEmptyEnv("VOCATRIX_REGISTRY_DIR"))
        machine = JoinPath(dir, "machine.reg");
    else
        machine = JoinPath(programFolder ? programFolder : "", "registry/machine.reg");

    std::string user;
    const char* config = NonEmptyEnv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is passed over in favour of HOME. With neither usable, user stays
    // empty and the user hive lives in memory only.
    if (config && config[0] == '/')
        user = JoinPath(config, "vocatrix/user.reg");
    else if (const char* home = NonEmptyEnv("HOME"))
        user = JoinPath(JoinPath(home, ".config"), "vocatrix/user.reg");

    RegSetHiveFile(HKEY_LOCAL_MACHINE, machine.c_str());
    RegSetHiveFile(HKEY_CURRENT_USER, user.c_str());
    RegSetHiveFile(HKEY_CLASSES_ROOT, "");
}

void RegResetForTests()
{
    // Leaves each hive empty and without a file. nextHandle is not reset, so handles from before
    // stay invalid afterwards.
    for (int i = 0; i < kHives; ++i)
        RegSetHiveFile(reinterpret_cast<HKEY>(kPredefinedBase + static_cast<std::uintptr_t>(i)), "");
}

// Predefined roots are not counted, but a handle to a deleted key is until it is closed.
int RegCountOpenKeys() { return static_cast<int>(TheState().handles.size()); }
