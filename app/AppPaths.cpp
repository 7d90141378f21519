#include "app/AppPaths.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace {
std::string& Folder()
{
    static std::string folder;
    return folder;
}

// Paths on Linux can be longer than the 260 characters the path functions
// were once limited to, so the shared result grows as needed.
std::string& PathBuffer()
{
    static std::string buffer;
    return buffer;
}

const char* Build(const char* middle, const char* name, bool separator)
{
    std::string& buffer = PathBuffer();
    buffer = GetProgramFolder();
    buffer += middle;
    buffer += name ? name : "";
    if (separator)
        buffer += '/';
    return buffer.c_str();
}
}   // namespace

void SetProgramFolder(const char* folder)
{
    std::string& f = Folder();
    f = folder ? folder : "";
    if (f.empty() || f.back() != '/')
        f += '/';
}

void InitProgramFolder()
{
    if (!Folder().empty())
        return;
    // The kernel names the program file with every link resolved, so a
    // link to the program elsewhere still finds the installation.
    std::string file(4096, '\0');
    ssize_t length;
    while ((length = ::readlink("/proc/self/exe", file.data(), file.size())) >= 0 &&
           static_cast<std::size_t>(length) == file.size())
        file.resize(file.size() * 2);
    file.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    if (!file.empty() && file.front() == '/') {
        SetProgramFolder(file.substr(0, file.rfind('/') + 1).c_str());
        return;
    }
    // Without /proc (a bare chroot) the current directory is all there is.
    std::string cwd(4096, '\0');
    while (!::getcwd(cwd.data(), cwd.size()) && errno == ERANGE)
        cwd.resize(cwd.size() * 2);
    cwd.resize(cwd.find('\0'));
    SetProgramFolder(cwd.c_str());
}

const char* GetProgramFolder()
{
    if (Folder().empty())
        InitProgramFolder();
    return Folder().c_str();
}

const char* GetProgramPath(const char* name, BOOL noSeparator) { return Build("", name, !noSeparator); }

const char* GetDataPath(const char* name) { return Build("data/", name, false); }

const char* GetSystemPath(const char* name) { return Build("system/", name, false); }
