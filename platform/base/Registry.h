#pragma once
// The registry: keys holding named values under three predefined roots,
// reached through calls, result codes, value types and access rights shaped
// like the Windows registry's, so the program's settings code reads as
// usual.
//
// Keys and paths
//   A key path is a list of key names separated by '\'; empty components
//   (a leading, trailing or doubled '\') are ignored. Key and value names
//   are compared without regard to the case of ASCII letters and keep the
//   case they were created with. The value with the empty (or null) name is
//   the key's default value. Names and strings are Windows-1252 bytes.
//   Key names may not contain control characters (bytes below 0x20).
//
// Enumeration order
//   RegEnumKeyEx lists subkeys sorted by name without regard to ASCII case;
//   RegEnumValue lists values in the order they were first set. Both orders
//   survive saving and loading.
//
// Storage
//   Each root is one hive, kept in memory and read from its file at first
//   use. Every successful change is written to the file at once: the whole
//   hive goes to a temporary file in the same folder, which is flushed to
//   disk and renamed over the old file, so the file is always either the
//   old hive or the new one. The folder is created when missing. A change
//   whose file cannot be written is undone in memory and fails with
//   ERROR_ACCESS_DENIED. A missing file is an empty hive; a file that exists
//   but cannot be read is an empty hive that refuses every change (so the
//   file is never overwritten). Without a file a hive lives in memory only
//   (the state at start).
//   HKEY_CLASSES_ROOT is read-only: every change fails with
//   ERROR_ACCESS_DENIED; it is empty unless a file is given.
//
// Hive file format (REGEDIT4 style, Windows-1252, lines ending in LF)
//   REGEDIT4
//   <blank line>
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Quorvane]       one section per key
//   @="default value"                            the default value
//   "Name"="text"                                REG_SZ
//   "Count"=dword:0000001f                       REG_DWORD (4 bytes)
//   "Rect"=hex:00,01,ff                          REG_BINARY
//   "Other"=hex(2):41,00                         any other type N (hex)
//   <blank line after every section>
//   A REG_SZ value is written as a quoted string when its data is text
//   followed by exactly one terminating zero; other REG_SZ data is written
//   as hex(1):, and a REG_DWORD whose data is not 4 bytes as hex(4):, so
//   every value reads back byte for byte. Every key below the root gets a
//   section, empty keys included; the root itself only when it has values.
//   Sections come in depth-first order, subkeys sorted as enumerated.
//
//   Escapes inside quoted names and strings (multi-line texts stay on one
//   line):  \\ backslash   \" quote   \n LF   \r CR   \t tab
//           \xHH  any other byte below 0x20, and 0x7F (two hex digits)
//   Bytes from 0x80 up are written as they are.
//
//   Reading is lenient: CR LF line ends are accepted; a hex line ending in
//   '\' continues on the next line; dword takes 1 to 8 hex digits; keywords
//   and hex digits may be in either case. A line that cannot be read (a
//   comment, a malformed value, a section of another root, a value before
//   any section) is skipped and the rest of the file is still read; a
//   later value of the same name replaces an earlier one. The next change
//   rewrites the file in the form above, without the skipped lines.
//
// One thread: the program uses the registry from its user-interface thread
// only.
#include <cstdint>

#include "platform/base/Types.h"

struct HKEY__;
using HKEY = HKEY__*;
using REGSAM = DWORD;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u)))

// Result codes.
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;   // no such key or value
constexpr LONG ERROR_ACCESS_DENIED = 5;    // rights, read-only hive, key with subkeys, file not written
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;       // buffer too small; the size needed is reported
constexpr LONG ERROR_NO_MORE_ITEMS = 259;   // enumeration index past the end
constexpr LONG ERROR_KEY_DELETED = 1018;    // the handle's key was deleted

// Value types.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

// Access rights of a key handle.
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_CREATE_LINK = 0x0020;
constexpr REGSAM READ_CONTROL = 0x00020000;
constexpr REGSAM KEY_READ = READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;   // 0x20019
constexpr REGSAM KEY_WRITE = READ_CONTROL | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;                     // 0x20006
constexpr REGSAM KEY_ALL_ACCESS = 0x000F003F;
// Read, create subkeys and set values: how the program opens its own keys.
constexpr REGSAM KEY_READ_WRITE = KEY_READ | KEY_WRITE;   // 0x2001F

