#pragma once
// The desktop shell as the program sees it:
//
// Opening a document or address ("open" verb, ShellExecute style). The
// target goes to the desktop's default handler through QDesktopServices.
// Targets are data, never commands: nothing is run through a shell, only
// http, https and file URLs are opened, and a local file is opened only
// when it is a regular file that is neither executable nor a desktop
// launcher entry. Tests install a hook that receives the URL instead.
//
// The browsers' DDE interface. The program is a DDE client of the
// browsers' WWW_ topics; no browser on this desktop serves them, so the
// client initialises, makes string handles and then finds no server:
// every connection fails with DMLERR_NO_CONV_ESTABLISHED and callers take
// their fallback. Tests may put a server of their own in its place.
//
// Windows of other programs. The desktop does not show the program other
// programs' top-level windows, so a search for a browser window finds
// none (tests may list some).
#include <functional>
#include <string>
#include <vector>

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/ui/core/Hwnd.h"

// ---- Shell open ---------------------------------------------------------

// ShellExecute's results: above 32 is success.
constexpr int SE_ERR_FNF = 2;            // the file does not exist
constexpr int SE_ERR_ACCESSDENIED = 5;   // refused: scheme, file kind, verb
constexpr int SE_ERR_NOASSOC = 31;       // no handler took it
constexpr int SE_OPENED = 42;

// Opens file with verb ("open", or null/empty for the same). file is an
// http, https or file URL, or a file path; a relative path is taken from
// directory (or the current directory when directory is null or empty).
// parameters must be null or empty (nothing is passed to a handler);
// owner and showCmd are accepted for the caller's sake. SE_OPENED when
// the handler took it, else one of the SE_ERR_ codes.
int ShellExecute(HWND owner, const char* verb, const char* file, const char* parameters, const char* directory,
                 int showCmd);

// Opens an http, https or file URL (already encoded); FALSE when refused
// or not taken.
BOOL ShellOpenUrl(const char* url);

// The URL ShellExecute would open for file in directory (a file path
// becomes file:// with Qt's encoding), or empty when it is refused.
CString ShellTargetUrl(const char* file, const char* directory);

// Receives every URL the shell would open, in encoded form, and answers
// whether it was taken; an empty hook restores the desktop's handler.
using ShellOpenHook = std::function<BOOL(const char* url)>;
void SetShellOpenHook(ShellOpenHook hook);

// ---- DDE client -----------------------------------------------------------

struct HCONV__;
struct HSZ__;
struct HDDEDATA__;
using HCONV = HCONV__*;
using HSZ = HSZ__*;
using HDDEDATA = HDDEDATA__*;
using PFNCALLBACK = HDDEDATA (*)(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA data, DWORD_PTR data1,
                                 DWORD_PTR data2);

constexpr DWORD APPCMD_CLIENTONLY = 0x00000010;
constexpr DWORD CBF_SKIP_ALLNOTIFICATIONS = 0x003C0000;
constexpr UINT DMLERR_NO_ERROR = 0;
constexpr UINT DMLERR_DLL_NOT_INITIALIZED = 0x4003;
constexpr UINT DMLERR_INVALIDPARAMETER = 0x4006;
constexpr UINT DMLERR_NO_CONV_ESTABLISHED = 0x400A;
constexpr int CP_WINANSI = 1004;
constexpr UINT CF_TEXT = 1;
constexpr UINT XTYP_REQUEST = 0x20B0;

// A client instance in *instance (non-zero); DMLERR_NO_ERROR.
UINT DdeInitialize(DWORD* instance, PFNCALLBACK callback, DWORD command, DWORD reserved);
BOOL DdeUninitialize(DWORD instance);
HSZ DdeCreateStringHandle(DWORD instance, const char* text, int codePage);
BOOL DdeFreeStringHandle(DWORD instance, HSZ hsz);
// No server answers: null, with DMLERR_NO_CONV_ESTABLISHED as the last error.
HCONV DdeConnect(DWORD instance, HSZ service, HSZ topic, void* context);
BOOL DdeDisconnect(HCONV conv);
// Without a conversation: null.
HDDEDATA DdeClientTransaction(const BYTE* data, DWORD size, HCONV conv, HSZ item, UINT format, UINT type, DWORD timeout,
                              DWORD* result);
// Copies up to max bytes of the data from offset; the count copied (the
// whole size when dst is null).
DWORD DdeGetData(HDDEDATA data, BYTE* dst, DWORD max, DWORD offset);
BOOL DdeFreeDataHandle(HDDEDATA data);
UINT DdeGetLastError(DWORD instance);

// Tests stand in for a browser's DDE server: connect answers whether the
// service serves the topic, request gives the answer's bytes for an item
// (FALSE: no answer). Empty functions restore "no server".
struct DdeTestServer {
    std::function<BOOL(const char* service, const char* topic)> connect;
    std::function<BOOL(const char* service, const char* topic, const char* item, std::string& answer)> request;
};
void SetDdeTestServer(DdeTestServer server);

// ---- Other programs' windows -----------------------------------------------

// The first top-level window of another program with this window class;
// null (none is visible to the program).
HWND FindOtherProgramWindow(const char* className);
// Calls visit for each top-level window of another program with its title
// until visit returns FALSE; there are none to visit.
void EnumOtherProgramWindows(const std::function<BOOL(HWND window, const char* title)>& visit);
// Restores the window when it is minimised, else shows it, and raises it.
void RaiseOtherProgramWindow(HWND window);

// Tests stand in for other programs' windows: their handles, classes and
// titles, and a record of the windows raised.
struct OtherProgramWindow {
    HWND window;
    std::string className;
    std::string title;
};
void SetOtherProgramWindowsForTests(std::vector<OtherProgramWindow> windows,
                                    std::function<void(HWND window)> raised = {});
