#pragma once
// CBrowserSettingsRegistration: makes the desktop user's Navigator settings
// (HKEY_CURRENT_USER\Software\Netscape\Netscape Navigator) know the
// program: the program file as a trusted external application and, for
// Navigator versions below 4, the program's MIME type as a viewer handled
// by the program file with its file suffix; from version 4 on the viewer
// and suffix entries are removed again. Users without those settings are
// left alone. Before the first change of a run the user is asked to close
// Navigator while it runs; a refusal makes the registration fail.
//
// One object serves one start-up: its "Navigator found closed" flag makes
// sure the question is asked at most once.
#include <functional>

#include "platform/base/Registry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// The Navigator key below HKEY_CURRENT_USER (settings) and
// HKEY_LOCAL_MACHINE (the installed version).
constexpr const char* VX_NAVIGATOR_KEY_PATH = "Software\\Netscape\\Netscape Navigator";
constexpr const char* VX_MIME_TYPE = "application/vnd.qv-vocatrix";
constexpr const char* VX_FILE_SUFFIX = ".qvx";
// The program file in the program folder.
constexpr const char* VX_PROGRAM_FILE_NAME = "vocatrix";
// String 61222: the request to close Navigator (OK / Cancel).
constexpr UINT IDS_CLOSE_NAVIGATOR = 61222;

class CBrowserSettingsRegistration {
public:
    // isNavigatorRunning tells whether Navigator answers its browser
    // interface now; without one Navigator counts as not running.
    explicit CBrowserSettingsRegistration(std::function<BOOL()> isNavigatorRunning = {});

    // The start-up's entry: TRUE without doing anything when programFolder
    // is empty, else RegisterNavigatorSettings(programFolder +
    // VX_PROGRAM_FILE_NAME, VX_MIME_TYPE, VX_FILE_SUFFIX).
    BOOL RegisterBrowserSettings(const char* programFolder);

    // TRUE when nothing is to be done or every entry is in place; FALSE
    // when the user would not close Navigator or a key could not be
    // created (the message has been shown).
    BOOL RegisterNavigatorSettings(const char* programFile, const char* mimeType, const char* suffix);

    // The major version of the Navigator installed under HKEY_LOCAL_MACHINE
    // keyPath: "CurrentVersion" read as "%d.%d", else the largest major
    // number of the subkeys named "%d.%d", else 1; -1 without the key.
    static int GetNavigatorMajorVersion(const char* keyPath);

    BOOL RegisterNetscapeTrusted(HKEY navigatorKey, const char* programFile);
    BOOL RegisterNetscapeViewers(HKEY navigatorKey, const char* programFile, const char* mimeType, BOOL remove);
    BOOL RegisterNetscapeSuffixes(HKEY navigatorKey, const char* mimeType, const char* suffix, BOOL remove);

    // Called right before each change: TRUE once Navigator is not running
    // (asking the user to close it while it is); FALSE when the user
    // cancels. After the first TRUE it answers TRUE without looking again.
    BOOL EnsureNavigatorClosed();

private:
    std::function<BOOL()> m_isNavigatorRunning;
    BOOL m_bNavigatorClosed = FALSE;
};