// RegCreateKeyEx options and dispositions.
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Opens an existing key below hKey with the given rights. ERROR_FILE_NOT_FOUND
// when a key of the path is missing. An empty path opens hKey's own key again.
LONG RegOpenKeyEx(HKEY hKey, const char* subKey, DWORD options, REGSAM desired, HKEY* result);

// Opens the key, creating it and any missing keys on its path. hKey needs
// KEY_CREATE_SUB_KEY. *disposition (when given) tells REG_CREATED_NEW_KEY or
// REG_OPENED_EXISTING_KEY. The class, options and security are ignored.
LONG RegCreateKeyEx(HKEY hKey, const char* subKey, DWORD reserved, char* keyClass, DWORD options, REGSAM desired,
                    void* security, HKEY* result, DWORD* disposition);

// Reads a value: its type into *type, its bytes into data, and the byte
// count into *dataSize (in: the buffer's size). REG_SZ data counts its
// terminating zero. With data null only the size is reported. A buffer too
// small gives ERROR_MORE_DATA with the size needed in *dataSize and leaves
// the buffer untouched. Needs KEY_QUERY_VALUE.
LONG RegQueryValueEx(HKEY hKey, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* dataSize);

// Sets a value to exactly the given bytes (a REG_SZ caller passes the
// text's length plus its terminating zero). Needs KEY_SET_VALUE.
LONG RegSetValueEx(HKEY hKey, const char* valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);

// The subkey at index (see Enumeration order). *nameSize: in, the buffer's
// size in characters; out, the name's length without its zero.
// ERROR_MORE_DATA when the name and its zero do not fit. Needs
// KEY_ENUMERATE_SUB_KEYS. Keys have no class: a class buffer gets "".
LONG RegEnumKeyEx(HKEY hKey, DWORD index, char* name, DWORD* nameSize, DWORD* reserved = nullptr,
                  char* keyClass = nullptr, DWORD* classSize = nullptr, void* lastWriteTime = nullptr);

// The value at index (see Enumeration order): its name as RegEnumKeyEx
// gives names, its type and data as RegQueryValueEx gives them.
// ERROR_MORE_DATA when the name or the data does not fit; *dataSize then
// holds the size needed. Needs KEY_QUERY_VALUE.
LONG RegEnumValue(HKEY hKey, DWORD index, char* valueName, DWORD* valueNameSize, DWORD* reserved, DWORD* type,
                  BYTE* data, DWORD* dataSize);

// Deletes the key subKey below hKey, which must have no subkeys
// (ERROR_ACCESS_DENIED otherwise). Handles still open on it then answer
// ERROR_KEY_DELETED.
LONG RegDeleteKey(HKEY hKey, const char* subKey);

LONG RegDeleteValue(HKEY hKey, const char* valueName);

// Closing a predefined root is allowed and does nothing.
LONG RegCloseKey(HKEY hKey);

// Gives a root its hive file; an empty or null path keeps it in memory only.
// What the root held in memory is dropped and its open handles become
// invalid; the file is read at the root's next use.
void RegSetHiveFile(HKEY root, const char* path);

// The program's hive files: HKEY_LOCAL_MACHINE is the installation's,
// <programFolder>/registry/machine.reg, or $VOCATRIX_REGISTRY_DIR/machine.reg
// when that variable is set; HKEY_CURRENT_USER is the desktop user's,
// $XDG_CONFIG_HOME/vocatrix/user.reg (an unset or relative XDG_CONFIG_HOME
// means $HOME/.config; memory only without a home); HKEY_CLASSES_ROOT has
// no file.
void RegConfigureDefaultLocations(const char* programFolder);

// Drops every hive and handle and forgets the files: the state at start.
void RegResetForTests();

// The number of key handles open now (the predefined roots not counted),
// to find code that leaves keys open.
int RegCountOpenKeys();
