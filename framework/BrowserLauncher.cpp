/*
 * Talks to a browser as a DDE client. The constructor starts DDE and settles m_service; OpenURL
 * then looks for a window showing m_pageName, sends the URL with that window's id and raises the
 * browser. The private methods pass their results on through m_service, m_windowId and
 * m_foundText, so their order matters: the search may switch m_service to another browser, and the
 * title must be fetched before ActivateWindow uses it. Without a DDE instance, OpenURL and
 * IsServiceRunning return FALSE at once.
 */
#include "framework/BrowserLauncher.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "platform/base/ByteOrder.h"
#include "platform/base/Registry.h"
#include "platform/base/WaitCursor.h"
#include "platform/ui/desktop/Shell.h"

namespace {
constexpr DWORD kRegTextSize = 261;

bool SameService(const CString& a, const char* b) { return ::strcasecmp(a, b) == 0; }

// The default value of a key below HKEY_CLASSES_ROOT as text (up to its
// first zero) and its size with the zero.
bool ReadClassesDefault(const char* keyPath, std::string* text, DWORD* size)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, keyPath, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    // One byte larger than the size passed on and zero-filled, so a value of the full 261 bytes
    // without a final zero still ends. A longer value makes the query fail.
    char buffer[kRegTextSize + 1] = {};
    *size = kRegTextSize;
    DWORD type = REG_NONE;
    const LONG rc = RegQueryValueEx(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer), size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS)
        return false;
    *text = buffer;
    return true;
}

}   // namespace

CBrowserLauncher::CBrowserLauncher(const char* pageName)
{
    if (Init(pageName))
        FindDefaultBrowser(nullptr);
}

CBrowserLauncher::CBrowserLauncher(const char* pageName, const char* service)
{
    if (Init(pageName) && service)
        FindDefaultBrowser(service);
}

CBrowserLauncher::~CBrowserLauncher()
{
    if (m_ddeInstance)
        DdeUninitialize(m_ddeInstance);
}

BOOL CBrowserLauncher::Init(const char* pageName)
{
    m_ddeInstance = 0;
    m_foundText.Empty();
    m_pageName = pageName;
    DWORD instance = 0;
    // On failure m_ddeInstance stays 0, which the public calls and the destructor test.
    if (DdeInitialize(&instance, nullptr, APPCMD_CLIENTONLY | CBF_SKIP_ALLNOTIFICATIONS, 0) != DMLERR_NO_ERROR)
        return FALSE;
    m_ddeInstance = instance;
    return TRUE;
}

BOOL CBrowserLauncher::FindDefaultBrowser(const char* service)
{
    if (service) {
        m_service = service;
        return TRUE;
    }
    // The command that opens .htm files names the browser's program file,
    // whose base name is the browser's DDE service.
    std::string fileClass;
    DWORD size = 0;
    if (!ReadClassesDefault(".htm", &fileClass, &size))
        return FALSE;
    // A value of one byte is an empty name: the command is then under .htm.
    const std::string commandKey = (size > 1 ? fileClass : std::string(".htm")) + "\\Shell\\Open\\Command";
    std::string command;
    if (!ReadClassesDefault(commandKey.c_str(), &command, &size))
        return FALSE;
    // Takes the text between the last backslash and the last dot: C:\Web\iexplore.exe gives
    // iexplore, then IEXPLORE. A last dot that lies before the name means there is no extension to
    // cut at, and the search fails.
    const std::size_t slash = command.rfind('\\');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = command.rfind('.');
    if (dot == std::string::npos || dot < start)
        return FALSE;
    m_service = CString(command.substr(start, dot - start));
    m_service.MakeUpper();
    return TRUE;
}

// The string handles are needed only for connecting and are freed on success and failure alike.
// The caller must disconnect a conversation it gets.
HCONV CBrowserLauncher::Connect(const char* topic)
{
    HSZ service = DdeCreateStringHandle(m_ddeInstance, m_service, CP_WINANSI);
    HSZ topicHandle = DdeCreateStringHandle(m_ddeInstance, topic, CP_WINANSI);
    HCONV conv = service && topicHandle ? DdeConnect(m_ddeInstance, service, topicHandle, nullptr) : nullptr;
    if (topicHandle)
        DdeFreeStringHandle(m_ddeInstance, topicHandle);
    if (service)
        DdeFreeStringHandle(m_ddeInstance, service);
    return conv;
}

