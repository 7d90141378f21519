/*
 * Opens files and URLs through the desktop after checking them, and answers DDE calls and queries
 * about other programs' windows from what was set for tests. ShellExecute, ShellOpenUrl and
 * ShellTargetUrl share ResolveTarget, which yields either a URL or a refusal code; only an
 * accepted URL gets to Open. The DDE calls build on each other: initialize, create strings,
 * connect, request, then free each handle. The hook, the test server, the instances and the window
 * list are process-wide statics without locking.
 */
#include "platform/ui/desktop/Shell.h"

#include <strings.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QString>
#include <QUrl>
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "platform/ui/core/Wnd.h"

// Opaque handle types: the DDE stand-in keeps its strings and data itself
// and hands out pointers to them.
struct HSZ__ {
    std::string text;
};
struct HDDEDATA__ {
    std::string bytes;
};
struct HCONV__ {
    std::string service;
    std::string topic;
};

namespace {
ShellOpenHook& Hook()
{
    static ShellOpenHook hook;
    return hook;
}

// Takes the text before the first colon as a scheme if it has only letters, digits, +, - or ., and
// lowercases it. "/a:b" fails on the slash and is thus a path, while "notes:1.txt" has the scheme
// "notes", which ResolveTarget refuses. When the answer is false, *scheme is untouched.
bool HasScheme(const char* text, std::string* scheme)
{
    const char* colon = std::strchr(text, ':');
    if (!colon || colon == text)
        return false;
    std::string s(text, colon);
    for (char& c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    *scheme = s;
    return true;
}

bool IsAllowedScheme(const std::string& scheme) { return scheme == "http" || scheme == "https" || scheme == "file"; }

// A local file the desktop may open: a regular file that nothing would
// run (no execute bit, not a launcher entry).
int CheckLocalFile(const QString& path)
{
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &info) != 0)
        return SE_ERR_FNF;
    // stat follows links, so the mode is that of the file linked to. One execute bit for anyone is
    // enough to refuse: 0644 passes, 0755 and 0645 do not.
    if (!S_ISREG(info.st_mode) || (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0 ||
        path.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive))
        return SE_ERR_ACCESSDENIED;
    return 0;
}

// The URL to open for a target, or the refusal's code.
int ResolveTarget(const char* file, const char* directory, QUrl* url)
{
    if (!file || !*file)
        return SE_ERR_FNF;
    for (const char* p = file; *p; ++p) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // count as control characters.
        if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F)
            return SE_ERR_ACCESSDENIED;
    }
    std::string scheme;
    if (HasScheme(file, &scheme)) {
        if (!IsAllowedScheme(scheme))
            return SE_ERR_ACCESSDENIED;
        *url = QUrl::fromEncoded(QByteArray(file), QUrl::StrictMode);
        // Qt's reading of the scheme must agree with HasScheme's, as the allowed schemes were
        // checked against the latter.
        if (!url->isValid() || url->scheme().toLower().toStdString() != scheme)
            return SE_ERR_ACCESSDENIED;
        if (scheme == "file") {
            // With a host, toLocalFile gives a network-style path (//host/name), so only a file
            // URL without one goes on.
            if (!url->host().isEmpty())
                return SE_ERR_ACCESSDENIED;
            return CheckLocalFile(url->toLocalFile());
        }
        return url->host().isEmpty() ? SE_ERR_ACCESSDENIED : 0;
    }
    // A path: file names are the file system's bytes.
    QString path = QFile::decodeName(QByteArray(file));
    if (QDir::isRelativePath(path)) {
        const QString base = directory && *directory ? QFile::decodeName(QByteArray(directory)) : QDir::currentPath();
        path = QDir(base).absoluteFilePath(path);
    }
    // Cleaned before the check, so the path tested and the path opened are the same: "a/../b.txt"
    // in /home/u becomes /home/u/b.txt.
    path = QDir::cleanPath(path);
    if (const int refusal = CheckLocalFile(path))
        return refusal;
    *url = QUrl::fromLocalFile(path);
    return 0;
}

int Open(const QUrl& url)
{
    const QByteArray encoded = url.toEncoded();
    // A hook takes the place of the desktop; the text it gets lives only as long as this call.
    if (const ShellOpenHook& hook = Hook())
        return hook(encoded.constData()) ? SE_OPENED : SE_ERR_NOASSOC;
    return QDesktopServices::openUrl(url) ? SE_OPENED : SE_ERR_NOASSOC;
}

// ---- DDE --------------------------------------------------------------------

struct DdeInstance {
    UINT lastError = DMLERR_NO_ERROR;
};

std::map<DWORD, DdeInstance>& Instances()
{
    static std::map<DWORD, DdeInstance> instances;
    return instances;
}

DdeTestServer& TestServer()
{
    static DdeTestServer server;
    return server;
}

struct OtherWindows {
    std::vector<OtherProgramWindow> windows;
    std::function<void(HWND)> raised;
};

OtherWindows& Others()
{
    static OtherWindows others;
    return others;
}

DWORD& NextInstance()
{
    static DWORD next = 1;
    return next;
}
}   // namespace

int ShellExecute(HWND /*owner*/, const char* verb, const char* file, const char* parameters, const char* directory,
                 int /*showCmd*/)
{
    if (verb && *verb && ::strcasecmp(verb, "open") != 0)
        return SE_ERR_ACCESSDENIED;
    // Targets are opened as documents, not run with arguments, so parameters are refused rather
    // than dropped.
    if (parameters && *parameters)
        return SE_ERR_ACCESSDENIED;
    QUrl url;
    if (const int refusal = ResolveTarget(file, directory, &url))
        return refusal;
    return Open(url);
}

