#include "app/FolderTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/MessageBox.h"
#include "platform/base/String.h"

namespace {

std::string ParentOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Deletes the folder's entries; false (reported) at the first that cannot
// be deleted. A folder that cannot be opened has nothing deleted from it;
// removing it then fails and says why.
bool DeleteEntries(const std::string& path)
{
    // Opened without following a link, and the entries deleted relative to
    // that very folder, so a link cannot lead the deletion elsewhere.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return true;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return true;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    bool ok = true;
    for (const std::string& name : names) {
        if (::unlinkat(fd, name.c_str(), 0) != 0) {
            const int err = errno;
            CString text;
            text.Format("Can't delete %s.  Error: %i.", name.c_str(), err);
            AfxMessageBox(text, MB_OK);
            ok = false;
            break;
        }
    }
    ::closedir(dir);
    return ok;
}

bool RemoveFolder(const std::string& path)
{
    if (::rmdir(path.c_str()) == 0)
        return true;
    const int err = errno;
    // "caption|text": the box is captioned with the name of the failing call.
    AfxMessageBox(CString("GetLastError|") + std::strerror(err), MB_OK | MB_ICONINFORMATION, HELP_ID_FRAME_MESSAGE);
    return false;
}

}   // namespace

BOOL DeleteFolderTree(const char* folderPath)
{
    std::string path = folderPath ? folderPath : "";
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const std::string parent = ParentOf(path);
    const bool ok = DeleteEntries(path) && RemoveFolder(path);
    // Callers find the data folder as the current directory afterwards,
    // whatever happened.
    if (::chdir(parent.c_str()) != 0) {
        // Nothing better to do: the parent is gone too.
    }
    return ok ? TRUE : FALSE;
}
