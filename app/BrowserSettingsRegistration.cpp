/*
 * Brings three subkeys of the user's Navigator key into line with the program.
 * RegisterBrowserSettings builds the program file's path; RegisterNavigatorSettings opens the key,
 * chooses between adding and removing by version, and runs the trusted, viewers and suffixes steps
 * in that order until one answers FALSE. Each step reads an entry first and passes through
 * EnsureNavigatorClosed before it changes a value, so a start-up that finds its entries in place
 * asks nothing. The steps share m_bNavigatorClosed: once one has found Navigator closed, the later
 * ones do not look again.
 */
#include "app/BrowserSettingsRegistration.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"

namespace {
constexpr const char* kTrustedKey = "User Trusted External Applications";
constexpr const char* kViewersKey = "Viewers";
constexpr const char* kSuffixesKey = "Suffixes";
constexpr const char* kRefusalMessage =
    "Netscape needs to be configured for use with Vocatrix\nbefore Vocatrix can continue.  Please start the program\n"
    "again after you have exited Netscape Navigator.";

// The registry calls' reading buffers.
constexpr DWORD kShortValueSize = 4;
constexpr DWORD kViewerValueSize = 256;
constexpr DWORD kVersionSize = 261;
constexpr DWORD kTypeNameSize = 8;   // "TYPE" + up to 3 digits and the zero

// A value read into a fixed buffer, as Navigator's entries are compared:
// a value that does not fit, is missing or is not REG_SZ differs from
// every text.
struct ValueRead {
    LONG rc = ERROR_FILE_NOT_FOUND;
    DWORD type = REG_NONE;
    BYTE data[kViewerValueSize] = {};

    // A value too long for the buffer still counts as present, so the removing steps delete it as
    // well, while Equals just finds it different.
    bool Exists() const { return rc == ERROR_SUCCESS || rc == ERROR_MORE_DATA; }
    // Ignores letter case, so a stored "YES" equals "Yes". bufferSize must be the size given to
    // ReadValue: it keeps the comparison inside data and, with 4 for "Yes", takes in the closing
    // zero.
    bool Equals(const char* text, DWORD bufferSize) const
    {
        return rc == ERROR_SUCCESS && type == REG_SZ &&
               ::strncasecmp(reinterpret_cast<const char*>(data), text, bufferSize) == 0;
    }
};

ValueRead ReadValue(HKEY key, const char* name, DWORD bufferSize)
{
    ValueRead value;
    DWORD size = bufferSize;
    value.rc = RegQueryValueEx(key, name, nullptr, &value.type, value.data, &size);
    return value;
}

LONG SetText(HKEY key, const char* name, const char* text)
{
    // The size counts the closing zero: "Yes" is stored as 4 bytes, which just fits
    // kShortValueSize when it is read back.
    return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                         static_cast<DWORD>(std::strlen(text) + 1));
}

// Opens a subkey of the Navigator key; when missing and create is set,
// creates it.
bool OpenSubkey(HKEY parent, const char* name, bool create, HKEY* key)
{
    *key = nullptr;
    if (RegOpenKeyEx(parent, name, 0, KEY_READ_WRITE, key) == ERROR_SUCCESS)
        return true;
    *key = nullptr;
    if (!create)
        return false;
    DWORD disposition = 0;
    if (RegCreateKeyEx(parent, name, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ_WRITE, nullptr, key, &disposition) ==
        ERROR_SUCCESS)
        return true;
    *key = nullptr;
    // The handle is null after a failure, so callers have nothing to close.
    return false;
}

void ReportFailure(const char* format, const char* argument)
{
    CString text;
    text.Format(format, argument);
    AfxMessageBox(text, MB_OK);
}

// "%d.%d" as sscanf reads it: the first number when both are there.
bool ReadVersion(const char* text, int* major)
{
    int minor = 0;
    // "4.5" gives 4. A bare "4" is refused although major has already been written, so callers may
    // use major only after TRUE.
    return std::sscanf(text, "%d.%d", major, &minor) == 2;
}
}   // namespace

CBrowserSettingsRegistration::CBrowserSettingsRegistration(std::function<BOOL()> isNavigatorRunning)
    : m_isNavigatorRunning(std::move(isNavigatorRunning))
{
}

BOOL CBrowserSettingsRegistration::RegisterBrowserSettings(const char* programFolder)
{
    if (!programFolder || !*programFolder)
        return TRUE;
    // The name is appended directly, so programFolder must end in '/'.
    const std::string programFile = std::string(programFolder) + VX_PROGRAM_FILE_NAME;
    return RegisterNavigatorSettings(programFile.c_str(), VX_MIME_TYPE, VX_FILE_SUFFIX);
}

