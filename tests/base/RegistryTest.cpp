/*
 * Exercises the registry functions on hives kept as REGEDIT4 text files in a temporary folder. A
 * test typically points a root key at a file with RegSetHiveFile, changes keys and values through
 * handles, and compares the file's text or what the handles read back. Hives and open handles are
 * shared by the whole process, so the fixture resets them around each test and checks that no
 * handle stayed open. The helpers that open keys report a failure themselves, while those that set
 * or query values hand the outcome back to the test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Registry.h"
#include "tests/support/TempDir.h"

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the line ends as given. The stream closes on return, so the text is complete
// on disk before a hive reads it.
void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Directory order is unspecified, so comparing more than one name would need a sort first.
std::vector<std::string> FilesIn(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    return names;
}

// Stores exactly the bytes given and adds no terminator, which lets a test store text without a
// final zero.
LONG Set(HKEY key, const char* name, DWORD type, const std::string& bytes)
{
    return RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                         static_cast<DWORD>(bytes.size()));
}

// Appends the final zero and counts it in the size, so "abc" is stored as 4 bytes.
LONG SetText(HKEY key, const char* name, const std::string& text) { return Set(key, name, REG_SZ, text + '\0'); }

LONG SetDword(HKEY key, const char* name, DWORD d)
{
    // Hands over the number's own memory, so the stored bytes follow the machine's order: on a
    // little-endian machine 3 becomes 03 00 00 00.
    return RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&d), 4);
}

// A value as type plus raw bytes. The final zero counts as data, so "abc" with and without it are
// different values.
struct Stored {
    DWORD type;
    std::string bytes;
    bool operator==(const Stored&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Stored& s)
{
    os << "type " << s.type << ", bytes";
    // Printing numbers makes zeros and control characters visible in a failure. The unsigned type
    // keeps 0xE9 at 233 instead of a negative number.
    for (unsigned char c : s.bytes)
        os << ' ' << static_cast<int>(c);
    return os;
}

// Asks twice: a null buffer first yields the size, then the second call fills a string of that
// length. Any error gives nullopt, so a test that cares about the error code has to call
// RegQueryValueEx directly.
std::optional<Stored> Query(HKEY key, const char* name)
{
    DWORD type = 0, size = 0;
    if (RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size) != ERROR_SUCCESS)
        return std::nullopt;
    return Stored{type, bytes};
}

// Creates missing parent keys on the way. The caller owns the handle and must close it, or
// TearDown reports it. A failure is recorded without ending the test.
HKEY Create(HKEY root, const char* path, DWORD* disposition = nullptr, REGSAM rights = KEY_ALL_ACCESS)
{
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, rights, nullptr, &key, disposition),
              ERROR_SUCCESS)
        << path;
    return key;
}

// As with Create, the caller must close the handle.
HKEY Open(HKEY root, const char* path, REGSAM rights = KEY_ALL_ACCESS)
{
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(root, path, 0, rights, &key), ERROR_SUCCESS) << path;
    return key;
}

std::vector<std::string> SubkeyNames(HKEY key)
{
    std::vector<std::string> names;
    char name[64];
    for (DWORD i = 0;; ++i) {
        // The size goes in as the buffer's capacity and comes out as the name's length without its
        // zero, so it has to be set again for each call.
        DWORD size = sizeof name;
        LONG rc = RegEnumKeyEx(key, i, name, &size);
        if (rc == ERROR_NO_MORE_ITEMS)
            break;
        EXPECT_EQ(rc, ERROR_SUCCESS);
        names.emplace_back(name, size);
    }
    return names;
}

std::vector<std::string> ValueNames(HKEY key)
{
    std::vector<std::string> names;
    char name[64];
    // Large enough for the longest values listed here, which are 256 bytes.
    BYTE data[512];
    for (DWORD i = 0;; ++i) {
        // Both sizes are overwritten by the call, so they are restored for each index.
        DWORD size = sizeof name, dataSize = sizeof data, type = 0;
        LONG rc = RegEnumValue(key, i, name, &size, nullptr, &type, data, &dataSize);
        if (rc == ERROR_NO_MORE_ITEMS)
            break;
        EXPECT_EQ(rc, ERROR_SUCCESS);
        names.emplace_back(name, size);
    }
    return names;
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { RegResetForTests(); }
    void TearDown() override
    {
        // Counted before the reset, so a leaked handle is reported in the test that leaked it.
        EXPECT_EQ(RegCountOpenKeys(), 0) << "a key was left open";
        RegResetForTests();
    }

    // Must be declared before m_dir, which is initialized from it. The folder lasts until the
    // fixture is destroyed, after TearDown.
    TempDir m_tempDir;
    const fs::path m_dir = m_tempDir.path();
};

TEST_F(RegistryTest, SavedHiveHasTheRegeditFormatByteForByte)
{
    const fs::path file = m_dir / "machine.reg";
    RegSetHiveFile(HKEY_LOCAL_MACHINE, file.c_str());

    HKEY options = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvane\\Vocatrix\\Options");
    // Sixteen bytes, saved in memory order: 650 is 0x28A and appears as 8a,02,00,00, and 505 is
    // 0x1F9 and appears as f9,01,00,00.
    const std::int32_t rect[4] = {10, 20, 650, 505};
    ASSERT_EQ(SetDword(options, "Maximized", 1), ERROR_SUCCESS);
    ASSERT_EQ(Set(options, "FrameRect", REG_BINARY, std::string(reinterpret_cast<const char*>(rect), 16)),
              ERROR_SUCCESS);
    ASSERT_EQ(SetDword(options, "DisplayMsg", 0x1f), ERROR_SUCCESS);
    ASSERT_EQ(SetText(options, "WelcomeHdr", "Welcome"), ERROR_SUCCESS);
    // Quotes, backslashes, line ends and tabs get short escapes and other control characters get
    // \x codes, but the byte 0xE9 goes into the file as it is.
    ASSERT_EQ(SetText(options, "WelcomeMsg", "Line \"one\"\r\n\tC:\\dir\x01\x7f\xe9"), ERROR_SUCCESS);
    // A null name means the key's default value, which the file writes as @.
    ASSERT_EQ(SetText(options, nullptr, "dflt"), ERROR_SUCCESS);
    RegCloseKey(options);

    // Created after Options but sorted before it; "extra" sorts before
    // "Installation" without regard to case.
    HKEY install = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvane\\Vocatrix\\Installation");
    ASSERT_EQ(SetText(install, "Url_OOH", "http://www.example.org/ooh/"), ERROR_SUCCESS);
    RegCloseKey(install);

    HKEY extra = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvane\\Vocatrix\\extra");
    // The quoted form implies a final zero. Text without one is therefore saved as hex(1), so that
    // it reads back unchanged.
    ASSERT_EQ(Set(extra, "NoZero", REG_SZ, "abc"), ERROR_SUCCESS);
    // Two bytes cannot be written as an eight-digit dword, so this falls back to hex with the type
    // number.
    ASSERT_EQ(Set(extra, "Short", REG_DWORD, "\x01\x02"), ERROR_SUCCESS);
    // The s suffix makes the literal keep its zero byte, which a plain C string would lose.
    ASSERT_EQ(Set(extra, "Expand", REG_EXPAND_SZ, "%X%\0"s), ERROR_SUCCESS);
    ASSERT_EQ(Set(extra, "Empty", REG_BINARY, ""), ERROR_SUCCESS);
    ASSERT_EQ(SetText(extra, "a\"b\\c\n", ""), ERROR_SUCCESS);
    RegCloseKey(extra);
    // The handle is closed at once; the key stays, and it gets a section even though it holds no
    // values.
    RegCloseKey(Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvane\\Vocatrix\\extra\\Leaf"));

    // Values may sit directly on a root. The root gets its section because of this value; a root
    // without values has none, as the files expected in later tests show.
    ASSERT_EQ(SetDword(HKEY_LOCAL_MACHINE, "RootValue", 0), ERROR_SUCCESS);

    // Parents come before their subkeys, subkeys are sorted without regard to case, and values
    // keep the order in which they were set. A blank line closes each section.
    const std::string expected = "REGEDIT4\n"
                                 "\n"
                                 "[HKEY_LOCAL_MACHINE]\n"
                                 "\"RootValue\"=dword:00000000\n"
                                 "\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"
                                 "\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane]\n"
                                 "\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Vocatrix]\n"
                                 "\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Vocatrix\\extra]\n"
                                 "\"NoZero\"=hex(1):61,62,63\n"
                                 "\"Short\"=hex(4):01,02\n"
                                 "\"Expand\"=hex(2):25,58,25,00\n"
                                 "\"Empty\"=hex:\n"
                                 "\"a\\\"b\\\\c\\n\"=\"\"\n"
                                 "\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Vocatrix\\extra\\Leaf]\n"
                                 "\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Vocatrix\\Installation]\n"
                                 "\"Url_OOH\"=\"http://www.example.org/ooh/\"\n"
                                 "\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Vocatrix\\Options]\n"
                                 "\"Maximized\"=dword:00000001\n"
                                 "\"FrameRect\"=hex:0a,00,00,00,14,00,00,00,8a,02,00,00,f9,01,00,00\n"
                                 "\"DisplayMsg\"=dword:0000001f\n"
                                 "\"WelcomeHdr\"=\"Welcome\"\n"
                                 "\"WelcomeMsg\"=\"Line \\\"one\\\"\\r\\n\\tC:\\\\dir\\x01\\x7f\xe9\"\n"
                                 "@=\"dflt\"\n"
                                 "\n";
    EXPECT_EQ(TempDir::ReadText(file), expected);
}

TEST_F(RegistryTest, HandWrittenFileIsReadAndUnreadableLinesAreSkipped)
{
    const fs::path file = m_dir / "machine.reg";
    // Mixes good lines with ones that must be dropped singly, without losing what follows. The s
    // suffix on one piece covers the whole joined literal, so the zero byte in the junk line is
    // kept instead of ending the text. The last header lacks its closing bracket, and the line
    // ends change from CRLF to LF partway.
    WriteFile(file, "REGEDIT4\r\n"
                    "\r\n"
                    "; a comment\r\n"
                    "\"Orphan\"=\"before any section\"\r\n"
                    "[HKEY_LOCAL_MACHINE\\Software\\Quorvane]\r\n"
                    "\"Name\"=\"first\"\r\n"
                    "  \"Text\"=\"Caf\xe9 \\\"q\\\" \\\\x41 \\x41\"\r\n"
                    "@=\"default\"\r\n"
                    "\"Small\"=DWORD:1F\r\n"
                    "\"Blob\"=hex:01,02,\\\r\n"
                    "  03,04\r\n"
                    "\"Typed\"=hex(7):41,00,00,00\r\n"
                    "\"BadDword\"=dword:123456789\r\n"
                    "\"BadHex\"=hex:01,zz\r\n"
                    "\"BadEscape\"=\"a\\qb\"\r\n"
                    "\"Unterminated\"=\"abc\r\n"
                    "\"Trailing\"=\"x\" junk\r\n"
                    "\"Removed\"=-\r\n"
                    "\"NoEquals\"\r\n"
                    "\"name\"=\"replaced\"\r\n"
                    "\r\n"
                    "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
                    "\"Foreign\"=\"x\"\r\n"
                    "[HKEY_LOCAL_MACHINE\\Software\\Quorvane\\Sub]\n"
                    "\"Last\"=dword:00000002\n"
                    "\x00\xff\x01 junk\n"s
                    "[HKEY_LOCAL_MACHINE\\Software\\Quorvane\\Sub");
    RegSetHiveFile(HKEY_LOCAL_MACHINE, file.c_str());

    HKEY quorvane = Open(HKEY_LOCAL_MACHINE, "Software\\Quorvane");
    HKEY sub = Open(quorvane, "Sub");
    // An expected nullopt means that the line was skipped. "name" replaces the value of "Name",
    // since names ignore case. In "Text", a doubled backslash followed by x41 stays literal, while
    // a single one turns x41 into A. "BadDword" has nine digits, one more than 32 bits can take.
    struct Case {
        HKEY key;
        const char* name;
        std::optional<Stored> expected;
    } cases[] = {
        {quorvane, "Name", Stored{REG_SZ, "replaced\0"s}},
        {quorvane, "Text", Stored{REG_SZ, "Caf\xe9 \"q\" \\x41 A\0"s}},
        {quorvane, "", Stored{REG_SZ, "default\0"s}},
        {quorvane, "Small", Stored{REG_DWORD, "\x1f\0\0\0"s}},
        {quorvane, "Blob", Stored{REG_BINARY, "\x01\x02\x03\x04"s}},
        {quorvane, "Typed", Stored{7, "A\0\0\0"s}},
        {sub, "Last", Stored{REG_DWORD, "\x02\0\0\0"s}},
        {quorvane, "Orphan", std::nullopt},
        {quorvane, "BadDword", std::nullopt},
        {quorvane, "BadHex", std::nullopt},
        {quorvane, "BadEscape", std::nullopt},
        {quorvane, "Unterminated", std::nullopt},
        {quorvane, "Trailing", std::nullopt},
        {quorvane, "Removed", std::nullopt},
        {quorvane, "Foreign", std::nullopt},
        {HKEY_LOCAL_MACHINE, "Orphan", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Query(c.key, c.name), c.expected);
    }
    HKEY other = nullptr;
    // The section for the other root must not end up in this hive under its bare path.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Other", 0, KEY_READ, &other), ERROR_FILE_NOT_FOUND);

    // The next change rewrites the whole file in the canonical form.
    ASSERT_EQ(SetDword(sub, "Added", 3), ERROR_SUCCESS);
    // Comments and skipped lines are gone, CRLF has become LF, 1F is padded to 0000001f, the
    // continued hex line is joined and the \x41 escape is a plain A. Names keep their first
    // spelling and "Added" goes last.
    EXPECT_EQ(TempDir::ReadText(file), "REGEDIT4\n"
                                       "\n"
                                       "[HKEY_LOCAL_MACHINE\\Software]\n"
                                       "\n"
                                       "[HKEY_LOCAL_MACHINE\\Software\\Quorvane]\n"
                                       "\"Name\"=\"replaced\"\n"
                                       "\"Text\"=\"Caf\xe9 \\\"q\\\" \\\\x41 A\"\n"
                                       "@=\"default\"\n"
                                       "\"Small\"=dword:0000001f\n"
                                       "\"Blob\"=hex:01,02,03,04\n"
                                       "\"Typed\"=hex(7):41,00,00,00\n"
                                       "\n"
                                       "[HKEY_LOCAL_MACHINE\\Software\\Quorvane\\Sub]\n"
                                       "\"Last\"=dword:00000002\n"
                                       "\"Added\"=dword:00000003\n"
                                       "\n");
    RegCloseKey(sub);
    RegCloseKey(quorvane);
}

TEST_F(RegistryTest, EveryValueReadsBackByteForByteAfterReloading)
{
    std::string allText, allBytes;
    // Starts at 1 because a zero inside text has its own row below, while the binary value covers
    // all 256 bytes.
    for (int c = 1; c < 256; ++c)
        allText += static_cast<char>(c);
    for (int c = 0; c < 256; ++c)
        allBytes += static_cast<char>(c);
    // The rows cover the forms that are easy to lose on the way through text: a missing final
    // zero, a zero in the middle, a default value, a name with control characters, no data at all,
    // and a type number that needs 32 bits.
    struct Case {
        const char* name;
        Stored value;
    } cases[] = {
        {"every byte", {REG_SZ, allText + '\0'}},
        {"multi-line", {REG_SZ, "Dear user,\r\n\r\n\tWelcome \\ \"here\"\r\n\0"s}},
        {"empty text", {REG_SZ, "\0"s}},
        {"no zero", {REG_SZ, "abc"}},
        {"inner zero", {REG_SZ, "a\0b\0"s}},
        {"", {REG_SZ, "the default\0"s}},
        {"\t\x01\"\\name\x7f\xff", {REG_DWORD, "\x78\x56\x34\x12"}},
        {"binary", {REG_BINARY, allBytes}},
        {"none", {REG_NONE, ""}},
        {"big type", {0x12345678, "\xff"}},
    };

    const fs::path file = m_dir / "user.reg";
    RegSetHiveFile(HKEY_CURRENT_USER, file.c_str());
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Round Trip");
    for (const auto& c : cases)
        ASSERT_EQ(Set(key, c.name, c.value.type, c.value.bytes), ERROR_SUCCESS) << c.name;
    const std::string saved = TempDir::ReadText(file);

    RegSetHiveFile(HKEY_CURRENT_USER, file.c_str());   // drop memory: read the file again
    // Setting the hive file again invalidates handles into the old tree. The old handle is
    // therefore not closed, and it does not count as open in TearDown.
    EXPECT_EQ(RegQueryValueEx(key, "binary", nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
    key = Open(HKEY_CURRENT_USER, "Software\\Round Trip");
    std::vector<std::string> order;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Query(key, c.name), c.value);
        order.push_back(c.name);
    }
    // The order survives the reload too, with the default value holding its place among the named
    // ones under an empty name.
    EXPECT_EQ(ValueNames(key), order);

    // Writing a value again leaves the same file.
    ASSERT_EQ(Set(key, "none", REG_NONE, ""), ERROR_SUCCESS);
    // Saving is repeatable: a hive read from its own file and written again gives identical text.
    EXPECT_EQ(TempDir::ReadText(file), saved);
    RegCloseKey(key);
}

TEST_F(RegistryTest, QueryReportsTheSizeNeededWhenTheBufferIsTooSmall)
{
    HKEY key = Create(HKEY_LOCAL_MACHINE, "Software\\Sizes");
    ASSERT_EQ(SetText(key, "Text", "abc"), ERROR_SUCCESS);   // 4 bytes with the zero
    struct Case {
        const char* what;
        bool withBuffer;
        DWORD size;
        LONG rc;
        DWORD sizeOut;
        // The marks must be intact when the data does not fit: a short buffer gets no partial
        // copy.
        const char* bufferOut;
    } cases[] = {
        {"exact fit", true, 4, ERROR_SUCCESS, 4, "abc"},
        {"room to spare", true, 10, ERROR_SUCCESS, 4, "abc"},
        {"one short", true, 3, ERROR_MORE_DATA, 4, "#########"},
        {"empty buffer", true, 0, ERROR_MORE_DATA, 4, "#########"},
        {"size only", false, 0, ERROR_SUCCESS, 4, "#########"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Nine marks and a zero fill the buffer. A successful call writes 4 bytes including the
        // zero, so the comparison then sees just "abc".
        char buffer[10] = "#########";
        DWORD type = 0, size = c.size;
        EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, &type, c.withBuffer ? reinterpret_cast<BYTE*>(buffer) : nullptr,
                                  &size),
                  c.rc);
        EXPECT_EQ(type, REG_SZ);
        // The needed size comes back on failure as well, so a caller can allocate 4 bytes and ask
        // again.
        EXPECT_EQ(size, c.sizeOut);
        EXPECT_STREQ(buffer, c.bufferOut);
    }
    RegCloseKey(key);
}

TEST_F(RegistryTest, MissingKeysValuesAndStaleHandlesAreReported)
{
    HKEY key = Create(HKEY_LOCAL_MACHINE, "Software\\Present");
    // A second handle to the same key. Closing it makes this handle stale while the key and the
    // first handle stay valid.
    HKEY closed = Create(HKEY_LOCAL_MACHINE, "Software\\Present");
    ASSERT_EQ(RegCloseKey(closed), ERROR_SUCCESS);
    HKEY bogus = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x7777));

    // Starts as a non-null value, so the check for null proves that a failed open clears the
    // output.
    HKEY missing = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(1));
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Absent", 0, KEY_READ, &missing), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(RegOpenKeyEx(key, "Absent", 0, KEY_READ, &missing), ERROR_FILE_NOT_FOUND);

    struct Case {
        const char* what;
        HKEY key;
        LONG rc;
    } cases[] = {
        {"missing value", key, ERROR_FILE_NOT_FOUND},
        {"closed handle", closed, ERROR_INVALID_HANDLE},
        {"unknown handle", bogus, ERROR_INVALID_HANDLE},
        {"null handle", nullptr, ERROR_INVALID_HANDLE},
    };
    // Querying and deleting must agree on the error: a bad handle is told apart from a good key
    // that lacks the value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DWORD size = 0;
        EXPECT_EQ(RegQueryValueEx(c.key, "Value", nullptr, nullptr, nullptr, &size), c.rc);
        EXPECT_EQ(RegDeleteValue(c.key, "Value"), c.rc);
    }
    // Closing a handle twice is an error, whereas closing a predefined root is accepted.
    EXPECT_EQ(RegCloseKey(closed), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST_F(RegistryTest, SubkeysEnumerateSortedWithoutCaseAndValuesInTheOrderSet)
{
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Enum");
    // Created out of order, so a sorted result cannot come from the order of creation.
    for (const char* name : {"beta", "Alpha", "_x", "gamma", "ALPHA2"})
        RegCloseKey(Create(key, name));
    for (const char* name : {"z", "a", "M"})
        ASSERT_EQ(SetText(key, name, "value"), ERROR_SUCCESS);
    ASSERT_EQ(SetText(key, "A", "again"), ERROR_SUCCESS);   // same value: keeps its place

    // The place of "_x" shows how case is folded: the underscore (0x5F) sorts after upper-case
    // letters but before lower-case ones, so names compare as upper case.
    EXPECT_EQ(SubkeyNames(key), (std::vector<std::string>{"Alpha", "ALPHA2", "beta", "gamma", "_x"}));
    // Setting "A" changed the data of "a" but neither its position nor its spelling.
    EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"z", "a", "M"}));

    // Buffers too small for a name (with its zero) or for the data.
    char name[16];
    // Six letters fit in 6 bytes, but the zero does not.
    DWORD nameSize = 6;
    EXPECT_EQ(RegEnumKeyEx(key, 1, name, &nameSize), ERROR_MORE_DATA);   // "ALPHA2" needs 7
    nameSize = 7;
    EXPECT_EQ(RegEnumKeyEx(key, 1, name, &nameSize), ERROR_SUCCESS);
    // On success the length comes back without the zero, although the capacity passed in has to
    // include it.
    EXPECT_EQ(nameSize, 6u);
    EXPECT_STREQ(name, "ALPHA2");
    nameSize = sizeof name;
    // There are five subkeys, so index 4 is the last.
    EXPECT_EQ(RegEnumKeyEx(key, 5, name, &nameSize), ERROR_NO_MORE_ITEMS);

    BYTE data[16];
    // One byte short for the data, while the name has room enough.
    DWORD type = 0, dataSize = 5;
    nameSize = sizeof name;
    EXPECT_EQ(RegEnumValue(key, 1, name, &nameSize, nullptr, &type, data, &dataSize), ERROR_MORE_DATA);
    EXPECT_EQ(dataSize, 6u);   // "again" and its zero
    // Now the data fits, but one byte cannot hold "a" and its zero.
    nameSize = 1;
    dataSize = sizeof data;
    EXPECT_EQ(RegEnumValue(key, 1, name, &nameSize, nullptr, &type, data, &dataSize), ERROR_MORE_DATA);
    // Set again because a call may change the size it was given; 2 is the exact fit for this name.
    nameSize = 2;
    EXPECT_EQ(RegEnumValue(key, 1, name, &nameSize, nullptr, &type, data, &dataSize), ERROR_SUCCESS);
    EXPECT_STREQ(name, "a");
    EXPECT_STREQ(reinterpret_cast<char*>(data), "again");
    EXPECT_EQ(type, REG_SZ);
    nameSize = sizeof name;
    EXPECT_EQ(RegEnumValue(key, 3, name, &nameSize, nullptr, &type, data, &dataSize), ERROR_NO_MORE_ITEMS);
    RegCloseKey(key);
}

// Follows one small tree through deletions, checking that refused ones change nothing and that
// successful ones reach the file at once.
TEST_F(RegistryTest, DeletingKeysAndValuesIsSavedAndRefusedForKeysWithSubkeys)
{
    const fs::path file = m_dir / "user.reg";
    RegSetHiveFile(HKEY_CURRENT_USER, file.c_str());
    // Creates Software and Parent on the way, so Parent can be opened next.
    HKEY leaf = Create(HKEY_CURRENT_USER, "Software\\Parent\\Leaf");
    HKEY parent = Open(HKEY_CURRENT_USER, "Software\\Parent");
    for (const char* name : {"one", "two", "three"})
        ASSERT_EQ(SetText(parent, name, name), ERROR_SUCCESS);

    // Parent still has Leaf below it. Subkeys have to be deleted first; there is no recursive
    // delete here.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Parent"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(parent, "Absent"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKey(parent, "LEAF"), ERROR_SUCCESS);
    // An open handle outlives its key: changes through it fail with ERROR_KEY_DELETED, not
    // ERROR_INVALID_HANDLE, and it still has to be closed.
    EXPECT_EQ(SetText(leaf, "x", "y"), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(leaf), ERROR_SUCCESS);

    EXPECT_EQ(RegDeleteValue(parent, "TWO"), ERROR_SUCCESS);
    // The same value in another case, already deleted by the line before.
    EXPECT_EQ(RegDeleteValue(parent, "two"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(parent);

    EXPECT_EQ(TempDir::ReadText(file), "REGEDIT4\n\n"
                                       "[HKEY_CURRENT_USER\\Software]\n\n"
                                       "[HKEY_CURRENT_USER\\Software\\Parent]\n"
                                       "\"one\"=\"one\"\n"
                                       "\"three\"=\"three\"\n\n");
    // Without subkeys the key can go, even though it still holds two values.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Parent"), ERROR_SUCCESS);
    EXPECT_EQ(TempDir::ReadText(file), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\n");
}

TEST_F(RegistryTest, ClassesRootIsReadOnlyAndEmptyWithoutAFile)
{
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, ".htm", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);

    const fs::path file = m_dir / "classes.reg";
    const std::string text = "REGEDIT4\n\n"
                             "[HKEY_CLASSES_ROOT\\.htm]\n"
                             "@=\"htmlfile\"\n\n"
                             "[HKEY_CLASSES_ROOT\\htmlfile\\Shell\\Open\\Command]\n"
                             "@=\"\\\"C:\\\\Browser\\\\browser.exe\\\" -nohome\"\n\n";
    // Written directly to disk, since the registry functions refuse to change this root.
    WriteFile(file, text);
    RegSetHiveFile(HKEY_CLASSES_ROOT, file.c_str());

    HKEY command = Open(HKEY_CLASSES_ROOT, "HTMLFILE\\shell\\open\\command", KEY_READ);
    // The file's escapes are undone on reading: \" becomes a quote and a doubled backslash a
    // single one.
    EXPECT_EQ(Query(command, nullptr), (Stored{REG_SZ, "\"C:\\Browser\\browser.exe\" -nohome\0"s}));
    // Opening with full rights succeeds here. The root's read-only rule is applied when a change
    // is tried, not when the handle is made.
    HKEY htm = Open(HKEY_CLASSES_ROOT, ".htm");
    DWORD disposition = 0;
    // Creating a key that exists only opens it, which changes nothing and so is allowed on this
    // root.
    HKEY existing = Create(HKEY_CLASSES_ROOT, ".HTM", &disposition);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

    HKEY created = nullptr;
    EXPECT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, ".txt", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr),
              ERROR_ACCESS_DENIED);
    // A refused creation hands out no handle, so there is nothing to close for it below.
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(SetText(htm, nullptr, "other"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(SetText(HKEY_CLASSES_ROOT, "x", "y"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValue(htm, nullptr), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(command, ""), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Query(htm, ""), (Stored{REG_SZ, "htmlfile\0"s}));
    // The refused changes must not even rewrite the file in its canonical form.
    EXPECT_EQ(TempDir::ReadText(file), text);
    for (HKEY k : {command, htm, existing})
        RegCloseKey(k);
}

TEST_F(RegistryTest, SavesCreateTheFolderAndLeaveNoTemporaryFile)
{
    // Neither of the two folders exists yet; the first save has to make both.
    const fs::path folder = m_dir / "config" / "vocatrix";
    RegSetHiveFile(HKEY_CURRENT_USER, (folder / "user.reg").c_str());
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\A");
    // Several saves in a row, so that replacing an existing file is covered as well as creating
    // it.
    for (DWORD i = 0; i < 5; ++i)
        ASSERT_EQ(SetDword(key, "n", i), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"user.reg"});
}

// Saves a small hive, makes saving impossible, tries each kind of change, and checks that memory
// still matches the last good file.
TEST_F(RegistryTest, ChangeThatCannotBeSavedIsUndoneAndFails)
{
    const fs::path folder = m_dir / "config";
    RegSetHiveFile(HKEY_CURRENT_USER, (folder / "user.reg").c_str());
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\A");
    RegCloseKey(Create(key, "Leaf"));
    ASSERT_EQ(SetText(key, "first", "1"), ERROR_SUCCESS);
    ASSERT_EQ(SetText(key, "second", "2"), ERROR_SUCCESS);
    const std::string saved = TempDir::ReadText(folder / "user.reg");

    // A regular file where the hive's folder was: every save fails now.
    fs::remove_all(folder);
    // The folder can be neither used nor created while a file has its name. This holds even for
    // root, whom file permissions would not stop.
    WriteFile(folder, "x");
    HKEY created = nullptr;
    // Needs two new keys, New and Deeper; the failed save has to take back both.
    EXPECT_EQ(RegCreateKeyEx(key, "New\\Deeper", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(SetText(key, "first", "changed"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(SetText(key, "third", "3"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValue(key, "first"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(key, "Leaf"), ERROR_ACCESS_DENIED);

    // Leaf is back after its failed deletion, and New is gone.
    EXPECT_EQ(SubkeyNames(key), std::vector<std::string>{"Leaf"});
    // The order matters too: "first" must return to its old place, not to the end.
    EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Query(key, "first"), (Stored{REG_SZ, "1\0"s}));
    RegCloseKey(key);

    // Once the folder is back, the hive saves as it stands in memory.
    fs::remove(folder);
    // A change is needed to trigger a save. Deleting the value again brings the tree back to its
    // earlier state, so the text can be compared with the copy taken before the failures.
    ASSERT_EQ(SetText(HKEY_CURRENT_USER, "Later", "x"), ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteValue(HKEY_CURRENT_USER, "Later"), ERROR_SUCCESS);
    EXPECT_EQ(TempDir::ReadText(folder / "user.reg"), saved);
}

TEST_F(RegistryTest, FileThatCannotBeReadIsAnEmptyHiveThatRefusesChanges)
{
    // Both exist but cannot be read: a link to itself could be replaced by
    // a save; a folder could not.
    const fs::path loop = m_dir / "machine.reg";
    // The link's target is its own name, so following it never reaches a file.
    fs::create_symlink(loop.filename(), loop);
    const fs::path folder = m_dir / "user.reg";
    fs::create_directory(folder);
    RegSetHiveFile(HKEY_LOCAL_MACHINE, loop.c_str());
    RegSetHiveFile(HKEY_CURRENT_USER, folder.c_str());

    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyEx(root, "Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
        // Accepting the change would mean saving a nearly empty hive over something whose contents
        // were never read.
        EXPECT_EQ(SetText(root, "Value", "text"), ERROR_ACCESS_DENIED);
    }
    // Checks the paths themselves: neither the link nor the folder was replaced.
    EXPECT_TRUE(fs::is_symlink(loop));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(RegistryTest, KeyAndValueNamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    DWORD disposition = 0;
    HKEY first = Create(HKEY_LOCAL_MACHINE, "Software\\Quorvane", &disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    HKEY again = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVANE", &disposition);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    // Leading, doubled and trailing backslashes are ignored when a path is split.
    HKEY slashes = Open(HKEY_LOCAL_MACHINE, "\\software\\\\quorvane\\");

    ASSERT_EQ(SetText(first, "Url", "one"), ERROR_SUCCESS);
    ASSERT_EQ(SetText(again, "URL", "two"), ERROR_SUCCESS);
    // Read through a third handle and a third spelling, so the handles share one key and its value
    // instead of holding copies.
    EXPECT_EQ(Query(slashes, "uRl"), (Stored{REG_SZ, "two\0"s}));
    EXPECT_EQ(ValueNames(slashes), std::vector<std::string>{"Url"});
    EXPECT_EQ(SubkeyNames(HKEY_LOCAL_MACHINE), std::vector<std::string>{"Software"});

    HKEY bad = nullptr;
    // A section header takes a single line in the file, and a key name with a line break is
    // refused.
    EXPECT_EQ(RegCreateKeyEx(first, "line\nbreak", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &bad, nullptr),
              ERROR_INVALID_PARAMETER);
    for (HKEY k : {first, again, slashes})
        RegCloseKey(k);
}

TEST_F(RegistryTest, HandleRightsLimitWhatItCanDo)
{
    // Set up with full rights and then closed, so that the rows below differ only in the rights
    // they ask for.
    HKEY setup = Create(HKEY_LOCAL_MACHINE, "Software\\Rights");
    ASSERT_EQ(SetText(setup, "v", "x"), ERROR_SUCCESS);
    RegCloseKey(setup);

    // Rights belong to the handle, not to the key. Querying a value and listing subkeys are
    // separate rights: the last row may do the first but not the second.
    struct Case {
        const char* what;
        REGSAM rights;
        LONG query, set, create, enumerate;
    } cases[] = {
        {"read", KEY_READ, ERROR_SUCCESS, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED, ERROR_SUCCESS},
        {"write", KEY_WRITE, ERROR_ACCESS_DENIED, ERROR_SUCCESS, ERROR_SUCCESS, ERROR_ACCESS_DENIED},
        {"read and write", KEY_READ_WRITE, ERROR_SUCCESS, ERROR_SUCCESS, ERROR_SUCCESS, ERROR_SUCCESS},
        {"query only", KEY_QUERY_VALUE, ERROR_SUCCESS, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
    };
    // The union of the read rights (0x20019) and the write rights (0x20006).
    EXPECT_EQ(KEY_READ_WRITE, 0x2001Fu);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HKEY key = Open(HKEY_LOCAL_MACHINE, "Software\\Rights", c.rights);
        DWORD size = 0;
        EXPECT_EQ(RegQueryValueEx(key, "v", nullptr, nullptr, nullptr, &size), c.query);
        EXPECT_EQ(SetText(key, "v", "y"), c.set);
        HKEY sub = nullptr;
        // Creation depends on the rights of the parent handle; KEY_READ applies only to the new
        // one.
        EXPECT_EQ(RegCreateKeyEx(key, "Sub", 0, nullptr, 0, KEY_READ, nullptr, &sub, nullptr), c.create);
        // Null in the rows where creation was refused, so the result is not checked.
        RegCloseKey(sub);
        char name[8];
        DWORD nameSize = sizeof name;
        LONG rc = RegEnumKeyEx(key, 0, name, &nameSize);
        // In the "read" row no subkey exists yet, while in "read and write" the one made by the
        // "write" row is found. Both outcomes show that listing was permitted, so the end of the
        // list counts as success.
        EXPECT_EQ(rc == ERROR_NO_MORE_ITEMS ? ERROR_SUCCESS : rc, c.enumerate);
        RegCloseKey(key);
    }
}

TEST_F(RegistryTest, DefaultLocationsFollowTheEnvironment)
{
    const char* names[] = {"VOCATRIX_REGISTRY_DIR", "XDG_CONFIG_HOME", "HOME"};
    // The environment belongs to the whole process, so the old values are copied before any
    // change. An empty optional records a variable that was not set, which is different from one
    // set to an empty string.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(names[i]))
            saved[i] = v;

    const std::string d = m_dir.string();
    struct Case {
        const char* what;
        // In the same order as names; nullopt unsets the variable. In the last row an empty
        // registry directory counts as not set, so the program folder is used.
        std::optional<std::string> env[3];
        std::string machine, user;
    } cases[] = {
        {"program folder and XDG",
         {std::nullopt, d + "/xdg", d + "/home"},
         d + "/prog/registry/machine.reg",
         d + "/xdg/vocatrix/user.reg"},
        {"registry dir and home",
         {d + "/regdir", std::nullopt, d + "/home"},
         d + "/regdir/machine.reg",
         d + "/home/.config/vocatrix/user.reg"},
        {"relative XDG ignored",
         {"", "relative", d + "/home"},
         d + "/prog/registry/machine.reg",
         d + "/home/.config/vocatrix/user.reg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) {
            if (c.env[i])
                ::setenv(names[i], c.env[i]->c_str(), 1);
            else
                ::unsetenv(names[i]);
        }
        // Called after the variables are set, because the locations are worked out from them.
        RegConfigureDefaultLocations((d + "/prog/").c_str());
        // Values go straight onto the roots, so there are no handles to close; the save that
        // follows creates the file whose place is checked.
        EXPECT_EQ(SetDword(HKEY_LOCAL_MACHINE, "m", 1), ERROR_SUCCESS);
        EXPECT_EQ(SetDword(HKEY_CURRENT_USER, "u", 1), ERROR_SUCCESS);
        EXPECT_EQ(SetDword(HKEY_CLASSES_ROOT, "c", 1), ERROR_ACCESS_DENIED);
        EXPECT_TRUE(fs::exists(c.machine));
        EXPECT_TRUE(fs::exists(c.user));
        // Rows share some paths: the first and last expect the same machine file, the second and
        // last the same user file. A leftover would let a later row pass without saving anything.
        fs::remove(c.machine);
        fs::remove(c.user);
    }
    // Puts back the saved values and unsets what was not set before, so that later tests see the
    // original environment.
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            ::setenv(names[i], saved[i]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

}   // namespace