BOOL ShellOpenUrl(const char* url)
{
    std::string scheme;
    // Without this test a plain path would go on to ShellExecute, which accepts paths as well.
    if (!url || !HasScheme(url, &scheme))
        return FALSE;
    return ShellExecute(HWND(), "open", url, nullptr, nullptr, SW_SHOWNORMAL) == SE_OPENED;
}

CString ShellTargetUrl(const char* file, const char* directory)
{
    QUrl url;
    if (ResolveTarget(file, directory, &url))
        return CString();
    return CString(url.toEncoded().toStdString());
}

void SetShellOpenHook(ShellOpenHook hook) { Hook() = std::move(hook); }

UINT DdeInitialize(DWORD* instance, PFNCALLBACK /*callback*/, DWORD /*command*/, DWORD /*reserved*/)
{
    if (!instance)
        return DMLERR_INVALIDPARAMETER;
    *instance = NextInstance()++;
    Instances()[*instance] = DdeInstance{};
    return DMLERR_NO_ERROR;
}

BOOL DdeUninitialize(DWORD instance) { return Instances().erase(instance) > 0; }

HSZ DdeCreateStringHandle(DWORD instance, const char* text, int /*codePage*/)
{
    if (!Instances().count(instance) || !text)
        return nullptr;
    // The caller owns the result and must give it to DdeFreeStringHandle; DdeUninitialize removes
    // only the instance's entry.
    return new HSZ__{text};
}

BOOL DdeFreeStringHandle(DWORD /*instance*/, HSZ hsz)
{
    if (!hsz)
        return FALSE;
    delete hsz;
    return TRUE;
}

HCONV DdeConnect(DWORD instance, HSZ service, HSZ topic, void* /*context*/)
{
    auto it = Instances().find(instance);
    if (it == Instances().end())
        return nullptr;
    const DdeTestServer& server = TestServer();
    // The conversation copies both names, so the string handles may be freed once connected.
    if (service && topic && server.connect && server.connect(service->text.c_str(), topic->text.c_str()))
        return new HCONV__{service->text, topic->text};
    it->second.lastError = DMLERR_NO_CONV_ESTABLISHED;
    return nullptr;
}

BOOL DdeDisconnect(HCONV conv)
{
    if (!conv)
        return FALSE;
    delete conv;
    return TRUE;
}

HDDEDATA DdeClientTransaction(const BYTE* /*data*/, DWORD /*size*/, HCONV conv, HSZ item, UINT /*format*/, UINT type,
                              DWORD /*timeout*/, DWORD* result)
{
    if (result)
        *result = 0;
    const DdeTestServer& server = TestServer();
    std::string answer;
    if (!conv || !item || type != XTYP_REQUEST || !server.request ||
        !server.request(conv->service.c_str(), conv->topic.c_str(), item->text.c_str(), answer))
        return nullptr;
    return new HDDEDATA__{answer};
}

void SetDdeTestServer(DdeTestServer server) { TestServer() = std::move(server); }

DWORD DdeGetData(HDDEDATA data, BYTE* dst, DWORD max, DWORD offset)
{
    // An offset at or past the end returns 0, which also keeps the unsigned subtraction below from
    // wrapping. Of 10 bytes, offset 4 leaves 6: a null dst gets that 6 as the answer, and a max of
    // 4 copies 4.
    if (!data || offset >= data->bytes.size())
        return 0;
    const DWORD available = static_cast<DWORD>(data->bytes.size()) - offset;
    if (!dst)
        return available;
    const DWORD count = available < max ? available : max;
    std::memcpy(dst, data->bytes.data() + offset, count);
    return count;
}

BOOL DdeFreeDataHandle(HDDEDATA data)
{
    if (!data)
        return FALSE;
    delete data;
    return TRUE;
}

UINT DdeGetLastError(DWORD instance)
{
    auto it = Instances().find(instance);
    if (it == Instances().end())
        return DMLERR_DLL_NOT_INITIALIZED;
    const UINT error = it->second.lastError;
    // Reading the error resets it, so a second call reports no error until another connect fails.
    it->second.lastError = DMLERR_NO_ERROR;
    return error;
}

HWND FindOtherProgramWindow(const char* className)
{
    for (const OtherProgramWindow& other : Others().windows) {
        if (className && ::strcasecmp(other.className.c_str(), className) == 0)
            return other.window;
    }
    return HWND();
}

void EnumOtherProgramWindows(const std::function<BOOL(HWND window, const char* title)>& visit)
{
    // Walks a copy, so visit may replace the list through SetOtherProgramWindowsForTests without
    // upsetting the loop.
    const std::vector<OtherProgramWindow> windows = Others().windows;
    for (const OtherProgramWindow& other : windows) {
        if (!visit(other.window, other.title.c_str()))
            return;
    }
}

void RaiseOtherProgramWindow(HWND window)
{
    if (window && Others().raised)
        Others().raised(window);
}

void SetOtherProgramWindowsForTests(std::vector<OtherProgramWindow> windows, std::function<void(HWND window)> raised)
{
    Others() = OtherWindows{std::move(windows), std::move(raised)};
}