BOOL CBrowserSettingsRegistration::RegisterNavigatorSettings(const char* programFile, const char* mimeType,
                                                             const char* suffix)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, VX_NAVIGATOR_KEY_PATH, 0, KEY_READ_WRITE, &key) != ERROR_SUCCESS)
        return TRUE;
    // An unknown version (-1) and the fallback 1 both count as below 4, so the viewer and suffix
    // entries are then added, not removed.
    const BOOL remove = GetNavigatorMajorVersion(VX_NAVIGATOR_KEY_PATH) > 3;
    BOOL result = RegisterNetscapeTrusted(key, programFile);
    if (result)
        result = RegisterNetscapeViewers(key, programFile, mimeType, remove);
    // Skipped once an earlier step has failed, which keeps a user who refused from being asked
    // again; the key is still closed below.
    if (result)
        result = RegisterNetscapeSuffixes(key, mimeType, suffix, remove);
    RegCloseKey(key);
    return result;
}

int CBrowserSettingsRegistration::GetNavigatorMajorVersion(const char* keyPath)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return -1;
    int major = 0;
    char text[kVersionSize + 1] = {};
    DWORD type = REG_NONE;
    // One byte less than the zeroed buffer holds, so text stays terminated even when the stored
    // value has no closing zero.
    DWORD size = kVersionSize;
    if (RegQueryValueEx(key, "CurrentVersion", nullptr, &type, reinterpret_cast<BYTE*>(text), &size) == ERROR_SUCCESS &&
        type == REG_SZ && ReadVersion(text, &major)) {
        RegCloseKey(key);
        return major;
    }
    // The answer when no subkey name reads as a version. The flag lets the first version found
    // replace it even when that is lower: "0.9" alone gives 0, while "3.0" and "4.5" give 4.
    int largest = 1;
    bool any = false;
    for (DWORD index = 0;; ++index) {
        char name[kVersionSize] = {};
        DWORD nameSize = kVersionSize;
        const LONG rc = RegEnumKeyEx(key, index, name, &nameSize);
        // The loop still moves index on, so a name too long for the buffer is passed over and does
        // not end the search.
        if (rc == ERROR_MORE_DATA)
            continue;
        if (rc != ERROR_SUCCESS)
            break;
        if (ReadVersion(name, &major) && (!any || major > largest)) {
            largest = major;
            any = true;
        }
    }
    RegCloseKey(key);
    return largest;
}

BOOL CBrowserSettingsRegistration::RegisterNetscapeTrusted(HKEY navigatorKey, const char* programFile)
{
    HKEY key = nullptr;
    if (!OpenSubkey(navigatorKey, kTrustedKey, true, &key)) {
        ReportFailure("RegisterNetscapeTrusted: Unable to create key '%s'.", kTrustedKey);
        return FALSE;
    }
    // The value's name is the program file's full path, so a program moved to another folder gets
    // an entry of its own.
    if (!ReadValue(key, programFile, kShortValueSize).Equals("Yes", kShortValueSize)) {
        if (!EnsureNavigatorClosed()) {
            RegCloseKey(key);
            return FALSE;
        }
        SetText(key, programFile, "Yes");
    }
    RegCloseKey(key);
    return TRUE;
}