BOOL CBrowserLauncher::RequestOn(HCONV conv, const char* item, CString& answer)
{
    HSZ itemHandle = DdeCreateStringHandle(m_ddeInstance, item, CP_WINANSI);
    BOOL ok = FALSE;
    DWORD result = 0;
    // A synchronous request: it blocks until the answer comes or kTimeout has passed.
    HDDEDATA data = itemHandle
                        ? DdeClientTransaction(nullptr, 0, conv, itemHandle, CF_TEXT, XTYP_REQUEST, kTimeout, &result)
                        : nullptr;
    if (data) {
        // The first call only asks for the size. The answer is copied by size and not as
        // zero-ended text, because ListWindows and OpenURL read binary numbers from it.
        const DWORD size = DdeGetData(data, nullptr, 0, 0);
        std::string bytes(size, '\0');
        DdeGetData(data, reinterpret_cast<BYTE*>(bytes.data()), size, 0);
        answer = CString(bytes);
        DdeFreeDataHandle(data);
        ok = TRUE;
    }
    if (itemHandle)
        DdeFreeStringHandle(m_ddeInstance, itemHandle);
    return ok;
}

BOOL CBrowserLauncher::Request(const char* topic, const char* item, CString& answer)
{
    HCONV conv = Connect(topic);
    if (!conv)
        return FALSE;
    const BOOL ok = RequestOn(conv, item, answer);
    DdeDisconnect(conv);
    return ok;
}

// Fills ids with the browser's window ids and a closing 0, so the array needs kMaxWindows + 1
// entries. TRUE with an empty list is possible.
BOOL CBrowserLauncher::ListWindows(DWORD* ids)
{
    ids[0] = 0;
    CString answer;
    if (!Request("WWW_ListWindows", "WWW_ListWindows", answer))
        return FALSE;
    const std::string& bytes = answer.str();
    int count = 0;
    // Reads whole 4-byte ids only: an answer of 10 bytes gives those at offsets 0 and 4, and the
    // last 2 bytes are dropped.
    for (std::size_t offset = 0; offset + 4 <= bytes.size() && count < kMaxWindows; offset += 4) {
        const DWORD id = GetLittleEndian<DWORD>(reinterpret_cast<const BYTE*>(bytes.data()) + offset);
        if (id == 0)
            break;
        ids[count++] = id;
    }
    ids[count] = 0;
    return TRUE;
}

BOOL CBrowserLauncher::ShowsPage(DWORD id)
{
    CString item;
    // Windows are asked for by hexadecimal id: 26 becomes 0x1a.
    item.Format("0x%x", id);
    CString answer;
    if (!Request("WWW_GetWindowInfo", item, answer))
        return FALSE;
    // Up to the first zero: the answer is text.
    answer = CString(answer.GetString());
    if (answer.Find(m_pageName) < 0)
        return FALSE;
    // Keeps the first field of the answer, which stays in m_foundText unless GetWindowTitle
    // replaces it.
    const int comma = answer.Find(',');
    m_foundText = comma < 0 ? answer : answer.Left(comma);
    return TRUE;
}

BOOL CBrowserLauncher::GetWindowTitle(DWORD id)
{
    CString item;
    item.Format("0x%x", id);
    CString answer;
    if (!Request("WWW_GetWindowInfo", item, answer))
        return FALSE;
    answer = CString(answer.GetString());
    const int first = answer.Find(',');
    if (first >= 0) {
        const int second = answer.Find(',', first + 1);
        // The second field is the title: from a.htm,"Start",x the commas at 5 and 13 cut out
        // "Start" with its quotes, and Mid then drops these.
        const CString field = second < 0 ? answer.Mid(first + 1) : answer.Mid(first + 1, second - first - 1);
        // Without its quotes.
        m_foundText = field.GetLength() >= 2 ? field.Mid(1, field.GetLength() - 2) : CString();
    }
    return TRUE;
}

