#include "app/RegistryHelpers.h"

#include <cstring>
#include <string>

BOOL OpenRegKey(const char* section, HKEY* key, BOOL create)
{
    const std::string path = std::string(VX_REGISTRY_ROOT_PATH) + (section ? section : "");
    *key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ_WRITE, key) == ERROR_SUCCESS)
        return TRUE;
    if (!create)
        return FALSE;
    DWORD disposition = 0;
    return RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ_WRITE,
                          nullptr, key, &disposition) == ERROR_SUCCESS;
}

BOOL ReadRegString(const char* section, const char* valueName, char* buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return FALSE;
    HKEY key = nullptr;
    if (!OpenRegKey(section, &key, FALSE))
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    // Ask for the size first, so a value that does not fit leaves the
    // caller's buffer (its default text) as it was.
    LONG rc = RegQueryValueEx(key, valueName, nullptr, &type, nullptr, &size);
    BOOL ok = FALSE;
    if (rc == ERROR_SUCCESS && size <= static_cast<DWORD>(bufferSize)) {
        std::string data(size, '\0');
        rc = RegQueryValueEx(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        // Data stored without its terminating zero still needs room for
        // one: the caller reads the buffer as text.
        const bool terminated = size > 0 && data[size - 1] == '\0';
        if (rc == ERROR_SUCCESS && (terminated || size < static_cast<DWORD>(bufferSize))) {
            std::memcpy(buffer, data.data(), size);
            if (!terminated)
                buffer[size] = '\0';
            ok = TRUE;
        }
    }
    RegCloseKey(key);
    return ok;
}

BOOL WriteRegString(const char* section, const char* valueName, const char* text, BOOL create)
{
    HKEY key = nullptr;
    if (!OpenRegKey(section, &key, create))
        return FALSE;
    const char* t = text ? text : "";
    LONG rc = RegSetValueEx(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(t),
                            static_cast<DWORD>(std::strlen(t) + 1));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}