BOOL CBrowserSettingsRegistration::RegisterNetscapeViewers(HKEY navigatorKey, const char* programFile,
                                                           const char* mimeType, BOOL remove)
{
    HKEY key = nullptr;
    // Tried without creating first: when entries are to be removed, a missing key means there is
    // nothing to do, and no empty key is left behind.
    if (!OpenSubkey(navigatorKey, kViewersKey, false, &key)) {
        if (remove)
            return TRUE;
        if (!OpenSubkey(navigatorKey, kViewersKey, true, &key)) {
            ReportFailure("RegisterNetscapeViewers: Unable to create key '%s'.", kViewersKey);
            return FALSE;
        }
    }
    const ValueRead viewer = ReadValue(key, mimeType, kViewerValueSize);
    if (remove) {
        if (viewer.Exists()) {
            if (!EnsureNavigatorClosed()) {
                RegCloseKey(key);
                return FALSE;
            }
            RegDeleteValue(key, mimeType);
        }
    } else if (!viewer.Equals(programFile, kViewerValueSize)) {
        if (!EnsureNavigatorClosed()) {
            RegCloseKey(key);
            return FALSE;
        }
        if (SetText(key, mimeType, programFile) != ERROR_SUCCESS) {
            RegCloseKey(key);
            ReportFailure("RegisterNetscapeViewers: Unable to set registry value '%s'.", programFile);
            return FALSE;
        }
    }

    // The TYPE<n> values list the MIME types Navigator hands to viewers;
    // an emptied slot may be taken again.
    bool found = false;
    // foundSlot matters only when the type is listed. largest and freeSlot are complete only when
    // the loop runs to its end, which is the one case that uses them, as a match breaks out early.
    int foundSlot = -1;
    int largest = -1;
    int freeSlot = -1;
    for (DWORD index = 0;; ++index) {
        char name[kTypeNameSize] = {};
        DWORD nameSize = kTypeNameSize;
        BYTE data[kViewerValueSize + 1] = {};
        DWORD dataSize = kViewerValueSize;
        DWORD type = REG_NONE;
        const LONG rc = RegEnumValue(key, index, name, &nameSize, nullptr, &type, data, &dataSize);
        if (rc == ERROR_MORE_DATA)
            continue;
        if (rc != ERROR_SUCCESS)
            break;
        int slot = 0;
        // Values in this key that are named otherwise, such as the MIME type's own entry written
        // above, are not slots.
        if (std::sscanf(name, "TYPE%d", &slot) != 1)
            continue;
        const char* text = reinterpret_cast<const char*>(data);
        if (type == REG_SZ && ::strncasecmp(text, mimeType, kViewerValueSize) == 0) {
            found = true;
            foundSlot = slot;
            break;
        }
        if (slot > largest)
            largest = slot;
        if (type == REG_SZ && text[0] == '\0' && (freeSlot < 0 || slot < freeSlot))
            freeSlot = slot;
    }

    // Work is left in two cases: the type is listed and must go, or is not listed and must be
    // added. remove is compared with a bool, so it must be exactly TRUE or FALSE.
    if (remove == found) {
        if (!EnsureNavigatorClosed()) {
            RegCloseKey(key);
            return FALSE;
        }
        CString slotName;
        // The slot is emptied, not deleted, so its number stays visible to the enumeration and can
        // be filled again.
        if (remove) {
            slotName.Format("TYPE%d", foundSlot);
            SetText(key, slotName, "");
        } else {
            // The lowest empty slot comes first: with TYPE0 and TYPE2 taken and TYPE1 empty, TYPE1
            // is used. With none empty the next number is TYPE3, and with no slots at all largest
            // is -1, which gives TYPE0.
            slotName.Format("TYPE%d", freeSlot >= 0 ? freeSlot : largest + 1);
            SetText(key, slotName, mimeType);
        }
    }
    RegCloseKey(key);
    return TRUE;
}

BOOL CBrowserSettingsRegistration::RegisterNetscapeSuffixes(HKEY navigatorKey, const char* mimeType, const char* suffix,
                                                            BOOL remove)
{
    HKEY key = nullptr;
    if (!OpenSubkey(navigatorKey, kSuffixesKey, false, &key)) {
        if (remove)
            return TRUE;
        if (!OpenSubkey(navigatorKey, kSuffixesKey, true, &key)) {
            ReportFailure("RegisterNetscapeSuffixes: Unable to create registry key '%s'.", kSuffixesKey);
            return FALSE;
        }
    }
    // Navigator's entry is written without the dot: ".qvx" becomes "qvx", which with its zero
    // fills the 4 bytes read below. A longer suffix would never compare equal and would be written
    // on each run.
    const char* bare = suffix && suffix[0] == '.' ? suffix + 1 : (suffix ? suffix : "");
    const ValueRead value = ReadValue(key, mimeType, kShortValueSize);
    const bool change = remove ? value.Exists() : !value.Equals(bare, kShortValueSize);
    if (change) {
        if (!EnsureNavigatorClosed()) {
            RegCloseKey(key);
            return FALSE;
        }
        if (remove)
            RegDeleteValue(key, mimeType);
        else
            SetText(key, mimeType, bare);
    }
    RegCloseKey(key);
    return TRUE;
}

BOOL CBrowserSettingsRegistration::EnsureNavigatorClosed()
{
    if (m_bNavigatorClosed)
        return TRUE;
    // OK only leads to another look, so the question returns while Navigator still runs. Without a
    // callback the loop is skipped.
    while (m_isNavigatorRunning && m_isNavigatorRunning()) {
        // Anything but OK (a box that the program's end closed) is a refusal.
        if (AfxMessageBox(LoadResourceString(IDS_CLOSE_NAVIGATOR), MB_OKCANCEL) != IDOK) {
            AfxMessageBox(kRefusalMessage, MB_OK);
            return FALSE;
        }
    }
    // Set only on success; after a refusal the flag stays FALSE and a further call would ask
    // again.
    m_bNavigatorClosed = TRUE;
    return TRUE;
}