BOOL CBrowserLauncher::FindPageWindowOfCurrentService()
{
    DWORD ids[kMaxWindows + 1] = {};
    if (!ListWindows(ids))
        return FALSE;
    for (int i = 0; i < kMaxWindows && ids[i] != 0; ++i) {
        if (ShowsPage(ids[i])) {
            m_windowId = ids[i];
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CBrowserLauncher::FindPageWindow()
{
    if (FindPageWindowOfCurrentService())
        return TRUE;
    // On success m_service stays on the browser that shows the page, so OpenURL connects to that
    // one. If none does, the remembered service comes back and no window is named.
    const CString remembered = m_service;
    for (const char* known : kKnownServices) {
        if (SameService(remembered, known))
            continue;
        m_service = known;
        if (IsServiceRunning() && FindPageWindowOfCurrentService())
            return TRUE;
    }
    m_service = remembered;
    m_windowId = kNoWindow;
    return FALSE;
}

// Leaves m_service on the first known browser that answers, or restores it when none does.
BOOL CBrowserLauncher::TryOtherServices(BOOL skipCurrent)
{
    const CString remembered = m_service;
    for (const char* known : kKnownServices) {
        if (skipCurrent && SameService(remembered, known))
            continue;
        m_service = known;
        if (IsServiceRunning())
            return TRUE;
    }
    m_service = remembered;
    return FALSE;
}

BOOL CBrowserLauncher::IsServiceRunning()
{
    if (!m_ddeInstance)
        return FALSE;
    // Connecting is the whole test; no URL is sent.
    HCONV conv = Connect("WWW_OpenURL");
    if (!conv)
        return FALSE;
    DdeDisconnect(conv);
    return TRUE;
}

BOOL CBrowserLauncher::OpenURL(const char* url)
{
    if (!m_ddeInstance)
        return FALSE;
    CWaitCursor wait;
    FindPageWindow();
    HCONV conv = Connect("WWW_OpenURL");
    // The current service has just refused, so it is skipped.
    if (!conv && TryOtherServices(TRUE))
        conv = Connect("WWW_OpenURL");
    if (!conv)
        return FALSE;
    CString item;
    // For window 26 and a.htm this gives "a.htm",,0x1a,0x0,,, and with no window found the id goes
    // out as 0xffffffff.
    item.Format("\"%s\",,0x%x,0x0,,,", url ? url : "", m_windowId);
    CString answer;
    BOOL success = FALSE;
    // The answer must hold a 4-byte id; 0 and 0xFFFFFFFF count as refusal. The bytes 02 00 00 00
    // read as 2, a success.
    if (RequestOn(conv, item, answer) && answer.GetLength() >= 4) {
        const DWORD id = GetLittleEndian<DWORD>(reinterpret_cast<const BYTE*>(answer.str().data()));
        success = id != 0 && id != 0xFFFFFFFFu;
    }
    DdeDisconnect(conv);
    if (success) {
        GetWindowTitle(m_windowId);
        ActivateWindow();
    }
    return success;
}

void CBrowserLauncher::ActivateWindow()
{
    // The comparison is with upper case, which FindDefaultBrowser and kKnownServices supply; a
    // service given by the caller is kept as it was written.
    const HWND window = m_service == "IEXPLORE" ? FindOtherProgramWindow("IEFrame") : FindWindowByTitle(m_foundText);
    if (window)
        RaiseOtherProgramWindow(window);
}

HWND CBrowserLauncher::FindWindowByTitle(const char* text)
{
    HWND found;
    EnumOtherProgramWindows([&](HWND window, const char* title) {
        if (!title || !*title)
            return TRUE;
        // Only the first 256 bytes of a title are searched. TRUE goes on to the next window, FALSE
        // ends the search.
        const std::string shown(title, ::strnlen(title, 256));
        if (shown.find(text ? text : "") == std::string::npos)
            return TRUE;
        found = window;
        return FALSE;
    });
    return found;
}
