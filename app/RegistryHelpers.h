#pragma once
// The program's own registry values: every one lives under
// HKEY_LOCAL_MACHINE, key "SOFTWARE\Quorvane\Vocatrix\" followed by a
// section name ("Options", "Installation"), opened with the rights to read,
// create subkeys and set values.
#include "platform/base/Registry.h"
#include "platform/base/Types.h"

// The key path of a section below HKEY_LOCAL_MACHINE.
constexpr const char* VX_REGISTRY_ROOT_PATH = "SOFTWARE\\Quorvane\\Vocatrix\\";

// Opens the section's key; when it does not exist and create is set,
// creates it. TRUE with the open key in *key (the caller closes it);
// FALSE with *key null.
BOOL OpenRegKey(const char* section, HKEY* key, BOOL create);

// Reads a value into the caller's buffer. FALSE when the key or the value
// is missing or the value with its terminating zero does not fit the
// buffer, so a text longer than bufferSize - 1 counts as missing; the
// buffer is then left as it was. The key is closed on every path.
BOOL ReadRegString(const char* section, const char* valueName, char* buffer, int bufferSize);

// Writes text as REG_SZ (its length plus the terminating zero), creating
// the section's key first when create is set. FALSE on failure. The key is
// closed on every path.
BOOL WriteRegString(const char* section, const char* valueName, const char* text, BOOL create);
